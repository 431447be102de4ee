#pragma once

// What the command line's tests share: the program's code run with arguments and a standard
// input, and the program itself read from as a helper process.

#include "cli/cli.h"

#include <QBuffer>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace clitest {

struct Result
{
    int status;
    QString out;
    QString err;
};

// Runs the command line program's code with these arguments, and `input` as its standard
// input.
inline Result runCli(const QStringList& arguments, const QByteArray& input = {},
                     const cli::Options& options = {})
{
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    QByteArray bytes = input;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    result.status = cli::run(arguments, out, err, &in, options);
    out.flush();
    err.flush();
    return result;
}

// Reads from `process` until `size` bytes have come, or ten seconds have passed.
inline QByteArray readUntil(QProcess& process, qsizetype size)
{
    QByteArray got;
    const QDeadlineTimer deadline(10'000);
    while (got.size() < size && !deadline.hasExpired()) {
        if (process.bytesAvailable() == 0 &&
            !process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
        got += process.readAll();
    }
    return got;
}

} // namespace clitest
