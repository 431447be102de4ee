#include "checkedtextedit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextLayout>

CheckedTextEdit::CheckedTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true); // Tab goes on to the buttons; a poem needs no tabs
}

QPoint CheckedTextEdit::menuPlace() const
{
    return viewport()->mapToGlobal(cursorRect().bottomLeft());
}

bool CheckedTextEdit::onText(QPoint point, const QTextCursor& at) const
{
    const QTextBlock block = at.block();
    const QTextLine line = block.layout()->lineForTextPosition(at.positionInBlock());
    if (!line.isValid())
        return false;
    const QPointF blockTopLeft = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    return line.naturalTextRect().translated(blockTopLeft).contains(point);
}

void CheckedTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A click outside the selection puts the cursor there (and leaves the selection);
        // within it, the selection stays. The menu is the clicked word's either way.
        const QPoint point = viewport()->mapFromGlobal(event->globalPos());
        const QTextCursor at = cursorForPosition(point);
        const QTextCursor now = textCursor();
        if (!now.hasSelection() || at.position() < now.selectionStart() ||
            at.position() > now.selectionEnd())
            setTextCursor(at);
        Q_EMIT menuWanted(event->globalPos(), onText(point, at) ? at.position() : -1);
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
