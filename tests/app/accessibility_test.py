"""What a screen reader reads of the program, through AT-SPI (pyatspi).

Run by accessibility_test.sh inside a private D-Bus session on the Xvfb display it started:
accessibility_test.py PROGRAM FOLDER DISPLAY. Prints a line per check and exits 1 when one
fails.
"""

import sys

import pyatspi

from atspi_session import (announced, check, click, descendants, events, find, finish, heard,
                           key, pump, start, text_of, type_text)

app, window = start(*sys.argv[1:4])


def look_up(text):
    """Types TEXT over what the word field holds and presses Enter."""
    click(window, 116, 349)
    key("ctrl+a")
    type_text(text)
    key("Return")


# No unnamed frame inside a window; the panels are named groups.
windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
unnamed = [n for w in windows for n in descendants(w)
           if n.getRoleName() == "frame" and not n.name]
check("no unnamed frame inside a window", not unnamed, unnamed)
panels = {n.name for w in windows for n in descendants(w) if n.getRoleName() == "panel"}
check("the panels are groups called Zoekscherm and Resultaten",
      {"Zoekscherm", "Resultaten"} <= panels, panels)

# The selectors are named by their role; their text is what they show.
selectors = {n.name: text_of(n) for w in windows for n in descendants(w)
             if n.getRoleName() == "combo box"}
check("the selectors' names and values",
      selectors == {"Zoektaal": "Nederlands", "Doeltaal": "Brammels Dialect",
                    "Soort rijm": "Exact rijm"}, selectors)

# At start the word field has the focus: what is typed goes there.
word_field = find(app, "text", "Woord om op te zoeken")
check("the word field has the focus at start",
      word_field is not None and word_field.getState().contains(pyatspi.STATE_FOCUSED))

# A lookup: the count is announced, and the search list says so in its description.
click(window, 116, 349)
pump(0.5)
check("the word field is announced when it gets the focus",
      heard("object:state-changed:focused", "text", "Woord om op te zoeken"))
events.clear()
type_text("kraai")
key("Return")
check("the count of a search is announced",
      heard("object:state-changed:showing", "notification", "2 woorden gevonden"), events)
check("the search list tells that it changed",
      heard("object:property-change:accessible-description", "list", "Gevonden woorden"))
found = find(app, "list", "Gevonden woorden")
check("the search list's description is the count",
      found is not None and found.description == "2 woorden gevonden")
check("the result list tells that it changed",
      heard("object:property-change:accessible-description", "list", "Vertalingen"))

# On to the search list: Enter chose kraai, a word of the list; the list speaks it when it
# gets the focus, and its translations are read as word and kind.
events.clear()
key("Tab", "Tab")
check("the search list speaks the word Enter chose, with its syllables",
      heard("object:state-changed:focused", "list item", "kraai, 1 lettergreep"), events)
focus_moves = [e[1:3] for e in events if e[0].startswith("object:state-changed:focused")]
check("the focus stays on that word, not on the list around it",
      focus_moves[-1:] == [("list item", "kraai, 1 lettergreep")], focus_moves)
results = find(app, "list", "Vertalingen")
lines = [results.getChildAtIndex(i).name for i in range(results.childCount)]
check("the translation lines are read as word and kind, without the empty lines",
      lines == ["kroai, Brammels", "kroaj, Brammels"], lines)

# F6 from a list puts the focus in the word field, F6 again in the rhyme field: each is
# read by its name as the focus moves there. Down goes back into the search list.
events.clear()
key("F6")
check("F6 from a list puts the focus in the word field, which is read",
      heard("object:state-changed:focused", "text", "Woord om op te zoeken"), events)
events.clear()
key("F6")
check("F6 again puts the focus in the rhyme field, which is read",
      heard("object:state-changed:focused", "text", "Rijmklank om op te zoeken"), events)
key("Down")
pump(0.3)

# A selector changed with the arrow keys keeps its name and tells its new value.
# Tab lands on the first translation, past the empty line above it.
events.clear()
key("Tab")
check("Tab into the result list speaks its first translation",
      heard("object:state-changed:focused", "list item", "kroai, Brammels"), events)
events.clear()
key("Tab", "Tab", "Tab", "Tab")  # "Einde", "Info", counter, Zoektaal
key("Down")
source = find(app, "combo box", "Zoektaal")
check("a selector changed by the arrow keys keeps its name",
      source is not None and text_of(source) == "Brammels Dialect")
check("a selector's new value is told as its text",
      heard("object:text-changed:insert", "combo box", "Zoektaal"), events)
check("a selector's new value is announced",
      heard("object:state-changed:showing", "notification", "Brammels Dialect"), events)

