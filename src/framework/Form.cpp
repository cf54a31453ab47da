#include "Form.h"

#include "Application.h"
#include "Exceptions.h"
#include "FormWindow.h"
#include "GraphicControl.h"
#include "QtIcon.h"
#include "QtText.h"
#include "WinControl.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

namespace {

std::vector<TForm*>& allForms() {
    static std::vector<TForm*> forms;
    return forms;
}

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

void FormWindow::Flush(const QRect& r) {
    // What the controls draw inside a paint lies within its area: the part this paint shows reaches the
    // screen with it, and the rest is either under an opaque widget or unchanged, since anything invalid
    // there waits for a paint of its own. Asked for again from inside the paint, Qt would paint the area,
    // and every widget over it, once more at the next turn of the event loop.
    if (!painting_)
        update(r);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    // The first paint follows the window manager's framing; the geometry may change only after it.
    QMetaObject::invokeMethod(
        this, [this] { learnFrame(); }, Qt::QueuedConnection);
    const QRegion todo = invalid_ & event->region();
    if (!todo.isEmpty()) {
        invalid_ -= todo;
        const QRect b = todo.boundingRect();
        painting_ = true;
        form_->PaintControls({b.left(), b.top(), b.right() + 1, b.bottom() + 1});
        painting_ = false;
    }
    QPainter p(this);
    // On a dense screen Qt scales the surface by the device pixel ratio: each of its pixels becomes a
    // sharp block (uneven ones at a fractional ratio), never a blend of its neighbours.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Qt hands a blit of 96 rows or more to its thread pool, whose wake-ups cost more than copying our
    // few rows; bands of 40 rows stay on this thread up to a device pixel ratio of 2.
    constexpr int kBand = 40;
    for (const QRect& r : event->region())
        for (int top = r.top(); top <= r.bottom(); top += kBand) {
            const QRect band(r.left(), top, r.width(), std::min(kBand, r.bottom() + 1 - top));
            p.drawImage(band, Buffer(), band);
        }
}

bool FormWindow::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip)
        return QWidget::event(e);
    // The windowless controls' hints, which Qt knows nothing of.
    const auto* help = static_cast<QHelpEvent*>(e);
    const TGraphicControl* c = form_->ControlAt({help->pos().x(), help->pos().y()});
    if (c && !c->Hint.empty()) {
        const TRect b = c->BoundsRect();
        QToolTip::showText(help->globalPos(), ToQString(c->Hint), this,
                           QRect(b.Left, b.Top, b.Width(), b.Height()));
    } else {
        QToolTip::hideText();
        e->ignore();
    }
    return true;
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
    form_->placement_.MovedByUser({client.x(), client.y()});
    learnFrame();
}

void FormWindow::showEvent(QShowEvent*) {
    learnFrame();
}

void FormWindow::learnFrame() {
    if (!windowHandle() || !isVisible())
        return;
    const QMargins m = windowHandle()->frameMargins();
    if (m.isNull() || !form_->placement_.FrameReported({m.left(), m.top(), m.right(), m.bottom()}))
        return;
    for (TForm* f : allForms())
        f->frameChanged();
}

// TForm ----------------------------------------------------------------------------------------------

TForm::TForm() : window_(std::make_unique<FormWindow>(this)), placement_(Application->Frame()) {
    allForms().push_back(this);
}

TForm::~TForm() {
    auto& forms = allForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (Application)
        Application->LeaveControlsOf(this);
}

void TForm::SetCaption(const AnsiString& caption) {
    caption_ = caption;
    window_->setWindowTitle(ToQString(caption));
}

void TForm::SetClientSize(int width, int height) {
    placement_.SetClientSize(width, height);
    window_->Resize(width, height);
    for (TGraphicControl* c : graphics_)
        c->Realign();
    for (TWinControl* c : windowed_)
        c->Realign();
}

