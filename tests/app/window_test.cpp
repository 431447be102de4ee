#include "app_fixture.h"
#include "search/listmodel.h"
#include "support/pixels.h"
#include "toolkit/accessibility.h"
#include "toolkit/listbox.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using InfoButton = AppFixture;

class MainWindow : public AppFixture
{
protected:
    MainWindow() { start(); }

    TForm1& form() { return *windows.form1; }

    // Picks item `row` of a selector the way a user does: opens its list and clicks.
    static void pickWithMouse(QComboBox* selector, int row)
    {
        selector->showPopup();
        QAbstractItemView* view = selector->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
    }

    static QStringList itemsOf(const QComboBox* selector)
    {
        QStringList items;
        for (int i = 0; i < selector->count(); ++i)
            items.append(selector->itemText(i));
        return items;
    }
};

TEST_F(MainWindow, HasTheFixedSizeAndTheControlsOfTheDesign)
{
    EXPECT_EQ(form().size(), QSize(807, 458));
    EXPECT_EQ(form().minimumSize(), form().maximumSize());
    EXPECT_FALSE(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form().windowFlags() & Qt::WindowCloseButtonHint);

    struct Place
    {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"Panel4", {8, 49, 356, 400}},      {"Panel1", {370, 49, 428, 400}},
        {"ComboBox1", {18, 84, 336, 23}},   {"ListBox1", {18, 111, 336, 197}},
        {"Edit3", {8, 289, 255, 23}},       {"Button9", {269, 288, 75, 24}},
        {"Edit4", {8, 340, 255, 23}},       {"Button2", {269, 339, 75, 24}},
        {"ComboBox3", {120, 367, 143, 23}}, {"ComboBox2", {380, 84, 407, 23}},
        {"ListBox2", {380, 111, 407, 267}}, {"Button4", {697, 415, 42, 25}},
        {"Button3", {745, 415, 42, 25}},    {"Button11", {782, 22, 16, 23}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const auto* widget = control<QWidget>(p.name);
        EXPECT_EQ(widget->geometry(), p.geometry);
        EXPECT_FALSE(widget->accessibleName().isEmpty() && !qobject_cast<const QFrame*>(widget));
    }
    EXPECT_EQ(control<QLabel>("Label6")->text(), u"Zoekscherm"_s);
    EXPECT_EQ(control<QLabel>("Label10")->text(), u"Resultaten"_s);
    EXPECT_EQ(control<QLabel>("Label1")->text(), u" U zoekt het woord ..."_s);
    EXPECT_EQ(control<QLabel>("Label8")->text(), u" U zoekt een woord rijmend op ..."_s);
    EXPECT_EQ(control<QLabel>("Label11")->text(), u"Soort rijm"_s);
    EXPECT_EQ(control<QPushButton>("Button3")->text(), u"Einde"_s);
    EXPECT_EQ(control<QPushButton>("Button4")->text(), u"Info"_s);
    EXPECT_EQ(control<QPushButton>("Button11")->text(), u"?"_s);
    EXPECT_FALSE(control<QPushButton>("Button10")->isVisible());
    EXPECT_EQ(itemsOf(control<QComboBox>("ComboBox3")),
              (QStringList{u"Exact rijm"_s, u"Klank rijm"_s}));
    EXPECT_EQ(control<QComboBox>("ComboBox3")->currentText(), u"Exact rijm"_s);
    // The counter keeps its right edge, grown to the left for long counts.
    const QRect counter = control<QLineEdit>("Edit6")->geometry();
    EXPECT_EQ(counter.right(), 312 + 42 - 1);
    EXPECT_EQ(counter.top(), 60);
    EXPECT_EQ(counter.height(), 21);
    EXPECT_GE(counter.width(), 42);
    EXPECT_EQ(control<QLineEdit>("Edit6")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(form().findChild<QAction*>(u"Rechts1"_s)->text(), u"CTRLC"_s);
}

TEST_F(MainWindow, TabGoesThroughTheControlsInTheDesignsOrder)
{
    const char* const order[] = {"ListBox1", "ListBox2",  "Button3",   "Button4",
                                 "Edit6",    "ComboBox1", "ComboBox2", "Button9",
                                 "Button2",  "ComboBox3", "Edit3",     "Edit4"};
    control<QWidget>("ListBox1")->setFocus();
    for (const char* name : order) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"ListBox1"_s);
}

