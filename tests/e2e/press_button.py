#!/usr/bin/python3
"""A screen reader's view of the running program over AT-SPI: finds the push button NAME on the window
START, presses it through its action and waits until the window EXPECT is shown and START is not."""
import sys
import time

import pyatspi

from atspi_tree import fail, find, frames, showing

APP, START, NAME, EXPECT = sys.argv[1:5]


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == APP:
                return app
        time.sleep(0.1)
    fail("no application '%s' on the accessibility bus" % APP)


app = application()
start = None
for _ in range(100):
    start = showing(app, START)
    if start is not None:
        break
    time.sleep(0.1)
if start is None:
    fail("window '%s' is not shown; frames: %s" % (START, [f.name for f in frames(app)]))

def buttons(node):
    out = []
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            out.append(child.name)
        out.extend(buttons(child))
    return out


# Every navigation button of the window is there by the word it shows.
missing = {"Вимарел", "Атаки", "TM\\HM", "Описания"} - set(buttons(start))
if missing:
    fail("buttons %s missing on '%s'; found %s" % (sorted(missing), START, buttons(start)))
button = find(start, pyatspi.ROLE_PUSH_BUTTON, NAME)
if button is None:
    fail("no push button '%s' on '%s'" % (NAME, START))
for role, name in ((pyatspi.ROLE_LABEL, "Тип"),):
    if find(start, role, name) is None:
        fail("no label '%s' on '%s'" % (name, START))
action = button.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names and "press" not in names:
    fail("button '%s' has no press action: %s" % (NAME, names))
action.doAction(names.index("Press") if "Press" in names else names.index("press"))

for _ in range(100):
    if showing(app, EXPECT) is not None and showing(app, START) is None:
        print("pressed '%s': '%s' shown" % (NAME, EXPECT))
        sys.exit(0)
    time.sleep(0.1)
fail("after pressing '%s', '%s' is not the window shown" % (NAME, EXPECT))
