"""The meanings and the words to see as well in the result list, as a screen reader reads them
through AT-SPI, on the sample word list.

Run by accessibility_test.sh inside a private D-Bus session on the Xvfb display it started:
meanings_accessibility_test.py PROGRAM FOLDER DISPLAY. Prints a line per check and exits 1
when one fails.
"""

import sys

from atspi_session import check, click, events, find, finish, heard, key, pump, start, type_text

app, window = start(*sys.argv[1:4])

# "bank" looked up in the word field, then chosen in the search list.
click(window, 116, 349)
pump(0.5)
type_text("bank")
key("Return")
events.clear()
key("Tab", "Tab", "Down")
check("Down in the search list speaks bank",
      heard("object:state-changed:focused", "list item", "bank, 1 lettergreep"), events)
results = find(app, "list", "Vertalingen")
lines = [results.getChildAtIndex(i).name for i in range(results.childCount)]
check("the translation lines are read with their meanings",
      lines == ["bank, Brammels, geldbank", "baank, Brammels, zitbank"], lines)

# A word to see as well is read as such.
click(window, 116, 349)
pump(0.5)
key("ctrl+a")
type_text("huis")
key("Return")  # a word of the list: Enter chooses it and shows its translations
key("Tab", "Tab")
results = find(app, "list", "Vertalingen")
lines = [results.getChildAtIndex(i).name for i in range(results.childCount)]
check("a word to see as well is read as zie ook",
      lines == ["hoês, Brammels", "zie ook: woning"], lines)

finish()
