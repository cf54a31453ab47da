#include "Tones.h"

#include <algorithm>
#include <cmath>

namespace art {

QColor Rgb(std::uint32_t v) {
    return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

QColor Shift(const QColor& c, double degrees, double lightDelta, double saturation) {
    float h = 0, s = 0, l = 0;
    c.getHslF(&h, &s, &l);
    if (h < 0)
        h = 0;
    const double nh = std::fmod(h * 360.0 + degrees + 360.0, 360.0) / 360.0;
    const double nl = std::clamp(l + lightDelta, 0.05, 0.95);
    const double ns = std::clamp(s * saturation, 0.0, 1.0);
    return QColor::fromHslF(static_cast<float>(nh), static_cast<float>(ns), static_cast<float>(nl));
}

} // namespace art
