// "Tekst nakijken" apart from the main window: which lines it asks to be checked as the text
// changes, and what it keeps.

#include "dialogs/checkedtextedit.h"
#include "dialogs/textcheckwindow.h"

#include <QLabel>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The window over services of the test's own: every word with an x in it is unknown, and
// each line asked about is noted.
class TextCheckWindowAlone : public ::testing::Test
{
protected:
    TextCheckWindowAlone()
    {
        QString text;
        // Each of the 500 lines has one word with an x, "xwoord", so the count starts at 500. The
        // text ends in a newline, which leaves an empty line after number 499.
        for (int line = 0; line < 500; ++line)
            text += u"regel "_s + QString::number(line) + u" met xwoord\n"_s;
        window.emplace(
            TextCheckWindow::Services{
                .unknownWords =
                    [this](search::Languages, QStringView line) {
                        // Copied into a string, since the view need not stay valid after the call.
                        asked << line.toString();
                        std::vector<search::TextWord> unknown;
                        for (search::TextWord& word : search::wordsOfLine(line)) {
                            // Only a small x counts; the tests work out their expected counts by
                            // this same rule.
                            if (word.text.contains(u'x'))
                                unknown.push_back(std::move(word));
                        }
                        return unknown;
                    },
                .suggestions = [](search::Languages, const QString&) { return QStringList(); },
                .lookUp = [](search::Languages, const QString&) {},
                .keep = [this](const QString& keptText,
                               search::Languages) { kept << keptText.left(10); },
            },
            text, search::kDialect, nullptr);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&*window));
        QCoreApplication::processEvents(); // whatever the highlighter left for later
        // Opening the window has the whole text checked; from here on the list holds only what a
        // test's own edits bring about.
        asked.clear();
    }

    QStringList asked;
    QStringList kept;
    // Declared last and so destroyed first: its services write into `asked` and `kept`, which must
    // still exist then.
    std::optional<TextCheckWindow> window;
};

TEST_F(TextCheckWindowAlone, AKeystrokeChecksItsOwnLineOnly)
{
    EXPECT_EQ(window->countLine()->text(), u"500 onbekende woorden"_s);
    CheckedTextEdit* field = window->textField();
    field->setFocus();
    QTextCursor cursor(field->document()->findBlockByNumber(250));
    cursor.movePosition(QTextCursor::EndOfBlock);
    field->setTextCursor(cursor);
    QTest::keyClicks(field, u" x"_s);
    // A check put off until the event loop runs would be noted now, so the list below also shows
    // that no other line follows later.
    QCoreApplication::processEvents();
    // Two keystrokes, two checks: first with the blank added, then with the x.
    EXPECT_EQ(asked, (QStringList{u"regel 250 met xwoord "_s, u"regel 250 met xwoord x"_s}));
    // The single x is a word of its own and unknown, which makes 500 + 1.
    EXPECT_EQ(window->countLine()->text(), u"501 onbekende woorden"_s);

    // Enter splits the line: both halves, nothing else.
    asked.clear();
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The cursor stood at the line's end, so the second half is empty, and it is asked about all
    // the same.
    EXPECT_EQ(asked, (QStringList{u"regel 250 met xwoord x"_s, u""_s}));
}

TEST_F(TextCheckWindowAlone, APasteChecksThePastedLines)
{
    CheckedTextEdit* field = window->textField();
    QTextCursor cursor(field->document()->findBlockByNumber(100));
    field->setTextCursor(cursor);
    field->insertPlainText(u"een\ntwee x\n"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, (QStringList{u"een"_s, u"twee x"_s, u"regel 100 met xwoord"_s}));
    EXPECT_EQ(window->countLine()->text(), u"501 onbekende woorden"_s);
}

TEST_F(TextCheckWindowAlone, TheCountAgreesWithTheTextAfterEditsUndoAndRedo)
{
    CheckedTextEdit* field = window->textField();
    field->setFocus();
    // Each line's unknown words as a fresh look at the whole text finds them.
    const auto expected = [field] {
        int count = 0;
        for (const QString& line : field->toPlainText().split(u'\n')) {
            for (const search::TextWord& word : search::wordsOfLine(line))
                count += word.text.contains(u'x') ? 1 : 0;
        }
        return count;
    };
    // Each line number applies to the text as the edits before it left it. The newline put in at
    // 250 is taken out again by the Backspace at the start of 251, so both splitting and joining
    // are covered.
    const struct
    {
        int line;
        QString typed; // pasted at the start of `line`; empty: Backspace there
    } edits[] = {
        {3, u"ax bx\ncx\n"_s}, {10, u""_s},    {10, u""_s},  {499, u"x\n\nx"_s},
        {0, u"xx "_s},         {250, u"\n"_s}, {251, u""_s}, {100, u"x-x\n"_s},
    };
    for (const auto& edit : edits) {
        QTextCursor cursor(field->document()->findBlockByNumber(edit.line));
        field->setTextCursor(cursor);
        if (edit.typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            field->insertPlainText(edit.typed);
        // Compared after each edit, so a count that goes wrong and later comes right by chance is
        // still caught.
        ASSERT_EQ(window->unknownCount(), expected()) << edit.line;
    }
    const QString edited = field->toPlainText();
    // One undo step for each of the eight edits; a change to the table must change both loops.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(window->unknownCount(), expected()) << "undo " << i;
    }
    // All steps undone, the count is that of the opening text again.
    EXPECT_EQ(window->unknownCount(), 500);
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(window->unknownCount(), expected()) << "redo " << i;
    }
    // Equal counts could belong to different texts, so the text itself is compared as well.
    EXPECT_EQ(field->toPlainText(), edited);
    EXPECT_EQ(window->countLine()->text(), QString::number(expected()) + u" onbekende woorden"_s);
}

TEST_F(TextCheckWindowAlone, TheTextIsKeptWhenTheWindowClosesOnlyWhenItChanged)
{
    window->close();
    EXPECT_TRUE(kept.isEmpty());
    // Closing merely hides the window; the `optional` still owns it, and it can be shown again.
    window->show();
    // The cursor has not been moved from the start of the text, so the words land before "regel
    // 0".
    QTest::keyClicks(window->textField(), u"Nu "_s);
    window->close();
    // The service notes the first ten characters: "Nu " is three and "regel 0" seven. One entry
    // means that the second closing kept the text once and the first not at all.
    EXPECT_EQ(kept, QStringList{u"Nu regel 0"_s});
}

} // namespace
