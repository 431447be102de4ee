#pragma once

// What the user chooses for a search, as the core takes it.
namespace search {

// The language(s) a search or translation reads: the Dutch side of the tables, the dialect
// side, or (never from the window, whose source selector shows one language) both.
struct Languages
{
    bool dutch = false;
    bool dialect = false;
};

inline constexpr Languages kDutch{.dutch = true};
inline constexpr Languages kDialect{.dialect = true};

// The kind of rhyme: exact (the words that end on the ending), or by sound (up to two more
// letters after it, or through the dialect's rhyme groups).
enum class RhymeKind
{
    Exact,
    Sound,
};

} // namespace search
