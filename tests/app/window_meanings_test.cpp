// The meanings and the words to see as well that the word list gives its translations, in
// the result list: shown, read to a screen reader, copied and looked up from the keyboard.

#include "app_fixture.h"
#include "support/eventually.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

class Meanings : public AppFixture
{
protected:
    Meanings()
    {
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"bank: geldbank > bank.", "bank: zitbank > baank.",
                      "huis z. ook: woning, onderdak > ho\xEAs.", "woning > w\xF6nning."});
        start();
    }

    // What a screen reader reads of the item with the focus (the empty lines of the result
    // list are not among the items it reads).
    static QString spoken(toolkit::ListBox* list)
    {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
        for (int i = 0; i < view->childCount(); ++i) {
            if (view->child(i)->state().focused)
                return view->child(i)->text(QAccessible::Name);
        }
        return {};
    }
};

TEST_F(Meanings, TheTwoTranslationsOfBankAreToldApartAndCopiedBare)
{
    lookUp(u"Nederlands"_s, u"bank"_s);
    choose(form().searchList(), u"bank"_s);
    EXPECT_EQ(rows(form().resultList()),
              (QStringList{QString(), u"    bank\t(Brammels)\tgeldbank"_s, QString(),
                           u"    baank\t(Brammels)\tzitbank"_s}));
    choose(form().resultList(), u"    baank\t(Brammels)\tzitbank"_s);
    EXPECT_EQ(spoken(form().resultList()), u"baank, Brammels, zitbank"_s);
    // Its tooltip is the word list's own line; the search list keeps the bare word.
    EXPECT_EQ(form().resultList()->currentIndex().data(Qt::ToolTipRole).toString(),
              u"bank: zitbank > baank."_s);
    EXPECT_EQ(rows(form().searchList()), QStringList{u"bank"_s});
    QGuiApplication::clipboard()->setText(u"voor"_s);
    QTest::keyClick(form().resultList(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"baank"_s);

    // Enter looks "baank" up in Brammels: its Dutch word with the same meaning.
    QTest::keyClick(form().resultList(), Qt::Key_Return);
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Brammels Dialect"_s);
    EXPECT_EQ(item(form().searchList()), u"baank"_s);
    EXPECT_EQ(rows(form().resultList()),
              (QStringList{QString(), u"    bank\t(Nederlands)\tzitbank"_s}));
}

TEST_F(Meanings, AWordToSeeAsWellIsCopiedAndLookedUpInDutch)
{
    lookUp(u"Nederlands"_s, u"huis"_s);
    choose(form().searchList(), u"huis"_s);
    EXPECT_EQ(rows(form().resultList()),
              (QStringList{QString(), u"    hoês\t(Brammels)"_s, u"    zie ook: woning"_s}));
    choose(form().resultList(), u"    zie ook: woning"_s);
    EXPECT_EQ(spoken(form().resultList()), u"zie ook: woning"_s);

    // "Kopiëren" from the menu copies the word referred to.
    QGuiApplication::clipboard()->setText(u"voor"_s);
    QTest::keyClick(form().resultList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"woning"_s);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() == nullptr);

    // Enter looks it up, in Dutch although the line stands among Brammels words.
    form().resultList()->setFocus();
    QTest::keyClick(form().resultList(), Qt::Key_Return);
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Nederlands"_s);
    EXPECT_EQ(form().wordField()->text(), u"woning"_s);
    EXPECT_EQ(item(form().searchList()), u"woning"_s);
    EXPECT_EQ(rows(form().resultList()), (QStringList{QString(), u"    wönning\t(Brammels)"_s}));
}

TEST_F(Meanings, ADoubleClickOnAWordToSeeAsWellLooksItUp)
{
    // "hoês" typed: the ê as the keyboard gives it.
    lookUp(u"Brammels Dialect"_s, u"ho"_s);
    QLineEdit* field = form().wordField();
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Ecircumflex, u"ê"_s, {});
    QTest::keyClicks(field, u"s"_s);
    QTest::keyClick(field, Qt::Key_Return);
    choose(form().searchList(), u"hoês"_s);
    choose(form().resultList(), u"    zie ook: woning"_s);
    auto* results = form().resultList();
    const QRect line = results->visualRect(results->currentIndex());
    QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Nederlands"_s);
    EXPECT_EQ(form().wordField()->text(), u"woning"_s);
}

} // namespace
