#pragma once
// An application on Qt's offscreen platform whose reports are recorded instead of shown.
#include "Application.h"
#include "Canvas.h"
#include "Form.h"
#include "FormWindow.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<TApplication>(argc, argv);
        app->SetTitle("Ostrel's Vimarel");
        app->SetReportSink([this](const AnsiString& caption, const AnsiString& text) {
            // A message box opened inside a paint would run a nested loop while the surface is half drawn.
            if (app->Painting())
                ADD_FAILURE() << "reported while painting: " << text;
            captions.push_back(caption);
            reports.push_back(text);
        });
    }
    void TearDown() override { app.reset(); }

    static void processEvents() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Paints whatever is invalid and returns the pixel at (x, y) of the client area as Qt shows it.
    static Rgb32 pixel(TForm& form, int x, int y) {
        form.Window()->repaint();
        return onScreen(form).pixel(x, y);
    }
    // The window's pixels in Qt's backing store, read without making the window a surface of its own.
    static const QImage& onScreen(TForm& form) {
        static const QImage none;
        QBackingStore* store = form.Window()->backingStore();
        const QPaintDevice* device = store ? store->paintDevice() : nullptr;
        EXPECT_TRUE(device && device->devType() == QInternal::Image) << "no backing store image";
        return device && device->devType() == QInternal::Image ? *static_cast<const QImage*>(device) : none;
    }
    static QWindow* handle(TForm& form) { return form.Window()->windowHandle(); }

    int argc = 1;
    char arg0[8] = "test";
    char* argvStore[2] = {arg0, nullptr};
    char** argv = argvStore;
    std::unique_ptr<TApplication> app;
    std::vector<AnsiString> reports;
    std::vector<AnsiString> captions;
};
