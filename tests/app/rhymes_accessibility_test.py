"""The rhymes by sound as a screen reader meets them, through AT-SPI (pyatspi), with the
speech engine's own pronunciations of a small word list (rhymelist/).

Run by accessibility_test.sh: rhymes_accessibility_test.py PROGRAM FOLDER DISPLAY. Prints a
line per check and exits 1 when one fails.
"""

import re
import sys
import time

from atspi_session import (announced, check, click, events, find, finish, heard, items_of, key,
                           pump, start, text_of, type_text)

app, window = start(*sys.argv[1:4])

# The pronunciations of the few words are worked out in the background: the kinds by sound
# show how far until they are there.
kinds = find(app, "combo box", "Soort rijm")
kind_items = []
for _ in range(100):
    shown = find(kinds, "list")
    kind_items = items_of(shown) if shown is not None else []
    if kind_items == ["Exact rijm", "Klank rijm", "Volrijm", "Klinkerrijm"]:
        break
    pump(0.1)
check("the kinds of rhyme, the pronunciations there", kind_items[2:] == ["Volrijm", "Klinkerrijm"],
      kind_items)

# "Volrijm" chosen with the keyboard: from the rhyme field back to "Soort rijm", two down.
click(window, 143, 400)
pump(0.3)
events.clear()
key("shift+Tab", "shift+Tab")
key("Down", "Down")
check("Volrijm chosen is told", text_of(kinds) == "Volrijm" and "Volrijm" in announced(),
      (text_of(kinds), announced()))

# vlinder looked up: its entry is read with its syllables.
click(window, 116, 349)
type_text("vlinder")
key("Return")
events.clear()
key("Tab", "Tab", "Down")
check("an entry of the search list is read with its syllables",
      heard("object:state-changed:focused", "list item", "vlinder, 2 lettergrepen"), events)

# Ctrl+R: the rhymes by sound from the stressed vowel; ginder, not kelder.
events.clear()
key("ctrl+r")
rhyme_field = find(app, "text", "Rijmklank om op te zoeken")
check("Ctrl+R puts the ending from the stressed vowel in the rhyme field",
      text_of(rhyme_field) == "inder", text_of(rhyme_field))
found = find(app, "list", "Gevonden woorden")
words = items_of(found)
check("Volrijm on vlinder lists ginder, read with its syllables",
      "ginder, 2 lettergrepen" in words, words)
check("Volrijm on vlinder does not list kelder",
      not any(w.startswith("kelder") for w in words), words)
said = announced()
check("the count after Ctrl+R is announced",
      any(s.endswith("woorden gevonden") for s in said), said)

# Ctrl+2: only the words of two syllables; the counter says "[n van m]".
events.clear()
key("ctrl+2")
counter = find(app, "text", "Aantal gevonden woorden")
counted = re.fullmatch(r"\[(\d+) van (\d+)\]", text_of(counter) or "")
check("the counter says the narrowed list as shown of found",
      counted is not None and int(counted.group(1)) < int(counted.group(2)), text_of(counter))
narrowed = items_of(found)
check("the narrowed list holds words of two syllables only",
      bool(narrowed) and all(w.endswith(", 2 lettergrepen") for w in narrowed), narrowed)
said = announced()
check("the choice is announced with the narrowed count",
      counted is not None and f"Lettergrepen: 2. {counted.group(1)} van {counted.group(2)} "
      "woorden gevonden, met 2 lettergrepen" in said, said)

finish()
