// The main window's commands: "Info" with its counts, "?" with the help window, and the
// ways the program ends.

#include "main_window_fixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using InfoButton = AppFixture;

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
        folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile), c.dictionary);
        TForm1& form = start();
        QTest::mouseClick(form.infoButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.form2));
        EXPECT_EQ(windows.form2->wordCountLine()->text().toStdString(), c.words);
        EXPECT_EQ(windows.form2->placeCountLine()->text(),
                  u"- 1 Brammelse namen van steden, dorpen en wijken"_s);
        EXPECT_TRUE(form.isVisible() && form.isEnabled()); // the main window stays usable
        windows = Windows();
    }
}

TEST_F(MainWindow, HelpButtonShowsOneHelpWindowInFront)
{
    auto* help = form().helpButton();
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
    QTest::mouseClick(form().helpButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.form4));
    EXPECT_EQ(runLoopWith([&] { QTest::mouseClick(form().quitButton(), Qt::LeftButton); }), 0);
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MainWindow, EnterOnAFocusedEindeEndsTheProgram)
{
    form().quitButton()->setFocus();
    EXPECT_EQ(runLoopWith([&] { QTest::keyClick(form().quitButton(), Qt::Key_Return); }), 0);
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
