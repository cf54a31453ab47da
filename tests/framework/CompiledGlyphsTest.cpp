// The glyphs compiled into the program set the pixels Qt sets for the same texts, in every way the
// canvas draws them, and are used only for the face file they were made from.
#include "CompiledGlyphs.h"
#include "FontConfiguration.h"
#include "Fonts.h"
#include "QtText.h"
#include "support/AppFixture.h"
#include "support/ScratchFolder.h"

#include <QFile>
#include <QtGlobal>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int kCompiledSizes[] = {11, 12, 13, 15};

class CompiledGlyphs : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        if (!OwnFaceChecksum())
            GTEST_SKIP() << "fonts-liberation is not installed";
        if (kCompiledFaceCount == 0)
            GTEST_SKIP() << "the build had no face to compile";
        // Drawing from Qt here would compare Qt with itself.
        for (int size : kCompiledSizes)
            ASSERT_NE(CompiledFace::Of(TFont{"MS Sans Serif", size}), nullptr) << size;
    }
};

// A canvas over a buffer of its own, in a colour the texts are not drawn in.
struct Surface {
    int width, height;
    std::vector<Rgb32> pixels;
    TCanvas canvas;
    Surface(int w, int h, TPoint origin = {0, 0}, TRect clip = {0, 0, INT_MAX, INT_MAX})
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0xFF102030u),
          canvas({pixels.data(), w, h, w}, origin, clip) {}
};

struct Drawn {
    std::vector<Rgb32> pixels;
    TRect rect;
    int height = 0;
    TSize extent;
    bool operator==(const Drawn&) const = default;
};

struct Way {
    int width = 0, height = 0;
    TPoint origin{0, 0};
    TRect clip{0, 0, INT_MAX, INT_MAX};
    TRect rect;
    unsigned flags = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
    bool brush = false;
};

Drawn draw(const AnsiString& text, const TFont& font, const Way& way) {
    Surface s(way.width, way.height, way.origin, way.clip);
    s.canvas.Font = font;
    s.canvas.Brush = TBrush{clRed, way.brush ? TBrushStyle::bsSolid : TBrushStyle::bsClear};
    Drawn d;
    d.rect = way.rect;
    d.height = s.canvas.DrawText(text, d.rect, way.flags);
    d.extent = s.canvas.TextExtent(text);
    d.pixels = std::move(s.pixels);
    return d;
}

Drawn drawnByQt(const AnsiString& text, const TFont& font, const Way& way) {
    const CompiledGlyphsSetAside qt;
    return draw(text, font, way);
}

AnsiString allHeld(const CompiledFace& face) {
    AnsiString text;
    for (int b = 0x20; b < 0x100; ++b) {
        const char c = static_cast<char>(b);
        if (face.Holds(ToQString(std::string_view(&c, 1))))
            text.push_back(c);
    }
    return text;
}

