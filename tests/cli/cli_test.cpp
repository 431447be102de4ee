/*
 * Checks the command line program from outside, by its exit status, standard output and standard
 * error, and the line reader it uses for standard input. Nearly all tests run its code in this
 * process on a small word list written to a temporary folder; two use a copy of the sample list,
 * and one starts the program itself twice at a time. What a run writes to the folder or the cache
 * is still there for the next run in the same test, so the order of runs, removals and rewrites
 * matters. Expected lists follow from the fixture's few lines, so a change to those lines changes
 * many expected texts. Where two forms of an answer must agree (plain and JSON, one question and
 * many, with and without the kept order), a test builds one from the other.
 */
#include "cli/cli.h"
#include "cli/inputlines.h"
#include "cli/standardstreams.h"
#include "cli_runner.h"
#include "lexicon/files.h"
#include "lexicon/listlock.h"
#include "lexicon/loading.h"
#include "lexicon/remarks.h"
#include "search/ordercache.h"
#include "support/fixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>

using namespace Qt::StringLiterals;
using testsupport::cp1252;
using testsupport::encodedFile;

namespace {

using clitest::Result;
using clitest::runCli;

// Copies the sample word list's files into `folder` (the program may make its encoded
// files anew).
void copySampleTo(const testsupport::TempFolder& folder)
{
    // TOLVENAAR_SOURCE_DIR is a string literal given by the build; the compiler joins it with
    // "/data". The files are copied byte for byte, so their encoding doesn't matter here.
    const QDir sample(QStringLiteral(TOLVENAAR_SOURCE_DIR "/data"));
    for (const QString& name : sample.entryList(QDir::Files)) {
        QFile file(sample.filePath(name));
        // Leaves only this function when it fails. A caller has to wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well, or it would go on with half a word list.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        folder.write(name, file.readAll());
    }
}

// A pair refused: nothing on standard output, the reason on standard error.
void expectRefused(const Result& r, const char* reason)
{
    // A refused pair has the status of wrong use, unlike a pair that is fine but cannot be
    // written, which ends with kDataError. The reason is a part of the message, enough to tell one
    // refusal from another.
    EXPECT_EQ(r.status, cli::kUsage) << reason;
    EXPECT_EQ(r.out, QString());
    EXPECT_TRUE(r.err.startsWith(u"tolvenaar-cli: niet toegevoegd: "_s) &&
                r.err.contains(QString::fromUtf8(reason)))
        << r.err.toStdString();
}

// Gives each test a fresh folder with the three encoded files and a fresh cache folder, as
// googletest makes a new fixture object for every test. The members are built before the
// constructor's body writes the files.
class Cli : public ::testing::Test
{
protected:
    Cli()
    {
        // Six entries, one for each thing the tests look at: two Dutch words on one side, a word
        // translated twice (kraai), an accent as one byte (E9, é), an empty dialect side and
        // remarks on both sides. "leeg >" has to stay the fifth line, since the check of the word
        // list expects its findings there.
        write(lexicon::files::kDictionaryFile,
              {"maan > moa.", "kraai, kraaien > kroa.", "kraai > kroai.", "zee > z\xE9.", "leeg >",
               "wimpel: vlag > w (oud)."});
        // These groups make oa and oai rhyme by "vol": the tests expect kroai there for "oa",
        // while "klinker" gives only moa and kroa.
        write(lexicon::files::kRhymeFile, {"**", "oa", "oai"});
        // The Dutch name stands before the semicolon, the dialect name after it.
        write(lexicon::files::kPlacesFile, {"Zulmaar;Zullemoar", "Kroamdorp;Kroam"});
    }

    void write(const char* name, const std::vector<std::string>& lines)
    {
        // The lines go through encodedFile, so the folder holds the encoded form of the list.
        // Tests that want a plain source write it with folder.write themselves.
        folder.write(QString::fromLatin1(name), encodedFile(lines));
    }

    // Runs the program's code on the fixture's folder. The list is taken by value, so the caller's
    // own arguments stay as they were.
    Result run(QStringList arguments, const QByteArray& input = {})
    {
        // The path goes in first and "--map" before it, which gives "--map", path, then the
        // arguments.
        arguments.prepend(folder.dir().path());
        arguments.prepend(u"--map"_s);
        return runCli(arguments, input);
    }

    // Without "--map": for help and version, and for tests that put "--map" somewhere themselves.
    static Result runPlain(const QStringList& arguments) { return runCli(arguments); }

    testsupport::TempFolder folder;
    // What the program keeps between runs (the order of all words): in a folder of the
    // test's own.
    testsupport::TempFolder cache;
    // Has to be declared after the cache folder, because its initializer asks that folder for its
    // path and members are built in the order of their declaration.
    testsupport::ScopedEnvironment keptApart{"XDG_CACHE_HOME", cache.dir().path()};
};

// Plain answers go to standard output alone: a question that finds nothing, such as "x", still
// gives status kOk and here an empty standard error.
TEST_F(Cli, AnswersEveryCommandAsTheWindowDoes)
{
    struct Case
    {
        QStringList arguments;
        QString out;
    };
    // Rhyme lists are ordered from the end of the word backwards: moa (a, o, m) comes before kroa
    // (a, o, r, k), and kroai (i, a, o) after both. A Dutch lookup also lists a place's dialect
    // name, hence Zullemoar under "z", while a Brammels lookup of "kro" gives Kroam without
    // Kroamdorp. The remark "(oud)" is left out of a translation, and the empty dialect side of
    // "leeg" shows as an empty word, or with --kaal as no line.
    const Case cases[] = {
        {{u"woord"_s, u"nederlands"_s, u"KRA"_s}, u"kraai\nkraaien\n"_s},
        {{u"woord"_s, u"nederlands"_s, u"z"_s}, u"zee\nZullemoar\nZulmaar\n"_s},
        {{u"woord"_s, u"brammels"_s, u"kro"_s}, u"kroa\nkroai\nKroam\n"_s},
        {{u"woord"_s, u"brammels"_s, u"x"_s}, QString()},
        {{u"rijm"_s, u"brammels"_s, u"exact"_s, u"oa"_s}, u"moa\nkroa\n"_s},
        {{u"rijm"_s, u"brammels"_s, u"klank"_s, u"OA"_s}, u"moa\nkroa\nkroai\n"_s},
        {{u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s}, u"kraai\nmaan\nZulmaar\n"_s},
        // Brammels rhymes by sound: through the rhyme groups, or the runs of vowels.
        {{u"rijm"_s, u"brammels"_s, u"vol"_s, u"oa"_s}, u"moa\nkroa\nkroai\n"_s},
        {{u"rijm"_s, u"brammels"_s, u"klinker"_s, u"oa"_s}, u"moa\nkroa\n"_s},
        {{u"lettergrepen"_s, u"brammels"_s, u"kroai"_s}, u"1\n"_s},
        {{u"vertaal"_s, u"nederlands"_s, u"kraai"_s},
         u"\n    kroa\t(Brammels)\n\n    kroai\t(Brammels)\n"_s},
        {{u"vertaal"_s, u"nederlands"_s, u"kraai"_s, u"--kaal"_s}, u"kroa\nkroai\n"_s},
        {{u"vertaal"_s, u"nederlands"_s, u"wimpel"_s, u"--kaal"_s}, u"w\n"_s},
        {{u"vertaal"_s, u"nederlands"_s, u"leeg"_s}, u"\n    \t(Brammels)\n"_s},
        {{u"vertaal"_s, u"nederlands"_s, u"leeg"_s, u"--kaal"_s}, QString()},
        {{u"vertaal"_s, u"brammels"_s, u"zé"_s}, u"\n    zee\t(Nederlands)\n"_s},
        {{u"vertaal"_s, u"brammels"_s, u"Kroam"_s}, u"\n    Kroamdorp\t(Plaatsnaam)\n"_s},
        {{u"info"_s},
         u"- 6 Brammelse woorden\n- 2 Brammelse namen van steden, dorpen en wijken\n"_s},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, as all cases share the checks below.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Result result = run(c.arguments);
        EXPECT_EQ(result.status, cli::kOk);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, QString());
    }
}

