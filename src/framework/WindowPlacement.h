#pragma once
// Where a top-level window goes, decided without a window system: the outer position kept by us,
// centring at the first showing, the frame margins the window system reports, and the user's moves.
#include "Types.h"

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
    explicit TWindowPlacement(TDesktopFrame& frame);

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

    // The user moved the window, its client area to p: that becomes the window's position. Our own
    // moves bring no notice back (the window system confirms the geometry Qt already holds).
    void MovedByUser(TPoint client);

    // The window system reports the frame. Returns whether it is news (the frame was unknown or
    // different), after which every shown window takes FrameChanged.
    bool FrameReported(const TMargins& margins);
    // The shared frame changed: a window that was only centred so far is centred again with it.
    void FrameChanged(int desktopWidth, int desktopHeight);

private:
    TDesktopFrame& frame_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int left_ = 0;
    int top_ = 0;
    bool centredOnly_ = false; // centred and not moved since
};
