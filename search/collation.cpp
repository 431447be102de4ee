#include "collation.h"

#include <QLocale>

#include <algorithm>
#include <optional>

namespace search {
namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

char16_t folded(char16_t c)
{
    return c <= u'Z' ? c + 32 : c;
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

int compareCodeUnits(QStringView a, QStringView b)
{
    const auto common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode() ? -1 : 1;
    }
    return sign(static_cast<int>(a.size() - b.size()));
}

// Where both texts are plain letters A to Z, a to z, as far as they need to be compared,
// ICU's order for Dutch is simple: the letters compared without regard to case decide;
// texts alike but for case are decided at their first difference in case, a small letter
// first. Most words are plain, and this spares them ICU. Returns nothing when another
// character takes part.
std::optional<int> comparePlainLetters(QStringView a, QStringView b)
{
    const auto common = std::min(a.size(), b.size());
    int caseDifference = 0;
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t ca = a[i].unicode();
        const char16_t cb = b[i].unicode();
        if (!isAsciiLetter(ca) || !isAsciiLetter(cb))
            return std::nullopt;
        if (folded(ca) != folded(cb))
            return folded(ca) < folded(cb) ? -1 : 1;
        if (caseDifference == 0 && ca != cb)
            caseDifference = ca > cb ? -1 : 1; // 'a' (61) is above 'A' (41) and comes first
    }
    // The longer text goes on with letters only: it sorts after the shorter one.
    const QStringView rest = a.size() > b.size() ? a.sliced(common) : b.sliced(common);
    if (!std::all_of(rest.begin(), rest.end(), [](QChar c) { return isAsciiLetter(c.unicode()); }))
        return std::nullopt;
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return caseDifference;
}

} // namespace

Collation::Collation() : collator_(QLocale(QLocale::Dutch, QLocale::Netherlands)) {}

int Collation::compare(QStringView a, QStringView b) const
{
    if (const auto plain = comparePlainLetters(a, b))
        return *plain;
    return compareThroughIcu(a, b);
}

int Collation::compareThroughIcu(QStringView a, QStringView b) const
{
    if (const int c = collator_.compare(a, b))
        return sign(c);
    return compareCodeUnits(a, b);
}

} // namespace search
