#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

// What hunspell said of one word.
struct HunspellVerdict
{
    QString word;
    bool accepted = false;
    QStringList suggestions; // the best first
};

// Runs the real hunspell on the dictionary `base` (its path without .dic or .aff) in pipe
// mode (-a), one word a line, and returns its verdict on each, in their order. A failure of
// the test, and nothing, when hunspell cannot be run or answers otherwise than expected.
std::vector<HunspellVerdict> runHunspell(const QString& base, const QStringList& words);

} // namespace testsupport
