#include "ListBox.h"

#include "Application.h"
#include "Exceptions.h"
#include "Fonts.h"
#include "Form.h"
#include "FormWindow.h"
#include "ListRowPainter.h"
#include "QtText.h"
#include "SunkenEdge.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

// The rows as Qt sees them: their texts, converted only when a row is shown, so that filling a list makes
// no object per row.
class ListRows : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= Count())
            return {};
        if (role == Qt::DisplayRole)
            return ToQString(Text(index.row()));
        if (role == Qt::SizeHintRole)
            return QSize(1, height_);
        return {};
    }
    const std::vector<AnsiString>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const AnsiString& Text(int row) const { return items_[static_cast<std::size_t>(row)]; }
    void SetItems(std::vector<AnsiString> items) {
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
    }
    int Height() const { return height_; }
    // The rows keep their texts and the selection but take a new height.
    void SetHeight(int height) {
        emit layoutAboutToBeChanged();
        height_ = height;
        emit layoutChanged();
    }

private:
    std::vector<AnsiString> items_;
    int height_ = 13;
};

class ListWidget : public QListView {
public:
    ListWidget(TListBox* owner, ListRows& rows, QWidget* parent)
        : QListView(parent), owner_(owner), rows_(rows) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(true);
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setFocusPolicy(Qt::StrongFocus);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTextElideMode(Qt::ElideNone);
    }

    // The view takes its rows and its row painter when it first shows, or when the program selects a row:
    // connecting a view to them is most of what making a list costs, and a list never shown needs
    // neither. Qt polishes a window's hidden children with it, so polishing is too early a sign.
    void AttachRows() {
        if (model() == &rows_)
            return;
        // Qt's own painter goes first, so that taking it off the list's signals is not looked up by name.
        delete itemDelegate();
        setItemDelegate(new ListRowPainter(this));
        setModel(&rows_);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Show)
            AttachRows();
        // The frame is the windowed controls' sunken edge; the style strokes it as lines.
        if (e->type() == QEvent::Paint && PaintSunkenFrame(*this))
            return true;
        return QListView::event(e);
    }
    // Qt paints every row that meets the bounding box of what needs painting, so a new selection from row
    // 2 to row 17 would paint sixteen rows for two: each run of rows that meets the area is painted on its
    // own, every row once. What lies outside the area is clipped away either way.
    void paintEvent(QPaintEvent* e) override {
        const QRegion& area = e->region();
        const int height = rows_.Height();
        if (area.rectCount() < 2 || height <= 0 || model() != &rows_)
            return QListView::paintEvent(e);
        const int offset = verticalOffset();
        std::vector<std::pair<int, int>> runs; // first and last row of each run, top to bottom
        for (const QRect& r : area)
            runs.emplace_back((r.top() + offset) / height, (r.bottom() + offset) / height);
        std::sort(runs.begin(), runs.end());
        std::size_t kept = 0;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            if (runs[i].first <= runs[kept].second + 1)
                runs[kept].second = std::max(runs[kept].second, runs[i].second);
            else
                runs[++kept] = runs[i];
        }
        runs.resize(kept + 1);
        const int width = viewport()->width();
        for (const auto& [first, last] : runs) {
            QPaintEvent part(QRect(0, first * height - offset, width, (last - first + 1) * height));
            QListView::paintEvent(&part);
        }
    }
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
    ListRows& rows_;
};

void ListWidget::keyPressEvent(QKeyEvent* e) {
    const int n = rows_.Count();
    if (n == 0)
        return QAbstractScrollArea::keyPressEvent(e);
    const int cur = owner_->itemIndex_;
    const int page = std::max(viewport()->height() / rows_.Height() - 1, 1);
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
            const QString text = ToQString(rows_.Text(row));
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

TListBox::TListBox(TForm* parent) : TWinControl(parent), rows_(std::make_unique<ListRows>()) {
    Constructed();
}

// The view goes before the rows it shows.
TListBox::~TListBox() {
    DestroyWidget();
}

QWidget* TListBox::MakeWidget(QWidget* window) {
    return new ListWidget(this, *rows_, window);
}

void TListBox::WidgetMade() {
    if (itemIndex_ >= 0)
        showSelection();
}

ListWidget* TListBox::list() const {
    return static_cast<ListWidget*>(Widget());
}

const std::vector<AnsiString>& TListBox::Items() const {
    return rows_->Items();
}

int TListBox::Count() const {
    return rows_->Count();
}

int TListBox::ItemHeight() const {
    return rows_->Height();
}

void TListBox::SetItems(std::vector<AnsiString> items) {
    rows_->SetItems(std::move(items));
    itemIndex_ = -1;
}

// Out of line, so that the check a click makes a thousand times sets up no frame (nor, hardened, a stack
// canary) for the message it builds only on failure.
[[noreturn, gnu::noinline, gnu::cold]] static void throwListIndexError(int index) {
    throw EListError(FmtStr("List index out of bounds (%d)", index));
}

bool TListBox::Selected(int index) const {
    if (index < 0 || index >= Count())
        throwListIndexError(index);
    return index == itemIndex_;
}

void TListBox::SetItemIndex(int index) {
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    // A list not made yet shows its selection as it is made.
    if (HasWidget())
        showSelection();
}

void TListBox::showSelection() {
    ListWidget* view = list();
    view->AttachRows();
    if (itemIndex_ < 0) {
        view->clearSelection();
        return;
    }
    const QModelIndex row = rows_->index(itemIndex_);
    view->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(row);
}

void TListBox::userSelects(int index) {
    SetItemIndex(index);
    if (OnClick)
        Application->Dispatch([this] { OnClick(this); });
}

int TListBox::rowAt(int y) const {
    ListWidget* view = list();
    view->AttachRows(); // a list still hidden may be pressed all the same
    return view->indexAt(QPoint(2, y)).row();
}

void TListBox::SetItemHeight(int height) {
    rows_->SetHeight(height);
}

void TListBox::ChangeScale(int m, int d) {
    TWinControl::ChangeScale(m, d);
    SetItemHeight(MulDivRound(ItemHeight(), m, d));
}

int TListBox::TextRoom() const {
    const ListWidget* view = list();
    const int barWidth = view->verticalScrollBar()->sizeHint().width();
    return Width() - 2 * view->frameWidth() - barWidth -
           2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
}

int TListBox::TextWidth(int index) const {
    return QFontMetrics(list()->font())
        .horizontalAdvance(ToQString(Items().at(static_cast<std::size_t>(index))));
}
