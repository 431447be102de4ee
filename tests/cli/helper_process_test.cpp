// tolvenaar-cli as another program's helper: started once, asked a line at a time, each
// answer awaited before the next line is written; and what it does when its answer cannot
// be written or its questions cannot be read.

#include "cli/cli.h"
#include "cli_runner.h"
#include "lexicon/files.h"
#include "speech/espeakpronouncer.h"
#include "support/fixture.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class HelperProcess : public ::testing::Test
{
protected:
    HelperProcess()
    {
        write(lexicon::files::kDictionaryFile,
              {"maan > moa.", "kraai, kraaien > kroa.", "kraai > kroai.", "zee > z\xE9."});
        write(lexicon::files::kRhymeFile, {"**", "oa", "oai"});
        write(lexicon::files::kPlacesFile, {"Zulmaar;Zullemoar", "Kroamdorp;Kroam"});
    }

    void write(const char* name, const std::vector<std::string>& lines)
    {
        folder.write(QString::fromLatin1(name), testsupport::encodedFile(lines));
    }

    QStringList arguments(const QStringList& command) const
    {
        return QStringList{u"--map"_s, folder.dir().path()} + command;
    }

    // The program, started with `command`, its kept files in folders of the test's own.
    void start(QProcess& process, const QStringList& command)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CACHE_HOME"_s, cache.dir().path());
        process.setProcessEnvironment(environment);
        process.start(QString::fromUtf8(TOLVENAAR_CLI), arguments(command));
        ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
    }

    // What the program's code answers to one text, standard output and standard error as
    // they follow each other in the answer; with the program's pronouncer.
    QString answerTo(const QStringList& command, const QString& text)
    {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        QStringList asked = command;
        asked[asked.indexOf(u"-"_s)] = text;
        cli::Options options;
        options.pronouncer = []() -> std::shared_ptr<search::Pronouncer> {
            auto espeak = std::make_shared<speech::EspeakPronouncer>();
            return espeak->available() ? espeak : nullptr;
        };
        EXPECT_EQ(cli::run(arguments(asked), outStream, errStream, nullptr, options), cli::kOk);
        outStream.flush();
        errStream.flush();
        // The rhyme ending before the rhymes, the near words after the (empty) list.
        return command.front() == u"rijmop"_s ? err + out : out + err;
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder cache;
    testsupport::ScopedEnvironment keptApart{"XDG_CACHE_HOME", cache.dir().path()};
};

using clitest::readUntil;

TEST_F(HelperProcess, AnswersEachLineWhileItsInputStaysOpen)
{
    // Each question's whole answer, standard error in its place among the lines of
    // standard output, comes before the next line is written.
    const struct
    {
        QStringList command;
        QStringList texts;
    } cases[] = {
        {{u"woord"_s, u"nederlands"_s, u"-"_s}, {u"kra"_s, u"kroo"_s, u"zzz"_s, u"maan"_s}},
        {{u"rijmop"_s, u"brammels"_s, u"-"_s}, {u"kroa"_s, u"moa"_s}},
        {{u"vertaal"_s, u"nederlands"_s, u"-"_s}, {u"kraai"_s, u"maan"_s}},
        {{u"spelling"_s, u"brammels"_s, u"-"_s}, {u"kroo"_s, u"kroa"_s}},
        {{u"lettergrepen"_s, u"nederlands"_s, u"-"_s}, {u"kraaien"_s, u"de zee, de maan"_s}},
    };
    for (const auto& c : cases) {
        for (const bool json : {false, true}) {
            const QStringList command = json ? c.command + QStringList{u"--json"_s} : c.command;
            SCOPED_TRACE(command.join(u' ').toStdString());
            QProcess helper;
            helper.setProcessChannelMode(QProcess::MergedChannels);
            start(helper, command);
            for (const QString& text : c.texts) {
                SCOPED_TRACE(text.toStdString());
                const QByteArray expected =
                    ((json ? QString() : u"# "_s + text + u'\n') + answerTo(command, text))
                        .toUtf8();
                helper.write(text.toUtf8() + '\n');
                ASSERT_EQ(readUntil(helper, expected.size()), expected);
            }
            helper.closeWriteChannel();
            ASSERT_TRUE(helper.waitForFinished());
            EXPECT_EQ(helper.readAll(), QByteArray()); // nothing held back
            EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(helper.exitCode(), cli::kOk);
        }
    }
}

TEST_F(HelperProcess, AnAnswerThatCannotBeWrittenEndsTheProgramWithAMessageAndAFailure)
{
    // A full disk, for one question and for questions on standard input.
    const QString message = u"tolvenaar-cli: het antwoord kon niet geschreven worden: "_s;
    const testsupport::TempFolder inputs;
    inputs.write(u"questions"_s, "kraai\nmaan\n");
    for (const QStringList& command :
         {QStringList{u"woord"_s, u"nederlands"_s, u"kraai"_s},
          QStringList{u"woord"_s, u"nederlands"_s, u"-"_s}, QStringList{u"info"_s},
          QStringList{u"--json"_s, u"woord"_s, u"nederlands"_s, u"-"_s}}) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        QProcess full;
        full.setStandardOutputFile(u"/dev/full"_s);
        full.setStandardInputFile(inputs.path(u"questions"_s));
        start(full, command);
        ASSERT_TRUE(full.waitForFinished());
        EXPECT_EQ(full.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(full.exitCode(), cli::kDataError);
        EXPECT_TRUE(QString::fromUtf8(full.readAllStandardError()).startsWith(message));
    }

    // A reader that went away: the next answer fails, and the program says so (rather
    // than being ended by the signal).
    QProcess reader;
    QProcess helper;
    helper.setStandardOutputProcess(&reader);
    reader.start(u"head"_s, {u"-c"_s, u"1"_s});
    ASSERT_TRUE(reader.waitForStarted());
    start(helper, {u"woord"_s, u"nederlands"_s, u"-"_s});
    helper.write("kraai\n");
    ASSERT_TRUE(helper.waitForBytesWritten());
    ASSERT_TRUE(reader.waitForFinished()); // took the first byte and ended
    helper.write("maan\n");
    helper.closeWriteChannel();
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), cli::kDataError);
    EXPECT_EQ(QString::fromUtf8(helper.readAllStandardError()),
              message + QString::fromLocal8Bit(strerror(EPIPE)) + u'\n');
}

