// Broken and unusual files: what is refused with which message, and what is read with which pixels.
#include "BmpTestUtil.h"

using namespace bmptest;

namespace {

std::vector<std::uint32_t> greys(int n) {
    std::vector<std::uint32_t> t;
    for (int i = 0; i < n; ++i)
        t.push_back(0x010101u * static_cast<std::uint32_t>((i * 37 + 20) & 0xFF));
    return t;
}

Bytes file8(int w, int h, bmp::WriteOptions o = {}) {
    o.bitsPerPixel = 8;
    return bmp::Write(
        w, h, [](int x, int y) { return static_cast<std::uint32_t>((x + 3 * y) % 16); }, greys(16), o);
}

Bytes file24(int w, int h, bmp::WriteOptions o = {}) {
    o.bitsPerPixel = 24;
    return bmp::Write(
        w, h,
        [](int x, int y) {
            return 0x102030u * static_cast<std::uint32_t>(x + 1) + static_cast<std::uint32_t>(y);
        },
        {}, o);
}

Bytes cut(Bytes b, std::size_t n) {
    b.resize(n);
    return b;
}

TEST(BmpRead, ZeroLengthFileIsAnEmptyPicture) {
    const PixelStore s = bmp::Read({});
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.width(), 0);
    EXPECT_EQ(s.height(), 0);
}

TEST(BmpRead, FileEndingInsideTheFileHeaderIsAReadError) {
    const Bytes full = file8(4, 4);
    for (std::size_t n = 1; n < 14; ++n)
        EXPECT_EQ(readOutcome(cut(full, n)), kReadError) << n << " bytes";
    // Even when the first bytes are not "BM": the header is read before it is checked.
    EXPECT_EQ(readOutcome({'X'}), kReadError);
}

TEST(BmpRead, RefusesFilesThatAreNoBitmaps) {
    const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00,
                        0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0xFF, 0xD9};
    EXPECT_EQ(readOutcome(jpeg), kNotValid);
    Bytes ba = file8(4, 4);
    ba[1] = 'A';
    EXPECT_EQ(readOutcome(ba), kNotValid);
    Bytes lower = file8(4, 4);
    lower[0] = 'b';
    lower[1] = 'm';
    EXPECT_EQ(readOutcome(lower), kNotValid);
}

