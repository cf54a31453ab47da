#include "Creature.h"

#include "BodyPlans.h"
#include "Face.h"
#include "Features.h"
#include "Genes.h"
#include "Ink.h"
#include "TypeMarks.h"

#include <QPainter>
#include <algorithm>

namespace art {
namespace {

double SizeOf(const Stage& s, int stages) {
    if (stages <= 1)
        return 0.92;
    return 0.66 + 0.32 * s.t;
}

// Draws the creature; says whether its plan shows it off the ground, over its shadow.
bool Paint(Ink& ink, const Portrait& p, const Genes& g, const Palette& pal, const Stage& s) {
    Body body = MakeBody(g, pal, s);
    if (Has(g.features, kNoFace))
        body.a.eyes.clear(); // so that no mark frames eyes the creature does not have
    Marks marks;
    AddMarks(marks, p, g, body.a, pal, s);
    AddFeatures(marks, g, body.a, pal, s);
    for (auto& f : marks.behind)
        f(ink);
    body.draw(ink);
    for (auto& f : marks.front)
        f(ink);
    if (!Has(g.features, kNoFace))
        Face(ink, body.a, pal, s, p);
    return body.a.floating;
}

constexpr double kMargin = 5;
constexpr double kSideMargin =
    8; // a JPEG block, so that no ringing of a wide creature's edge reaches the border
constexpr double kLargest = 1.21; // pixels per design unit of the largest creatures

struct Extent {
    QRectF bounds; // of the drawing, in design units
    bool floating;
};

Extent Measure(const Portrait& p, const Genes& g, const Palette& pal, const Stage& s) {
    Ink measure(nullptr, 1.2);
    const bool floating = Paint(measure, p, g, pal, s);
    return {measure.bounds(), floating};
}

// The largest scale at which an extent fits the box within the margin.
double BoxScale(const QRectF& b) {
    return std::min((kPictureSize - 2 * kSideMargin) / b.width(), (kPictureSize - 2 * kMargin) / b.height());
}

// Pixels per design unit. The stage decides the size; where the box caps the family's last stage,
// the earlier stages shrink with it, so that each stays smaller than the next.
double Scale(const Portrait& p, const Genes& g, const Palette& pal, const Stage& s, const QRectF& extent) {
    Portrait last = p;
    last.stage = std::max(p.stages, p.stage);
    const Stage lastStage = StageOf(last);
    const double lastSize = SizeOf(lastStage, p.stages);
    const double lastScale = std::min(kLargest * lastSize, BoxScale(Measure(last, g, pal, lastStage).bounds));
    return std::min(SizeOf(s, p.stages) * lastScale / lastSize, BoxScale(extent));
}

} // namespace

QImage DrawCreature(const Portrait& portrait) {
    const Genes genes = FamilyGenes(portrait);
    const Palette pal = MakePalette(portrait, genes);
    const Stage stage = StageOf(portrait);

    // Measure first, in design units, then fit.
    const Extent extent = Measure(portrait, genes, pal, stage);
    const QRectF& b = extent.bounds;
    const double k = Scale(portrait, genes, pal, stage, b);
    // Ground line of the picture; a floating creature hovers over its shadow.
    const double groundPx = kPictureSize - 9.0;
    const double dx = kPictureSize / 2.0 - b.center().x() * k;
    double dy = groundPx - kGround * k;
    if (extent.floating)
        dy = kPictureSize / 2.0 - 4 - b.center().y() * k;
    dy = std::clamp(dy, kMargin - b.top() * k, kPictureSize - kMargin - b.bottom() * k);

    QImage img(kPictureSize, kPictureSize, QImage::Format_RGB32);
    img.fill(pal.background);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Shadow on the ground, under the body's middle.
    {
        const double cx = kPictureSize / 2.0;
        const double w = std::min(b.width() * k * 0.42, 50.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pal.shadow);
        painter.drawEllipse(QPointF(cx, groundPx + 1), w, std::max(3.0, w * 0.12));
    }
    QTransform tr;
    if (genes.faceLeft) {
        tr.translate(kPictureSize - dx, dy);
        tr.scale(-k, k);
    } else {
        tr.translate(dx, dy);
        tr.scale(k, k);
    }
    painter.setTransform(tr);
    Ink ink(&painter, k);
    Paint(ink, portrait, genes, pal, stage);
    painter.end();
    return img;
}

} // namespace art
