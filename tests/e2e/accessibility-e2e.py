#!/usr/bin/python3
"""Reads the demo program's accessible objects over AT-SPI as a screen reader does, types into
the formula edit with real key events and checks that the drawing and the status line say what
changed, with the change events a screen reader follows.

Argument: the prefix of the files the tree is written to: PREFIX-before.txt as the program
opens, PREFIX-incomplete.txt after "+" is typed, PREFIX-after.txt after "x" completes it.
Exit status 0 when every check holds, 1 with the reason on standard error and in
PREFIX-failure.txt otherwise."""

import os
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import GLib

# Seconds for anything to appear or change: generous, since each wait polls and ends as soon as
# it holds, and a program under the sanitizers on a busy machine is seconds late.
TIMEOUT = 45
FORMULA = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)"  # the demo's


PREFIX = sys.argv[1]
# The dialog's words and the drawing's, by the demo's language (ZELMORA_LANGUAGE, as it reads it).
WORDS = {
    "ru": {"start": "квадратный корень из квадратного корня", "blank": ", плюс пропуск",
           "x": ", плюс икс", "title": "Формула", "cancel": "Отмена",
           "after": "ошибка после символа", "no message": "Сообщений нет",
           "unfinished": "Рисунок незаконченной формулы"},
    "en": {"start": "the square root of the square root of the square root", "blank": ", plus blank",
           "x": ", plus x", "title": "Formula", "cancel": "Cancel",
           "after": "fault after character", "no message": "No messages",
           "unfinished": "Drawing of an unfinished formula"},
}[os.environ.get("ZELMORA_LANGUAGE", "ru")]


def fail(message):
    print("accessibility-e2e: " + message, file=sys.stderr)
    with open(PREFIX + "-failure.txt", "w", encoding="utf-8") as out:
        out.write(message + "\n")
    sys.exit(1)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it gives something true, dispatching AT-SPI events meanwhile."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a is not None and a.name == "Zelmora"), None)


def dump(root, path):
    lines = []

    def visit(node, depth):
        lines.append("%s[%s] %r  description=%r" %
                     ("  " * depth, node.getRoleName(), node.name, node.description))
        for child in children(node):
            if child is not None:
                visit(child, depth + 1)

    visit(root, 0)
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def by_role(root, role):
    return [n for n in walk(root) if n.getRole() == role]


def the_one(root, role, what):
    found = by_role(root, role)
    if len(found) != 1:
        fail("expected one %s, found %d" % (what, len(found)))
    return found[0]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=TIMEOUT)


def main():
    prefix = PREFIX
    changed = []  # the role of the source of every name change seen

    def on_change(event):
        if event.type == "object:property-change:accessible-name":
            changed.append(event.source.getRole())


    app = wait_for("the program on the accessibility bus", application)
    dialog = wait_for("the dialog «%s»" % WORDS["title"],
                      lambda: next((n for n in by_role(app, pyatspi.ROLE_DIALOG)
                                    if n.name == WORDS["title"]), None))
    drawing = wait_for("the drawing with its text", lambda: next(
        (n for n in by_role(dialog, pyatspi.ROLE_IMAGE) if n.name), None))
    dump(app, prefix + "-before.txt")
    # The whole class of property changes, as screen readers listen: the toolkit's bridge sends
    # a name change only to a listener of the class. Registered once the program is up, since
    # the bridge learns of listeners from the registry's signal and may miss one made earlier.
    pyatspi.Registry.registerEventListener(on_change, "object:property-change")

    edit = the_one(dialog, pyatspi.ROLE_TEXT, "edit")
    if edit.name != WORDS["title"]:
        fail("the edit is named %r" % edit.name)
    buttons = sorted(b.name for b in by_role(dialog, pyatspi.ROLE_PUSH_BUTTON))
    if buttons != sorted(["OK", WORDS["cancel"]]):
        fail("the buttons are %r" % buttons)
    for node in walk(dialog):
        if node.getRole() != pyatspi.ROLE_SEPARATOR and not node.name:
            fail("an unnamed %s is in the tree" % node.getRoleName())
    spoken = drawing.name
    if not spoken.startswith(WORDS["start"]):
        fail("the drawing says %r" % spoken)

    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^%s$" % WORDS["title"]], capture_output=True, text=True, check=True,
                            timeout=TIMEOUT).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    wait_for("the keyboard focus in the edit",
             lambda: edit.getState().contains(pyatspi.STATE_FOCUSED))
    xdotool("key", "--window", window, "End")

    # "+" leaves the formula incomplete: the status line says so and points at the place, and
    # the drawing shows it completed, the missing operand said as «пропуск».
    xdotool("type", "--delay", "40", "+")
    status = wait_for("the status line's message", lambda: next(
        (n for n in by_role(dialog, pyatspi.ROLE_LABEL)
         if n.description.startswith(WORDS["after"])), None))
    if not status.name or status.name == WORDS["no message"]:
        fail("the status line has no message: %r" % status.name)
    expected = "%s %d: %s+" % (WORDS["after"], len(FORMULA) + 1, FORMULA)
    if status.description != expected:
        fail("the status line's description is %r" % status.description)
    wait_for("the completed drawing's name", lambda: drawing.name == spoken + WORDS["blank"])
    if not drawing.description.startswith(WORDS["unfinished"]):
        fail("the drawing of the incomplete formula is described as %r" % drawing.description)

    dump(app, prefix + "-incomplete.txt")

    del changed[:]
    xdotool("type", "--delay", "40", "x")
    # The events first: the bus library keeps the names it has read and passes on no change to
    # a name it already has. The drawing is the only image and the status line the only label
    # (an event's source is not always the very proxy read before, so roles tell them apart).
    wait_for("a name-changed event from the drawing", lambda: pyatspi.ROLE_IMAGE in changed)
    wait_for("a name-changed event from the status line", lambda: pyatspi.ROLE_LABEL in changed)
    if not drawing.name.endswith(WORDS["x"]):
        fail("the drawing now says %r" % drawing.name)
    dump(app, prefix + "-after.txt")
    print("accessibility-e2e: ok; the drawing says: " + drawing.name)


try:
    main()
except Exception:  # a bus call that failed: the reason, not just a trace on standard error
    fail("a call to the accessibility bus failed:\n" + traceback.format_exc())
