#include "backgroundpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

BackgroundPicture::BackgroundPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower(); // behind every text of the window
}

QImage BackgroundPicture::picture()
{
    // A pale sky with faint lines of verse at the top, behind the title; soft hills at the
    // bottom, behind the buttons; and between them a calm white field on which the
    // window's texts stand in their white ground.
    static const QImage image = [] {
        QImage img(1040, 1392, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);

        QLinearGradient sky(0, 0, 0, 290);
        sky.setColorAt(0.0, QColor(0xF1, 0xF4, 0xEA));
        sky.setColorAt(1.0, Qt::white);
        p.fillRect(QRect(0, 0, img.width(), 290), sky);
        p.setPen(QPen(QColor(0xE4, 0xE0, 0xD2), 6, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 3; ++line) {
            const int y = 80 + line * 70;
            QPainterPath verse(QPointF(500 + line * 40, y));
            verse.cubicTo(640, y - 22, 800, y + 22, 990 - line * 70, y);
            p.drawPath(verse);
        }

        QLinearGradient haze(0, 1010, 0, img.height());
        haze.setColorAt(0.0, Qt::white);
        haze.setColorAt(1.0, QColor(0xF1, 0xF3, 0xEC));
        p.fillRect(QRect(0, 1010, img.width(), img.height() - 1010), haze);
        const QColor hills[] = {QColor(0xEE, 0xF1, 0xE6), QColor(0xE8, 0xEE, 0xE0),
                                QColor(0xE3, 0xEA, 0xDA)};
        for (int i = 0; i < 3; ++i) {
            const int base = 1120 + i * 90;
            QPainterPath hill(QPointF(0, base));
            hill.cubicTo(260, base - 90 + i * 20, 700, base + 60 - i * 20, 1040, base - 50);
            hill.lineTo(1040, 1392);
            hill.lineTo(0, 1392);
            p.fillPath(hill, hills[i]);
        }
        return img;
    }();
    return image;
}

void BackgroundPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& img = picture();
    const QSize fitted = img.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint(0, 0), fitted), img);
}
