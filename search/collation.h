#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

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
    // The same for texts in the code page, as the lexicon keeps them.
    int compare(std::string_view a, std::string_view b) const;

    // The same, always through ICU (no shortcut for plain letters); for checking.
    int compareThroughIcu(QStringView a, QStringView b) const;

    bool less(QStringView a, QStringView b) const { return compare(a, b) < 0; }
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

    // Sorts the texts in this order, equal ones keeping their order. Texts are QString or
    // std::string_view (code page).
    template <typename Text>
    void sort(std::vector<Text>& texts) const;

private:
    // The first sixteen characters folded to small letters, packed so that comparing two
    // keys compares those characters; valid only while they are all plain letters.
    struct PrefixKey
    {
        std::uint64_t first = 0;  // characters 1 to 8
        std::uint64_t second = 0; // characters 9 to 16
        bool plain = false;

        bool differs(const PrefixKey& other) const
        {
            return first != other.first || second != other.second;
        }
        bool operator<(const PrefixKey& other) const
        {
            return first != other.first ? first < other.first : second < other.second;
        }
    };
    static PrefixKey prefixKey(QStringView text);
    static PrefixKey prefixKey(std::string_view text);

    QCollator collator_;
};

template <typename Text>
void Collation::sort(std::vector<Text>& texts) const
{
    // Most words differ within their first sixteen letters: comparing the packed keys then
    // gives the order of compare() at the cost of one integer comparison.
    struct Keyed
    {
        PrefixKey key;
        std::size_t index;
    };
    std::vector<Keyed> keyed(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        keyed[i] = {prefixKey(texts[i]), i};
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.key.plain && b.key.plain && a.key.differs(b.key))
            return a.key < b.key;
        return less(texts[a.index], texts[b.index]);
    });
    std::vector<Text> sorted;
    sorted.reserve(texts.size());
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(texts[k.index]));
    texts = std::move(sorted);
}

} // namespace search
