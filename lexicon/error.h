#pragma once

#include <QString>

#include <stdexcept>

namespace lexicon {

// A failure of the lexicon layer: a file that cannot be read or written, or an encoded
// line that cannot be decoded. Carries the message and, where known, the file and the
// line it concerns; what() is the text shown to the user, in UTF-8.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message, const QString& file = {}, int line = 0);

    const QString& message() const { return message_; }
    const QString& file() const { return file_; }
    int line() const { return line_; } // counted from 1; 0 when the failure is not in a line

    // The message, followed on a line of its own by the file and line number.
    QString text() const;

private:
    QString message_;
    QString file_;
    int line_;
};

// A word list's file that could not be written (a folder or file that may not be written,
// a full disk): the list cannot be changed where it is, though it can be read.
class NotWritable : public Error
{
public:
    using Error::Error;
    explicit NotWritable(const Error& error) : Error(error) {}
};

} // namespace lexicon
