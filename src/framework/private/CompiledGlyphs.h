#pragma once
// The program's face at the sizes its windows draw text in, rendered at build time by Qt itself and
// compiled in: the glyphs' pixels, advances and the face's measures. Drawing a text from them sets the
// same pixels Qt would, without loading and hinting each glyph at start-up (twice: Qt measures it, then
// renders it). Fonts and texts they do not hold go to Qt as before.
#include "Canvas.h"

#include <QFont>
#include <QStringView>
#include <cstdint>
#include <optional>

struct CompiledGlyph {
    std::int8_t left = 0; // the ink's box from the pen: right, and down from the baseline
    std::int8_t top = 0;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::uint8_t advance = 0;
    bool held = false;      // false: the character is not compiled in
    std::uint32_t bits = 0; // into kCompiledGlyphBits: rows of (width + 7) / 8 bytes, leftmost pixel high
};

struct CompiledFaceData {
    int pixelSize = 0;
    int ascent = 0;
    int height = 0; // a line's, as the font's metrics give it
    int averageCharWidth = 0;
    int layoutHeight = 0;      // a laid-out line's
    int layoutBaseline = 0;    // where a laid-out line's glyphs stand, from its top
    CompiledGlyph glyphs[256]; // by code page 1251 byte
};

// Made at build time for the face file whose checksum and the Qt version they name.
extern const CompiledFaceData kCompiledFaces[];
extern const int kCompiledFaceCount;
extern const std::uint8_t kCompiledGlyphBits[];
extern const std::uint32_t kCompiledFaceChecksum;
extern const char kCompiledQtVersion[];

class CompiledFace {
public:
    // The face at the font's size when it is compiled in and Qt draws with the very face file it was
    // made from; otherwise nullptr.
    static const CompiledFace* Of(const TFont& font);
    // The same for a font Qt draws with, which must be the program's as ToQFont makes it.
    static const CompiledFace* Of(const QFont& font);

    // Whether glyphs made for this face file (by checksum) and Qt version would draw as Qt does now.
    static bool MadeFor(std::optional<std::uint32_t> faceChecksum, const char* qtVersion);

    // Whether every character of the text is compiled in.
    bool Holds(QStringView text) const;
    int Width(QStringView text) const;
    int Ascent() const { return data_.ascent; }
    int Height() const { return data_.height; }
    int AverageCharWidth() const { return data_.averageCharWidth; }
    int LayoutHeight() const { return data_.layoutHeight; }
    int LayoutBaseline() const { return data_.layoutBaseline; }

    // The box of the pixels the text sets, its pen starting at (0, 0) on the baseline: empty for none.
    TRect InkBox(QStringView text) const;
    // Calls set(x, y) for every pixel the text sets with its pen starting at (x, baseline); the text
    // must be held.
    template <class Set> void ForEachPixel(QStringView text, int x, int baseline, Set&& set) const {
        for (QChar c : text) {
            const CompiledGlyph& g = glyph(c);
            const std::uint8_t* row = kCompiledGlyphBits + g.bits;
            const int bytes = (g.width + 7) / 8;
            for (int j = 0; j < g.height; ++j, row += bytes)
                for (int k = 0; k < bytes; ++k)
                    for (unsigned b = row[k], i = 8 * k; b; b = (b << 1) & 0xFF, ++i)
                        if (b & 0x80)
                            set(x + g.left + static_cast<int>(i), baseline + g.top + j);
            x += g.advance;
        }
    }

    explicit CompiledFace(const CompiledFaceData& data) : data_(data) {}

private:
    const CompiledGlyph& glyph(QChar c) const;

    const CompiledFaceData& data_;
};

// While one lives, no face is compiled in and every text goes to Qt: what tests compare with.
class CompiledGlyphsSetAside {
public:
    CompiledGlyphsSetAside();
    ~CompiledGlyphsSetAside();
    CompiledGlyphsSetAside(const CompiledGlyphsSetAside&) = delete;
    CompiledGlyphsSetAside& operator=(const CompiledGlyphsSetAside&) = delete;
};
