// From a word to its rhymes (Ctrl+R), across to a translation (Enter), and the lists'
// context menu.

#include "main_window_fixture.h"
#include "support/eventually.h"
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

class Rhymes : public MainWindow
{};

TEST_F(Rhymes, CtrlRFromTheSearchListRhymesOnTheWordsEnding)
{
    lookUp(u"Nederlands"_s, u"kraai"_s);
    choose(form().searchList(), u"kraai"_s);
    QTest::keyClick(form().searchList(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form().endingField()->text(), u"aai"_s);
    EXPECT_EQ(form().wordField()->text(), QString());
    EXPECT_EQ(rows(form().searchList()), (QStringList{u"kraai"_s}));
    EXPECT_EQ(form().counter()->text(), u"[1]"_s);
    EXPECT_EQ(announced(), u"1 woord gevonden"_s);
    EXPECT_EQ(QApplication::focusWidget(), form().searchList());
}

TEST_F(Rhymes, CtrlRFromATranslationRhymesInItsLanguage)
{
    lookUp(u"Nederlands"_s, u"maan"_s);
    choose(form().searchList(), u"maan"_s);
    choose(form().resultList(), u"    moa\t(Brammels)"_s);
    QTest::keyClick(form().resultList(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Brammels Dialect"_s);
    EXPECT_EQ(form().endingField()->text(), u"oa"_s) << "the rhyme group's ending";
    EXPECT_EQ(rows(form().searchList()), (QStringList{u"moa"_s, u"kroa"_s}));
    EXPECT_EQ(announced(), u"Brammels Dialect. 2 woorden gevonden"_s);
}

TEST_F(Rhymes, CtrlRWorksInTheMainWindowOnlyOnAWordInItsLanguage)
{
    // Nothing chosen (a beginning, no word, typed): it says so.
    lookUp(u"Nederlands"_s, u"kra"_s);
    form().searchList()->setFocus();
    QTest::keyClick(form().searchList(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(announced(), u"Kies eerst een woord in een van de lijsten"_s);
    EXPECT_EQ(form().endingField()->text(), QString());

    // A place's dialect name in the Dutch list is Brammels.
    lookUp(u"Nederlands"_s, u"zul"_s);
    choose(form().searchList(), u"Zullemoar"_s);
    QTest::keyClick(form().searchList(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Brammels Dialect"_s);
    EXPECT_EQ(form().endingField()->text(), u"oar"_s);

    // In the help window Ctrl+R changes nothing behind it.
    lookUp(u"Nederlands"_s, u"kraai"_s);
    choose(form().searchList(), u"kraai"_s);
    QTest::keyClick(form().searchList(), Qt::Key_F1);
    QWidget* help = windows.form4;
    help->activateWindow();
    ASSERT_EVENTUALLY_EQ(QApplication::activeWindow(), help);
    QTest::keyClick(help, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form().endingField()->text(), QString());
    EXPECT_EQ(form().wordField()->text(), u"kraai"_s);
    QTest::keyClick(help, Qt::Key_Escape);
}

TEST_F(Rhymes, EnterOnATranslationLooksItUpInItsLanguage)
{
    lookUp(u"Nederlands"_s, u"maan"_s);
    choose(form().searchList(), u"maan"_s);
    choose(form().resultList(), u"    moa\t(Brammels)"_s);
    QTest::keyClick(form().resultList(), Qt::Key_Return);
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Brammels Dialect"_s);
    EXPECT_EQ(form().wordField()->text(), u"moa"_s);
    EXPECT_EQ(item(form().searchList()), u"moa"_s);
    EXPECT_EQ(form().searchList()->selectedRow(), 0);
    EXPECT_TRUE(rows(form().resultList()).contains(u"    maan\t(Nederlands)"_s));
    EXPECT_EQ(QApplication::focusWidget(), form().searchList());

    // And back: Enter on the Dutch line.
    choose(form().resultList(), u"    maan\t(Nederlands)"_s);
    QTest::keyClick(form().resultList(), Qt::Key_Enter);
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Nederlands"_s);
    EXPECT_EQ(item(form().searchList()), u"maan"_s);
}

TEST_F(Rhymes, TheListsMenuFromTheKeyboardOffersWhatAppliesWithItsShortcuts)
{
    lookUp(u"Nederlands"_s, u"maan"_s);
    choose(form().searchList(), u"maan"_s);
    choose(form().resultList(), u"    moa\t(Brammels)"_s);
    struct Case
    {
        toolkit::ListBox* list;
        int key;
        Qt::KeyboardModifiers modifiers;
        QStringList items;
        QList<bool> enabled;
    };
    const QStringList all = {u"&Kopiëren\tCtrl+C"_s, u"&Alles kopiëren\tCtrl+Shift+C"_s,
                             u"&Rijmwoorden\tCtrl+R"_s, u"&Opzoeken\tEnter"_s};
    // Then adding a word, checking a text and the spelling dictionary, after a separator
    // what narrows the rhyme lists, after another the history's steps (one search made,
    // none to step to), and after a last one the word field and the end of the program.
    const QStringList history = {u"Woord &toevoegen…\tCtrl+N"_s,
                                 u"Tekst &nakijken…\tCtrl+T"_s,
                                 u"&Spellingwoordenboek maken…\tCtrl+Shift+W"_s,
                                 QString(),
                                 u"Letter&grepen"_s,
                                 u"&Zonder plaatsnamen\tCtrl+P"_s,
                                 QString(),
                                 u"&Vorige zoekopdracht\tAlt+Links"_s,
                                 u"Vo&lgende zoekopdracht\tAlt+Rechts"_s,
                                 QString(),
                                 u"Naar het &woordveld\tCtrl+L"_s,
                                 u"Afsl&uiten\tCtrl+Q"_s};
    const Case cases[] = {
        {form().resultList(),
         Qt::Key_Menu,
         {},
         all + history,
         {true, true, true, true, true, true, true, true, true, true, true, false, false, true,
          true, true}},
        {form().searchList(),
         Qt::Key_F10,
         Qt::ShiftModifier,
         all.mid(0, 3) + history,
         {true, true, true, true, true, true, true, true, true, true, false, false, true, true,
          true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->accessibleName().toStdString());
        c.list->setFocus();
        QTest::keyClick(c.list, static_cast<Qt::Key>(c.key), c.modifiers);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        QList<bool> enabled;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
            enabled << action->isEnabled();
        }
        EXPECT_EQ(texts, c.items);
        EXPECT_EQ(enabled, c.enabled);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    }

    // "Kopiëren" from the menu copies the bare word; "Opzoeken" looks the line's word up.
    auto* results = form().resultList();
    results->setFocus();
    QTest::keyClick(results, Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"moa"_s);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);
    QTest::keyClick(results, Qt::Key_Menu);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // From the top round to the last item ("Afsluiten"), and up past "Naar het woordveld",
    // "Zonder plaatsnamen", "Lettergrepen", "Tekst nakijken", "Spellingwoordenboek maken"
    // and "Woord toevoegen".
    for (int up = 0; up < 8; ++up)
        QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(form().wordField()->text(), u"moa"_s);

    // Off the entries, with the mouse, nothing applies but copying the whole list, adding a
    // word, checking a text, the spelling dictionary, what narrows the rhyme lists, the
    // history's steps ("moa" was looked up after "maan"), the word field and the end.
    const QPoint below(20, results->viewport()->height() - 5);
    ASSERT_FALSE(results->indexAt(below).isValid());
    QContextMenuEvent offTheEntries(QContextMenuEvent::Mouse, below,
                                    results->viewport()->mapToGlobal(below));
    QApplication::sendEvent(results->viewport(), &offTheEntries);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            EXPECT_EQ(action->isEnabled(), action->text().startsWith(u"&Alles"_s) ||
                                               action->text().startsWith(u"&Vorige"_s) ||
                                               action->text().startsWith(u"Woord"_s) ||
                                               action->text().startsWith(u"Tekst"_s) ||
                                               action->text().startsWith(u"&Spelling"_s) ||
                                               action->text().startsWith(u"Letter&grepen"_s) ||
                                               action->text().startsWith(u"&Zonder"_s) ||
                                               action->text().startsWith(u"Naar"_s) ||
                                               action->text().startsWith(u"Afsl"_s))
                << action->text().toStdString();
        }
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);

    // On the empty line above a translation, which cannot be chosen, there is nothing to
    // copy, rhyme on or look up (the whole list can still be copied).
    const QPoint blank = results->visualRect(results->model()->index(0, 0)).center();
    ASSERT_EQ(results->model()->index(0, 0).data().toString(), QString());
    QContextMenuEvent onTheBlank(QContextMenuEvent::Mouse, blank,
                                 results->viewport()->mapToGlobal(blank));
    QApplication::sendEvent(results->viewport(), &onTheBlank);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 4);
    for (const QAction* action : {items[0], items[2], items[3]})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    EXPECT_TRUE(items[1]->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
}

} // namespace
