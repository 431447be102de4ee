// The keys that move about and leave the main window (Ctrl+L, F6, Shift+F6, Ctrl+Q) and
// "Alles kopiëren" (Ctrl+Shift+C, the lists' menu).

#include "main_window_fixture.h"
#include "present/copy.h"
#include "support/eventually.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// The widget that has the focus, and the text selected in it when it is a field.
using Focus = std::pair<QWidget*, QString>;

class Keys : public MainWindow
{
protected:
    // A key pressed where the focus is, as the user presses it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    // The field that has the focus, and its selected text.
    static Focus focusAndSelection()
    {
        QWidget* focus = QApplication::focusWidget();
        const auto* field = qobject_cast<QLineEdit*>(focus);
        return {focus, field ? field->selectedText() : u"<no field>"_s};
    }
};

TEST_F(Keys, CtrlLAndF6GoToTheWordFieldAndF6AndShiftF6BetweenTheSearchFields)
{
    lookUp(u"Nederlands"_s, u"kraai"_s);
    choose(form().searchList(), u"kraai"_s);
    QLineEdit* word = form().wordField();
    QLineEdit* ending = form().endingField();
    ASSERT_EQ(word->text(), u"kraai"_s);
    ASSERT_EQ(ending->text(), QString());
    using Step = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    struct Case
    {
        Step key;
        QWidget* focus;
        QString selected;
    };
    const Case cases[] = {
        {{Qt::Key_L, Qt::ControlModifier}, word, u"kraai"_s},
        {{Qt::Key_F6, {}}, ending, QString()},
        {{Qt::Key_F6, {}}, word, u"kraai"_s},
        {{Qt::Key_F6, Qt::ShiftModifier}, ending, QString()},
        {{Qt::Key_F6, Qt::ShiftModifier}, word, u"kraai"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key.first | c.key.second).toString().toStdString());
        press(c.key.first, c.key.second);
        EXPECT_EQ(focusAndSelection(), Focus(c.focus, c.selected));
    }
    // From a list, F6 goes to the word field first, Shift+F6 to the rhyme field.
    form().resultList()->setFocus();
    press(Qt::Key_F6);
    EXPECT_EQ(focusAndSelection(), Focus(word, u"kraai"_s));
    form().searchList()->setFocus();
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), ending);

    // A rhyme search on screen: its ending is selected in the rhyme field.
    ending->clear();
    QTest::keyClicks(ending, u"oa"_s);
    QTest::keyClick(ending, Qt::Key_Return);
    form().searchList()->setFocus();
    press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(focusAndSelection(), Focus(ending, u"oa"_s));
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), word);
}

TEST_F(Keys, CtrlLF6AndShiftF6WorkFromEveryControlOfTheWindow)
{
    lookUp(u"Nederlands"_s, u"kraai"_s);
    QLineEdit* word = form().wordField();
    QLineEdit* ending = form().endingField();
    QList<QWidget*> controls;
    for (QWidget* control : form().findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus) != 0 && control != word && control != ending)
            controls << control;
    }
    ASSERT_GE(controls.size(), 8);
    for (QWidget* control : controls) {
        SCOPED_TRACE(std::string(control->metaObject()->className()) + ' ' +
                     control->objectName().toStdString());
        for (const auto& [key, modifiers, to] :
             {std::tuple{Qt::Key_L, Qt::KeyboardModifiers(Qt::ControlModifier), word},
              std::tuple{Qt::Key_F6, Qt::KeyboardModifiers(), word},
              std::tuple{Qt::Key_F6, Qt::KeyboardModifiers(Qt::ShiftModifier), ending}}) {
            control->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), control);
            press(key, modifiers);
            EXPECT_EQ(QApplication::focusWidget(), to)
                << QKeySequence(key | modifiers).toString().toStdString();
        }
    }
}

TEST_F(Keys, TheListsMenuLeadsToTheWordFieldWithItsTextSelected)
{
    lookUp(u"Nederlands"_s, u"kraai"_s);
    choose(form().searchList(), u"kraai"_s);
    QTest::keyClick(form().searchList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_W); // "Naar het &woordveld"
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    EXPECT_EQ(focusAndSelection(), Focus(form().wordField(), u"kraai"_s));
}

TEST_F(Keys, AllesKopierenCopiesTheFocusedListOneWordALineAndSaysHowMany)
{
    QGuiApplication::clipboard()->setText(u"held before"_s);
    // Nothing listed: nothing copied, and said so.
    form().searchList()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"held before"_s);
    EXPECT_EQ(announced(), u"Niets te kopiëren"_s);

    // The search list: its words as listed (from the word field too, which has no use of
    // its own for the keys).
    lookUp(u"Nederlands"_s, u"kr"_s);
    ASSERT_EQ(rows(form().searchList()), (QStringList{u"kraai"_s, u"kraaien"_s}));
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kraai\nkraaien"_s);
    EXPECT_EQ(announced(), u"2 woorden gekopieerd"_s);

    // The result list: the bare words, without the empty lines between them.
    choose(form().searchList(), u"kraai"_s);
    const QStringList lines = rows(form().resultList());
    ASSERT_TRUE(lines.contains(QString())) << lines.join(u'|').toStdString();
    form().resultList()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kroa"_s);
    EXPECT_EQ(announced(), u"1 woord gekopieerd"_s);

    // The same from the search list's menu.
    choose(form().searchList(), u"kraaien"_s);
    QTest::keyClick(form().searchList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_A); // "&Alles kopiëren"
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kraai\nkraaien"_s);
    EXPECT_EQ(announced(), u"2 woorden gekopieerd"_s);
}

TEST_F(Keys, AllesKopierenCopiesTheNearWordsWithoutTheirCaptionOrLanguage)
{
    form().waitUntilPrepared(); // the near words need the words in order
    lookUp(u"Nederlands"_s, u"kraaj"_s);
    const QStringList shown = rows(form().searchList());
    ASSERT_GE(shown.size(), 2) << shown.join(u'|').toStdString();
    ASSERT_EQ(shown.front(), u"Bedoelde u:"_s);
    form().searchList()->setFocus();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    EXPECT_EQ(copied.size(), shown.size() - 1);
    EXPECT_TRUE(copied.contains(u"kraai"_s)) << copied.join(u'|').toStdString();
    for (const QString& word : copied)
        EXPECT_FALSE(word.contains(u" – "_s) || word.isEmpty()) << word.toStdString();
    EXPECT_EQ(announced(), present::wholeListCopiedMessage(static_cast<int>(copied.size())));
}

} // namespace
