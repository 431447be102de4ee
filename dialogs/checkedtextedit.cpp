#include "checkedtextedit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

CheckedTextEdit::CheckedTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true); // Tab goes on to the buttons; a poem needs no tabs
}

QPoint CheckedTextEdit::menuPlace() const
{
    return viewport()->mapToGlobal(cursorRect().bottomLeft());
}

void CheckedTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A click outside the selection puts the cursor there (and leaves the selection);
        // within it, the selection stays. The menu is the clicked word's either way.
        const QTextCursor at = cursorForPosition(viewport()->mapFromGlobal(event->globalPos()));
        const QTextCursor now = textCursor();
        if (!now.hasSelection() || at.position() < now.selectionStart() ||
            at.position() > now.selectionEnd())
            setTextCursor(at);
        Q_EMIT menuWanted(event->globalPos(), at.position());
    } else {
        Q_EMIT menuWanted(menuPlace(), textCursor().position());
    }
    event->accept();
}

void CheckedTextEdit::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        Q_EMIT menuWanted(menuPlace(), textCursor().position());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
