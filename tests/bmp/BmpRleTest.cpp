// Run-length data written by hand: escapes, clipping at the picture's edges, padding, early ends.
#include "BmpTestUtil.h"
#include "support/NamedCases.h"

#include <optional>

using namespace bmptest;

namespace {

struct RleCase {
    const char* name;
    int bpp;
    int width, height;
    Bytes data;
    std::vector<std::vector<int>> expected; // palette indices, top row first
    std::optional<std::uint32_t> imageSize = {};
};

using named_cases::PrintTo;

std::uint32_t colour(int i) {
    return 0x111111u * static_cast<std::uint32_t>(i);
}

const RleCase kCases[] = {
    {"run_clipped_at_the_edge_not_wrapped", 8, 4, 2, {10, 5, 0, 0, 2, 7, 0, 1}, {{7, 7, 0, 0}, {5, 5, 5, 5}}},
    {"absolute_run_padded_to_16_bits", 8, 5, 1, {0, 3, 1, 2, 3, 0, 2, 9, 0, 1}, {{1, 2, 3, 9, 9}}},
    {"absolute_run_clipped_padding_still_skipped",
     8,
     2,
     2,
     {0, 3, 1, 2, 3, 0, 0, 0, 1, 4, 0, 1},
     {{4, 0}, {1, 2}}},
    {"delta_moves_right_and_up",
     8,
     4,
     3,
     {1, 1, 0, 2, 2, 1, 1, 2, 0, 1},
     {{0, 0, 0, 0}, {0, 0, 0, 2}, {1, 0, 0, 0}}},
    {"delta_beyond_the_right_edge_clipped",
     8,
     3,
     2,
     {0, 2, 200, 0, 1, 5, 0, 0, 1, 6, 0, 1},
     {{6, 0, 0}, {0, 0, 0}}},
    {"delta_beyond_the_top_ends", 8, 2, 2, {1, 1, 0, 2, 0, 5, 1, 7, 0, 1}, {{0, 0}, {1, 0}}},
    {"missing_end_of_bitmap", 8, 3, 2, {3, 4, 0, 0, 1, 5}, {{5, 0, 0}, {4, 4, 4}}},
    {"data_ends_inside_an_absolute_run", 8, 5, 1, {0, 5, 1, 2}, {{1, 2, 0, 0, 0}}},
    {"data_ends_inside_a_delta", 8, 2, 1, {1, 3, 0, 2, 1}, {{3, 0}}},
    {"data_ends_after_a_count", 8, 2, 1, {2, 1, 3}, {{1, 1}}},
    {"early_end_of_bitmap_leaves_index_0", 8, 2, 2, {2, 3, 0, 1, 2, 9}, {{0, 0}, {3, 3}}},
    {"lines_beyond_the_height_ignored", 8, 1, 1, {1, 3, 0, 0, 1, 4, 0, 0, 1, 5, 0, 1}, {{3}}},
    {"image_size_limits_the_data", 8, 3, 1, {1, 1, 1, 2, 1, 3, 0, 1}, {{1, 2, 0}}, 4},
    {"image_size_0_runs_to_the_end_of_the_file", 8, 3, 1, {1, 1, 1, 2, 1, 3, 0, 1}, {{1, 2, 3}}, 0},
    {"index_beyond_the_table", 8, 2, 1, {1, 200, 1, 15, 0, 1}, {{200, 15}}},
    {"rle4_run_alternates_nibbles", 4, 5, 1, {5, 0x12, 0, 1}, {{1, 2, 1, 2, 1}}},
    {"rle4_absolute_run_of_three_needs_no_pad",
     4,
     6,
     1,
     {0, 3, 0x12, 0x30, 3, 0x44, 0, 1},
     {{1, 2, 3, 4, 4, 4}}},
    {"rle4_absolute_run_of_five_padded",
     4,
     7,
     1,
     {0, 5, 0x12, 0x34, 0x50, 0, 2, 0x66, 0, 1},
     {{1, 2, 3, 4, 5, 6, 6}}},
    {"rle4_runs_clipped_at_the_edge",
     4,
     3,
     2,
     {9, 0xAB, 0, 0, 0, 4, 0x12, 0x34, 0, 1},
     {{1, 2, 3}, {10, 11, 10}}},
    {"rle4_delta", 4, 3, 2, {0, 2, 1, 1, 1, 0xF0, 0, 1}, {{0, 15, 0}, {0, 0, 0}}},
    {"rle4_data_ends_inside_an_absolute_run", 4, 6, 1, {0, 6, 0x12, 0x3}, {{1, 2, 0, 3, 0, 0}}},
};

class BmpRle : public ::testing::TestWithParam<RleCase> {};

TEST_P(BmpRle, DecodesAsWritten) {
    const RleCase& c = GetParam();
    std::vector<std::uint32_t> table;
    for (int i = 0; i < 16; ++i)
        table.push_back(colour(i));
    bmp::WriteOptions o;
    o.bitsPerPixel = c.bpp;
    o.compression = c.bpp == 8 ? bmp::kRle8 : bmp::kRle4;
    o.colorTableEntries = 16;
    o.pixelData = c.data;
    o.imageSizeField = c.imageSize;
    const PixelStore s = bmp::Read(bmp::Write(
        c.width, c.height, [](int, int) { return 0u; }, table, o));
    EXPECT_EQ(s.bitsPerPixel(), c.bpp);
    EXPECT_TRUE(samePixels(s, c.width, c.height, [&](int x, int y) {
        const int i = c.expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        return i < 16 ? colour(i) : 0u;
    }));
}

INSTANTIATE_TEST_SUITE_P(Hand, BmpRle, ::testing::ValuesIn(kCases), named_cases::CaseName());

} // namespace
