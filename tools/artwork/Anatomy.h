#pragma once
// Anatomy: where a body plan put its parts, for the type marks and the face, and how it draws them.
#include "Ink.h"
#include "Shapes.h"

#include <QPainterPath>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace art {

struct Arc {
    QPointF c;
    double rx = 0, ry = 0, from = 0, to = 0; // degrees, y down: -90 is the top
    QPointF at(double f) const { return Polar(c, rx, ry, from + (to - from) * f); }
    QPointF normal(double f) const {
        const double a = (from + (to - from) * f) * kPi / 180.0;
        QPointF n(std::cos(a) / std::max(rx, 1e-6), std::sin(a) / std::max(ry, 1e-6));
        return n / std::hypot(n.x(), n.y());
    }
};

struct Anatomy {
    QPainterPath body, head;
    QPointF headC;
    double headR = 10;
    std::vector<QPointF> eyes;
    double eyeR = 3;
    bool sideEye = false; // one eye seen from the side
    QPointF mouth;
    double mouthW = 5;
    QPointF crown; // top of the head
    Arc back;      // along the top of the body, for rows of spikes, fins or flames
    std::optional<QPointF> tailTip;
    QPointF shoulder; // where wings grow
    std::vector<QPointF> hands;
    double handR = 4;
    bool floating = false;    // shown off the ground, over its shadow
    bool hasHeadMarks = true; // whether a mask or gem can sit on the head
    bool faceOnBody = false;  // the face lies on the body itself, so nothing may cross in front of it
    bool ownWings = false;    // the plan draws its own wings, so a flying type adds none
    bool feelers = false;     // the plan draws its own feelers, so a bug type adds none
    bool aquatic = false;     // a water creature by build, so a water type adds no fins
    bool plainSkin = false;   // no family spots or stripes
};

// A plan's parts: where they lie, for the type marks and the face, and how they are drawn.
struct Body {
    Anatomy a;
    std::function<void(Ink&)> draw;
};

} // namespace art
