#include "app/toolkit/messages.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

class InfoWindow : public ::testing::Test
{
protected:
    InfoWindow()
    {
        toolkit::setApplicationTitle(u" Tolvenaar"_s);
        toolkit::setBoxHandlerForTesting([this](const QString& caption, const QString& text) {
            boxes.emplace_back(caption, text);
        });
    }
    ~InfoWindow() override
    {
        toolkit::setBoxHandlerForTesting({});
        TForm2::setUrlOpenerForTesting({});
    }

    QString label(const char* name) const
    {
        return form.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QPushButton* button(const char* name) const
    {
        return form.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    TForm2 form;
    std::vector<std::pair<QString, QString>> boxes;
};

TEST_F(InfoWindow, WritesTheCountLinesEachTimeItIsShown)
{
    EXPECT_EQ(form.windowTitle(), u":: Info"_s);
    EXPECT_EQ(form.size(), QSize(297, 393));
    EXPECT_EQ(label("Label5"), u"bevat momenteel: "_s);

    form.setAantallen(0, 59);
    form.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(label("Label5"), u"- 0 Brammelse woorden"_s);
    EXPECT_EQ(label("Label10"), u"- 59 Brammelse namen van steden, dorpen en wijken"_s);
    EXPECT_EQ(QApplication::focusWidget(), button("Button1")); // "Ok" first

    // Shown again while visible: the lines keep their text.
    form.setAantallen(7, 8);
    form.showInFront();
    EXPECT_EQ(label("Label5"), u"- 0 Brammelse woorden"_s);

    // "Ok" hides it; shown anew, both lines are written again.
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    form.showInFront();
    EXPECT_EQ(label("Label5"), u"- 7 Brammelse woorden"_s);
    EXPECT_EQ(label("Label10"), u"- 8 Brammelse namen van steden, dorpen en wijken"_s);
}

TEST_F(InfoWindow, TheLinkOpensTheMakersAddressOrSaysItCouldNot)
{
    std::vector<QString> opened;
    bool succeeds = true;
    TForm2::setUrlOpenerForTesting([&](const QString& address) {
        opened.push_back(address);
        return succeeds;
    });
    form.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(button("Button2")->text(), u"Ga naar: "_s + TForm2::webAdres());

    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QString>{TForm2::webAdres()});
    EXPECT_TRUE(boxes.empty());

    succeeds = false;
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, u"Fout"_s);
    EXPECT_EQ(boxes[0].second, u"Could not find associated program"_s);
    EXPECT_TRUE(form.isVisible());
}

TEST(HelpWindow, ShowsTheHelpTextInFourSectionsAndTakesNoInput)
{
    TForm4 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), u":: Toelichting"_s);
    EXPECT_EQ(form.size(), QSize(482, 545));

    auto* memo = form.findChild<QPlainTextEdit*>(u"Memo1"_s);
    const QString text = memo->toPlainText();
    const QStringList lines = text.split(u'\n');
    EXPECT_EQ(lines.size(), 34);
    QStringList headings;
    for (const QString& line : lines) {
        if (!line.isEmpty() && line == line.toUpper() && line.front().isLetter())
            headings.append(line);
    }
    EXPECT_EQ(headings,
              (QStringList{u"ALGEMEEN"_s, u"GEBRUIK"_s, u"TOLVENAAR"_s, u"HANDIGE TIP"_s}));
    EXPECT_TRUE(text.contains(u"Exact rijm"_s) && text.contains(u"Klank rijm"_s));
    EXPECT_TRUE(text.contains(u"Ctrl+C"_s) && text.contains(u"Ctrl+V"_s));

    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(memo->isEnabled());
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), u"xyz"_s);
    EXPECT_EQ(memo->toPlainText(), text);
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QPushButton*>(u"Button1"_s));

    QTest::mouseClick(form.findChild<QPushButton*>(u"Button1"_s), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
