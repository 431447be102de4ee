#include "dicfile.h"

#include "lexicon/codepage.h"

namespace hunspell {

QByteArray dicText(const std::vector<std::string_view>& words)
{
    QByteArray text = QByteArray::number(static_cast<qsizetype>(words.size())) + '\n';
    std::size_t bytes = text.size();
    for (const std::string_view word : words)
        bytes +=
            3 * word.size() + 2; // a character of the code page is at most three bytes, a slash two
    text.reserve(static_cast<qsizetype>(bytes));
    for (const std::string_view word : words) {
        const QByteArray utf8 = lexicon::codepage::widen(word).toUtf8();
        for (const char c : utf8) {
            if (c == '/')
                text += '\\';
            text += c;
        }
        text += '\n';
    }
    return text;
}

} // namespace hunspell
