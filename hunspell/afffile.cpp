#include "afffile.h"

#include "lexicon/codepage.h"
#include "search/charactermodel.h"
#include "search/spellingvariants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>

using namespace Qt::StringLiterals;

namespace hunspell {

QString charactersByFrequency(const std::vector<std::string_view>& words)
{
    std::array<std::uint64_t, 256> counts{};
    for (const std::string_view word : words) {
        for (const char c : word)
            ++counts[static_cast<unsigned char>(c)];
    }
    std::array<int, 256> bytes{};
    std::iota(bytes.begin(), bytes.end(), 0);
    std::stable_sort(bytes.begin(), bytes.end(),
                     [&](int a, int b) { return counts[a] > counts[b]; });
    QString characters;
    for (const int b : bytes) {
        if (counts[b] == 0)
            break;
        characters += lexicon::codepage::widen(static_cast<unsigned char>(b));
    }
    return characters;
}

std::vector<QString> accentGroups()
{
    const search::CharacterModel& model = search::characterModel();
    // By primary class: the small letters, then the capitals, in the order of the code page.
    std::map<int, std::array<QString, 2>> classes;
    for (int b = 1; b < 256; ++b) {
        const QChar c = lexicon::codepage::widen(static_cast<unsigned char>(b));
        if (model.primary[b] == 0 || !c.isLetter())
            continue;
        classes[model.primary[b]][c.isUpper() ? 1 : 0] += c;
    }
    std::vector<QString> groups;
    for (const auto& [primary, cases] : classes) {
        for (const QString& group : cases) {
            if (group.size() > 1)
                groups.push_back(group);
        }
    }
    return groups;
}

QByteArray affText(const std::vector<std::string_view>& words)
{
    QString text;
    text += u"# Brammels: de woorden van de woordenlijst, gemaakt door Tolvenaar.\n"
            "SET UTF-8\n"
            "LANG nl\n"_s;
    text += u"TRY "_s + charactersByFrequency(words) + u'\n';
    text += u"WORDCHARS '’-\n"_s;
    // The typographic apostrophe is the plain one, and an accent written as a letter and a
    // combining mark (as some programs write them) the accented letter of the list.
    const QString letters = charactersByFrequency(words);
    QStringList conversions{u"’ '"_s};
    for (const QChar c : letters) {
        const QString decomposed = QString(c).normalized(QString::NormalizationForm_D);
        if (decomposed.size() > 1)
            conversions << decomposed + u' ' + c;
    }
    text += u"ICONV "_s + QString::number(conversions.size()) + u'\n';
    for (const QString& conversion : conversions)
        text += u"ICONV "_s + conversion + u'\n';
    // A word is also its parts between hyphens (Hunspell's own breaks), and the word within
    // apostrophes used as quotation marks: 'dak' and ‘dak’ are dak, as the apostrophe that
    // ends a quotation is read as part of the word.
    text += u"BREAK 5\nBREAK -\nBREAK ^-\nBREAK -$\nBREAK ^'\nBREAK '$\n"_s;

    const auto doubled = search::doubledLetterVariants();
    text += u"REP "_s + QString::number(search::kSpellingVariants.size() + doubled.size()) + u'\n';
    const auto rep = [&](const search::SpellingVariant& variant) {
        text += u"REP "_s + QString::fromLatin1(variant.written) + u' ' +
                QString::fromLatin1(variant.meant) + u'\n';
    };
    std::for_each(search::kSpellingVariants.begin(), search::kSpellingVariants.end(), rep);
    std::for_each(doubled.begin(), doubled.end(), rep);

    const std::vector<QString> groups = accentGroups();
    text += u"MAP "_s + QString::number(groups.size()) + u'\n';
    for (const QString& group : groups)
        text += u"MAP "_s + group + u'\n';
    return text.toUtf8();
}

} // namespace hunspell
