#pragma once

#include "app/startup.h"
#include "app/tform1.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "lexicon/files.h"
#include "support/fixture.h"
#include "toolkit/accessibility.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/messages.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// A folder with a small word list as the current folder, a configuration folder and a state
// folder of the test's own (a window keeps its size, history and text checked there), boxes
// caught instead of shown, and the program's windows.
class AppFixture : public ::testing::Test
{
protected:
    struct Box
    {
        QString caption;
        QString text;
    };

    AppFixture() : previousFolder_(QDir::currentPath())
    {
        writeEncoded(lexicon::files::kDictionaryFile, {"maan > moa.", "kraai, kraaien > kroa."});
        writeEncoded(lexicon::files::kRhymeFile, {"**", "oa"});
        writeEncoded(lexicon::files::kPlacesFile, {"Zulmaar;Zullemoar"});
        QDir::setCurrent(folder.dir().path());
        toolkit::setBoxHandlerForTesting([this](const QString& caption, const QString& text) {
            boxes.push_back({caption, text});
        });
    }

    ~AppFixture() override
    {
        windows = {};
        toolkit::setBoxHandlerForTesting({});
        QDir::setCurrent(previousFolder_);
    }

    void writeEncoded(const char* name, const std::vector<std::string>& lines)
    {
        folder.write(QString::fromLatin1(name), testsupport::encodedFile(lines));
    }

    // Creates the windows and shows the main window, as start-up does (with `pronouncer`
    // for the pronunciations of the Dutch words, when the test gives one).
    TForm1& start()
    {
        clearLeftoverQuit();
        windows = createWindows(QDir::current(), pronouncer);
        showMainWindow(*windows.form1);
        windows.form1->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(windows.form1.get()));
        return *windows.form1;
    }

    TForm1& form() const { return *windows.form1; }

    // The source language picked, as a user's choice in its selector makes it.
    void chooseSource(const QString& language)
    {
        QComboBox* source = form().sourceLanguageSelector();
        source->setCurrentIndex(source->findText(language));
        form().ComboBox1Change();
    }

    // A rhyme search as a user makes it: the source language (unless empty: the one shown)
    // and the kind picked, the ending typed in place of what the field held, Enter.
    void rhymeOn(const QString& language, const QString& kind, const QString& ending)
    {
        if (!language.isEmpty())
            chooseSource(language);
        QComboBox* kinds = form().rhymeKindSelector();
        kinds->setCurrentIndex(kinds->findText(kind));
        QLineEdit* field = form().endingField();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, ending);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // A word lookup as a user makes it: the source language picked, the word typed in the
    // word field in place of what it held, Enter.
    void lookUp(const QString& language, const QString& word)
    {
        chooseSource(language);
        QLineEdit* field = form().wordField();
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, word);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The texts a list shows, row by row.
    static QStringList rows(const QAbstractItemView* list)
    {
        QStringList texts;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            texts << list->model()->index(r, 0).data().toString();
        return texts;
    }

    // Chooses the row of a list that shows `text` with the keyboard.
    static void choose(toolkit::ListBox* list, const QString& text)
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < list->model()->rowCount() && item(list) != text; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(item(list), text);
    }

    // The text of a list's current row.
    static QString item(const toolkit::ListBox* list)
    {
        return list->currentIndex().data().toString();
    }

    // What the window last said to a screen reader.
    QString announced() const
    {
        auto* announcer = form().findChild<toolkit::Announcer*>();
        return QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name);
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder config;
    testsupport::ScopedEnvironment configApart{"XDG_CONFIG_HOME", config.dir().path()};
    // The state folder, where "Tekst nakijken" keeps its text.
    testsupport::TempFolder state;
    testsupport::ScopedEnvironment stateApart{"XDG_STATE_HOME", state.dir().path()};
    std::vector<Box> boxes;
    std::shared_ptr<search::Pronouncer> pronouncer;
    Windows windows;

private:
    // The main window closed outside the event loop (a restart, an earlier test's end)
    // asked the program to quit while no loop ran; Qt keeps that asked, and the next loop a
    // dialog opens would end at once. Running the program's loop once clears it.
    static void clearLeftoverQuit()
    {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    QString previousFolder_;
};
