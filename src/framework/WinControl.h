#pragma once
// A windowed control: a child widget of its form, stacked above the windowless controls in creation
// order, with a place in the form's tab order.
#include "Control.h"

#include <memory>

class QWidget;

class TWinControl : public TControl {
public:
    ~TWinControl() override;
    QWidget* Widget() const { return widget_.get(); }
    void SetFocus();
    bool Focused() const;
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    // The background; the text takes the font's colour.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // What a screen reader calls the control when no label beside it names it.
    void SetAccessibleName(const AnsiString& name);

protected:
    // The widget must be a child of the parent form's window; the control owns it, and it goes first.
    TWinControl(TForm* parent, QWidget* widget);
    void BoundsChanged(const TRect& old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    // The selection takes the field's own colours while the control lacks the focus, so it shows only
    // while the control has it.
    void HideSelectionWithoutFocus();

private:
    std::unique_ptr<QWidget> widget_;
    void applyColors();
    int tabOrder_ = 0;
    bool hideInactiveSelection_ = false;
    TColor color_ = clWindow;
    // The colours last applied and the palette they made, which stays while the widget keeps it.
    struct AppliedColors {
        Rgb32 back = 0;
        Rgb32 text = 0;
        bool hidden = false;
        long long palette = -1;
        bool operator==(const AppliedColors&) const = default;
    } applied_;
};
