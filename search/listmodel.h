#pragma once

#include "collation.h"
#include "hugepages.h"
#include "textorder.h"

#include <QAbstractListModel>
#include <QStringList>

#include <cassert>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace search {

// The items of a word list as the program uses them: a sequence of texts with a sorted
// mode. Positions count from 0.
// - In sorted mode add() puts a text at its place in the order of Collation (after the
//   texts equal to it); otherwise it appends.
// - replace() puts a new text at the same position and never re-sorts, also in sorted
//   mode; so a sorted list may hold its texts out of order until it is sorted again.
// - Switching sorted mode on sorts the present texts as if each were added anew in its
//   present order; switching it off keeps the order; setting the present mode does
//   nothing.
// Views display it as a list model (Qt::DisplayRole; Qt::AccessibleTextRole, what a screen
// reader reads of an item, where setSpokenText() gives it; Qt::ToolTipRole where
// setToolTipText() gives it).
// The searches hand it the words they find as code-page texts that stay in the lexicon's
// tables, or as ranks of the order of all words: an entry made so is widened only when it
// is read (a view asks for the rows it shows), so that filling the list with hundreds of
// thousands of words costs little. Such entries point into the tables or the order: the
// list must be cleared before those go. With them comes a token that lives as long as
// they do; where assertions are on, reading an entry after its token is gone stops the
// program rather than read what is no longer there.
class ListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ListModel(QObject* parent = nullptr);

    int count() const { return static_cast<int>(items_.size() + restCount_); }
    QString item(int index) const;

    // Adds one text; returns the position it took.
    int add(const QString& text);
    // Adds the texts as add() would, one after another, in one step.
    void addAll(QStringList texts);
    // The same for code-page texts that stay where they are while `alive` lives (see
    // above). In sorted mode they must be in the list's order.
    void addAllInOrder(const std::vector<std::string_view>& texts,
                       const std::shared_ptr<const void>& alive);
    // The same for the code-page texts that fill(add) hands to add() one after another,
    // without a list of them in between. fill is called twice: to count them, and to add
    // them.
    template <typename Fill>
    requires std::invocable<Fill&, void (*)(std::string_view)>
    void addAllInOrder(Fill&& fill, const std::shared_ptr<const void>& alive)
    {
        std::size_t count = 0;
        fill([&](std::string_view) { ++count; });
        if (count == 0)
            return;
        holdViews(alive);
        insertAll(count,
                  [&](auto&& add) { fill([&](std::string_view text) { add(Entry(text)); }); });
    }
    // Texts to be put in order in two steps, for a list that shows its top before it is
    // wholly in order: `first` now, `count` in all, and the others when the list has them
    // handed to it by rest(add), in order — once the events waiting now have been handled
    // (the list's top has been painted), or sooner when a row past the first is read or the
    // list is changed. rest must not throw; the list must be empty, in unsorted mode.
    using Rest = std::function<void(const std::function<void(std::string_view)>& add)>;
    void addAllInOrderLater(const std::vector<std::string_view>& first, std::size_t count,
                            Rest rest, const std::shared_ptr<const void>& alive);
    // Whether the rest of the texts is still to come.
    bool waitsForRest() const { return restCount_ != 0; }
    // The same for the texts of ranks of `order` (in the word lists' order, or in the rhyme
    // order when `reading` is backward), kept as ranks until read. The order must stay
    // while `alive` lives.
    void addAllInOrder(const TextOrder& order, Collation::Reading reading,
                       const std::vector<std::uint32_t>& ranks,
                       const std::shared_ptr<const void>& alive);
    void remove(int index);
    void replace(int index, const QString& text);
    // Replaces every text by change(text), each at its own position, in one step.
    void replaceAll(const std::function<QString(const QString&)>& change);
    // Removes every text equal to the one before it, in one step.
    void removeDoublesOfNeighbours();
    void clear();

    bool isSorted() const { return sorted_; }
    void setSorted(bool sorted);

    // What a screen reader reads of each item, made from its text.
    void setSpokenText(std::function<QString(const QString&)> spoken);
    // What a view shows as an item's tooltip (Qt::ToolTipRole), made from its text; none
    // where it gives an empty text.
    void setToolTipText(std::function<QString(const QString&)> toolTip);
    // An empty text as a blank line between groups of items rather than an item: it stays
    // where it is, but cannot be chosen (it has no item flags, which views honour).
    void setEmptyTextsSeparate(bool separate) { emptyTextsSeparate_ = separate; }

    // A view asks for the index of every row each time it lays the list out: made here
    // without the base class's round of virtual calls.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    void customEvent(QEvent* event) override;

