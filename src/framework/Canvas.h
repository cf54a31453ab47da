#pragma once
// Drawing onto a 32-bit pixel buffer, pixel for pixel as the program's painting expects it: solid fills,
// one-pixel polylines that leave out their last point, block transfers, transparent drawing, text.
#include "Cp1251.h"
#include "Types.h"

#include <functional>
#include <span>
#include <vector>

// An RGB picture ready for drawing (0xFFRRGGBB, rows top-down).
struct TRgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb32> Pixels;
    Rgb32 At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// A view of pixels owned elsewhere (a window's surface).
struct TPixelBuffer {
    Rgb32* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0; // in pixels
};

enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const TSize&) const = default;
};

struct TFont {
    AnsiString Name = "MS Sans Serif";
    int Height = 11; // character height in pixels, never points
    TColor Color = clWindowText;
    bool Bold = false;
    bool operator==(const TFont&) const = default;
};

inline constexpr unsigned DT_LEFT = 0x0;
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_RIGHT = 0x2;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_EXPANDTABS = 0x40;
inline constexpr unsigned DT_NOCLIP = 0x100;
inline constexpr unsigned DT_CALCRECT = 0x400;
inline constexpr unsigned DT_NOPREFIX = 0x800;

class TCanvas {
public:
    // origin: where the canvas's (0, 0) lies in the buffer; clip: the buffer area it may touch.
    TCanvas(TPixelBuffer buffer, TPoint origin, TRect clip, std::function<void(const TRect&)> changed = {});

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void FillRect(const TRect& r);
    // Every point of the segments except the very last one.
    void Polyline(std::span<const TPoint> points);
    void Draw(int x, int y, const TRgbImage& image);
    // A block transfer of a width x height picture to (x, y): fill(sx, sy, w, h, target, stride) writes
    // the visible part, the picture's pixels from (sx, sy) on, straight into the surface, row after row
    // stride pixels apart. Nothing outside the clip is asked for.
    void DrawBlock(
        int x, int y, int width, int height,
        const std::function<void(int sx, int sy, int w, int h, Rgb32* target, std::size_t stride)>& fill);
    // Pixels of the transparent colour leave the destination unchanged.
    void DrawTransparent(int x, int y, const TRgbImage& image, Rgb32 transparent);
    int TextHeight(const AnsiString& text) const;
    int TextWidth(const AnsiString& text) const;
    // Width and height at once, from one lookup of the font.
    TSize TextExtent(const AnsiString& text) const;
    // One line into r with the DT_* flags used here: alignment, vertical centring of a single line, tabs
    // expanded to stops every eight average character widths, "&" prefixes, clipping to r unless
    // DT_NOCLIP. Without DT_SINGLELINE the text ends at its first CR or LF. Returns the text's height.
    int DrawText(const AnsiString& text, TRect& r, unsigned flags);

    Rgb32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb32 c);
    TRect ClipRect() const; // in canvas coordinates
    // Moves the canvas over its buffer; the surface does this before each control paints.
    void SetArea(TPoint origin, TRect clip);
    // Points the canvas at the buffer as it is now (a window's surface is replaced when it is resized),
    // keeping its origin and clip.
    void SetBuffer(TPixelBuffer buffer);

private:
    void plot(int x, int y, Rgb32 c);
    // Fills r, in canvas coordinates, where it lies within the buffer's area given.
    void fill(const TRect& within, const TRect& r, Rgb32 c);
    void notify(const TRect& canvasRect);

    TPixelBuffer buffer_;
    TPoint origin_;
    TRect area_; // the clip as asked for; clip_ is the part of it inside the buffer
    TRect clip_;
    std::function<void(const TRect&)> changed_;
};