TEST_F(MainWindow, SelectorsStayOppositeAndEmptyBothLists)
{
    // Each pick, in this order, and what both selectors hold afterwards.
    struct Case
    {
        const char* picked;
        int row;
        QStringList sourceItems;
        int sourceRow;
        QStringList targetItems;
        int targetRow;
    };
    const QStringList nlFirst = {u"Nederlands"_s, u"Brammels Dialect"_s};
    const QStringList brFirst = {u"Brammels Dialect"_s, u"Nederlands"_s};
    const Case cases[] = {
        {"ComboBox1", 1, nlFirst, 1, nlFirst, 0}, // source Brammels: target Nederlands
        {"ComboBox1", 0, nlFirst, 0, brFirst, 0},
        {"ComboBox1", 0, nlFirst, 0, brFirst, 0}, // the same language: refilled all the same
        {"ComboBox2", 1, brFirst, 0, brFirst, 1}, // target Nederlands: source Brammels
        {"ComboBox2", 1, brFirst, 0, brFirst, 1},
        {"ComboBox2", 0, nlFirst, 0, brFirst, 0},
    };
    auto* source = control<QComboBox>("ComboBox1");
    auto* target = control<QComboBox>("ComboBox2");
    QSignalSpy sourcePicks(source, &QComboBox::activated);
    QSignalSpy targetPicks(target, &QComboBox::activated);
    int picks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picked) + " row " + std::to_string(c.row));
        control<QLineEdit>("Edit3")->setText(u"zul"_s);
        control<QLineEdit>("Edit4")->setText(u"oa"_s);
        control<QLineEdit>("Edit6")->setText(u"[7]"_s);
        control<QComboBox>("ComboBox3")->setCurrentIndex(1);
        for (const char* list : {"ListBox1", "ListBox2"})
            qobject_cast<search::ListModel*>(control<QListView>(list)->model())->add(u"kroa"_s);

        pickWithMouse(control<QComboBox>(c.picked), c.row);
        ++picks;

        EXPECT_EQ(itemsOf(source), c.sourceItems);
        EXPECT_EQ(source->currentIndex(), c.sourceRow);
        EXPECT_EQ(itemsOf(target), c.targetItems);
        EXPECT_EQ(target->currentIndex(), c.targetRow);
        EXPECT_NE(source->currentText(), target->currentText());
        EXPECT_EQ(control<QListView>("ListBox1")->model()->rowCount(), 0);
        EXPECT_EQ(control<QListView>("ListBox2")->model()->rowCount(), 0);
        EXPECT_EQ(control<QLineEdit>("Edit3")->text(), u"zul"_s);
        EXPECT_EQ(control<QLineEdit>("Edit4")->text(), u"oa"_s);
        EXPECT_EQ(control<QLineEdit>("Edit6")->text(), u"[7]"_s);
        EXPECT_EQ(control<QComboBox>("ComboBox3")->currentIndex(), 1);
        // Refilling the other selector from code does not run its handler.
        EXPECT_EQ(sourcePicks.count() + targetPicks.count(), picks);
    }
}

TEST_F(MainWindow, TheWordFieldsLowerCaseAToZAndDropEnter)
{
    for (const char* name : {"Edit3", "Edit4"}) {
        SCOPED_TRACE(name);
        auto* field = control<QLineEdit>(name);
        QSignalSpy enters(field, &QLineEdit::returnPressed);
        field->setFocus();
        QTest::keyClicks(field, u"ZulMaar"_s);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_Eacute, u"É"_s, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), u"zulmaarÉ"_s);
        EXPECT_EQ(enters.count(), 0);
    }
}

