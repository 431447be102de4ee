#pragma once

#include <QColor>
#include <QProxyStyle>

namespace toolkit {

// The program's style for a scroll bar on a white list: the style's own shape, size and
// arrows, but the handle a plain grey block with a darker edge, which every style would
// otherwise paint in a light button colour that hardly shows on white.
class ScrollBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ScrollBarStyle(QColor handle, QObject* parent = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    QColor handle_;
};

} // namespace toolkit
