#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The in-memory lexicon: the dictionary, the place names and the rhyme groups. Texts are
// single-byte texts in the code page of codepage.h; they are filled once by the loading
// and only read afterwards.
namespace lexicon {

inline constexpr std::size_t kWordWidth = 100;   // characters kept of either side of an entry
inline constexpr std::size_t kEndingWidth = 10;  // characters kept of a rhyme ending
inline constexpr std::size_t kRemarkWidth = 100; // characters kept of a remark (remarks.h)

// One entry of the dictionary or of the place names. The views point into the table that
// holds the entry and stay valid while that table is not changed.
struct TWoordPaar
{
    std::string_view nederlands; // the Dutch word, or a place's Dutch name
    std::string_view dialect;    // the dialect form, or the place's dialect name
};

// A table of word pairs with positions from 1 to count(), in the order they were added.
// All texts live in one buffer, so an entry costs a few bytes beyond its text.
class WordTable
{
public:
    int count() const { return static_cast<int>(entries_.size()); }

    // The entry at `position`, 1 to count().
    TWoordPaar operator[](int position) const
    {
        assert(position >= 1 && position <= count());
        const Entry& e = entries_[static_cast<std::size_t>(position - 1)];
        return {text(e.nederlandsBegin, e.nederlandsLength), text(e.dialectBegin, e.dialectLength)};
    }

    // One side of the entry at `position`: the Dutch one, or the dialect one.
    std::string_view side(int position, bool dutch) const
    {
        assert(position >= 1 && position <= count());
        const Entry& e = entries_[static_cast<std::size_t>(position - 1)];
        return dutch ? text(e.nederlandsBegin, e.nederlandsLength)
                     : text(e.dialectBegin, e.dialectLength);
    }

    // The last character of one side of the entry at `position`; 0 when the side is empty.
    char lastCharacter(int position, bool dutch) const
    {
        const Entry& e = entries_[static_cast<std::size_t>(position - 1)];
        return dutch ? e.nederlandsLast : e.dialectLast;
    }

    // The remark the loading cut off the Dutch side of the entry at `position`, from its
    // marker on (": zitbank", " z. ook: woning"; remarks.h), its first kRemarkWidth
    // characters; empty for none. Kept apart from the entries, so that they and the
    // searches over them are as without remarks.
    std::string_view remark(int position) const;
    // Keeps `remark` for the entry appended last (an empty one is no remark).
    void setRemark(std::string_view remark);
    // The number of entries with a remark.
    std::size_t remarkCount() const { return remarks_.size(); }
    // The next entry appended begins a line of the file (the loading of the dictionary
    // marks each line's first entry).
    void beginLine() { lineBegins_ = true; }
    // Whether the entry at `position` began a line of the file: false where none was
    // marked.
    bool beginsLine(int position) const
    {
        const auto i = static_cast<std::size_t>(position - 1);
        return i / 64 < lineStarts_.size() && (lineStarts_[i / 64] >> (i % 64) & 1) != 0;
    }

    void clear();
    // Sets room aside for this many bytes of text.
    void reserveText(std::size_t bytes) { text_.reserve(bytes); }

    // Appends an entry; each side keeps its first kWordWidth characters. The views must
    // not point into this table.
    void append(std::string_view nederlands, std::string_view dialect);

    // Bytes held by the table, for measuring.
    std::size_t memoryUsage() const;

    // What the table is made of, as bytes: its texts, then its entries. Tables filled
    // alike give the same bytes, and tables with the same bytes hold the same entries, so
    // that a table can be recognised again (by a hash of these).
    std::array<std::string_view, 2> bytes() const
    {
        return {std::string_view(text_),
                std::string_view(reinterpret_cast<const char*>(entries_.data()),
                                 entries_.size() * sizeof(Entry))};
    }

private:
    struct Entry
    {
        std::uint32_t nederlandsBegin;
        std::uint32_t dialectBegin;
        std::uint8_t nederlandsLength;
        std::uint8_t dialectLength;
        // The last character of each side (0 for an empty side), in the room the entry
        // has anyway: a rhyme search rules out most words without reading their text.
        char nederlandsLast;
        char dialectLast;
    };
    static_assert(sizeof(Entry) == 12);

    std::uint32_t store(std::string_view text);
    std::string_view text(std::uint32_t begin, std::uint8_t length) const
    {
        return std::string_view(text_.data() + begin, length);
    }

    std::string text_;
    std::vector<Entry> entries_;
    // The remarks, by the position of their entry (rising), their texts in a buffer of
    // their own.
    struct Remark
    {
        std::uint32_t position;
        std::uint32_t begin;
        std::uint8_t length;
    };
    std::string remarkText_;
    std::vector<Remark> remarks_;
    // A bit an entry: it began a line of the file.
    std::vector<std::uint64_t> lineStarts_;
    bool lineBegins_ = false;
};

// The rhyme groups, numbered from 1 to count(). A group's slots are numbered from 1; each
// holds an ending of at most kEndingWidth characters or is empty. Slots past slotCount()
// are empty, so readers need not look beyond it.
class RhymeGroups
{
public:
    int count() const { return static_cast<int>(groups_.size()); }
    int slotCount(int group) const;
    std::string_view ending(int group, int slot) const;

    void clear() { groups_.clear(); }
    // Opens the next group; the endings that follow fill its slots from slot 1.
    void openGroup() { groups_.emplace_back(); }
    // Fills the next slot of the group opened last; keeps the first kEndingWidth
    // characters. Requires an open group.
    void appendEnding(std::string_view ending);

    std::size_t memoryUsage() const;

private:
    std::vector<std::vector<std::string>> groups_;
};

// Which side of which table: the Dutch or the dialect texts of the dictionary or of the
// place names. A text of the tables is known by its column and its position.
enum class Column : std::uint8_t
{
    DictionaryDutch,
    DictionaryDialect,
    PlacesDutch,
    PlacesDialect
};

inline constexpr std::array<Column, 4> kColumns = {
    Column::DictionaryDutch, Column::DictionaryDialect, Column::PlacesDutch, Column::PlacesDialect};

// Whether a column holds Dutch texts (rather than dialect ones).
constexpr bool isDutch(Column column)
{
    return column == Column::DictionaryDutch || column == Column::PlacesDutch;
}

// Whether a column is a side of the place names (rather than of the dictionary).
constexpr bool isPlaceNames(Column column)
{
    return column == Column::PlacesDutch || column == Column::PlacesDialect;
}

// The three tables that the program reads after loading.
struct Lexicon
{
    WordTable lijst2;        // the dictionary
    WordTable lijst4;        // the place names
    RhymeGroups rijmgroepen; // the rhyme groups

    // The table a column is a side of.
    const WordTable& table(Column column) const { return isPlaceNames(column) ? lijst4 : lijst2; }
    // The text of entry `position` (1 to the table's count) in `column`.
    std::string_view text(Column column, int position) const
    {
        return table(column).side(position, isDutch(column));
    }
    // Its last character; 0 for an empty text.
    char lastCharacter(Column column, int position) const
    {
        return table(column).lastCharacter(position, isDutch(column));
    }

    int index2() const { return lijst2.count(); }
    // The dictionary entries with a dialect side: the number of dialect words.
    int aantalwoorden() const;
    int index4() const { return lijst4.count(); }
    int aantalgroepen() const { return rijmgroepen.count(); }

    std::size_t memoryUsage() const;
};

} // namespace lexicon