TEST_F(MainWindow, EnterInAFieldRunsItsSearchAndTheCounterShowsTheCount)
{
    auto* words = control<QLineEdit>("Edit3");
    auto* rhymes = control<QLineEdit>("Edit4");
    auto* list = qobject_cast<search::ListModel*>(control<QListView>("ListBox1")->model());
    auto* counter = control<QLineEdit>("Edit6");

    // The word lookup: Shift+K is entered as k, Enter inserts nothing and searches; the
    // rhyme field is emptied.
    rhymes->setText(u"oa"_s);
    words->setFocus();
    QTest::keyClick(words, Qt::Key_K, Qt::ShiftModifier);
    QTest::keyClicks(words, u"raai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_EQ(words->text(), u"kraai"_s);
    EXPECT_EQ(rhymes->text(), QString());
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0), u"kraai"_s);
    EXPECT_EQ(list->item(1), u"kraaien"_s);
    EXPECT_EQ(counter->text(), u"[2]"_s);

    // The rhyme search on the dialect side; the word field is emptied.
    pickWithMouse(control<QComboBox>("ComboBox1"), 1);
    rhymes->setFocus();
    QTest::keyClicks(rhymes, u"OA"_s);
    QTest::keyClick(rhymes, Qt::Key_Enter);
    EXPECT_EQ(rhymes->text(), u"oa"_s);
    EXPECT_EQ(words->text(), QString());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0), u"moa"_s);
    EXPECT_EQ(list->item(1), u"kroa"_s);
    EXPECT_EQ(counter->text(), u"[2]"_s);
    EXPECT_FALSE(list->isSorted()); // until the next word lookup

    // "Zoek" with nothing to find: the counter shows [0]; the list is sorted again.
    words->setText(u"XYZ"_s);
    QTest::mouseClick(control<QPushButton>("Button9"), Qt::LeftButton);
    EXPECT_EQ(words->text(), u"xyz"_s);
    EXPECT_EQ(counter->text(), u"[0]"_s);
    EXPECT_TRUE(list->isSorted());
}

TEST_F(MainWindow, SelectingAWordShowsItsTranslationsAndCtrlCCopiesTheBareWord)
{
    auto* words = control<QLineEdit>("Edit3");
    auto* found = control<toolkit::ListBox>("ListBox1");
    auto* results = control<toolkit::ListBox>("ListBox2");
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
    control<QComboBox>("ComboBox1")->setFocus();
    ctrlC(control<QComboBox>("ComboBox1"));
    EXPECT_EQ(clipboard->text(), u"voor"_s);

    // Not with Shift or Alt held.
    clipboard->setText(u"voor"_s);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(clipboard->text(), u"voor"_s);

    // The help window active: nothing to copy.
    found->setFocus();
    QTest::mouseClick(control<QPushButton>("Button11"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    ctrlC(windows.form4);
    EXPECT_EQ(clipboard->text(), u"voor"_s);
}

TEST_F(MainWindow, TheKindLabelsStandWholeInOneColumn)
{
    // Translation lines of words of up to 30 characters, more than the list shows.
    auto* results = control<toolkit::ListBox>("ListBox2");
    auto* items = qobject_cast<search::ListModel*>(results->model());
    const QStringList labels = {u"(Brammels)"_s, u"(Nederlands)"_s, u"(Plaatsnaam)"_s};
    QStringList lines;
    for (int i = 0; i < 40; ++i) {
        lines.append(QString());
        lines.append(u"    "_s + QString(30 - i % 30, u'm') + u'\t' + labels[i % 3]);
    }
    items->addAll(lines);
    QCoreApplication::processEvents(); // the view lays its items out
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());

    const QImage image = testsupport::picture(results->viewport());
    const QFontMetrics metrics(results->font());
    std::optional<int> column;
    for (int row = 1; row < items->count(); row += 2) {
        const QRect item = results->visualRect(items->index(row));
        if (!results->viewport()->rect().contains(item))
            break;
        const int pastWord =
            metrics.horizontalAdvance(lines[row].section(u'\t', 0, 0)) + metrics.averageCharWidth();
        const auto label = testsupport::inkBounds(
            image, QRect(QPoint(pastWord, item.top()), item.bottomRight()), 160);
        ASSERT_TRUE(label) << row;
        column = column.value_or(label->left());
        EXPECT_NEAR(label->left(), *column, 1) << row;
        EXPECT_GE(label->width(), metrics.horizontalAdvance(labels[row / 2 % 3]) - 6) << row;
        EXPECT_LT(label->right(), image.width() - 1) << row;
    }
}

TEST_F(MainWindow, TheCounterShowsSevenDigitsWhole)
{
    auto* counter = control<QLineEdit>("Edit6");
    const QString count = u"[9999999]"_s;
    counter->setText(count);
    const auto ink = testsupport::inkBounds(testsupport::picture(counter), counter->rect());
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->left(), 0);
    EXPECT_GE(ink->width(), counter->fontMetrics().horizontalAdvance(count) - 3);
}

