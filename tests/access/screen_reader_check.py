#!/usr/bin/python3
"""The program as a screen reader sees it, through the accessibility bus (AT-SPI).

    screen_reader_check.py PROGRAM de|en STRINGS_DE STRINGS_EN

Run inside a session bus under an X server (dbus-run-session, xvfb-run). Starts the program on
a fresh configuration, answers the first start's questions through the accessibility interfaces
(choosing the language given), then checks the main window: every button, menu item, edit field,
list and combo box has a name, none in the other language; each board field reads its name and
its owner; the arrow keys move the accessible focus over the board; a roll changes the text the
announcement line says. Every wait ends on a condition or fails after a time limit. Exit status
0 when all holds, 1 with the failures listed otherwise.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 60.0  # seconds for any one condition; the machine may be loaded
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_PAGE_TAB,
}
MENU_ROLES = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_CHECK_MENU_ITEM,
              pyatspi.ROLE_RADIO_MENU_ITEM}
# Words the program writes alike in both languages without taking them from the tables.
ALIKE = {"Normal"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def table(path):
    """The string table as {offset: text}."""
    texts = {}
    pattern = re.compile(r'^\{(\d+), "(.*)"\},$')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pattern.match(line.strip())
            if m:
                texts[int(m.group(1))] = m.group(2).replace('\\"', '"').replace("\\n", "\n")
    return texts


def pump():
    """Lets the bus deliver the events that came in."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition):
    """The condition's first true value, or None after the time limit with a failure noted."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        pump()
        try:
            value = condition()
        except Exception:  # the tree changes under the walk: try again
            value = None
        if value:
            return value
        time.sleep(0.05)
    fail("timed out waiting for " + what)
    return None


def walk(node, depth=0):
    """Every object under node, node first."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(node, predicate):
    for obj in walk(node):
        try:
            if predicate(obj):
                return obj
        except Exception:
            pass
    return None


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "SetFocus"):
            if action.getName(i) != "SetFocus":
                action.doAction(i)
                return
    action.doAction(0)


def kontorix(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def main_window(app):
    for window in app:
        if window is not None and window.name.endswith(" - Kontorix") and showing(window):
            return window
    return None


def answer_first_start(app, language):
    """Presses through the welcome, the language and the people question."""
    wanted = {"de": ("Deutsch", "German"), "en": ("Englisch", "English")}[language]

    def step():
        if main_window(app):
            return True
        for window in app:
            if window is None or not showing(window):
                continue
            for radio in walk(window):
                if radio.getRole() == pyatspi.ROLE_RADIO_BUTTON and radio.name in wanted:
                    if not radio.getState().contains(pyatspi.STATE_CHECKED):
                        press(radio)
            ok = find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and o.name in ("OK", "Ok"))
            if ok:
                press(ok)
        return False

    return wait_for("the main window after the first start's questions", step)


def check_names(window, own, other):
    """Every control named, and no name only the other language has."""
    own_texts = {t.replace("&", "") for t in own.values()}
    other_only = {t.replace("&", "") for t in other.values()} - own_texts
    checked = 0
    for obj in walk(window):
        try:
            role = obj.getRole()
            name = obj.name
        except Exception:
            continue
        if role not in NAMED_ROLES:
            continue
        # Out of reach, as Qt's own hidden parts are: only menus are read while closed.
        if role not in MENU_ROLES and not obj.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        checked += 1
        if not name.strip():
            parent = obj.parent.name if obj.parent else ""
            fail("a %s without a name (in \"%s\")" % (obj.getRoleName(), parent))
        elif name in other_only and name not in ALIKE:
            fail("\"%s\" (%s) is in the other language" % (name, obj.getRoleName()))
    if checked < 20:
        fail("only %d controls found: the tree is not walked whole" % checked)


def fill(text, *values):
    for i, v in enumerate(values, 1):
        text = text.replace("%" + str(i), v)
    return text


