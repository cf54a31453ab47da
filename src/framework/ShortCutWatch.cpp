#include "ShortCutWatch.h"

#include "Form.h"
#include "FormWindow.h"
#include "GraphicControl.h"

#include <QKeyEvent>

namespace {

// X11 key codes of the digit row, "1" to "9" and then "0", whatever the layout prints on them.
constexpr quint32 kFirstDigitRowKey = 10;
constexpr quint32 kLastDigitRowKey = 19;

char digitOfRowKey(quint32 keyCode) {
    if (keyCode < kFirstDigitRowKey || keyCode > kLastDigitRowKey)
        return 0;
    return keyCode == kLastDigitRowKey ? '0' : char('1' + (keyCode - kFirstDigitRowKey));
}

class ShortCutWatch : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !target->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const TShortCut shortCut = ShortCutOf(*key);
        if (shortCut.IsNone())
            return false;
        auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(target)->window());
        if (!window || !window->isActiveWindow())
            return false;
        TGraphicControl* control = window->Owner()->ControlFor(shortCut);
        if (!control)
            return false;
        // A held key presses once.
        if (!key->isAutoRepeat())
            control->PressFromKeyboard();
        return true;
    }
};

} // namespace

TShortCut ShortCutOf(const QKeyEvent& event) {
    if (event.modifiers() != Qt::AltModifier)
        return {};
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return AltDigit(char('0' + (event.key() - Qt::Key_0)));
    // Layouts that need Shift for the digits (French, Czech) give other keys on the same row.
    return AltDigit(digitOfRowKey(event.nativeScanCode()));
}

std::unique_ptr<QObject> MakeShortCutWatch() {
    return std::make_unique<ShortCutWatch>();
}
