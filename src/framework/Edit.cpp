#include "Edit.h"

#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// The line sits inside a frame of its own, since a line edit's own frame follows the style and would
// vanish on a black background; the frame draws the same sunken edge as the lists.
QFrame* makeFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(frame->frameWidth(), frame->frameWidth(), frame->frameWidth(),
                               frame->frameWidth());
    auto* line = new QLineEdit(frame);
    line->setReadOnly(true);
    line->setFrame(false);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    // The line fills every pixel of itself with its base colour, so a new text repaints only the line,
    // not the frame and the window's skin behind it.
    line->setAttribute(Qt::WA_OpaquePaintEvent);
    layout->addWidget(line);
    frame->setFocusProxy(line);
    return frame;
}

} // namespace

TEdit::TEdit(TForm* parent)
    : TWinControl(parent, makeFrame(parent->Window())), line_(Widget()->findChild<QLineEdit*>()) {}

AnsiString TEdit::Text() const {
    return FromQString(line_->text());
}

void TEdit::SetText(const AnsiString& text) {
    const QString q = ToQString(text);
    if (line_->text() == q)
        return;
    line_->setText(q);
    line_->setCursorPosition(0);
}
