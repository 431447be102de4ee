// nakijken: the words of a text that the word list does not know, where they stand and
// what they may have been meant as; from a file, and from a program that sends a line and
// waits for its answer.

#include "cli/cli.h"
#include "cli_runner.h"
#include "lexicon/files.h"
#include "support/fixture.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace textcheck {

using clitest::Result;

// Checks nakijken against a small word list in a temporary folder: which words of a text are
// reported, at which line and column, with which near words and which exit status. The constructor
// writes the list files, run() gets an answer within the test process, and the last test starts
// the real program and talks to it over its standard streams. Both ways build their command line
// with arguments(), so they read the same list.
class TextCheck : public ::testing::Test
{
protected:
    TextCheck()
    {
        // "op" and "dak" occur only inside the phrase "op 't dak", so the poem's first line passes
        // only if the words of a longer entry count as known one by one.
        write(lexicon::files::kDictionaryFile,
              {"kraai > kroai.", "bloem > blo\xEAm.", "het > 't.", "zo een > zo'n.",
               "op het dak > op 't dak.", "zitten > zit.", "de > de.", "hond > hond.", "en > en."});
        write(lexicon::files::kRhymeFile, {"**", "oai"});
        write(lexicon::files::kPlacesFile, {"Zulmaar;Zullemoar", "Sint-Jansdorp;Sint-Jan"});
    }

    void write(const char* name, const std::vector<std::string>& lines)
    {
        folder.write(QString::fromLatin1(name), testsupport::encodedFile(lines));
    }

    QStringList arguments(const QStringList& command) const
    {
        return QStringList{u"--map"_s, folder.dir().path()} + command;
    }

    Result run(const QStringList& command, const QByteArray& input = {})
    {
        return clitest::runCli(arguments(command), input);
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder cache;
    // Takes its value from cache, and members are constructed in the order they are declared, so
    // this has to stay below it.
    testsupport::ScopedEnvironment keptApart{"XDG_CACHE_HOME", cache.dir().path()};
};

// Words of the list, misspellings, punctuation, 't, words with hyphens, an empty line and a
// last line without its line end.
const QByteArray kPoem = u"De kroai zit op 't dak!\n"
                         "Krooi, bloem; zo'n Sint-Jan-kroai.\n"
                         "\n"
                         "\"Zullemoar\" en zullemoar, 'dak'\r\n"
                         "KROAI KROOI hond-kat"_s.toUtf8();

TEST_F(TextCheck, EachUnknownWordIsGivenWithItsPlaceAndItsNearWords)
{
    folder.write(u"gedicht.txt"_s, kPoem);
    const Result r = run({u"nakijken"_s, u"brammels"_s, folder.path(u"gedicht.txt"_s)});
    EXPECT_EQ(r.out, u"2:1\tKrooi\tKroai\n"
                     "2:8\tbloem\tbloêm\n"
                     "4:16\tzullemoar\tZullemoar\n"
                     "5:7\tKROOI\tKROAI\n"
                     "5:13\thond-kat\t\n"_s);
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(r.status, cli::kUnknownWords);
}

TEST_F(TextCheck, JsonGivesAnObjectAWordAndAllKnownIsStatusZero)
{
    folder.write(u"gedicht.txt"_s, u"Zo'n kroai.\nbloem\n"_s.toUtf8());
    Result r = run({u"--json"_s, u"nakijken"_s, u"brammels"_s, folder.path(u"gedicht.txt"_s)});
    EXPECT_EQ(r.status, cli::kUnknownWords);
    // fromJson accepts one document only, so a second object in the output would leave this one
    // empty and fail the checks below.
    const QJsonObject object = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(object.value(u"regel"_s).toInt(), 2);
    EXPECT_EQ(object.value(u"kolom"_s).toInt(), 1);
    EXPECT_EQ(object.value(u"woord"_s).toString(), u"bloem"_s);
    EXPECT_EQ(object.value(u"bedoeld"_s).toVariant().toStringList(), QStringList{u"bloêm"_s});

    // The same "bloem" that is unknown in Brammels is known here, since the language picks the
    // side of the list.
    r = run({u"nakijken"_s, u"nederlands"_s, u"-"_s}, u"Kraai, bloem en DE hond.\n"_s.toUtf8());
    EXPECT_EQ(r.out, u"\n"_s); // the line's answer: nothing unknown
    EXPECT_EQ(r.status, cli::kOk);
}

TEST_F(TextCheck, BadUseAndAFileThatCannotBeReadAreSaid)
{
    folder.write(u"latin1.txt"_s, "kroai\nbl\xEAm\n");
    const struct
    {
        QStringList command;
        int status;
        QString err;
    } cases[] = {
        {{u"nakijken"_s}, cli::kUsage, u"verkeerd aantal argumenten voor nakijken"_s},
        {{u"nakijken"_s, u"fries"_s}, cli::kUsage, u"onbekende taal: fries"_s},
        {{u"nakijken"_s, u"brammels"_s, u"a"_s, u"b"_s}, cli::kUsage, u"verkeerd aantal"_s},
        {{u"nakijken"_s, u"brammels"_s, folder.path(u"er-niet.txt"_s)},
         cli::kDataError,
         u"er-niet.txt kan niet gelezen worden"_s},
        {{u"nakijken"_s, u"brammels"_s, folder.path(u"latin1.txt"_s)},
         cli::kUsage,
         u"regel 2 van "_s + folder.path(u"latin1.txt"_s) + u" is geen UTF-8"_s},
    };
    for (const auto& c : cases) {
        const Result r = run(c.command);
        EXPECT_EQ(r.status, c.status) << c.command.join(u' ').toStdString();
        // Only a part is compared, as the full message may hold more around it.
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
}

TEST_F(TextCheck, AProgramSendsALineAndReadsItsAnswerBeforeTheNext)
{
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "plain");
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CACHE_HOME"_s, cache.dir().path());
        helper.setProcessEnvironment(environment);
        QStringList command{u"nakijken"_s, u"brammels"_s, u"-"_s};
        if (json)
            command << u"--json"_s;
        helper.start(QString::fromUtf8(TOLVENAAR_CLI), arguments(command));
        ASSERT_TRUE(helper.waitForStarted());
        // An answer ends with an empty line, or in JSON with an object counting the unknown words,
        // so even an empty question gets one and moves the line number on. The JSON is compared
        // byte by byte, so the order of its keys matters too.
        const struct
        {
            QByteArray line;
            QByteArray answer;
            QByteArray jsonAnswer;
        } lines[] = {
            {"de krooi", "1:4\tkrooi\tkroai\n\n",
             "{\"bedoeld\":[\"kroai\"],\"kolom\":4,\"regel\":1,\"woord\":\"krooi\"}\n"
             "{\"onbekend\":1,\"regel\":1}\n"},
            {"", "\n", "{\"onbekend\":0,\"regel\":2}\n"},
            {"zo'n kroai", "\n", "{\"onbekend\":0,\"regel\":3}\n"},
        };
        for (const auto& l : lines) {
            helper.write(l.line + '\n');
            const QByteArray expected = json ? l.jsonAnswer : l.answer;
            // The whole answer comes before the next line is sent.
            ASSERT_EQ(clitest::readUntil(helper, expected.size()), expected) << l.line.data();
        }
        helper.closeWriteChannel();
        ASSERT_TRUE(helper.waitForFinished());
        EXPECT_EQ(helper.readAll(), QByteArray());
        // The status covers the whole session: one unknown word in the first line decides it,
        // though the two later lines had none.
        EXPECT_EQ(helper.exitCode(), cli::kUnknownWords);
    }
}

} // namespace textcheck
