#include "Form.h"

#include "Application.h"
#include "Exceptions.h"
#include "FormWindow.h"
#include "GraphicControl.h"
#include "QtIcon.h"
#include "QtText.h"
#include "WinControl.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <iterator>

namespace {

std::vector<TForm*>& allForms() {
    static std::vector<TForm*> forms;
    return forms;
}

QRect toQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace

TForm::TForm() : window_(std::make_unique<FormWindow>(this)), placement_(Application->Frame()) {
    allForms().push_back(this);
}

TForm::~TForm() {
    std::erase(allForms(), this);
    if (Application)
        Application->Mouse().Leave(*this);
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

void TForm::frameReported(const TMargins& margins) {
    if (placement_.FrameReported(margins))
        for (TForm* f : allForms())
            f->frameChanged();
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
        MakeWidgets();
        // A window made by this show is created above its siblings; raising it as well would only cost
        // the round trips that the server's answer to a restacking sets off.
        const bool existed = window_->testAttribute(Qt::WA_WState_Created);
        window_->show();
        if (existed)
            window_->raise();
        window_->activateWindow();
    } else {
        if (Application)
            Application->Mouse().Leave(*this);
        window_->hide();
        // What a hidden window showed is painted again from the controls when it is shown.
        window_->Release();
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
    // A form without widgets focuses its active control as it makes them.
    if (control && widgetsMade_)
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

TPixelBuffer TForm::DrawingBuffer() {
    return window_->HasBuffer() || window_->PaintedDirect() ? pixelsOf(window_->Buffer()) : TPixelBuffer{};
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
    const TRect clip = b.Intersected(r);
    if (clip.IsEmpty())
        return;
    c->Canvas().SetArea({b.Left, b.Top}, clip);
    Application->DispatchInPaint([c] { c->Paint(); });
    c->Canvas().SetArea({b.Left, b.Top}, b);
}

} // namespace

void TForm::PaintControls(std::span<const TRect> area) {
    // Each rectangle is painted from the topmost control that paints every pixel of it, which hides the
    // background and everything before it: a new picture in its box repaints only the box.
    std::vector<std::size_t> from(area.size(), 0);
    for (std::size_t i = 0; i < area.size(); ++i) {
        const TRect& r = area[i];
        for (std::size_t c = graphics_.size(); c-- > 0;) {
            const TGraphicControl* g = graphics_[c];
            if (g->Visible() && g->PaintsAllOfBounds() && g->BoundsRect().ContainsRect(r)) {
                from[i] = c + 1;
                break;
            }
        }
        if (from[i] == 0) {
            TCanvas background(Buffer(), {0, 0}, r);
            background.Brush.Color = Color;
            background.FillRect(r);
        } else {
            --from[i];
        }
    }
    // A control is painted once over the box of its parts where they fill it, else part by part.
    std::vector<TRect> parts;
    for (std::size_t c = 0; c < graphics_.size(); ++c) {
        TGraphicControl* g = graphics_[c];
        if (!g->Visible())
            continue;
        const TRect b = g->BoundsRect();
        parts.clear();
        TRect box{};
        long long covered = 0;
        for (std::size_t i = 0; i < area.size(); ++i) {
            const TRect part = b.Intersected(area[i]);
            if (from[i] > c || part.IsEmpty())
                continue;
            box = parts.empty() ? part : box.United(part);
            covered += static_cast<long long>(part.Width()) * part.Height();
            parts.push_back(part);
        }
        if (covered == static_cast<long long>(box.Width()) * box.Height())
            parts.assign(1, box);
        for (const TRect& part : parts)
            paintClipped(g, part);
    }
}

void TForm::RepaintControl(TGraphicControl* control) {
    const auto it = std::find(graphics_.begin(), graphics_.end(), control);
    if (it == graphics_.end())
        return;
    const TRect area = control->BoundsRect();
    // Painted straight into the store, the window keeps no pixels to paint onto between paints.
    if (!window_->HasBuffer()) {
        InvalidateRect(area);
        return;
    }
    for (auto above = it; above != graphics_.end(); ++above)
        paintClipped(*above, area);
    Flush(area);
}

void TForm::MakeWidgets() {
    if (widgetsMade_)
        return;
    widgetsMade_ = true;
    // A hidden control makes its widget when it is first shown.
    for (TWinControl* c : windowed_)
        if (c->Visible())
            c->makeWidget();
    UpdateTabOrder();
    if (activeControl_)
        activeControl_->SetFocus();
}

void TForm::UpdateTabOrder() {
    if (!widgetsMade_)
        return;
    // The controls still without widgets join the chain as they make them.
    std::vector<TWinControl*> chain;
    std::copy_if(windowed_.begin(), windowed_.end(), std::back_inserter(chain),
                 [](const TWinControl* c) { return c->HasWidget(); });
    std::stable_sort(chain.begin(), chain.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i]->Widget(), chain[i + 1]->Widget());
}
