#!/usr/bin/python3
"""The keyboard and a screen reader together on the running program: from the move list window Alt+1
brings the species window back; a row chosen with the arrow key names the picture; Alt+6 shows the
second list, checks its toggle, tells the reader both toggles' new states and leaves the picture's name
with the picture; a row there renames it; Alt+5 switches back, told to the reader too."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import atspi_tree
from atspi_tree import fail, find

APP = sys.argv[1]

# The checked-state changes the program announces, as (name, checked); a reader hears a toggle by them.
announced = []
pyatspi.Registry.registerEventListener(lambda e: announced.append((e.source.name, e.detail1)),
                                       "object:state-changed:checked")


def until(check, what):
    for _ in range(100):
        while GLib.MainContext.default().iteration(False):
            pass
        value = check()
        if value:
            return value
        time.sleep(0.1)
    fail(what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def showing(name):
    return atspi_tree.showing(application(), name)


def keys(window, *names):
    wid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % window],
                         capture_output=True, text=True).stdout.split()
    if not wid:
        fail("no X window '%s'" % window)
    subprocess.run(["xdotool", "windowactivate", "--sync", wid[0]], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "--delay", "100"] + list(names), check=True)


def picture(frame):
    image = find(frame, pyatspi.ROLE_IMAGE)
    return image.name if image is not None else None


until(lambda: showing("Attack List"), "the move list window is not shown")
keys("Attack List", "alt+1")
species = until(lambda: showing("Vimarel") if showing("Attack List") is None else None,
                "Alt+1 did not bring the species window back")
print("Alt+1: the species window is shown")

keys("Vimarel", "Down")
until(lambda: (picture(species) or "").startswith("001"),
      "the picture is not named after species 001: %r" % picture(species))

keys("Vimarel", "alt+6")
second = "Виды второго поколения, 152-251"
until(lambda: find(species, pyatspi.ROLE_LIST, second) is not None and
      find(species, pyatspi.ROLE_LIST, second).getState().contains(pyatspi.STATE_SHOWING),
      "Alt+6 did not show the second list")
toggle = find(species, pyatspi.ROLE_PUSH_BUTTON, "G\\S\\C") or find(species, pyatspi.ROLE_TOGGLE_BUTTON,
                                                                     "G\\S\\C")
if toggle is None or not toggle.getState().contains(pyatspi.STATE_CHECKED):
    fail("the G\\S\\C toggle is not checked after Alt+6")
action = toggle.queryAction()
if action.getKeyBinding(0) != "Alt+6":
    fail("the toggle's key binding is %r" % action.getKeyBinding(0))
if not (picture(species) or "").startswith("001"):
    fail("after the toggle the picture is named %r, not after species 001" % picture(species))
print("Alt+6: second list shown, toggle checked, picture still %r" % picture(species))
until(lambda: {("G\\S\\C", 1), ("R\\B\\Y", 0)} <= set(announced),
      "Alt+6 did not announce the toggles' checked states: %r" % announced)
print("Alt+6 announced: %r" % announced)

keys("Vimarel", "Down")
until(lambda: (picture(species) or "").startswith("152"),
      "the picture is not named after species 152: %r" % picture(species))
print("a row of the second list: picture %r" % picture(species))

del announced[:]
keys("Vimarel", "alt+5")
until(lambda: {("G\\S\\C", 0), ("R\\B\\Y", 1)} <= set(announced),
      "Alt+5 did not announce the toggles' checked states: %r" % announced)
print("Alt+5 announced: %r" % announced)
