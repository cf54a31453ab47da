#pragma once
// A windowless control: it paints onto its parent window's surface through its own canvas, in creation
// order, and receives the mouse input for its rectangle from the surface.
#include "Control.h"
#include "ShortCut.h"

#include <functional>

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
    // Whether Paint sets every pixel of the bounds, so that nothing beneath needs painting there.
    virtual bool PaintsAllOfBounds() const { return false; }

    // Mouse input as the surface delivers it, in client coordinates.
    virtual void WMLButtonDown(int x, int y, TShiftState shift);
    virtual void WMLButtonDblClk(int x, int y, TShiftState shift);
    virtual void WMLButtonUp(int x, int y, TShiftState shift);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void CMMouseEnter() {}
    virtual void CMMouseLeave() {}
    virtual void Click();
    // Runs the click as a mouse click would, through the dispatcher, but only while the user could
    // click the control: it and its window shown and enabled, no message box open. The keyboard's
    // shortcuts and a screen reader's press action come here; returns whether the click ran.
    bool PressFromKeyboard();

    // The key that presses the control (PressFromKeyboard) while its window is the active one.
    TShortCut ShortCut;
    // The tooltip shown while the pointer rests on the control; none when empty.
    AnsiString Hint;

    // What a screen reader is told of the control: its role and the text that names it. A control that
    // draws its words as a picture is named through AccessibleName.
    virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::None; }
    virtual AnsiString AccessibleText() const { return AccessibleName; }
    AnsiString AccessibleName;
    // Whether a reader hears the control as checked (the current page's button, the shown list's
    // toggle); unset for a control that is not checkable. A reader is told of a change when showing or
    // hiding a control of the same window makes it, so it may follow only visibility.
    std::function<bool()> AccessibleChecked;

protected:
    void BoundsChanged(const TRect& old) override;
    void VisibleChanged() override;

private:
    TCanvas canvas_;
    bool clickPending_ = false;
};
