#include "WinControl.h"

#include "Fonts.h"
#include "Form.h"
#include "FormWindow.h"

#include <QPalette>
#include <QWidget>

TWinControl::TWinControl(TForm* parent, QWidget* widget) : TControl(parent), widget_(widget) {
    widget_->setFont(ToQFont(Font()));
    widget_->show();
    parent->AddWinControl(this);
}

TWinControl::~TWinControl() = default;

void TWinControl::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}
bool TWinControl::Focused() const {
    return widget_->hasFocus();
}

void TWinControl::SetTabOrder(int order) {
    tabOrder_ = order;
    Parent()->UpdateTabOrder();
}

void TWinControl::BoundsChanged(const TRect&) {
    widget_->setGeometry(BoundsRect().Left, BoundsRect().Top, Width(), Height());
}

void TWinControl::VisibleChanged() {
    widget_->setVisible(Visible());
}
void TWinControl::FontChanged() {
    widget_->setFont(ToQFont(Font()));
}
