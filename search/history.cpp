/*
 * Keeps a list of searches with a cursor, and writes it to and reads it from the settings. The
 * cursor is position_ together with showing_: the first names the search last shown, the second
 * tells whether the screen still shows it. record() cuts the list behind the cursor and appends,
 * leave() clears showing_ alone, and back() and forward() move through goTo(). save() writes one
 * numbered group per search, and load() passes each group to readSearch(), which turns the stored
 * names back into values with the same functions that wrote them.
 */
#include "history.h"

#include <QSettings>
#include <QStringList>

#include <map>

using namespace Qt::StringLiterals;

namespace search {

namespace {

const QString kGroup = u"history"_s;

// The names are part of the stored format: readSearch() compares against them, so changing one
// makes the searches kept under the old name unreadable.
QString kindName(Search::Kind kind)
{
    return kind == Search::Kind::LookUp ? u"opzoeken"_s : u"rijm"_s;
}

QString languageName(Languages language)
{
    return language.dutch ? u"nederlands"_s : u"brammels"_s;
}

QString rhymeKindName(RhymeKind kind)
{
    switch (kind) {
    case RhymeKind::Exact:
        return u"exact"_s;
    case RhymeKind::Sound:
        return u"klank"_s;
    case RhymeKind::Full:
        return u"vol"_s;
    case RhymeKind::Vowel:
        return u"klinker"_s;
    }
    // Reached just for a value outside the four kinds; the empty name matches none of them when
    // read back.
    return {};
}

// Tries each kind's stored name, so the spelling stands in one place. A new kind must be added to
// this list too, or its searches are dropped on loading.
std::optional<RhymeKind> rhymeKindNamed(const QString& name)
{
    for (const RhymeKind kind :
         {RhymeKind::Exact, RhymeKind::Sound, RhymeKind::Full, RhymeKind::Vowel}) {
        if (name == rhymeKindName(kind))
            return kind;
    }
    return std::nullopt;
}

bool isSyllablesChoice(int syllables)
{
    // Takes the choices as one unbroken range from kAny up to kSixOrMore.
    return syllables >= RhymeNarrowing::kAny && syllables <= RhymeNarrowing::kSixOrMore;
}

// One kept search, or nothing when a part of it cannot be read.
std::optional<Search> readSearch(const QSettings& settings)
{
    Search s;
    const QString kind = settings.value(u"kind"_s).toString();
    const QString language = settings.value(u"language"_s).toString();
    const QString rhymeKind = settings.value(u"rhymeKind"_s).toString();
    if (kind == kindName(Search::Kind::LookUp))
        s.kind = Search::Kind::LookUp;
    else if (kind == kindName(Search::Kind::Rhyme))
        s.kind = Search::Kind::Rhyme;
    else
        return std::nullopt;
    if (language == languageName(kDutch))
        s.language = kDutch;
    else if (language == languageName(kDialect))
        s.language = kDialect;
    else
        return std::nullopt;
    if (const std::optional<RhymeKind> named = rhymeKindNamed(rhymeKind))
        s.rhymeKind = *named;
    else
        return std::nullopt;
    // Kept by an earlier version without it: any number. A lookup has none.
    if (s.kind == Search::Kind::Rhyme && settings.contains(u"syllables"_s)) {
        bool read = false;
        s.syllables = settings.value(u"syllables"_s).toInt(&read);
        if (!read || !isSyllablesChoice(s.syllables))
            return std::nullopt;
    }
    const QVariant text = settings.value(u"text"_s);
    // The type is checked because QSettings can hand back something other than a string: a missing
    // key gives an invalid value, and an unquoted comma in an INI file gives a list.
    if (text.typeId() != QMetaType::QString || text.toString().size() > SearchHistory::kLongestText)
        return std::nullopt;
    s.text = text.toString();
    // The chosen entry is a help to find it again, not part of the question: a damaged one
    // is dropped alone.
    bool rowRead = false;
    const int row = settings.value(u"selectedRow"_s, -1).toInt(&rowRead);
    const QString word = settings.value(u"selectedWord"_s).toString();
    // A missing row reads as -1 and fails here, which leaves the defaults of no row and no word.
    if (rowRead && row >= 0 && word.size() <= SearchHistory::kLongestText) {
        s.selectedRow = row;
        s.selectedWord = word;
    }
    return s;
}

} // namespace

bool Search::asks(const Search& other) const
{
    // A lookup ignores the rhyme kind and syllables, which have no bearing on it. The text must
    // match exactly, capitals included.
    return kind == other.kind && language.dutch == other.language.dutch &&
           language.dialect == other.language.dialect &&
           (kind == Kind::LookUp ||
            (rhymeKind == other.rhymeKind && syllables == other.syllables)) &&
           text == other.text;
}

void SearchHistory::record(const Search& search)
{
    // The list and position_ stay as they are, so back() then returns to the last kept search.
    if (search.text.size() > kLongestText) {
        leave();
        return;
    }
    // The same question as the last one shown (on screen, or emptied away) is the same step.
    if (position_ >= 0 && searches_[static_cast<std::size_t>(position_)].asks(search)) {
        showing_ = true;
        // Overwritten although the question is the same, since the chosen row and word may differ.
        searches_[static_cast<std::size_t>(position_)] = search;
        return;
    }
    // What lay ahead of the search on screen goes, as in a browser.
    searches_.erase(searches_.begin() + (position_ + 1), searches_.end());
    searches_.push_back(search);
    if (searches_.size() > static_cast<std::size_t>(kLimit))
        searches_.erase(searches_.begin(), searches_.end() - kLimit);
    // Set after the trimming, which shifts the indexes: a 101st search drops the oldest one and
    // ends up at 99.
    position_ = static_cast<int>(searches_.size()) - 1;
    showing_ = true;
}

void SearchHistory::choose(int row, const QString& word)
{
    if (!showing_)
        return;
    Search& current = searches_[static_cast<std::size_t>(position_)];
    current.selectedRow = row;
    current.selectedWord = word.size() <= kLongestText ? word : QString();
    // A row is kept only with a word to check it against, so a word that is too long or null drops
    // the row as well.
    if (current.selectedWord.isNull())
        current.selectedRow = -1;
}

void SearchHistory::leave()
{
    showing_ = false;
}

bool SearchHistory::canGoBack() const
{
    // With the first search on screen there is nothing before it, but once the screen has left it,
    // that search itself is the step back.
    return showing_ ? position_ > 0 : position_ >= 0;
}

bool SearchHistory::canGoForward() const
{
    return position_ + 1 < static_cast<int>(searches_.size());
}

std::optional<Search> SearchHistory::back()
{
    if (!canGoBack())
        return std::nullopt;
    // With position_ 2, back() gives search 1 while 2 is on screen, and 2 again after leave().
    return goTo(showing_ ? position_ - 1 : position_);
}

std::optional<Search> SearchHistory::forward()
{
    if (!canGoForward())
        return std::nullopt;
    return goTo(position_ + 1);
}

std::optional<Search> SearchHistory::goTo(int position)
{
    // Callers check the range first. The search is returned as a copy, so later changes to the
    // list do not reach it.
    position_ = position;
    showing_ = true;
    return searches_[static_cast<std::size_t>(position)];
}

void SearchHistory::save(QSettings& settings) const
{
    // Without this, entries of a longer list saved before would remain, and load() would pick them
    // up, as it goes by the groups present and not by the stored size.
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, static_cast<int>(searches_.size()));
    for (std::size_t i = 0; i < searches_.size(); ++i) {
        const Search& s = searches_[i];
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(u"kind"_s, kindName(s.kind));
        settings.setValue(u"language"_s, languageName(s.language));
        settings.setValue(u"rhymeKind"_s, rhymeKindName(s.rhymeKind));
        if (s.kind == Search::Kind::Rhyme)
            settings.setValue(u"syllables"_s, s.syllables);
        settings.setValue(u"text"_s, s.text);
        settings.setValue(u"selectedRow"_s, s.selectedRow);
        settings.setValue(u"selectedWord"_s, s.selectedWord);
    }
    settings.endArray();
}

