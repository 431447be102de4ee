// The command-line front end answers as the window does, on the same word list.

#include "app_fixture.h"
#include "cli/cli.h"
#include "rhyme_list_fixture.h"
#include "support/lists.h"
#include "toolkit/listbox.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using testsupport::itemsOf;

// A started main window beside runs of the command line on the same folder. The base class writes
// the word list in its constructor, so it is there before start() creates the windows, and each
// run is pointed to it with --map.
class CliAndWindow : public AppFixture
{
protected:
    CliAndWindow() { start(); }

    // The lines of a run that has to succeed, without their line feeds. "a\nb\n" splits into "a",
    // "b" and an empty piece, which is dropped; no output at all splits into one empty piece and
    // so gives an empty list.
    QStringList cliLines(const QStringList& arguments)
    {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        EXPECT_EQ(cli::run(QStringList{u"--map"_s, folder.dir().path()} + arguments, outStream,
                           errStream),
                  cli::kOk);
        outStream.flush();
        QStringList lines = out.split(u'\n');
        lines.removeLast(); // after the last line feed
        return lines;
    }

    // Picks the language and rhyme kind with the keyboard, types `text` into a field and
    // presses Enter.
    void search(int languageRow, QLineEdit* field, const QString& text, int kindRow = 0)
    {
        // Home goes to row 0 whatever the search before left selected, so that `row` presses of
        // Down end on that row: language row 1 is Brammels, kind row 1 is "klank".
        for (auto [selector, row] : {std::pair{form().sourceLanguageSelector(), languageRow},
                                     {form().rhymeKindSelector(), kindRow}}) {
            selector->setFocus();
            QTest::keyClick(selector, Qt::Key_Home);
            for (int down = 0; down < row; ++down)
                QTest::keyClick(selector, Qt::Key_Down);
        }
        field->setFocus();
        // Typing adds to what the field holds: without this, a search for "k" after one for "KRA"
        // could become one for "KRAk".
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(CliAndWindow, GiveTheSameLists)
{
    auto* found = form().searchList();
    auto* results = form().resultList();

    search(0, form().wordField(), u"KRA"_s);
    EXPECT_EQ(itemsOf(*found->model()), cliLines({u"woord"_s, u"nederlands"_s, u"KRA"_s}));
    // Two empty lists are equal too, and the click below needs a row to land on.
    ASSERT_GT(found->model()->rowCount(), 0);
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                      found->visualRect(found->model()->index(0, 0)).center());
    // The click chose the first row and so filled the result list; the question to the command
    // line takes that row to be "kraai".
    EXPECT_EQ(itemsOf(*results->model()), cliLines({u"vertaal"_s, u"nederlands"_s, u"kraai"_s}));

    search(1, form().wordField(), u"k"_s);
    EXPECT_EQ(itemsOf(*found->model()), cliLines({u"woord"_s, u"brammels"_s, u"k"_s}));
    search(1, form().endingField(), u"oa"_s, 0);
    EXPECT_EQ(itemsOf(*found->model()), cliLines({u"rijm"_s, u"brammels"_s, u"exact"_s, u"oa"_s}));
    search(0, form().endingField(), u"aa"_s, 1);
    EXPECT_EQ(itemsOf(*found->model()),
              cliLines({u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s}));
    EXPECT_GT(found->model()->rowCount(), 0);
}

TEST_F(CliAndWindow, TellTheLanguageOfAListedWordAlike)
{
    // A Dutch lookup lists the places' dialect names too: the window takes such a word as
    // Brammels (Ctrl+R switches to it), and the command line's JSON says so.
    search(0, form().wordField(), u"zul"_s);
    const QStringList words = itemsOf(*form().searchList()->model());
    ASSERT_EQ(words, (QStringList{u"Zullemoar"_s, u"Zulmaar"_s}));
    const QStringList json = cliLines({u"woord"_s, u"nederlands"_s, u"zul"_s, u"--json"_s});
    // With --json the whole answer is one line, an object whose "woorden" holds the words in the
    // order of the plain list.
    ASSERT_EQ(json.size(), 1);
    const QJsonArray listed =
        QJsonDocument::fromJson(json[0].toUtf8()).object()[u"woorden"_s].toArray();
    // The loop pairs both lists by row, so they have to be equally long.
    ASSERT_EQ(listed.size(), words.size());
    for (int row = 0; row < words.size(); ++row) {
        SCOPED_TRACE(words[row].toStdString());
        // Ctrl+R in the round before may have changed the language and the list, so each round
        // makes the lookup again.
        search(0, form().wordField(), u"zul"_s);
        auto* list = form().searchList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
        const QString inWindow = form().sourceLanguageSelector()->currentText();
        const QJsonObject cli = listed[row].toObject();
        EXPECT_EQ(cli[u"woord"_s].toString(), words[row]);
        // The selector says "Brammels Dialect" where the JSON says "Brammels". Every other JSON
        // name counts as Dutch here, which is why the exact names are checked once more after the
        // loop.
        EXPECT_EQ(inWindow, cli[u"taal"_s].toString() == u"Brammels"_s ? u"Brammels Dialect"_s
                                                                       : u"Nederlands"_s);
    }
    EXPECT_EQ(listed[0].toObject()[u"taal"_s].toString(), u"Brammels"_s);
    EXPECT_EQ(listed[1].toObject()[u"taal"_s].toString(), u"Nederlands"_s);
}

// The rhymes by sound, their endings and the syllables: the window and the command line
// with the same pronouncer.
class CliAndWindowBySound : public RhymeListFixture
{
protected:
    // Waits for the window's sounds before a test body runs, so that no search by sound is
    // compared while they are still being made.
    CliAndWindowBySound()
    {
        start();
        form().waitForSounds();
    }

