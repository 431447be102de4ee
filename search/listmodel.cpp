#include "listmodel.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace search {

ListModel::ListModel(QObject* parent) : QAbstractListModel(parent) {}

const QString& ListModel::item(int index) const
{
    assert(index >= 0 && index < count());
    return items_[static_cast<std::size_t>(index)];
}

int ListModel::insertPosition(const QString& text) const
{
    // A binary search, also when replace() has put texts out of order: the place then
    // depends on the texts it meets, as it would in any sorted list control.
    const auto at = std::upper_bound(
        items_.begin(), items_.end(), text,
        [this](const QString& a, const QString& b) { return collation_.less(a, b); });
    return static_cast<int>(at - items_.begin());
}

int ListModel::add(const QString& text)
{
    const int row = sorted_ ? insertPosition(text) : count();
    beginInsertRows({}, row, row);
    items_.insert(items_.begin() + row, text);
    endInsertRows();
    return row;
}

void ListModel::addAll(QStringList texts)
{
    if (texts.isEmpty())
        return;
    if (!sorted_) {
        beginInsertRows({}, count(), count() + static_cast<int>(texts.size()) - 1);
        items_.insert(items_.end(), std::make_move_iterator(texts.begin()),
                      std::make_move_iterator(texts.end()));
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
    const auto less = [this](const QString& a, const QString& b) { return collation_.less(a, b); };
    std::vector<QString> added(std::make_move_iterator(texts.begin()),
                               std::make_move_iterator(texts.end()));
    if (!std::is_sorted(added.begin(), added.end(), less))
        collation_.sort(added);
    if (items_.empty()) {
        beginInsertRows({}, 0, static_cast<int>(added.size()) - 1);
        items_ = std::move(added);
        endInsertRows();
        return;
    }
    std::vector<QString> merged;
    merged.reserve(items_.size() + added.size());
    std::merge(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()),
               std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
               std::back_inserter(merged), less);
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
    items_[static_cast<std::size_t>(index)] = text;
    if (sorted_)
        inOrder_ = false;
    const QModelIndex changed = this->index(index);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListModel::replaceAll(const std::function<QString(const QString&)>& change)
{
    if (items_.empty())
        return;
    for (QString& text : items_)
        text = change(text);
    if (sorted_)
        inOrder_ = false;
    Q_EMIT dataChanged(index(0), index(count() - 1), {Qt::DisplayRole});
}

void ListModel::removeDoublesOfNeighbours()
{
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
    const auto less = [this](const QString& a, const QString& b) { return collation_.less(a, b); };
    inOrder_ = true;
    if (std::is_sorted(items_.begin(), items_.end(), less))
        return;
    beginResetModel();
    collation_.sort(items_);
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const QString& text = items_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return text;
    if (role == Qt::AccessibleTextRole && spoken_)
        return spoken_(text);
    return {};
}

void ListModel::setSpokenText(std::function<QString(const QString&)> spoken)
{
    spoken_ = std::move(spoken);
}

} // namespace search
