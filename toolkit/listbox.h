#pragma once

#include "rowview.h"

#include <QAccessible>
#include <QStringList>

#include <functional>

namespace toolkit {

// A list control over a model: single selection, every item of the same fixed height. It
// tells apart the selection changes the user makes (with the mouse or the keyboard) from
// those the program causes by changing the list: only the former are signalled.
//
// It behaves as a desktop list box does: a click below the last item changes nothing; in
// a list with items and no selection, Down, Up, Home or Page Up (also the keypad's) selects
// the first item and End the last that can be chosen, whichever item is current. An item
// that cannot be chosen (not enabled and selectable) is passed over by the cursor keys and
// ignored by the mouse: a click on it keeps what was chosen. The list
// draws a frame in the
// highlight colour while it has the focus, and its selection in the inactive colour while
// it has not.
class ListBox : public RowView
{
    Q_OBJECT

public:
    explicit ListBox(int itemHeight, QWidget* parent = nullptr);

    // Draws a tab in an item as a jump to the next tab stop, and places the stops so that
    // the widest of `columnTexts`, standing at the first stop, ends at the right edge of
    // the list (room for the vertical scroll bar kept), but never closer to the start of
    // an item's text than `leadingCharacters` digits of the list's font (a fixed-pitch
    // font's characters are all as wide). The stop follows the list's width and font.
    void setTabColumn(const QStringList& columnTexts, int leadingCharacters);
    // The distance between tab stops in pixels, or 0 without tab stops.
    int tabStop() const;
    // A short text of an item's own at its right end, small, right-aligned in a column of
    // its own (a count beside a word); none where `side` gives an empty text. Asked only for
    // the items painted.
    void setSideText(std::function<QString(const QModelIndex&)> side);

    // The selected row, or -1.
    int selectedRow() const;
    // The first row that can be chosen (enabled and selectable), or -1.
    int firstChoosableRow() const { return choosableFrom(0, 1); }

    // Shows the items of `items` instead (the selection starts empty).
    void showModel(QAbstractItemModel* items);

    // Blank lines (items that show no text and cannot be chosen: the space between groups
    // of items) are drawn, but a screen reader reads the list without them. For short
    // lists (each reading counts the rows).
    void leaveBlankLinesUnread();
    bool blankLinesUnread() const { return blankLinesUnread_; }
    bool isBlankLine(int row) const;
    // The items a screen reader reads: their number, the row of the `index`th (-1 for
    // none), the index a row is read at (-1 for a blank line).
    int readItemCount() const;
    int rowOfReadItem(int index) const;
    int readIndexOf(int row) const;

    // Taking the focus from the keyboard (Tab, Shift+Tab) with nothing chosen chooses the
    // first item that can be chosen, as Down would.
    void setChoosesOnFocus(bool chooses) { choosesOnFocus_ = chooses; }

Q_SIGNALS:
    void userChangedSelection();
    // The user asks for the list's context menu: with the right mouse button (on an item,
    // which is chosen first; elsewhere `onItem` is false), the Menu key or Shift+F10 (at the
    // current item, scrolled into view). The menu is to be shown at `globalPos`.
    void menuWanted(QPoint globalPos, bool onItem);
    // The user takes an item: Enter (also the keypad's) on the current one, or a
    // double-click with the left button on one. Whatever the style says of single clicks.
    void itemTaken(const QModelIndex& item);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    template <typename Handle>
    void asUserInput(Handle&& handle);
    bool onItem(const QMouseEvent& event) const;
    bool canBeChosen(int row) const;
    // The first row from `row` on, `step` by `step`, that can be chosen; -1 for none.
    int choosableFrom(int row, int step) const;
    QPoint menuPlace();
    // Tells a screen reader that `row` has the focus, or has been selected or deselected
    // (`what`), as the screen reader reads the list.
    void tellScreenReader(QAccessible::Event what, int row);
    // Tells a screen reader of the current item, the list having taken the focus.
    void tellFocus();
    void placeTabStop();

    QPersistentModelIndex pressedItem_;
    QStringList columnTexts_;
    int leadingCharacters_ = 0;
    bool blankLinesUnread_ = false;
    bool choosesOnFocus_ = false;
    bool inUserInput_ = false;
    bool changedByUser_ = false;
    bool focusToTell_ = false;
};

} // namespace toolkit
