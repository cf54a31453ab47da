#pragma once
// Colour arithmetic for the drawing.
#include <QColor>
#include <cstdint>

namespace art {

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);

// 0xRRGGBB as a colour.
QColor Rgb(std::uint32_t v);
// From a to b by t (0 to 1).
QColor Mix(const QColor& a, const QColor& b, double t);
// Turns the hue by degrees, moves the lightness and scales the saturation; keeps greys grey.
QColor Shift(const QColor& c, double degrees, double lightDelta, double saturation = 1);

} // namespace art
