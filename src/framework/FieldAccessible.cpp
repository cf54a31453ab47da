#include "FieldAccessible.h"

#include "FieldLabels.h"
#include "GraphicControl.h"
#include "QtText.h"
#include "RichBoxText.h"
#include "TextBoundaries.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

namespace {

// The widget-independent part: name, state, relations and the text's pieces. The widget gives the
// text, the caret, the selection and the geometry.
class FieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit FieldAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // No editable-text interface: every field is read-only, and a reader must not write into it.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return fullText();
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (TGraphicControl* label = LabelOf(widget()))
                return ToQString(label->AccessibleText());
            return {};
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }

    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto out = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            if (TGraphicControl* label = LabelOf(widget()))
                out.append({AccessibleOf(label), QAccessible::Label});
        return out;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Text -------------------------------------------------------------------------------------------
    int characterCount() const override { return int(fullText().size()); }
    QString text(int startOffset, int endOffset) const override {
        // A rich box lays its text out before giving it: one text per call.
        const QString t = fullText();
        const int n = int(t.size());
        const int s = std::clamp(startOffset, 0, n);
        const int e = std::clamp(endOffset < 0 ? n : endOffset, s, n);
        return t.mid(s, e - s);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return answer(boundaries().At(offset, type), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        return answer(boundaries().Before(offset, type), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        return answer(boundaries().After(offset, type), start, end);
    }
    // The fields carry no attributes, so the whole text is one run. An empty run at each offset, as
    // Qt's line edit answers, makes a reader that joins the runs stop one character short.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    void scrollToSubstring(int, int) override {}

protected:
    virtual QString fullText() const = 0;
    virtual std::vector<int> lineStarts() const { return {}; }
    int clampOffset(int offset) const { return std::clamp(offset, 0, characterCount()); }

private:
    TextBoundaries boundaries() const { return TextBoundaries(fullText(), lineStarts()); }
    static QString answer(const TextPiece& piece, int* start, int* end) {
        *start = piece.start;
        *end = piece.end;
        return piece.text;
    }
};

class LineAccessible : public FieldAccessible {
public:
    explicit LineAccessible(QLineEdit* line) : FieldAccessible(line) {}

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && line()->hasSelectedText()) {
            *start = int(line()->selectionStart());
            *end = *start + int(line()->selectedText().size());
        }
    }
    int selectionCount() const override { return line()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            line()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        const int s = clampOffset(start), e = clampOffset(end);
        line()->setSelection(s, e - s);
    }
    int cursorPosition() const override { return line()->cursorPosition(); }
    void setCursorPosition(int position) override { line()->setCursorPosition(clampOffset(position)); }

    QRect characterRect(int offset) const override {
        const QString t = fullText();
        const int o = std::clamp(offset, 0, int(t.size()));
        const QFontMetrics fm = line()->fontMetrics();
        const QRect inner = line()->contentsRect().marginsRemoved(line()->textMargins());
        const int x = inner.left() + fm.horizontalAdvance(t.left(o));
        const int w = o < t.size() ? fm.horizontalAdvance(t.mid(o, 1)) : 1;
        const QRect r(x, inner.top() + (inner.height() - fm.height()) / 2, w, fm.height());
        return QRect(line()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint p = line()->mapFromGlobal(point);
        return line()->rect().contains(p) ? line()->cursorPositionAt(p) : -1;
    }

protected:
    QString fullText() const override { return line()->text(); }

private:
    QLineEdit* line() const { return static_cast<QLineEdit*>(widget()); }
};

class BoxAccessible : public FieldAccessible {
public:
    explicit BoxAccessible(QTextEdit* box) : FieldAccessible(box) {}

    QAccessible::State state() const override {
        QAccessible::State s = FieldAccessible::state();
        s.multiLine = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = box()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0)
            return;
        QTextCursor c = box()->textCursor();
        c.clearSelection();
        box()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        QTextCursor c = box()->textCursor();
        c.setPosition(clampOffset(start));
        c.setPosition(clampOffset(end), QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor c = box()->textCursor();
        c.setPosition(clampOffset(position));
        box()->setTextCursor(c);
    }

    QRect characterRect(int offset) const override {
        const QString t = fullText();
        const int o = std::clamp(offset, 0, int(t.size()));
        QTextCursor c(box()->document());
        c.setPosition(o);
        QRect r = box()->cursorRect(c);
        r.setWidth(o < t.size() ? box()->fontMetrics().horizontalAdvance(t.mid(o, 1)) : 1);
        return QRect(box()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint p = box()->viewport()->mapFromGlobal(point);
        return box()->viewport()->rect().contains(p) ? box()->cursorForPosition(p).position() : -1;
    }

protected:
    QString fullText() const override {
        SettleRichBox(box());
        return box()->document()->toPlainText();
    }
    // The lines as the box wraps them, so that a reader reads a description line by line.
    std::vector<int> lineStarts() const override {
        std::vector<int> out;
        for (QTextBlock b = box()->document()->begin(); b.isValid(); b = b.next()) {
            const QTextLayout* layout = b.layout();
            if (!layout || layout->lineCount() == 0) {
                out.push_back(b.position());
                continue;
            }
            for (int i = 0; i < layout->lineCount(); ++i)
                out.push_back(b.position() + layout->lineAt(i).textStart());
        }
        return out;
    }

private:
    QTextEdit* box() const { return static_cast<QTextEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* MakeFieldAccessible(QObject* object) {
    if (auto* line = qobject_cast<QLineEdit*>(object))
        return new LineAccessible(line);
    if (auto* box = qobject_cast<QTextEdit*>(object))
        return new BoxAccessible(box);
    return nullptr;
}
