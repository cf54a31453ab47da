#include "Edit.h"

#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"
#include "SunkenEdge.h"

#include <QLineEdit>
#include <QPainter>

namespace {

// A line edit's own frame follows the style and would vanish on a black background, so the line draws
// the same sunken edge as the lists itself, inside its own bounds: a frame widget around it would stand
// between the field and its label for a screen reader.
class SunkenLine : public QLineEdit {
public:
    explicit SunkenLine(QWidget* parent) : QLineEdit(parent) {
        setReadOnly(true);
        setFrame(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setTextMargins(kEdge, kEdge, kEdge, kEdge);
        // The line fills every pixel of itself, so a new text repaints only the line, not the window's
        // skin behind it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        QPainter p(this);
        DrawSunkenEdge(p, rect(), palette());
    }

private:
    static constexpr int kEdge = 2;
};

} // namespace

TEdit::TEdit(TForm* parent) : TWinControl(parent) {
    Constructed();
}

QWidget* TEdit::MakeWidget(QWidget* window) {
    return new SunkenLine(window);
}

void TEdit::WidgetMade() {
    if (!text_.empty())
        showText();
}

QLineEdit* TEdit::Line() const {
    return static_cast<QLineEdit*>(Widget());
}

AnsiString TEdit::Text() const {
    return text_;
}

void TEdit::SetText(const AnsiString& text) {
    if (text_ == text)
        return;
    text_ = text;
    if (HasWidget())
        showText();
}

void TEdit::showText() {
    QLineEdit* line = Line();
    line->setText(ToQString(text_));
    line->setCursorPosition(0);
}
