#include "charactermodel.h"

#include "lexicon/codepage.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <vector>

namespace search {
namespace {

// The characters the model covers.
bool isWordCharacter(unsigned c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case ' ':
    case '-':
    case '\'':
    case '.':
    case 0x8A: // Š
    case 0x8E: // Ž
    case 0x9A: // š
    case 0x9E: // ž
    case 0x9F: // Ÿ
    case 0xFF: // ÿ
        return true;
    default:
        break;
    }
    // The accented letters of Latin-1, without ×, ÷ and the letters of their own (Æ, Ð,
    // Ø, Þ, ß and their small forms).
    if (c >= 0xC0 && c <= 0xFD) {
        const unsigned low = c & ~0x20u;
        return low != 0xC6 && low != 0xD0 && low != 0xD7 && low != 0xD8 && low != 0xDE && c != 0xDF;
    }
    return false;
}

CharacterModel learnCharacterModel()
{
    const QCollator collator(QLocale(QLocale::Dutch, QLocale::Netherlands));
    CharacterModel model;
    std::vector<QString> single(256);
    std::vector<unsigned> all(256);
    for (unsigned c = 0; c < 256; ++c) {
        model.unit[c] = lexicon::codepage::widen(static_cast<unsigned char>(c)).unicode();
        single[c] = QString(QChar(model.unit[c]));
        all[c] = c;
    }
    const auto compare = [&](const QString& a, const QString& b) { return collator.compare(a, b); };
    // Sorted one by one, the characters of a primary class stand together, and within it
    // those of one accent.
    std::stable_sort(all.begin(), all.end(),
                     [&](unsigned a, unsigned b) { return compare(single[a], single[b]) < 0; });
    std::vector<unsigned> modelled;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool samePlace = i > 0 && compare(single[all[i - 1]], single[all[i]]) == 0;
        model.place[all[i]] = samePlace ? model.place[all[i - 1]] : static_cast<std::uint16_t>(i);
        if (isWordCharacter(all[i]))
            modelled.push_back(all[i]);
    }
    // x and y share the primary weight when "xb" > "ya" and "yb" > "xa"; they share the
    // accent as well when "xe" < "yé" and "ye" < "xé".
    const auto samePrimary = [&](unsigned x, unsigned y) {
        return compare(single[x] + u'b', single[y] + u'a') > 0 &&
               compare(single[y] + u'b', single[x] + u'a') > 0;
    };
    const auto sameAccent = [&](unsigned x, unsigned y) {
        return compare(single[x] + u'e', single[y] + u'\u00E9') < 0 &&
               compare(single[y] + u'e', single[x] + u'\u00E9') < 0;
    };
    int primary = 0;
    int secondary = 0;
    int tertiary = 0;
    for (std::size_t i = 0; i < modelled.size(); ++i) {
        const unsigned c = modelled[i];
        const unsigned previous = i > 0 ? modelled[i - 1] : c;
        if (i == 0 || !samePrimary(previous, c)) {
            ++primary;
            secondary = tertiary = 1;
        } else if (!sameAccent(previous, c)) {
            ++secondary;
            tertiary = 1;
        } else if (compare(single[previous], single[c]) != 0) {
            ++tertiary;
        }
        model.primary[c] = static_cast<std::uint8_t>(primary);
        model.secondary[c] = static_cast<std::uint8_t>(secondary);
        model.tertiary[c] = static_cast<std::uint8_t>(tertiary);
    }
    if (primary > 63) {
        // More classes than a key packs: leave every comparison to ICU.
        model.primary.fill(0);
    }
    return model;
}

} // namespace

const CharacterModel& characterModel()
{
    static const CharacterModel model = learnCharacterModel();
    return model;
}

} // namespace search