// The info header: ending inside it is not valid, a declared size larger than the whole file is a read
// error, and sizes no version of the format has are not valid.
TEST(BmpRead, InfoHeaderSizeAndTruncation) {
    const Bytes full = file8(4, 4); // 14 + 40 + 1024 + 16 bytes
    for (std::size_t n : {15, 16, 17})
        EXPECT_EQ(readOutcome(cut(full, n)), kNotValid) << n << " bytes: inside the size field";
    for (std::size_t n : {18, 30, 39})
        EXPECT_EQ(readOutcome(cut(full, n)), kReadError) << n << " bytes: a 40-byte header is longer";
    for (std::size_t n : {40, 41, 53})
        EXPECT_EQ(readOutcome(cut(full, n)), kNotValid) << n << " bytes: ends inside the info header";

    for (std::uint32_t size : {0u, 1u, 11u, 13u, 20u, 39u}) {
        Bytes b = full;
        putU32(b, 14, size);
        EXPECT_EQ(readOutcome(b), kNotValid) << "header size " << size;
    }
    for (std::uint32_t size : {2000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        Bytes b = full;
        putU32(b, 14, size);
        EXPECT_EQ(readOutcome(b), kReadError) << "header size " << size;
    }
    // A 12-byte core header cut short is not valid either.
    bmp::WriteOptions core;
    core.headerSize = 12;
    EXPECT_EQ(readOutcome(cut(file8(4, 4, core), 20)), kNotValid);
}

TEST(BmpRead, PlanesMustBeOne) {
    for (std::uint16_t planes : {0, 2, 0xFFFF}) {
        bmp::WriteOptions o;
        o.planes = planes;
        EXPECT_EQ(readOutcome(file8(4, 4, o)), kNotValid) << planes;
        o.headerSize = 12;
        EXPECT_EQ(readOutcome(file8(4, 4, o)), kNotValid) << planes << " (core)";
    }
}

TEST(BmpRead, DepthAndCompressionMustGoTogether) {
    struct Case {
        std::uint32_t header;
        int bpp;
        std::uint32_t compression;
    } refused[] = {
        {40, 0, 0},  {40, 2, 0},   {40, 7, 0},  {40, 48, 0},  {40, 64, 0}, {40, 4, 1},
        {40, 24, 1}, {40, 8, 2},   {40, 1, 2},  {40, 8, 3},   {40, 24, 3}, {40, 1, 3},
        {40, 24, 4}, {40, 8, 5},   {40, 8, 6},  {40, 8, 100}, {64, 16, 3}, {64, 32, 3},
        {64, 24, 4}, {124, 24, 4}, {124, 8, 5}, {124, 4, 1},  {12, 2, 0},  {44, 16, 3},
    };
    for (const Case& c : refused) {
        bmp::WriteOptions o;
        o.headerSize = c.header;
        o.bitsPerPixel = 8;
        Bytes b = file8(4, 4, o);
        if (c.header == 12) {
            putU16(b, 14 + 10, static_cast<std::uint32_t>(c.bpp));
        } else {
            putU16(b, 14 + 14, static_cast<std::uint32_t>(c.bpp));
            putU32(b, 14 + 16, c.compression);
        }
        EXPECT_EQ(readOutcome(b), kNotValid)
            << "header " << c.header << ", " << c.bpp << " bits, compression " << c.compression;
    }
}

TEST(BmpRead, RefusesSizesOutOfRangeBeforeAllocating) {
    auto withSize = [](std::int32_t w, std::int32_t h, std::uint32_t compression = bmp::kRgb) {
        Bytes b = file8(4, 4);
        putU32(b, 18, static_cast<std::uint32_t>(w));
        putU32(b, 22, static_cast<std::uint32_t>(h));
        putU32(b, 30, compression);
        return b;
    };
    for (auto [w, h] : {std::pair{0, 4}, {-1, 4}, {-4, -4}, {INT32_MIN, 4}, {4, 0}, {4, INT32_MIN}})
        EXPECT_EQ(readOutcome(withSize(w, h)), kNotValid) << w << " x " << h;
    // A top-down run-length file.
    EXPECT_EQ(readOutcome(withSize(4, -4, bmp::kRle8)), kNotValid);
    // 100 000 x 100 000 at 8 bits asks for 9.3 GiB; 30 000 x 30 000 for 858 MiB.
    EXPECT_EQ(readOutcome(withSize(100000, 100000)), kNotValid);
    EXPECT_EQ(readOutcome(withSize(30000, -30000)), kNotValid);
    EXPECT_EQ(readOutcome(withSize(INT32_MAX, INT32_MAX)), kNotValid);
    // The limit counts padded rows: 1024 x 1024 at 8 bits is exactly 1 MiB, 1021 wide pads to the same.
    EXPECT_EQ(readOutcome(withSize(1024, 1024), 1u << 20), "");
    EXPECT_EQ(readOutcome(withSize(1021, 1024), 1u << 20), "");
    EXPECT_EQ(readOutcome(withSize(1025, 1024), 1u << 20), kNotValid);
    EXPECT_EQ(readOutcome(withSize(1024, 1025), 1u << 20), kNotValid);
}

TEST(BmpRead, ColourTableCountsAndTruncation) {
    // More than 256 declared entries is not valid, 256 is fine, whatever the depth.
    for (int bpp : {1, 8, 24}) {
        bmp::WriteOptions o;
        o.bitsPerPixel = bpp;
        o.colorTableEntries = 256;
        Bytes b = bmp::Write(
            2, 2, [](int, int) { return 0u; }, greys(256), o);
        EXPECT_EQ(readOutcome(b), "") << bpp;
        putU32(b, 46, 257);
        EXPECT_EQ(readOutcome(b), kNotValid) << bpp;
        putU32(b, 46, 0xFFFFFFFF);
        EXPECT_EQ(readOutcome(b), kNotValid) << bpp;
    }
    // A file that ends inside its colour table, 4-byte or core 3-byte entries.
    const Bytes full = file8(4, 4);
    for (std::size_t n : {54, 55, 100, 14 + 40 + 1023})
        EXPECT_EQ(readOutcome(cut(full, n)), kReadError) << n;
    bmp::WriteOptions core;
    core.headerSize = 12;
    const Bytes coreFull = file8(4, 4, core);
    EXPECT_EQ(coreFull.size(), 14u + 12 + 768 + 16);
    for (std::size_t n : {26, 27, 14 + 12 + 767})
        EXPECT_EQ(readOutcome(cut(coreFull, n)), kReadError) << n << " (core)";
    // A table that ends exactly where the file does leaves all pixels at index 0.
    const PixelStore s = bmp::Read(cut(full, 14 + 40 + 1024));
    EXPECT_TRUE(samePixels(s, 4, 4, [](int, int) { return greys(16)[0]; }));
}

TEST(BmpRead, FileEndingInsideTheMasksIsAReadError) {
    bmp::WriteOptions o;
    o.bitsPerPixel = 16;
    o.compression = bmp::kBitFields;
    o.masks = BitMasks{0xF800, 0x07E0, 0x001F};
    const Bytes full = bmp::Write(
        3, 3, [](int, int) { return 0xFFFFu; }, {}, o);
    EXPECT_EQ(readOutcome(full), "");
    for (std::size_t n : {54, 58, 65})
        EXPECT_EQ(readOutcome(cut(full, n)), kReadError) << n;
    // With the masks complete and no pixels the picture is black.
    EXPECT_TRUE(samePixels(bmp::Read(cut(full, 66)), 3, 3, [](int, int) { return 0u; }));
}

// Pixel data that ends early, or an image size smaller than the rows, leaves the rest at zero.
TEST(BmpRead, ShortPixelDataLeavesTheRestZero) {
    const int w = 5, h = 4; // 8-bit rows of 8 bytes, bottom-up
    const Bytes full = file8(w, h);
    const std::size_t data = 14 + 40 + 1024;
    const auto grey = greys(16);
    auto want = [&](int keptRows, int keptInPartial) {
        return [=](int x, int y) {
            const int fileRow = h - 1 - y;
            const bool kept = fileRow < keptRows || (fileRow == keptRows && x < keptInPartial);
            return kept ? grey[(x + 3 * y) % 16] : grey[0];
        };
    };
    EXPECT_TRUE(samePixels(bmp::Read(cut(full, data + 8 * 2 + 3)), w, h, want(2, 3)));
    EXPECT_TRUE(samePixels(bmp::Read(cut(full, data + 1)), w, h, want(0, 1)));

    Bytes small = full;
    putU32(small, 34, 8 + 2); // image size: one row and two pixels
    EXPECT_TRUE(samePixels(bmp::Read(small), w, h, want(1, 2)));

    // At 24 bits the missing rest is black.
    bmp::WriteOptions td;
    td.topDown = true;
    const Bytes t = file24(3, 3, td);
    const PixelStore s = bmp::Read(cut(t, 54 + 12 + 3)); // the first row and one pixel
    EXPECT_EQ(s.rgb(0, 1), 0x102030u + 1);
    EXPECT_EQ(s.rgb(1, 1), 0u);
    EXPECT_EQ(s.rgb(2, 2), 0u);
}

// The data offset is followed when it lies at or after the end of the colour table and inside the file;
// otherwise the data is taken straight after the table.
TEST(BmpRead, DataOffsetRule) {
    const auto grey = greys(16);
    auto pixels = [&](int x, int y) { return grey[(x + 3 * y) % 16]; };
    bmp::WriteOptions gap;
    gap.gap = 6;
    EXPECT_TRUE(samePixels(bmp::Read(file8(5, 3, gap)), 5, 3, pixels));

    const std::size_t tableEnd = 14 + 40 + 1024;
    for (std::uint32_t offset :
         {0u, 14u, 54u, static_cast<std::uint32_t>(tableEnd - 1), 100000u, 0xFFFFFFFFu}) {
        bmp::WriteOptions o;
        o.dataOffsetField = offset;
        EXPECT_TRUE(samePixels(bmp::Read(file8(5, 3, o)), 5, 3, pixels)) << "offset " << offset;
    }
    // An offset inside the pixel data skips its first bytes: one row of 8 bytes.
    bmp::WriteOptions late;
    late.dataOffsetField = static_cast<std::uint32_t>(tableEnd + 8);
    const PixelStore s = bmp::Read(file8(5, 3, late));
    EXPECT_EQ(s.rgb(0, 2), grey[(0 + 3 * 1) % 16]); // the file's second row is now its bottom row
    EXPECT_EQ(s.rgb(0, 0), grey[0]);
    // An offset exactly at the end of the file is not inside it.
    Bytes atEnd = file8(5, 3);
    putU32(atEnd, 10, static_cast<std::uint32_t>(atEnd.size()));
    EXPECT_TRUE(samePixels(bmp::Read(atEnd), 5, 3, pixels));
}

// Indices beyond a short colour table read as black, also where no table exists at all.
TEST(BmpRead, IndexBeyondTheColourTableIsBlack) {
    bmp::WriteOptions o;
    o.bitsPerPixel = 8;
    o.colorTableEntries = 4;
    const std::vector<std::uint32_t> t = {0x112233, 0x445566, 0x778899, 0xAABBCC};
    const PixelStore s = bmp::Read(bmp::Write(
        16, 16, [](int x, int y) { return static_cast<std::uint32_t>(16 * y + x); }, t, o));
    ASSERT_EQ(s.colorTable().size(), 4u);
    EXPECT_TRUE(samePixels(s, 16, 16, [&](int x, int y) { return 16 * y + x < 4 ? t[16 * y + x] : 0u; }));

    o.bitsPerPixel = 4;
    o.colorTableEntries = 2;
    const PixelStore s4 = bmp::Read(bmp::Write(
        16, 1, [](int x, int) { return static_cast<std::uint32_t>(x); }, t, o));
    EXPECT_TRUE(samePixels(s4, 16, 1, [&](int x, int) { return x < 2 ? t[x] : 0u; }));
}

// The header's count of used colours decides the table of a 40-byte header, the depth that of a core
// header, which has no such count; a table at 24 bits is skipped.
TEST(BmpRead, ColourTableSizeFollowsTheHeader) {
    bmp::WriteOptions o;
    o.bitsPerPixel = 8;
    o.colorTableEntries = 3;
    const std::vector<std::uint32_t> t = {0xFF0000, 0x00FF00, 0x0000FF};
    const PixelStore three = bmp::Read(bmp::Write(
        3, 1, [](int x, int) { return static_cast<std::uint32_t>(x); }, t, o));
    EXPECT_TRUE(samePixels(three, 3, 1, [&](int x, int) { return t[x]; }));

    o.colorTableEntries = 2; // 1 bit, full table by count 0
    o.bitsPerPixel = 1;
    o.colorsUsedField = 0;
    const PixelStore one = bmp::Read(bmp::Write(
        9, 1, [](int x, int) { return static_cast<std::uint32_t>(x & 1); }, t, o));
    EXPECT_TRUE(samePixels(one, 9, 1, [&](int x, int) { return t[x & 1]; }));

    bmp::WriteOptions deep;
    deep.bitsPerPixel = 24;
    deep.colorTableEntries = 3;
    const PixelStore d = bmp::Read(bmp::Write(
        2, 2, [](int x, int y) { return 0x010203u * static_cast<std::uint32_t>(x + 2 * y + 1); }, t, deep));
    EXPECT_TRUE(samePixels(
        d, 2, 2, [](int x, int y) { return 0x010203u * static_cast<std::uint32_t>(x + 2 * y + 1); }));
    EXPECT_FALSE(d.hasPalette());
}

TEST(BmpRead, LargeCoreHeaderDimensionsAreUnsigned) {
    bmp::WriteOptions core;
    core.headerSize = 12;
    Bytes b = file24(2, 2, core);
    putU16(b, 18, 0x8000); // 32768 wide, one row of 96 KiB that the data does not fill
    putU16(b, 20, 1);
    const PixelStore s = bmp::Read(b);
    EXPECT_EQ(s.width(), 32768);
    EXPECT_EQ(s.height(), 1);
    EXPECT_EQ(s.rgb(0, 0), 0x102030u + 1);
    EXPECT_EQ(s.rgb(32767, 0), 0u);
}

} // namespace
