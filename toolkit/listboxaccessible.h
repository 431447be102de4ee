#pragma once

class QAccessibleInterface;

namespace toolkit {

class ListBox;

// What a screen reader reads of a list: a list whose children are its items in order
// (without its blank lines where it leaves them unread, ListBox::leaveBlankLinesUnread),
// each a list item named by what it says (Qt::AccessibleTextRole, else its text), with its
// state (selectable, selected, focused, off screen). An item's interface is made when a
// screen reader asks for it, so that a list of half a million rows costs what is read of it:
// the count, the rows on screen, the chosen one. Owned by Qt's accessibility cache.
QAccessibleInterface* accessibleList(ListBox* list);

} // namespace toolkit
