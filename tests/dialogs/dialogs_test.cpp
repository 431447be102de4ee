/*
 * Drives the two dialogs TForm2 and TForm4 as a user would, with shown windows, mouse clicks and
 * key presses, and checks the texts, focus and geometry that follow. The TForm2 tests share a
 * fixture that collects message boxes in a vector, and one of them also swaps the opening of web
 * addresses for its own function. Focus and layout are read after the window is exposed, since
 * neither is settled before that. The TForm4 test needs no handlers and makes its own form.
 */
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "support/pixels.h"
#include "toolkit/messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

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
        // The handler holds `this` and outlives the constructor, so it must be taken away again
        // before `boxes` is destroyed.
        toolkit::setBoxHandlerForTesting([this](const QString& caption, const QString& text) {
            boxes.emplace_back(caption, text);
        });
    }
    ~InfoWindow() override
    {
        // A destructor's body runs before the members go, so `boxes` still exists while the
        // handler is removed.
        toolkit::setBoxHandlerForTesting({});
        // The opener a test sets refers to that test's local variables, which are gone by now.
        // Clearing it here also covers a test that an ASSERT ended early.
        TForm2::setUrlOpenerForTesting({});
    }

    TForm2 form;
    std::vector<std::pair<QString, QString>> boxes;
};

TEST_F(InfoWindow, WritesTheCountLinesEachTimeItIsShown)
{
    EXPECT_EQ(form.windowTitle(), u":: Info"_s);
    EXPECT_EQ(form.size(), QSize(297, 393));
    // Before the first showing the label has no number yet; the counts are written when the window
    // is shown.
    EXPECT_EQ(form.wordCountLine()->text(), u"bevat momenteel: "_s);

    form.setCounts(0, 59);
    form.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.wordCountLine()->text(), u"- 0 Brammelse woorden"_s);
    EXPECT_EQ(form.placeCountLine()->text(),
              u"- 59 Brammelse namen van steden, dorpen en wijken"_s);
    EXPECT_EQ(QApplication::focusWidget(), form.okButton()); // "Ok" first

    // Shown again while visible: the lines keep their text.
    form.setCounts(7, 8);
    // The 7 and 8 are held meanwhile: the showing after "Ok" writes them without a second
    // setCounts.
    form.showInFront();
    EXPECT_EQ(form.wordCountLine()->text(), u"- 0 Brammelse woorden"_s);

    // "Ok" hides it; shown anew, both lines are written again.
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    form.showInFront();
    EXPECT_EQ(form.wordCountLine()->text(), u"- 7 Brammelse woorden"_s);
    EXPECT_EQ(form.placeCountLine()->text(), u"- 8 Brammelse namen van steden, dorpen en wijken"_s);

    // Enter on "Ok" and Escape hide it as well.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        form.showInFront();
        // Each key hides the window, so each round shows it anew. Without this check a window that
        // never came up would pass as hidden by the key.
        ASSERT_TRUE(form.isVisible());
        QTest::keyClick(form.okButton(), key);
        EXPECT_FALSE(form.isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

TEST_F(InfoWindow, SevenDigitCountsShowWhole)
{
    form.setCounts(9'999'999, 9'999'999);
    form.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // One rectangle around both buttons, the space between them included, so a label that reaches
    // into that space fails too.
    const QRect buttons = form.linkButton()->geometry().united(form.okButton()->geometry());
    for (const QLabel* line : {form.wordCountLine(), form.placeCountLine()}) {
        SCOPED_TRACE(line->text().toStdString());
        EXPECT_TRUE(line->text().contains(u"9999999"_s));
        // All of its text fits the label, and the label the window, above the buttons.
        const QRect needed = line->fontMetrics().boundingRect(
            QRect(0, 0, line->width(), 1000), Qt::AlignLeft | Qt::TextWordWrap, line->text());
        // Wrapping breaks between words, so one word wider than the label still gives a rectangle
        // that is too wide.
        EXPECT_LE(needed.width(), line->width());
        // The height of 1000 given above is only room to wrap in; the rectangle that comes back is
        // as high as the wrapped lines need.
        EXPECT_LE(needed.height(), line->height());
        EXPECT_TRUE(form.rect().contains(line->geometry()));
        EXPECT_FALSE(line->geometry().intersects(buttons));
    }
}

TEST_F(InfoWindow, TheCreditLineInTwoPartsReadsAsOneAndNoGroundIsAPatch)
{
    form.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The first part ends a blank's width before the second begins.
    const QLabel* first = form.creditLineStart();
    const QLabel* second = form.creditLineEnd();
    const QFontMetrics metrics(first->font());
    // Measured from where the text ends, not from the label's right edge, which may lie further
    // on. With the first label at x 20, a text 100 wide and the second label at 124, the gap is 4.
    const int gap = second->x() - (first->x() + metrics.horizontalAdvance(first->text()));
    EXPECT_GE(gap, 1);
    // Up to two blanks are allowed, so that small differences between fonts do not fail the test.
    EXPECT_LE(gap, 2 * metrics.horizontalAdvance(u' '));

    // Every label with a white ground stands where the picture is white itself.
    QWidget* picture = form.picture();
    const QImage image = testsupport::picture(picture);
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        // A label that does not fill its background lets the picture show through and cannot stand
        // out as a patch.
        if (!label->autoFillBackground())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        // The label's place in the picture's own coordinates, cut to the image. A label beside the
        // picture gives an empty rectangle, and the loops below then do nothing.
        const QRect under =
            QRect(picture->mapFrom(&form, label->pos()), label->size()) & image.rect();
        // Every second pixel in both directions, a quarter of them, is enough to find a patch.
        for (int y = under.top(); y <= under.bottom(); y += 2) {
            for (int x = under.left(); x <= under.right(); x += 2)
                ASSERT_TRUE(testsupport::looksLike(image.pixelColor(x, y), Qt::white, 1))
                    << x << "," << y;
        }
    }
}

