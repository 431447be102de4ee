// What the three windows draw, checked in the screen's own pixels. The suite runs at the
// scale the environment sets (QT_SCALE_FACTOR): the tests' CMake file runs it again at
// 1.25, 1.5 and 2.

#include "app_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class AtEveryScale : public AppFixture
{
protected:
    AtEveryScale()
    {
        start();
        windows.form2->setCounts(9'999'999, 9'999'999);
        windows.form2->showInFront();
        windows.form4->showInFront();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.form2));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(windows.form4));
    }

    // The windows; each holds the controls whose window() it is (the main window is also
    // the parent of the other two).
    std::vector<QWidget*> threeWindows() const
    {
        return {windows.form1.get(), windows.form2, windows.form4};
    }
};

// True when the outer band of the picture, in the middle of one edge, holds a pixel of a
// drawn border (distinctly darker than the white and pale grounds around it).
bool edgeDrawn(const QImage& image, Qt::Edge edge, int band)
{
    const int w = image.width();
    const int h = image.height();
    for (int i = 0; i < band; ++i) {
        QPoint p;
        switch (edge) {
        case Qt::LeftEdge:
            p = {i, h / 2};
            break;
        case Qt::RightEdge:
            p = {w - 1 - i, h / 2};
            break;
        case Qt::TopEdge:
            p = {w / 2, i};
            break;
        case Qt::BottomEdge:
            p = {w / 2, h - 1 - i};
            break;
        }
        if (qGray(image.pixel(p)) < 215)
            return true;
    }
    return false;
}

TEST_F(AtEveryScale, EveryFrameAndBorderIsDrawnWhole)
{
    for (QWidget* window : threeWindows()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->window() != window)
                continue;
            const auto* frame = qobject_cast<QFrame*>(widget);
            const auto* field = qobject_cast<QLineEdit*>(widget);
            const bool framed =
                (frame && frame->frameShape() != QFrame::NoFrame && frame->frameWidth() > 0) ||
                (field && field->hasFrame()) || qobject_cast<QComboBox*>(widget) ||
                qobject_cast<QPushButton*>(widget);
            if (!framed)
                continue;
            SCOPED_TRACE(widget->objectName().toStdString());
            const QImage image = widget->grab().toImage();
            const int band = static_cast<int>(std::ceil(widget->devicePixelRatioF())) + 1;
            for (const Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge})
                EXPECT_TRUE(edgeDrawn(image, edge, band)) << edge;
        }
    }
}

TEST_F(AtEveryScale, NoTextIsCut)
{
    for (QWidget* window : threeWindows()) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->window() != window)
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 10'000),
                Qt::AlignLeft | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
            EXPECT_LE(needed.width(), label->contentsRect().width());
            EXPECT_LE(needed.height(), label->contentsRect().height());
            EXPECT_TRUE(window->rect().contains(label->mapTo(window, label->rect().bottomRight())));
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisible() || button->window() != window)
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 4, button->width());
        }
    }
}

} // namespace
