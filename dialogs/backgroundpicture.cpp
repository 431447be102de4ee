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
    // Soft hills under a pale sky, with faint lines of verse across them.
    static const QImage image = [] {
        QImage img(1040, 1392, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, img.height());
        sky.setColorAt(0.0, QColor(0xFB, 0xFA, 0xF4));
        sky.setColorAt(1.0, QColor(0xF1, 0xF3, 0xEC));
        p.fillRect(img.rect(), sky);
        const QColor hills[] = {QColor(0xEE, 0xF1, 0xE6), QColor(0xE8, 0xEE, 0xE0),
                                QColor(0xE3, 0xEA, 0xDA)};
        for (int i = 0; i < 3; ++i) {
            const int base = 900 + i * 150;
            QPainterPath hill(QPointF(0, base));
            hill.cubicTo(260, base - 170 + i * 30, 700, base + 120 - i * 40, 1040, base - 90);
            hill.lineTo(1040, 1392);
            hill.lineTo(0, 1392);
            p.fillPath(hill, hills[i]);
        }
        p.setPen(QPen(QColor(0xEA, 0xE6, 0xDA), 6, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 6; ++line) {
            const int y = 180 + line * 95;
            QPainterPath verse(QPointF(120, y));
            verse.cubicTo(360, y - 25, 620, y + 25, 900 - (line % 3) * 90, y);
            p.drawPath(verse);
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
