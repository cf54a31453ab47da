#pragma once
// A windowed control: a child widget of its form, stacked above the windowless controls in creation
// order, with a place in the form's tab order. A form makes its visible controls' widgets together, when
// its window first shows or when anything first needs one, and a hidden control's when it is shown; until
// then each control keeps its own state, so a window that is never shown costs no widgets.
#include "Control.h"

#include <memory>

class QWidget;

class TWinControl : public TControl {
public:
    ~TWinControl() override;
    // Makes the widget, and the form's, if they are not made yet.
    QWidget* Widget() const;
    bool HasWidget() const { return widget_ != nullptr; }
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
    explicit TWinControl(TForm* parent);
    // The control's widget, a child of the form's window; the control owns it.
    virtual QWidget* MakeWidget(QWidget* window) = 0;
    // The widget is made and has the bounds, font, colours and visibility; it takes the rest of the
    // control's state here.
    virtual void WidgetMade() {}
    // Ends a control's construction: a visible control of a form whose widgets are made makes its own now.
    void Constructed();
    void DestroyWidget();
    void BoundsChanged(const TRect& old) override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    // The selection takes the field's own colours while the control lacks the focus, so it shows only
    // while the control has it.
    void HideSelectionWithoutFocus();

private:
    friend class TForm;
    void makeWidget();
    // A widget made after its form's: it joins the tab chain.
    void makeLate();
    std::unique_ptr<QWidget> widget_;
    AnsiString accessibleName_;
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
