#include "listmodel.h"

#include "lexicon/codepage.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

namespace search {

ListModel::Entry::Entry(const Entry& other)
    : text_(other.kind_ == Kind::Wide ? new QString(other.wide()) : other.text_),
      size_(other.size_), kind_(other.kind_)
{}

ListModel::Entry::Entry(Entry&& other) noexcept
    : text_(std::exchange(other.text_, nullptr)), size_(std::exchange(other.size_, 0)),
      kind_(std::exchange(other.kind_, Kind::Narrow)) // leaves an empty code-page text
{}

ListModel::Entry& ListModel::Entry::operator=(Entry other) noexcept
{
    std::swap(text_, other.text_);
    std::swap(size_, other.size_);
    std::swap(kind_, other.kind_);
    return *this;
}

ListModel::Entry::~Entry()
{
    if (kind_ == Kind::Wide)
        delete static_cast<const QString*>(text_);
}

std::string_view ListModel::Entry::narrow() const
{
    switch (kind_) {
    case Kind::Rank:
        return order().textOfRank(size_);
    case Kind::RhymeRank:
        return order().textOfRhymeRank(size_);
    default:
        return {static_cast<const char*>(text_), size_};
    }
}

QString ListModel::Entry::text() const
{
    return kind_ == Kind::Wide ? wide() : lexicon::codepage::widen(narrow());
}

bool ListModel::Entry::operator==(const Entry& other) const
{
    // Ranks of one order are equal exactly when their texts are.
    if (kind_ == other.kind_ && text_ == other.text_ &&
        (kind_ == Kind::Rank || kind_ == Kind::RhymeRank))
        return size_ == other.size_;
    if (isNarrow() && other.isNarrow())
        return narrow() == other.narrow(); // the code page widens each byte to its own character
    return text() == other.text();
}

ListModel::ListModel(QObject* parent) : QAbstractListModel(parent) {}

namespace {

// Asks a list to take the rest of its texts: posted behind the events waiting, the painting
// of its top among them.
class TakeRestEvent : public QEvent
{
public:
    explicit TakeRestEvent(std::uint64_t number) : QEvent(type()), list(number) {}
    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    const std::uint64_t list;
};

} // namespace

void ListModel::addAllInOrderLater(const std::vector<std::string_view>& first, std::size_t count,
                                   Rest rest, const std::shared_ptr<const void>& alive)
{
    assert(this->count() == 0 && !sorted_ && first.size() <= count);
    if (first.size() == count) {
        addAllInOrder(first, alive);
        return;
    }
    holdViews(alive);
    beginInsertRows({}, 0, static_cast<int>(count) - 1);
    // Room for the rest now, so that taking it, while a view reads a row, cannot fail.
    items_.reserve(count);
    for (const std::string_view text : first)
        items_.push_back(Entry(text));
    rest_ = std::move(rest);
    restCount_ = count - first.size();
    ++restNumber_;
    endInsertRows();
    // The window's paint is posted with low priority too, before this.
    if (QCoreApplication::instance())
        QCoreApplication::postEvent(this, new TakeRestEvent(restNumber_), Qt::LowEventPriority);
}

void ListModel::takeRest() const
{
    if (restCount_ == 0)
        return;
    checkViews();
    // The entries change only behind what the views know of (see the declaration).
    auto* self = const_cast<ListModel*>(this);
    const Rest rest = std::exchange(self->rest_, nullptr);
    [[maybe_unused]] const std::size_t expected = items_.size() + restCount_;
    self->restCount_ = 0;
    rest([&](std::string_view text) { self->items_.push_back(Entry(text)); });
    assert(items_.size() == expected && "the rest of a list brought another number of texts");
}

void ListModel::customEvent(QEvent* event)
{
    if (event->type() == TakeRestEvent::type()) {
        if (static_cast<const TakeRestEvent*>(event)->list == restNumber_)
            takeRest();
        return;
    }
    QAbstractListModel::customEvent(event);
}

void ListModel::holdViews(const std::shared_ptr<const void>& alive)
{
    // The views already held come from the same place (a search empties the list first).
    assert(!holdsViews_ || viewsAlive_.lock() == alive);
    viewsAlive_ = alive;
    holdsViews_ = true;
}

void ListModel::checkViews() const
{
    assert((!holdsViews_ || !viewsAlive_.expired()) &&
           "a list entry outlived the texts it points into: clear the list first");
}

QString ListModel::item(int index) const
{
    assert(index >= 0 && index < count());
    return entry(index).text();
}

bool ListModel::less(const Entry& a, const Entry& b) const
{
    if (a.isNarrow() && b.isNarrow())
        return collation_.less(a.narrow(), b.narrow());
    return collation_.less(a.text(), b.text());
}

int ListModel::insertPosition(const QString& text) const
{
    checkViews();
    takeRest();
    // A binary search, also when replace() has put texts out of order: the place then
    // depends on the texts it meets, as it would in any sorted list control.
    const auto at = std::upper_bound(
        items_.begin(), items_.end(), text,
        [this](const QString& t, const Entry& e) { return collation_.less(t, e.text()); });
    return static_cast<int>(at - items_.begin());
}

int ListModel::add(const QString& text)
{
    takeRest();
    const int row = sorted_ ? insertPosition(text) : count();
    beginInsertRows({}, row, row);
    items_.insert(items_.begin() + row, Entry(text));
    endInsertRows();
    return row;
}

void ListModel::addAll(QStringList texts)
{
    std::vector<QString> added(std::make_move_iterator(texts.begin()),
                               std::make_move_iterator(texts.end()));
    // An ordered batch merges into an ordered list in one step.
    if (sorted_ && inOrder_ &&
        !std::is_sorted(added.begin(), added.end(), [this](const QString& a, const QString& b) {
            return collation_.less(a, b);
        }))
        collation_.sort(added);
    Entries entries;
    entries.reserve(added.size());
    for (QString& text : added)
        entries.emplace_back(std::move(text));
    insertAll(std::move(entries));
}

void ListModel::addAllInOrder(const std::vector<std::string_view>& texts,
                              const std::shared_ptr<const void>& alive)
{
    addAllInOrder(
        [&](auto&& add) {
            for (const std::string_view text : texts)
                add(text);
        },
        alive);
}

void ListModel::addAllInOrder(const TextOrder& order, Collation::Reading reading,
                              const std::vector<std::uint32_t>& ranks,
                              const std::shared_ptr<const void>& alive)
{
    if (ranks.empty())
        return;
    holdViews(alive);
    insertAll(ranks.size(), [&](auto&& add) {
        for (const std::uint32_t rank : ranks)
            add(Entry(order, reading, rank));
    });
}

void ListModel::insertAll(Entries added)
{
    if (added.empty())
        return;
    checkViews();
    takeRest();
    if (sorted_ && !inOrder_) {
        // Out of order after a replace(): each goes where the binary search puts it.
        for (Entry& entry : added) {
            const int row = insertPosition(entry.text());
            beginInsertRows({}, row, row);
            items_.insert(items_.begin() + row, std::move(entry));
            endInsertRows();
        }
        return;
    }
    if (!sorted_ || items_.empty()) {
        beginInsertRows({}, count(), count() + static_cast<int>(added.size()) - 1);
        if (items_.empty())
            items_ = std::move(added);
        else
            items_.insert(items_.end(), std::make_move_iterator(added.begin()),
                          std::make_move_iterator(added.end()));
        endInsertRows();
        return;
    }
    // Adding one after another into an ordered list gives the ordered merge of the list
    // and the new texts, a new text after the equal ones already there.
    Entries merged;
    merged.reserve(items_.size() + added.size());
    std::merge(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::back_inserter(merged),
               [this](const Entry& a, const Entry& b) { return less(a, b); });
    beginResetModel();
    items_ = std::move(merged);
    endResetModel();
}

void ListModel::remove(int index)
{
    assert(index >= 0 && index < count());
    takeRest();
    beginRemoveRows({}, index, index);
    items_.erase(items_.begin() + index);
    endRemoveRows();
}

void ListModel::replace(int index, const QString& text)
{
    assert(index >= 0 && index < count());
    takeRest();
    items_[static_cast<std::size_t>(index)] = Entry(text);
    if (sorted_)
        inOrder_ = false;
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListModel::replaceAll(const std::function<QString(const QString&)>& change)
{
    if (count() == 0)
        return;
    checkViews();
    takeRest();
    for (Entry& e : items_)
        e = Entry(change(e.text()));
    holdsViews_ = false; // every entry is a text of its own now
    if (sorted_)
        inOrder_ = false;
    Q_EMIT dataChanged(index(0), index(count() - 1), {Qt::DisplayRole});
}

void ListModel::removeDoublesOfNeighbours()
{
    checkViews();
    takeRest();
    const auto end = std::unique(items_.begin(), items_.end());
    if (end == items_.end())
        return;
    beginResetModel();
    items_.erase(end, items_.end());
    endResetModel();
}

void ListModel::clear()
{
    beginResetModel();
    items_.clear();
    rest_ = nullptr; // never to be taken
    restCount_ = 0;
    viewsAlive_.reset();
    holdsViews_ = false;
    inOrder_ = true;
    endResetModel();
}

void ListModel::setSorted(bool sorted)
{
    if (sorted == sorted_)
        return;
    sorted_ = sorted;
    if (!sorted)
        return;
    // Re-adding each text in its present order, after its equals: a stable sort.
    inOrder_ = true;
    checkViews();
    takeRest();
    if (std::is_sorted(items_.begin(), items_.end(),
                       [this](const Entry& a, const Entry& b) { return less(a, b); }))
        return;
    beginResetModel();
    sortEntries();
    endResetModel();
}

void ListModel::sortEntries()
{
    // Identical texts are the only equal ones, so the order among them does not show.
    const bool allNarrow =
        std::all_of(items_.begin(), items_.end(), [](const Entry& e) { return e.isNarrow(); });
    if (allNarrow) {
        std::vector<std::string_view> texts;
        texts.reserve(items_.size());
        for (const Entry& e : items_)
            texts.push_back(e.narrow());
        collation_.sort(texts);
        for (std::size_t i = 0; i < texts.size(); ++i)
            items_[i] = Entry(texts[i]);
        return;
    }
    std::vector<QString> texts;
    texts.reserve(items_.size());
    for (const Entry& e : items_)
        texts.push_back(e.text());
    collation_.sort(texts);
    for (std::size_t i = 0; i < texts.size(); ++i)
        items_[i] = Entry(std::move(texts[i]));
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || row >= count() || column != 0 || parent.isValid())
        return {};
    return createIndex(row, column);
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role != Qt::DisplayRole && !(role == Qt::AccessibleTextRole && spoken_) &&
        !(role == Qt::ToolTipRole && toolTip_))
        return {};
    const QString text = entry(index.row()).text();
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::AccessibleTextRole)
        return spoken_(text);
    if (const QString tip = toolTip_(text); !tip.isEmpty())
        return tip;
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (emptyTextsSeparate_ && index.isValid() && index.row() < count() &&
        entry(index.row()).text().isEmpty())
        return Qt::NoItemFlags;
    return QAbstractListModel::flags(index);
}

void ListModel::setToolTipText(std::function<QString(const QString&)> toolTip)
{
    toolTip_ = std::move(toolTip);
}

void ListModel::setSpokenText(std::function<QString(const QString&)> spoken)
{
    spoken_ = std::move(spoken);
}

} // namespace search
