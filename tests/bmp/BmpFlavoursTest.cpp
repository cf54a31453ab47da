// Every flavour of bitmap the reader takes, written by the repository's writer, decoded and compared
// pixel for pixel with the pixels that went in, and with Qt's own reader where Qt reads the same thing.
#include "BmpTestUtil.h"
#include "support/NamedCases.h"

#include <QImage>

#include <bit>
#include <optional>

using namespace bmptest;

namespace {

constexpr int kW = 37; // odd, so every depth pads its rows
constexpr int kH = 23;

struct Flavour {
    const char* name;
    std::uint32_t header;
    int bpp;
    std::uint32_t compression = bmp::kRgb;
    std::optional<BitMasks> masks = {};
    bool topDown = false;
    std::optional<int> entries = {};
    bool qtFair = false; // a complete file with a 40-, 108- or 124-byte header that Qt reads as we do
    std::uint32_t alpha = 0;
};

using named_cases::PrintTo;

std::uint32_t tableColour(int i) {
    return (static_cast<std::uint32_t>(i * 97 + 13) & 0xFF) << 16 |
           (static_cast<std::uint32_t>(i * 31) & 0xFF) << 8 | (static_cast<std::uint32_t>(255 - i) & 0xFF);
}

std::vector<std::uint32_t> table(int n) {
    std::vector<std::uint32_t> t;
    for (int i = 0; i < n; ++i)
        t.push_back(tableColour(i));
    return t;
}

// Indices with long runs and stretches of different values, so run-length files get both kinds of run.
std::uint32_t index(int x, int y, int colours) {
    if ((x / 6 + y) % 3 == 0)
        return static_cast<std::uint32_t>(y % colours);
    return static_cast<std::uint32_t>((x * 7 + y * 3) % colours);
}

int bitsOf(std::uint32_t mask) {
    return mask ? std::popcount(mask) : 0;
}

// One value per channel, within the channel's width, put where the mask says.
std::uint32_t channelValue(int x, int y, int c, int bits) {
    return bits
               ? static_cast<std::uint32_t>(x * 5 + y * 3 + c * 11 + x * y) & ((1u << std::min(bits, 31)) - 1)
               : 0;
}

BitMasks masksOf(const Flavour& f) {
    if (f.masks && f.compression == bmp::kBitFields)
        return *f.masks;
    return f.bpp == 16 ? BitMasks::rgb555() : BitMasks::rgb888();
}

std::uint32_t raw(const Flavour& f, int x, int y) {
    if (f.bpp <= 8)
        return index(x, y, f.entries.value_or(1 << f.bpp));
    if (f.bpp == 24)
        return (static_cast<std::uint32_t>(x * 37 + y) & 0xFF) << 16 |
               (static_cast<std::uint32_t>(y * 53) & 0xFF) << 8 | (static_cast<std::uint32_t>(x * y) & 0xFF);
    const BitMasks m = masksOf(f);
    std::uint32_t v = 0;
    const std::uint32_t ms[3] = {m.red, m.green, m.blue};
    for (int c = 0; c < 3; ++c)
        if (ms[c])
            v |= channelValue(x, y, c, bitsOf(ms[c])) << std::countr_zero(ms[c]);
    // Bits outside the masks (the top byte at 32 bits, the top bit at 5-5-5) must be ignored.
    const std::uint32_t unused = ~(m.red | m.green | m.blue) & (f.bpp == 16 ? 0xFFFFu : 0xFFFFFFFFu);
    return v | (((x + y) & 1) ? unused : 0);
}

std::uint32_t expected(const Flavour& f, int x, int y) {
    if (f.bpp <= 8)
        return tableColour(static_cast<int>(raw(f, x, y)));
    if (f.bpp == 24)
        return raw(f, x, y);
    const BitMasks m = masksOf(f);
    const std::uint32_t ms[3] = {m.red, m.green, m.blue};
    std::uint32_t out = 0;
    for (int c = 0; c < 3; ++c)
        out = (out << 8) | replicate(channelValue(x, y, c, bitsOf(ms[c])), bitsOf(ms[c]));
    return out;
}

bmp::WriteOptions optionsOf(const Flavour& f) {
    bmp::WriteOptions o;
    o.headerSize = f.header;
    o.bitsPerPixel = f.bpp;
    o.compression = f.compression;
    o.masks = f.masks;
    o.topDown = f.topDown;
    o.colorTableEntries = f.entries;
    o.alphaMask = f.alpha;
    return o;
}

bmptest::Bytes fileOf(const Flavour& f) {
    const int colours = f.bpp <= 8 ? f.entries.value_or(1 << f.bpp) : 0;
    return bmp::Write(
        kW, kH, [&](int x, int y) { return raw(f, x, y); }, table(colours), optionsOf(f));
}

const BitMasks k565{0xF800, 0x07E0, 0x001F};
const BitMasks k444{0x0F00, 0x00F0, 0x000F};
const BitMasks k101010{0x3FF00000, 0x000FFC00, 0x000003FF};
const BitMasks kBgr{0x000000FF, 0x0000FF00, 0x00FF0000};
const BitMasks kNoGreen{0x00FF0000, 0, 0x000000FF};

const Flavour kFlavours[] = {
    {"core_1", 12, 1},
    {"core_4", 12, 4},
    {"core_8", 12, 8},
    {"core_24", 12, 24},
    {"info_1", 40, 1, bmp::kRgb, {}, false, {}, true},
    {"info_1_topdown", 40, 1, bmp::kRgb, {}, true, {}, true},
    {"info_4", 40, 4, bmp::kRgb, {}, false, {}, true},
    {"info_4_topdown", 40, 4, bmp::kRgb, {}, true, {}, true},
    {"info_8", 40, 8, bmp::kRgb, {}, false, {}, true},
    {"info_8_topdown", 40, 8, bmp::kRgb, {}, true, {}, true},
    {"info_8_short_table", 40, 8, bmp::kRgb, {}, false, 16, true},
    {"info_4_short_table", 40, 4, bmp::kRgb, {}, false, 5, true},
    {"info_16_555", 40, 16, bmp::kRgb, {}, false, {}, true},
    {"info_16_555_topdown", 40, 16, bmp::kRgb, {}, true, {}, true},
    {"info_24", 40, 24, bmp::kRgb, {}, false, {}, true},
    {"info_24_topdown", 40, 24, bmp::kRgb, {}, true, {}, true},
    {"info_32", 40, 32, bmp::kRgb, {}, false, {}, true},
    {"info_32_topdown", 40, 32, bmp::kRgb, {}, true, {}, true},
    {"info_16_bitfields_565", 40, 16, bmp::kBitFields, k565, false, {}, true},
    {"info_16_bitfields_444", 40, 16, bmp::kBitFields, k444, true, {}, true},
    {"info_32_bitfields_101010", 40, 32, bmp::kBitFields, k101010}, // Qt drops channels over 8 bits
    {"info_32_bitfields_bgr", 40, 32, bmp::kBitFields, kBgr, false, {}, true},
    {"info_32_bitfields_zero_green", 40, 32, bmp::kBitFields, kNoGreen, false, {}, false},
    {"info_rle8", 40, 8, bmp::kRle8, {}, false, {}, true},
    {"info_rle8_short_table", 40, 8, bmp::kRle8, {}, false, 7, true},
    {"info_rle4", 40, 4, bmp::kRle4, {}, false, {}, true},
    {"v2_16_bitfields_565", 52, 16, bmp::kBitFields, k565},
    {"v2_32_bitfields", 52, 32, bmp::kBitFields, BitMasks::rgb888()},
    {"v3_32_bitfields_alpha", 56, 32, bmp::kBitFields, kBgr, false, {}, false, 0xFF000000},
    {"v3_16_rgb_ignores_masks", 56, 16, bmp::kRgb, k565},
    {"os2v2_8", 64, 8},
    {"os2v2_24_topdown", 64, 24, bmp::kRgb, {}, true},
    {"os2v2_rle8", 64, 8, bmp::kRle8},
    {"os2v2_rle4", 64, 4, bmp::kRle4},
    {"v4_8", 108, 8, bmp::kRgb, {}, false, {}, true},
    {"v4_24", 108, 24, bmp::kRgb, {}, false, {}, true},
    {"v4_16_bitfields_565", 108, 16, bmp::kBitFields, k565, false, {}, true},
    {"v4_32_bitfields_topdown", 108, 32, bmp::kBitFields, BitMasks::rgb888(), true, {}, true},
    {"v4_32_bitfields_alpha", 108, 32, bmp::kBitFields, BitMasks::rgb888(), false, {}, false, 0xFF000000},
    {"v5_4", 124, 4, bmp::kRgb, {}, false, {}, true},
    {"v5_16_555", 124, 16, bmp::kRgb, {}, false, {}, true},
    {"v5_32_bitfields_101010", 124, 32, bmp::kBitFields, k101010},
    {"v5_rle8", 124, 8, bmp::kRle8, {}, false, {}, true},
    {"v5_rle4", 124, 4, bmp::kRle4, {}, false, {}, true},
};

// Bytes in memory that remember how far into them the reader looked.
class RecordingSource final : public ByteSource {
public:
    explicit RecordingSource(std::span<const std::uint8_t> bytes) : inner_(bytes) {}
    std::uint64_t Length() const override { return inner_.Length(); }
    std::span<const std::uint8_t> View(std::uint64_t offset, std::size_t wanted) override {
        const std::span<const std::uint8_t> v = inner_.View(offset, wanted);
        furthest = std::max<std::uint64_t>(furthest, offset + v.size());
        return v;
    }
    std::uint64_t furthest = 0;

private:
    MemorySource inner_;
};

class BmpFlavour : public ::testing::TestWithParam<Flavour> {};

TEST_P(BmpFlavour, DecodesEveryPixel) {
    const Flavour& f = GetParam();
    const PixelStore s = bmp::Read(fileOf(f));
    EXPECT_EQ(s.bitsPerPixel(), f.bpp);
    EXPECT_TRUE(samePixels(s, kW, kH, [&](int x, int y) { return expected(f, x, y); }));
    // Loading from a file reads only the bytes the headers name, never what follows the pixels (run-length
    // data without a stated size runs to its end marker, so there all of it).
    bmptest::Bytes padded = fileOf(f);
    const std::size_t length = padded.size();
    padded.resize(length + 4096, 0xAB);
    RecordingSource source(padded);
    EXPECT_TRUE(samePixels(bmp::Read(source), kW, kH, [&](int x, int y) { return expected(f, x, y); }));
    if (f.compression != bmp::kRle8 && f.compression != bmp::kRle4) {
        EXPECT_LE(source.furthest, length);
    }
    // Drawing converts whole rows, or the part of them a canvas shows, at once; it must give the same
    // colours, opaque. The regions start and end inside bytes of 1- and 4-bit rows and on their edges.
    const PixelStore::Region regions[] = {{0, 0, kW, kH}, {1, 2, kW - 3, kH - 5}, {3, 1, 20, 2},
                                          {8, 0, 17, 3},  {7, 4, 10, 2},          {kW - 1, kH - 1, 1, 1},
                                          {5, 5, 0, 3}};
    for (const PixelStore::Region& r : regions) {
        const std::size_t stride = static_cast<std::size_t>(r.width) + 2;
        std::vector<std::uint32_t> drawn(stride * static_cast<std::size_t>(r.height), 0x12345678u);
        s.regionToRgb32(r, drawn.data(), stride);
        for (int y = 0; y < r.height; ++y)
            for (std::size_t x = 0; x < stride; ++x) {
                const int sx = r.x + static_cast<int>(x), sy = r.y + y;
                const std::uint32_t want =
                    x < static_cast<std::size_t>(r.width) ? 0xFF000000u | expected(f, sx, sy) : 0x12345678u;
                ASSERT_EQ(drawn[static_cast<std::size_t>(y) * stride + x], want)
                    << "region at " << r.x << "," << r.y << " size " << r.width << "x" << r.height << ": "
                    << sx << "," << sy;
            }
    }
}

std::vector<Flavour> qtFairFlavours() {
    std::vector<Flavour> out;
    for (const Flavour& f : kFlavours)
        if (f.qtFair)
            out.push_back(f);
    return out;
}

class BmpFlavourQt : public ::testing::TestWithParam<Flavour> {};

TEST_P(BmpFlavourQt, AgreesWithQt) {
    const Flavour& f = GetParam();
    const bmptest::Bytes file = fileOf(f);
    const QImage qt = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    ASSERT_FALSE(qt.isNull());
    const QImage rgb = qt.convertToFormat(QImage::Format_RGB32);
    const PixelStore s = bmp::Read(file);
    // Qt shifts a channel narrower than 8 bits into place where we repeat its bits (31 of 5 bits is 248
    // there, 255 here): compare such channels by their own bits only.
    int keep[3] = {8, 8, 8}; // red, green, blue
    if (f.bpp == 16 || f.bpp == 32) {
        const BitMasks m = masksOf(f);
        const std::uint32_t ms[3] = {m.red, m.green, m.blue};
        for (int c = 0; c < 3; ++c)
            keep[c] = std::min(8, bitsOf(ms[c]));
    }
    ASSERT_EQ(rgb.width(), kW);
    ASSERT_EQ(rgb.height(), kH);
    int bad = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t ours = s.rgb(x, y);
            const std::uint32_t theirs = rgb.pixel(x, y) & 0xFFFFFF;
            bool same = true;
            for (int c = 0; c < 3; ++c) {
                const int shift = 16 - 8 * c;
                const std::uint32_t top = (0xFFu << (8 - keep[c])) & 0xFF;
                same = same && (((ours >> shift) & top) == ((theirs >> shift) & top));
            }
            if (!same && bad++ < 5)
                ADD_FAILURE() << "(" << x << "," << y << "): ours 0x" << std::hex << ours << " Qt 0x"
                              << theirs;
        }
    EXPECT_EQ(bad, 0);
}

