/*
 * Serves a caption and its items as one flat list: row 0 is the caption and row n is item n - 1.
 * setItems swaps all the contents inside a model reset, so views drop their old indexes, and
 * rowCount, data and flags answer from what it stored.
 */
#include "captionedlist.h"

namespace toolkit {

CaptionedList::CaptionedList(QObject* parent) : QAbstractListModel(parent) {}

void CaptionedList::setItems(const QString& caption, const QStringList& items,
                             const QStringList& spoken)
{
    beginResetModel();
    caption_ = caption;
    items_ = items;
    spoken_ = spoken;
    endResetModel();
}

int CaptionedList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || (items_.isEmpty() && caption_.isEmpty()))
        return 0;
    return static_cast<int>(items_.size()) + 1;
}

QVariant CaptionedList::data(const QModelIndex& index, int role) const
{
    // This check also keeps the items_ lookups below within range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool caption = index.row() == 0;
    switch (role) {
    case Qt::DisplayRole:
        return caption ? caption_ : items_[itemAt(index.row())];
    case Qt::AccessibleTextRole:
        if (caption)
            return caption_;
        // spoken_ may be shorter than items_: value() then falls back on the item's shown text.
        return spoken_.value(itemAt(index.row()), items_[itemAt(index.row())]);
    case Qt::FontRole: {
        QFont font = font_;
        font.setItalic(!caption);
        return font;
    }
    case Qt::ForegroundRole:
        return caption ? QVariant() : QVariant(itemColour());
    default:
        return {};
    }
}

Qt::ItemFlags CaptionedList::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() == 0)
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

} // namespace toolkit