TEST_F(MainWindow, SelectorsAreWhiteAndTheRhymeKindCaptionStandsOnTheirLine)
{
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
        SCOPED_TRACE(name);
        auto* selector = control<QComboBox>(name);
        const QImage image = testsupport::picture(selector);
        // The face between the text and the arrow.
        EXPECT_TRUE(testsupport::looksLike(
            image.pixelColor(selector->width() * 2 / 3, selector->height() / 2), Qt::white, 4));
    }
    // The ink of "Soort rijm" and of "Exact rijm" beside it reach from the same top (the
    // capitals) to the same bottom (the j).
    auto* panel = control<QWidget>("Panel4");
    const QImage image = testsupport::picture(panel);
    const auto caption = testsupport::inkBounds(image, control<QLabel>("Label11")->geometry(), 160);
    const auto value = testsupport::inkBounds(
        image, control<QComboBox>("ComboBox3")->geometry().adjusted(3, 3, -24, -3), 160);
    ASSERT_TRUE(caption && value);
    EXPECT_NEAR(caption->top(), value->top(), 1);
    EXPECT_NEAR(caption->bottom(), value->bottom(), 1);
}

TEST_F(MainWindow, IsUsableWithTheKeyboardAlone)
{
    auto* words = control<QLineEdit>("Edit3");
    auto* found = control<toolkit::ListBox>("ListBox1");
    auto* results = control<toolkit::ListBox>("ListBox2");
    auto* counter = control<QLineEdit>("Edit6");
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
    };

    // Type a word, then go back to its "Zoek" (three steps back) and press Enter on it.
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), control<QWidget>("Button9"));
    press(Qt::Key_Return);
    EXPECT_EQ(counter->text(), u"[2]"_s);

    // On to the search list, which then has entries and no selection: Down selects the
    // first entry and shows its translations; Ctrl+C copies it.
    while (focused() != found)
        press(Qt::Key_Tab);
    ASSERT_EQ(found->selectedRow(), -1);
    press(Qt::Key_Down);
    EXPECT_EQ(found->selectedRow(), 0);
    EXPECT_EQ(results->model()->rowCount(), 2);
    QGuiApplication::clipboard()->setText(u"voor"_s);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kraai"_s);

    // The rhyme search's "Zoek" with keypad Enter: the rhyme field is searched.
    control<QLineEdit>("Edit4")->setText(u"raai"_s);
    control<QWidget>("Button2")->setFocus();
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(words->text(), QString());
    EXPECT_EQ(counter->text(), u"[1]"_s);

    // "Info" with Enter, closed with Escape; F1 opens the help, Escape closes it.
    control<QWidget>("Button4")->setFocus();
    press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form2));
    QTest::keyClick(windows.form2->focusWidget(), Qt::Key_Escape); // on its "Ok"
    EXPECT_FALSE(windows.form2->isVisible());
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    found->setFocus();
    press(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    QTest::keyClick(windows.form4->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(windows.form4->isVisible());
}

TEST_F(MainWindow, AClickBelowTheLastEntryKeepsTheWordAndItsTranslations)
{
    auto* words = control<QLineEdit>("Edit3");
    auto* found = control<toolkit::ListBox>("ListBox1");
    auto* results = control<toolkit::ListBox>("ListBox2");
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

TEST_F(MainWindow, TellsAScreenReaderWhatEachControlIsAndWhatASearchFound)
{
    const auto iface = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(control<QWidget>(name));
    };
    // Panels are named groups (the top strip a plain pane), not frames.
    EXPECT_EQ(iface("Panel4")->role(), QAccessible::Grouping);
    EXPECT_EQ(iface("Panel4")->text(QAccessible::Name), u"Zoekscherm"_s);
    EXPECT_EQ(iface("Panel1")->role(), QAccessible::Grouping);
    EXPECT_EQ(iface("Panel1")->text(QAccessible::Name), u"Resultaten"_s);
    EXPECT_EQ(iface("Panel2")->role(), QAccessible::Pane);

    // Selectors: named by their role, whatever they show; what they show is their value
    // and their text.
    struct Selector
    {
        const char* name;
        QString role;
        QString value;
    };
    const Selector selectors[] = {{"ComboBox1", u"Zoektaal"_s, u"Nederlands"_s},
                                  {"ComboBox2", u"Doeltaal"_s, u"Brammels Dialect"_s},
                                  {"ComboBox3", u"Soort rijm"_s, u"Exact rijm"_s}};
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.name);
        QAccessibleInterface* selector = iface(s.name);
        EXPECT_EQ(selector->role(), QAccessible::ComboBox);
        EXPECT_EQ(selector->text(QAccessible::Name), s.role);
        EXPECT_EQ(selector->text(QAccessible::Value), s.value);
        ASSERT_NE(selector->textInterface(), nullptr);
        EXPECT_EQ(selector->textInterface()->text(0, selector->textInterface()->characterCount()),
                  s.value);
    }
    pickWithMouse(control<QComboBox>("ComboBox1"), 1);
    EXPECT_EQ(iface("ComboBox1")->text(QAccessible::Name), u"Zoektaal"_s);
    EXPECT_EQ(iface("ComboBox1")->text(QAccessible::Value), u"Brammels Dialect"_s);
    pickWithMouse(control<QComboBox>("ComboBox1"), 0);

    // A lookup: the count is announced and describes the search list; the translation lines
    // are read as word and kind.
    auto* words = control<QLineEdit>("Edit3");
    words->setFocus();
    QTest::keyClicks(words, u"kraai"_s);
    QTest::keyClick(words, Qt::Key_Return);
    auto* announcer = form().findChild<toolkit::Announcer*>();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->text(QAccessible::Name), u"2 woorden gevonden"_s);
    EXPECT_TRUE(announcer->isVisible());
    EXPECT_EQ(announcer->size(), QSize(0, 0)); // nothing to see
    EXPECT_EQ(iface("ListBox1")->text(QAccessible::Description), u"2 woorden gevonden"_s);

    auto* found = control<toolkit::ListBox>("ListBox1");
    found->setFocus();
    QTest::keyClick(found, Qt::Key_Down);
    QAccessibleInterface* results = iface("ListBox2");
    ASSERT_EQ(results->childCount(), 2);
    EXPECT_EQ(results->child(0)->text(QAccessible::Name), QString());
    EXPECT_EQ(results->child(1)->text(QAccessible::Name), u"kroa, Brammels"_s);
    EXPECT_EQ(results->text(QAccessible::Description), u"1 vertaling"_s);
}

