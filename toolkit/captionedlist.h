#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QFont>
#include <QStringList>

namespace toolkit {

// Items under a caption line, set apart from a list's usual items at a glance: the caption
// greyed and not to be chosen (the cursor keys and the mouse pass over it), the items in
// italics and in another colour. For what a program proposes rather than what it found.
class CaptionedList : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CaptionedList(QObject* parent = nullptr);

    // The font of the list that shows the items (they are drawn in its italic).
    void setFont(const QFont& font) { font_ = font; }

    // Shows `caption` and below it `items`, which a screen reader reads as `spoken` says
    // (the items themselves where it says nothing); with no items, the caption alone (a
    // line that tells why there are none); with neither, nothing.
    void setItems(const QString& caption, const QStringList& items, const QStringList& spoken = {});
    void clear() { setItems({}, {}); }

    int itemCount() const { return static_cast<int>(items_.size()); }
    // The item at a row of the list; -1 for the caption or a row outside the list.
    static int itemAt(int row) { return row - 1; }
    QString item(int index) const { return items_.value(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The colour of the items.
    static QColor itemColour() { return QColor(0x1F, 0x4E, 0x8C); }

private:
    QString caption_;
    QStringList items_;
    QStringList spoken_;
    QFont font_;
};

} // namespace toolkit
