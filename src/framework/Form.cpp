#include "Form.h"

#include "Application.h"
#include "Exceptions.h"
#include "FormWindow.h"
#include "GraphicControl.h"
#include "QtIcon.h"
#include "QtText.h"
#include "WinControl.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <unordered_map>

namespace {

std::vector<TForm*>& allForms() {
    static std::vector<TForm*> forms;
    return forms;
}

QMargins g_margins;
bool g_marginsKnown = false;

TShiftState shiftOf(const QMouseEvent* e) {
    TShiftState s;
    s.Shift = e->modifiers() & Qt::ShiftModifier;
    s.Ctrl = e->modifiers() & Qt::ControlModifier;
    s.Alt = e->modifiers() & Qt::AltModifier;
    s.Left = e->buttons() & Qt::LeftButton;
    s.Right = e->buttons() & Qt::RightButton;
    s.Middle = e->buttons() & Qt::MiddleButton;
    return s;
}

QRect toQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// Positions we asked the window manager for and whose notices have not come back yet. A notice is ours
// while any of them is pending (the manager may report positions in between); only a notice that comes
// when none is pending is the user moving the window.
struct PendingMoves {
    std::deque<std::pair<QPoint, qint64>> moves;
    void add(QPoint p) { moves.emplace_back(p, QDateTime::currentMSecsSinceEpoch()); }
    bool consume(QPoint p) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        while (!moves.empty() && now - moves.front().second > 1000)
            moves.pop_front();
        for (auto it = moves.begin(); it != moves.end(); ++it)
            if (it->first == p) {
                moves.erase(moves.begin(), it + 1);
                return true;
            }
        return !moves.empty();
    }
};

std::unordered_map<const FormWindow*, PendingMoves>& pendingMoves() {
    static std::unordered_map<const FormWindow*, PendingMoves> map;
    return map;
}

} // namespace

// FormWindow -----------------------------------------------------------------------------------------

FormWindow::FormWindow(TForm* form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form) {
    setMouseTracking(true);
    // The windowless controls and the background have no context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FormWindow::Resize(int width, int height) {
    // The pixels come with the first paint: a window that is never shown costs no surface.
    buffer_ = QImage();
    invalid_ = QRegion(0, 0, width, height);
    setFixedSize(width, height);
}

QImage& FormWindow::Buffer() {
    if (buffer_.isNull()) {
        buffer_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        buffer_.fill(Qt::black);
    }
    return buffer_;
}

void FormWindow::Invalidate(const QRect& r) {
    invalid_ += r;
    update(r);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    const QRegion todo = invalid_ & event->region();
    if (!todo.isEmpty()) {
        invalid_ -= todo;
        const QRect b = todo.boundingRect();
        form_->PaintControls({b.left(), b.top(), b.right() + 1, b.bottom() + 1});
    }
    QPainter p(this);
    // On a dense screen Qt scales the surface by the device pixel ratio: each of its pixels becomes a
    // sharp block (uneven ones at a fractional ratio), never a blend of its neighbours.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : event->region())
        p.drawImage(r, Buffer(), r);
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    if (TGraphicControl* c = form_->ControlAt({p.x(), p.y()}))
        Application->Dispatch([&] { c->WMLButtonDown(p.x() - c->Left(), p.y() - c->Top(), shiftOf(e)); });
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    if (TGraphicControl* c = form_->ControlAt({p.x(), p.y()}))
        Application->Dispatch([&] { c->WMLButtonDblClk(p.x() - c->Left(), p.y() - c->Top(), shiftOf(e)); });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    TGraphicControl* c = Application->CaptureControl();
    if (!c)
        c = form_->ControlAt({p.x(), p.y()});
    if (c)
        Application->Dispatch([&] { c->WMLButtonUp(p.x() - c->Left(), p.y() - c->Top(), shiftOf(e)); });
    if (!Application->CaptureControl())
        Application->SetHotControl(rect().contains(p) ? form_->ControlAt({p.x(), p.y()}) : nullptr);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    TGraphicControl* c = Application->CaptureControl();
    if (!c) {
        c = rect().contains(p) ? form_->ControlAt({p.x(), p.y()}) : nullptr;
        Application->SetHotControl(c);
    }
    if (c)
        Application->Dispatch([&] { c->MouseMove(shiftOf(e), p.x() - c->Left(), p.y() - c->Top()); });
}

void FormWindow::leaveEvent(QEvent*) {
    if (!Application->CaptureControl())
        Application->LeaveControlsOf(form_);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides: its close sequence hides it or ends the program.
    e->ignore();
    form_->Close();
}

void FormWindow::moveEvent(QMoveEvent*) {
    if (placing_ || !isVisible())
        return;
    const QPoint client = geometry().topLeft();
    if (!pendingMoves()[this].consume(client))
        form_->userMoved(client.x(), client.y());
}

void FormWindow::showEvent(QShowEvent*) {
    for (int ms : {0, 30, 100, 250, 600, 1500})
        QTimer::singleShot(ms, this, [this] { learnMargins(); });
}

void FormWindow::learnMargins() {
    if (g_marginsKnown || !windowHandle() || !isVisible())
        return;
    const QMargins m = windowHandle()->frameMargins();
    if (m.isNull())
        return;
    g_margins = m;
    g_marginsKnown = true;
    for (TForm* f : allForms())
        f->marginsLearned();
}

// TForm ----------------------------------------------------------------------------------------------

TForm::TForm() : window_(std::make_unique<FormWindow>(this)) {
    allForms().push_back(this);
}