TEST_F(InfoButton, CountsTheDialectWordsAndThePlaceNames)
{
    struct Case
    {
        QByteArray dictionary;
        const char* words;
    };
    const Case cases[] = {
        {testsupport::encodedFile({"maan > moa.", "leeg >", "kraai, kraaien > kroa."}),
         "- 3 Brammelse woorden"},               // four entries, one without a dialect side
        {QByteArray(), "- 0 Brammelse woorden"}, // an empty file: one empty entry
    };
    for (const Case& c : cases) {
        folder.write(QString::fromLatin1(lexicon::files::kWoordenboek), c.dictionary);
        TForm1& form = start();
        QTest::mouseClick(control<QPushButton>("Button4"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.form2));
        EXPECT_EQ(windows.form2->findChild<QLabel*>(u"Label5"_s)->text().toStdString(), c.words);
        EXPECT_EQ(windows.form2->findChild<QLabel*>(u"Label10"_s)->text(),
                  u"- 1 Brammelse namen van steden, dorpen en wijken"_s);
        EXPECT_TRUE(form.isVisible() && form.isEnabled()); // the main window stays usable
        windows = Windows();
    }
}

TEST_F(MainWindow, HelpButtonShowsOneHelpWindowInFront)
{
    auto* help = control<QPushButton>("Button11");
    QTest::mouseClick(help, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows.form4));
    EXPECT_EQ(form().findChildren<TForm4*>().size(), 1);
    EXPECT_TRUE(windows.form4->isVisible());
    EXPECT_EQ(windows.form4->windowTitle(), u":: Toelichting"_s);
    EXPECT_TRUE(form().isVisible()); // the main window stays usable
    EXPECT_TRUE(form().isEnabled());
}

// Runs the message loop with `act` as its first event; the exit status, or -1 when the loop
// was still running after five seconds.
int runLoopWith(const std::function<void()>& act)
{
    QTimer::singleShot(0, act);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
    return QCoreApplication::exec();
}

TEST_F(MainWindow, EindeEndsTheProgramAlsoWithTheHelpWindowOpen)
{
    QTest::mouseClick(control<QPushButton>("Button11"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.form4));
    EXPECT_EQ(
        runLoopWith([&] { QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton); }),
        0);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MainWindow, EnterOnAFocusedEindeEndsTheProgram)
{
    control<QWidget>("Button3")->setFocus();
    EXPECT_EQ(runLoopWith([&] { QTest::keyClick(control<QWidget>("Button3"), Qt::Key_Return); }),
              0);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MainWindow, TheCloseBoxEndsTheProgram)
{
    EXPECT_EQ(runLoopWith([&] {
                  // What the window system sends when the close box is clicked.
                  QCloseEvent closeBox;
                  QApplication::sendEvent(form().windowHandle(), &closeBox);
              }),
              0);
    EXPECT_FALSE(form().isVisible());
}

} // namespace
