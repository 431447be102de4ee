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
    QAccessibleInterface* results = iface(form().resultList());
    ASSERT_EQ(results->childCount(), 2);
    EXPECT_EQ(results->child(0)->text(QAccessible::Name), QString());
    EXPECT_EQ(results->child(1)->text(QAccessible::Name), u"kroa, Brammels"_s);
    EXPECT_EQ(results->text(QAccessible::Description), u"1 vertaling"_s);
}

} // namespace
