// The command line's rhymes by sound, syllables and narrowed rhyme lists, over a small word
// list whose Dutch words a pronouncer of the test's own knows.
#include "cli/cli.h"
#include "cli/soundprogress.h"
#include "cli_runner.h"
#include "lexicon/files.h"
#include "support/fakepronouncer.h"
#include "support/fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAreArray;

namespace {

// How the fixture's Dutch words sound, as a speech engine's Dutch voice says them.
std::map<QString, std::string> fixtureSounds()
{
    std::map<QString, std::string> words = testsupport::dutchSounds();
    words.insert({
        {u"verhinder"_s, "v .@ r h 'I n d .@ r"},
        {u"kinderen"_s, "k 'I n d .@ r .@ n"},
        {u"verantwoordelijker"_s, "v .@ r ,A n t w 'o: r d .@ l .@ k .@ r"},
        {u"onverantwoordelijker"_s, ",O n v .@ r ,A n t w 'o: r d .@ l .@ k .@ r"},
        {u"linder"_s, "l 'I n d .@ r"},
    });
    return words;
}

using Answer = clitest::Result;

class CliSounds : public ::testing::Test
{
protected:
    CliSounds()
    {
        write(lexicon::files::kDictionaryFile,
              {"vlinder > vlindr.", "ginder > gindr.", "verhinder > verhindr.", "kelder > keldr.",
               "kinderen > kindern.", "tijd > tied.", "feit > fait.", "bomen > boom.",
               "rozen > roozn.", "rokken > rokkn.", "kraai > kroai.", "bioscoop > bioskoop.",
               "verantwoordelijker > verantwoordelikker.",
               "onverantwoordelijker > onverantwoordelikker."});
        write(lexicon::files::kRhymeFile, {"**", "oa", "oai"});
        write(lexicon::files::kPlacesFile, {"Linder;Lindr", "Kroamdorp;Kroam"});
    }

    void write(const char* name, const std::vector<std::string>& lines)
    {
        folder.write(QString::fromLatin1(name), testsupport::encodedFile(lines));
    }

    // The program's code over the fixture, the test's pronouncer working out the sounds.
    Answer ask(QStringList arguments, const QByteArray& input = {}, bool terminal = false)
    {
        arguments.prepend(folder.dir().path());
        arguments.prepend(u"--map"_s);
        cli::Options options;
        options.pronouncer = [this] { return sounds; };
        options.errIsTerminal = terminal;
        return clitest::runCli(arguments, input, options);
    }

