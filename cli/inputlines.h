#pragma once

#include <QString>

class QIODevice;

namespace cli {

// The texts a script hands tolvenaar-cli on its standard input in place of one ("-"): one a
// line, in UTF-8; a last line without a line end counts, a carriage return before the line
// end is dropped, and blank lines are passed over (unless kept: a text checked line by
// line). A line is read as soon as its line end
// has come, so that a program that writes a line and waits for the answer gets it; no more
// than the longest line allowed is ever held.
class InputLines
{
public:
    // The longest line taken, in bytes, its line end not counted.
    static constexpr qsizetype kLongestLine = qsizetype{1} << 20;

    enum class Blank
    {
        PassedOver,
        Kept,
    };

    explicit InputLines(QIODevice& device, qsizetype longestLine = kLongestLine,
                        Blank blank = Blank::PassedOver)
        : device_(device), longestLine_(longestLine), blank_(blank)
    {}

    enum class Status
    {
        Text,      // text() is the next text
        End,       // no more
        NotUtf8,   // the line numbered lineNumber() is not UTF-8: reading stops
        TooLong,   // the line numbered lineNumber() is longer than allowed: reading stops
                   // without reading the rest of it
        ReadError, // the device failed after line lineNumber() (errorString()): reading stops
    };
    Status next();

    const QString& text() const { return text_; }
    // The line of the text (or of the line that stopped the reading), counted from 1.
    int lineNumber() const { return lineNumber_; }
    // What the device said when it failed.
    QString errorString() const;

private:
    Status stop(Status why);

    QIODevice& device_;
    const qsizetype longestLine_;
    const Blank blank_;
    QString text_;
    int lineNumber_ = 0;
    bool stopped_ = false;
};

} // namespace cli