private:
    // An entry: a code-page text kept where it is, or a text of its own (rare: what the
    // program adds or replaces itself). Sixteen bytes, so that a list of half a million
    // found words is quickly made.
    class Entry
    {
    public:
        explicit Entry(std::string_view narrow)
            : text_(narrow.data()), size_(static_cast<std::uint32_t>(narrow.size())),
              kind_(Kind::Narrow)
        {}
        explicit Entry(QString wide) : text_(new QString(std::move(wide))), kind_(Kind::Wide) {}
        Entry(const TextOrder& order, Collation::Reading reading, std::uint32_t rank)
            : text_(&order), size_(rank),
              kind_(reading == Collation::Reading::Forward ? Kind::Rank : Kind::RhymeRank)
        {}
        Entry(const Entry& other);
        Entry(Entry&& other) noexcept;
        Entry& operator=(Entry other) noexcept;
        ~Entry();

        // A code-page text (kept as a view or as a rank), not a text of its own.
        bool isNarrow() const { return kind_ != Kind::Wide; }
        std::string_view narrow() const;
        QString text() const;
        bool operator==(const Entry& other) const;

    private:
        enum class Kind : std::uint8_t
        {
            Narrow,   // text_: the characters, size_: their number
            Wide,     // text_: the entry's own QString
            Rank,     // text_: the TextOrder, size_: a rank in the word lists' order
            RhymeRank // the same in the rhyme order
        };
        const QString& wide() const { return *static_cast<const QString*>(text_); }
        const TextOrder& order() const { return *static_cast<const TextOrder*>(text_); }

        const void* text_ = nullptr;
        std::uint32_t size_ = 0;
        Kind kind_ = Kind::Narrow;
    };
    using Entries = std::vector<Entry, HugePageAllocator<Entry>>;

    // Takes the token of views about to be added; checks the views held (see above).
    void holdViews(const std::shared_ptr<const void>& alive);
    void checkViews() const;
    const Entry& entry(int index) const
    {
        checkViews();
        if (static_cast<std::size_t>(index) >= items_.size())
            takeRest();
        return items_[static_cast<std::size_t>(index)];
    }
    // Puts the rest of the texts in, if any are to come. The rows a view knows stay as they
    // are (their texts were never read), so the list tells of no change; hence const.
    void takeRest() const;

    int insertPosition(const QString& text) const;
    bool less(const Entry& a, const Entry& b) const;
    // Adds the entries as add() would, one after another: at the end, or in sorted mode
    // merged in (they must then be in order, unless the list is out of order itself).
    void insertAll(Entries added);
    // The same for `count` entries that fill(add) hands to add() in order: made where they
    // go when they go at the end, which reuses the room of the entries of earlier searches.
    template <typename Fill>
    void insertAll(std::size_t count, Fill&& fill)
    {
        if (sorted_ && this->count() != 0) {
            Entries entries;
            entries.reserve(count);
            fill([&](Entry entry) { entries.push_back(std::move(entry)); });
            insertAll(std::move(entries));
            return;
        }
        checkViews();
        takeRest();
        beginInsertRows({}, this->count(), this->count() + static_cast<int>(count) - 1);
        items_.reserve(items_.size() + count);
        fill([&](Entry entry) { items_.push_back(std::move(entry)); });
        assert(items_.size() == static_cast<std::size_t>(this->count()));
        endInsertRows();
    }
    void sortEntries();

    Collation collation_;
    Entries items_;
    // The texts still to come after items_ (addAllInOrderLater()), and how many; the
    // number of the latest such list, so that the event that takes its rest knows it.
    Rest rest_;
    std::size_t restCount_ = 0;
    std::uint64_t restNumber_ = 0;
    // The token of the views among the entries; empty while there are none.
    std::weak_ptr<const void> viewsAlive_;
    bool holdsViews_ = false;
    std::function<QString(const QString&)> spoken_;
    std::function<QString(const QString&)> toolTip_;
    bool sorted_ = false;
    bool emptyTextsSeparate_ = false;
    // In sorted mode: no replace() has put a text out of order since the last sort.
    bool inOrder_ = true;
};

} // namespace search