# A dialect lookup that finds nothing: the near words are announced, and Down in the
# search list speaks the first of them, past the caption line.
events.clear()
look_up("bloem")
said = announced()
check("the near words of a lookup that finds nothing are announced",
      "Niets gevonden. Bedoelde u: bloêm, bloem – Nederlands of buom?" in said, said)
events.clear()
key("Tab", "Tab", "Down")
check("Down in the near words speaks the first of them",
      heard("object:state-changed:focused", "list item", "bloêm"), events)

# "Alles kopiëren" on the near words says how many it copied.
events.clear()
key("ctrl+shift+c")
pump(0.3)
said = announced()
check("Alles kopiëren says how many words it copied",
      any(s.endswith(" woorden gekopieerd") for s in said), said)

# The list's context menu from the keyboard: its items are read with their shortcuts.
events.clear()
key("Menu")
key("Down")
items = [e[2] for e in events if e[1] == "menu item"]
check("the context menu's items are read", any(i.startswith("Kopiëren") for i in items),
      events)
key("Escape")
# Ctrl+R: the rhymes on the chosen word, their count said as after any search.
events.clear()
key("ctrl+r")
said = announced()
check("the count after Ctrl+R is announced",
      any(s.endswith("gevonden") for s in said), said)
# Alt+Left: the search before comes back, and says which it is and what it found.
events.clear()
key("alt+Left")
said = announced()
check("a step back through the history is announced",
      any(s.startswith("Vorige zoekopdracht: bloem, Brammels Dialect. Niets gevonden.")
          for s in said), said)

# The help text takes the focus and is read, not edited; the info window's counts are
# its description.
key("F1")
key("Tab")
memo = next((n for w in app for n in descendants(w)
             if n.getRoleName() == "text" and n.name == "Toelichting"), None)
states = memo.getState() if memo else None
check("the help text has the focus, to be read line by line",
      memo is not None and states.contains(pyatspi.STATE_FOCUSED)
      and not states.contains(pyatspi.STATE_EDITABLE)
      and text_of(memo).startswith("ALGEMEEN"))
key("Escape")
click(window, 718, 427)
pump(1)
info = [w for w in app if w is not None and w.name == ":: Info"]
check("the info window's counts are its description",
      bool(info) and "304 Brammelse woorden" in info[0].description
      and "59 Brammelse namen" in info[0].description,
      [w.description for w in info])

# "Woord toevoegen": its fields are named, and a refused pair is said.
click(window, 116, 349)
pump(0.5)
events.clear()
key("ctrl+n")
pump(1)
fields = [n.name for w in app for n in descendants(w)
          if w is not None and w.name == "Woord toevoegen" and n.getRoleName() == "text"]
check("the dialog's fields are named by their language",
      fields == ["Nederlands woord", "Brammels woord", "Betekenis"], fields)
key("ctrl+a")
type_text("x,y")
key("Tab")
type_text("z")
key("Return")
said = announced()
check("a refused pair is announced",
      any(s.startswith("Een woord mag geen >, komma") for s in said), said)
key("Escape")

# A lookup that finds nothing, near words none: the search list's one line says so.
events.clear()
look_up("xyzqw")
said = announced()
check("a lookup that finds nothing is announced", "Niets gevonden" in said, said)
found = find(app, "list", "Gevonden woorden")
rows = [found.getChildAtIndex(i).name for i in range(found.childCount)] if found else None
check("the search list's one line says that nothing was found", rows == ["Niets gevonden"], rows)

# A list longer than the screen: its count is the number found, the rows on screen show and
# the rest do not, and the row chosen at its end is read and shows.
look_up("b")
pump(0.5)
found = find(app, "list", "Gevonden woorden")
counted = int(found.description.split()[0]) if found else None
check("the long list's children are the words found",
      found is not None and found.childCount == counted and counted > 20,
      (found.childCount if found else None, counted))
showing = [found.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)
           for i in range(found.childCount)] if found else []
check("the rows on screen show, the rows below them do not",
      showing[:5] == [True] * 5 and not any(showing[20:]), showing)
last = found.getChildAtIndex(found.childCount - 1).name if found else None
events.clear()
key("Tab", "Tab", "End")
pump(0.3)
check("End in the long list speaks its last word",
      heard("object:state-changed:focused", "list item", last), events)
chosen = found.getChildAtIndex(found.childCount - 1).getState()
check("the last word is chosen and shows, the first no longer shows",
      chosen.contains(pyatspi.STATE_SELECTED) and chosen.contains(pyatspi.STATE_SHOWING)
      and not found.getChildAtIndex(0).getState().contains(pyatspi.STATE_SHOWING))

finish()
