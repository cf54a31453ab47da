#pragma once
// What windowless and windowed controls share: a name, bounds in the parent's client area, visibility
// and a font that follows the parent's until it is set.
#include "Canvas.h"
#include "Object.h"

class TForm;

// value * m / d, halves rounded away from zero.
int MulDivRound(int value, int m, int d);

class TControl : public TObject {
public:
    explicit TControl(TForm* parent);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    AnsiString Name;

    TForm* Parent() const { return parent_; }
    int Left() const { return settledBounds().Left; }
    int Top() const { return settledBounds().Top; }
    int Width() const { return settledBounds().Width(); }
    int Height() const { return settledBounds().Height(); }
    TRect BoundsRect() const { return settledBounds(); }
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    // alClient: the control fills its parent's client area, now and whenever that changes size.
    void SetAlign(TAlign align);
    // Applies the alignment to the parent's client area as it is now.
    void Realign();

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The control's font: the parent's until SetFont is called.
    const TFont& Font() const;
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }

    // Multiplies the bounds and the control's own font height by m / d, rounding half up; a control
    // with its parent's font takes the parent's scaled one.
    virtual void ChangeScale(int m, int d);

protected:
    // The bounds wait for SettleBounds until anything reads or sets them.
    void SetBoundsPending() { boundsPending_ = true; }
    virtual void SettleBounds() {}
    virtual void BoundsChanged(const TRect& old) { (void)old; }
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    virtual void FontChanged() {}

private:
    const TRect& settledBounds() const {
        if (boundsPending_) [[unlikely]]
            settleBounds();
        return bounds_;
    }
    void settleBounds() const;
    TForm* parent_;
    TRect bounds_;
    mutable bool boundsPending_ = false;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    bool parentFont_ = true;
    TFont font_;
};
