// The placement rules of the top-level windows, on a clock the test turns by hand and without a window
// system: centring, the frame the window manager reports, and our own moves told from the user's.
#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

class FakeClock : public TMonotonicClock {
public:
    std::int64_t Milliseconds() const override { return now; }
    std::int64_t now = 5000;
};

class WindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { window.SetClientSize(536, 370); }
    FakeClock clock;
    TDesktopFrame frame;
    TWindowPlacement window{clock, frame};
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
    TWindowPlacement other(clock, frame);
    other.SetClientSize(100, 50);
    EXPECT_TRUE(window.FrameReported(kFrame));
    EXPECT_FALSE(other.FrameReported(kFrame));
    EXPECT_EQ(other.Width(), 105);
    other.SetLeft(40);
    other.SetTop(60);
    EXPECT_EQ(other.ClientPosition(), (TPoint{42, 82}));
}

TEST_F(WindowPlacementTest, NoticesOfOurOwnMovesAreNotTheUsersUntilTheyAreOverdue) {
    ASSERT_TRUE(window.FrameReported(kFrame));
    window.SetLeft(100);
    window.SetTop(50);
    window.MoveAsked({102, 72});
    clock.now += 10;
    EXPECT_FALSE(window.MoveNoticed({0, 0})) << "a place passed through while ours is awaited";
    EXPECT_FALSE(window.MoveNoticed({102, 72}));
    EXPECT_EQ(window.Left(), 100);

    // Nothing awaited: the user moved the window, and its position follows.
    EXPECT_TRUE(window.MoveNoticed({302, 222}));
    EXPECT_EQ(window.Left(), 300);
    EXPECT_EQ(window.Top(), 200);

    // A notice that comes back later than the limit is the user's, however the wall clock went.
    window.MoveAsked({12, 32});
    clock.now += TWindowPlacement::kMoveNoticeMs;
    EXPECT_FALSE(window.MoveNoticed({7, 7})) << "still awaited at the limit";
    clock.now += 1;
    EXPECT_TRUE(window.MoveNoticed({12, 32}));
    EXPECT_EQ(window.ClientPosition(), (TPoint{12, 32}));

    // A notice of a later move clears the earlier ones still awaited.
    window.MoveAsked({1, 1});
    window.MoveAsked({2, 2});
    EXPECT_FALSE(window.MoveNoticed({2, 2}));
    EXPECT_TRUE(window.MoveNoticed({1, 1}));
}

TEST_F(WindowPlacementTest, ACentredWindowMovedByTheUserIsNotCentredAgain) {
    window.Centre(1280, 1024);
    EXPECT_TRUE(window.MoveNoticed({30, 40}));
    ASSERT_TRUE(window.FrameReported(kFrame));
    window.FrameChanged(1280, 1024);
    EXPECT_EQ(window.Left(), 30);
    EXPECT_EQ(window.Top(), 40);
}

} // namespace
