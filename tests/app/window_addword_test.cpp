// "Woord toevoegen" (Ctrl+N, the lists' menu): a pair added to the open word list, found at
// once and after a restart; refused with its reason; in the user's own word list where the
// open one cannot be written.

#include "app_fixture.h"
#include "cli/cli.h"
#include "dialogs/addworddialog.h"
#include "lexicon/files.h"
#include "menu_item.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

class AddWord : public AppFixture
{
protected:
    // The windows close while the user's own word list folder is still the test's.
    ~AddWord() override { windows = {}; }

    // Ctrl+N in the window (or `open`); `use` gets the dialog once it is open and active
    // (what it leaves open is closed).
    void addWordWith(const std::function<void(AddWordDialog&)>& use,
                     const std::function<void()>& open = {})
    {
        bool used = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<AddWordDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || used)
                return;
            poll.stop();
            used = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            use(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start();
        if (open) {
            open();
        } else {
            // The main window active again after an earlier dialog, as the user finds it.
            form().activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        }
        poll.stop();
        EXPECT_TRUE(used);
    }

    static void fill(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }

    QByteArray dictionary() const
    {
        return folder.read(QString::fromLatin1(lexicon::files::kDictionaryFile));
    }

    // The user's own word list folder: the test's own.
    testsupport::TempFolder dataHome;
    testsupport::ScopedEnvironment dataApart{"XDG_DATA_HOME", dataHome.dir().path()};
};

