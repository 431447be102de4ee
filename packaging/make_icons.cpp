// Draws the program's icon (the same shapes as tolvenaar.svg) as PNGs of the usual sizes:
// make_icons FOLDER writes FOLDER/SIZE/tolvenaar.png.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

// Draws each size from the same shapes, laid out on a 256 by 256 grid, and saves it before
// starting the next. Returns 2 for a wrong argument count and 1 at the first folder or image that
// fails, leaving the sizes already written.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the corners outside the rounded square must be
        // cleared.
        icon.fill(Qt::transparent);
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        // At size 32 the factor is 0.125, so the 8-unit border becomes one pixel wide.
        p.scale(size / 256.0, size / 256.0);
        p.setPen(QPen(QColor(0x6D, 0x6D, 0x6D), 8));
        p.setBrush(QColor(0xFF, 0xFB, 0xF0));
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3C, 0x5A, 0x78));
        p.drawRoundedRect(QRectF(56, 52, 144, 32), 6, 6);
        p.drawRoundedRect(QRectF(112, 52, 32, 124), 6, 6);
        QPainterPath wave(QPointF(56, 204));
        wave.quadTo(92, 180, 128, 204);
        wave.quadTo(164, 228, 200, 204);
        p.setPen(QPen(QColor(0xC0, 0x84, 0x3A), 12, Qt::SolidLine, Qt::RoundCap));
        // Without this the wave would be filled with the brush of the bars.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        // Painting must be finished before the image is saved.
        p.end();
        const QString folder = QString::number(size);
        if (!out.mkpath(folder) ||
            !icon.save(out.filePath(folder + QStringLiteral("/tolvenaar.png"))))
            return 1;
    }
    return 0;
}
