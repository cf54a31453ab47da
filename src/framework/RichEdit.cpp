#include "RichEdit.h"

#include "Form.h"
#include "FormWindow.h"
#include "KeptScrollBar.h"
#include "PopupMenu.h"
#include "QtText.h"
#include "RichBoxText.h"
#include "SunkenEdge.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

// The Qt side of a rich edit: Qt's own context menu and rich-text copy give way to the control's.
class RichBox : public QTextEdit {
public:
    explicit RichBox(QWidget* parent) : QTextEdit(parent) {}
    // The box is made before its owner and goes with it, so it knows the owner only once the owner is
    // whole.
    void Attach(TRichEdit* owner) { owner_ = owner; }
    void Settle() {
        if (owner_)
            owner_->finishAppending();
    }

protected:
    bool event(QEvent* e) override {
        // Whatever reaches the box sees its text laid out.
        Settle();
        // What a text does to the bar holds for one size and font of the box.
        if (owner_ && (e->type() == QEvent::Resize || e->type() == QEvent::FontChange ||
                       e->type() == QEvent::StyleChange))
            owner_->barAfter_.clear();
        // A scroll area leaves a right click on its frame to its parent; the frame is the box's own too.
        if (e->type() == QEvent::ContextMenu) {
            contextMenuEvent(static_cast<QContextMenuEvent*>(e));
            return true;
        }
        // The frame is the sunken edge of the windowed controls.
        if (e->type() == QEvent::Paint && PaintSunkenFrame(*this))
            return true;
        return QTextEdit::event(e);
    }
    // Qt tells the mouse from the keyboard only here, not in customContextMenuRequested.
    void contextMenuEvent(QContextMenuEvent* e) override {
        e->accept();
        const QPoint at = e->reason() == QContextMenuEvent::Mouse ? e->globalPos() : mapToGlobal(QPoint());
        owner_->popupAt(at.x(), at.y());
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Shift+F10 reaches Qt only as a key press, never as a context-menu request.
        if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
            e->accept();
            const QPoint at = mapToGlobal(QPoint());
            owner_->popupAt(at.x(), at.y());
            return;
        }
        if (e->matches(QKeySequence::Copy)) {
            e->accept();
            owner_->CopyToClipboard();
            return;
        }
        QTextEdit::keyPressEvent(e);
    }
    // A new text that brings or takes the scroll bar narrows or widens the viewport from within Qt's scroll
    // bar adjustment, which lays the text out for the new width itself right after; laying it out here as
    // well would do it twice.
    void resizeEvent(QResizeEvent* e) override {
        if (owner_ && owner_->showingText_ && e->size().height() == e->oldSize().height())
            return;
        QTextEdit::resizeEvent(e);
    }
    // The box's own menu takes the focus for as long as it is open; the selection stays drawn meanwhile,
    // and the focus comes back when the menu closes.
    void focusOutEvent(QFocusEvent* e) override {
        if (e->reason() == Qt::PopupFocusReason)
            return;
        QTextEdit::focusOutEvent(e);
    }

private:
    TRichEdit* owner_ = nullptr;
};

void SettleRichBox(QTextEdit* box) {
    if (auto* rich = dynamic_cast<RichBox*>(box))
        rich->Settle();
}

namespace {

QTextEdit* makeBox(QWidget* parent) {
    auto* box = new RichBox(parent);
    box->setReadOnly(true);
    box->setAcceptRichText(false);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setVerticalScrollBar(new KeptScrollBar);
    box->document()->setDocumentMargin(1);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Nobody edits the box, so a new text leaves nothing to undo.
    box->setUndoRedoEnabled(false);
    QTextDocument* doc = box->document();
    // A paragraph keeps the glyphs its layout shaped, so placing the cursor and painting do not shape
    // it again; any later layout starts afresh.
    QObject::connect(doc, &QTextDocument::contentsChange, box, [doc](int from, int, int added) {
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= from + added; b = b.next())
            b.layout()->setCacheEnabled(true);
    });
    return box;
}

QTextEdit* box(const TWinControl* c) {
    return static_cast<QTextEdit*>(c->Widget());
}

} // namespace

TRichEdit::TRichEdit(TForm* parent) : TWinControl(parent) {
    HideSelectionWithoutFocus();
    Constructed();
}

QWidget* TRichEdit::MakeWidget(QWidget* window) {
    return makeBox(window);
}

void TRichEdit::WidgetMade() {
    // The windowed controls refuse context menus; the box has its own.
    box(this)->setContextMenuPolicy(Qt::DefaultContextMenu);
    static_cast<RichBox*>(box(this))->Attach(this);
    applyScrolling();
    appending_ = false;
    if (!text_.empty())
        showText();
}

