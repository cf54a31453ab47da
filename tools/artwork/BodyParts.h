#pragma once
// What the body plans share: the face's place on a head.
#include "Anatomy.h"

namespace art {

// Where the face lies on a head, in head radii from its centre.
struct HeadLayout {
    double eyeFirst, eyeFinal; // the eye's radius at the first and at the final stage
    QPointF nearEye, farEye, mouth;
    double mouthWidth;
    QPointF crown;
};

void PlaceHead(Anatomy& a, QPointF c, double r, double t, const HeadLayout& l);

// A leg of joined strokes through the points, for the jointed plans.
void JointedLeg(Ink& ink, const std::vector<QPointF>& pts, const QColor& colour, double width,
                const QColor& edge);

} // namespace art
