"""The real program as a screen reader meets it through AT-SPI (pyatspi): the shared part of
the checks (accessibility_test.py, rhymes_accessibility_test.py), run by
accessibility_test.sh inside a private D-Bus session on the Xvfb display it started.

A checks script calls start(program, folder, display), which starts the program and waits
until it is on the accessibility bus, then checks with the functions below, and ends with
finish().
"""

import atexit
import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

failures = []
events = []
on_display = None
app_process = None


def check(what, condition, detail=""):
    print(("ok: " if condition else "FAILED: ") + what + ("" if condition else f" ({detail})"),
          flush=True)
    if not condition:
        failures.append(what)


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name, event.any_data))
    except Exception:  # an object gone meanwhile
        pass


def pump(seconds):
    """Lets the events of the next `seconds` arrive."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], env=on_display, check=True)
    pump(0.6)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], env=on_display, check=True)


def click(window, x, y):
    """A click at a place of the main window, in its own pixels."""
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   env=on_display, check=True)


def announced():
    """What the program announced since the events were last cleared."""
    return [e[2] for e in events
            if e[0].startswith("object:state-changed:showing") and e[1] == "notification"]


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        # The items of a long list are not walked.
        if child.getRoleName() != "list":
            yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def items_of(node):
    """The names of a list's items, as a screen reader reads them."""
    return [node.getChildAtIndex(i).name for i in range(node.childCount)]


def heard(kind, role, name=None):
    return any(e[0].startswith(kind) and e[1] == role and (name is None or e[2] == name)
               for e in events)


def give_up(*_):
    print("FAILED: the checks did not end within two and a half minutes", flush=True)
    sys.exit(1)


def start(program, folder, display):
    """Starts the program in `folder` on `display`; returns its accessible application and
    the main window's X id, the window given the keyboard."""
    global on_display, app_process
    if not display.startswith(":"):
        sys.exit(f"FAILED: no display to run on ({display!r})")
    # The display of this test's own Xvfb, for libatspi here (it reads the accessibility
    # bus's address from the root window) and for every program started.
    os.environ["DISPLAY"] = display
    on_display = dict(os.environ, DISPLAY=display)
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(150)
    # The accessibility bus and its registry start on demand (D-Bus activation), when the
    # program asks for them. What the program writes is shown only if it does not come up.
    app_output = tempfile.TemporaryFile(mode="w+")
    app_process = subprocess.Popen([program], cwd=folder, env=on_display, stdout=app_output,
                                   stderr=subprocess.STDOUT, text=True)
    atexit.register(app_process.kill)
    app = None
    for _ in range(600):
        desktop = pyatspi.Registry.getDesktop(0)
        app = next((a for a in desktop if a is not None and a.name == "tolvenaar"), None)
        if app is not None and find(app, "list", "Vertalingen") is not None:
            break
        time.sleep(0.1)
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        print("FAILED: the program is not on the AT-SPI bus; there are",
              [a.name for a in desktop if a is not None], flush=True)
        if app_process.poll() is not None:
            app_output.seek(0)
            print("the program ended:", app_process.returncode, app_output.read())
        finish()
    for kind in ["object:state-changed", "object:text-changed", "object:property-change"]:
        pyatspi.Registry.registerEventListener(on_event, kind)
    pump(0.5)
    # The window given the keyboard as a window manager would (Xvfb has none).
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Brammels Tolvenaar"],
                            env=on_display, capture_output=True, text=True,
                            check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=on_display, check=True)
    pump(0.5)
    return app, window


def finish():
    """Ends the checks (and with them the program), with status 1 when one failed."""
    if failures or app_process is None:
        print(f"{len(failures)} checks failed")
        sys.exit(1)
    print("all checks passed")
    sys.exit(0)
