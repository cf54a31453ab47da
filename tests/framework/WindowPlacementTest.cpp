// The placement rules of the top-level windows, without a window system: centring, the frame the window
// manager reports, and the user's moves.
#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { window.SetClientSize(536, 370); }
    TDesktopFrame frame;
    TWindowPlacement window{frame};
    static constexpr TMargins kFrame{2, 22, 3, 4};
};

TEST_F(WindowPlacementTest, CentredOnTheDesktopAndAgainOnceTheFrameIsKnownUnlessMovedMeanwhile) {
    window.Centre(1280, 1024);
    EXPECT_EQ(window.Left(), (1280 - 536) / 2);
    EXPECT_EQ(window.Top(), (1024 - 370) / 2);
    EXPECT_EQ(window.ClientPosition(), (TPoint{window.Left(), window.Top()}));

    EXPECT_TRUE(window.FrameReported(kFrame));
    EXPECT_FALSE(window.FrameReported(kFrame)) << "the same frame again is no news";
    window.FrameChanged(1280, 1024);
    EXPECT_EQ(window.Width(), 536 + 5);
    EXPECT_EQ(window.Height(), 370 + 26);
    EXPECT_EQ(window.Left(), (1280 - 541) / 2);
    EXPECT_EQ(window.Top(), (1024 - 396) / 2);
    EXPECT_EQ(window.ClientPosition(), (TPoint{window.Left() + 2, window.Top() + 22}));

    window.SetLeft(10);
    EXPECT_TRUE(window.FrameReported({4, 30, 4, 4}));
    window.FrameChanged(1280, 1024);
    EXPECT_EQ(window.Left(), 10) << "a window placed since is not centred again";

    // A desktop smaller than the window puts it at its corner.
    window.Centre(300, 200);
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 0);
}

TEST_F(WindowPlacementTest, TheFrameIsSharedByEveryWindow) {
    TWindowPlacement other(frame);
    other.SetClientSize(100, 50);
    EXPECT_TRUE(window.FrameReported(kFrame));
    EXPECT_FALSE(other.FrameReported(kFrame));
    EXPECT_EQ(other.Width(), 105);
    other.SetLeft(40);
    other.SetTop(60);
    EXPECT_EQ(other.ClientPosition(), (TPoint{42, 82}));
}

TEST_F(WindowPlacementTest, AUserMoveBecomesThePositionOfTheOuterWindow) {
    ASSERT_TRUE(window.FrameReported(kFrame));
    window.SetLeft(100);
    window.SetTop(50);
    window.MovedByUser({302, 222});
    EXPECT_EQ(window.Left(), 300);
    EXPECT_EQ(window.Top(), 200);
    EXPECT_EQ(window.ClientPosition(), (TPoint{302, 222}));
}

TEST_F(WindowPlacementTest, ACentredWindowMovedByTheUserIsNotCentredAgain) {
    window.Centre(1280, 1024);
    window.MovedByUser({30, 40});
    ASSERT_TRUE(window.FrameReported(kFrame));
    window.FrameChanged(1280, 1024);
    EXPECT_EQ(window.Left(), 30);
    EXPECT_EQ(window.Top(), 40);
}

} // namespace