    // Gives the run the fixture's own pronouncer, the one the window was created with, so that a
    // difference between the lists cannot come from the pronunciations. `err`, when given,
    // receives the messages, where the counts and the ending stand apart from the words.
    QStringList cliLines(const QStringList& arguments, QString* err = nullptr)
    {
        QString out;
        QString messages;
        QTextStream outStream(&out);
        QTextStream errStream(&messages);
        cli::Options options;
        options.pronouncer = [this] { return pronouncer; };
        EXPECT_EQ(cli::run(QStringList{u"--map"_s, folder.dir().path()} + arguments, outStream,
                           errStream, nullptr, options),
                  cli::kOk);
        outStream.flush();
        errStream.flush();
        if (err)
            *err = messages;
        QStringList lines = out.split(u'\n');
        lines.removeLast();
        return lines;
    }
};

TEST_F(CliAndWindowBySound, GiveTheSameRhymesEndingsAndCounts)
{
    struct Case
    {
        // Counted from 0: row 2 goes with "vol" on the command line, row 3 with "klinker".
        int kindRow;    // in "Soort rijm"
        // Pressed with Ctrl: 0 is all syllables, 2 and 3 are the same as --lettergrepen 2 and 3.
        Qt::Key choice; // of syllables
        bool withoutPlaces;
        QStringList cli; // the same question
    };
    const Case cases[] = {
        {2, Qt::Key_0, false, {u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s}},
        {3, Qt::Key_0, false, {u"rijm"_s, u"nederlands"_s, u"klinker"_s, u"inder"_s}},
        {2,
         Qt::Key_2,
         false,
         {u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s, u"--lettergrepen"_s, u"2"_s}},
        {2,
         Qt::Key_3,
         true,
         {u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s, u"--lettergrepen"_s, u"3"_s,
          u"--zonder-plaatsnamen"_s}},
    };
    QComboBox* kinds = form().rhymeKindSelector();
    QLineEdit* field = form().endingField();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cli.join(u' ').toStdString());
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Home);
        for (int i = 0; i < c.kindRow; ++i)
            QTest::keyClick(kinds, Qt::Key_Down);
        // Ctrl+P flips the setting, which stays from case to case, so it is pressed only when the
        // window differs from what the case asks.
        if (form().narrowing().withoutPlaces != c.withoutPlaces)
            QTest::keyClick(kinds, Qt::Key_P, Qt::ControlModifier);
        // Pressed in every case, also for all syllables, since an earlier choice would otherwise
        // still narrow the list.
        QTest::keyClick(kinds, c.choice, Qt::ControlModifier);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, u"inder"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QString err;
        const QStringList cli = cliLines(c.cli, &err);
        EXPECT_EQ(itemsOf(*form().searchList()->model()), cli);
        EXPECT_FALSE(cli.isEmpty());
        // The window's counter "[1 van 4]", the command line's "aantal: 1 van 4".
        if (c.choice != Qt::Key_0) {
            // Takes off the brackets: "[1 van 4]" has 9 characters, and the 7 from position 1 are
            // "1 van 4".
            const QString counter = form().counter()->text();
            EXPECT_TRUE(err.contains(u"aantal: "_s + counter.mid(1, counter.size() - 2)))
                << err.toStdString() << " " << counter.toStdString();
        }
    }

    // Ctrl+R and rijmop rhyme on the same ending (the place names still left out, all
    // syllables again), and count the word's syllables alike.
    QTest::keyClick(kinds, Qt::Key_0, Qt::ControlModifier);
    lookUp(u"Nederlands"_s, u"verhinder"_s);
    toolkit::ListBox* list = form().searchList();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex().data().toString(), u"verhinder"_s);
    // The accessible text is the word, a comma and the number of syllables, which the command line
    // gives as its first line. value(0) is an empty string when there is no line, so the
    // comparison fails instead of reading past the list.
    EXPECT_EQ(list->currentIndex().data(Qt::AccessibleTextRole).toString(),
              u"verhinder, "_s +
                  cliLines({u"lettergrepen"_s, u"nederlands"_s, u"verhinder"_s}).value(0) +
                  u" lettergrepen"_s);
    QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
    QString err;
    // The window rhymes with the settings the last case left, full rhyme (row 2) without place
    // names, so the command line has to be asked for "vol" and --zonder-plaatsnamen. A change to
    // the last case needs the same change here.
    const QStringList rhymes = cliLines(
        {u"rijmop"_s, u"nederlands"_s, u"verhinder"_s, u"vol"_s, u"--zonder-plaatsnamen"_s}, &err);
    // Neither side was given the ending: both have to derive "inder" from "verhinder", the window
    // in its ending field and the command line in its messages.
    EXPECT_EQ(form().endingField()->text(), u"inder"_s);
    EXPECT_TRUE(err.contains(u"uitgang: inder"_s)) << err.toStdString();
    EXPECT_EQ(itemsOf(*list->model()), rhymes);
    // A fixed number, so that two lists that are equally empty or equally short do not pass.
    EXPECT_EQ(rhymes.size(), 3);
}

} // namespace