def main():
    program, language, de_path, en_path = sys.argv[1:5]
    de, en = table(de_path), table(en_path)
    own, other = (de, en) if language == "de" else (en, de)

    config = tempfile.mkdtemp(prefix="kontorix-access-")
    env = dict(os.environ, XDG_CONFIG_HOME=config, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", SDL_AUDIODRIVER="dummy", LANG="C", LC_ALL="C")
    env.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([program, "--no-start-picture"], env=env)
    try:
        app = wait_for("the program on the accessibility bus", lambda: kontorix(process.pid))
        if not app:
            return 1
        window = answer_first_start(app, language)
        if not window:
            return 1
        window = main_window(app)
        check_names(window, own, other)

        board = wait_for("the board", lambda: find(
            window, lambda o: o.name == own[1500] and o.getRole() == pyatspi.ROLE_PANEL))
        if not board:
            return 1
        if board.description != own[1501]:
            fail("the board describes its keys as \"%s\"" % board.description)
        # Field 1 is a shop nobody owns yet; field 0 is the start field.
        fields = [board.getChildAtIndex(i) for i in range(40)]
        if fields[0].name != own[1]:
            fail("the start field reads \"%s\", not \"%s\"" % (fields[0].name, own[1]))
        if fields[1].name != own[2]:
            fail("field 1 reads \"%s\", not \"%s\"" % (fields[1].name, own[2]))
        owner = fill(own[1084], own[41])
        if owner not in fields[1].description:
            fail("field 1 does not tell its owner \"%s\": \"%s\"" % (owner,
                                                                 fields[1].description))
        for i, field in enumerate(fields):
            if not field.name or field.getRole() != pyatspi.ROLE_LIST_ITEM:
                fail("field %d is a %s named \"%s\"" % (i, field.getRoleName(), field.name))

        # The keyboard on the board: Home to the start field, then Left along the bottom row.
        focus_events = []

        def on_focus(event):
            if event.detail1:
                focus_events.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        xid = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", " - Kontorix$"],
                             capture_output=True, text=True, env=env).stdout.split()
        if not xid:
            fail("no X window of the main window")
            return 1
        subprocess.run(["xdotool", "windowactivate", "--sync", xid[0]], env=env)
        subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], env=env)
        board.queryComponent().grabFocus()
        wait_for("the board's keyboard focus", lambda: any(
            f.getState().contains(pyatspi.STATE_FOCUSED) for f in fields))
        subprocess.run(["xdotool", "key", "--window", xid[0], "Home"], env=env)
        wait_for("the start field focused", lambda: fields[0].getState().contains(
            pyatspi.STATE_FOCUSED))
        focus_events.clear()
        subprocess.run(["xdotool", "key", "--window", xid[0], "Left"], env=env)
        if wait_for("field 1 focused after Left", lambda: fields[1].getState().contains(
                pyatspi.STATE_FOCUSED)):
            if fields[0].getState().contains(pyatspi.STATE_FOCUSED):
                fail("the start field keeps the focus beside field 1")
        wait_for("a focus event for field 1", lambda: own[2] in focus_events)
        subprocess.run(["xdotool", "key", "--window", xid[0], "Right"], env=env)
        wait_for("the start field focused after Right", lambda: fields[0].getState().contains(
            pyatspi.STATE_FOCUSED))

        # A roll is announced.
        notice = find(window, lambda o: o.getRole() == pyatspi.ROLE_NOTIFICATION)
        if not notice:
            fail("no announcement line (a notification) in the main window")
            return 1
        before = notice.name
        dice = board.getChildAtIndex(40)
        roll_prefix = own[1201].split("%2")[0].replace("%1", "")
        subprocess.run(["xdotool", "key", "--window", xid[0], "space"], env=env)
        said = wait_for("the roll announced", lambda: notice.name != before
                        and roll_prefix.strip() in notice.name and notice.name)
        if said and not re.search(r"\d", said):
            fail("the announced roll has no dice: \"%s\"" % said)
        dice_prefix = own[1503].split("%1")[0]
        if not dice.name.startswith(dice_prefix):
            fail("the dice read \"%s\"" % dice.name)
        print("announced: " + (said or ""))
    finally:
        process.kill()
        process.wait()
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
