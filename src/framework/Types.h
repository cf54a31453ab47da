#pragma once
// Geometry and colour values as the program's layouts state them.
#include <algorithm>
#include <cstdint>

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool ContainsRect(const TRect& r) const {
        return Left <= r.Left && Top <= r.Top && Right >= r.Right && Bottom >= r.Bottom;
    }
    // The common part, empty (IsEmpty) when there is none.
    TRect Intersected(const TRect& r) const {
        return {std::max(Left, r.Left), std::max(Top, r.Top), std::min(Right, r.Right),
                std::min(Bottom, r.Bottom)};
    }
    // The smallest rectangle around both.
    TRect United(const TRect& r) const {
        return {std::min(Left, r.Left), std::min(Top, r.Top), std::max(Right, r.Right),
                std::max(Bottom, r.Bottom)};
    }
    bool operator==(const TRect&) const = default;
};

// Horizontal placement of a text in its rectangle.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// How a control follows its parent's client area: not at all, or filling it.
enum TAlign { alNone, alClient };

inline TRect Bounds(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// 0x00BBGGRR like the layouts store it; values with the top byte 0x80 name system colours.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clScrollBar = static_cast<TColor>(0x80000000);
inline constexpr TColor clWindow = static_cast<TColor>(0x80000005);
inline constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
inline constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
inline constexpr TColor clBtnShadow = static_cast<TColor>(0x80000010);
inline constexpr TColor clBtnText = static_cast<TColor>(0x80000012);
inline constexpr TColor clBtnHighlight = static_cast<TColor>(0x80000014);
inline constexpr TColor cl3DDkShadow = static_cast<TColor>(0x80000015);

// A pixel of the drawing surfaces: 0xFFRRGGBB.
using Rgb32 = std::uint32_t;

// The classic desktop scheme; fixed so that pixels never depend on the user's theme.
constexpr Rgb32 ColorToRGB(TColor c) {
    switch (static_cast<std::uint32_t>(c)) {
    case 0x80000000u:
        return 0xFFD4D0C8;
    case 0x80000005u:
        return 0xFFFFFFFF;
    case 0x80000008u:
        return 0xFF000000;
    case 0x8000000Fu:
        return 0xFFD4D0C8;
    case 0x80000010u:
        return 0xFF808080;
    case 0x80000012u:
        return 0xFF000000;
    case 0x80000014u:
        return 0xFFFFFFFF;
    case 0x80000015u:
        return 0xFF000000;
    default:
        break;
    }
    const auto v = static_cast<std::uint32_t>(c) & 0xFFFFFFu;
    return 0xFF000000u | ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
