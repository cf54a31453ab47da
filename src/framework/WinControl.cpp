#include "WinControl.h"

#include "Fonts.h"
#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QPalette>
#include <QScrollBar>
#include <QWidget>

namespace {

QColor qColor(TColor c) {
    return QColor::fromRgb(ColorToRGB(c));
}

// Scroll bars as the desktop draws them on black-on-grey controls, whatever the control's own colours:
// dark arrows on the button face, a face-coloured thumb over a lighter groove.
QPalette scrollBarPalette() {
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole r : {QPalette::Window, QPalette::Button, QPalette::Midlight})
            p.setColor(g, r, qColor(clBtnFace));
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            p.setColor(g, r, qColor(clBtnText));
        p.setColor(g, QPalette::Base, qColor(clScrollBar));
        p.setColor(g, QPalette::Light, qColor(clBtnHighlight));
        p.setColor(g, QPalette::Dark, qColor(clBtnShadow));
        p.setColor(g, QPalette::Mid, qColor(clBtnShadow));
        p.setColor(g, QPalette::Shadow, qColor(cl3DDkShadow));
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, qColor(clBtnShadow));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, qColor(clBtnShadow));
    return p;
}

} // namespace

TWinControl::TWinControl(TForm* parent, QWidget* widget) : TControl(parent), widget_(widget) {
    widget_->setFont(ToScreenQFont(Font()));
    // No control offers Qt's own context menus (a line edit's, a scroll bar's); a control with a
    // popup menu of its own opens it itself.
    widget_->setContextMenuPolicy(Qt::PreventContextMenu);
    static const QPalette bars = scrollBarPalette();
    for (QWidget* part : widget_->findChildren<QWidget*>()) {
        part->setContextMenuPolicy(Qt::PreventContextMenu);
        // The control's text colour is not for its scroll bars' arrows; the colours set here stay when
        // the control's own change.
        if (auto* bar = qobject_cast<QScrollBar*>(part))
            bar->setPalette(bars);
    }
    widget_->show();
    parent->AddWinControl(this);
}

TWinControl::~TWinControl() {
    Parent()->RemoveWinControl(this);
}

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
void TWinControl::EnabledChanged() {
    widget_->setEnabled(Enabled());
}
void TWinControl::FontChanged() {
    widget_->setFont(ToScreenQFont(Font()));
    applyColors();
}

void TWinControl::SetAccessibleName(const AnsiString& name) {
    widget_->setAccessibleName(ToQString(name));
}

void TWinControl::SetColor(TColor color) {
    color_ = color;
    applyColors();
}

void TWinControl::HideSelectionWithoutFocus() {
    hideInactiveSelection_ = true;
    applyColors();
}

void TWinControl::applyColors() {
    QPalette p = widget_->palette();
    const QColor back = QColor::fromRgb(ColorToRGB(color_));
    const QColor text = QColor::fromRgb(ColorToRGB(Font().Color));
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, back);
        p.setColor(g, QPalette::Window, back);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::WindowText, text);
        const bool hidden = hideInactiveSelection_ && g != QPalette::Active;
        p.setColor(g, QPalette::Highlight, hidden ? back : QColor(0, 0, 128));
        p.setColor(g, QPalette::HighlightedText, hidden ? text : QColor(Qt::white));
        // The sunken two-pixel edge of a windowed control, in the desktop's 3D colours.
        p.setColor(g, QPalette::Dark, QColor::fromRgb(ColorToRGB(clBtnShadow)));
        p.setColor(g, QPalette::Light, QColor::fromRgb(ColorToRGB(clBtnHighlight)));
        p.setColor(g, QPalette::Shadow, QColor::fromRgb(ColorToRGB(cl3DDkShadow)));
        p.setColor(g, QPalette::Midlight, QColor::fromRgb(ColorToRGB(clBtnFace)));
    }
    widget_->setPalette(p);
}
