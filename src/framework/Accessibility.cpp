#include "Accessibility.h"

#include "FieldAccessible.h"
#include "FieldLabels.h"
#include "Form.h"
#include "FormWindow.h"
#include "GraphicControl.h"
#include "QtText.h"
#include "WinControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <limits>
#include <unordered_map>

namespace {

bool overlap(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

// The field a label names: the nearest visible windowed control just below it and under it, or just to
// its right on its line. Labels stand within a line's height of their field.
TWinControl* fieldOf(const TGraphicControl& label) {
    constexpr int kReach = 24;
    TWinControl* best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    const TRect l = label.BoundsRect();
    for (TWinControl* c : label.Parent()->WinControls()) {
        if (!c->Visible())
            continue;
        const TRect f = c->BoundsRect();
        int gap = std::numeric_limits<int>::max();
        if (overlap(l.Left, l.Right, f.Left, f.Right) && f.Top >= l.Bottom - 2)
            gap = f.Top - l.Bottom;
        else if (overlap(l.Top, l.Bottom, f.Top, f.Bottom) && f.Left >= l.Right - 2)
            gap = f.Left - l.Right;
        if (gap >= -2 && gap <= kReach && gap < bestGap) {
            best = c;
            bestGap = gap;
        }
    }
    return best;
}

QAccessible::Role roleOf(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::PushButton:
        return QAccessible::Button;
    case TAccessibleRole::StaticText:
        return QAccessible::StaticText;
    case TAccessibleRole::Image:
        return QAccessible::Graphic;
    case TAccessibleRole::None:
        break;
    }
    return QAccessible::NoRole;
}

// A windowless control as the accessibility layer sees it. It has no object of its own; its form's
// window is its parent.
class GraphicAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleImageInterface {
public:
    explicit GraphicAccessible(TGraphicControl* control) : control_(control) {}

    bool isValid() const override { return control_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return formWindow()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(formWindow());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return roleOf(control_->AccessibleRole()); }

    // A picture is named after what it shows, and described so too.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name ||
            (t == QAccessible::Description && control_->AccessibleRole() == TAccessibleRole::Image))
            return ToQString(control_->AccessibleText());
        if (t == QAccessible::Accelerator)
            return ToQString(ShortCutText(control_->ShortCut));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        const TRect b = control_->BoundsRect();
        return QRect(formWindow()->mapToGlobal(QPoint(b.Left, b.Top)), QSize(b.Width(), b.Height()));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !control_->Visible() || !control_->Parent()->Visible();
        s.offscreen = s.invisible;
        s.disabled = !control_->Enabled() || !control_->Parent()->Enabled();
        s.readOnly = control_->AccessibleRole() == TAccessibleRole::StaticText;
        if (control_->AccessibleChecked) {
            s.checkable = true;
            s.checked = control_->AccessibleChecked();
        }
        return s;
    }

    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if (control_->AccessibleRole() == TAccessibleRole::StaticText && (match & QAccessible::Labelled))
            if (TWinControl* field = fieldOf(*control_))
                out.append({QAccessible::queryAccessibleInterface(field->Widget()), QAccessible::Labelled});
        return out;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && control_->AccessibleRole() == TAccessibleRole::PushButton)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::ImageInterface && control_->AccessibleRole() == TAccessibleRole::Image)
            return static_cast<QAccessibleImageInterface*>(this);
        return nullptr;
    }

    // A button's one action runs its click, as its shortcut does, and only while the user could click it.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            control_->PressFromKeyboard();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || control_->ShortCut.IsNone())
            return {};
        return {ToQString(ShortCutText(control_->ShortCut))};
    }

    QString imageDescription() const override { return ToQString(control_->AccessibleText()); }
    QSize imageSize() const override { return {control_->Width(), control_->Height()}; }
    QPoint imagePosition() const override { return rect().topLeft(); }

    void forget() { control_ = nullptr; }

private:
    QWidget* formWindow() const { return control_->Parent()->Window(); }
    TGraphicControl* control_;
};

// Ids of the interfaces handed out, by control; the accessibility layer owns the interfaces.
std::unordered_map<TGraphicControl*, QAccessible::Id>& handedOut() {
    static std::unordered_map<TGraphicControl*, QAccessible::Id> ids;
    return ids;
}

QAccessibleInterface* interfaceOf(TGraphicControl* control) {
    auto& ids = handedOut();
    if (auto it = ids.find(control); it != ids.end())
        return QAccessible::accessibleInterface(it->second);
    auto* iface = new GraphicAccessible(control);
    ids[control] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

// A form's window: its windowless controls that say something, in creation order, then its widgets.
class FormAccessible : public QAccessibleWidget {
public:
    FormAccessible(FormWindow* window, TForm* form)
        : QAccessibleWidget(window, QAccessible::Window), form_(form) {}

    int childCount() const override { return int(graphics().size()) + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        const auto g = graphics();
        if (index >= 0 && index < int(g.size()))
            return interfaceOf(g[std::size_t(index)]);
        return QAccessibleWidget::child(index - int(g.size()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto g = graphics();
        for (std::size_t i = 0; i < g.size(); ++i)
            if (interfaceOf(g[i]) == child)
                return int(i);
        const int w = QAccessibleWidget::indexOfChild(child);
        return w < 0 ? -1 : w + int(g.size());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y))
            return w;
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        TGraphicControl* c = form_->ControlAt({p.x(), p.y()});
        return c && c->AccessibleRole() != TAccessibleRole::None ? interfaceOf(c) : nullptr;
    }

private:
    std::vector<TGraphicControl*> graphics() const {
        std::vector<TGraphicControl*> out;
        for (TGraphicControl* c : form_->GraphicControls())
            if (c->Visible() && c->AccessibleRole() != TAccessibleRole::None)
                out.push_back(c);
        return out;
    }
    TForm* form_;
};

QAccessibleInterface* formFactory(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new FormAccessible(window, window->Owner());
    return MakeFieldAccessible(object);
}

} // namespace

TGraphicControl* LabelOf(const QWidget* field) {
    const auto* window = dynamic_cast<const FormWindow*>(field->window());
    if (!window)
        return nullptr;
    for (TGraphicControl* c : window->Owner()->GraphicControls())
        if (c->AccessibleRole() == TAccessibleRole::StaticText && c->Visible())
            if (TWinControl* f = fieldOf(*c); f && f->Widget() == field)
                return c;
    return nullptr;
}

QAccessibleInterface* AccessibleOf(TGraphicControl* control) {
    return interfaceOf(control);
}

void InstallFormAccessibility() {
    // Qt drops its factories with each application object; installing twice is harmless.
    QAccessible::installFactory(formFactory);
}

void ForgetAccessibleControl(TGraphicControl* control) {
    auto& ids = handedOut();
    auto it = ids.find(control);
    if (it == ids.end())
        return;
    if (auto* iface = static_cast<GraphicAccessible*>(QAccessible::accessibleInterface(it->second)))
        iface->forget();
    QAccessible::deleteAccessibleInterface(it->second);
    ids.erase(it);
}

CheckedStateWatch::CheckedStateWatch(const TForm* form) {
    if (!form)
        return;
    for (TGraphicControl* c : form->GraphicControls())
        if (c->AccessibleChecked)
            before_.emplace_back(c, c->AccessibleChecked());
}

CheckedStateWatch::~CheckedStateWatch() {
    for (const auto& [control, was] : before_) {
        if (control->AccessibleChecked() == was)
            continue;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(interfaceOf(control), changed);
        QAccessible::updateAccessibility(&event);
    }
}
