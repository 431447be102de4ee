#pragma once

#include <QIODevice>
#include <QString>

#include <sys/types.h>

// The program's standard input and output as devices that wait for the other side as a
// blocking file would, also where the descriptor was handed over non-blocking (a terminal
// left so by another program shares it), and that tell a failure apart from the end.
namespace cli {

// Standard input, read as it comes: a read takes what has come so far, waiting only when
// nothing has, so that a line can be answered while the program that sent it waits.
// (QFile reads a pipe a byte at a time when asked for lines, or waits to fill its whole
// buffer.)
class StandardInput : public QIODevice
{
public:
    explicit StandardInput(int descriptor = 0) : descriptor_(descriptor) {}

    bool isSequential() const override { return true; }
    // Whether reading failed (errorString() says why); the end is no failure.
    bool failed() const { return failed_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }
    // One read(2) of the descriptor; tests put a failing one in its place.
    virtual ssize_t readSome(char* data, size_t size);

private:
    const int descriptor_;
    bool failed_ = false;
};

// Standard output or standard error, unbuffered: each write is written whole before it
// returns, or fails with the system's reason (a full disk, a reader gone).
class StandardOutput : public QIODevice
{
public:
    explicit StandardOutput(int descriptor) : descriptor_(descriptor) {}

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    const int descriptor_;
};

} // namespace cli
