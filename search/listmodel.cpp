#include "listmodel.h"

#include <algorithm>
#include <cassert>

namespace search {

ListModel::ListModel(QObject* parent) : QAbstractListModel(parent) {}

const QString& ListModel::item(int index) const
{
    assert(index >= 0 && index < count());
    return items_[static_cast<std::size_t>(index)].text;
}

ListModel::Item ListModel::makeItem(const QString& text) const
{
    Item item{text, std::nullopt};
    if (sorted_)
        item.key = collation_.sortKey(text);
    return item;
}

bool ListModel::less(const Item& a, const Item& b) const
{
    return Collation::compare(*a.key, a.text, *b.key, b.text) < 0;
}

int ListModel::insertPosition(const Item& item) const
{
    // A binary search, also when replace() has put texts out of order: the place then
    // depends on the texts it meets, as it would in any sorted list control.
    const auto at = std::upper_bound(items_.begin(), items_.end(), item,
                                     [this](const Item& a, const Item& b) { return less(a, b); });
    return static_cast<int>(at - items_.begin());
}

void ListModel::makeMissingKeys()
{
    for (Item& item : items_) {
        if (!item.key)
            item.key = collation_.sortKey(item.text);
    }
}

int ListModel::add(const QString& text)
{
    if (sorted_ && !inOrder_)
        makeMissingKeys();
    Item item = makeItem(text);
    const int row = sorted_ ? insertPosition(item) : count();
    beginInsertRows({}, row, row);
    items_.insert(items_.begin() + row, std::move(item));
    endInsertRows();
    return row;
}

void ListModel::addAll(const QStringList& texts)
{
    if (texts.isEmpty())
        return;
    if (!sorted_) {
        beginInsertRows({}, count(), count() + static_cast<int>(texts.size()) - 1);
        for (const QString& text : texts)
            items_.push_back(Item{text, std::nullopt});
        endInsertRows();
        return;
    }
    if (!inOrder_) {
        for (const QString& text : texts)
            add(text);
        return;
    }
    // Adding one after another into an ordered list gives the ordered merge of the list
    // and the new texts, a new text after the equal ones already there.
    std::vector<Item> added;
    added.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString& text : texts)
        added.push_back(makeItem(text));
    const auto byOrder = [this](const Item& a, const Item& b) { return less(a, b); };
    std::stable_sort(added.begin(), added.end(), byOrder);

    std::vector<Item> merged;
    merged.reserve(items_.size() + added.size());
    std::merge(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::back_inserter(merged), byOrder);
    beginResetModel();
    items_ = std::move(merged);
    endResetModel();
}

void ListModel::remove(int index)
{
    assert(index >= 0 && index < count());
    beginRemoveRows({}, index, index);
    items_.erase(items_.begin() + index);
    endRemoveRows();
}

void ListModel::replace(int index, const QString& text)
{
    assert(index >= 0 && index < count());
    // The new text's key is made only when an add() needs it: most often the list is
    // sorted anew first, which makes every key.
    items_[static_cast<std::size_t>(index)] = Item{text, std::nullopt};
    if (sorted_)
        inOrder_ = false;
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListModel::clear()
{
    beginResetModel();
    items_.clear();
    inOrder_ = true;
    endResetModel();
}

void ListModel::setSorted(bool sorted)
{
    if (sorted == sorted_)
        return;
    sorted_ = sorted;
    if (!sorted) {
        for (Item& item : items_)
            item.key.reset();
        return;
    }
    makeMissingKeys();
    beginResetModel();
    // Re-adding each text in its present order, after its equals: a stable sort.
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return less(a, b); });
    inOrder_ = true;
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole)
        return {};
    return items_[static_cast<std::size_t>(index.row())].text;
}

} // namespace search