TEST_F(InfoWindow, TheLinkOpensTheMakersAddressOrSaysItCouldNot)
{
    std::vector<QString> opened;
    bool succeeds = true;
    // Both locals are captured by reference, so setting `succeeds` to false further on changes
    // what the opener already installed returns.
    TForm2::setUrlOpenerForTesting([&](const QString& address) {
        opened.push_back(address);
        return succeeds;
    });
    form.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A web address with its scheme, shown as people write it.
    const QUrl address(TForm2::webAddress(), QUrl::StrictMode);
    // Strict parsing refuses a malformed address where the tolerant mode would mend it.
    ASSERT_TRUE(address.isValid());
    EXPECT_TRUE(address.scheme() == u"https"_s || address.scheme() == u"http"_s);
    EXPECT_FALSE(address.host().isEmpty());
    EXPECT_EQ(form.linkButton()->text(), u"Ga naar: "_s + TForm2::shownAddress());
    // The shown form starts at the host, so the scheme is left out of the button's text.
    EXPECT_TRUE(TForm2::shownAddress().startsWith(address.host()));

    // Clicked, or Enter while it has the focus.
    QTest::mouseClick(form.linkButton(), Qt::LeftButton);
    form.linkButton()->setFocus();
    QTest::keyClick(form.linkButton(), Qt::Key_Return);
    // Click and Enter each open the address once, and in its full form, not the shown one.
    EXPECT_EQ(opened, (std::vector<QString>{TForm2::webAddress(), TForm2::webAddress()}));
    EXPECT_TRUE(boxes.empty());

    succeeds = false;
    QTest::mouseClick(form.linkButton(), Qt::LeftButton);
    // Exactly one box, and an ASSERT because its first element is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, u"Fout"_s);
    EXPECT_EQ(boxes[0].second, u"Could not find associated program"_s);
    EXPECT_TRUE(form.isVisible());
}

