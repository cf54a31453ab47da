#include "Canvas.h"
#include "Bevel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Surface {
    explicit Surface(int width, int height)
        : w(width), h(height), pixels(static_cast<std::size_t>(width) * height, kBack) {}
    static constexpr Rgb32 kBack = 0xFF123456;
    TCanvas canvas(TPoint origin = {0, 0}) { return TCanvas({pixels.data(), w, h, w}, origin, {0, 0, w, h}); }
    // One character per pixel: H highlight, S shadow, . untouched.
    std::string row(int y) const {
        std::string s;
        for (int x = 0; x < w; ++x) {
            const Rgb32 p = pixels[static_cast<std::size_t>(y) * w + x];
            s += p == ColorToRGB(clBtnHighlight) ? 'H'
                 : p == ColorToRGB(clBtnShadow)  ? 'S'
                 : p == kBack                    ? '.'
                                                 : '?';
        }
        return s;
    }
    int w, h;
    std::vector<Rgb32> pixels;
};

TEST(Bevel, DrawsNestedRingsTopColourOwningTheTopLeftCorner) {
    Surface s(7, 6);
    TCanvas c = s.canvas();
    TRect r{0, 0, 7, 6};
    DrawBevel(c, r, clBtnHighlight, clBtnShadow, 2);
    EXPECT_EQ(r, (TRect{2, 2, 5, 4}));
    const std::vector<std::string> expected = {"HHHHHHS", "HHHHHSS", "HH...SS",
                                               "HH...SS", "HSSSSSS", "SSSSSSS"};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(s.row(y), expected[static_cast<std::size_t>(y)]) << "row " << y;
}

TEST(Bevel, WidthZeroOrLessDrawsNothingAndKeepsTheRectangle) {
    for (int n : {0, -3}) {
        Surface s(4, 4);
        TCanvas c = s.canvas();
        TRect r{0, 0, 4, 4};
        DrawBevel(c, r, clBtnHighlight, clBtnShadow, n);
        EXPECT_EQ(r, (TRect{0, 0, 4, 4}));
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(s.row(y), "....");
    }
}

TEST(Canvas, PolylineLeavesOutItsLastPointAndClipsToTheArea) {
    Surface s(6, 3);
    TCanvas c({s.pixels.data(), 6, 3, 6}, {1, 0}, {0, 0, 4, 3});
    c.Pen.Color = clBtnShadow;
    const TPoint line[] = {{0, 1}, {5, 1}};
    c.Polyline(line);
    // Canvas x 0..4 lands on buffer x 1..5, clipped at buffer x 4.
    EXPECT_EQ(s.row(1), ".SSS..");
    EXPECT_EQ(s.row(0), "......");
}

TEST(Canvas, TransparentDrawingLeavesTheTransparentColourOut) {
    Surface s(3, 1);
    TCanvas c = s.canvas();
    TRgbImage img{3, 1, {0xFF000000, 0xFFFFFFFF, 0xFF000000}};
    c.DrawTransparent(0, 0, img, 0xFF000000);
    EXPECT_EQ(s.row(0), ".H.");
}

TEST(Canvas, TransparentDrawingKeepsToTheClipWhereverThePictureLies) {
    // Two colours on the transparent black, which leaves out whatever its alpha byte.
    const Rgb32 H = ColorToRGB(clBtnHighlight) & 0xFFFFFFu, S = ColorToRGB(clBtnShadow), T = 0x00000000u;
    const TRgbImage img{4, 3, {H, T, S, H, T, H, T, S, S, S, T, H}};
    const TPoint origin{1, 1};
    const TRect clip{1, 1, 5, 3};
    // Inside, beside each edge, across two corners, only the last row or column inside, wholly outside.
    for (const TPoint at :
         {TPoint{0, 0}, TPoint{-2, 0}, TPoint{3, 0}, TPoint{0, -2}, TPoint{0, 2}, TPoint{-2, -1},
          TPoint{2, 1}, TPoint{-3, 0}, TPoint{1, -2}, TPoint{-4, 0}, TPoint{0, 5}}) {
        Surface s(6, 4);
        std::vector<TRect> changed;
        TCanvas c({s.pixels.data(), 6, 4, 6}, origin, clip,
                  [&changed](const TRect& r) { changed.push_back(r); });
        c.DrawTransparent(at.X, at.Y, img, 0xFF000000u);
        for (int by = 0; by < 4; ++by)
            for (int bx = 0; bx < 6; ++bx) {
                const int ix = bx - origin.X - at.X, iy = by - origin.Y - at.Y;
                Rgb32 want = Surface::kBack;
                if (clip.Contains({bx, by}) && ix >= 0 && ix < 4 && iy >= 0 && iy < 3 && img.At(ix, iy) != T)
                    want = img.At(ix, iy) | 0xFF000000u;
                EXPECT_EQ(s.pixels[static_cast<std::size_t>(by) * 6 + bx], want)
                    << "picture at " << at.X << ", " << at.Y << ": buffer pixel " << bx << ", " << by;
            }
        // The change is announced once, for the picture's whole rectangle, as for a block transfer.
        std::vector<TRect> block;
        TCanvas b({s.pixels.data(), 6, 4, 6}, origin, clip, [&block](const TRect& r) { block.push_back(r); });
        b.DrawBlock(at.X, at.Y, 4, 3, [](int, int, int, int, Rgb32*, std::size_t) {});
        EXPECT_EQ(changed, block);
    }
}

} // namespace