INSTANTIATE_TEST_SUITE_P(All, BmpFlavour, ::testing::ValuesIn(kFlavours), named_cases::CaseName());
INSTANTIATE_TEST_SUITE_P(QtFair, BmpFlavourQt, ::testing::ValuesIn(qtFairFlavours()),
                         named_cases::CaseName());

// The channel rule at its corners, through one-pixel bit-field files: narrow channels repeat their bits,
// wide ones keep their top 8 bits, a zero mask gives 0, and only the lowest run of a mask's bits counts.
TEST(BmpChannels, ExpandEachChannelTo8Bits) {
    struct Case {
        int bpp;
        std::uint32_t mask, pixel, expected;
    } cases[] = {
        {16, 0x7C00, 0x7C00, 255},         {16, 0x7C00, 0x0400, 8},
        {16, 0x7C00, 0x1000, 33},          {16, 0x07E0, 0x07E0, 255},
        {16, 0x07E0, 0x0020, 4},           {16, 0x0001, 0x0001, 255},
        {16, 0x0007, 0x0005, 182},         {16, 0x0000, 0xFFFF, 0},
        {16, 0xFFFF, 0xABCD, 0xAB},        {32, 0x3FF00000, 0x3FF00000, 255},
        {32, 0x3FF00000, 0x20000000, 128}, {32, 0xFF000000, 0x80000000, 128},
        {32, 0x0000FF00, 0x0000FF00, 255}, {32, 0x000F0F00, 0x00000F00, 255},
        {32, 0x000F0F00, 0x000F0000, 0},
    };
    for (const Case& c : cases) {
        bmp::WriteOptions o;
        o.bitsPerPixel = c.bpp;
        o.compression = bmp::kBitFields;
        o.masks = BitMasks{c.mask, 0, 0};
        const PixelStore s = bmp::Read(bmp::Write(
            1, 1, [&](int, int) { return c.pixel; }, {}, o));
        EXPECT_EQ(s.rgb(0, 0), c.expected << 16) << "mask 0x" << std::hex << c.mask << " pixel 0x" << c.pixel;
        std::uint32_t drawn = 0;
        s.regionToRgb32({0, 0, 1, 1}, &drawn, 1);
        EXPECT_EQ(drawn, 0xFF000000u | c.expected << 16)
            << "drawn, mask 0x" << std::hex << c.mask << " pixel 0x" << c.pixel;
    }
}

