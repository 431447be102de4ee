#pragma once

#include <QString>

class QIODevice;

namespace cli {

// The texts a script hands tolvenaar-cli on its standard input in place of one ("-"): one a
// line, in UTF-8; a last line without a line end counts, a carriage return before the line
// end is dropped, and blank lines are passed over.
class InputLines
{
public:
    explicit InputLines(QIODevice& device) : device_(device) {}

    enum class Status
    {
        Text,    // text() is the next text
        End,     // no more
        NotUtf8, // the line numbered lineNumber() is not UTF-8: reading stops
    };
    Status next();

    const QString& text() const { return text_; }
    // The line of the text (or of the line that is not UTF-8), counted from 1.
    int lineNumber() const { return lineNumber_; }

private:
    QIODevice& device_;
    QString text_;
    int lineNumber_ = 0;
    bool stopped_ = false;
};

} // namespace cli
