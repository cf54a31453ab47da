// The program's icon: our own hand-held catalogue device, a red body with a light-blue screen, a yellow
// dial and a short antenna. It has to read at 32 x 32 on a title bar, so it is a few bold shapes.
#include "Pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage PaintIcon(int size, QColor surround) {
    QImage img(size, size,
               surround.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.fill(surround);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        // Drawn on a 32-unit grid; larger renderings scale the same shapes.
        p.scale(size / 32.0, size / 32.0);

        // Antenna behind the body, with a green light at its tip.
        p.setPen(QPen(QColor(176, 180, 196), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 6), QPointF(26, 2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 235, 120));
        p.drawEllipse(QPointF(26.6, 2.2), 1.6, 1.6);

        // Body: a rounded slab, lit from the upper left.
        const QRectF body(3.5, 4.5, 25, 26);
        QLinearGradient red(body.topLeft(), body.bottomRight());
        red.setColorAt(0, QColor(250, 86, 80));
        red.setColorAt(0.55, QColor(214, 28, 36));
        red.setColorAt(1, QColor(150, 14, 22));
        p.setPen(QPen(QColor(84, 8, 14), 1.2));
        p.setBrush(red);
        p.drawRoundedRect(body, 5, 5);

        // Screen in a dark bezel, with a glint across its corner.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(66, 16, 28));
        p.drawRoundedRect(QRectF(6.5, 8, 19, 13), 2.5, 2.5);
        QLinearGradient blue(QPointF(8, 9.5), QPointF(24, 19.5));
        blue.setColorAt(0, QColor(196, 240, 255));
        blue.setColorAt(1, QColor(104, 192, 244));
        p.setBrush(blue);
        p.drawRoundedRect(QRectF(8, 9.5, 16, 10), 1.5, 1.5);
        p.setBrush(QColor(240, 252, 255));
        QPainterPath glint;
        glint.moveTo(9.5, 11);
        glint.lineTo(14, 11);
        glint.lineTo(10.5, 15);
        glint.lineTo(9.5, 15);
        glint.closeSubpath();
        p.drawPath(glint);

        // Yellow dial on the left, two slanted keys on the right, a speaker slot below.
        p.setPen(QPen(QColor(120, 70, 0), 1));
        p.setBrush(QColor(255, 214, 40));
        p.drawEllipse(QPointF(11, 25.5), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96, 10, 20));
        for (const qreal x : {18.5, 23.0}) {
            p.save();
            p.translate(x, 25);
            p.rotate(-30);
            p.drawRoundedRect(QRectF(-2.2, -1.1, 4.4, 2.2), 1.1, 1.1);
            p.restore();
        }
    }
    return img;
}

PixelStore DrawIcon() {
    constexpr int n = 32;
    // Only the surround is pure black, so it can be keyed out.
    const QImage img = PaintIcon(n, QColor(0, 0, 0));
    PixelStore store(n, n, 24);
    for (int y = 0; y < n; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        std::uint8_t* dst = store.row(y);
        for (int x = 0; x < n; ++x) {
            dst[3 * x] = std::uint8_t(qBlue(src[x]));
            dst[3 * x + 1] = std::uint8_t(qGreen(src[x]));
            dst[3 * x + 2] = std::uint8_t(qRed(src[x]));
        }
    }
    return store;
}
