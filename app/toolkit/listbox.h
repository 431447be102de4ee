#pragma once

#include <QListView>

namespace toolkit {

// A list control over a model: single selection, every item of the same fixed height. It
// tells apart the selection changes the user makes (with the mouse or the keyboard) from
// those the program causes by changing the list: only the former are signalled.
class ListBox : public QListView
{
    Q_OBJECT

public:
    explicit ListBox(int itemHeight, QWidget* parent = nullptr);

    // Draws a tab in an item as a jump to the next tab stop; `dialogUnits` apart, a dialog
    // unit being a quarter of the average character width of the list's font.
    void setTabStops(int dialogUnits);

    // The selected row, or -1.
    int selectedRow() const;

Q_SIGNALS:
    void userChangedSelection();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    template <typename Handle>
    void asUserInput(Handle&& handle);

    bool inUserInput_ = false;
    bool changedByUser_ = false;
};

} // namespace toolkit
