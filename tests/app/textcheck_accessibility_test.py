""""Tekst nakijken" as a screen reader meets it through AT-SPI, on the sample word list: the
window opened with Ctrl+T, "Ok" focused, the text field named, and the number of unknown
words read with the field and said once typing pauses after a misspelt word.

Run by accessibility_test.sh inside a private D-Bus session on the Xvfb display it started:
textcheck_accessibility_test.py PROGRAM FOLDER DISPLAY. Prints a line per check and exits 1
when one fails.
"""

import subprocess
import sys
import time

import pyatspi

import atspi_session
from atspi_session import (announced, check, events, find, finish, heard, key, pump, start,
                           text_of, type_text)

app, window = start(*sys.argv[1:4])

key("ctrl+t")
checker = None
for _ in range(50):
    checker = find(app, "filler", ":: Tekst nakijken")
    if checker is not None:
        break
    pump(0.1)
check("Ctrl+T opens the window Tekst nakijken", checker is not None,
      [(app.getChildAtIndex(i).getRoleName(), app.getChildAtIndex(i).name)
       for i in range(app.childCount)])
if checker is None:
    finish()
# The keyboard given to the new window, as a window manager would.
found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tekst nakijken"],
                       env=atspi_session.on_display, capture_output=True, text=True,
                       check=True).stdout.split()
subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], env=atspi_session.on_display,
               check=True)
pump(0.5)
ok = find(checker, "push button", "Ok")
check("Ok has the focus when the window opens",
      ok is not None and ok.getState().contains(pyatspi.STATE_FOCUSED))

# Into the text: Tab past the language.
events.clear()
key("Tab", "Tab")
field = find(checker, "text", "Tekst om na te kijken")
check("the text field is reached and named", heard("object:state-changed:focused", "text",
                                                   "Tekst om na te kijken"), events)
check("the field is described with the count",
      field is not None and field.description == "Geen onbekende woorden",
      field and field.description)

# A line with a misspelt word: said once typing pauses, once.
events.clear()
type_text("Kroai akker appel dak blom")
said = []
end = time.time() + 10
while time.time() < end and "1 onbekend woord" not in said:
    pump(0.2)
    said = announced()
check("the count is said after typing pauses", "1 onbekend woord" in said, said)
check("it is said once, not at every key", said.count("1 onbekend woord") == 1, said)
described = [e for e in events if e[0] == "object:property-change:accessible-description"]
check("the field's description changes with the count said, not at every key",
      len(described) <= 1, len(described))
field = find(checker, "text", "Tekst om na te kijken")
check("the field's text is the one typed", text_of(field) == "Kroai akker appel dak blom",
      text_of(field))
check("the count is read with the field", field.description == "1 onbekend woord",
      field.description)
count = find(checker, "label", "1 onbekend woord")
check("the count shows above the text", count is not None)

finish()
