#pragma once

// Readable QStrings in test failures. Every test file gets this header first (the first of
// the tests' precompiled headers), so that all of them print QStrings alike: a printer seen by some
// files and not others would make gtest's printing templates differ between them.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