void TForm::SetIcon(const TRgbImage& icon) {
    window_->setWindowIcon(ToQIcon(icon));
}

int TForm::Width() const {
    return placement_.Width();
}
int TForm::Height() const {
    return placement_.Height();
}

void TForm::SetLeft(int left) {
    placement_.SetLeft(left);
    if (visible_)
        applyGeometry();
}

void TForm::SetTop(int top) {
    placement_.SetTop(top);
    if (visible_)
        applyGeometry();
}

void TForm::applyGeometry() {
    const TPoint client = placement_.ClientPosition();
    const QRect target(client.X, client.Y, ClientWidth(), ClientHeight());
    window_->placing_ = true;
    window_->setGeometry(target);
    window_->placing_ = false;
}

void TForm::centre() {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    placement_.Centre(desktop.width(), desktop.height());
}

void TForm::frameChanged() {
    if (!visible_)
        return;
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    placement_.FrameChanged(desktop.width(), desktop.height());
    applyGeometry();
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
    SetClientSize(MulDivRound(ClientWidth(), dpi, kLayoutPixelsPerInch),
                  MulDivRound(ClientHeight(), dpi, kLayoutPixelsPerInch));
    font_.Height = MulDivRound(font_.Height, dpi, kLayoutPixelsPerInch);
    for (TGraphicControl* c : graphics_)
        c->ChangeScale(dpi, kLayoutPixelsPerInch);
    for (TWinControl* c : windowed_)
        c->ChangeScale(dpi, kLayoutPixelsPerInch);
}

void TForm::RemoveGraphicControl(TGraphicControl* control) {
    std::erase(graphics_, control);
}

void TForm::RemoveWinControl(TWinControl* control) {
    std::erase(windowed_, control);
    if (activeControl_ == control)
        activeControl_ = nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
    if (control && (!control->Visible() || !control->Enabled()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    activeControl_ = control;
    if (control)
        control->SetFocus();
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

bool TForm::Enabled() const {
    return window_->isEnabled();
}

TGraphicControl* TForm::ControlFor(TShortCut shortCut) const {
    if (shortCut.IsNone())
        return nullptr;
    for (TGraphicControl* c : graphics_)
        if (c->Visible() && c->ShortCut == shortCut)
            return c;
    return nullptr;
}

TGraphicControl* TForm::ControlAt(TPoint p) const {
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(p))
            return *it;
    return nullptr;
}

namespace {

// Paints one control over the part of r it covers, with the control's own origin.
void paintClipped(TGraphicControl* c, const TRect& r) {
    if (!c->Visible())
        return;
    const TRect b = c->BoundsRect();
    const TRect clip{std::max(b.Left, r.Left), std::max(b.Top, r.Top), std::min(b.Right, r.Right),
                     std::min(b.Bottom, r.Bottom)};
    if (clip.IsEmpty())
        return;
    c->Canvas().SetArea({b.Left, b.Top}, clip);
    Application->DispatchInPaint([c] { c->Paint(); });
    c->Canvas().SetArea({b.Left, b.Top}, b);
}

} // namespace

void TForm::PaintControls(const TRect& r) {
    QImage& img = window_->Buffer();
    QPainter(&img).fillRect(toQRect(r), QColor::fromRgb(ColorToRGB(Color)));
    for (TGraphicControl* c : graphics_)
        paintClipped(c, r);
}

void TForm::RepaintControl(TGraphicControl* control) {
    const auto it = std::find(graphics_.begin(), graphics_.end(), control);
    if (it == graphics_.end())
        return;
    const TRect area = control->BoundsRect();
    for (auto above = it; above != graphics_.end(); ++above)
        paintClipped(*above, area);
    Flush(area);
}

void TForm::UpdateTabOrder() {
    std::vector<TWinControl*> chain = windowed_;
    std::stable_sort(chain.begin(), chain.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i]->Widget(), chain[i + 1]->Widget());
}
