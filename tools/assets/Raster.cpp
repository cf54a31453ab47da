#include "Raster.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Mask Mask::shifted(int dx, int dy) const {
    Mask out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out(x, y) = at(x - dx, y - dy);
    return out;
}

Mask Mask::unite(const Mask& other) const {
    Mask out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out(x, y) = std::max(at(x, y), other.at(x, y));
    return out;
}

Mask Mask::intersect(const Mask& other) const {
    Mask out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            out(x, y) = at(x, y) * other.at(x, y);
    return out;
}

Mask Rasterise(const QPainterPath& path, int width, int height, float strokeWidth) {
    QImage img(width, height, QImage::Format_Grayscale8);
    img.fill(0);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        if (strokeWidth > 0) {
            QPen pen(Qt::white, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(Qt::white);
        p.drawPath(path);
    }
    Mask m(width, height);
    for (int y = 0; y < height; ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < width; ++x)
            m(x, y) = row[x] / 255.f;
    }
    return m;
}

std::vector<float> DistanceTo(const Mask& m) {
    std::vector<std::pair<int, int>> inside;
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y) >= 0.5f)
                inside.emplace_back(x, y);
    // The pictures are a few thousand pixels: the plain search is fast enough and obviously exact.
    std::vector<float> d(std::size_t(m.width()) * m.height(), 1e9f);
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x) {
            int best = 1 << 30;
            for (auto [ix, iy] : inside)
                best = std::min(best, (ix - x) * (ix - x) + (iy - y) * (iy - y));
            if (!inside.empty())
                d[std::size_t(y) * m.width() + x] = std::sqrt(float(best));
        }
    return d;
}

std::uint32_t RgbImage::packed(int x, int y) const {
    const Rgb c = at(x, y);
    auto ch = [](float v) { return std::uint32_t(std::clamp(int(std::lround(v)), 0, 255)); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}