TEST(HelpWindow, ShowsTheHelpTextInItsSectionsToReadNotToChange)
{
    TForm4 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), u":: Toelichting"_s);
    EXPECT_EQ(form.size(), QSize(482, 545));

    auto* memo = form.helpTextView();
    const QString text = memo->toPlainText();
    const QStringList lines = text.split(u'\n');
    // Splitting keeps empty lines, so these count as well; a change to the help text that adds or
    // removes a line must change this number.
    EXPECT_EQ(lines.size(), 152);
    QStringList headings;
    for (const QString& line : lines) {
        // A line of only dashes or digits also equals its upper-case form; the test for a letter
        // in front keeps such lines out.
        if (!line.isEmpty() && line == line.toUpper() && line.front().isLetter())
            headings.append(line);
    }
    EXPECT_EQ(headings,
              (QStringList{u"ALGEMEEN"_s, u"GEBRUIK"_s, u"WOORD ZOEKEN"_s, u"TOLVENAAR"_s,
                           u"LETTERGREPEN"_s, u"WOORD TOEVOEGEN"_s, u"TEKST NAKIJKEN"_s,
                           u"SPELLINGWOORDENBOEK"_s, u"TERUG EN VERDER"_s, u"HANDIGE TIP"_s}));
    EXPECT_TRUE(text.contains(u"Bedoelde u:"_s));
    EXPECT_TRUE(text.contains(u"Ctrl+R"_s) && text.contains(u"Shift+F10"_s));
    EXPECT_TRUE(text.contains(u"Alt+pijl links"_s) && text.contains(u"Vorige zoekopdracht"_s));
    EXPECT_TRUE(text.contains(u"Ctrl+N"_s) && text.contains(u"Woord toevoegen"_s));
    EXPECT_TRUE(text.contains(u"ander programma"_s)); // additions one at a time
    EXPECT_TRUE(text.contains(u"Ctrl+T"_s) && text.contains(u"\"Opzoeken\""_s) &&
                text.contains(u"blijft bewaard"_s) && text.contains(u"het gewone menu (Plakken"_s));
    EXPECT_TRUE(text.contains(u"\"Betekenis\" (Alt+T)"_s));
    EXPECT_TRUE(text.contains(u"Exact rijm"_s) && text.contains(u"Klank rijm"_s));
    // The kinds by sound in each language, the syllables and the place names left out.
    EXPECT_TRUE(text.contains(u"\"Volrijm\": woorden die vanaf de klinker met de klemtoon"_s));
    EXPECT_TRUE(text.contains(u"\"Klinkerrijm\": alleen de klinkers"_s));
    // The line break and the indent are part of the phrase, so wrapping the help text differently
    // fails here.
    EXPECT_TRUE(text.contains(u"In het Brammels\n  tellen de rijmgroepen"_s));
    EXPECT_TRUE(text.contains(u"op de achtergrond"_s));
    EXPECT_TRUE(text.contains(u"(Ctrl+0)"_s) && text.contains(u"(Ctrl+6)"_s) &&
                text.contains(u"[12 van 40]"_s));
    EXPECT_TRUE(text.contains(u"\"Zonder plaatsnamen\"\n(Ctrl+P)"_s));
    EXPECT_TRUE(text.contains(u"Ctrl+C"_s) && text.contains(u"Ctrl+V"_s));
    EXPECT_TRUE(text.contains(u"\"Alles kopiëren\"\n(Ctrl+Shift+C)"_s));
    EXPECT_TRUE(text.contains(u"Ctrl+L of F6"_s) && text.contains(u"Shift+F6"_s) &&
                text.contains(u"Ctrl+Q"_s));
    EXPECT_TRUE(text.contains(u"een betekenis"_s) && text.contains(u"\"zie ook: woning\""_s) &&
                text.contains(u"bank: zitbank > baank."_s));

    // "Ok" takes the focus first; the text comes next, to be read with the arrow keys (a
    // screen reader reads it line by line), never changed.
    auto* ok = form.okButton();
    EXPECT_EQ(QApplication::focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), memo);
    EXPECT_TRUE(memo->isReadOnly());
    QTest::keyClicks(memo, u"xyz"_s);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Down);
    EXPECT_EQ(memo->toPlainText(), text);
    // Blocks count from 0, so one Down from the top gives 1. Qt's read-only setting alone offers
    // no cursor movement by keyboard; the view has to allow that separately.
    EXPECT_EQ(memo->textCursor().blockNumber(), 1);

    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        form.show();
        QTest::keyClick(form.okButton(), key);
        EXPECT_FALSE(form.isVisible()) << QKeySequence(key).toString().toStdString();
    }
}

} // namespace
