#include "inputlines.h"

#include "standardstreams.h"

#include <QIODevice>
#include <QStringDecoder>

namespace cli {
namespace {

// Whether standard input failed to be read; reaching its end is no failure. Other devices
// (a buffer) do not fail.
bool failed(const QIODevice& device)
{
    const auto* input = dynamic_cast<const StandardInput*>(&device);
    return input && input->failed();
}

} // namespace

InputLines::Status InputLines::next()
{
    while (!stopped_) {
        // Blocks until a whole line (or the end) has come, and reads no more than the
        // longest line allowed with its line end (a CR LF): what is longer is refused
        // without the rest of it being read. A line read is never empty, it holds its line
        // end at least, but for the last.
        // (readLine() keeps a byte of its limit for a terminating NUL.)
        QByteArray line = device_.readLine(longestLine_ + 3);
        if (line.isEmpty())
            return stop(failed(device_) ? Status::ReadError : Status::End);
        if (!line.endsWith('\n') && failed(device_))
            return stop(Status::ReadError); // not the last line: the rest could not be read
        ++lineNumber_;
        if (line.endsWith('\n'))
            line.chop(1);
        else if (line.size() > longestLine_)
            return stop(Status::TooLong); // no line end within reach
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > longestLine_)
            return stop(Status::TooLong);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text_ = utf8.decode(line);
        if (utf8.hasError())
            return stop(Status::NotUtf8);
        if (blank_ == Blank::Kept || !text_.trimmed().isEmpty())
            return Status::Text;
    }
    text_.clear();
    return Status::End;
}

InputLines::Status InputLines::stop(Status why)
{
    stopped_ = true;
    text_.clear();
    return why;
}

QString InputLines::errorString() const
{
    return device_.errorString();
}

} // namespace cli
