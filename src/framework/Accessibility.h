#pragma once
// What screen readers see of the forms: every window tells the accessibility layer about its windowless
// controls (buttons, labels, pictures) beside its child widgets, and names its fields from the labels
// that stand beside them. The windows and controls need no code for it.
#include <utility>
#include <vector>

class TForm;
class TGraphicControl;

// Registers the forms' accessible interfaces; each application object calls it.
void InstallFormAccessibility();
// Drops what the accessibility layer holds of a control that is going away.
void ForgetAccessibleControl(TGraphicControl* control);

// Tells a reader of each checkable control of the form whose checked state differs when the watch ends
// from when it began, so that a change the control cannot see (a toggle's list shown) is announced.
class CheckedStateWatch {
public:
    explicit CheckedStateWatch(const TForm* form);
    ~CheckedStateWatch();
    CheckedStateWatch(const CheckedStateWatch&) = delete;
    CheckedStateWatch& operator=(const CheckedStateWatch&) = delete;

private:
    std::vector<std::pair<TGraphicControl*, bool>> before_;
};
