#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>

namespace search {

// The order of the word lists: Dutch alphabetical order (ICU's collation for Dutch), so
// that "Éverzel" stands beside "everzel" and "Zulmaar" beside "zul"; texts that collate
// alike are ordered by their 16-bit code units. The order is total: only identical texts
// compare equal, so identical texts always stand next to each other.
class Collation
{
public:
    Collation();

    // Negative, zero or positive as a sorts before, with or after b.
    int compare(QStringView a, QStringView b) const;

    // The same, always through ICU (no shortcut for plain letters); for checking.
    int compareThroughIcu(QStringView a, QStringView b) const;

    bool less(QStringView a, QStringView b) const { return compare(a, b) < 0; }

private:
    QCollator collator_;
};

} // namespace search
