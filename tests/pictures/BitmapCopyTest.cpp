// A bitmap's copies share its pixels until one of them changes: the change is that copy's alone. A
// region copy keeps the picture's size, its format and the region's pixels, and is zero elsewhere.
#include "support/Pictures.h"

#include <gtest/gtest.h>

namespace {

TBitmap first() {
    return MakeBitmap(5, 3, [](int x, int y) { return Gradient(x, y, 1); });
}

std::vector<std::uint8_t> secondFile() {
    return BitmapFile(4, 2, [](int x, int y) { return Gradient(x, y, 2); });
}

TEST(BitmapCopy, SharesThePixelsAndTheirRgbUntilAChange) {
    const TBitmap original = first();
    TBitmap copy(original);
    TBitmap assigned;
    assigned = original;
    EXPECT_EQ(&copy.Pixels(), &original.Pixels());
    EXPECT_EQ(&assigned.Pixels(), &original.Pixels());
    EXPECT_EQ(&copy.Rgb(), &original.Rgb());
    EXPECT_EQ(copy.Rgb().At(4, 2), 0xFF000000u | Gradient(4, 2, 1));
}

TEST(BitmapCopy, LoadingACopyLeavesTheOriginal) {
    TBitmap original = first();
    TBitmap copy = original;
    const TRgbImage& before = original.Rgb();
    copy.LoadFromStream(secondFile());
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Pixels().rgb(3, 1), Gradient(3, 1, 2));
    EXPECT_EQ(copy.Rgb().At(3, 1), 0xFF000000u | Gradient(3, 1, 2));
    EXPECT_EQ(original.Width(), 5);
    EXPECT_EQ(original.Pixels().rgb(4, 2), Gradient(4, 2, 1));
    EXPECT_EQ(&original.Rgb(), &before);
    EXPECT_EQ(before.At(4, 2), 0xFF000000u | Gradient(4, 2, 1));
}

TEST(BitmapCopy, NewPixelsForTheOriginalLeaveTheCopy) {
    TBitmap original = first();
    const TBitmap copy = original;
    (void)copy.Rgb();
    original.SetPixels(bmp::MakeStore(2, 2, 24, [](int, int) { return 0x00FF00u; }));
    EXPECT_EQ(original.Rgb().At(1, 1), 0xFF00FF00u);
    EXPECT_EQ(copy.Width(), 5);
    EXPECT_EQ(copy.Pixels().rgb(4, 2), Gradient(4, 2, 1));
    EXPECT_EQ(copy.Rgb().At(4, 2), 0xFF000000u | Gradient(4, 2, 1));
}

TEST(BitmapCopy, AssigningAnEmptyBitmapEmptiesOnlyTheTarget) {
    const TBitmap original = first();
    TBitmap target = original;
    target = TBitmap();
    EXPECT_TRUE(target.Empty());
    EXPECT_TRUE(target.Rgb().Pixels.empty());
    EXPECT_EQ(original.Pixels().rgb(0, 0), Gradient(0, 0, 1));
}

TEST(BitmapCopy, ACopyAnnouncesItsChange) {
    const TBitmap original = first();
    TBitmap target;
    int changes = 0;
    target.OnChange = [&changes](TObject*) { ++changes; };
    target.Assign(original);
    EXPECT_EQ(changes, 1);
}

// A picture of the depth whose pixel values (colour indices below 8 bits) vary from pixel to pixel.
TBitmap ofDepth(int bpp) {
    std::vector<std::uint32_t> table;
    for (std::uint32_t i = 0; i < 16; ++i)
        table.push_back(0x102030u * (i + 1) & 0xFFFFFFu);
    TBitmap b;
    b.SetPixels(bmp::MakeStore(
        11, 4, bpp,
        [bpp](int x, int y) -> std::uint32_t {
            if (bpp == 24)
                return Gradient(x, y, 3);
            return static_cast<std::uint32_t>(x + 3 * y + 1) % (bpp == 1 ? 2u : 16u);
        },
        table));
    return b;
}

TEST(BitmapRegion, KeepsTheRegionAndClearsTheRestAtEveryDepth) {
    for (const int bpp : {1, 4, 24}) {
        const TBitmap original = ofDepth(bpp);
        const TBitmap zero = [&] {
            TBitmap b;
            b.SetPixels(bmp::MakeStore(
                11, 4, bpp, [](int, int) { return 0u; },
                std::vector<std::uint32_t>(original.Pixels().colorTable())));
            return b;
        }();
        for (const auto& [w, h] : {std::pair{11, 4}, {20, 9}, {10, 4}, {11, 3}, {3, 2}, {0, 4}, {-1, -1}}) {
            const TBitmap region = original.CopyRegion(w, h);
            ASSERT_EQ(region.Width(), 11);
            ASSERT_EQ(region.Height(), 4);
            EXPECT_EQ(region.Pixels().bitsPerPixel(), bpp);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 11; ++x) {
                    const bool inside = x < w && y < h;
                    EXPECT_EQ(region.Pixels().rgb(x, y), (inside ? original : zero).Pixels().rgb(x, y))
                        << bpp << " bits, region " << w << " x " << h << ", pixel " << x << ", " << y;
                }
            EXPECT_EQ(region.Rgb().At(10, 3), 0xFF000000u | region.Pixels().rgb(10, 3));
        }
        EXPECT_EQ(original.Pixels().rgb(10, 3), ofDepth(bpp).Pixels().rgb(10, 3));
    }
}

} // namespace
