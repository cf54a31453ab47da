#pragma once
// The application object: title, the forms it owns (the first created is the main form), the message
// loop and its termination request, and the one dispatcher through which every call from the framework
// into program code goes, so that an escaped exception is reported and the loop goes on.
#include "Canvas.h"
#include "Cp1251.h"
#include "MouseRouting.h"
#include "WindowPlacement.h"

#include <functional>
#include <memory>
#include <vector>

class TForm;
class QApplication;
class QObject;

class TApplication {
public:
    // Picks the X11 platform unless the user chose one.
    static void PreferX11();
    // Creates the platform's application; only one exists at a time. A platform that cannot start is
    // reported in one line on standard error, and the process ends with code 1.
    TApplication(int& argc, char** argv);
    // Whether the platform lets a window choose its own place on the screen (Wayland does not).
    static bool PlacesWindows();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& title);
    // The program's icon, shown by every window that has none of its own.
    void SetIcon(const TRgbImage& icon);

    template <class F> void CreateForm(F*& reference) {
        auto form = std::make_unique<F>();
        form->ScaleToScreen();
        reference = form.get();
        adopt(std::move(form));
    }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Shows the main form and processes messages until termination is requested; returns the exit code.
    int Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Runs program code; an exception that escapes it is reported and swallowed.
    void Dispatch(const std::function<void()>& code) noexcept;
    // The same while painting: the report waits until the paint has finished.
    void DispatchInPaint(const std::function<void()>& code) noexcept;
    // Whether a message box (or any application-modal window) is open.
    bool ModalOpen() const;
    // Whether a control is painting now.
    bool Painting() const { return painting_ > 0; }

    // Where reports go: by default an application-modal message box with the title as caption, a stop
    // icon and a single OK. Tests put a recorder here.
    using ReportSink = std::function<void(const AnsiString& caption, const AnsiString& text)>;
    void SetReportSink(ReportSink sink) { sink_ = std::move(sink); }

    // Which windowless control has the mouse.
    TMouseRouting& Mouse() { return mouse_; }

    // What the forms' placement rests on: the window manager's frame.
    TDesktopFrame& Frame() { return frame_; }

private:
    void adopt(std::unique_ptr<TForm> form);
    void report(const AnsiString& message);

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QObject> pointerWatch_; // after qt_: removed before the application goes
    std::unique_ptr<QObject> shortCutWatch_;
    std::unique_ptr<QObject> polishWhenShown_;
    AnsiString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
    int painting_ = 0;
    ReportSink sink_;
    TMouseRouting mouse_;
    TDesktopFrame frame_;
};

extern TApplication* Application;