TEST_F(CompiledGlyphs, EveryCharacterAndCatalogueTextDrawsAsQtDrawsIt) {
    std::vector<AnsiString> texts;
    for (const char* name :
         {"species-first", "species-second", "descriptions", "moves", "tmhm-first", "tmhm-second"}) {
        QFile file(QStringLiteral(VIM_SOURCE_ROOT "/data/%1.tsv").arg(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
            for (const QString& text : line.split(u'\t'))
                texts.push_back(FromQString(text));
    }
    ASSERT_GT(texts.size(), 5000u);
    for (int size : kCompiledSizes) {
        const TFont font{"MS Sans Serif", size, clYellow};
        const CompiledFace& face = *CompiledFace::Of(font);
        const AnsiString all = allHeld(face);
        // The letters, digits and signs of the texts, and the rest of the code page.
        EXPECT_GT(all.size(), 200u) << size;
        std::vector<AnsiString> cases = texts;
        for (std::size_t at = 0; at < all.size(); at += 40)
            cases.push_back(all.substr(at, 40));
        int compiled = 0;
        for (const AnsiString& text : cases) {
            const QString shown = ToQString(text);
            compiled += face.Holds(shown);
            const Way way{TextMetrics(font).horizontalAdvance(shown) + 3 * size,
                          2 * size,
                          {0, 0},
                          {0, 0, INT_MAX, INT_MAX},
                          {size, 2, INT_MAX / 2, 2 * size}};
            ASSERT_EQ(draw(text, font, way), drawnByQt(text, font, way))
                << size << ": " << shown.toStdString();
        }
        // Only texts with tabs or line breaks in them go to Qt.
        EXPECT_GT(compiled, static_cast<int>(cases.size()) * 9 / 10) << size;
    }
}

TEST_F(CompiledGlyphs, AlignedClippedFilledAndMarkedAsQtDrawsIt) {
    struct Case {
        const char* name;
        const char* text;
        Way way;
    };
    const Case cases[] = {
        {"left", "Lutrask 005", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 116, 21}, DT_LEFT}},
        {"centred", "Lutrask 005", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 116, 21}, DT_CENTER}},
        {"right", "Lutrask 005", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 116, 21}, DT_RIGHT}},
        {"centred upright",
         "Lutrask",
         {120, 40, {0, 0}, {0, 0, 120, 40}, {0, 0, 120, 40}, DT_VCENTER | DT_SINGLELINE}},
        {"filled", "Lutrask", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 116, 21}, DT_LEFT, true}},
        {"clipped by its rectangle",
         "Lutrask 005",
         {120, 24, {0, 0}, {0, 0, 120, 24}, {10, 6, 40, 12}, DT_LEFT, true}},
        {"unclipped",
         "Lutrask 005",
         {120, 24, {0, 0}, {0, 0, 120, 24}, {10, 6, 40, 12}, DT_LEFT | DT_NOCLIP, true}},
        {"rectangle the wrong way round",
         "Lutrask",
         {120, 24, {0, 0}, {0, 0, 120, 24}, {60, 20, 4, 2}, DT_LEFT}},
        {"clipped by the canvas",
         "Lutrask 005",
         {120, 24, {7, 5}, {20, 8, 50, 14}, {-7, -5, 113, 19}, DT_LEFT, true}},
        {"past the buffer",
         "Lutrask 005",
         {30, 10, {-6, -4}, {0, 0, 30, 10}, {0, 0, 120, 24}, DT_LEFT, true}},
        {"marked", "&Lutrask, &&co", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 116, 21}, DT_LEFT}},
        {"tabs",
         "A\tLutrask\t005",
         {300, 24, {0, 0}, {0, 0, 300, 24}, {4, 3, 296, 21}, DT_LEFT | DT_EXPANDTABS}},
        {"first line only", "Lutrask\r\n005", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 116, 21}, DT_LEFT}},
        {"measured only", "Lutrask", {120, 24, {0, 0}, {0, 0, 120, 24}, {4, 3, 4, 3}, DT_CALCRECT}},
    };
    for (int size : kCompiledSizes)
        for (const Case& c : cases) {
            const TFont font{"Arial", size, clYellow};
            const AnsiString text = AnsiString(c.text) + AnsiString(cp(u8" Выдрёнок"));
            EXPECT_EQ(draw(text, font, c.way), drawnByQt(text, font, c.way)) << c.name << " at " << size;
        }
}

// Another version of the face or of Qt would set other pixels than Qt's controls beside them.
TEST(CompiledGlyphsFor, OnlyTheFaceFileAndQtTheyWereMadeWith) {
    if (kCompiledFaceCount == 0)
        GTEST_SKIP() << "the build had no face to compile";
    EXPECT_TRUE(CompiledFace::MadeFor(kCompiledFaceChecksum, qVersion()));
    EXPECT_FALSE(CompiledFace::MadeFor(kCompiledFaceChecksum + 1, qVersion()));
    EXPECT_FALSE(CompiledFace::MadeFor(std::nullopt, qVersion()));
    EXPECT_FALSE(CompiledFace::MadeFor(kCompiledFaceChecksum, "6.4.1"));
    EXPECT_FALSE(CompiledFace::MadeFor(kCompiledFaceChecksum, ""));
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A face file's header and directory: two tables, the second the header table, whose checksum
// adjustment lies 8 bytes in.
std::vector<std::uint8_t> faceFile(std::uint32_t headAt, std::uint32_t headLength) {
    std::vector<std::uint8_t> f(12 + 2 * 16 + 54);
    put32(f, 0, 0x00010000);
    f[5] = 2;
    std::memcpy(&f[12], "cmap", 4);
    put32(f, 12 + 8, 12 + 32);
    put32(f, 12 + 12, 4);
    std::memcpy(&f[28], "head", 4);
    put32(f, 28 + 8, headAt);
    put32(f, 28 + 12, headLength);
    if (headAt + 12 <= f.size())
        put32(f, headAt + 8, 0xB1B0AFBA);
    return f;
}

TEST(FaceChecksum, ReadFromTheHeaderTableAndNothingFromBrokenFiles) {
    ScratchFolder folder;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::optional<std::uint32_t> expected;
    };
    std::vector<std::uint8_t> noHead = faceFile(48, 54);
    std::memcpy(&noHead[28], "hhea", 4);
    std::vector<std::uint8_t> cut = faceFile(48, 54);
    cut.resize(30);
    const Case cases[] = {
        {"a face", faceFile(48, 54), 0xB1B0AFBA},
        {"no header table", noHead, std::nullopt},
        {"cut in its directory", cut, std::nullopt},
        {"header table past the end", faceFile(4000, 54), std::nullopt},
        {"header table too short", faceFile(48, 8), std::nullopt},
        {"empty", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        ScratchFolder::Write("face.ttf", c.bytes);
        EXPECT_EQ(FaceChecksum("face.ttf"), c.expected) << c.name;
    }
    EXPECT_EQ(FaceChecksum("none.ttf"), std::nullopt);
}

} // namespace
