#pragma once

#include <QByteArray>

#include <string_view>
#include <vector>

namespace hunspell {

// The .dic file of `words` (texts in the code page, each once): the number of words on the
// first line, then a word a line in UTF-8, in the order given, a slash escaped ("\/") so
// that it is not read as the start of the word's flags.
QByteArray dicText(const std::vector<std::string_view>& words);

} // namespace hunspell
