#pragma once
// A top-level window of fixed client size with a title bar (system menu, minimise, close). Its client
// area is one surface: the windowless controls paint onto its persistent pixel buffer in creation order,
// the windowed controls lie above as child widgets in creation order.
#include "Canvas.h"
#include "Object.h"
#include "ShortCut.h"
#include "WindowPlacement.h"

#include <memory>
#include <span>
#include <vector>

class TGraphicControl;
class TWinControl;
class FormWindow;

class TForm : public TObject {
public:
    // Made while the application exists: the placement rests on its clock and its desktop frame.
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    AnsiString Name;
    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    void SetClientSize(int width, int height);
    int ClientWidth() const { return placement_.ClientWidth(); }
    int ClientHeight() const { return placement_.ClientHeight(); }
    void SetIcon(const TRgbImage& icon);

    // The outer window's position on the screen, kept by us: Qt learns the frame only once the window
    // manager has mapped the window.
    int Left() const { return placement_.Left(); }
    int Top() const { return placement_.Top(); }
    void SetLeft(int left);
    void SetTop(int top);
    // Outer size: the client area plus the frame.
    int Width() const;
    int Height() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Whether the window has been on the screen.
    bool ShownOnce() const { return shownOnce_; }
    // The first showing centres the window on the desktop; later ones keep its position.
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void Close();
    // Whether the window takes input: false while it is disabled.
    bool Enabled() const;

    // Whether the layout follows the screen's density: its layouts are made at 96 dots per inch, and a
    // scaled form on a screen of another logical density grows or shrinks once, when it is created.
    bool Scaled() const { return scaled_; }
    void SetScaled(bool scaled) { scaled_ = scaled; }
    // Scales the client size, every control and every font height by the screen's dots per inch over
    // 96, once and only for a scaled form; pictures keep their pixel sizes.
    void ScaleToScreen();
    static int ScreenPixelsPerInch();

    TColor Color = clBlack;
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font) { font_ = font; }

    TCloseEvent OnClose;

    TWinControl* ActiveControl() const { return activeControl_; }
    // EInvalidOperation for a control that is hidden or disabled itself; the form may be hidden, as
    // windows choose their active controls before they are first shown.
    void SetActiveControl(TWinControl* control);

    // The surface, for the controls and tests; outside a paint, the window's own, made if need be.
    TPixelBuffer Buffer();
    // The surface to draw on: in a paint, the one painted; outside, the window's own, made and painted
    // if so far only Qt's store held the window's pixels; none while the window has none anywhere.
    TPixelBuffer DrawingBuffer();
    // A control joins its form as it is made and leaves it as it goes, whenever that is.
    void AddGraphicControl(TGraphicControl* control) { graphics_.push_back(control); }
    void RemoveGraphicControl(TGraphicControl* control);
    const std::vector<TGraphicControl*>& GraphicControls() const { return graphics_; }
    void AddWinControl(TWinControl* control) { windowed_.push_back(control); }
    void RemoveWinControl(TWinControl* control);
    const std::vector<TWinControl*>& WinControls() const { return windowed_; }
    // Orders the keyboard's tab chain by the controls' tab orders.
    void UpdateTabOrder();
    // Makes the visible windowed controls' widgets, once: when the window first shows, or when anything
    // needs one of them before. A hidden control makes its own when it is first shown or needed.
    void MakeWidgets();
    bool WidgetsMade() const { return widgetsMade_; }
    // Schedules a repaint of the controls in r (client coordinates).
    void InvalidateRect(const TRect& r);
    // Shows what was drawn into r outside a paint at the next screen update.
    void Flush(const TRect& r);
    // The topmost visible windowless control at p, or none.
    TGraphicControl* ControlAt(TPoint p) const;
    // The visible windowless control that the shortcut presses, or none.
    TGraphicControl* ControlFor(TShortCut shortCut) const;
    // Paints the controls over r now (the surface calls it for invalid areas); for tests too.
    void PaintControls(const TRect& r) { PaintControls(std::span<const TRect>(&r, 1)); }
    // The same over disjoint rectangles, touching no pixel outside them.
    void PaintControls(std::span<const TRect> area);
    // Paints control straight onto the surface now, then the windowless controls above it over its area,
    // so that none of them vanishes until the next paint; shown at the next screen update. A window that
    // paints straight into Qt's store, and so keeps no surface, paints the area at the next paint.
    void RepaintControl(TGraphicControl* control);
    FormWindow* Window() const { return window_.get(); }

private:
    friend class FormWindow;
    void applyGeometry();
    void centre();
    // The window system reports the frame around this form's window.
    void frameReported(const TMargins& margins);
    void frameChanged();

    std::unique_ptr<FormWindow> window_;
    TWindowPlacement placement_;
    AnsiString caption_;
    bool visible_ = false;
    bool shownOnce_ = false;
    bool scaled_ = true;
    bool scaledToScreen_ = false;
    bool widgetsMade_ = false;
    TFont font_;
    TWinControl* activeControl_ = nullptr;
    std::vector<TGraphicControl*> graphics_;
    std::vector<TWinControl*> windowed_;
};
