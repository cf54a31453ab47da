// A file read a window at a time, as loading from disk does, gives the same picture as the whole file in
// memory: rows and run-length tokens that straddle two windows, and files cut short anywhere.
#include "BmpTestUtil.h"

using namespace bmptest;

namespace {

struct Case {
    const char* name;
    int bpp;
    std::uint32_t compression;
    bool topDown;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Long encoded runs, absolute runs of every length (odd ones are padded) and rows wider than a window.
Bytes fileOf(const Case& c) {
    const int colours = c.bpp <= 8 ? 1 << c.bpp : 0;
    std::vector<std::uint32_t> table;
    for (int i = 0; i < colours; ++i)
        table.push_back(static_cast<std::uint32_t>(i * 0x010203) & 0xFFFFFF);
    auto pixel = [&](int x, int y) -> std::uint32_t {
        const std::uint32_t v = (x / 40 + y) % 3 == 0 ? static_cast<std::uint32_t>(y)
                                                      : static_cast<std::uint32_t>(x * 7 + y * 5 + x * x / 9);
        return colours ? v % static_cast<std::uint32_t>(colours) : (v * 0x030507) & 0xFFFFFF;
    };
    bmp::WriteOptions o;
    o.bitsPerPixel = c.bpp;
    o.compression = c.compression;
    o.topDown = c.topDown;
    return bmp::Write(613, 29, pixel, table, o);
}

class BmpWindowed : public ::testing::TestWithParam<Case> {};

TEST_P(BmpWindowed, SamePictureAsTheWholeFile) {
    const Bytes full = fileOf(GetParam());
    ASSERT_GT(full.size(), 4 * ByteSource::kMinWindow);
    for (std::size_t length : {full.size(), full.size() - 1, full.size() * 2 / 3, std::size_t{2100},
                               std::size_t{1500}, std::size_t{100}}) {
        const Bytes file(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string refusal = readOutcome(file);
        for (std::size_t window : {ByteSource::kMinWindow, ByteSource::kMinWindow + 7, std::size_t{4093}}) {
            MemorySource source(file, window);
            if (!refusal.empty()) {
                EXPECT_THROW(bmp::Read(source), EReadError) << refusal << " " << length;
                continue;
            }
            const PixelStore whole = bmp::Read(file);
            const PixelStore part = bmp::Read(source);
            ASSERT_EQ(part.width(), whole.width()) << length << " " << window;
            ASSERT_EQ(part.height(), whole.height()) << length << " " << window;
            EXPECT_EQ(part.colorTable(), whole.colorTable()) << length << " " << window;
            EXPECT_TRUE(std::equal(whole.bits(), whole.bits() + whole.byteSize(), part.bits()))
                << length << " " << window;
        }
    }
}

const Case kCases[] = {
    {"rgb_8", 8, bmp::kRgb, false},   {"rgb_24_topdown", 24, bmp::kRgb, true}, {"rgb_4", 4, bmp::kRgb, false},
    {"rgb_16", 16, bmp::kRgb, false}, {"rle8", 8, bmp::kRle8, false},          {"rle4", 4, bmp::kRle4, false},
};
INSTANTIATE_TEST_SUITE_P(Flavours, BmpWindowed, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