TForm::~TForm() {
    auto& forms = allForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (Application)
        Application->LeaveControlsOf(this);
    pendingMoves().erase(window_.get());
}

void TForm::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    window_->setWindowTitle(ToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    window_->Resize(width, height);
}

void TForm::SetIcon(const TRgbImage& icon) {
    window_->setWindowIcon(ToQIcon(icon));
}

int TForm::Width() const {
    return clientWidth_ + g_margins.left() + g_margins.right();
}
int TForm::Height() const {
    return clientHeight_ + g_margins.top() + g_margins.bottom();
}

void TForm::SetLeft(int left) {
    left_ = left;
    centredOnly_ = false;
    if (visible_)
        applyGeometry();
}

void TForm::SetTop(int top) {
    top_ = top;
    centredOnly_ = false;
    if (visible_)
        applyGeometry();
}

void TForm::applyGeometry() {
    const QRect target(left_ + g_margins.left(), top_ + g_margins.top(), clientWidth_, clientHeight_);
    if (window_->isVisible() && window_->geometry().topLeft() != target.topLeft())
        pendingMoves()[window_.get()].add(target.topLeft());
    window_->placing_ = true;
    window_->setGeometry(target);
    window_->placing_ = false;
}

void TForm::centre() {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    left_ = std::max((desktop.width() - Width()) / 2, 0);
    top_ = std::max((desktop.height() - Height()) / 2, 0);
    centredOnly_ = true;
}

void TForm::marginsLearned() {
    if (!visible_)
        return;
    if (centredOnly_)
        centre();
    applyGeometry();
}

void TForm::userMoved(int clientX, int clientY) {
    left_ = clientX - g_margins.left();
    top_ = clientY - g_margins.top();
    centredOnly_ = false;
}

void TForm::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    if (visible) {
        if (!shownOnce_) {
            shownOnce_ = true;
            centre();
        }
        applyGeometry();
        window_->show();
        window_->raise();
        window_->activateWindow();
    } else {
        if (Application)
            Application->LeaveControlsOf(this);
        window_->hide();
    }
}

void TForm::Close() {
    TCloseAction action = TCloseAction::caHide;
    if (OnClose)
        Application->Dispatch([&] { OnClose(this, action); });
    if (action == TCloseAction::caNone)
        return;
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    else if (action == TCloseAction::caMinimize)
        window_->showMinimized();
    else
        Hide();
}

int TForm::ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

void TForm::ScaleToScreen() {
    constexpr int kLayoutPixelsPerInch = 96;
    const int dpi = ScreenPixelsPerInch();
    if (!scaled_ || scaledToScreen_ || dpi == kLayoutPixelsPerInch)
        return;
    scaledToScreen_ = true;
    SetClientSize(MulDivRound(clientWidth_, dpi, kLayoutPixelsPerInch),
                  MulDivRound(clientHeight_, dpi, kLayoutPixelsPerInch));
    font_.Height = MulDivRound(font_.Height, dpi, kLayoutPixelsPerInch);
    for (TGraphicControl* c : graphics_)
        c->ChangeScale(dpi, kLayoutPixelsPerInch);
    for (TWinControl* c : windowed_)
        c->ChangeScale(dpi, kLayoutPixelsPerInch);
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control && (!control->Visible() || !control->Enabled()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    activeControl_ = control;
    if (control)
        control->SetFocus();
}

bool TForm::Active() const {
    return window_->isActiveWindow();
}

namespace {

TPixelBuffer pixelsOf(QImage& img) {
    return {reinterpret_cast<Rgb32*>(img.bits()), img.width(), img.height(),
            static_cast<int>(img.bytesPerLine() / 4)};
}

} // namespace

TPixelBuffer TForm::Buffer() {
    return pixelsOf(window_->Buffer());
}

TPixelBuffer TForm::BufferIfAny() {
    return window_->HasBuffer() ? pixelsOf(window_->Buffer()) : TPixelBuffer{};
}

void TForm::InvalidateRect(const TRect& r) {
    window_->Invalidate(toQRect(r));
}
void TForm::Flush(const TRect& r) {
    window_->Flush(toQRect(r));
}

TGraphicControl* TForm::ControlAt(TPoint p) const {
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(p))
            return *it;
    return nullptr;
}

void TForm::PaintControls(const TRect& r) {
    struct Painting {
        explicit Painting(TApplication* a) : app(a) {
            if (app)
                ++app->painting_;
        }
        ~Painting() {
            if (app)
                --app->painting_;
        }
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;
        TApplication* app;
    } painting(Application);
    QImage& img = window_->Buffer();
    QPainter(&img).fillRect(toQRect(r), QColor::fromRgb(ColorToRGB(Color)));
    for (TGraphicControl* c : graphics_) {
        if (!c->Visible())
            continue;
        const TRect b = c->BoundsRect();
        const TRect clip{std::max(b.Left, r.Left), std::max(b.Top, r.Top), std::min(b.Right, r.Right),
                         std::min(b.Bottom, r.Bottom)};
        if (clip.IsEmpty())
            continue;
        c->Canvas().SetArea({b.Left, b.Top}, clip);
        Application->DispatchInPaint([c] { c->Paint(); });
        c->Canvas().SetArea({b.Left, b.Top}, b);
    }
}

void TForm::UpdateTabOrder() {
    std::vector<TWinControl*> chain = windowed_;
    std::stable_sort(chain.begin(), chain.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i]->Widget(), chain[i + 1]->Widget());
}
