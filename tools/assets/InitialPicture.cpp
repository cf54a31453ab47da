// The species window shows this drawing until the first species is chosen: a round, teal, petal-eared
// little creature of ours with a crescent on its brow and a star-tipped tail, on the catalogue's yellow.
#include "Pictures.h"
#include "Quantise.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

const QColor kYellow(241, 230, 18);
const QColor kInk(26, 52, 74);
const QColor kTeal(62, 178, 192);
const QColor kTealDark(38, 132, 150);
const QColor kCream(252, 242, 214);
const QColor kCoral(242, 134, 118);
const QColor kViolet(150, 92, 214);

QPen Outline(qreal w = 2.2) {
    return QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPainterPath Star(QPointF c, qreal outer, qreal inner, qreal turn) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = (turn + i * 36.0 - 90) * 3.14159265358979 / 180;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    return star;
}

void Paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);

    // Ground shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(204, 190, 14));
    p.drawEllipse(QPointF(60, 109), 34, 6);

    // Tail: curls up behind the body to a violet star.
    QPainterPath tail(QPointF(80, 90));
    tail.cubicTo(QPointF(106, 96), QPointF(112, 74), QPointF(100, 60));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 9.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(QPen(kTeal, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
    p.setPen(Outline(2));
    p.setBrush(kViolet);
    p.drawPath(Star(QPointF(99, 53), 11, 5, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(206, 170, 246));
    p.drawPath(Star(QPointF(98, 52), 4.5, 2, 12));

    // Feet.
    p.setPen(Outline());
    p.setBrush(kTealDark);
    p.drawEllipse(QPointF(45, 104), 10, 5.5);
    p.drawEllipse(QPointF(73, 104), 10, 5.5);

    // Ears, behind the head: broad petals that flare out and up.
    auto ear = [&](qreal cx, qreal angle) {
        p.save();
        p.translate(cx, 30);
        p.rotate(angle);
        p.setPen(Outline());
        p.setBrush(kTeal);
        p.drawEllipse(QPointF(0, 0), 22, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(kCoral);
        p.drawEllipse(QPointF(cx < 59 ? -3 : 3, 0), 15, 5.5);
        p.restore();
    };
    ear(30, 28);
    ear(88, -28);

    // Head and body in one outline, shaded from the upper left.
    QPainterPath shape;
    shape.addEllipse(QPointF(59, 82), 27, 23);
    shape.addEllipse(QPointF(59, 50), 27, 24);
    shape.setFillRule(Qt::WindingFill);
    shape = shape.simplified();
    QRadialGradient skin(QPointF(48, 40), 70);
    skin.setColorAt(0, QColor(120, 212, 222));
    skin.setColorAt(0.55, kTeal);
    skin.setColorAt(1, kTealDark);
    p.setPen(Outline());
    p.setBrush(skin);
    p.drawPath(shape);

    // Belly and arms.
    p.setPen(Qt::NoPen);
    p.setBrush(kCream);
    p.drawEllipse(QPointF(59, 87), 16, 14);
    p.setPen(Outline(2));
    p.setBrush(kTeal);
    p.drawEllipse(QPointF(38, 82), 5, 8);
    p.drawEllipse(QPointF(80, 82), 5, 8);

    // Face: big eyes with a glint, rosy cheeks, a small smile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 52));
    p.drawEllipse(QPointF(48, 50), 6, 7.5);
    p.drawEllipse(QPointF(70, 50), 6, 7.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(46, 47), 2.4, 2.6);
    p.drawEllipse(QPointF(68, 47), 2.4, 2.6);
    p.setBrush(QColor(120, 170, 255));
    p.drawEllipse(QPointF(50, 54), 1.3, 1.3);
    p.drawEllipse(QPointF(72, 54), 1.3, 1.3);
    p.setBrush(QColor(28, 110, 128));
    for (const QPointF& f : {QPointF(37, 59), QPointF(40, 63), QPointF(35, 64), QPointF(81, 59),
                             QPointF(78, 63), QPointF(83, 64)})
        p.drawEllipse(f, 1.2, 1.2);
    // A pale crescent on the brow, the mark of its kind.
    QPainterPath moon;
    moon.addEllipse(QPointF(59, 36), 6, 6);
    QPainterPath bite;
    bite.addEllipse(QPointF(62, 33.5), 5.2, 5.2);
    p.setBrush(kCream);
    p.drawPath(moon.subtracted(bite));
    QPainterPath smile(QPointF(54, 62));
    smile.quadTo(QPointF(59, 67), QPointF(64, 62));
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

} // namespace

PixelStore DrawInitialPicture() {
    constexpr int w = 121, h = 120;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kYellow);
    {
        QPainter p(&img);
        Paint(p);
    }
    std::vector<std::uint32_t> rgb(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rgb[std::size_t(y) * w + x] = img.pixel(x, y) & 0xFFFFFFu;
    return Quantise(w, h, rgb, kYellow.rgb() & 0xFFFFFFu);
}
