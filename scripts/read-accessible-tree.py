#!/usr/bin/python3
"""Prints what a screen reader finds in the running program, through AT-SPI.

Run the program in a D-Bus session with accessibility on, for example:
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/stoikon &
  scripts/read-accessible-tree.py
Each line is one object, indented by depth: its role, its name in quotes,
its description after "--", the states a reader acts on, and whom it
labels or is labelled by. Objects a
reader skips (not showing) are left out unless --all is given.
"""

import argparse
import sys
import time

import pyatspi

NOTED_STATES = [
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_FOCUSABLE, "focusable"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_SENSITIVE, None),  # noted when missing: "disabled"
]


def find_application(name, wait):
    deadline = time.time() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        if time.time() >= deadline:
            return None
        time.sleep(0.5)


NOTED_RELATIONS = [
    (pyatspi.RELATION_LABEL_FOR, "label for"),
    (pyatspi.RELATION_LABELLED_BY, "labelled by"),
]


def describe(obj):
    states = obj.getState()
    words = [label for state, label in NOTED_STATES if label and states.contains(state)]
    if not states.contains(pyatspi.STATE_SENSITIVE):
        words.append("disabled")
    for relation in obj.getRelationSet():
        for kind, label in NOTED_RELATIONS:
            if relation.getRelationType() == kind:
                targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
                words.append(label + " " + ", ".join(f'"{t}"' for t in targets))
    line = f'{obj.getRoleName()} "{obj.name}"'
    if obj.description:
        line += f" -- {obj.description}"
    if words:
        line += " [" + ", ".join(words) + "]"
    return line


def walk(obj, depth, show_all, out):
    showing = obj.getState().contains(pyatspi.STATE_SHOWING)
    if not showing and not show_all:
        return
    out.write("  " * depth + describe(obj) + "\n")
    for child in obj:
        if child is not None:
            walk(child, depth + 1, show_all, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", default="stoikon", help="the application's name on the bus")
    parser.add_argument("--wait", type=float, default=15, help="seconds to wait for it to appear")
    parser.add_argument("--all", action="store_true", help="also objects that are not showing")
    args = parser.parse_args()

    app = find_application(args.app, args.wait)
    if app is None:
        sys.stderr.write(f"No application named {args.app!r} on the accessibility bus.\n")
        return 1
    walk(app, 0, args.all, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
