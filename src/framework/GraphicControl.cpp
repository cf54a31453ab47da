#include "GraphicControl.h"

#include "Accessibility.h"
#include "Application.h"
#include "Form.h"

TGraphicControl::TGraphicControl(TForm* parent)
    : TControl(parent), canvas_({}, {0, 0}, {}, [parent](const TRect& r) { parent->Flush(r); }) {
    parent->AddGraphicControl(this);
}

TCanvas& TGraphicControl::Canvas() {
    canvas_.SetBuffer(Parent()->DrawingBuffer());
    return canvas_;
}

TGraphicControl::~TGraphicControl() {
    ForgetAccessibleControl(this);
    if (Application)
        Application->Mouse().Forget(this, false);
    // What lay beneath shows again where the control was.
    Invalidate();
    Parent()->RemoveGraphicControl(this);
}

void TGraphicControl::Invalidate() {
    if (Visible())
        Parent()->InvalidateRect(BoundsRect());
}

void TGraphicControl::Repaint() {
    if (!Visible())
        return;
    if (Parent()->Visible())
        Parent()->RepaintControl(this);
    else
        Invalidate();
}

void TGraphicControl::BoundsChanged(const TRect& old) {
    canvas_.SetArea({Left(), Top()}, BoundsRect());
    Parent()->InvalidateRect(old);
    Invalidate();
}

void TGraphicControl::VisibleChanged() {
    Parent()->InvalidateRect(BoundsRect());
    if (!Visible() && Application)
        Application->Mouse().Forget(this, true);
}

bool TGraphicControl::MouseCapture() const {
    return Application && Application->Mouse().Capture() == this;
}

void TGraphicControl::SetMouseCapture(bool capture) {
    if (!Application)
        return;
    if (capture)
        Application->Mouse().SetCapture(this);
    else if (MouseCapture())
        Application->Mouse().SetCapture(nullptr);
}

void TGraphicControl::WMLButtonDown(int x, int y, TShiftState shift) {
    SetMouseCapture(true);
    clickPending_ = true;
    shift.Left = true;
    if (OnMouseDown)
        OnMouseDown(this, TMouseButton::mbLeft, shift, x, y);
}

void TGraphicControl::WMLButtonDblClk(int x, int y, TShiftState shift) {
    // A double click is not a press: it captures the mouse but leaves no click pending.
    SetMouseCapture(true);
    shift.Left = true;
    shift.Double = true;
    if (OnMouseDown)
        OnMouseDown(this, TMouseButton::mbLeft, shift, x, y);
}

void TGraphicControl::WMLButtonUp(int x, int y, TShiftState shift) {
    SetMouseCapture(false);
    if (clickPending_) {
        clickPending_ = false;
        if (ClientRect().Contains({x, y}))
            Click();
    }
    if (OnMouseUp)
        OnMouseUp(this, TMouseButton::mbLeft, shift, x, y);
}

void TGraphicControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TGraphicControl::Click() {
    if (OnClick)
        OnClick(this);
}

bool TGraphicControl::PressFromKeyboard() {
    if (!Visible() || !Enabled() || !Parent()->Visible() || !Parent()->Enabled() || !Application ||
        Application->ModalOpen())
        return false;
    Application->Dispatch([this] { Click(); });
    return true;
}
