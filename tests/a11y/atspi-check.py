"""Reads the program's accessibility tree over the AT-SPI bus as a screen reader does and checks
it: the window's role, every control named, nothing hidden in the tree, plain descriptions, the
add dialog's boxes named and labelled, and the palette page announcing a moved selection.
Prints one line per check; the exit status is the number of failures."""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

failures = 0


def check(what, ok, detail=""):
    global failures
    print(("ok   - " if ok else "FAIL - ") + what + ("" if ok else f"  ({detail})"))
    failures += 0 if ok else 1


def wait_for(find, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    return None


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def nodes(node):
    """The node and everything below it, but not the name list's rows."""
    yield node
    if node.get_role_name() == "list":
        return
    for child in children(node):
        if child is not None:
            yield from nodes(child)


def application():
    desktop = Atspi.get_desktop(0)
    return next((a for a in children(desktop) if a and a.get_name() == "orvanel"), None)


def window_named(app, name):
    return next((w for w in children(app) if w.get_name() == name), None)


app = wait_for(application)
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)
main = wait_for(lambda: window_named(app, "Orvanel"))
check("the main window is in the tree", main is not None)
if main is None:
    sys.exit(1)
check("the main window's role is a frame", main.get_role_name() == "frame", main.get_role_name())

every = list(nodes(main))[1:]
named_roles = {"push button", "radio button", "check box", "text", "scroll bar", "list", "image",
               "label", "panel"}
unnamed = [n.get_role_name() for n in every if n.get_role_name() in named_roles and not n.get_name()]
check("every control of the main window has a name", not unnamed, unnamed)
check("no nameless filler", not [n for n in every if n.get_role_name() == "filler"],
      [n.get_name() for n in every if n.get_role_name() == "filler"])
names = [n.get_name() for n in every]
check("the hidden Render button and chkIndex are not in the tree",
      "Render" not in names and "chkIndex" not in names, names)
check("every control in the tree is showing",
      all(n.get_state_set().contains(Atspi.StateType.SHOWING) for n in every),
      [n.get_name() for n in every if not n.get_state_set().contains(Atspi.StateType.SHOWING)])
check("descriptions are plain text", not [n for n in every if "<" in (n.get_description() or "")],
      [n.get_description() for n in every if "<" in (n.get_description() or "")])


def role_named(within, role, name):
    return next((n for n in nodes(within) if n.get_role_name() == role and n.get_name() == name),
                None)


check("the name list is named", role_named(main, "list", "Colour Names") is not None)
swatch = role_named(main, "image", "Selected Colour")
check("the large swatch is named and describes the selection",
      swatch is not None and swatch.get_description() == "Palette 1: Red, red 255, green 0, blue 0",
      swatch.get_description() if swatch else None)
pages = [n for n in every if n.get_role_name() == "image" and n.get_name().startswith("Palette ")]
check("one palette page tells the selection",
      len(pages) == 1 and pages[0].get_name() == "Palette 1: Red, red 255, green 0, blue 0",
      [p.get_name() for p in pages])

# Moving the selection from the keyboard renames the page, which a screen reader announces.
announced = []
listening = False


def stop_listening():
    global listening
    if listening:
        listening = False
        Atspi.event_quit()


def heard(event):
    if event.source.get_role_name() == "image":
        announced.append(event.source.get_name())
        stop_listening()


def give_up():
    stop_listening()
    return False


listener = Atspi.EventListener.new(heard)
listener.register("object:property-change:accessible-name")
if pages:
    Atspi.Component.grab_focus(pages[0])
    # A loaded machine may hand the keyboard to the page late: the key is pressed again until
    # the page is heard.
    for _ in range(3):
        if announced:
            break
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Right"], check=False)
        timer = GLib.timeout_add(5000, give_up)
        listening = True
        Atspi.event_main()
        if announced:
            GLib.source_remove(timer)
moved = pages[0].get_name() if pages else ""
check("moving the selection announces the new colour",
      announced and announced[-1] == moved and moved.startswith("Palette 1: ")
      and not moved.startswith("Palette 1: Red,"), (announced, moved))

# The add dialog, opened through the tree as a screen reader's user presses Add.
add = role_named(main, "push button", "Add")
check("Add is in the tree", add is not None)
if add is not None:
    Atspi.Action.do_action(add, 0)
dialog = wait_for(lambda: window_named(app, "Add to Colors.Inc"))
check("the add dialog opens", dialog is not None)
if dialog is not None:
    check("the add dialog is a dialog", dialog.get_role_name() == "dialog", dialog.get_role_name())
    for colour in ("Red", "Green", "Blue"):
        check(f"the {colour} box is named", role_named(dialog, "text", colour) is not None)
        check(f"the {colour} scroll bar is named",
              role_named(dialog, "scroll bar", colour) is not None)
    name_box = role_named(dialog, "text", "Color Name:")
    labelled = name_box is not None and any(
        r.get_relation_type() == Atspi.RelationType.LABELLED_BY
        and r.get_target(0).get_name() == "Color Name:"
        for r in name_box.get_relation_set())
    check("the name box is labelled by Color Name:", labelled)
    check("the preview is named", role_named(dialog, "image", "Preview") is not None)
    inside = list(nodes(dialog))[1:]
    check("descriptions in the dialog are plain text",
          not [n for n in inside if "<" in (n.get_description() or "")],
          [n.get_description() for n in inside if "<" in (n.get_description() or "")])
sys.exit(min(failures, 100))
