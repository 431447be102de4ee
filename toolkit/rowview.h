#pragma once

#include <QAbstractItemView>

#include <utility>

namespace toolkit {

// A view of the first column of a model whose rows all have the same height, one under the
// other as wide as the view. Where a row stands, which row is at a point and which rows are
// on screen are each worked out from the row's number, so that laying the rows out, scrolling
// and painting cost the rows on screen and not the number of rows: half a million rows are
// shown as quickly as ten. It scrolls a row at a time; the width it scrolls over is that of
// the widest row of a short list, and of a long one the widest it has shown.
class RowView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit RowView(int rowHeight, QWidget* parent = nullptr);

    int rowHeight() const { return rowHeight_; }
    int rowCount() const;
    // The index of a row of the model's first column under the root.
    QModelIndex rowIndex(int row) const;
    // The first row on screen (partly or wholly), and the number of rows wholly on screen
    // at once (at least one).
    int topRow() const;
    int rowsPerPage() const;

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;

    // Lists of at most this many rows are measured whole for their width.
    static constexpr int kRowsMeasuredWhole = 256;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;

private:
    // The rows at least partly within `area` of the viewport: [first, last], none when
    // first > last.
    std::pair<int, int> rowsIn(const QRect& area) const;
    // Every row is as wide as the widest measured, and at least as the viewport.
    int rowWidth() const;
    // The rows [first, last] measured, the width grown to the widest; whether it grew.
    bool measure(int first, int last);
    // Measures anew after the rows changed, and places the scroll bars.
    void rowsChanged();

    int rowHeight_;
    int contentWidth_ = 0;
    // The rows wholly on screen as the view last placed its scroll bars.
    int rowsShown_ = 0;
    bool measuring_ = false;
    QMetaObject::Connection removed_;
    QMetaObject::Connection moved_;
};

} // namespace toolkit
