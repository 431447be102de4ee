#pragma once

#include <QImage>
#include <QWidget>

// The info window's background: a pale portrait picture (1040 × 1392) of our own, drawn in
// code, scaled into the widget with its proportions kept.
class BackgroundPicture : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundPicture(QWidget* parent = nullptr);

    static QImage picture();

protected:
    void paintEvent(QPaintEvent* event) override;
};
