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
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->document()->setDocumentMargin(1);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

QTextEdit* box(const TWinControl* c) {
    return static_cast<QTextEdit*>(c->Widget());
}

} // namespace

TRichEdit::TRichEdit(TForm* parent) : TWinControl(parent, makeBox(parent->Window())) {
    applyScrolling();
}

void TRichEdit::SetText(const AnsiString& text) {
    if (text_ == text)
        return;
    text_ = text;
    QString q = ToQString(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box(this)->setPlainText(q);
}

void TRichEdit::Clear() {
    text_.clear();
    box(this)->clear();
}

void TRichEdit::AddLine(const AnsiString& text) {
    QTextCursor cursor(box(this)->document());
    cursor.movePosition(QTextCursor::End);
    // The box ends in an empty paragraph after every appended line; the new line goes into it.
    if (!cursor.block().text().isEmpty()) {
        cursor.insertBlock();
        text_ += "\r\n";
    }
    cursor.insertText(ToQString(text));
    cursor.insertBlock();
    text_ += text + "\r\n";
}

void TRichEdit::SetScrollBars(TScrollStyle style) {
    scrollBars_ = style;
    applyScrolling();
}

void TRichEdit::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    applyScrolling();
}

void TRichEdit::applyScrolling() {
    QTextEdit* b = box(this);
    b->setLineWrapMode(wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    // Wrapped text never runs past the right edge, so it never needs a horizontal bar.
    const bool horizontal = (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && !wordWrap_;
    b->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    b->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
