#pragma once

#include <QIODevice>
#include <QString>

namespace cli {

// A file descriptor to read from as it comes (standard input): a read takes what has come
// so far, waiting only when nothing has, so that a line can be answered while the program
// that sent it waits, and a failure to read is told apart from the end. (QFile reads a
// pipe a byte at a time when asked for lines, or waits to fill its whole buffer.)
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

private:
    const int descriptor_;
    bool failed_ = false;
};

} // namespace cli
