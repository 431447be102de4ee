// A lookup that finds nothing: the near words in the search list, set apart from words
// found, and taken with Enter or a double-click.

#include "app_fixture.h"
#include "search/listmodel.h"
#include "toolkit/accessibility.h"
#include "toolkit/captionedlist.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

class NearWordsShown : public AppFixture
{
protected:
    NearWordsShown()
    {
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"bloem > blo\xEAm.", "bloemen > blo\xEAmen.", "kraan > kroan.",
                      "kraai > kroai.", "Kerstmis > Kesmis."});
        start();
        form().waitUntilPrepared(); // near words come once the words are ordered
    }

    // The near words under their caption, when the search list shows them.
    toolkit::CaptionedList* shownNearWords()
    {
        auto* near = qobject_cast<toolkit::CaptionedList*>(form().searchList()->model());
        return near && near->itemCount() > 0 ? near : nullptr;
    }
};

TEST_F(NearWordsShown, AreSetApartFromWordsFoundAndTakenWithTheKeyboard)
{
    lookUp(u"Brammels Dialect"_s, u"bloem"_s);
    toolkit::CaptionedList* near = shownNearWords();
    ASSERT_NE(near, nullptr) << rows(form().searchList()).join(u", "_s).toStdString();
    EXPECT_EQ(rows(form().searchList()),
              (QStringList{u"Bedoelde u:"_s, u"bloêm"_s, u"bloem – Nederlands"_s, u"bloêmen"_s,
                           u"bloemen – Nederlands"_s}));
    EXPECT_EQ(form().counter()->text(), u"[0]"_s);
    // The caption cannot be chosen; the near words are in italics, in a colour of their own.
    EXPECT_EQ(near->flags(near->index(0, 0)), Qt::NoItemFlags);
    EXPECT_TRUE(near->index(1, 0).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(near->index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
              toolkit::CaptionedList::itemColour());
    EXPECT_EQ(announced(), u"Niets gevonden. Bedoelde u: bloêm, bloem – Nederlands of bloêmen?"_s);
    EXPECT_EQ(form().searchList()->accessibleDescription(), announced());

    // Down passes over the caption onto the first near word; Ctrl+C copies it.
    auto* list = form().searchList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(form().resultList()->model()->rowCount(), 0) << "no translations until taken";
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"bloem"_s) << "the bare word";
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->selectedRow(), 1) << "Up stops at the first near word";
    for (const auto key : {Qt::Key_Home, Qt::Key_PageUp}) {
        QTest::keyClick(list, Qt::Key_End);
        EXPECT_EQ(list->selectedRow(), 4);
        QTest::keyClick(list, key);
        EXPECT_EQ(list->selectedRow(), 1) << QKeySequence(key).toString().toStdString()
                                          << " goes to the first near word, past the caption";
    }
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"bloêm"_s);

    // Enter looks it up: the field shows it, the list the words found, its translations
    // follow.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(shownNearWords(), nullptr);
    EXPECT_EQ(form().wordField()->text(), u"bloêm"_s);
    EXPECT_EQ(rows(form().searchList()), (QStringList{u"bloêm"_s, u"bloêmen"_s}));
    EXPECT_EQ(list->selectedRow(), 0);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(form().counter()->text(), u"[2]"_s);
    EXPECT_GT(form().resultList()->model()->rowCount(), 0);
}

TEST_F(NearWordsShown, AWordOfTheOtherLanguageTakenSwitchesTheSourceLanguage)
{
    lookUp(u"Nederlands"_s, u"kroan"_s);
    ASSERT_NE(shownNearWords(), nullptr);
    const int row = static_cast<int>(rows(form().searchList()).indexOf(u"kroan – Brammels"_s));
    ASSERT_GT(row, 0) << rows(form().searchList()).join(u", "_s).toStdString();
    ASSERT_LE(row, 3) << "among the first three";
    EXPECT_EQ(form().searchList()->model()->index(row, 0).data(Qt::AccessibleTextRole).toString(),
              u"kroan, Brammels"_s);
    auto* list = form().searchList();
    const QRect item = list->visualRect(list->model()->index(row, 0));
    // A double-click as the window system delivers it: press, release, double-click, release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(form().sourceLanguageSelector()->currentText(), u"Brammels Dialect"_s);
    EXPECT_EQ(announced(), u"Brammels Dialect. 1 woord gevonden"_s) << "the switch is said";
    EXPECT_EQ(form().wordField()->text(), u"kroan"_s);
    EXPECT_EQ(rows(form().searchList()), (QStringList{u"kroan"_s}));
    EXPECT_EQ(list->selectedRow(), 0);
    const QAbstractItemModel* translations = form().resultList()->model();
    ASSERT_GT(translations->rowCount(), 0);
    EXPECT_TRUE(translations->index(translations->rowCount() - 1, 0)
                    .data()
                    .toString()
                    .contains(u"kraan"_s));
}

TEST_F(NearWordsShown, AreNotNeededWhenLetterCaseOrBlanksAloneDiffer)
{
    lookUp(u"Nederlands"_s, u" KERSTMIS "_s);
    EXPECT_EQ(shownNearWords(), nullptr);
    EXPECT_EQ(form().wordField()->text(), u"kerstmis"_s);
    EXPECT_EQ(rows(form().searchList()), (QStringList{u"Kerstmis"_s}));
    EXPECT_EQ(announced(), u"1 woord gevonden"_s);

    // With nothing near either, the list only says so.
    lookUp(u"Nederlands"_s, u"xyzzy"_s);
    EXPECT_EQ(shownNearWords(), nullptr);
    EXPECT_EQ(rows(form().searchList()), QStringList{u"Niets gevonden"_s});
    EXPECT_EQ(announced(), u"Niets gevonden"_s);
}

} // namespace
