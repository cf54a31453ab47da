#include "Edit.h"

#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QLineEdit>

namespace {

QLineEdit* makeLine(QWidget* parent) {
    auto* line = new QLineEdit(parent);
    line->setReadOnly(true);
    line->setFrame(true);
    line->setContextMenuPolicy(Qt::NoContextMenu);
    return line;
}

} // namespace

TEdit::TEdit(TForm* parent) : TWinControl(parent, makeLine(parent->Window())) {}

AnsiString TEdit::Text() const {
    return FromQString(static_cast<QLineEdit*>(Widget())->text());
}

void TEdit::SetText(const AnsiString& text) {
    auto* line = static_cast<QLineEdit*>(Widget());
    const QString q = ToQString(text);
    if (line->text() == q)
        return;
    line->setText(q);
    line->setCursorPosition(0);
}