TEST_F(HelperProcess, WaitsForASlowReaderWhereItsStreamsAreNonBlocking)
{
    // Standard input and output handed over non-blocking (as a terminal another program
    // left so), and a reader that takes nothing for a while: every answer still comes,
    // whole and in order.
    QByteArray questions;
    for (int i = 0; i < 12000; ++i)
        questions += i % 2 ? "kra\n" : "maan\n";
    QString expected;
    {
        QTextStream out(&expected);
        QString err;
        QTextStream errStream(&err);
        QBuffer in(&questions);
        in.open(QIODevice::ReadOnly);
        ASSERT_EQ(cli::run(arguments({u"woord"_s, u"nederlands"_s, u"-"_s}), out, errStream, &in),
                  cli::kOk);
    }
    ASSERT_GT(expected.size(), 1 << 17); // more than a pipe holds

    const testsupport::TempFolder read;
    QProcess reader;
    reader.setStandardOutputFile(read.path(u"answers"_s));
    QProcess helper;
    helper.setStandardOutputProcess(&reader);
    helper.setChildProcessModifier([] {
        for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO})
            fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
    });
    reader.start(u"sh"_s, {u"-c"_s, u"sleep 1; cat"_s});
    ASSERT_TRUE(reader.waitForStarted());
    start(helper, {u"woord"_s, u"nederlands"_s, u"-"_s});
    helper.write(questions);
    helper.closeWriteChannel();
    // 12,000 answers take seconds; with the sanitizers on a busy machine over a minute. The
    // wait is for an answer that never comes, not a measure of speed.
    constexpr int kLongWait = 300'000;
    ASSERT_TRUE(helper.waitForFinished(kLongWait));
    EXPECT_EQ(helper.exitCode(), cli::kOk) << helper.readAllStandardError().toStdString();
    ASSERT_TRUE(reader.waitForFinished(kLongWait));
    EXPECT_EQ(QString::fromUtf8(read.read(u"answers"_s)), expected);
}

TEST_F(HelperProcess, StartedWithoutAStandardStreamItWritesIntoNoOtherFile)
{
    // Without standard output, the answers fail to be written and the run says so; they go
    // into no file the program opens (the order of all words kept after many questions).
    QProcess helper;
    helper.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    start(helper, {u"woord"_s, u"nederlands"_s, u"-"_s});
    helper.write("kraai\nmaan\nkraai\nmaan\nkraai\n");
    helper.closeWriteChannel();
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitCode(), cli::kDataError);
    EXPECT_TRUE(helper.readAllStandardError().startsWith(
        "tolvenaar-cli: het antwoord kon niet geschreven worden: "));
    QDirIterator kept(cache.dir().path(), QDir::Files, QDirIterator::Subdirectories);
    while (kept.hasNext()) {
        QFile file(kept.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("# kraai")) << file.fileName().toStdString();
    }

    // Without standard input there is nothing to answer.
    QProcess noInput;
    noInput.setChildProcessModifier([] { ::close(STDIN_FILENO); });
    start(noInput, {u"woord"_s, u"nederlands"_s, u"-"_s});
    ASSERT_TRUE(noInput.waitForFinished());
    EXPECT_EQ(noInput.exitCode(), cli::kOk);
    EXPECT_EQ(noInput.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(noInput.readAllStandardError(), QByteArray());
}

TEST_F(HelperProcess, AnOverlongLineIsRefusedWithoutWaitingForItsEnd)
{
    // 2 MiB without a line feed, and standard input left open: the program stops at the
    // limit and says so, after the answer before it, without reading on to the line end.
    QProcess helper;
    start(helper, {u"woord"_s, u"nederlands"_s, u"-"_s});
    helper.write("maan\n" + QByteArray(2 << 20, 'a'));
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitCode(), cli::kUsage);
    EXPECT_EQ(helper.readAllStandardOutput(), "# maan\nmaan\n");
    EXPECT_EQ(helper.readAllStandardError(),
              "tolvenaar-cli: regel 2 van de standaardinvoer is langer dan 1 MiB\n");
}

TEST_F(HelperProcess, AnInputThatCannotBeReadIsAFailureNotItsEnd)
{
    // A folder as standard input: reading it fails.
    QProcess helper;
    helper.setStandardInputFile(folder.dir().path());
    start(helper, {u"woord"_s, u"nederlands"_s, u"-"_s});
    ASSERT_TRUE(helper.waitForFinished());
    EXPECT_EQ(helper.exitCode(), cli::kDataError);
    EXPECT_EQ(QString::fromUtf8(helper.readAllStandardError()),
              u"tolvenaar-cli: de standaardinvoer kon niet gelezen worden: "_s +
                  QString::fromLocal8Bit(strerror(EISDIR)) + u'\n');
}

} // namespace
