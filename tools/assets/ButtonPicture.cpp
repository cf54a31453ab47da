// The button pictures are the only text the program shows that is not drawn by the framework: the words
// are part of the pictures, and everything pure black in them is transparent, so the letters float over
// the star field of the skinned background. The dark glow behind the letters keeps them readable there.
#include "Pictures.h"
#include "Raster.h"

#include "BmpWriter.h"

#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Glyph outlines straight from the font file: no hinting, no font matching, the same shapes everywhere.
QPainterPath TextPath(const QString& text) {
    const QRawFont font(QString::fromUtf8(kLetterFont), 200, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error(std::string("cannot load the font ") + kLetterFont);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x();
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

struct Style {
    float outline;     // thickness of the violet rim outside the letters
    float shadow;      // offset of the shadow to the lower right
    float blackTarget; // wanted share of pure black
};

// Scales the words into the picture, keeping their proportions within a little squeeze or stretch, and
// puts the top and left of the ink on whole pixels so the straight edges stay crisp.
QPainterPath FitText(const QString& text, int w, int h, const Style& s) {
    const QPainterPath path = TextPath(text);
    const QRectF b = path.boundingRect();
    const qreal edge = std::ceil(s.outline + 1);
    const qreal room = std::ceil(s.shadow);
    const QRectF box(edge, edge, w - 2 * edge - room, h - 2 * edge - room);
    qreal sx = box.width() / b.width();
    qreal sy = box.height() / b.height();
    sx = std::clamp(sx, sy * 0.78, sy * 1.15);
    sy = std::min(sy, sx / 0.78);
    const qreal left = std::round(box.center().x() - b.width() * sx / 2);
    const qreal top = std::round(box.center().y() - b.height() * sy / 2);
    QTransform t;
    t.translate(left, top);
    t.scale(sx, sy);
    t.translate(-b.left(), -b.top());
    return t.map(path);
}

Rgb Yellow(float v) {
    // Pale at the top, deep golden at the foot, like metal catching light from above.
    static const Rgb top = Rgb8(255, 255, 170), mid = Rgb8(255, 236, 40), foot = Rgb8(255, 184, 0);
    return v < 0.45f ? Mix(top, mid, v / 0.45f) : Mix(mid, foot, (v - 0.45f) / 0.55f);
}

} // namespace

ButtonPictureResult DrawButtonPicture(const QString& text, int w, int h) {
    const Style s{1.5f, 2.f, 0.24f};
    const QPainterPath letters = FitText(text, w, h, s);
    const QRectF ink = letters.boundingRect();

    // Nothing is drawn into the rounded-off corners, so the bottom-left pixel that names the transparent
    // colour stays black whatever the letters do.
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0, 0, w, h), 4, 4);
    const Mask inside = Rasterise(plate, w, h);

    const Mask fill = Rasterise(letters, w, h).intersect(inside);
    const Mask rim = Rasterise(letters, w, h, 2 * s.outline).intersect(inside);
    const Mask shadow =
        Rasterise(letters.translated(s.shadow, s.shadow), w, h, 2 * s.outline).intersect(inside);
    const std::vector<float> dist = DistanceTo(rim.unite(shadow));

    auto compose = [&](float glowRadius) {
        RgbImage img(w, h);
        Mask glow(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                glow(x, y) =
                    dist[std::size_t(y) * w + x] <= glowRadius && inside.at(x, y) >= 0.5f ? 1.f : 0.f;
        img.paint(glow, [&](int x, int y) {
            const float t = std::min(1.f, dist[std::size_t(y) * w + x] / std::max(glowRadius, 1.f));
            return Mix(Rgb8(78, 40, 168), Rgb8(26, 12, 70), std::sqrt(t));
        });
        img.paint(shadow, [](int, int) { return Rgb8(50, 22, 120); });
        img.paint(rim, [&](int, int y) {
            const float v = std::clamp(float((y - ink.top()) / ink.height()), 0.f, 1.f);
            return Mix(Rgb8(150, 120, 255), Rgb8(92, 52, 214), v);
        });
        img.paint(fill, [&](int, int y) {
            return Yellow(std::clamp(float((y + 0.5 - ink.top()) / ink.height()), 0.f, 1.f));
        });
        PixelStore store(w, h, 16);
        int black = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t word = bmp::Pack(BitMasks::rgb555(), img.packed(x, y));
                store.row(y)[2 * x] = std::uint8_t(word);
                store.row(y)[2 * x + 1] = std::uint8_t(word >> 8);
                black += word == 0;
            }
        ButtonPictureResult r;
        r.blackFraction = double(black) / (w * h);
        r.bottomLeftBlack = store.rgb(0, h - 1) == 0;
        r.pixels = std::move(store);
        return r;
    };

    // The glow grows until the black left over is near the wanted share.
    ButtonPictureResult best;
    double bestMiss = 2;
    for (float radius = 1.f; radius <= 12.f; radius += 0.25f) {
        ButtonPictureResult r = compose(radius);
        const double miss = std::abs(r.blackFraction - s.blackTarget);
        if (r.bottomLeftBlack && miss < bestMiss) {
            bestMiss = miss;
            best = std::move(r);
        }
    }
    return best;
}