// The writer's run-length coding, byte for byte: runs of three or more become encoded runs, other
// stretches absolute runs padded to 16 bits, and stretches of one or two pixels short runs.
TEST(BmpWriterRle, EncodesAbsoluteAndEncodedRuns) {
    const std::vector<std::uint32_t> row8 = {1, 1, 1, 1, 2, 3, 4, 5, 5, 7, 7, 7, 9};
    const PixelStore s8 = bmp::MakeStore(
        static_cast<int>(row8.size()), 1, 8, [&](int x, int) { return row8[x]; }, table(16));
    EXPECT_EQ(bmp::EncodeRle(s8, bmp::kRle8),
              (bmptest::Bytes{4, 1, 0, 5, 2, 3, 4, 5, 5, 0, 3, 7, 1, 9, 0, 1}));

    const std::vector<std::uint32_t> row4 = {6, 6, 6, 1, 2, 3, 4, 4};
    const PixelStore s4 = bmp::MakeStore(
        static_cast<int>(row4.size()), 2, 4, [&](int x, int y) { return y ? 3 : row4[x]; }, table(16));
    // Bottom row first: eight threes; then the top row: a run of three sixes and an absolute run of five.
    EXPECT_EQ(bmp::EncodeRle(s4, bmp::kRle4),
              (bmptest::Bytes{8, 0x33, 0, 0, 3, 0x66, 0, 5, 0x12, 0x34, 0x40, 0, 0, 1}));
}

