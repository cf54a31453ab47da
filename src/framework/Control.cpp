#include "Control.h"

#include "Accessibility.h"
#include "Form.h"

TControl::TControl(TForm* parent) : parent_(parent) {}
TControl::~TControl() = default;

void TControl::settleBounds() const {
    boundsPending_ = false;
    const_cast<TControl*>(this)->SettleBounds();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const TRect old = settledBounds();
    bounds_ = Bounds(left, top, width, height);
    if (!(old == bounds_))
        BoundsChanged(old);
}

void TControl::SetAlign(TAlign align) {
    align_ = align;
    Realign();
}

void TControl::Realign() {
    if (align_ == alClient && parent_)
        SetBounds(0, 0, parent_->ClientWidth(), parent_->ClientHeight());
}

void TControl::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    // A toggle is checked while its list is shown.
    const CheckedStateWatch watch(parent_);
    visible_ = visible;
    VisibleChanged();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    EnabledChanged();
}

int MulDivRound(int value, int m, int d) {
    const long long p = static_cast<long long>(value) * m;
    return static_cast<int>(p >= 0 ? (p + d / 2) / d : -((-p + d / 2) / d));
}

void TControl::ChangeScale(int m, int d) {
    // A control that fills its parent already took the parent's scaled size.
    if (align_ == alClient)
        Realign();
    else
        SetBounds(MulDivRound(Left(), m, d), MulDivRound(Top(), m, d), MulDivRound(Width(), m, d),
                  MulDivRound(Height(), m, d));
    if (parentFont_) {
        FontChanged();
        return;
    }
    TFont font = font_;
    font.Height = MulDivRound(font.Height, m, d);
    SetFont(font);
}

const TFont& TControl::Font() const {
    return parentFont_ && parent_ ? parent_->Font() : font_;
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    FontChanged();
}
