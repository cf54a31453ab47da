#pragma once
// Where a top-level window goes, decided without a window system: the outer position kept by us,
// centring at the first showing, the frame margins the window system reports, and the moves we asked it
// for, told apart from the user's own moves by their position and their age on a monotonic clock.
#include "Types.h"

#include <cstdint>
#include <deque>

// Milliseconds from some fixed start; never goes back, whatever the wall clock does.
class TMonotonicClock {
public:
    virtual ~TMonotonicClock() = default;
    virtual std::int64_t Milliseconds() const = 0;
};

struct TMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TMargins&) const = default;
};

// The frame the window manager puts around every window, shared by all windows of the program: one
// window learns it, and the others are placed by it at once.
struct TDesktopFrame {
    TMargins Margins;
    bool Known = false;
};

class TWindowPlacement {
public:
    // How long a move we asked for may take to come back.
    static constexpr std::int64_t kMoveNoticeMs = 1000;

    TWindowPlacement(const TMonotonicClock& clock, TDesktopFrame& frame);

    void SetClientSize(int width, int height);
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    // The outer window: its position, and the client size plus the frame.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);

    // Centres the outer window on a desktop of the given size, as at the first showing.
    void Centre(int desktopWidth, int desktopHeight);
    // Where the client area goes on the screen.
    TPoint ClientPosition() const;

    // A move of the client area to p asked of the window system; its notice is expected back.
    void MoveAsked(TPoint client);
    // A move notice with the client area at p. Returns whether it is the user's move, which then becomes
    // the window's position; notices of our own moves (and those in between while one is awaited) are not.
    bool MoveNoticed(TPoint client);

    // The window system reports the frame. Returns whether it is news (the frame was unknown or
    // different), after which every shown window takes FrameChanged.
    bool FrameReported(const TMargins& margins);
    // The shared frame changed: a window that was only centred so far is centred again with it.
    void FrameChanged(int desktopWidth, int desktopHeight);

private:
    const TMonotonicClock& clock_;
    TDesktopFrame& frame_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int left_ = 0;
    int top_ = 0;
    bool centredOnly_ = false; // centred and not moved since
    struct Asked {
        TPoint client;
        std::int64_t at;
    };
    std::deque<Asked> asked_;
};