TEST_F(AddWord, APairTypedInTheDialogIsFoundAtOnceAndAfterARestart)
{
    start();
    lookUp(u"Nederlands"_s, u"zuurpruim"_s);
    ASSERT_EQ(rows(form().searchList()), QStringList{u"Niets gevonden"_s});
    const int before = form().lexicon().aantalwoorden();
    addWordWith([&](AddWordDialog& dialog) {
        // The word looked up and not found is the Dutch one; the Brammels one is to type.
        EXPECT_EQ(dialog.windowTitle(), u"Woord toevoegen"_s);
        EXPECT_EQ(dialog.dutchField()->text(), u"zuurpruim"_s);
        EXPECT_EQ(dialog.brammelsField()->text(), QString());
        // The focus comes with the dialog's activation, which a busy machine may deliver
        // a moment after the window is active.
        for (int i = 0; i < 100 && QApplication::focusWidget() != dialog.brammelsField(); ++i)
            QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), dialog.brammelsField());
        QTest::keyClicks(dialog.brammelsField(), u"zoerproem"_s);
        QTest::keyClick(dialog.brammelsField(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Found, chosen, with its translation; counted; said.
    EXPECT_EQ(rows(form().searchList()), QStringList{u"zuurpruim"_s});
    EXPECT_EQ(form().searchList()->selectedRow(), 0);
    EXPECT_TRUE(rows(form().resultList()).join(u'|').contains(u"zoerproem"_s));
    EXPECT_EQ(form().lexicon().aantalwoorden(), before + 1);
    EXPECT_EQ(announced(), u"Toegevoegd: zuurpruim > zoerproem."_s);
    EXPECT_EQ(dictionary(), testsupport::encodedFile({"maan > moa.", "kraai, kraaien > kroa.",
                                                      "zuurpruim > zoerproem."}));

    // Started again (its window closed would end the test's event loops too).
    windows = {};
    start();
    lookUp(u"Brammels Dialect"_s, u"zoer"_s);
    EXPECT_EQ(rows(form().searchList()), QStringList{u"zoerproem"_s});
}

TEST_F(AddWord, IsFilledFromTheChosenEntriesAndOfferedInTheListsMenu)
{
    start();
    lookUp(u"Nederlands"_s, u"maan"_s);
    form().searchList()->setFocus();
    QTest::keyClick(form().searchList(), Qt::Key_Down);
    form().resultList()->setFocus();
    QTest::keyClick(form().resultList(), Qt::Key_Down);
    QTest::keyClick(form().resultList(), Qt::Key_Down);
    ASSERT_EQ(form().resultList()->selectedRow(), 1);
    addWordWith([&](AddWordDialog& dialog) {
        EXPECT_EQ(dialog.dutchField()->text(), u"maan"_s);
        EXPECT_EQ(dialog.brammelsField()->text(), u"moa"_s);
    });
    // The menu's item, with its shortcut, opens the same dialog.
    QTest::keyClick(form().resultList(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* add = menuItem(menu, u"Woord &toevoegen…	Ctrl+N"_s);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    addWordWith([](AddWordDialog&) {},
                [&] {
                    add->trigger();
                    menu->close();
                });
}

TEST_F(AddWord, ARefusedPairIsSaidInTheDialogWhichStaysOpenAndWritesNothing)
{
    start();
    const QByteArray before = dictionary();
    addWordWith([&](AddWordDialog& dialog) {
        const struct
        {
            QString dutch;
            QString brammels;
            QString reason;
        } cases[] = {
            {u"a, b"_s, u"c"_s, u"Een woord mag geen >, komma"_s},
            {u"maan"_s, u"moa"_s, u"Dit woordpaar staat al in de woordenlijst."_s},
            {u"maan"_s, u""_s, u"Vul zowel"_s},
        };
        for (const auto& c : cases) {
            fill(dialog.dutchField(), c.dutch);
            fill(dialog.brammelsField(), c.brammels);
            QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.reasonLine()->text().startsWith(c.reason))
                << dialog.reasonLine()->text().toStdString();
            EXPECT_EQ(dialog.accessibleDescription(), dialog.reasonLine()->text());
        }
        // Escape closes it.
        QTest::keyClick(dialog.brammelsField(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(dictionary(), before);
}

TEST_F(AddWord, AMeaningTypedAfterTheWordsIsWrittenAsTheMakersWriteIt)
{
    start();
    addWordWith([&](AddWordDialog& dialog) {
        EXPECT_EQ(dialog.meaningField()->accessibleName(), u"Betekenis"_s);
        EXPECT_TRUE(dialog.meaningField()->text().isEmpty());
        // Typed as the user types: the words, Tab to the meaning, Enter adds.
        fill(dialog.dutchField(), u"bank"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"baank"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.meaningField());
        QTest::keyClicks(QApplication::focusWidget(), u"zitbank"_s);
        // After the meaning come the buttons.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.addButton());
        // Its label's mnemonic takes the focus back to it.
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.meaningField());
        QTest::keyClick(dialog.meaningField(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(announced(), u"Toegevoegd: bank: zitbank > baank."_s);
    const std::vector<std::string> lines = {"maan > moa.", "kraai, kraaien > kroa.",
                                            "bank: zitbank > baank."};
    EXPECT_EQ(dictionary(), testsupport::encodedFile(lines));
    lookUp(u"Nederlands"_s, u"bank"_s);
    EXPECT_EQ(rows(form().searchList()), QStringList{u"bank"_s});

    // The same pair with the same meaning, and meanings the list would not read back:
    // refused in the dialog, nothing written.
    addWordWith([&](AddWordDialog& dialog) {
        const struct
        {
            QString meaning;
            QString reason;
        } cases[] = {
            {u" zitbank"_s, u"Dit woordpaar staat al met deze betekenis in de woordenlijst."_s},
            {u"zit, bank"_s, u"Een betekenis mag geen >, komma"_s},
            {u"zie ook: stoel"_s, u"Een betekenis mag geen \u201C: \u201D"_s},
        };
        for (const auto& c : cases) {
            fill(dialog.dutchField(), u"bank"_s);
            fill(dialog.brammelsField(), u"baank"_s);
            fill(dialog.meaningField(), c.meaning);
            QTest::keyClick(dialog.meaningField(), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.reasonLine()->text().startsWith(c.reason))
                << dialog.reasonLine()->text().toStdString();
            EXPECT_EQ(dialog.accessibleDescription(), dialog.reasonLine()->text());
        }
        QTest::keyClick(dialog.meaningField(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(dictionary(), testsupport::encodedFile(lines));
}

TEST_F(AddWord, ANonWritableListOffersTheUsersOwnAsACopyWithThePair)
{
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    // No write permission: refused also when the tests run as root.
    QFile::setPermissions(folder.path(encoded), QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = dictionary();
    const QString own = dataHome.path(u"tolvenaar"_s);

    // Declined: nothing written anywhere.
    bool answer = false;
    QStringList questions;
    toolkit::setBoxHandlerForTesting(
        [&](const QString&, const QString& text) { questions << text; }, [&] { return answer; });
    start();
    addWordWith([&](AddWordDialog& dialog) {
        fill(dialog.dutchField(), u"zuurpruim"_s);
        fill(dialog.brammelsField(), u"zoerproem"_s);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.reasonLine()->text(), u"Niet toegevoegd."_s);
    });
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].contains(u"alleen-lezen"_s) && questions[0].contains(own))
        << questions[0].toStdString();
    EXPECT_FALSE(QDir(own).exists());
    EXPECT_EQ(dictionary(), before);

    // Accepted: the copy with the pair, opened in the window.
    answer = true;
    addWordWith([&](AddWordDialog& dialog) {
        fill(dialog.dutchField(), u"zuurpruim"_s);
        fill(dialog.brammelsField(), u"zoerproem"_s);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(form().wordListFolder().absolutePath(), QDir(own).absolutePath());
    EXPECT_EQ(QDir::current().absolutePath(), folder.dir().absolutePath()); // not the process's
    EXPECT_EQ(dictionary(), before); // the open list as it was
    EXPECT_EQ(QFile(QDir(own).filePath(encoded)).open(QIODevice::ReadOnly), true);
    QFile copy(QDir(own).filePath(encoded));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), testsupport::encodedFile({"maan > moa.", "kraai, kraaien > kroa.",
                                                        "zuurpruim > zoerproem."}));
    for (const char* name : {lexicon::files::kRhymeFile, lexicon::files::kPlacesFile})
        EXPECT_TRUE(QFile::exists(QDir(own).filePath(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(rows(form().searchList()), QStringList{u"zuurpruim"_s});
    EXPECT_EQ(announced(), u"Toegevoegd aan uw eigen woordenlijst: zuurpruim > zoerproem."_s);
}

TEST_F(AddWord, AListThatCannotBeOpenedAgainLeavesTheOpenOneWorkingAndSaysNoAddition)
{
    // The pair is written, but the word list cannot be read again afterwards: the one open
    // stays as it was, and only the box says what happened.
    const struct
    {
        const char* what;
        std::function<void(const testsupport::TempFolder&)> spoil;
        QString said;
    } cases[] = {
        {"a rhyme file damaged meanwhile",
         [](const testsupport::TempFolder& f) {
             f.write(QString::fromLatin1(lexicon::files::kRhymeFile), "2A2A\r\n6X\r\n");
         },
         u"rijmwoorden.ger, regel 2"_s},
        {"the place names removed meanwhile",
         [](const testsupport::TempFolder& f) {
             f.dir().remove(QString::fromLatin1(lexicon::files::kPlacesFile));
         },
         u"Plaatsnamen bestand niet gevonden !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windows = {};
        writeEncoded(lexicon::files::kDictionaryFile, {"maan > moa.", "kraai, kraaien > kroa."});
        writeEncoded(lexicon::files::kRhymeFile, {"**", "oa"});
        writeEncoded(lexicon::files::kPlacesFile, {"Zulmaar;Zullemoar"});
        boxes.clear();
        start();
        lookUp(u"Nederlands"_s, u"maan"_s);
        const QString before = announced();
        c.spoil(folder);
        addWordWith([&](AddWordDialog& dialog) {
            fill(dialog.dutchField(), u"zuurpruim"_s);
            fill(dialog.brammelsField(), u"zoerproem"_s);
            QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
            EXPECT_FALSE(dialog.isVisible()); // the pair is written: the dialog is done
        });
        EXPECT_EQ(dictionary(), testsupport::encodedFile({"maan > moa.", "kraai, kraaien > kroa.",
                                                          "zuurpruim > zoerproem."}));
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_TRUE(boxes[0].text.startsWith(u"Het woordpaar is toegevoegd, maar de woordenlijst "
                                             "kon niet opnieuw worden geopend:"_s));
        EXPECT_TRUE(boxes[0].text.contains(c.said)) << boxes[0].text.toStdString();
        EXPECT_EQ(announced(), before); // nothing said to be added
        // The list open before answers as before, its words chosen with their translations.
        EXPECT_EQ(form().lexicon().index2(), 3);
        EXPECT_EQ(rows(form().searchList()), QStringList{u"maan"_s});
        lookUp(u"Nederlands"_s, u"kraai"_s);
        EXPECT_EQ(rows(form().searchList()), (QStringList{u"kraai"_s, u"kraaien"_s}));
        lookUp(u"Nederlands"_s, u"zuur"_s);
        EXPECT_EQ(rows(form().searchList()), QStringList{u"Niets gevonden"_s});
        lookUp(u"Brammels Dialect"_s, u"zul"_s);
        EXPECT_EQ(rows(form().searchList()), QStringList{u"Zullemoar"_s});
    }
}

TEST_F(AddWord, WithoutAnOpenWordListNothingIsAdded)
{
    // The word list could not be read at start: there is nothing to add to, and nothing is
    // written, here or in the folder the program was started in.
    const QByteArray damaged = testsupport::encodedFile({"maan > moa."}) + "6D6X\r\n";
    folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile), damaged);
    start();
    ASSERT_EQ(boxes.size(), 1U);
    const testsupport::TempFolder elsewhere;
    QDir::setCurrent(elsewhere.dir().path());
    addWordWith([&](AddWordDialog& dialog) {
        fill(dialog.dutchField(), u"zuurpruim"_s);
        fill(dialog.brammelsField(), u"zoerproem"_s);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.reasonLine()->text().startsWith(u"Er is geen woordenlijst geopend"_s))
            << dialog.reasonLine()->text().toStdString();
    });
    EXPECT_EQ(dictionary(), damaged);
    EXPECT_EQ(elsewhere.entries(), QStringList());
    EXPECT_FALSE(QDir(dataHome.path(u"tolvenaar"_s)).exists());
}

TEST_F(AddWord, APairAnotherProgramAddedMeanwhileIsSeenBeforeAndAfterAnAddition)
{
    start();
    const auto cli = [&](const QString& dutch, const QString& brammels) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = cli::run(
            {u"--map"_s, folder.dir().path(), u"voegtoe"_s, dutch, brammels}, outStream, errStream);
        errStream.flush();
        return std::pair(status, err);
    };
    const auto addInTheWindow = [&](const QString& dutch, const QString& brammels) {
        QString reason;
        addWordWith([&](AddWordDialog& dialog) {
            fill(dialog.dutchField(), dutch);
            fill(dialog.brammelsField(), brammels);
            QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
            if (dialog.isVisible())
                reason = dialog.reasonLine()->text();
        });
        return reason;
    };

    // Added by the command line after the window opened the list: refused as there, and
    // shown by the window behind the dialog.
    lookUp(u"Nederlands"_s, u"kraai"_s);
    EXPECT_EQ(cli(u"zuurpruim"_s, u"zoerproem"_s).first, cli::kOk);
    addWordWith([&](AddWordDialog& dialog) {
        fill(dialog.dutchField(), u"zuurpruim"_s);
        fill(dialog.brammelsField(), u"zoerproem"_s);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.reasonLine()->text(), u"Dit woordpaar staat al in de woordenlijst."_s);
        EXPECT_EQ(rows(form().searchList()), QStringList{u"zuurpruim"_s});
        EXPECT_TRUE(rows(form().resultList()).join(u'|').contains(u"zoerproem"_s));
    });
    EXPECT_EQ(dictionary(), testsupport::encodedFile({"maan > moa.", "kraai, kraaien > kroa.",
                                                      "zuurpruim > zoerproem."}));

    // Added by the command line before the window adds another pair: the list opened again
    // after that addition holds both.
    EXPECT_EQ(cli(u"kraai"_s, u"kroai"_s).first, cli::kOk);
    EXPECT_EQ(addInTheWindow(u"maan"_s, u"moan"_s), QString());
    lookUp(u"Nederlands"_s, u"kraai"_s);
    form().searchList()->setFocus();
    QTest::keyClick(form().searchList(), Qt::Key_Home);
    EXPECT_EQ(rows(form().resultList()).join(u'|'),
              u"|    kroa\t(Brammels)||    kroai\t(Brammels)"_s);

    // Added by the window: refused to the command line as there.
    EXPECT_EQ(addInTheWindow(u"kikker"_s, u"kikkert"_s), QString());
    const auto [status, err] = cli(u"kikker"_s, u"kikkert"_s);
    EXPECT_EQ(status, cli::kUsage);
    EXPECT_EQ(err,
              u"tolvenaar-cli: niet toegevoegd: Dit woordpaar staat al in de woordenlijst.\n"_s);
    EXPECT_EQ(dictionary(), testsupport::encodedFile({"maan > moa.", "kraai, kraaien > kroa.",
                                                      "zuurpruim > zoerproem.", "kraai > kroai.",
                                                      "maan > moan.", "kikker > kikkert."}));
}

TEST_F(AddWord, TheUsersOwnListReachedThroughALinkIsTheirOwn)
{
    // $XDG_DATA_HOME/tolvenaar is a link to the folder the window opened by its own path.
    ASSERT_TRUE(QFile::link(folder.dir().path(), dataHome.path(u"tolvenaar"_s)));
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    QFile::setPermissions(folder.path(encoded), QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = dictionary();
    QStringList said;
    toolkit::setBoxHandlerForTesting([&](const QString&, const QString& text) { said << text; },
                                     [&] {
                                         ADD_FAILURE() << "asked";
                                         return false;
                                     });
    start();
    addWordWith([&](AddWordDialog& dialog) {
        fill(dialog.dutchField(), u"zuurpruim"_s);
        fill(dialog.brammelsField(), u"zoerproem"_s);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // Why not, without a word of starting with the own list: it is the one open.
        const QString reason = dialog.reasonLine()->text();
        EXPECT_TRUE(reason.startsWith(u"De woordenlijst kan hier niet worden gewijzigd:"_s) &&
                    reason.contains(u"alleen-lezen"_s) && !reason.contains(u"--eigen"_s))
            << reason.toStdString();
    });
    EXPECT_EQ(said, QStringList());
    EXPECT_EQ(dictionary(), before);
}

TEST_F(AddWord, AListThatCannotBeReadSaysSoAndOffersNoCopy)
{
    // The dictionary damaged after the window opened it: a copy would meet the same line,
    // so the dialog says why, and nothing is asked or written.
    start();
    const QByteArray damaged = dictionary() + "6D6X\r\n";
    folder.write(QString::fromLatin1(lexicon::files::kDictionaryFile), damaged);
    QStringList questions;
    toolkit::setBoxHandlerForTesting(
        [&](const QString&, const QString& text) { questions << text; }, [] { return true; });
    addWordWith([&](AddWordDialog& dialog) {
        fill(dialog.dutchField(), u"zuurpruim"_s);
        fill(dialog.brammelsField(), u"zoerproem"_s);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.reasonLine()->text().contains(u"regel"_s))
            << dialog.reasonLine()->text().toStdString();
    });
    EXPECT_EQ(questions, QStringList());
    EXPECT_EQ(dictionary(), damaged);
    EXPECT_FALSE(QDir(dataHome.path(u"tolvenaar"_s)).exists());
}

} // namespace
