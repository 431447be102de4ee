#pragma once

#include <QPlainTextEdit>

// The text field of "Tekst nakijken": plain text, whose context menu is the window's own
// (the near words of a word). The right mouse button asks for the menu of the word it is
// pressed on, and puts the cursor there unless it is pressed within the selection, as a
// word processor does; pressed beside the text (past a line's end, below the last line)
// it asks for no word's. The Menu key and Shift+F10 ask for the menu at the cursor.
class CheckedTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CheckedTextEdit(QWidget* parent);

    // Where a menu asked for from the keyboard opens: under the cursor, in global
    // coordinates.
    QPoint menuPlace() const;

Q_SIGNALS:
    // The context menu is wanted at `globalPos`, for the word at `position` in the text
    // (-1: beside the text).
    void menuWanted(QPoint globalPos, int position);

protected:
    // Whether `point` of the viewport lies on the written part of the line of `at`.
    bool onText(QPoint point, const QTextCursor& at) const;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
