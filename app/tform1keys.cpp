// The keys that move about and leave the window, and "Alles kopiëren": Ctrl+L and F6 to the
// word field, F6 and Shift+F6 between the word field and the rhyme field, Ctrl+Q to end the
// program as the close box does, Ctrl+Shift+C to copy the whole list that has the focus.

#include "tform1.h"
#include "toolkit/accessibility.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

void TForm1::createKeyCommands()
{
    const auto command = [this](const QString& name, const QList<QKeySequence>& shortcuts,
                                std::function<void()> run) {
        return windowCommand(name, shortcuts, std::move(run));
    };
    wordFieldCommand_ = command(u"Naar het woordveld"_s, {QKeySequence(Qt::CTRL | Qt::Key_L)},
                                [this] { focusField(Edit3); });
    nextFieldCommand_ = command(u"Volgend zoekveld"_s, {QKeySequence(Qt::Key_F6)},
                                [this] { focusField(Edit3->hasFocus() ? Edit4 : Edit3); });
    previousFieldCommand_ = command(u"Vorig zoekveld"_s, {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
                                    [this] { focusField(Edit4->hasFocus() ? Edit3 : Edit4); });
    quitCommand_ =
        command(u"Afsluiten"_s, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { close(); });
    copyAllCommand_ =
        command(u"Alles kopiëren"_s, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
                [this] { copyWholeList(ListBox2->hasFocus() ? ListBox2 : ListBox1); });
}

void TForm1::focusField(toolkit::KeyPressEdit* field)
{
    // The focus moving there is what a screen reader says: the field's name and its text.
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void TForm1::copyWholeList(const toolkit::ListBox* list)
{
    const present::WholeList whole = lists_->wholeList(list);
    // With nothing to copy, the clipboard keeps what it holds.
    if (whole.count > 0)
        QGuiApplication::clipboard()->setText(whole.text);
    announcer_->announce(present::wholeListCopiedMessage(whole.count));
}
