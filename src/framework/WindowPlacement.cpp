#include "WindowPlacement.h"

#include <algorithm>

TWindowPlacement::TWindowPlacement(TDesktopFrame& frame) : frame_(frame) {}

void TWindowPlacement::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
}

int TWindowPlacement::Width() const {
    return clientWidth_ + frame_.Margins.Left + frame_.Margins.Right;
}

int TWindowPlacement::Height() const {
    return clientHeight_ + frame_.Margins.Top + frame_.Margins.Bottom;
}

void TWindowPlacement::SetLeft(int left) {
    left_ = left;
    centredOnly_ = false;
}

void TWindowPlacement::SetTop(int top) {
    top_ = top;
    centredOnly_ = false;
}

void TWindowPlacement::Centre(int desktopWidth, int desktopHeight) {
    left_ = std::max((desktopWidth - Width()) / 2, 0);
    top_ = std::max((desktopHeight - Height()) / 2, 0);
    centredOnly_ = true;
}

TPoint TWindowPlacement::ClientPosition() const {
    return {left_ + frame_.Margins.Left, top_ + frame_.Margins.Top};
}

void TWindowPlacement::MovedByUser(TPoint client) {
    left_ = client.X - frame_.Margins.Left;
    top_ = client.Y - frame_.Margins.Top;
    centredOnly_ = false;
}

bool TWindowPlacement::FrameReported(const TMargins& margins) {
    const bool news = !frame_.Known || !(frame_.Margins == margins);
    frame_.Margins = margins;
    frame_.Known = true;
    return news;
}

void TWindowPlacement::FrameChanged(int desktopWidth, int desktopHeight) {
    if (centredOnly_)
        Centre(desktopWidth, desktopHeight);
}
