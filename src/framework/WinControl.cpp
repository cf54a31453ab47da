#include "WinControl.h"

#include "Fonts.h"
#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QPalette>
#include <QScrollBar>
#include <QWidget>
#include <vector>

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

// A field's palette for its colours, made from the palette it has now. The fields share few colour sets,
// and making a palette cost more than setting it, so each is made once.
const QPalette& fieldPalette(const QPalette& from, QRgb back, QRgb text, bool hideInactiveSelection) {
    struct Made {
        QPalette from;
        QRgb back;
        QRgb text;
        bool hidden;
        QPalette made;
    };
    static std::vector<Made> made;
    for (const Made& m : made)
        if (m.back == back && m.text == text && m.hidden == hideInactiveSelection &&
            m.from.resolveMask() == from.resolveMask() && m.from == from)
            return m.made;
    QPalette p = from;
    const QColor b = QColor::fromRgb(back);
    const QColor t = QColor::fromRgb(text);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Base, b);
        p.setColor(g, QPalette::Window, b);
        p.setColor(g, QPalette::Text, t);
        p.setColor(g, QPalette::WindowText, t);
        const bool hidden = hideInactiveSelection && g != QPalette::Active;
        p.setColor(g, QPalette::Highlight, hidden ? b : QColor(0, 0, 128));
        p.setColor(g, QPalette::HighlightedText, hidden ? t : QColor(Qt::white));
        // The sunken two-pixel edge of a windowed control, in the desktop's 3D colours.
        p.setColor(g, QPalette::Dark, qColor(clBtnShadow));
        p.setColor(g, QPalette::Light, qColor(clBtnHighlight));
        p.setColor(g, QPalette::Shadow, qColor(cl3DDkShadow));
        p.setColor(g, QPalette::Midlight, qColor(clBtnFace));
    }
    // A field whose colours change again and again keeps only its latest palettes.
    constexpr std::size_t kKept = 16;
    if (made.size() == kKept)
        made.erase(made.begin());
    made.push_back({from, back, text, hideInactiveSelection, std::move(p)});
    return made.back().made;
}

} // namespace

TWinControl::TWinControl(TForm* parent) : TControl(parent) {
    parent->AddWinControl(this);
}

TWinControl::~TWinControl() {
    Parent()->RemoveWinControl(this);
}

void TWinControl::DestroyWidget() {
    widget_.reset();
}

void TWinControl::Constructed() {
    if (Parent()->WidgetsMade() && Visible())
        makeLate();
}

QWidget* TWinControl::Widget() const {
    if (!widget_) {
        Parent()->MakeWidgets();
        // A hidden control, or one asked for while its form makes its widgets, before its own turn.
        if (!widget_)
            const_cast<TWinControl*>(this)->makeLate();
    }
    return widget_.get();
}

void TWinControl::makeLate() {
    makeWidget();
    Parent()->UpdateTabOrder();
}

void TWinControl::makeWidget() {
    if (widget_)
        return;
    QWidget* window = Parent()->Window();
    widget_.reset(MakeWidget(window));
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
    widget_->setGeometry(Left(), Top(), Width(), Height());
    if (!Enabled())
        widget_->setEnabled(false);
    if (!accessibleName_.empty())
        widget_->setAccessibleName(ToQString(accessibleName_));
    applyColors();
    WidgetMade();
    // A control of a hidden window shows with it; shown now, it would be polished and sized to its
    // contents, only to take its bounds next.
    if (!Visible())
        widget_->hide();
    else if (window->isVisible())
        widget_->show();
}

void TWinControl::SetFocus() {
    Widget()->setFocus(Qt::OtherFocusReason);
}
bool TWinControl::Focused() const {
    return widget_ && widget_->hasFocus();
}

void TWinControl::SetTabOrder(int order) {
    tabOrder_ = order;
    Parent()->UpdateTabOrder();
}

void TWinControl::BoundsChanged(const TRect&) {
    if (widget_)
        widget_->setGeometry(Left(), Top(), Width(), Height());
}

void TWinControl::VisibleChanged() {
    if (widget_)
        widget_->setVisible(Visible());
    else if (Visible() && Parent()->WidgetsMade())
        makeLate();
}
void TWinControl::EnabledChanged() {
    if (widget_)
        widget_->setEnabled(Enabled());
}
void TWinControl::FontChanged() {
    if (!widget_)
        return;
    widget_->setFont(ToScreenQFont(Font()));
    applyColors();
}

void TWinControl::SetAccessibleName(const AnsiString& name) {
    accessibleName_ = name;
    if (widget_)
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
    if (!widget_)
        return;
    const AppliedColors wanted{ColorToRGB(color_), ColorToRGB(Font().Color), hideInactiveSelection_,
                               widget_->palette().cacheKey()};
    if (wanted == applied_)
        return;
    widget_->setPalette(fieldPalette(widget_->palette(), wanted.back, wanted.text, wanted.hidden));
    applied_ = wanted;
    applied_.palette = widget_->palette().cacheKey();
}