// Long rows need several runs of at most 255 pixels; the reader and Qt agree with the writer.
TEST(BmpWriterRle, SplitsLongRowsIntoRunsOfAtMost255) {
    const int w = 700;
    auto pixel = [](int x, int y) -> std::uint32_t {
        return x < 300 ? 5 : (x < 600 ? (x * 13 + y) & 0xFF : 9);
    };
    bmp::WriteOptions o;
    o.bitsPerPixel = 8;
    o.compression = bmp::kRle8;
    const bmptest::Bytes file = bmp::Write(w, 3, pixel, table(256), o);
    EXPECT_TRUE(samePixels(bmp::Read(file), w, 3,
                           [&](int x, int y) { return tableColour(static_cast<int>(pixel(x, y))); }));
    const QImage qt = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    ASSERT_FALSE(qt.isNull());
    for (int x = 0; x < w; x += 7)
        EXPECT_EQ(qt.pixel(x, 1) & 0xFFFFFF, tableColour(static_cast<int>(pixel(x, 1)))) << x;
}

} // namespace

// The conversions work a block of pixels at a time and finish each row with overlapping or single ones:
// every width around the block sizes must give what the pixels say, and write nothing past the row.
TEST(BmpDrawing, EveryRowWidthConvertsAsPixelByPixel) {
    for (int bpp : {16, 24, 32}) {
        const PixelStore s = bmp::MakeStore(
            70, 3, bpp,
            [](int x, int y) { return static_cast<std::uint32_t>(x * 0x01F3A5 + y * 0x2B0C07) & 0xFFFFFF; },
            {}, bpp == 16 ? std::optional<BitMasks>(k565) : std::nullopt);
        for (int x0 : {0, 1, 5})
            for (int w = 0; x0 + w <= s.width(); ++w) {
                std::vector<std::uint32_t> drawn(static_cast<std::size_t>(w + 1) * 3, 0x12345678u);
                s.regionToRgb32({x0, 0, w, 3}, drawn.data(), static_cast<std::size_t>(w + 1));
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x <= w; ++x)
                        ASSERT_EQ(drawn[static_cast<std::size_t>(y * (w + 1) + x)],
                                  x < w ? 0xFF000000u | s.rgb(x0 + x, y) : 0x12345678u)
                            << bpp << " bits, from " << x0 << ", width " << w << ": " << x << "," << y;
            }
    }
}
