#pragma once
// A windowless control: it paints onto its parent window's surface through its own canvas, in creation
// order, and receives the mouse input for its rectangle from the surface.
#include "Control.h"

// What a windowless control is to a screen reader.
enum class TAccessibleRole { None, StaticText, PushButton, Image };

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TForm* parent);
    ~TGraphicControl() override;

    // The canvas over the parent's surface with this control's origin, clipped to its bounds. It reaches
    // the surface as it is at the call, so a canvas taken before a resize is taken again.
    TCanvas& Canvas();
    // Marks the control's area invalid; the surface repaints it, with what lies beneath, when idle.
    void Invalidate();
    // Paints the control at once, nothing scheduled, when its window is shown; a hidden window's copy
    // is only marked invalid, to be painted when the window is shown.
    void Repaint();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    bool MouseCapture() const;
    void SetMouseCapture(bool capture);

    // Called by the surface with this control's area set on the canvas.
    virtual void Paint() {}

    // Mouse input as the surface delivers it, in client coordinates.
    virtual void WMLButtonDown(int x, int y, TShiftState shift);
    virtual void WMLButtonDblClk(int x, int y, TShiftState shift);
    virtual void WMLButtonUp(int x, int y, TShiftState shift);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void CMMouseEnter() {}
    virtual void CMMouseLeave() {}
    virtual void Click();

    // What a screen reader is told of the control: its role and the text that names it. A control that
    // draws its words as a picture is named through AccessibleName.
    virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::None; }
    virtual AnsiString AccessibleText() const { return AccessibleName; }
    AnsiString AccessibleName;

protected:
    void BoundsChanged(const TRect& old) override;
    void VisibleChanged() override;

private:
    TCanvas canvas_;
    bool clickPending_ = false;
};
