#include "ListBox.h"

#include "Application.h"
#include "Exceptions.h"
#include "Fonts.h"
#include "Form.h"
#include "FormWindow.h"
#include "QtText.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

class ListWidget : public QListWidget {
public:
    ListWidget(TListBox* owner, QWidget* parent) : QListWidget(parent), owner_(owner) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(true);
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setFocusPolicy(Qt::StrongFocus);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTextElideMode(Qt::ElideNone);
    }

protected:
    // The list selects on its own only through userSelects; Qt's own mouse and key handling would also
    // signal the program's changes and skip a click on the selected row.
    void mousePressEvent(QMouseEvent* e) override {
        setFocus(Qt::MouseFocusReason);
        if (e->button() == Qt::LeftButton)
            track(e->position().toPoint().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) {
            const int row =
                owner_->rowAt(std::clamp(e->position().toPoint().y(), 0, viewport()->height() - 1));
            if (row >= 0 && row != owner_->itemIndex_)
                owner_->userSelects(row);
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            track(e->position().toPoint().y());
    }
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override {
        // Gaining the focus selects nothing.
        QAbstractScrollArea::focusInEvent(e);
        viewport()->update();
    }

private:
    void track(int y) {
        const int row = owner_->rowAt(y);
        if (row >= 0)
            owner_->userSelects(row);
    }
    TListBox* owner_;
};

void ListWidget::keyPressEvent(QKeyEvent* e) {
    const int n = owner_->Count();
    if (n == 0)
        return QAbstractScrollArea::keyPressEvent(e);
    const int cur = owner_->itemIndex_;
    const int page = std::max(viewport()->height() / owner_->itemHeight_ - 1, 1);
    int next = cur;
    switch (e->key()) {
    case Qt::Key_Down:
        next = cur < 0 ? 0 : std::min(cur + 1, n - 1);
        break;
    case Qt::Key_Up:
        next = cur < 0 ? 0 : std::max(cur - 1, 0);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = n - 1;
        break;
    case Qt::Key_PageDown:
        next = cur < 0 ? 0 : std::min(cur + page, n - 1);
        break;
    case Qt::Key_PageUp:
        next = cur < 0 ? 0 : std::max(cur - page, 0);
        break;
    default: {
        const QString typed = e->text();
        if (typed.size() != 1 || !typed[0].isPrint() ||
            (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QAbstractScrollArea::keyPressEvent(e);
        // The next row that starts with the character, cycling round.
        const QChar c = typed[0].toCaseFolded();
        next = -1;
        for (int step = 1; step <= n; ++step) {
            const int row = (std::max(cur, -1) + step) % n;
            const QString text = ToQString(owner_->items_[static_cast<std::size_t>(row)]);
            if (!text.isEmpty() && text[0].toCaseFolded() == c) {
                next = row;
                break;
            }
        }
        if (next < 0)
            return;
        break;
    }
    }
    if (next != cur)
        owner_->userSelects(next);
}

TListBox::TListBox(TForm* parent) : TWinControl(parent, new ListWidget(this, parent->Window())) {
    list_ = static_cast<ListWidget*>(Widget());
}

TListBox::~TListBox() = default;

void TListBox::SetItems(std::vector<AnsiString> items) {
    items_ = std::move(items);
    list_->clear();
    for (const AnsiString& s : items_) {
        auto* item = new QListWidgetItem(ToQString(s), list_);
        item->setSizeHint(QSize(1, itemHeight_));
    }
    itemIndex_ = -1;
}

bool TListBox::Selected(int index) const {
    if (index < 0 || index >= Count())
        throw EListError(FmtStr("List index out of bounds (%d)", index));
    return index == itemIndex_;
}

void TListBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    if (itemIndex_ < 0) {
        list_->clearSelection();
        return;
    }
    QListWidgetItem* item = list_->item(itemIndex_);
    list_->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    list_->scrollToItem(item);
}

void TListBox::userSelects(int index) {
    SetItemIndex(index);
    if (OnClick)
        Application->Dispatch([this] { OnClick(this); });
}

int TListBox::rowAt(int y) const {
    QListWidgetItem* item = list_->itemAt(QPoint(2, y));
    return item ? list_->row(item) : -1;
}

void TListBox::SetItemHeight(int height) {
    itemHeight_ = height;
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setSizeHint(QSize(1, height));
}

void TListBox::ChangeScale(int m, int d) {
    TWinControl::ChangeScale(m, d);
    SetItemHeight(MulDivRound(itemHeight_, m, d));
}

int TListBox::TextRoom() const {
    const QScrollBar* bar = list_->verticalScrollBar();
    const int barWidth = bar->sizeHint().width();
    return Width() - 2 * list_->frameWidth() - barWidth -
           2 * list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
}

int TListBox::TextWidth(int index) const {
    return QFontMetrics(list_->font())
        .horizontalAdvance(ToQString(items_.at(static_cast<std::size_t>(index))));
}
