#include "FormWindow.h"

#include "Application.h"
#include "BandedBlit.h"
#include "GraphicControl.h"
#include "PixelForPixel.h"
#include "QtText.h"
#include "XConnection.h"

#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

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

TPoint pointOf(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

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
    setFixedSize(width, height);
    Release();
}

void FormWindow::Release() {
    // The pixels come with the next paint: a window that is not shown costs no surface.
    buffer_ = QImage();
    invalid_ = QRegion(rect());
    paintedDirect_ = false;
}

QImage& FormWindow::Buffer() {
    if (direct_)
        return *direct_;
    if (buffer_.isNull()) {
        buffer_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        buffer_.fill(Qt::black);
        if (paintedDirect_) {
            // Asked for outside a paint, the surface shows what is on the screen already.
            paintedDirect_ = false;
            const TRect all{0, 0, width(), height()};
            paintControls({&all, 1}, nullptr);
        }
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
    // The first paint after showing follows the window manager's framing; the geometry may change only
    // after it. Until the frame is known, each paint asks again, once.
    if (frameUnknown_ && !learnPosted_) {
        learnPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                learnPosted_ = false;
                learnFrame();
            },
            Qt::QueuedConnection);
    }
    QPainter p(this);
    if (QImage* store = storeImage(p)) {
        // Straight into the store: no second copy of the window's pixels, but nothing kept between paints
        // either, so all of the area is painted, and not a pixel beside it, where Qt may keep a child's.
        p.end();
        std::vector<TRect> area;
        for (const QRect& r : event->region())
            area.push_back({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
        invalid_ -= event->region();
        paintedDirect_ = true;
        paintControls(area, store);
        return;
    }
    Buffer();
    const QRegion todo = invalid_ & event->region();
    if (!todo.isEmpty()) {
        invalid_ -= todo;
        const QRect b = todo.boundingRect();
        const TRect box{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
        paintControls({&box, 1}, nullptr);
    }
    // On a dense screen Qt scales the surface by the device pixel ratio: each of its pixels becomes a
    // sharp block (uneven ones at a fractional ratio), never a blend of its neighbours.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : event->region())
        BlitInBands(p, r, Buffer(), r);
}

void FormWindow::paintControls(std::span<const TRect> area, QImage* store) {
    // Restored however the paint ends: the store's image is only lent for it.
    class Scope {
    public:
        Scope(FormWindow& w, QImage* store)
            : w_(w), painting_(std::exchange(w.painting_, true)), direct_(std::exchange(w.direct_, store)) {}
        ~Scope() {
            w_.painting_ = painting_;
            w_.direct_ = direct_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FormWindow& w_;
        bool painting_;
        QImage* direct_;
    } scope(*this, store);
    form_->PaintControls(area);
}

QImage* FormWindow::storeImage(const QPainter& painter) {
    // Only where our pixels are the store's own bits: one device pixel per pixel, 32 bits each (opaque,
    // they read the same with alpha or without), and a paint for the screen rather than for a grab. A
    // window's own surface, once made, keeps the paints to it.
    if (!buffer_.isNull() || devicePixelRatio() != 1 || !DrawsPixelForPixel(painter) || !backingStore())
        return nullptr;
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    if (device != backingStore()->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool opaque32 =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    return opaque32 && image->width() >= width() && image->height() >= height() ? image : nullptr;
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::UpdateRequest) {
        // Qt paints, and brings the pixels to the screen, only for a window on the screen.
        const bool shown = windowHandle() && windowHandle()->isExposed();
        const bool done = QWidget::event(e);
        if (shown)
            settleLater();
        return done;
    }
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
    press(e, false);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    press(e, true);
}

bool FormWindow::inside(const QMouseEvent* e) const {
    return rect().contains(e->position().toPoint());
}

void FormWindow::press(QMouseEvent* e, bool twice) {
    if (e->button() == Qt::LeftButton)
        Application->Mouse().Press(*form_, pointOf(e), shiftOf(e), twice);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        Application->Mouse().Release(*form_, pointOf(e), shiftOf(e), inside(e));
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    Application->Mouse().Move(*form_, pointOf(e), shiftOf(e), inside(e));
}

void FormWindow::leaveEvent(QEvent*) {
    if (!Application->Mouse().Capture())
        Application->Mouse().Leave(*form_);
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
    // Mapped anew, the window may come back in another frame.
    frameUnknown_ = true;
    learnFrame();
}

namespace {

// Whether Qt's X backing store shares its pixels with the server (a local server with the shared-memory
// extension, which Qt uses unless told not to). Only then does it wait before painting over them; without
// it, a paint begun early would only make the store send the area once more. Asked once, after the first
// update on the screen; off X there is no X connection.
bool storeSharesPixels() {
    static const bool shares = [] {
        if (!qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM") || !IsLocalDisplay(std::getenv("DISPLAY")))
            return false;
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return false;
        static constexpr char kName[] = "MIT-SHM";
        xcb_query_extension_reply_t* reply =
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr);
        const bool present = reply && reply->present;
        std::free(reply);
        return present;
    }();
    return shares;
}

} // namespace

void FormWindow::settleLater() {
    if (settlePosted_ || !storeSharesPixels())
        return;
    settlePosted_ = true;
    // A zero timer runs once the events already waiting, input among them, have been handled.
    QTimer::singleShot(0, this, [this] {
        settlePosted_ = false;
        settle();
    });
}

void FormWindow::settle() {
    // Qt's X backing store shares its pixels with the server, and before it paints over pixels it has
    // sent it waits for the server to have read them: one round trip, which the next paint, the answer
    // to the user's next click, would otherwise begin with. A paint begun here, with nothing painted,
    // takes that wait while the program is idle. It leaves out every scroll area's viewport: the store
    // keeps what was scrolled there on the server only, and a paint begun over it would have the store
    // send its own out-of-date copy instead. A store with alpha would clear the area, and one without
    // pixels yet (a window not yet on the screen) fails even to show them on a dense screen.
    QBackingStore* store = backingStore();
    const QWindow* window = windowHandle();
    if (!store || store->size().isEmpty() || !isVisible() || !window || !window->isExposed() ||
        window->format().hasAlpha())
        return;
    QRegion fixed(rect());
    for (const QAbstractScrollArea* area : findChildren<QAbstractScrollArea*>()) {
        const QWidget* view = area->viewport();
        fixed -= QRect(view->mapTo(this, QPoint()), view->size());
    }
    if (fixed.isEmpty())
        return;
    store->beginPaint(fixed);
    store->endPaint();
}

void FormWindow::learnFrame() {
    if (!windowHandle() || !isVisible())
        return;
    const QMargins m = windowHandle()->frameMargins();
    if (m.isNull())
        return;
    frameUnknown_ = false;
    form_->frameReported({m.left(), m.top(), m.right(), m.bottom()});
}
