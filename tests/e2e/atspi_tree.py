"""What the end-to-end scripts share for reading the running program over AT-SPI."""
import sys

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def frames(app):
    return [f for f in app or [] if f is not None and f.getRole() == pyatspi.ROLE_FRAME]


def showing(app, name):
    for f in frames(app):
        if f.name == name and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def find(node, role, name=None):
    """The first node below NODE, depth first, of ROLE (and NAME when given)."""
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None
