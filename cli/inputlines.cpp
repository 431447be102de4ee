#include "inputlines.h"

#include <QIODevice>
#include <QStringDecoder>

namespace cli {

InputLines::Status InputLines::next()
{
    while (!stopped_) {
        // Blocks until a whole line (or the end) has come; a line read is never empty, it
        // holds its line end at least, but for the last.
        QByteArray line = device_.readLine();
        if (line.isEmpty()) {
            stopped_ = true;
            break;
        }
        ++lineNumber_;
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text_ = utf8.decode(line);
        if (utf8.hasError()) {
            stopped_ = true;
            return Status::NotUtf8;
        }
        if (!text_.trimmed().isEmpty())
            return Status::Text;
    }
    text_.clear();
    return Status::End;
}

} // namespace cli
