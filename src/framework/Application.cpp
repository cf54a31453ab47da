#include "Application.h"

#include "Accessibility.h"
#include "Exceptions.h"
#include "FontConfiguration.h"
#include "Fonts.h"
#include "Form.h"
#include "FormWindow.h"
#include "QtIcon.h"
#include "QtText.h"
#include "ShortCutWatch.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <new>

TApplication* Application = nullptr;

namespace {

AnsiString messageOf(const std::exception& e) {
    if (auto* ours = dynamic_cast<const Exception*>(&e))
        return ours->Message();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return EOutOfMemory().Message();
    return e.what();
}

// Tells the mouse routing of every window the pointer enters.
class PointerWatch : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Enter && target->isWidgetType() && Application) {
            const auto* surface = dynamic_cast<const FormWindow*>(target);
            Application->Mouse().Entered(surface ? surface->Owner() : nullptr);
        }
        return false;
    }
};

// Qt polishes every new widget as soon as the loop runs; one that is not shown is polished as it shows
// instead, so that the windows not shown yet cost nothing.
class PolishWhenShown : public QObject {
public:
    bool eventFilter(QObject* target, QEvent* event) override {
        return event->type() == QEvent::PolishRequest && target->isWidgetType() &&
               !static_cast<QWidget*>(target)->isVisible();
    }
};

// While Qt starts its platform, its messages are held: a platform that cannot start ends in a fatal
// message after several lines of its own and an abort; the program says what went wrong in one line and
// ends with code 1 instead. Held messages of a platform that started go on as they came.
class PlatformStart {
public:
    PlatformStart() { previous_ = qInstallMessageHandler(&PlatformStart::hold); }
    ~PlatformStart() {
        qInstallMessageHandler(previous_);
        for (const Held& m : held_)
            previous_(m.type, QMessageLogContext(), m.text);
        held_.clear();
    }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct Held {
        QtMsgType type;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtFatalMsg) {
            held_.push_back({type, text});
            return;
        }
        // Qt's own first word on it names the cause (a plugin not found, a display not reached).
        const QString cause = held_.empty() ? text.section(u'\n', 0, 0) : held_.front().text;
        std::fprintf(stderr, "vimarel: cannot start the display platform \"%s\": %s\n",
                     qgetenv("QT_QPA_PLATFORM").constData(), cause.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    static inline std::vector<Held> held_;
    QtMessageHandler previous_;
};

} // namespace

void TApplication::PreferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

TApplication::TApplication(int& argc, char** argv) {
    UseOwnFontConfiguration();
    {
        const PlatformStart start;
        qt_ = std::make_unique<QApplication>(argc, argv);
    }
    // Only the termination request ends the loop; closing a window hides it.
    QApplication::setQuitOnLastWindowClosed(false);
    // One fixed widget style, so that the program looks the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Qt's widgets lay out their empty texts as they are made, before a control sets its own font; with
    // the controls' face as the default, the desktop's default face is never loaded at all.
    QApplication::setFont(ToScreenQFont(TFont{}));
    InstallFormAccessibility();
    pointerWatch_ = std::make_unique<PointerWatch>();
    qt_->installEventFilter(pointerWatch_.get());
    shortCutWatch_ = MakeShortCutWatch();
    qt_->installEventFilter(shortCutWatch_.get());
    polishWhenShown_ = std::make_unique<PolishWhenShown>();
    qt_->installEventFilter(polishWhenShown_.get());
    Application = this;
}

TApplication::~TApplication() {
    // The forms go without telling their controls of the mouse.
    mouse_ = {};
    forms_.clear();
    if (Application == this)
        Application = nullptr;
}

bool TApplication::PlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TApplication::SetTitle(const AnsiString& title) {
    title_ = title;
    // The desktop's name for the program (and the X11 window class); the display name stays unset, as
    // Qt would append it to every window caption.
    QApplication::setApplicationName(ToQString(title));
}

void TApplication::SetIcon(const TRgbImage& icon) {
    QApplication::setWindowIcon(ToQIcon(icon));
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

int TApplication::Run() {
    if (TForm* main = MainForm())
        main->Show();
    // The loop's own code: 0 from Terminate, so that a loop ended any other way does not pass for it.
    return terminated_ ? 0 : QApplication::exec();
}

void TApplication::Terminate() {
    terminated_ = true;
    QCoreApplication::exit(0);
}

void TApplication::Dispatch(const std::function<void()>& code) noexcept {
    try {
        code();
    } catch (const std::exception& e) {
        report(messageOf(e));
    } catch (...) {
        report("Unknown error");
    }
}

bool TApplication::ModalOpen() const {
    return QApplication::activeModalWidget() != nullptr;
}

void TApplication::DispatchInPaint(const std::function<void()>& code) noexcept {
    // Every paint path runs its controls' code through here, so here is where a paint is counted.
    ++painting_;
    try {
        code();
    } catch (const std::exception& e) {
        const AnsiString message = messageOf(e);
        QTimer::singleShot(0, qt_.get(), [this, message] { report(message); });
    } catch (...) {
        QTimer::singleShot(0, qt_.get(), [this] { report("Unknown error"); });
    }
    --painting_;
}

void TApplication::report(const AnsiString& message) {
    const AnsiString text = ReportText(message);
    if (sink_) {
        sink_(title_, text);
        return;
    }
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(text), QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
