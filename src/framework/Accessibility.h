#pragma once
// What screen readers see of the forms: every window tells the accessibility layer about its windowless
// controls (buttons, labels, pictures) beside its child widgets, and names its fields from the labels
// that stand beside them. The windows and controls need no code for it.
class TGraphicControl;

// Registers the forms' accessible interfaces; each application object calls it.
void InstallFormAccessibility();
// Drops what the accessibility layer holds of a control that is going away.
void ForgetAccessibleControl(TGraphicControl* control);
