#include "dicfile.h"

#include "lexicon/codepage.h"

#include <algorithm>

namespace hunspell {

namespace {

// Dutch writes the ij of a word's start in capitals together (IJs at the start of a
// sentence), which hunspell's rule of a capital first does not know: such a word is given
// in that form as well.
bool beginsWithIj(std::string_view word)
{
    return word.starts_with("ij");
}

} // namespace

QByteArray dicText(const std::vector<std::string_view>& words)
{
    const auto withIj = std::count_if(words.begin(), words.end(), beginsWithIj);
    QByteArray text = QByteArray::number(static_cast<qsizetype>(words.size() + withIj)) + '\n';
    std::size_t bytes = text.size();
    for (const std::string_view word : words)
        bytes +=
            3 * word.size() + 2; // a character of the code page is at most three bytes, a slash two
    text.reserve(static_cast<qsizetype>(bytes));
    const auto add = [&text](const QString& word) {
        for (const char c : word.toUtf8()) {
            if (c == '/')
                text += '\\';
            text += c;
        }
        text += '\n';
    };
    for (const std::string_view word : words)
        add(lexicon::codepage::widen(word));
    for (const std::string_view word : words) {
        if (beginsWithIj(word))
            add(u"IJ" + lexicon::codepage::widen(word.substr(2)));
    }
    return text;
}

} // namespace hunspell
