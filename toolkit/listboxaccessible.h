#pragma once

class QAccessibleInterface;

namespace toolkit {

class ListBox;

// What a screen reader reads of a list that leaves its blank lines unread
// (ListBox::leaveBlankLinesUnread): a list whose children are its other items, in order,
// each a list item named by what it says (Qt::AccessibleTextRole, else its text), with its
// state (selectable, selected, focused, off screen). Owned by Qt's accessibility cache.
QAccessibleInterface* accessibleListWithoutBlankLines(ListBox* list);
// Whether `list` is such an interface.
bool readsWithoutBlankLines(const QAccessibleInterface* list);

} // namespace toolkit
