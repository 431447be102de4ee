/*
 * Checks a batch of words with one hunspell process and turns its output back into verdicts by
 * position. The whole input is written and the channel closed before the wait, since hunspell ends
 * only when its input does. Output is read after an exit with code 0. A failed run gives a test
 * failure and an empty vector.
 */
#include "hunspell_runner.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace testsupport {

std::vector<HunspellVerdict> runHunspell(const QString& base, const QStringList& words)
{
    QProcess hunspell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    hunspell.setProcessEnvironment(environment);
    hunspell.start(u"hunspell"_s, {u"-d"_s, base, u"-i"_s, u"UTF-8"_s, u"-a"_s});
    if (!hunspell.waitForStarted()) {
        ADD_FAILURE() << "hunspell could not be started (scripts/setup.sh installs it): "
                      << hunspell.errorString().toStdString();
        return {};
    }
    QByteArray input;
    for (const QString& word : words)
        input += "^" + word.toUtf8() + '\n'; // ^: a line of text, never a command
    hunspell.write(input);
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120'000) || hunspell.exitCode() != 0) {
        ADD_FAILURE() << "hunspell failed: " << hunspell.readAllStandardError().toStdString();
        return {};
    }
    const QStringList lines = QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n');
    // A banner, then for each line of text a verdict for each of its words and an empty
    // line: "*" known, "& WORD COUNT OFFSET: S1, S2" unknown with suggestions, "# WORD
    // OFFSET" unknown without.
    std::vector<HunspellVerdict> verdicts;
    // Index 0 is the banner. For two known words the lines are banner, "*", "", "*", "": the first
    // word reads index 1, the empty line at 2 is skipped, the second starts at 3.
    qsizetype at = 1;
    for (const QString& word : words) {
        HunspellVerdict verdict{word, false, {}};
        int results = 0;
        for (; at < lines.size() && !lines[at].isEmpty(); ++at, ++results) {
            const QString& line = lines[at];
            // "+" is a word known through its root, "-" a known compound.
            if (line == u"*"_s || line.startsWith(u"+ "_s) || line == u"-"_s) {
                verdict.accepted = true;
            } else if (line.startsWith(u"& "_s)) {
                verdict.suggestions = line.mid(line.indexOf(u": "_s) + 2).split(u", "_s);
            }
        }
        ++at;
        if (results != 1) {
            ADD_FAILURE() << "hunspell read " << results << " words in \"" << word.toStdString()
                          << "\"";
            // One known part of a word read as several would have set this.
            verdict.accepted = false;
        }
        verdicts.push_back(verdict);
    }
    return verdicts;
}

} // namespace testsupport
