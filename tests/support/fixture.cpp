/*
 * Supplies tests with in-memory lexicons, encoded list files, temporary folders and faults that
 * can be switched on for a while. ScopedEnvironment, FailFileOperation and ShortLockWait change
 * shared state in their constructors and undo it in their destructors, so the effect ends with the
 * scope. failEachFileOperationInTurn builds on FailFileOperation and makes a new one for each
 * round.
 */
#include "fixture.h"

#include "lexicon/files.h"
#include "lexicon/listlock.h"

#include <QFile>

#include <cstdio>

namespace testsupport {

std::string cp1252(const char8_t* utf8)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8));
    std::string bytes;
    for (const QChar c : text) {
        // The letters the tests use all lie in Latin-1, where the code page agrees.
        EXPECT_LT(c.unicode(), 0x100) << "test text outside Latin-1";
        // Below 0x100 the code unit is the byte itself: U+00E9 becomes E9.
        bytes.push_back(static_cast<char>(c.unicode()));
    }
    return bytes;
}

Pairs entriesOf(const lexicon::WordTable& table)
{
    Pairs pairs;
    for (int i = 1; i <= table.count(); ++i)
        pairs.emplace_back(table[i].nederlands, table[i].dialect);
    return pairs;
}

lexicon::Lexicon makeLexicon(const Pairs& dictionary, const Pairs& places, const Groups& groups)
{
    lexicon::Lexicon lx;
    for (const auto& [nl, d] : dictionary)
        lx.lijst2.append(nl, d);
    for (const auto& [nl, d] : places)
        lx.lijst4.append(nl, d);
    for (const auto& group : groups) {
        lx.rijmgroepen.openGroup();
        for (const std::string& ending : group)
            lx.rijmgroepen.appendEnding(ending);
    }
    return lx;
}

QByteArray encodedFile(const std::vector<std::string>& lines)
{
    QByteArray file;
    for (const std::string& line : lines) {
        for (const char c : line) {
            char digits[3];
            // The cast keeps bytes from 80 up positive: where char is signed, E9 would widen to
            // FFFFFFE9 and be cut to FF.
            std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
            file += digits;
        }
        file += "\r\n";
    }
    return file;
}

TempFolder::TempFolder()
{
    EXPECT_TRUE(tmp_.isValid());
}

void TempFolder::write(const QString& name, const QByteArray& content) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QStringList TempFolder::entries() const
{
    return dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
}

ScopedEnvironment::ScopedEnvironment(const char* name, const QString& value)
    : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name))
{
    qputenv(name, QFile::encodeName(value));
}

ScopedEnvironment::~ScopedEnvironment()
{
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so wasSet_
    // decides which of the two comes back.
    if (wasSet_)
        qputenv(name_, previous_);
    else
        qunsetenv(name_);
}

FailFileOperation::FailFileOperation(int n)
{
    lexicon::files::testing::failOperation(n);
}

FailFileOperation::~FailFileOperation()
{
    lexicon::files::testing::failOperation(0);
}

ShortLockWait::ShortLockWait(std::chrono::milliseconds wait)
{
    lexicon::testing::setLockWait(wait);
}

ShortLockWait::~ShortLockWait()
{
    lexicon::testing::setLockWait(std::nullopt);
}

void failEachFileOperationInTurn(const std::function<bool()>& attempt)
{
    for (int n = 1;; ++n) {
        SCOPED_TRACE("file operation " + std::to_string(n) + " fails");
        ASSERT_LT(n, 1000) << "never completed";
        const FailFileOperation failure(n);
        // An attempt of three operations meets its failure in rounds 1 to 3 and ends the loop in
        // round 4, where the count of 3 is below n. A true result alone is not enough: an attempt
        // may succeed in spite of a failed operation.
        if (attempt() && lexicon::files::testing::operationCount() < n) {
            EXPECT_GT(n, 1) << "no file operation was made to fail";
            return;
        }
    }
}

} // namespace testsupport