SearchHistory SearchHistory::load(QSettings& settings)
{
    // The entries by their numbers, whatever the array's kept size says (it may be wrong).
    settings.beginGroup(kGroup);
    // Sorted by number, because group names sort as text, with 10 before 2. Gaps left by
    // unreadable entries do no harm.
    std::map<int, Search> read;
    const QStringList numbers = settings.childGroups();
    for (const QString& name : numbers) {
        bool isNumber = false;
        const int number = name.toInt(&isNumber);
        // QSettings numbers array entries from 1, so index 0 in save() is group 1 here.
        if (!isNumber || number < 1)
            continue;
        settings.beginGroup(name);
        if (std::optional<Search> s = readSearch(settings))
            read.emplace(number, std::move(*s));
        settings.endGroup();
    }
    settings.endGroup();

    SearchHistory history;
    for (auto& [number, s] : read)
        history.searches_.push_back(std::move(s));
    // Signed, so that a short list gives a negative number (30 searches give -70) instead of
    // wrapping round.
    const auto extra = static_cast<int>(history.searches_.size()) - kLimit;
    if (extra > 0)
        history.searches_.erase(history.searches_.begin(), history.searches_.begin() + extra);
    // Stepping back starts from the last search made; a new search cuts nothing.
    history.position_ = static_cast<int>(history.searches_.size()) - 1;
    return history;
}

} // namespace search
