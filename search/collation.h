#pragma once

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>

namespace search {

// The order of the word lists: Dutch alphabetical order (ICU's collation for Dutch), so
// that "Éverzel" stands beside "everzel" and "Zulmaar" beside "zul"; texts that collate
// alike are ordered by their 16-bit code units. The order is total: only identical texts
// compare equal, so identical texts always stand next to each other.
class Collation
{
public:
    Collation();

    // The key for comparing `text` many times.
    QCollatorSortKey sortKey(const QString& text) const { return collator_.sortKey(text); }

    // Negative, zero or positive as a sorts before, with or after b.
    int compare(const QString& a, const QString& b) const;
    // The same, through the texts' sort keys.
    static int compare(const QCollatorSortKey& keyA, const QString& a, const QCollatorSortKey& keyB,
                       const QString& b);

private:
    QCollator collator_;
};

} // namespace search
