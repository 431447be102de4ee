// A word chosen in the search list: its translations in the result list, what Ctrl+C
// copies from either list or an entry field, and a click below the last entry. Lines that
// are not words: the empty lines between the translations, passed over by the keys and
// the mouse, and the line that says a search found nothing.

#include "app_fixture.h"
#include "main_window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST_F(MainWindow, SelectingAWordShowsItsTranslationsAndCtrlCCopiesTheBareWord)
{
    auto* words = form().wordField();
    auto* found = form().searchList();
    auto* results = form().resultList();
    auto* clipboard = QGuiApplication::clipboard();
    const auto rowCentre = [](QAbstractItemView* list, int row) {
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

class BlankLines : public AppFixture
{
protected:
    BlankLines()
    {
        writeEncoded(lexicon::files::kDictionaryFile,
                     {"kraai > kroai.", "kraai > kroaj.", "kraai > kraoi.", "maan > moan."});
        start();
    }

    static QPoint rowCentre(const toolkit::ListBox* list, int row)
    {
        return list->visualRect(list->model()->index(row, 0)).center();
    }
};

TEST_F(BlankLines, TheEmptyLinesBetweenTranslationsAreNeverChosen)
{
    lookUp(u"Nederlands"_s, u"kraai"_s);
    auto* found = form().searchList();
    auto* results = form().resultList();
    found->setFocus();
    QTest::keyClick(found, Qt::Key_Down);
    ASSERT_EQ(rows(results),
              (QStringList{QString(), u"    kroai\t(Brammels)"_s, QString(),
                           u"    kroaj\t(Brammels)"_s, QString(), u"    kraoi\t(Brammels)"_s}));

    // One Tab from the search list lands on the first translation, chosen.
    QTest::keyClick(found, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), results);
    EXPECT_EQ(results->selectedRow(), 1);
    EXPECT_EQ(results->currentIndex().row(), 1);

    // The keys step from translation to translation, over the empty lines.
    struct Step
    {
        Qt::Key key;
        int row;
    };
    const Step steps[] = {
        {Qt::Key_Down, 3},     {Qt::Key_Down, 5},   {Qt::Key_Down, 5}, {Qt::Key_Up, 3},
        {Qt::Key_Up, 1},       {Qt::Key_Up, 1},     {Qt::Key_End, 5},  {Qt::Key_Home, 1},
        {Qt::Key_PageDown, 5}, {Qt::Key_PageUp, 1}, {Qt::Key_Down, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        QTest::keyClick(results, s.key);
        EXPECT_EQ(results->selectedRow(), s.row);
        EXPECT_EQ(results->currentIndex().row(), s.row);
    }

    // A click, a double-click or a right click on an empty line keeps what was chosen; Ctrl+C
    // then copies that.
    for (const int blank : {0, 2, 4}) {
        SCOPED_TRACE(blank);
        QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, blank));
        QTest::mouseDClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, blank));
        EXPECT_EQ(results->selectedRow(), 3);
        EXPECT_EQ(form().wordField()->text(), u"kraai"_s) << "nothing taken";
    }
    QGuiApplication::clipboard()->setText(u"voor"_s);
    QTest::keyClick(results, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kroaj"_s);
    // A click on a translation still chooses it.
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, rowCentre(results, 5));
    EXPECT_EQ(results->selectedRow(), 5);
}

TEST_F(BlankLines, ASearchThatFindsNothingSaysSoInALineThatIsNotAWord)
{
    struct Case
    {
        const char* name;
        std::function<void()> search;
        QString line;
    };
    const Case cases[] = {
        {"word lookup", [&] { lookUp(u"Nederlands"_s, u"xyzqw"_s); }, u"Niets gevonden"_s},
        {"exact rhyme", [&] { rhymeOn({}, u"Exact rijm"_s, u"xyz"_s); },
         u"Niets gevonden op -xyz (Exact rijm)"_s},
        {"sound rhyme", [&] { rhymeOn({}, u"Klank rijm"_s, u"uuq"_s); },
         u"Niets gevonden op -uuq (Klank rijm)"_s},
    };
    auto* found = form().searchList();
    auto* clipboard = QGuiApplication::clipboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Something chosen before, so that a line kept from it would show.
        lookUp(u"Nederlands"_s, u"maan"_s);
        QTest::keyClick(form().wordField(), Qt::Key_Down);
        ASSERT_EQ(found->selectedRow(), 0);
        const std::size_t searches = form().history().searches().size();

        c.search();
        EXPECT_EQ(rows(found), QStringList{c.line});
        EXPECT_EQ(form().counter()->text(), u"[0]"_s);
        EXPECT_EQ(announced(), c.line);
        EXPECT_EQ(found->accessibleDescription(), c.line);
        // Greyed (drawn as an item that is not enabled) and not to be chosen.
        const QModelIndex line = found->model()->index(0, 0);
        EXPECT_FALSE(line.flags().testFlag(Qt::ItemIsEnabled));
        EXPECT_FALSE(line.flags().testFlag(Qt::ItemIsSelectable));
        EXPECT_EQ(found->firstChoosableRow(), -1);
        EXPECT_EQ(rows(form().resultList()), QStringList());

        // Neither the keys nor the mouse choose it; nothing is copied, rhymed or looked up.
        found->setFocus();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Return})
            QTest::keyClick(found, key);
        QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, rowCentre(found, 0));
        QTest::mouseDClick(found->viewport(), Qt::LeftButton, {}, rowCentre(found, 0));
        EXPECT_EQ(found->selectedRow(), -1);
        clipboard->setText(u"voor"_s);
        QTest::keyClick(found, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), u"voor"_s);
        const QString ending = form().endingField()->text();
        QTest::keyClick(found, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(form().endingField()->text(), ending);
        EXPECT_EQ(announced(), u"Kies eerst een woord in een van de lijsten"_s);
        EXPECT_EQ(rows(found), QStringList{c.line});
        // The history has the search, with no word chosen in it.
        ASSERT_EQ(form().history().searches().size(), searches + 1);
        EXPECT_EQ(form().history().searches().back().selectedRow, -1);
        EXPECT_EQ(form().history().searches().back().selectedWord, QString());
    }
}

} // namespace
