// The backdrop of every window: a night sky of our own, near-black deep blue with a faint haze and
// scattered white and pale-blue stars. The windows tile it, so the haze is made of waves that repeat
// with the picture and stars near an edge wrap round to the opposite one: no seam shows between tiles.
#include "Pictures.h"
#include "Raster.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kWidth = 99, kHeight = 100;
constexpr double kTau = 6.283185307179586;

struct Sky {
    std::vector<Rgb> v = std::vector<Rgb>(std::size_t(kWidth) * kHeight);
    Rgb& at(int x, int y) {
        x = (x % kWidth + kWidth) % kWidth;
        y = (y % kHeight + kHeight) % kHeight;
        return v[std::size_t(y) * kWidth + x];
    }
    void add(int x, int y, Rgb c, float k) {
        Rgb& p = at(x, y);
        p = {p.r + k * c.r, p.g + k * c.g, p.b + k * c.b};
    }
};

// A star's light on its pixel and, for the larger ones, a little on its neighbours.
void Star(Sky& sky, int x, int y, Rgb c, float spread) {
    sky.add(x, y, c, 1);
    if (spread <= 0)
        return;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        sky.add(x + dx, y + dy, c, spread);
    for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
        sky.add(x + dx, y + dy, c, spread / 4);
}

Rgb Tint(art::Rng& rng, float brightness) {
    // Most stars are pale blue, some white.
    return rng.chance(0.35) ? Rgb{brightness, brightness, brightness}
                            : Rgb{0.79f * brightness, 0.86f * brightness, brightness};
}

} // namespace

PixelStore DrawStarField() {
    Sky sky;
    // Haze: three broad waves whose periods divide the picture, squared so it gathers into faint clouds.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const double u = double(x) / kWidth, w = double(y) / kHeight;
            const double t = 0.5 + 0.5 * (0.55 * std::sin(kTau * (u + w) + 0.7) +
                                          0.30 * std::sin(kTau * (2 * u - w) + 2.1) +
                                          0.15 * std::sin(kTau * (3 * u + 2 * w) + 4.0));
            const float haze = float(t * t);
            sky.at(x, y) = {3.f * haze, 5.f * haze, 9.f * haze};
        }

    art::Rng rng(0x57A25);
    for (int i = 0; i < 70; ++i) {
        const int x = rng.pick(kWidth), y = rng.pick(kHeight);
        Star(sky, x, y, Tint(rng, float(rng.range(25, 90))), 0);
    }
    for (int i = 0; i < 12; ++i) {
        const int x = rng.pick(kWidth), y = rng.pick(kHeight);
        Star(sky, x, y, Tint(rng, float(rng.range(100, 170))), 0.3f);
    }

    // The deep blue beneath: whatever brings the whole picture to its intended mean colour.
    const Rgb mean{4, 8, 15};
    Rgb sum;
    for (const Rgb& p : sky.v)
        sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
    const float n = float(sky.v.size());
    const Rgb base{mean.r - sum.r / n, mean.g - sum.g / n, mean.b - sum.b / n};
    for (Rgb& p : sky.v)
        p = {p.r + base.r, p.g + base.g, p.b + base.b};

    // One bright blue-white star, set last so nothing adds to its centre.
    constexpr int bx = 71, by = 27;
    const Rgb bright{198, 214, 250};
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        sky.add(bx + dx, by + dy, bright, 0.33f);
    for (auto [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
        sky.add(bx + dx, by + dy, bright, 0.08f);
    sky.at(bx, by) = bright;

    PixelStore store(kWidth, kHeight, 24);
    const auto channel = [](float v) { return std::uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    for (int y = 0; y < kHeight; ++y) {
        std::uint8_t* dst = store.row(y);
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = sky.at(x, y);
            dst[3 * x] = channel(p.b);
            dst[3 * x + 1] = channel(p.g);
            dst[3 * x + 2] = channel(p.r);
        }
    }
    return store;
}