TRichEdit::~TRichEdit() = default;

void TRichEdit::appendLater() {
    if (appending_)
        return;
    appending_ = true;
    // A box not made yet takes the whole text as it is made.
    if (!HasWidget())
        return;
    // Only a nudge: the box lays the text out as this call reaches it, as it does for anything that
    // reaches it, and only while its owner is there; the call itself must not hold on to this control.
    QMetaObject::invokeMethod(
        box(this), [] {}, Qt::QueuedConnection);
}

void TRichEdit::finishAppending() {
    if (!appending_)
        return;
    appending_ = false;
    showText();
}

void TRichEdit::showText() {
    QString q = ToQString(text_);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextEdit* b = box(this);
    QScrollBar* bar = b->verticalScrollBar();
    // A new text shows from its start.
    bar->setValue(0);
    b->horizontalScrollBar()->setValue(0);
    const std::pair<std::size_t, bool> before{std::hash<std::string>{}(text_), bar->isVisibleTo(b)};
    const auto known = barAfter_.find(before);
    // A text that took the bar in or out before does so again: the bar turns first and the text is laid
    // out once, for the width that is left, instead of for the old width and then again.
    // Only the vertical bar turns: a wrapped box has no horizontal one.
    const bool turnFirst = known != barAfter_.end() && known->second != before.second && b->isVisible() &&
                           b->lineWrapMode() == QTextEdit::WidgetWidth &&
                           b->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                           b->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    // One edit in place of emptying and filling, so the document is laid out once. The new text goes in
    // after the old, which then goes: the box's cursor, at the start unless the user moved it, stays
    // there and need not be set again, which would redo the cursor's whole update.
    QTextDocument* doc = b->document();
    if (turnFirst)
        doc->setPageSize(QSizeF(0, 0)); // lays nothing out until the bar has turned
    const int oldEnd = doc->characterCount() - 1;
    QTextCursor edit(doc);
    showingText_ = !turnFirst;
    edit.beginEditBlock();
    edit.movePosition(QTextCursor::End);
    edit.insertText(q);
    edit.setPosition(0);
    edit.setPosition(oldEnd, QTextCursor::KeepAnchor);
    edit.removeSelectedText();
    edit.endEditBlock();
    showingText_ = false;
    if (turnFirst) {
        b->setVerticalScrollBarPolicy(known->second ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        b->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (doc->pageSize().isNull())
            doc->setPageSize(QSizeF(b->viewport()->width(), -1));
    }
    // A hidden box turns its bar only once it shows.
    if (b->isVisible())
        barAfter_[before] = bar->isVisibleTo(b);
    doc->setModified(false);
    const QTextCursor shown = b->textCursor();
    if (shown.position() != 0 || shown.hasSelection())
        b->setTextCursor(QTextCursor(doc));
}

void TRichEdit::SetText(const AnsiString& text) {
    if (text_ == text)
        return;
    appending_ = false;
    text_ = text;
    if (HasWidget())
        showText();
}

void TRichEdit::Clear() {
    text_.clear();
    appendLater();
}

void TRichEdit::AddLine(const AnsiString& text) {
    // The box ends in an empty paragraph after every appended line; the new line goes into it.
    if (!text_.empty() && !text_.ends_with("\r\n"))
        text_ += "\r\n";
    text_ += text + "\r\n";
    appendLater();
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
    barAfter_.clear();
    if (!HasWidget())
        return;
    QTextEdit* b = box(this);
    b->setLineWrapMode(wordWrap_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    // Wrapped text never runs past the right edge, so it never needs a horizontal bar.
    const bool horizontal = (scrollBars_ == ssHorizontal || scrollBars_ == ssBoth) && !wordWrap_;
    b->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    b->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

AnsiString TRichEdit::SelText() const {
    if (!HasWidget())
        return {};
    const_cast<TRichEdit*>(this)->finishAppending();
    QString text = box(this)->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return FromQString(text);
}

void TRichEdit::CopyToClipboard() {
    if (!HasWidget())
        return;
    finishAppending();
    if (!box(this)->textCursor().hasSelection())
        return;
    QString text = ToQString(SelText());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Plain text only: Qt's own copy would offer the selection as HTML, Markdown and ODF too.
    auto* mime = new QMimeData;
    mime->setText(text);
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

void TRichEdit::popupAt(int screenX, int screenY) {
    if (popupMenu_)
        popupMenu_->Popup(screenX, screenY);
}
