#pragma once
// The X display as start-up finds it, asked before the application exists, where the platform would
// otherwise abort the process or draw every window black.

struct TDisplayCheck {
    // Below this colour depth Qt's widgets get no paint engine and every window stays black.
    static constexpr int kLeastDepth = 15;

    bool reachable = true;
    // Bits per pixel of the screen's root window; 0 where not asked (a platform other than X11).
    int depth = 0;

    bool ShowsWindows() const { return depth == 0 || depth >= kLeastDepth; }
};

// For the X11 platform: whether the display opens and its depth; any other platform is tried as the
// application starts.
TDisplayCheck CheckDisplay();
