#include "RichEdit.h"

#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace {

QTextEdit* makeBox(QWidget* parent) {
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->document()->setDocumentMargin(1);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

QTextEdit* box(const TWinControl* c) {
    return static_cast<QTextEdit*>(c->Widget());
}

} // namespace

TRichEdit::TRichEdit(TForm* parent) : TWinControl(parent, makeBox(parent->Window())) {}

AnsiString TRichEdit::Text() const {
    QString plain = box(this)->toPlainText();
    plain.replace(QChar('\n'), QStringLiteral("\r\n"));
    return FromQString(plain);
}

void TRichEdit::SetText(const AnsiString& text) {
    if (Text() == text)
        return;
    QString q = ToQString(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box(this)->setPlainText(q);
}

void TRichEdit::Clear() {
    box(this)->clear();
}

void TRichEdit::AddLine(const AnsiString& text) {
    QTextCursor cursor(box(this)->document());
    cursor.movePosition(QTextCursor::End);
    // The box ends in an empty paragraph after every appended line; the new line goes into it.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    cursor.insertText(ToQString(text));
    cursor.insertBlock();
}
