// A bitmap's copies share its pixels until one of them changes: the change is that copy's alone.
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

} // namespace
