#pragma once

#include <QByteArray>
#include <QCollator>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <optional>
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

    // How a code-page text is read for the order: from its first character, or from its
    // last (the rhyme order, which orders the words by their spelling read backwards).
    enum class Reading
    {
        Forward,
        Backward
    };
    int compare(std::string_view a, std::string_view b, Reading reading) const;

    // Whether every character of the code-page text is one whose class the order knows.
    static bool knowsEveryLetterOf(std::string_view text);
    // Whether the first `count` characters of `a` and `b`, read as `reading` says, are of
    // the same primary classes (the same letters, whatever their accents and case); nothing
    // when one of them is a character whose class the order leaves to ICU.
    static std::optional<bool> sameLetters(std::string_view a, std::string_view b,
                                           std::size_t count, Reading reading);

    // What decides the order besides the texts: the character model learned from ICU,
    // ICU's order of the code page's characters each on its own, the version of ICU's
    // collator for Dutch (icuVersion()) and the version of Qt. Where this is unchanged, the
    // order of the code-page texts is taken to be.
    static QByteArray signature();
    // The version of ICU's collator for Dutch and of the ICU library, as bytes.
    static QByteArray icuVersion();

    bool less(QStringView a, QStringView b) const { return compare(a, b) < 0; }
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

    // Sorts the texts in this order, equal ones keeping their order.
    void sort(std::vector<QString>& texts) const;
    // Sorts code-page texts in this order, read as `reading` says. Identical texts are
    // the only ones that compare equal, so their order among themselves does not show.
    void sort(std::vector<std::string_view>& texts, Reading reading = Reading::Forward) const;
    // The positions of the texts in `texts`, in the order of the texts (read as `reading`
    // says).
    std::vector<std::uint32_t> sortedPositions(const std::vector<std::string_view>& texts,
                                               Reading reading) const;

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

    // Through ICU, for texts the character model does not cover.
    int compareThroughIcu(std::string_view a, std::string_view b, Reading reading) const;

    QCollator collator_;
};

} // namespace search
