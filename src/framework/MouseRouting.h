#pragma once
// Which windowless control has the mouse, application-wide: the one under the pointer (hot), the one
// holding the capture, and what each is told as the pointer moves, presses, lets go and leaves.
#include "Object.h"
#include "Types.h"

class TForm;
class TGraphicControl;

class TMouseRouting {
public:
    TGraphicControl* Hot() const { return hot_; }
    TGraphicControl* Capture() const { return capture_; }
    void SetCapture(TGraphicControl* control) { capture_ = control; }

    // A form's surface saw the left button go down (twice: a double click) at p in its client area.
    void Press(const TForm& form, TPoint p, TShiftState shift, bool twice);
    // ... go up at p, which lies inside the client area or not.
    void Release(const TForm& form, TPoint p, TShiftState shift, bool inside);
    void Move(const TForm& form, TPoint p, TShiftState shift, bool inside);
    // The pointer entered a window: a form's surface, or none for any other (a child, a message box).
    // A form hears nothing when the pointer goes from one of its windowless controls straight into one
    // of its child windows, as it stays under the pointer.
    void Entered(const TForm* surface);
    // The form no longer has the pointer (it left, or the form is hidden or going).
    void Leave(const TForm& form);
    // Drops a control that is hidden (it gets its leave) or destroyed (it gets nothing).
    void Forget(const TGraphicControl* control, bool notify);

private:
    void setHot(TGraphicControl* control);
    TGraphicControl* hot_ = nullptr;
    TGraphicControl* capture_ = nullptr;
};
