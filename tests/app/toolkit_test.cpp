/*
 * Checks three toolkit parts with real mouse and key events, without starting the whole program:
 * the guard around signal handlers, the list box that tells the user's selection changes from the
 * program's, and the edit field that passes typed characters through a handler. The application
 * title and the box handler belong to the toolkit, not to one window, so a test that sets them
 * affects what runs after it.
 */
#include "app/toolkit/keypressedit.h"
#include "app/toolkit/listbox.h"
#include "app/toolkit/messages.h"
#include "search/listmodel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

TEST(HandlerGuard, AFailingHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    std::vector<std::pair<QString, QString>> boxes;
    toolkit::setApplicationTitle(u" Tolvenaar"_s);
    toolkit::setBoxHandlerForTesting(
        [&](const QString& caption, const QString& text) { boxes.emplace_back(caption, text); });

    QWidget window;
    auto* failing = new QPushButton(u"faalt"_s, &window);
    auto* working = new QPushButton(u"werkt"_s, &window);
    // Both buttons start at the top left corner; unmoved, the later one would lie over `failing`
    // and take its click.
    working->move(0, 40);
    int worked = 0;
    QObject::connect(failing, &QPushButton::clicked,
                     toolkit::guarded([] { throw std::runtime_error("Unable to insert a line"); }));
    QObject::connect(working, &QPushButton::clicked, toolkit::guarded([&] { ++worked; }));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(failing, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, u" Tolvenaar"_s);
    EXPECT_EQ(boxes[0].second, u"Unable to insert a line"_s);

    QTest::mouseClick(working, Qt::LeftButton);
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(boxes.size(), 1u);
    // The handler refers to the local `boxes`, so it is removed before that vector goes out of
    // scope.
    toolkit::setBoxHandlerForTesting({});
}

class ListBoxTest : public ::testing::Test
{
protected:
    ListBoxTest()
    {
        model.addAll({u"kroa"_s, u"moa"_s, u"ploat"_s});
        list.setModel(&model);
        list.resize(200, 100);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QPoint rowCentre(int row) const { return list.visualRect(model.index(row)).center(); }

    // Declared before `list`: members are destroyed in reverse order, so the view goes before the
    // model it shows.
    search::ListModel model;
    toolkit::ListBox list{15};
};

TEST_F(ListBoxTest, SignalsTheSelectionChangesOfTheUserOnly)
{
    QSignalSpy userChanges(&list, &toolkit::ListBox::userChangedSelection);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(1));
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(userChanges.count(), 1);

    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_EQ(userChanges.count(), 2);

    // Changes the program makes: none is signalled.
    list.setCurrentIndex(model.index(0));
    // The selected row is replaced, then removed by clear(), so the selection itself is touched
    // without the user; the count has to stay at 2.
    model.replace(0, u"bruo"_s);
    model.clear();
    model.add(u"moa"_s);
    EXPECT_EQ(userChanges.count(), 2);
    EXPECT_EQ(list.visualRect(model.index(0)).height(), 15);
}

TEST(KeyPressEdit, TheHandlerReplacesOrDropsEachTypedCharacter)
{
    toolkit::KeyPressEdit field;
    std::vector<QChar> seen;
    field.setKeyPressHandler([&](QChar& key) {
        // Recorded before any change, so `seen` holds the keys as typed: of "axc", a becomes b, x
        // is set to 0 and dropped, and c passes untouched, which leaves "bc".
        seen.push_back(key);
        if (key == u'x')
            key = QChar(0);
        else if (key == u'a')
            key = u'b';
    });
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    QTest::keyClicks(&field, u"axc"_s);
    EXPECT_EQ(field.text(), u"bc"_s);
    EXPECT_EQ(seen, (std::vector<QChar>{u'a', u'x', u'c'}));
}

} // namespace
