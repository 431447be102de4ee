// What a screen reader learns of the main window: each control's name and role, the
// selectors' values, and the announcements and descriptions after a search.

#include "main_window_fixture.h"
#include "toolkit/accessibility.h"

#include <QAccessible>
#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

TEST_F(MainWindow, TellsAScreenReaderWhatEachControlIsAndWhatASearchFound)
{
    const auto iface = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control);
    };
    // Panels are named groups (the top strip a plain pane), not frames.
    EXPECT_EQ(iface(form().searchPanel())->role(), QAccessible::Grouping);
    EXPECT_EQ(iface(form().searchPanel())->text(QAccessible::Name), u"Zoekscherm"_s);
    EXPECT_EQ(iface(form().resultPanel())->role(), QAccessible::Grouping);
    EXPECT_EQ(iface(form().resultPanel())->text(QAccessible::Name), u"Resultaten"_s);
    EXPECT_EQ(iface(form().topLine())->role(), QAccessible::Pane);

    // Selectors: named by their role, whatever they show; what they show is their value
    // and their text.
    struct Selector
    {
        QComboBox* control;
        QString role;
        QString value;
    };
    const Selector selectors[] = {
        {form().sourceLanguageSelector(), u"Zoektaal"_s, u"Nederlands"_s},
        {form().targetLanguageSelector(), u"Doeltaal"_s, u"Brammels Dialect"_s},
        {form().rhymeKindSelector(), u"Soort rijm"_s, u"Exact rijm"_s}};
    for (const Selector& s : selectors) {
        SCOPED_TRACE(s.role.toStdString());
        QAccessibleInterface* selector = iface(s.control);
        EXPECT_EQ(selector->role(), QAccessible::ComboBox);
        EXPECT_EQ(selector->text(QAccessible::Name), s.role);
        EXPECT_EQ(selector->text(QAccessible::Value), s.value);
        ASSERT_NE(selector->textInterface(), nullptr);
        EXPECT_EQ(selector->textInterface()->text(0, selector->textInterface()->characterCount()),
                  s.value);
    }
    pickWithMouse(form().sourceLanguageSelector(), 1);
    EXPECT_EQ(iface(form().sourceLanguageSelector())->text(QAccessible::Name), u"Zoektaal"_s);
    EXPECT_EQ(iface(form().sourceLanguageSelector())->text(QAccessible::Value),
              u"Brammels Dialect"_s);
    pickWithMouse(form().sourceLanguageSelector(), 0);

    // A lookup: the count is announced and describes the search list; the translation lines
    // are read as word and kind.
    auto* words = form().wordField();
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
    EXPECT_EQ(iface(form().searchList())->text(QAccessible::Description), u"2 woorden gevonden"_s);

    auto* found = form().searchList();
    found->setFocus();
    QTest::keyClick(found, Qt::Key_Down);
    // The empty line above the translation is not read.
    ASSERT_EQ(form().resultList()->model()->rowCount(), 2);
    QAccessibleInterface* results = iface(form().resultList());
    EXPECT_EQ(results->role(), QAccessible::List);
    ASSERT_EQ(results->childCount(), 1);
    QAccessibleInterface* line = results->child(0);
    EXPECT_EQ(line->role(), QAccessible::ListItem);
    EXPECT_EQ(line->text(QAccessible::Name), u"kroa, Brammels"_s);
    EXPECT_EQ(results->indexOfChild(line), 0);
    EXPECT_EQ(line->parent(), results);
    EXPECT_EQ(results->text(QAccessible::Description), u"1 vertaling"_s);
    // Tab lands on it: chosen, the item with the focus.
    QTest::keyClick(found, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form().resultList());
    EXPECT_EQ(form().resultList()->selectedRow(), 1);
    EXPECT_TRUE(line->state().focused);
    EXPECT_TRUE(line->state().selected);
    EXPECT_EQ(results->childAt(line->rect().center().x(), line->rect().center().y()), line);

    // A lookup that finds nothing: the search list's one line says so, as is announced; it
    // is read, but cannot be chosen.
    words->setFocus();
    words->clear();
    QTest::keyClicks(words, u"xyzqw"_s);
    QTest::keyClick(words, Qt::Key_Return);
    EXPECT_EQ(notification->text(QAccessible::Name), u"Niets gevonden"_s);
    QAccessibleInterface* foundList = iface(found);
    ASSERT_EQ(foundList->childCount(), 1);
    EXPECT_EQ(foundList->child(0)->text(QAccessible::Name), u"Niets gevonden"_s);
    EXPECT_FALSE(foundList->child(0)->state().selectable);
}

} // namespace
