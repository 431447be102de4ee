#pragma once

#include "app/startup.h"
#include "app/tform1.h"
#include "dialogs/tform2.h"
#include "dialogs/tform4.h"
#include "lexicon/files.h"
#include "support/fixture.h"
#include "toolkit/keypressedit.h"
#include "toolkit/listbox.h"
#include "toolkit/messages.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A folder with a small word list as the current folder, boxes caught instead of shown,
// and the program's windows.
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
        toolkit::setBoxHandlerForTesting({});
        QDir::setCurrent(previousFolder_);
    }

    void writeEncoded(const char* name, const std::vector<std::string>& lines)
    {
        folder.write(QString::fromLatin1(name), testsupport::encodedFile(lines));
    }

    // Creates the windows and shows the main window, as start-up does.
    TForm1& start()
    {
        windows = createWindows();
        showMainWindow(*windows.form1);
        windows.form1->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(windows.form1.get()));
        return *windows.form1;
    }

    TForm1& form() const { return *windows.form1; }

    testsupport::TempFolder folder;
    std::vector<Box> boxes;
    Windows windows;

private:
    QString previousFolder_;
};
