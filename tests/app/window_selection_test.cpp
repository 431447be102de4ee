// A word chosen in the search list: its translations in the result list, what Ctrl+C
// copies from either list or an entry field, and a click below the last entry.

#include "main_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TEST_F(MainWindow, SelectingAWordShowsItsTranslationsAndCtrlCCopiesTheBareWord)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    auto* clipboard = QGuiApplication::clipboard();
    const auto rowCentre = [](QListView* list, int row) {
        return list->visualRect(list->model()->index(row, 0)).center();
    };
    const auto ctrlC = [](QWidget* target) {
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    };

    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    ASSERT_EQ(found->model()->rowCount(), 2);

    // Selecting "kraai" with the mouse lists its dialect form after an empty item.
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, rowCentre(found, 0));
    ASSERT_EQ(results->model()->rowCount(), 2);
    EXPECT_EQ(results->model()->index(0, 0).data().toString(), QString());
    EXPECT_EQ(results->model()->index(1, 0).data().toString(), u"    kroa\t(Brammels)"_s);

    // The search list focused: its entry exactly.
    clipboard->setText(u"voor"_s);
    ctrlC(found);
    EXPECT_EQ(clipboard->text(), u"kraai"_s);

    // The keyboard moves the selection too: "kraaien", the same translation.
    QTest::keyClick(found, Qt::Key_Down);
    EXPECT_EQ(results->model()->index(1, 0).data().toString(), u"    kroa\t(Brammels)"_s);

    // The result list focused: the bare word of the selected line; the empty item has
    // nothing to copy, and the clipboard keeps what it holds.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, 1));
    ctrlC(results);
    EXPECT_EQ(clipboard->text(), u"kroa"_s);
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, 0));
    ctrlC(results);
    EXPECT_EQ(clipboard->text(), u"kroa"_s);

    // An entry field copies its selected text, as text fields do; without a selection,
    // and in a selector, nothing is copied.
    clipboard->setText(u"voor"_s);
    words->setText(u"geheim"_s);
    words->setFocus();
    ctrlC(words);
    EXPECT_EQ(clipboard->text(), u"voor"_s);
    words->setSelection(2, 3);
    ctrlC(words);
    EXPECT_EQ(clipboard->text(), u"hei"_s);
    clipboard->setText(u"voor"_s);
    form().sourceLanguageSelector()->setFocus();
    ctrlC(form().sourceLanguageSelector());
    EXPECT_EQ(clipboard->text(), u"voor"_s);

    // Not with Alt held; with Shift it is "Alles kopiëren", the whole search list, not the
    // field's selection.
    clipboard->setText(u"voor"_s);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(clipboard->text(), u"voor"_s);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(), rows(found).join(u'\n'));
    clipboard->setText(u"voor"_s);

    // The help window active: nothing to copy.
    found->setFocus();
    QTest::mouseClick(form().helpButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    ctrlC(windows.form4);
    EXPECT_EQ(clipboard->text(), u"voor"_s);
}

TEST_F(MainWindow, AClickBelowTheLastEntryKeepsTheWordAndItsTranslations)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    const QRect last = found->visualRect(found->model()->index(1, 0));
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, last.center());
    ASSERT_EQ(results->model()->rowCount(), 2);

    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 60));
    EXPECT_EQ(found->selectedRow(), 1);
    EXPECT_EQ(results->model()->rowCount(), 2);
    EXPECT_TRUE(found->hasFocus());
}

} // namespace