// The count goes to standard error, so that standard output stays a bare list of words that
// another program can read.
TEST_F(Cli, NarrowsARhymeListAndSaysHowManyOfTheWordsFoundItShows)
{
    // Without a pronouncer, the syllables of the spelling: Zulmaar 2, the others 1. The count
    // of the words found (the place names left out are not) stands beside a list narrowed
    // to a number of syllables.
    struct Case
    {
        QStringList arguments;
        QString out;
        QString err;
    };
    // The options may stand before the command, between its arguments or after them. For "aa" the
    // words are kraai, maan and Zulmaar: two syllables leave Zulmaar, "1 van 3"; without place
    // names the total drops to 2 as well, "0 van 2". Leaving out place names alone prints no
    // count. With rijmop the ending comes before the count, and "exact" finds only moa and kroa,
    // so six syllables give "0 van 2".
    const Case cases[] = {
        {{u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s, u"--zonder-plaatsnamen"_s},
         u"kraai\nmaan\n"_s,
         QString()},
        {{u"--zonder-plaatsnamen"_s, u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s},
         u"kraai\nmaan\n"_s,
         QString()},
        {{u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s, u"--lettergrepen"_s, u"2"_s},
         u"Zulmaar\n"_s,
         u"aantal: 1 van 3\n"_s},
        {{u"rijm"_s, u"nederlands"_s, u"klank"_s, u"--lettergrepen"_s, u"1"_s, u"aa"_s},
         u"kraai\nmaan\n"_s,
         u"aantal: 2 van 3\n"_s},
        {{u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s, u"--lettergrepen"_s, u"2"_s,
          u"--zonder-plaatsnamen"_s},
         QString(),
         u"aantal: 0 van 2\n"_s},
        {{u"rijmop"_s, u"brammels"_s, u"kroa"_s, u"--lettergrepen"_s, u"1"_s},
         u"moa\nkroa\nkroai\n"_s,
         u"uitgang: oa\naantal: 3 van 3\n"_s},
        {{u"rijmop"_s, u"brammels"_s, u"kroa"_s, u"exact"_s, u"--lettergrepen"_s, u"6"_s},
         QString(),
         u"uitgang: oa\naantal: 0 van 2\n"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Result result = run(c.arguments);
        EXPECT_EQ(result.status, cli::kOk);
        EXPECT_EQ(result.out, c.out);
        // Compared whole, so a count printed where none is expected fails too.
        EXPECT_EQ(result.err, c.err);
    }
}

// Without a pronouncer (espeak-ng missing), the Dutch words have no pronunciation: the
// rhymes by sound say that they cannot be had (not that their list is waiting for more),
// the syllables follow the spelling.
TEST_F(Cli, WithoutPronunciationsSaysTheRhymesBySoundCannotBeHad)
{
    // A missing pronouncer is no failure of the run: the status stays kOk and the explanation
    // stands on standard error.
    const Result full = run({u"rijm"_s, u"nederlands"_s, u"vol"_s, u"aa"_s});
    EXPECT_EQ(full.status, cli::kOk);
    EXPECT_EQ(full.err, u"tolvenaar-cli: de uitspraak van Nederlandse woorden is niet te krijgen "
                        "(espeak-ng met de Nederlandse stem ontbreekt): vol en klinker vinden in "
                        "het Nederlands niets\n"_s);
    // JSON carries the same news as a field, so a reader of the JSON needs no standard error.
    // "onvolledig" has to be absent, as it would promise that asking again gives more.
    const QJsonObject json =
        QJsonDocument::fromJson(
            run({u"rijm"_s, u"nederlands"_s, u"klinker"_s, u"aa"_s, u"--json"_s}).out.toUtf8())
            .object();
    EXPECT_EQ(json[u"zonder_uitspraak"_s], QJsonValue(true));
    EXPECT_FALSE(json.contains(u"onvolledig"_s));
    // Brammels needs none; nor do the kinds by letters.
    EXPECT_FALSE(run({u"rijm"_s, u"brammels"_s, u"vol"_s, u"oa"_s, u"--json"_s})
                     .out.contains(u"zonder_uitspraak"_s));
    // "klank" compares letters, so Dutch words are found without a pronunciation and no message is
    // due.
    EXPECT_EQ(run({u"rijm"_s, u"nederlands"_s, u"klank"_s, u"aa"_s}).err, QString());
    // Zulmaar: two runs of vowels.
    EXPECT_EQ(run({u"lettergrepen"_s, u"nederlands"_s, u"Zulmaar kraai"_s}).out, u"3\n"_s);
}

// The same near words come out in two ways: spelling gives them as its answer on standard output,
// woord as a hint on standard error, where they cannot be taken for words found.
TEST_F(Cli, SuggestsNearWordsWhenNothingIsFound)
{
    // spelling: whether the text is a word of the list, then the near words, each with its
    // language, best first, and status 0 also when there are none.
    const Result spelling = run({u"spelling"_s, u"brammels"_s, u" KROO "_s});
    EXPECT_EQ(spelling.status, cli::kOk);
    // The words of the language asked come first, then those of the other one, each group with its
    // best match in front. The text was given as " KROO ", so blanks and capitals play no part.
    EXPECT_EQ(
        spelling.out,
        u"onbekend\nkroa\tBrammels\nkroai\tBrammels\nKroam\tBrammels\nkraai\tNederlands\nkraaien\tNederlands\n"_s);
    // With nothing near enough, the verdict is the only line.
    EXPECT_EQ(run({u"spelling"_s, u"nederlands"_s, u"qqqq"_s}).out, u"onbekend\n"_s);
    EXPECT_EQ(run({u"spelling"_s, u"nederlands"_s, u"qqqq"_s}).status, cli::kOk);

    // woord: nothing on standard output, the near words on standard error.
    const Result word = run({u"woord"_s, u"brammels"_s, u"kroo"_s});
    EXPECT_EQ(word.status, cli::kOk);
    EXPECT_EQ(word.out, QString());
    // Here a word of the language asked stands bare and only one of the other language names it,
    // whereas spelling names the language on each line.
    EXPECT_EQ(word.err,
              u"Bedoelde u:\nkroa\nkroai\nKroam\nkraai – Nederlands\nkraaien – Nederlands\n"_s);

    // Blanks around the text and letter case never hide a word.
    EXPECT_EQ(run({u"woord"_s, u"nederlands"_s, u" KRAAI "_s}).out, u"kraai\nkraaien\n"_s);
    // Without a text there is no question, which is wrong use and not an empty answer.
    EXPECT_EQ(run({u"spelling"_s, u"brammels"_s}).status, cli::kUsage);
    // Invisible characters pasted with a word are left out; the languages as spelling
    // prints them are taken too.
    EXPECT_EQ(run({u"woord"_s, u"Nederlands"_s, u"\u200Fkraai\u200B"_s}).out,
              u"kraai\nkraaien\n"_s);
}

// Asks each question twice, plain and as JSON, and wants the same verdict from both.
TEST_F(Cli, SpellingSaysWhetherTheTextItselfIsAWordOfTheList)
{
    // A word of the language asked, spelled as it is but for letter case and blanks: its
    // accents count, a beginning of a word is none, nor is a word of the other language.
    // A place's dialect name is Brammels, its Dutch name Dutch.
    const struct
    {
        // Language and text are kept as UTF-16 literals and turned into a QString in the loop.
        const char16_t* language;
        const char16_t* text;
        bool known;
    } cases[] = {
        {u"brammels", u"kroa", true},      {u"brammels", u" KROA ", true},
        {u"brammels", u"kro", false},      {u"nederlands", u"kroa", false},
        {u"brammels", u"z\u00E9", true},   {u"brammels", u"ze", false},
        {u"brammels", u"Zullemoar", true}, {u"nederlands", u"zullemoar", false},
        {u"nederlands", u"zulmaar", true}, {u"brammels", u"Zulmaar", false},
        {u"nederlands", u"kraaien", true}, {u"nederlands", u"\u200Bmaan", true},
    };
    for (const auto& c : cases) {
        const QString language = QString::fromUtf16(c.language);
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(QString(language + u' ' + text).toStdString());
        const Result plain = run({u"spelling"_s, language, text});
        EXPECT_EQ(plain.status, cli::kOk);
        // Only the first line is the verdict. Near words may follow it, as they do for "kro", and
        // are not compared here.
        EXPECT_EQ(plain.out.section(u'\n', 0, 0), c.known ? u"bekend"_s : u"onbekend"_s);
        const QJsonDocument json =
            QJsonDocument::fromJson(run({u"spelling"_s, language, text, u"--json"_s}).out.toUtf8());
        EXPECT_EQ(json[u"bekend"_s], QJsonValue(c.known));
    }
}

// vertaal shows the meanings and the words to see as well that the sample word list gives:
// plain after the label, with --kaal not at all, in JSON as "betekenis" and "zie_ook".
TEST(CliTranslate, ShowsTheMeaningsAndWordsToSeeAsWellOfTheSampleList)
{
    // Uses a copy of the sample list and not the small fixture, because the meanings and
    // references come from there.
    testsupport::TempFolder copy;
    const testsupport::TempFolder cache;
    // Declared after the cache folder whose path it takes, and kept until the end of the test, so
    // that every run below has its cache there.
    const testsupport::ScopedEnvironment keptApart("XDG_CACHE_HOME", cache.dir().path());
    // Stops the test when a file could not be copied; an ASSERT inside the helper would end only
    // the helper.
    ASSERT_NO_FATAL_FAILURE(copySampleTo(copy));
    // A line whose only part is a reference, far from the line of the same dialect word.
    const QString source = u"brammels woordenboek.txt"_s;
    // Puts one line before and one after the sample's own lines, so the two entries for "kroek"
    // stand at opposite ends of the table. The last line needs the sample to end with a line end,
    // or it would run on from the line before.
    copy.write(source, "pot > kroek.\n" + copy.read(source) + "z. ook: kan > kroek.\n");
    // Does for the copied list what the fixture's run does for the small one.
    const auto cli = [&](const QStringList& arguments) {
        return runCli(QStringList{u"--map"_s, copy.dir().path()} + arguments);
    };
    struct Case
    {
        QString language;
        QString word;
        // One word is expected in three forms: the default text, the text with --kaal, and the
        // JSON line without its line end, which the check adds.
        QString plain;
        QString bare;
        QString json;
    };
    // In the plain form each translation has an empty line before it, then four spaces, the word,
    // a tab and the label, and a meaning after a second tab. The JSON can be compared as text
    // because Qt writes an object's keys in sorted order: "betekenis", "soort", "woord",
    // "zie_ook". A key without a value is left out, as for "goan", which has no meaning beside
    // "gon" with "weggaan".
    const Case cases[] = {
        {u"nederlands"_s, u"bank"_s,
         u"\n    bank\t(Brammels)\tgeldbank\n\n    baank\t(Brammels)\tzitbank\n"_s,
         u"bank\nbaank\n"_s,
         uR"({"vertalingen":[{"betekenis":"geldbank","soort":"Brammels","woord":"bank"},)"
         uR"({"betekenis":"zitbank","soort":"Brammels","woord":"baank"}],"woord":"bank"})"_s},
        {u"brammels"_s, u"baank"_s, u"\n    bank\t(Nederlands)\tzitbank\n"_s, u"bank\n"_s,
         uR"({"vertalingen":[{"betekenis":"zitbank","soort":"Nederlands","woord":"bank"}],)"
         uR"("woord":"baank"})"_s},
        {u"nederlands"_s, u"gaan"_s, u"\n    goan\t(Brammels)\n\n    gon\t(Brammels)\tweggaan\n"_s,
         u"goan\ngon\n"_s,
         uR"({"vertalingen":[{"soort":"Brammels","woord":"goan"},)"
         uR"({"betekenis":"weggaan","soort":"Brammels","woord":"gon"}],"woord":"gaan"})"_s},
        {u"nederlands"_s, u"huis"_s, u"\n    hoês\t(Brammels)\n    zie ook: woning\n"_s,
         u"hoês\n"_s,
         uR"({"vertalingen":[{"soort":"Brammels","woord":"hoês","zie_ook":["woning"]}],)"
         uR"("woord":"huis"})"_s},
        {u"nederlands"_s, u"kermis"_s, u"\n    kèrremis\t(Brammels)\tjaarmarkt\n"_s,
         u"kèrremis\n"_s,
         uR"({"vertalingen":[{"betekenis":"jaarmarkt","soort":"Brammels","woord":"kèrremis"}],)"
         uR"("woord":"kermis"})"_s},
        {u"nederlands"_s, u"feest"_s,
         u"\n    fis\t(Brammels)\n\n    kèrremis\t(Brammels)\n    zie ook: vermaak\n"_s,
         u"fis\nkèrremis\n"_s,
         uR"({"vertalingen":[{"soort":"Brammels","woord":"fis"},)"
         uR"({"soort":"Brammels","woord":"kèrremis","zie_ook":["vermaak"]}],"woord":"feest"})"_s},
        {u"nederlands"_s, u"wagen"_s, u"\n    wage\t(Brammels)\n    zie ook: kar\n"_s, u"wage\n"_s,
         uR"({"vertalingen":[{"soort":"Brammels","woord":"wage","zie_ook":["kar"]}],)"
         uR"("woord":"wagen"})"_s},
        {u"nederlands"_s, u"woning"_s, u"\n    wönning\t(Brammels)\n    zie ook: huis\n"_s,
         u"wönning\n"_s,
         uR"({"vertalingen":[{"soort":"Brammels","woord":"wönning","zie_ook":["huis"]}],)"
         uR"("woord":"woning"})"_s},
        // The reference of a translation without a word: under it, not under the other;
        // left out of JSON with it.
        {u"brammels"_s, u"kroek"_s,
         u"\n    pot\t(Nederlands)\n\n    \t(Nederlands)\n    zie ook: kan\n"_s, u"pot\n"_s,
         uR"({"vertalingen":[{"soort":"Nederlands","woord":"pot"}],"woord":"kroek"})"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const Result plain = cli({u"vertaal"_s, c.language, c.word});
        EXPECT_EQ(plain.status, cli::kOk);
        EXPECT_EQ(plain.out, c.plain);
        EXPECT_EQ(cli({u"vertaal"_s, c.language, c.word, u"--kaal"_s}).out, c.bare);
        EXPECT_EQ(cli({u"vertaal"_s, c.language, c.word, u"--json"_s}).out, c.json + u'\n');
    }
}

// rijmop gives what rijm gives for the word's rhyme ending, which it tells on standard
// error; on the sample word list, both languages and both kinds.
TEST(CliRhymesOnAWord, GivesWhatRijmGivesForTheWordsEnding)
{
    // A copy of the sample word list: the program may make its encoded files anew.
    testsupport::TempFolder copy;
    // A cache folder of its own, as in the fixture, which this test doesn't use.
    const testsupport::TempFolder cache;
    const testsupport::ScopedEnvironment keptApart("XDG_CACHE_HOME", cache.dir().path());
    ASSERT_NO_FATAL_FAILURE(copySampleTo(copy));
    const QString data = copy.dir().path();
    // Every question goes to the copied list, so both commands compared below read the same words.
    const auto cli = [&](const QStringList& arguments) {
        return runCli(QStringList{u"--map"_s, data} + arguments);
    };
    struct Case
    {
        QString language;
        QString word;
        QString kind; // empty: the default, klank
        // What rijmop should find and print as the ending, and what rijm is then asked for.
        QString ending;
    };
    // The ending starts at the last run of vowels: "kroan" gives "oan". A word without vowels,
    // such as "brrr" or ten thousand k's, is its own ending. The long words show that length is no
    // obstacle, and the emoji, two UTF-16 units, has to come through whole.
    const Case cases[] = {
        {u"brammels"_s, u"kroan"_s, QString(), u"oan"_s},
        {u"brammels"_s, u"Kroai"_s, u"exact"_s, u"oai"_s},
        {u"brammels"_s, u"bloêm"_s, u"klank"_s, u"oêm"_s},
        {u"nederlands"_s, u"kraai"_s, QString(), u"aai"_s},
        {u"nederlands"_s, u"brrr"_s, u"exact"_s, u"brrr"_s},
        {u"brammels"_s, QString(10'000, u'k'), u"exact"_s, QString(10'000, u'k')},
        {u"brammels"_s, QString(10'000, u'k') + u"roan"_s, QString(), u"oan"_s},
        {u"nederlands"_s, u"moa😀"_s, QString(), u"oa😀"_s},
    };
    for (const Case& c : cases) {
        // Cut to 20 characters, or a failure would print a word of ten thousand.
        SCOPED_TRACE(c.word.left(20).toStdString());
        QStringList arguments{u"rijmop"_s, c.language, c.word};
        if (!c.kind.isEmpty())
            arguments << c.kind;
        const Result onWord = cli(arguments);
        // rijm is given "klank" by name where rijmop was left to its default, which checks that
        // the default is indeed klank.
        const Result onEnding =
            cli({u"rijm"_s, c.language, c.kind.isEmpty() ? u"klank"_s : c.kind, c.ending});
        EXPECT_EQ(onWord.status, cli::kOk);
        // Compared whole: the ending is the only thing rijmop adds, and it stays off the list
        // itself.
        EXPECT_EQ(onWord.err, u"uitgang: "_s + c.ending + u'\n');
        EXPECT_EQ(onWord.out, onEnding.out);
    }
    // "rond" is no kind of rhyme; the next call lacks its word.
    EXPECT_EQ(cli({u"rijmop"_s, u"brammels"_s, u"kroan"_s, u"rond"_s}).status, cli::kUsage);
    EXPECT_EQ(cli({u"rijmop"_s, u"brammels"_s}).status, cli::kUsage);
}

// Each case has to fail before anything is answered: status kUsage, an empty standard output and
// the usage text on standard error.
TEST_F(Cli, RefusesWrongUseWithTheUsageText)
{
    // The first case is a run with only the folder given. The number of syllables has to be a
    // single digit from 1 to 6 exactly: "03", " 3" and "2.5" are refused, not read as near enough.
    // An option that takes a value needs one and may be given once, and each command refuses the
    // options that belong to others, such as --json for controleer, voegtoe and hunspell.
    const QStringList cases[] = {
        {},
        {u"zoek"_s, u"nederlands"_s, u"kr"_s},
        {u"woord"_s, u"nederlands"_s},
        {u"woord"_s, u"nederlands"_s, u"kr"_s, u"extra"_s},
        {u"woord"_s, u"frans"_s, u"kr"_s},
        {u"rijm"_s, u"brammels"_s, u"zacht"_s, u"oa"_s},
        {u"vertaal"_s, u"brammels"_s, u"kroa"_s, u"--bloot"_s},
        {u"info"_s, u"nu"_s},
        {u"voegtoe"_s, u"kraai"_s, u"kroai"_s, u"--json"_s},
        {u"--json"_s, u"controleer"_s},
        // The narrowing of a rhyme list: 1 to 6 syllables, for rijm and rijmop alone.
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"0"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"7"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"-1"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"03"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"2.5"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"twee"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u" 3"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, QString()},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"--lettergrepen"_s, u"2"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen"_s, u"2"_s,
         u"--lettergrepen"_s, u"2"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--lettergrepen=2"_s},
        {u"woord"_s, u"brammels"_s, u"kr"_s, u"--lettergrepen"_s, u"2"_s},
        {u"vertaal"_s, u"brammels"_s, u"kroa"_s, u"--zonder-plaatsnamen"_s},
        {u"lettergrepen"_s, u"brammels"_s, u"kroa"_s, u"--lettergrepen"_s, u"1"_s},
        {u"lettergrepen"_s, u"brammels"_s},
        {u"lettergrepen"_s, u"frans"_s, u"kroa"_s},
        {u"rijm"_s, u"brammels"_s, u"volrijm"_s, u"oa"_s},
        {u"rijmop"_s, u"brammels"_s, u"kroa"_s, u"klinkers"_s},
        // A meaning, for voegtoe alone, once, with its text.
        {u"voegtoe"_s, u"bank"_s, u"baank"_s, u"--betekenis"_s},
        {u"voegtoe"_s, u"bank"_s, u"baank"_s, u"--betekenis"_s, u"a"_s, u"--betekenis"_s, u"b"_s},
        {u"voegtoe"_s, u"bank"_s, u"--betekenis"_s, u"zitbank"_s},
        {u"vertaal"_s, u"nederlands"_s, u"bank"_s, u"--betekenis"_s, u"zitbank"_s},
        // hunspell: one folder, no JSON.
        {u"hunspell"_s},
        {u"hunspell"_s, u"uit"_s, u"meer"_s},
        {u"hunspell"_s, u"uit"_s, u"--json"_s},
        {u"hunspell"_s, u"uit"_s, u"--lettergrepen"_s, u"2"_s},
        // An empty name is no folder or file.
        {u"hunspell"_s, u""_s},
        {u"nakijken"_s, u"brammels"_s, u""_s},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Result result = run(arguments);
        EXPECT_EQ(result.status, cli::kUsage);
        EXPECT_EQ(result.out, QString());
        EXPECT_THAT(result.err.toStdString(), ::testing::HasSubstr("Gebruik:"));
    }
    // "--map" without its folder. The fixture's run cannot ask this, since it puts a complete
    // "--map" in front.
    EXPECT_EQ(runPlain({u"--map"_s}).status, cli::kUsage);
}

// Runs hunspell twice: into a folder that doesn't exist yet, and into a path already taken by a
// file.
TEST_F(Cli, WritesTheSpellingDictionaryAndSaysWhatItWrote)
{
    testsupport::TempFolder target;
    // Inside a temporary folder apart from the word list, so the files written cannot mix with the
    // list's own.
    const QDir into(target.path(u"woordenboek"_s)); // made by the command
    const Result r = run({u"HUNSPELL"_s, into.path()});
    EXPECT_EQ(r.status, cli::kOk) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    // The paths are printed absolute and with the platform's separators, so the expected text is
    // built with the same Qt calls.
    EXPECT_EQ(r.out, QString(u"geschreven: "_s +
                             QDir::toNativeSeparators(into.absoluteFilePath(u"brammels.dic"_s)) +
                             u"\ngeschreven: "_s +
                             QDir::toNativeSeparators(into.absoluteFilePath(u"brammels.aff"_s)) +
                             u"\ngeschreven: "_s +
                             QDir::toNativeSeparators(into.absoluteFilePath(u"brammels.oxt"_s)) +
                             u"\nwoorden: 8\n"_s));
    // The dialect words (each word of "w (oud)") and the places' dialect names, in the
    // tables' order, in UTF-8.
    QFile dic(into.filePath(u"brammels.dic"_s));
    ASSERT_TRUE(dic.open(QIODevice::ReadOnly));
    // The first line of a hunspell .dic file is the number of words. The fixture gives moa, kroa,
    // kroai, zé, then w and oud from one entry, and the two places: 8. The entry with the empty
    // dialect side adds no line.
    EXPECT_EQ(QString::fromUtf8(dic.readAll()),
              u"8\nmoa\nkroa\nkroai\nzé\nw\noud\nZullemoar\nKroam\n"_s);
    // Of the other two files only their presence with some content is checked; the exact words are
    // checked in the .dic file.
    EXPECT_TRUE(QFileInfo(into.filePath(u"brammels.aff"_s)).size() > 0);
    EXPECT_TRUE(QFileInfo(into.filePath(u"brammels.oxt"_s)).size() > 0);

    // A folder that cannot be made: said with its path, as a file that cannot be written.
    target.write(u"bestand"_s, "geen map");
    // The target's name belongs to a plain file here, so no folder can be made. That is
    // kDataError, as the command itself was used rightly.
    const Result failed = run({u"hunspell"_s, target.path(u"bestand"_s)});
    EXPECT_EQ(failed.status, cli::kDataError);
    EXPECT_EQ(failed.out, QString());
    EXPECT_THAT(failed.err.toStdString(),
                ::testing::HasSubstr("Het spellingwoordenboek kon niet geschreven worden"));
    EXPECT_THAT(
        failed.err.toStdString(),
        ::testing::HasSubstr(QDir::toNativeSeparators(target.path(u"bestand"_s)).toStdString()));
}

// Runs each command in two spellings and compares the whole answers. The text asked for is the
// same in both, so only the words of the command differ.
TEST_F(Cli, TakesTheWordsOfACommandInAnyCase)
{
    // As the window spells a language, in capitals, in small letters: the same answers.
    struct Case
    {
        QStringList spelled;
        QStringList small;
    };
    const Case cases[] = {
        {{u"Woord"_s, u"Nederlands"_s, u"kr"_s}, {u"woord"_s, u"nederlands"_s, u"kr"_s}},
        {{u"RIJM"_s, u"BRAMMELS"_s, u"Klank"_s, u"oa"_s},
         {u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s}},
        {{u"rijmop"_s, u"Brammels"_s, u"kroa"_s, u"EXACT"_s},
         {u"rijmop"_s, u"brammels"_s, u"kroa"_s, u"exact"_s}},
        {{u"Vertaal"_s, u"Brammels"_s, u"kroa"_s, u"--kaal"_s},
         {u"vertaal"_s, u"brammels"_s, u"kroa"_s, u"--kaal"_s}},
        {{u"INFO"_s}, {u"info"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spelled.join(u' ').toStdString());
        const Result spelled = run(c.spelled);
        const Result small = run(c.small);
        EXPECT_EQ(spelled.status, cli::kOk) << spelled.err.toStdString();
        // Two empty answers would be equal too, so the small spelling has to find something.
        EXPECT_FALSE(small.out.isEmpty());
        EXPECT_EQ(spelled.out, small.out);
        EXPECT_EQ(spelled.err, small.err);
    }
}

// Neither call gets a folder: the answers need no word list and go to standard output with status
// kOk.
TEST_F(Cli, ExplainsItselfAndTellsItsVersion)
{
    const Result help = runPlain({u"--help"_s});
    EXPECT_EQ(help.status, cli::kOk);
    EXPECT_EQ(runPlain({u"-h"_s}).out, help.out);
    // A sample of words and not the full text, so the help can be reworded as long as these stay
    // in it.
    for (const char* word : {"woord", "rijm", "vertaal", "info", "--map", "--kaal", "Opdrachten",
                             "klinker", "vol", "lettergrepen", "--lettergrepen N",
                             "--zonder-plaatsnamen", "6 of meer", "uitspraak uitwerken"})
        EXPECT_THAT(help.out.toStdString(), ::testing::HasSubstr(word));
    const Result version = runPlain({u"--version"_s});
    EXPECT_EQ(version.status, cli::kOk);
    // MatchesRegex takes the whole text, so the version is one line with nothing around it.
    EXPECT_THAT(version.out.toStdString(), ::testing::MatchesRegex("tolvenaar-cli [0-9.]+\n"));
}

// All missing files are named in one run, the dictionary before the places, so the user doesn't
// meet them one by one.
TEST_F(Cli, ReportsMissingFilesInTheWindowsOrderWithTheFolderAndWhatToDo)
{
    // The rhyme file stays, and the expected lines don't mention it.
    folder.dir().remove(QString::fromLatin1(lexicon::files::kDictionaryFile));
    folder.dir().remove(QString::fromLatin1(lexicon::files::kPlacesFile));
    const Result result = run({u"info"_s});
    EXPECT_EQ(result.status, cli::kMissingData);
    EXPECT_EQ(result.out, QString());
    const QStringList lines = result.err.split(u'\n');
    // The lines are indexed below: two messages, an empty line, then the folder at index 3.
    // Stopping here keeps a shorter message from being read past its end.
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 3), (QStringList{u"Brammels woordenboek niet gevonden !"_s,
                                            u"Plaatsnamen bestand niet gevonden !"_s, QString()}));
    EXPECT_EQ(lines[3],
              u"Gezocht in de map: "_s + QDir::toNativeSeparators(folder.dir().absolutePath()));
    EXPECT_TRUE(result.err.contains(u"tolvenaar-cli --map MAP"_s));
}

TEST_F(Cli, ReportsALineThatCannotBeDecodedWithItsFileAndLine)
{
    folder.write(QString::fromLatin1(lexicon::files::kPlacesFile), encodedFile({"a;b"}) + "6Z\r\n");
    const Result result = run({u"woord"_s, u"nederlands"_s, u"kr"_s});
    // One unreadable line ends the whole run: the question is answered not even in part, though
    // the dictionary itself is fine.
    EXPECT_EQ(result.status, cli::kDataError);
    EXPECT_EQ(result.out, QString());
    EXPECT_THAT(result.err.toStdString(),
                ::testing::MatchesRegex("'\\$6Z' is not a valid integer value\nBestand: "
                                        ".*plaatsnamen.ger, regel 2\n"));
}

// Goes through the states of the folder in turn: the encoded file alone, a clean plain source
// beside it, a source with faults, and at last no places file. Each step builds on what the one
// before left.
TEST_F(Cli, ChecksTheWordListForItsMakersWithoutConvertingAnything)
{
    // The fixture's encoded dictionary holds "leeg >" (line 5) on purpose.
    const QString encoded = lexicon::files::displayName(
        folder.dir().filePath(QString::fromLatin1(lexicon::files::kDictionaryFile)));
    const Result fixture = run({u"controleer"_s});
    EXPECT_EQ(fixture.status, cli::kFindings);
    // One line gives two findings. Without a point at the end the last character is dropped, here
    // the ">", and the dialect side is empty besides.
    EXPECT_EQ(fixture.out,
              encoded +
                  u":5: de regel eindigt niet op een punt: het laatste teken, '>', valt weg\n"_s +
                  encoded + u":5: geeft een leeg Brammels woord\n"_s + u"2 meldingen.\n"_s);

    // A plain source beside its encoded file comes first.
    folder.write(QString::fromLatin1(lexicon::files::kDictionarySource), "maan > moa.\n");
    // The encoded file still holds "leeg >", yet nothing is reported: once there is a plain
    // source, that file is the one checked.
    EXPECT_EQ(run({u"controleer"_s}).out, u"Geen meldingen.\n"_s);
    EXPECT_EQ(run({u"controleer"_s}).status, cli::kOk);

    const QString source = QString::fromLatin1(lexicon::files::kDictionarySource);
    // Two equal lines without a point give three findings: the missing point twice and the
    // repeated line once, reported at the second line with the number of the first.
    folder.write(source, "maan > moa\nmaan > moa\n");
    // Read while source and encoded file differ, so a conversion during the check would show as a
    // change of these bytes.
    const QByteArray encodedBefore =
        folder.read(QString::fromLatin1(lexicon::files::kDictionaryFile));
    const Result checked = run({u"controleer"_s});
    EXPECT_EQ(checked.status, cli::kFindings);
    const QString file = lexicon::files::displayName(folder.dir().filePath(source));
    EXPECT_EQ(
        checked.out,
        file + u":1: de regel eindigt niet op een punt: het laatste teken, 'a', valt weg\n"_s +
            file + u":2: de regel eindigt niet op een punt: het laatste teken, 'a', valt weg\n"_s +
            file + u":2: dezelfde regel als regel 1\n"_s + u"3 meldingen.\n"_s);
    // The check reads and reports only. The commands that answer questions do take over the plain
    // source first.
    EXPECT_EQ(folder.read(QString::fromLatin1(lexicon::files::kDictionaryFile)), encodedBefore);

    // With neither form of the places file there, the check cannot run: kMissingData, not
    // kFindings. The message names the plain source, the file that the makers edit.
    folder.dir().remove(QString::fromLatin1(lexicon::files::kPlacesFile));
    const Result missing = run({u"controleer"_s});
    EXPECT_EQ(missing.status, cli::kMissingData);
    EXPECT_TRUE(missing.err.contains(QString::fromLatin1(lexicon::files::kPlacesSource)));
    EXPECT_EQ(run({u"controleer"_s, u"extra"_s}).status, cli::kUsage);
}

// The encoded file says moa and the newer source moan. Only moan is found, so the source takes the
// place of the encoded entries and is not added to them.
TEST_F(Cli, ConvertsThePlainSourcesFirst)
{
    folder.write(QString::fromLatin1(lexicon::files::kDictionarySource), "maan > moan.\n");
    EXPECT_EQ(run({u"woord"_s, u"brammels"_s, u"moa"_s}).out, u"moan\n"_s);
}

} // namespace

namespace {

// Adds a pair, looks it up in separate runs, and then checks that refused pairs leave the files as
// they are.
TEST_F(Cli, AddsAPairFoundAtOnceAndRefusesWhatTheListCouldNotRead)
{
    const QString source = QString::fromLatin1(lexicon::files::kDictionarySource);
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    // The order of the rounds matters. The first adds to the encoded file; the second writes a
    // source without the new pair, which from then on stands for the list, so the same pair can be
    // added afresh. The check after the loop then reads that source and doesn't meet the fixture's
    // "leeg >".
    for (const bool withSource : {false, true}) {
        SCOPED_TRACE(withSource ? "with a plain source" : "the encoded file alone");
        if (withSource)
            folder.write(source, "maan > moa.\nkraai > kroai.\n");
        // The blanks around the Dutch word are dropped, as the confirmation shows.
        const Result added = run({u"voegtoe"_s, u" zuurpruim "_s, u"zoerproem"_s});
        EXPECT_EQ(added.status, cli::kOk) << added.err.toStdString();
        EXPECT_EQ(added.out, u"toegevoegd: zuurpruim > zoerproem.\n"_s);
        // Each run loads the list anew, so finding the word here shows that the pair was written
        // to the files and not only kept in memory.
        EXPECT_EQ(run({u"woord"_s, u"nederlands"_s, u"zuur"_s}).out, u"zuurpruim\n"_s);
        EXPECT_EQ(run({u"vertaal"_s, u"brammels"_s, u"zoerproem"_s, u"--kaal"_s}).out,
                  u"zuurpruim\n"_s);

        // Refused, with the reason, and nothing written.
        const QByteArray sourceBefore = withSource ? folder.read(source) : QByteArray();
        // Taken after the lookups above, because a run that finds a plain source may make the
        // encoded file anew. From here on nothing may change it.
        const QByteArray encodedBefore = folder.read(encoded);
        struct Case
        {
            QString dutch;
            QString brammels;
            const char* reason;
        };
        // The first pair is the one just added. The others break a rule for a single word each:
        // empty, a comma, a line end, 101 characters where 100 is the most, and a letter (U+0101)
        // that Windows-1252 doesn't have.
        const Case refused[] = {
            {u"zuurpruim"_s, u"zoerproem"_s, "staat al"},
            {u""_s, u"zoerproem"_s, "Vul zowel"},
            {u"a, b"_s, u"c"_s, "komma"},
            {u"a"_s, u"b\nc"_s, "regeleinde"},
            {u"a"_s, QString(101, u'b'), "hooguit 100"},
            {u"a"_s, u"\u0101"_s, "Het teken"},
        };
        for (const Case& c : refused) {
            expectRefused(run({u"voegtoe"_s, c.dutch, c.brammels}), c.reason);
        }
        if (withSource) {
            EXPECT_EQ(folder.read(source), sourceBefore);
        }
        // Compared after all refusals together, so one that wrote something would show here even
        // if its message was right.
        EXPECT_EQ(folder.read(encoded), encodedBefore);
    }
    // The makers' check finds nothing in the added line.
    EXPECT_EQ(run({u"controleer"_s}).out, u"Geen meldingen.\n"_s);
    EXPECT_EQ(run({u"voegtoe"_s, u"a"_s}).status, cli::kUsage);
}

// A meaning is stored in the line itself, as "bank: zitbank > baank.", so it may hold nothing that
// would make the line read differently when loaded.
TEST_F(Cli, AddsAPairWithItsMeaningAndRefusesAMeaningTheListCouldNotRead)
{
    const QString source = QString::fromLatin1(lexicon::files::kDictionarySource);
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    for (const bool withSource : {false, true}) {
        SCOPED_TRACE(withSource ? "with a plain source" : "the encoded file alone");
        // Both rounds start from a single pair. Without this the second round would meet the lines
        // that the first one added, and its additions would be refused as already there.
        folder.dir().remove(source);
        write(lexicon::files::kDictionaryFile, {"kraai > kroai."});
        if (withSource)
            folder.write(source, "kraai > kroai.\n");
        Result added = run({u"voegtoe"_s, u"bank"_s, u"baank"_s, u"--betekenis"_s, u" zitbank "_s});
        EXPECT_EQ(added.status, cli::kOk) << added.err.toStdString();
        // The blanks around the meaning are dropped before the line is made.
        EXPECT_EQ(added.out, u"toegevoegd: bank: zitbank > baank.\n"_s);
        // Before the words as well; the same words with another meaning are another line.
        added = run({u"voegtoe"_s, u"--betekenis"_s, u"geldbank"_s, u"bank"_s, u"baank"_s});
        EXPECT_EQ(added.status, cli::kOk) << added.err.toStdString();
        EXPECT_EQ(added.out, u"toegevoegd: bank: geldbank > baank.\n"_s);
        if (withSource) {
            // New lines go to the end, in the order added, and the line already there is kept as
            // it was.
            EXPECT_EQ(folder.read(source),
                      "kraai > kroai.\nbank: zitbank > baank.\nbank: geldbank > baank.\n");
        }
        // Bare words: "bank", once for each meaning or once for both.
        QStringList bare = run({u"vertaal"_s, u"brammels"_s, u"baank"_s, u"--kaal"_s})
                               .out.split(u'\n', Qt::SkipEmptyParts);
        // The two entries have the same Dutch word, so it may come out once or twice; only which
        // word it is counts here.
        bare.removeDuplicates();
        EXPECT_EQ(bare, QStringList{u"bank"_s});
        // Read back as the list is loaded: the entries with their meanings.
        lexicon::Lexicon lexicon;
        // Loads the files directly, past the command line, to see the entries as the program holds
        // them.
        ASSERT_TRUE(lexicon::openLexicon(lexicon, folder.dir()).missing.isEmpty());
        const lexicon::WordTable& table = lexicon.lijst2;
        // Three entries, counted from 1: kraai, then bank with zitbank (2) and bank with geldbank
        // (3).
        ASSERT_EQ(table.count(), 3);
        // The table keeps the remark as it stands in the line, with its colon and blanks;
        // readRemark takes the meaning out of it.
        EXPECT_EQ(table.remark(2), ": zitbank ");
        EXPECT_EQ(lexicon::readRemark(table.remark(2)).meaning, "zitbank");
        EXPECT_EQ(lexicon::readRemark(table.remark(3)).meaning, "geldbank");
        EXPECT_EQ(table[3].nederlands, "bank");
        EXPECT_EQ(table[3].dialect, "baank");

        // Refused, with the reason, and nothing written.
        const QByteArray sourceBefore = withSource ? folder.read(source) : QByteArray();
        const QByteArray encodedBefore = folder.read(encoded);
        struct Case
        {
            // Null and blank are told apart: null leaves the option out, while a blank text passes
            // it with nothing in it.
            QString meaning; // none when null
            const char* reason;
        };
        // The same words with the same meaning are a double, also with blanks before the meaning.
        // Without a meaning, or with a blank one, the words alone count and are there already. The
        // others would be read as something else (a second word, the other side, a new line, a
        // reference, a French word), are one character too long, or cannot be encoded.
        const Case refused[] = {
            {u"zitbank"_s, "staat al met deze betekenis"},
            {u"  zitbank"_s, "staat al met deze betekenis"},
            {QString(), "staat al in de woordenlijst"},
            {u"  "_s, "staat al in de woordenlijst"},
            {u"zit, bank"_s, "komma"},
            {u"zit > bank"_s, ">"},
            {u"zit\nbank"_s, "regeleinde"},
            {u"zit: bank"_s, "\u201C: \u201D"},
            {u"z. ook: woning"_s, "\u201Cook:\u201D"},
            {u"fr. banc"_s, "Frans"},
            {QString(98, u'm'), "hooguit 97"},
            {u"zit\u0101"_s, "Het teken"},
        };
        for (const Case& c : refused) {
            SCOPED_TRACE(c.reason);
            QStringList arguments{u"voegtoe"_s, u"bank"_s, u"baank"_s};
            // isNull and not isEmpty: the case of two blanks has to reach the program as a given
            // meaning.
            if (!c.meaning.isNull())
                arguments << u"--betekenis"_s << c.meaning;
            expectRefused(run(arguments), c.reason);
        }
        if (withSource) {
            EXPECT_EQ(folder.read(source), sourceBefore);
        }
        EXPECT_EQ(folder.read(encoded), encodedBefore);
    }
    // The makers' check finds nothing in the added lines.
    EXPECT_EQ(run({u"controleer"_s}).out, u"Geen meldingen.\n"_s);
}

// The pair itself is good, so the status is kDataError and not the kUsage of a refused pair. The
// message names the file, which tells the user what to change.
TEST_F(Cli, SaysWhyAPairCannotBeWritten)
{
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    // No write permission: refused also when the tests run as root.
    QFile::setPermissions(folder.path(encoded), QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = folder.read(encoded);
    const Result r = run({u"voegtoe"_s, u"zuurpruim"_s, u"zoerproem"_s});
    EXPECT_EQ(r.status, cli::kDataError);
    EXPECT_EQ(r.out, QString());
    EXPECT_TRUE(r.err.contains(u"alleen-lezen"_s) && r.err.contains(encoded))
        << r.err.toStdString();
    EXPECT_EQ(folder.read(encoded), before);
}

// Tries both sides of the limit: 100 characters are taken, 101 refused.
TEST_F(Cli, AddsALongPairThatALookupFinds)
{
    // The two sides together have no limit; each side has 100 characters at most.
    const QString dutch(70, u'a');
    const QString brammels(70, u'b');
    // 70 and 70 make 140 characters on one line, more than one side may have, and are still
    // accepted.
    const Result added = run({u"voegtoe"_s, dutch, brammels});
    EXPECT_EQ(added.status, cli::kOk) << added.err.toStdString();
    EXPECT_EQ(added.out, u"toegevoegd: "_s + dutch + u" > "_s + brammels + u".\n"_s);
    // Four letters are enough to find the long word, and it is printed whole.
    EXPECT_EQ(run({u"woord"_s, u"nederlands"_s, u"aaaa"_s}).out, dutch + u'\n');
    EXPECT_EQ(run({u"vertaal"_s, u"nederlands"_s, dutch, u"--kaal"_s}).out, brammels + u'\n');

    EXPECT_EQ(run({u"voegtoe"_s, QString(100, u'c'), QString(100, u'd')}).status, cli::kOk);
    EXPECT_EQ(run({u"vertaal"_s, u"brammels"_s, QString(100, u'd'), u"--kaal"_s}).out,
              QString(100, u'c') + u'\n');
    const Result tooLong = run({u"voegtoe"_s, QString(100, u'c'), QString(101, u'd')});
    EXPECT_EQ(tooLong.status, cli::kUsage);
    EXPECT_EQ(tooLong.err,
              u"tolvenaar-cli: niet toegevoegd: Een woord mag hooguit 100 tekens lang zijn.\n"_s);
}

// The test plays the other program by holding the lock file itself while voegtoe runs.
TEST_F(Cli, SaysThatAnotherProgramIsAddingAndAddsNothing)
{
    const QString encoded = QString::fromLatin1(lexicon::files::kDictionaryFile);
    const QByteArray before = folder.read(encoded);
    QLockFile held(folder.path(QString::fromLatin1(lexicon::kLockFile)));
    ASSERT_TRUE(held.tryLock());
    // Shortens the wait for the lock while this object exists; without it the run would first wait
    // out the program's own time.
    const testsupport::ShortLockWait wait(std::chrono::milliseconds(50));
    const Result r = run({u"voegtoe"_s, u"zuurpruim"_s, u"zoerproem"_s});
    EXPECT_EQ(r.status, cli::kDataError);
    EXPECT_EQ(r.out, QString());
    // The middle of the message, the name of the program holding the lock, is left open. The
    // process number is that of this test, as the lock is held in this very process.
    EXPECT_TRUE(r.err.startsWith(u"tolvenaar-cli: niet toegevoegd: Een ander programma ("_s) &&
                r.err.endsWith(u", proces "_s +
                               QString::number(QCoreApplication::applicationPid()) +
                               u") voegt op dit moment woorden toe aan deze woordenlijst. Er is "
                               "niets toegevoegd: probeer het zo nog eens.\n"_s))
        << r.err.toStdString();
    EXPECT_EQ(folder.read(encoded), before);
}

// Shows that no addition is lost or doubled. If both programs read the list before either wrote
// it, the later writer would drop the other's pair.
TEST_F(Cli, TwoProgramsAddingAtOnceAddEveryPairOnce)
{
    // tolvenaar-cli itself, twice at a time, each adding its own pairs to one plain source
    // of some size. Each pair is said to be added, once, and all are there afterwards.
    QByteArray source;
    // Two thousand lines make reading and writing the list take some time, which gives the two
    // programs more chance to overlap.
    for (int i = 0; i < 2000; ++i)
        source += "woord" + QByteArray::number(i) + " > woerd" + QByteArray::number(i) + ".\n";
    folder.write(QString::fromLatin1(lexicon::files::kDictionarySource), source);
    constexpr int kEach = 50;
    // The two programs' words differ in their stem and the rounds in their number, so no pair is
    // refused as a double and each can be traced to the program that added it.
    const auto pairOf = [](int program, int i) -> std::pair<QString, QString> {
        const QString n = QString::number(i);
        if (program == 0)
            return {u"eerste"_s + n, u"ierste"_s + n};
        return {u"tweede"_s + n, u"twidde"_s + n};
    };
    for (int i = 0; i < kEach; ++i) {
        std::array<QProcess, 2> programs;
        // Both are started before either is waited for; starting and waiting in one loop would run
        // them one after the other.
        for (int p = 0; p < 2; ++p) {
            const auto [dutch, brammels] = pairOf(p, i);
            programs[p].start(QString::fromUtf8(TOLVENAAR_CLI),
                              {u"--map"_s, folder.dir().path(), u"voegtoe"_s, dutch, brammels});
        }
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE("program " + std::to_string(p) + ", pair " + std::to_string(i));
            const auto [dutch, brammels] = pairOf(p, i);
            // Two minutes is a bound against hanging, not an expected time. The exit code means
            // something only after a normal exit, so that is checked first.
            ASSERT_TRUE(programs[p].waitForFinished(120'000));
            EXPECT_EQ(programs[p].exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(programs[p].exitCode(), cli::kOk);
            EXPECT_EQ(QString::fromUtf8(programs[p].readAllStandardOutput()),
                      u"toegevoegd: "_s + dutch + u" > "_s + brammels + u".\n"_s);
            EXPECT_EQ(QString::fromUtf8(programs[p].readAllStandardError()), QString());
        }
    }
    lexicon::Lexicon lexicon;
    ASSERT_TRUE(lexicon::openLexicon(lexicon, folder.dir()).missing.isEmpty());
    const testsupport::Pairs entries = testsupport::entriesOf(lexicon.lijst2);
    // 2000 lines from the start and 50 from each of the two programs: 2100.
    EXPECT_EQ(entries.size(), 2000U + 2 * kEach);
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < kEach; ++i) {
            const auto [dutch, brammels] = pairOf(p, i);
            // Exactly one: 0 would be a lost pair, 2 a pair written twice.
            EXPECT_EQ(std::count(entries.begin(), entries.end(),
                                 std::pair(dutch.toStdString(), brammels.toStdString())),
                      1)
                << dutch.toStdString();
        }
    }
}

} // namespace

namespace {

// Builds the expected answer by asking each text in a run of its own, then asks all of them in one
// run and compares.
TEST_F(Cli, AnswersEachLineOfStandardInputInTurnWithOneLoad)
{
    // Each command with "-": the answers of the texts one by one, each after "# TEXT".
    const QStringList texts = {u"kraai"_s, u"maan"_s, u"zzz"_s, u"kroa"_s};
    struct Case
    {
        // Splits the arguments around the text, because rijmop may have its kind after it and
        // vertaal an option.
        QStringList before; // the arguments before the text
        QStringList after;  // and after it
    };
    const Case cases[] = {
        {{u"woord"_s, u"nederlands"_s}, {}},
        {{u"spelling"_s, u"brammels"_s}, {}},
        {{u"rijm"_s, u"brammels"_s, u"klank"_s}, {}},
        {{u"rijmop"_s, u"nederlands"_s}, {u"exact"_s}},
        {{u"vertaal"_s, u"nederlands"_s}, {}},
        {{u"vertaal"_s, u"brammels"_s}, {u"--kaal"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.join(u' ').toStdString());
        QString out;
        QString err;
        for (const QString& text : texts) {
            const Result one = run(c.before + QStringList{text} + c.after);
            ASSERT_EQ(one.status, cli::kOk);
            // The heading with the text goes to standard output only. What the single runs print
            // on standard error is joined without one.
            out += u"# "_s + text + u"\n"_s + one.out;
            err += one.err;
        }
        // Blank lines passed over, CR LF line ends, a last line without one.
        const Result all =
            run(c.before + QStringList{u"-"_s} + c.after, "kraai\n\nmaan\r\n   \nzzz\nkroa");
        // The headings come out as "# maan" and not with the CR, so the line ends are removed
        // before the text is used. The two blank lines give no heading and no answer.
        EXPECT_EQ(all.status, cli::kOk);
        EXPECT_EQ(all.out, out);
        EXPECT_EQ(all.err, err);
    }
}

// The lines are answered as they come, so the answers given before a bad line are kept, and what
// follows it isn't answered.
TEST_F(Cli, StandardInputThatIsEmptyNotUtf8OrOddIsAnsweredOrRefusedWithItsLine)
{
    const QStringList args = {u"woord"_s, u"nederlands"_s, u"-"_s};
    // No lines means no questions: a good run with nothing to print.
    const Result empty = run(args, "");
    EXPECT_EQ(empty.status, cli::kOk);
    EXPECT_EQ(empty.out, QString());

    // The answers before the line that is not UTF-8 (a byte that never is, a character cut
    // off at the line end), then the error naming it.
    for (const QByteArray& line : {QByteArray("kr\xFF"), QByteArray("kr\xC3")}) {
        // The bad line stands between two good ones. "maan" is answered, "kraai" after it is not,
        // and the error counts lines from 1.
        const Result invalid = run(args, "maan\n" + line + "\nkraai\n");
        EXPECT_EQ(invalid.status, cli::kUsage);
        EXPECT_EQ(invalid.out, u"# maan\nmaan\n"_s);
        EXPECT_EQ(invalid.err, u"tolvenaar-cli: regel 2 van de standaardinvoer is geen UTF-8\n"_s);
    }

    // A line longer than 1 MiB: the answers before it, then the error naming it.
    const Result tooLong = run(args, "maan\n" + QByteArray((1 << 20) + 1, 'a') + "\nkraai\n");
    EXPECT_EQ(tooLong.status, cli::kUsage);
    EXPECT_EQ(tooLong.out, u"# maan\nmaan\n"_s);
    EXPECT_EQ(tooLong.err,
              u"tolvenaar-cli: regel 2 van de standaardinvoer is langer dan 1 MiB\n"_s);

    // A NUL byte and a line of a million characters: answered, nothing found.
    const Result odd = run(args, QByteArray("ma\0an\n", 6) + QByteArray(1'000'000, 'a') + "\n");
    EXPECT_EQ(odd.status, cli::kOk);
    EXPECT_TRUE(odd.out.startsWith(u"# ma\u0000an\n"_s)) << odd.out.left(20).toStdString();
    // The first heading starts the output without a line end before it, so one match means two
    // headings in all.
    EXPECT_EQ(odd.out.count(u"\n# "_s), 1);
}

// Standard input that gives `before` and then fails.
class FailingInput : public cli::StandardInput
{
public:
    // Takes the bytes to hand out; they are used up from the front as they are read.
    explicit FailingInput(QByteArray before) : before_(std::move(before)) {}

protected:
    // Keeps to what read(2) promises: up to the asked number of bytes, or -1 with errno set.
    ssize_t readSome(char* data, size_t size) override
    {
        // Fails only once everything has been handed out, and where a real input would return 0
        // for its end. errno has to be set here, as the message expected below is made from it.
        if (before_.isEmpty()) {
            errno = EIO;
            return -1;
        }
        const auto n = std::min(size, static_cast<size_t>(before_.size()));
        // Copied before the bytes are removed, since removing them shifts the rest to the front.
        std::memcpy(data, before_.constData(), n);
        before_.remove(0, static_cast<qsizetype>(n));
        return static_cast<ssize_t>(n);
    }

private:
    QByteArray before_;
};

// A failed read must not pass for the end of the input, where a last line without a line end is
// answered.
TEST_F(Cli, AFailureToReadInTheMiddleOfALineEndsTheRunWithoutAnsweringThatPart)
{
    // "kraa" is the beginning of kraai, so answering the cut line would find words and show up in
    // the output.
    FailingInput in("maan\nkraa");
    in.open(QIODevice::ReadOnly);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // Calls the program's code directly, because runCli makes a standard input of its own from
    // bytes that cannot fail.
    EXPECT_EQ(cli::run({u"--map"_s, folder.dir().path(), u"woord"_s, u"nederlands"_s, u"-"_s},
                       outStream, errStream, &in),
              cli::kDataError);
    // A QTextStream holds back what is written to it, so the strings are complete only after a
    // flush.
    outStream.flush();
    errStream.flush();
    EXPECT_EQ(out, u"# maan\nmaan\n"_s);
    EXPECT_EQ(err, u"tolvenaar-cli: de standaardinvoer kon niet gelezen worden na regel 1: "_s +
                       QString::fromLocal8Bit(std::strerror(EIO)) + u'\n');
}

TEST(InputLines, TakeLinesUpToTheLongestAllowedAndReadNoFurther)
{
    // Lines of at most four bytes, the line end not counted.
    const struct
    {
        QByteArray input;
        QStringList texts;           // read in turn
        cli::InputLines::Status end; // then
        int line;                    // on this line
        // A line is read no further than six bytes, the four allowed and room for CR LF. Of the 17
        // bytes of "abcdefghijklmnop" and its line end 11 are left, and of "abcd\rx\n" one. A CR
        // counts as part of the line unless an LF follows it.
        qsizetype unread;            // bytes left unread
    } cases[] = {
        {"abcd\nefgh", {u"abcd"_s, u"efgh"_s}, cli::InputLines::Status::End, 2, 0},
        {"abcd\r\nx\r\n", {u"abcd"_s, u"x"_s}, cli::InputLines::Status::End, 2, 0},
        {"ab\nabcde\nx\n", {u"ab"_s}, cli::InputLines::Status::TooLong, 2, 2},
        {"abcd\rx\n", {}, cli::InputLines::Status::TooLong, 1, 1},
        {"abcde", {}, cli::InputLines::Status::TooLong, 1, 0},
        {"abcdefghijklmnop\n", {}, cli::InputLines::Status::TooLong, 1, 11},
        {"ab\n\n  \ncd", {u"ab"_s, u"cd"_s}, cli::InputLines::Status::End, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        // QBuffer works on an array that it may change, so it gets a copy and the case stays
        // const.
        QByteArray bytes = c.input;
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        cli::InputLines lines(device, 4);
        QStringList texts;
        cli::InputLines::Status status;
        // Reads texts until something else comes; that last status is kept for the checks after
        // the loop.
        while ((status = lines.next()) == cli::InputLines::Status::Text)
            texts << lines.text();
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(status, c.end);
        EXPECT_EQ(lines.lineNumber(), c.line);
        EXPECT_EQ(device.bytesAvailable(), c.unread);
        // Also after TooLong, where bytes are still waiting: the reader doesn't start again in the
        // middle of a line.
        EXPECT_EQ(lines.next(), cli::InputLines::Status::End); // stopped
    }
}

} // namespace

namespace {

// The lines of `text` as JSON objects; a line that is not one fails the test.
std::vector<QJsonObject> jsonLines(const QString& text)
{
    // Gives one object for every line that isn't empty, so callers can compare the size with the
    // number of answers.
    std::vector<QJsonObject> objects;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        // EXPECT and not ASSERT, as ASSERT cannot be used in a function that returns a value. A
        // bad line still adds an empty object, so the size stays right.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        EXPECT_TRUE(document.isObject()) << line.toStdString();
        objects.push_back(document.object());
    }
    return objects;
}

// The words of one JSON answer in their order. The key differs for vertaal, which puts them under
// "vertalingen"; an answer without the key gives an empty list.
QStringList wordsOf(const QJsonObject& answer, const QString& key = u"woorden"_s)
{
    QStringList words;
    for (const QJsonValue& w : answer[key].toArray())
        words << w[u"woord"_s].toString();
    return words;
}

// Asks each question in both forms and rebuilds the plain answer from the JSON, so the two cannot
// drift apart unnoticed.
TEST_F(Cli, AnswersAsJsonLinesTheSameAsInPlainText)
{
    const auto plainLines = [](const Result& r) { return r.out.split(u'\n', Qt::SkipEmptyParts); };
    for (const QString& text : {u"kr"_s, u"zul"_s, u"zzz"_s, u"kraa"_s, u"kroo"_s}) {
        SCOPED_TRACE(text.toStdString());
        const auto woord = jsonLines(run({u"woord"_s, u"nederlands"_s, text, u"--json"_s}).out);
        // The first object is used below, so the test has to stop here if there is none.
        ASSERT_EQ(woord.size(), 1U);
        const Result plainResult = run({u"woord"_s, u"nederlands"_s, text});
        const QStringList plain = plainLines(plainResult);
        EXPECT_EQ(woord[0][u"tekst"_s].toString(), text);
        EXPECT_EQ(woord[0][u"aantal"_s].toInt(), plain.size());
        EXPECT_EQ(wordsOf(woord[0]), plain);
        // Found nothing: the near words that the plain answer gives under its caption, each
        // with its language; found something: none.
        QStringList meant;
        // Rebuilds the lines of the plain hint: a Dutch word stands bare, as Dutch was asked, and
        // another gets " – " and its language.
        for (const QJsonValue& w : woord[0][u"bedoeld"_s].toArray())
            meant << w[u"woord"_s].toString() + (w[u"taal"_s].toString() == u"Nederlands"_s
                                                     ? QString()
                                                     : u" – "_s + w[u"taal"_s].toString());
        // The key is there just when nothing was found, also if its list is empty.
        EXPECT_EQ(woord[0].contains(u"bedoeld"_s), plain.isEmpty());
        // Skips the caption "Bedoelde u:". With nothing on standard error both lists are empty.
        EXPECT_EQ(meant, plainResult.err.split(u'\n', Qt::SkipEmptyParts).mid(1));
        // --json may stand before the command, and before --map too.
        const QString json = run({u"woord"_s, u"nederlands"_s, text, u"--json"_s}).out;
        EXPECT_EQ(run({u"--json"_s, u"woord"_s, u"nederlands"_s, text}).out, json);
        // Puts "--json" before "--map", which the fixture's run cannot do, as it puts "--map"
        // first.
        EXPECT_EQ(runPlain({u"--json"_s, u"--map"_s, folder.dir().path(), u"woord"_s,
                            u"nederlands"_s, text})
                      .out,
                  json);
    }
    // Place names marked, both sides of them: in the fixture "Zulmaar" and "Zullemoar"
    // are, "zee" and "zé" are not.
    for (const QString& language : {u"nederlands"_s, u"brammels"_s}) {
        const auto zul = jsonLines(run({u"woord"_s, language, u"z"_s, u"--json"_s}).out);
        ASSERT_EQ(zul.size(), 1U);
        // Dutch gives zee, Zullemoar and Zulmaar, Brammels zé and Zullemoar.
        EXPECT_EQ(zul[0][u"aantal"_s].toInt(), language == u"nederlands"_s ? 3 : 2);
        for (const QJsonValue& w : zul[0][u"woorden"_s].toArray())
            EXPECT_EQ(w[u"plaatsnaam"_s].toBool(), w[u"woord"_s].toString().startsWith(u"Zul"_s))
                << w[u"woord"_s].toString().toStdString();
    }

    const auto rijm =
        jsonLines(run({u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s, u"--json"_s}).out);
    ASSERT_EQ(rijm.size(), 1U);
    EXPECT_EQ(wordsOf(rijm[0]), plainLines(run({u"rijm"_s, u"brammels"_s, u"klank"_s, u"oa"_s})));

    const Result rijmopPlain = run({u"rijmop"_s, u"brammels"_s, u"kroa"_s});
    const auto rijmop = jsonLines(run({u"rijmop"_s, u"brammels"_s, u"kroa"_s, u"--json"_s}).out);
    ASSERT_EQ(rijmop.size(), 1U);
    EXPECT_EQ(wordsOf(rijmop[0]), plainLines(rijmopPlain));
    // The plain form tells the ending on standard error; in JSON it is a field of the answer.
    EXPECT_EQ(u"uitgang: "_s + rijmop[0][u"uitgang"_s].toString() + u"\n"_s, rijmopPlain.err);

    const auto spelling =
        jsonLines(run({u"spelling"_s, u"brammels"_s, u"kroo"_s, u"--json"_s}).out);
    ASSERT_EQ(spelling.size(), 1U);
    // Puts the verdict and the near words back into the lines of the plain answer, with the tab
    // between word and language.
    QStringList spelled = {spelling[0][u"bekend"_s].toBool() ? u"bekend"_s : u"onbekend"_s};
    for (const QJsonValue& w : spelling[0][u"woorden"_s].toArray())
        spelled << w[u"woord"_s].toString() + u"\t"_s + w[u"taal"_s].toString();
    EXPECT_EQ(spelled, plainLines(run({u"spelling"_s, u"brammels"_s, u"kroo"_s})));

    const auto vertaal =
        jsonLines(run({u"vertaal"_s, u"nederlands"_s, u"kraai"_s, u"--json"_s}).out);
    ASSERT_EQ(vertaal.size(), 1U);
    EXPECT_EQ(vertaal[0][u"woord"_s].toString(), u"kraai"_s);
    // JSON gives the bare words, so the plain answer to compare with is the one with --kaal.
    EXPECT_EQ(wordsOf(vertaal[0], u"vertalingen"_s),
              plainLines(run({u"vertaal"_s, u"nederlands"_s, u"kraai"_s, u"--kaal"_s})));
    for (const QJsonValue& t : vertaal[0][u"vertalingen"_s].toArray())
        EXPECT_EQ(t[u"soort"_s].toString(), u"Brammels"_s);

    const auto info = jsonLines(run({u"info"_s, u"--json"_s}).out);
    ASSERT_EQ(info.size(), 1U);
    // The counts of the plain lines "- N Brammelse woorden", "- N Brammelse namen …".
    const QStringList counts = plainLines(run({u"info"_s}));
    ASSERT_EQ(counts.size(), 2);
    // The second part of "- 6 Brammelse woorden", split at blanks, is the number. The whole object
    // is compared, so an extra field would fail.
    EXPECT_EQ(info[0], (QJsonObject{{u"woorden"_s, counts[0].section(u' ', 1, 1).toInt()},
                                    {u"plaatsnamen"_s, counts[1].section(u' ', 1, 1).toInt()}}));
    // toInt gives 0 for a text that is no number, so two failed readings could agree; the fixture
    // has words, so the count must be above 0.
    EXPECT_GT(info[0][u"woorden"_s].toInt(), 0);
}

TEST_F(Cli, WritesEveryTextAsValidJsonOneQuestionALine)
{
    // A tab, a quote, a backslash and a letter beyond ASCII, read from standard input too.
    const QString odd = u"a\tb\"c\\d é"_s;
    // The tab stands inside the text and has to stay, unlike blanks around it. Escaping is checked
    // by reading the JSON back and not by its spelling.
    const auto one = jsonLines(run({u"woord"_s, u"nederlands"_s, odd, u"--json"_s}).out);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0][u"tekst"_s].toString(), odd);
    const auto many = jsonLines(
        run({u"woord"_s, u"nederlands"_s, u"-"_s, u"--json"_s}, odd.toUtf8() + "\nkr\n\nmaan").out);
    // Four lines with one blank give three objects. As every line has to be an object, this also
    // shows that JSON answers have no "# TEXT" headings.
    ASSERT_EQ(many.size(), 3U);
    EXPECT_EQ(many[0][u"tekst"_s].toString(), odd);
    EXPECT_EQ(many[1][u"tekst"_s].toString(), u"kr"_s);
    EXPECT_EQ(wordsOf(many[2]), QStringList{u"maan"_s});
}

// The order of all words that a start of the window kept for the word list, in the
// user's cache folder: the searches use it, and give the same lists as without it; many
// questions on standard input work it out and keep it when none was kept.
TEST_F(Cli, UsesTheOrderOfAllWordsThatAStartKeptAndKeepsItAfterManyQuestions)
{
    // Asked while the fixture's environment is in force, so the path lies in the test's own cache
    // folder.
    const QString kept = search::ordercache::fileFor(folder.dir());
    // A condition for the rest: the test removes and damages this file, which must not happen in
    // the user's real cache.
    ASSERT_TRUE(kept.startsWith(cache.dir().path() + u'/'));
    // A file that is missing or can't be read gives an empty array, which the check for kept
    // content counts as nothing kept.
    const auto contentOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Makes a new QFileInfo for each call, because one object may keep the file's details from an
    // earlier look.
    const auto keptTime = [&] {
        return QFileInfo(kept).fileTime(QFileDevice::FileModificationTime);
    };
    // Five questions, more than a few; "zz" finds nothing.
    const QStringList texts = {u"kr"_s, u"zz"_s, u"m"_s, u"KRO"_s, u"oa"_s};
    QByteArray input;
    for (const QString& text : texts)
        input += text.toUtf8() + '\n';
    const QList<QStringList> commands = {
        {u"woord"_s, u"nederlands"_s},          {u"woord"_s, u"brammels"_s},
        {u"rijm"_s, u"brammels"_s, u"klank"_s}, {u"rijm"_s, u"nederlands"_s, u"exact"_s},
        {u"rijmop"_s, u"nederlands"_s},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        // Each command starts without a kept order; the command before it left one.
        QFile::remove(kept);
        // Without the order, one question at a time: the lists sorted. A rhyme search
        // keeps nothing; a lookup that finds nothing works it out for its near words.
        std::vector<Result> singles;
        // Collects what one run with all the texts should print, headings included.
        Result expected{cli::kOk, {}, {}};
        for (const QString& text : texts) {
            singles.push_back(run(command + QStringList{text}));
            ASSERT_EQ(singles.back().status, cli::kOk);
            expected.out += u"# "_s + text + u'\n' + singles.back().out;
            expected.err += singles.back().err;
            // Only woord is let off: its "zz" finds nothing and may keep an order for the near
            // words.
            if (command[0] != u"woord"_s) {
                EXPECT_FALSE(QFile::exists(kept));
            }
            // Removes what a lookup may have kept, so the next single question is again answered
            // without it.
            QFile::remove(kept);
        }

        // Many questions: the same answers, and the order kept.
        const Result many = run(command + QStringList{u"-"_s}, input);
        // Worked out during this run, as nothing was kept at its start, and still the answers have
        // to equal the sorted lists of the single runs.
        EXPECT_EQ(many.status, cli::kOk);
        EXPECT_EQ(many.out, expected.out);
        EXPECT_EQ(many.err, expected.err);
        const QByteArray whole = contentOf(kept);
        ASSERT_FALSE(whole.isEmpty());

        // Kept: used as it is, not made anew; the same answers, one at a time too.
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
        {
            // The braces close the file before the next run opens it.
            QFile file(kept);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        const Result again = run(command + QStringList{u"-"_s}, input);
        EXPECT_EQ(again.out, expected.out);
        EXPECT_EQ(again.err, expected.err);
        // The single runs now find a kept order and have to give the lists they gave without one.
        for (qsizetype i = 0; i < texts.size(); ++i)
            EXPECT_EQ(run(command + QStringList{texts[i]}).out,
                      singles[static_cast<std::size_t>(i)].out);
        // Still the old time, after the run with many questions and the five single ones.
        EXPECT_EQ(keptTime().toMSecsSinceEpoch(), old.toMSecsSinceEpoch());

        // Damaged: not used, and made anew.
        QByteArray damaged = whole;
        // Flips one bit of the last byte. The length stays the same, so the damage can be seen
        // from the content only.
        damaged[damaged.size() - 1] = static_cast<char>(damaged[damaged.size() - 1] ^ 1);
        {
            QFile file(kept);
            // WriteOnly empties the file first, so it holds exactly the damaged bytes.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(damaged), damaged.size());
        }
        // The answers come out right although the kept file is bad.
        EXPECT_EQ(run(command + QStringList{u"-"_s}, input).out, expected.out);
        // Made anew, and byte for byte what it was: the same word list gives the same file.
        EXPECT_EQ(contentOf(kept), whole);
    }

    // A few questions (three) are answered without working it out.
    QFile::remove(kept);
    const QStringList rhyme = {u"rijm"_s, u"brammels"_s, u"klank"_s, u"-"_s};
    // Three questions leave no file, four do, so the turning point lies between them. Both runs
    // start without a kept order.
    EXPECT_EQ(run(rhyme, "oa\nai\noai\n").status, cli::kOk);
    EXPECT_FALSE(QFile::exists(kept));
    EXPECT_EQ(run(rhyme, "oa\nai\noai\nk\n").status, cli::kOk);
    EXPECT_TRUE(QFile::exists(kept));
}

// Where the order cannot be kept (the cache folder's place taken by a file), the answers
// are the same.
TEST_F(Cli, AnswersAlikeWhereTheOrderCannotBeKept)
{
    // Five questions, enough to make the program work out the order and try to keep it.
    const QByteArray input = "kr\nzz\nm\nKRO\noa\n";
    const QStringList woord = {u"woord"_s, u"nederlands"_s, u"-"_s};
    const QStringList rijm = {u"rijm"_s, u"brammels"_s, u"klank"_s, u"-"_s};
    // The answers to compare with come from runs that could use the fixture's cache folder.
    const Result woordKept = run(woord, input);
    const Result rijmKept = run(rijm, input);
    cache.write(u"taken"_s, "a file, not a folder");
    // Points the cache at a plain file, under which no folder or file can be made. It has to come
    // after the two runs above, which need the real folder.
    const testsupport::ScopedEnvironment noCache("XDG_CACHE_HOME", cache.path(u"taken"_s));
    for (const auto& [arguments, expected] : {std::pair{woord, woordKept}, {rijm, rijmKept}}) {
        const Result result = run(arguments, input);
        EXPECT_EQ(result.status, cli::kOk);
        EXPECT_EQ(result.out, expected.out);
        // Standard error has to be the same as well, so a failure to keep the order isn't reported
        // to the user.
        EXPECT_EQ(result.err, expected.err);
    }
}

} // namespace