    // A start as the first with this word list: nothing kept, a pronouncer that was asked
    // nothing yet.
    void startAnew()
    {
        for (const QString& name : cache.entries()) {
            if (QFileInfo(cache.path(name)).isDir())
                QDir(cache.path(name)).removeRecursively();
            else
                QFile::remove(cache.path(name));
        }
        ASSERT_EQ(cache.entries(), QStringList());
        sounds = std::make_shared<testsupport::FakePronouncer>(fixtureSounds());
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder cache;
    testsupport::ScopedEnvironment keptApart{"XDG_CACHE_HOME", cache.dir().path()};
    std::shared_ptr<testsupport::FakePronouncer> sounds =
        std::make_shared<testsupport::FakePronouncer>(fixtureSounds());
};

QStringList linesOf(const QString& text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

QJsonObject jsonOf(const QString& line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    EXPECT_TRUE(line.endsWith(u'\n') && line.count(u'\n') == 1) << line.toStdString();
    return document.object();
}

// The words of a JSON answer, each with its syllables.
std::map<QString, int> syllablesIn(const QJsonObject& answer)
{
    std::map<QString, int> words;
    for (const QJsonValue& w : answer[u"woorden"_s].toArray())
        words[w[u"woord"_s].toString()] = w[u"lettergrepen"_s].toInt(-1);
    return words;
}

// The words done and the words in all of each progress line in `text`, apart at `end`;
// a test failure for a piece that is not one.
std::vector<std::pair<int, int>> progressIn(const QString& text, QChar end)
{
    static const QRegularExpression line(
        u"^tolvenaar-cli: uitspraak uitwerken: ([0-9]+) van ([0-9]+) woorden$"_s);
    std::vector<std::pair<int, int>> lines;
    for (const QString& piece : text.split(end, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = line.match(piece);
        EXPECT_TRUE(match.hasMatch()) << piece.toStdString();
        lines.emplace_back(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return lines;
}

TEST_F(CliSounds, RhymesBySoundFromTheStressedVowelInDutch)
{
    struct Case
    {
        QStringList arguments;
        QStringList found; // in any order
    };
    const Case cases[] = {
        // Full rhyme: the sounds from the stressed vowel; an ending typed as it is spelled,
        // or a word.
        {{u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s},
         {u"vlinder"_s, u"ginder"_s, u"verhinder"_s, u"Linder"_s}},
        {{u"rijm"_s, u"nederlands"_s, u"VOL"_s, u"tijd"_s}, {u"tijd"_s, u"feit"_s}},
        {{u"rijmop"_s, u"nederlands"_s, u"vlinder"_s, u"vol"_s},
         {u"vlinder"_s, u"ginder"_s, u"verhinder"_s, u"Linder"_s}},
        // Vowel rhyme: the vowels alone.
        {{u"rijm"_s, u"nederlands"_s, u"klinker"_s, u"bomen"_s}, {u"bomen"_s, u"rozen"_s}},
        {{u"rijmop"_s, u"nederlands"_s, u"feit"_s, u"Klinker"_s}, {u"tijd"_s, u"feit"_s}},
        // Narrowed.
        {{u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s, u"--zonder-plaatsnamen"_s},
         {u"vlinder"_s, u"ginder"_s, u"verhinder"_s}},
        {{u"rijm"_s, u"nederlands"_s, u"vol"_s, u"--lettergrepen"_s, u"3"_s, u"inder"_s},
         {u"verhinder"_s}},
        {{u"--lettergrepen"_s, u"2"_s, u"rijmop"_s, u"nederlands"_s, u"vlinder"_s, u"vol"_s,
          u"--zonder-plaatsnamen"_s},
         {u"vlinder"_s, u"ginder"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Answer answer = ask(c.arguments);
        EXPECT_EQ(answer.status, cli::kOk) << answer.err.toStdString();
        EXPECT_THAT(linesOf(answer.out), UnorderedElementsAreArray(c.found));
    }
}

TEST_F(CliSounds, GivesTheEndingFromTheStressedVowel)
{
    const Answer vlinder = ask({u"rijmop"_s, u"nederlands"_s, u"vlinder"_s, u"exact"_s});
    EXPECT_EQ(vlinder.status, cli::kOk);
    EXPECT_EQ(vlinder.err, u"uitgang: inder\n"_s);
    EXPECT_EQ(vlinder.out, ask({u"rijm"_s, u"nederlands"_s, u"exact"_s, u"inder"_s}).out);
    // One word's pronunciation needed: only that one worked out.
    EXPECT_EQ(sounds->asked(), 1);
}

TEST_F(CliSounds, WorksEveryPronunciationOutWhenTheListNeedsThemAndSaysHowFarItIs)
{
    constexpr int kDutchWords = 16;
    for (const bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "on a terminal" : "elsewhere");
        startAnew();
        const Answer answer = ask({u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s}, {}, terminal);
        EXPECT_EQ(answer.status, cli::kOk);
        EXPECT_EQ(linesOf(answer.out).size(), 4);
        // Every Dutch word asked: the dictionary's and the places' Dutch names.
        EXPECT_EQ(sounds->asked(), kDutchWords);
        // The progress, and nothing else, on standard error: on a terminal one line written
        // over, ended at the end; elsewhere lines of their own. The last says all is done.
        ASSERT_TRUE(answer.err.endsWith(u'\n'));
        if (terminal) {
            EXPECT_TRUE(answer.err.startsWith(u'\r'));
            EXPECT_EQ(answer.err.count(u'\n'), 1);
        }
        const auto lines = progressIn(answer.err.chopped(1), terminal ? u'\r' : u'\n');
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), std::pair(0, kDutchWords));
        EXPECT_EQ(lines.back(), std::pair(kDutchWords, kDutchWords));

        // Kept for the next run, which has them at once and says nothing.
        sounds = std::make_shared<testsupport::FakePronouncer>(fixtureSounds());
        const Answer again = ask({u"rijm"_s, u"nederlands"_s, u"vol"_s, u"inder"_s}, {}, terminal);
        EXPECT_EQ(again.out, answer.out);
        EXPECT_EQ(again.err, QString());
        EXPECT_EQ(sounds->asked(), 0);
    }
    // Nor a rhyme by letters in Dutch, nor a rhyme in Brammels needs them.
    for (const QStringList& arguments :
         {QStringList{u"rijm"_s, u"nederlands"_s, u"klank"_s, u"er"_s, u"--zonder-plaatsnamen"_s},
          QStringList{u"rijm"_s, u"brammels"_s, u"vol"_s, u"oa"_s, u"--lettergrepen"_s, u"1"_s}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Answer answer = ask(arguments);
        EXPECT_EQ(answer.status, cli::kOk);
        EXPECT_THAT(answer.err.toStdString(), ::testing::Not(HasSubstr("uitspraak")));
    }
}

TEST_F(CliSounds, NarrowsToTheNumberOfSyllablesSixMeaningSixOrMore)
{
    // What a rhyme on "er" finds, with each word's syllables.
    const QStringList rhyme = {u"rijm"_s, u"nederlands"_s, u"klank"_s, u"er"_s};
    const Answer whole = ask(rhyme + QStringList{u"--json"_s});
    ASSERT_EQ(whole.status, cli::kOk);
    const std::map<QString, int> found = syllablesIn(jsonOf(whole.out));
    EXPECT_EQ(found.at(u"vlinder"_s), 2);
    EXPECT_EQ(found.at(u"verhinder"_s), 3);
    EXPECT_EQ(found.at(u"verantwoordelijker"_s), 6);
    EXPECT_EQ(found.at(u"onverantwoordelijker"_s), 7);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        QStringList expected;
        for (const auto& [word, syllables] : found) {
            if (n == 6 ? syllables >= 6 : syllables == n)
                expected << word;
        }
        const QStringList narrowed = rhyme + QStringList{u"--lettergrepen"_s, QString::number(n)};
        const Answer plain = ask(narrowed);
        EXPECT_EQ(plain.status, cli::kOk);
        EXPECT_THAT(linesOf(plain.out), UnorderedElementsAreArray(expected));
        // The count of the list of what was found, on standard error; in JSON beside it.
        EXPECT_THAT(plain.err.toStdString(), HasSubstr(QString(u"aantal: %1 van %2\n"_s)
                                                           .arg(expected.size())
                                                           .arg(found.size())
                                                           .toStdString()));
        const QJsonObject json = jsonOf(ask(narrowed + QStringList{u"--json"_s}).out);
        EXPECT_EQ(json[u"aantal"_s].toInt(), expected.size());
        EXPECT_EQ(json[u"gevonden"_s].toInt(), static_cast<int>(found.size()));
    }
    // Not narrowed: no count beside the list, no "gevonden".
    EXPECT_FALSE(jsonOf(whole.out).contains(u"gevonden"_s));
    EXPECT_EQ(ask(rhyme).err, QString());
}

TEST_F(CliSounds, GivesEveryWordOfAJsonAnswerItsSyllables)
{
    struct Case
    {
        QStringList arguments;
        std::map<QString, int> words;
    };
    const Case cases[] = {
        {{u"woord"_s, u"nederlands"_s, u"kin"_s}, {{u"kinderen"_s, 3}}},
        // The places' Dutch names are Dutch, their dialect names Brammels.
        {{u"woord"_s, u"nederlands"_s, u"lind"_s}, {{u"Linder"_s, 2}, {u"Lindr"_s, 1}}},
        {{u"rijm"_s, u"brammels"_s, u"exact"_s, u"oai"_s}, {{u"kroai"_s, 1}}},
        {{u"rijmop"_s, u"nederlands"_s, u"bomen"_s, u"klinker"_s},
         {{u"bomen"_s, 2}, {u"rozen"_s, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Answer answer = ask(c.arguments + QStringList{u"--json"_s});
        EXPECT_EQ(answer.status, cli::kOk);
        EXPECT_EQ(syllablesIn(jsonOf(answer.out)), c.words);
    }
}

TEST_F(CliSounds, CountsTheSyllablesOfAWordOrALine)
{
    struct Case
    {
        QString language;
        QString text;
        int syllables;
    };
    const Case cases[] = {
        {u"nederlands"_s, u"vlinder"_s, 2},
        {u"nederlands"_s, u"verantwoordelijker"_s, 6},
        // A line: its words summed, the punctuation left out.
        {u"nederlands"_s, u"vlinder, ginder!"_s, 4},
        {u"nederlands"_s, u"tijd feit kinderen"_s, 5},
        // Sounds that the spelling does not show: bi-os-coop.
        {u"nederlands"_s, u"bioscoop"_s, 3},
        {u"nederlands"_s, u"\"Bioscoop?\" Vlinder."_s, 5},
        {u"brammels"_s, u"kroai"_s, 1},
        {u"brammels"_s, u"zeeën"_s, 2},
        {u"brammels"_s, u"verantwoordelikker"_s, 6},
        {u"brammels"_s, u"'t kroai, zeeën."_s, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        startAnew();
        const Answer plain = ask({u"lettergrepen"_s, c.language, c.text});
        // Only the words of the text worked out, each once, never the whole list.
        EXPECT_LE(sounds->asked(), c.text.count(u' ') + 1);
        EXPECT_EQ(plain.status, cli::kOk);
        EXPECT_EQ(plain.out, QString::number(c.syllables) + u'\n');
        EXPECT_EQ(plain.err, QString());
        EXPECT_EQ(jsonOf(ask({u"--json"_s, u"lettergrepen"_s, c.language, c.text}).out),
                  (QJsonObject{{u"tekst"_s, c.text}, {u"lettergrepen"_s, c.syllables}}));
    }

    // A line at a time.
    const Answer lines =
        ask({u"lettergrepen"_s, u"nederlands"_s, u"-"_s}, "vlinder\n\ntijd feit\n");
    EXPECT_EQ(lines.status, cli::kOk);
    EXPECT_EQ(lines.out, u"# vlinder\n2\n# tijd feit\n2\n"_s);
    const Answer json =
        ask({u"lettergrepen"_s, u"nederlands"_s, u"-"_s, u"--json"_s}, "vlinder\ntijd feit\n");
    EXPECT_EQ(
        json.out,
        u"{\"lettergrepen\":2,\"tekst\":\"vlinder\"}\n{\"lettergrepen\":2,\"tekst\":\"tijd feit\"}\n"_s);
}

TEST(SoundProgressLine, WritesALineAtEachTenthElsewhereAndOneLineOverOnATerminal)
{
    const auto shown = [](bool terminal, const std::vector<std::size_t>& done) {
        QString text;
        QTextStream err(&text);
        cli::SoundProgressLine line(err, terminal);
        for (const std::size_t d : done)
            line.show({.done = d, .total = 1000, .ready = d == 1000, .available = true});
        line.end();
        line.end(); // ended once
        err.flush();
        return text;
    };
    const QString prefix = u"tolvenaar-cli: uitspraak uitwerken: "_s;
    EXPECT_EQ(shown(false, {0, 50, 99, 100, 150, 420, 480, 999, 1000, 1000}),
              prefix + u"0 van 1000 woorden\n"_s + prefix + u"100 van 1000 woorden\n"_s + prefix +
                  u"420 van 1000 woorden\n"_s + prefix + u"999 van 1000 woorden\n"_s + prefix +
                  u"1000 van 1000 woorden\n"_s);
    // Started with all there (kept by an earlier run): nothing to say.
    EXPECT_EQ(shown(false, {1000, 1000}), QString());
    EXPECT_EQ(shown(true, {1000, 1000}), QString());
    // Started with a few missing (a word added to the list): from there.
    EXPECT_EQ(shown(false, {998, 1000}),
              prefix + u"998 van 1000 woorden\n"_s + prefix + u"1000 van 1000 woorden\n"_s);
    EXPECT_EQ(shown(true, {0, 0, 1, 2, 1000}),
              u"\r"_s + prefix + u"0 van 1000 woorden\r"_s + prefix + u"1 van 1000 woorden\r"_s +
                  prefix + u"2 van 1000 woorden\r"_s + prefix + u"1000 van 1000 woorden\n"_s);
    EXPECT_EQ(shown(true, {}), QString());
    EXPECT_EQ(shown(false, {}), QString());
}

} // namespace
