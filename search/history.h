#pragma once

#include "choices.h"

#include <QString>

#include <optional>
#include <vector>

class QSettings;

// The searches the user made, to step back and forth through as in a browser, and to keep
// between runs.
namespace search {

// One search as the window made it, and the entry chosen in its list when the user moved
// on (a row of the words found, or of the near words when it found none).
struct Search
{
    enum class Kind
    {
        LookUp, // the word field's text looked up
        Rhyme,  // the rhyme field's text rhymed on
    };
    Kind kind = Kind::LookUp;
    Languages language = kDutch; // Dutch or Brammels, never both
    RhymeKind rhymeKind = RhymeKind::Exact;
    // A rhyme search's list narrowed to words of this many syllables (RhymeNarrowing's
    // syllables: 1 to 5, kSixOrMore, or kAny).
    int syllables = RhymeNarrowing::kAny;
    QString text;
    int selectedRow = -1; // none
    QString selectedWord; // the row's text, to check the row against

    // The same question (for a rhyme search with the same syllables), whatever was chosen
    // in its answer.
    bool asks(const Search& other) const;
};

// The last searches, oldest first, with the one on screen. A new search after stepping back
// drops the searches ahead of it. When the list on screen shows none of them (after a
// change of language emptied it), stepping back brings the last one shown again; at start,
// the last one made.
class SearchHistory
{
public:
    static constexpr int kLimit = 100;
    // Longer texts are no searches anyone steps back to: they are not kept.
    static constexpr int kLongestText = 1000;

    // A search the user made, now on screen. The same question as the last one shown only
    // becomes current again.
    void record(const Search& search);
    // The entry now chosen in the list of the search on screen.
    void choose(int row, const QString& word);
    // The list on screen no longer shows the current search.
    void leave();

    bool canGoBack() const;
    bool canGoForward() const;
    // The search before or after the one on screen, which it becomes; nothing at the end.
    std::optional<Search> back();
    std::optional<Search> forward();

    const std::vector<Search>& searches() const { return searches_; }
    // The search on screen, or the last one shown; -1 when there is none.
    int position() const { return position_; }
    bool showing() const { return showing_; }

    // Kept in and read back from the user's settings. What cannot be read (an unknown
    // language or kind, a text too long, a number out of range, a damaged file) is left out;
    // the rest is used. A rhyme search kept without its syllables (by an earlier version)
    // reads as one of any number. Read back, nothing is on screen, and the last search made is the
    // one to step back to.
    void save(QSettings& settings) const;
    static SearchHistory load(QSettings& settings);

private:
    std::optional<Search> goTo(int position);

    std::vector<Search> searches_;
    int position_ = -1;
    bool showing_ = false;
};

} // namespace search
