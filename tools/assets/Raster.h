#pragma once
// Small float raster for composing the button pictures: Qt only rasterises shapes into coverage masks, the
// are mixed here, so every step is plain arithmetic and gives the same bytes on every run.
#include <cstdint>
#include <vector>

class QPainterPath;

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, float t);
inline Rgb Rgb8(int r, int g, int b) {
    return {float(r), float(g), float(b)};
}

// Coverage 0..1 per pixel.
class Mask {
public:
    Mask(int width, int height) : w_(width), h_(height), v_(std::size_t(width) * height, 0.f) {}
    int width() const { return w_; }
    int height() const { return h_; }
    float at(int x, int y) const {
        return x < 0 || y < 0 || x >= w_ || y >= h_ ? 0.f : v_[std::size_t(y) * w_ + x];
    }
    float& operator()(int x, int y) { return v_[std::size_t(y) * w_ + x]; }
    Mask shifted(int dx, int dy) const;
    Mask unite(const Mask& other) const;
    Mask intersect(const Mask& other) const; // the product of the coverages

private:
    int w_, h_;
    std::vector<float> v_;
};

// Antialiased coverage of a filled path, or of its outline stroked with the given width (0: no stroke).
Mask Rasterise(const QPainterPath& path, int width, int height, float strokeWidth = 0);

// Euclidean distance of each pixel centre to the nearest pixel whose coverage is at least one half
// (0 inside); far pixels get a large value.
std::vector<float> DistanceTo(const Mask& m);

class RgbImage {
public:
    RgbImage(int width, int height, Rgb fill = {})
        : w_(width), h_(height), v_(std::size_t(width) * height, fill) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb& operator()(int x, int y) { return v_[std::size_t(y) * w_ + x]; }
    Rgb at(int x, int y) const { return v_[std::size_t(y) * w_ + x]; }
    // Lays a colour over the image through a coverage mask.
    template <class ColourAt> void paint(const Mask& m, ColourAt colourAt) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (const float a = m.at(x, y); a > 0)
                    (*this)(x, y) = Mix((*this)(x, y), colourAt(x, y), a);
    }
    // 0x00RRGGBB, each channel rounded and clamped.
    std::uint32_t packed(int x, int y) const;

private:
    int w_, h_;
    std::vector<Rgb> v_;
};
