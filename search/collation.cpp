#include "collation.h"

#include <QLocale>

#include <algorithm>

namespace search {
namespace {

int compareCodeUnits(const QString& a, const QString& b)
{
    const auto* pa = a.utf16();
    const auto* pb = b.utf16();
    const auto common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

Collation::Collation() : collator_(QLocale(QLocale::Dutch, QLocale::Netherlands)) {}

int Collation::compare(const QString& a, const QString& b) const
{
    if (const int c = collator_.compare(a, b))
        return c;
    return compareCodeUnits(a, b);
}

int Collation::compare(const QCollatorSortKey& keyA, const QString& a, const QCollatorSortKey& keyB,
                       const QString& b)
{
    if (const int c = keyA.compare(keyB))
        return c;
    return compareCodeUnits(a, b);
}

} // namespace search
