/*
 * Shows the handler typed characters, from key presses and input method commits alike, before
 * QLineEdit gets them, and passes changed text on in a rebuilt event, since the base class reads
 * the text from the event it is handed.
 */
#include "keypressedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace toolkit {

KeyPressEdit::KeyPressEdit(QWidget* parent) : QLineEdit(parent) {}

void KeyPressEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down &&
        !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        event->accept();
        Q_EMIT downPressed();
        return;
    }
    const QString text = event->text();
    // Keys without text, such as the arrows, and texts longer than one QChar go past the handler.
    if (!onKeyPress_ || text.size() != 1) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = text.front();
    onKeyPress_(key);
    if (key.isNull()) {
        event->accept(); // dropped: the field does not see it
        return;
    }
    if (key == text.front()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The field gets the character the handler chose instead.
    QKeyEvent replaced(event->type(), Qt::Key_unknown, event->modifiers(), QString(key),
                       event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    // Qt looks at the original event to decide whether the parent gets the key too.
    event->setAccepted(replaced.isAccepted());
}

void KeyPressEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters composed by an input method are typed characters too.
    if (!onKeyPress_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString committed;
    for (QChar key : event->commitString()) {
        onKeyPress_(key);
        if (!key.isNull() && key != QChar(13))
            committed += key;
    }
    // Even with all characters dropped the event goes on, as it still carries the preedit text and
    // the replacement range.
    QInputMethodEvent replaced(event->preeditString(), event->attributes());
    replaced.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}

} // namespace toolkit
