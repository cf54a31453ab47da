#include "Creature.h"

#include "BodyPlans.h"
#include "Face.h"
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

void Paint(Ink& ink, const Portrait& p, const Genes& g, const Palette& pal, const Stage& s) {
    Body body = MakeBody(g, pal, s);
    Marks marks;
    AddMarks(marks, p, g, body.a, pal, s);
    for (auto& f : marks.behind)
        f(ink);
    body.draw(ink);
    for (auto& f : marks.front)
        f(ink);
    Face(ink, body.a, pal, s, p);
}

} // namespace

QImage DrawCreature(const Portrait& portrait) {
    const Genes genes = FamilyGenes(portrait);
    const Palette pal = MakePalette(portrait, genes);
    const Stage stage = StageOf(portrait);
    const bool floating = genes.plan == Plan::Fish || genes.plan == Plan::Floater;

    // Measure first, in design units, then fit: the stage decides the size, the box only caps it.
    Ink measure(nullptr, 1.2);
    Paint(measure, portrait, genes, pal, stage);
    const QRectF b = measure.bounds();
    const double margin = 5;
    const double box = kPictureSize - 2 * margin;
    double k = 1.21 * SizeOf(stage, portrait.stages);
    k = std::min({k, box / b.width(), box / b.height()});
    // Ground line of the picture; a floating creature hovers over its shadow.
    const double groundPx = kPictureSize - 9.0;
    const double dx = kPictureSize / 2.0 - b.center().x() * k;
    double dy = groundPx - kGround * k;
    if (floating)
        dy = kPictureSize / 2.0 - 4 - b.center().y() * k;
    dy = std::clamp(dy, margin - b.top() * k, kPictureSize - margin - b.bottom() * k);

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
