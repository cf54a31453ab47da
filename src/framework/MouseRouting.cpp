#include "MouseRouting.h"

#include "Application.h"
#include "Form.h"
#include "GraphicControl.h"

void TMouseRouting::Press(const TForm& form, TPoint p, TShiftState shift, bool twice) {
    TGraphicControl* c = form.ControlAt(p);
    if (!c)
        return;
    const int x = p.X - c->Left(), y = p.Y - c->Top();
    Application->Dispatch([&] { twice ? c->WMLButtonDblClk(x, y, shift) : c->WMLButtonDown(x, y, shift); });
}

void TMouseRouting::Release(const TForm& form, TPoint p, TShiftState shift, bool inside) {
    if (TGraphicControl* c = capture_ ? capture_ : form.ControlAt(p))
        Application->Dispatch([&] { c->WMLButtonUp(p.X - c->Left(), p.Y - c->Top(), shift); });
    if (!capture_)
        setHot(inside ? form.ControlAt(p) : nullptr);
}

void TMouseRouting::Move(const TForm& form, TPoint p, TShiftState shift, bool inside) {
    TGraphicControl* c = capture_;
    if (!c) {
        c = inside ? form.ControlAt(p) : nullptr;
        setHot(c);
    }
    if (c)
        Application->Dispatch([&] { c->MouseMove(shift, p.X - c->Left(), p.Y - c->Top()); });
}

void TMouseRouting::Entered(const TForm* surface) {
    if (hot_ && !capture_ && surface != hot_->Parent())
        setHot(nullptr);
}

void TMouseRouting::Leave(const TForm& form) {
    if (capture_ && capture_->Parent() == &form)
        capture_ = nullptr;
    if (hot_ && hot_->Parent() == &form)
        setHot(nullptr);
}

void TMouseRouting::Forget(const TGraphicControl* control, bool notify) {
    if (capture_ == control)
        capture_ = nullptr;
    if (hot_ != control)
        return;
    if (notify)
        setHot(nullptr);
    else
        hot_ = nullptr;
}

void TMouseRouting::setHot(TGraphicControl* control) {
    if (hot_ == control)
        return;
    TGraphicControl* old = hot_;
    hot_ = control;
    if (old)
        Application->Dispatch([old] { old->CMMouseLeave(); });
    if (control)
        Application->Dispatch([control] { control->CMMouseEnter(); });
}
