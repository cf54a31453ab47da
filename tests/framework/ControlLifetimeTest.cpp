// A control that goes before its form, as a dialog's controls would: it takes its widget with it and
// leaves nothing behind that the form, the mouse, the keyboard or a screen reader could still reach.
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "OutlookBtn.h"
#include "RichEdit.h"
#include "WinControl.h"
#include "support/AppFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A windowless control that paints a solid block, as the program's buttons and pictures do.
class Block : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    void Paint() override {
        Canvas().Brush.Color = clRed;
        Canvas().FillRect(ClientRect());
    }
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
};

// Where the control under test stands.
constexpr TRect kArea{20, 30, 120, 90};

class ControlLifetime : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(200, 120);
        form->Color = clWhite;
        // A label just above the control names it to a screen reader, so that a reader asks for it.
        caption = std::make_unique<TLabel>(form.get());
        caption->SetBounds(kArea.Left, 12, 60, 13);
        caption->SetCaption("Name");
        form->Show();
        QApplication::setActiveWindow(form->Window());
        processEvents();
    }
    void TearDown() override {
        caption.reset();
        form.reset();
        AppFixture::TearDown();
    }

    // Everything the user and a reader do to a window: paint, move over, press and release, type a
    // shortcut and Tab, ask the window's accessible children what they are and what they label.
    void useTheWindow() {
        QWindow* window = handle(*form);
        form->Window()->repaint();
        const QPoint inside(kArea.Left + 10, kArea.Top + 10);
        QTest::mouseMove(window, inside);
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        QTest::mouseMove(window, inside + QPoint(5, 5));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inside + QPoint(5, 5));
        QTest::mouseDClick(window, Qt::LeftButton, {}, inside);
        QTest::mouseMove(window, QPoint(1, 1));
        QTest::keyClick(form->Window(), Qt::Key_1, Qt::AltModifier);
        QTest::keyClick(form->Window(), Qt::Key_Tab);
        QTest::keyClick(form->Window(), Qt::Key_Down);
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(form->Window());
        ASSERT_NE(surface, nullptr);
        for (int i = 0; i < surface->childCount(); ++i)
            if (QAccessibleInterface* child = surface->child(i)) {
                (void)child->text(QAccessible::Name);
                (void)child->relations(QAccessible::Labelled);
            }
        (void)surface->childAt(window->mapToGlobal(inside).x(), window->mapToGlobal(inside).y());
        form->SetClientSize(200, 120);
        processEvents();
    }

    std::unique_ptr<TForm> form;
    std::unique_ptr<TLabel> caption;
};

struct Kind {
    const char* name;
    // Makes the control over kArea, in use: shown, and hot, captured, active or waiting for its text.
    std::function<std::unique_ptr<TControl>(TForm&)> make;
};

template <class C> std::unique_ptr<C> placed(TForm& form) {
    auto c = std::make_unique<C>(&form);
    c->SetBounds(kArea.Left, kArea.Top, kArea.Width(), kArea.Height());
    return c;
}

// Hot and holding the capture, as when the user pressed it and has not let go.
void pressAndHold(TForm& form) {
    const QPoint inside(kArea.Left + 10, kArea.Top + 10);
    form.Window()->repaint();
    QTest::mouseMove(form.Window()->windowHandle(), inside);
    QTest::mousePress(form.Window()->windowHandle(), Qt::LeftButton, {}, inside);
}

const Kind kKinds[] = {
    {"label",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<TLabel>(form);
         c->SetCaption("Gone");
         c->ShortCut = AltDigit('1');
         c->Hint = "hint";
         return c;
     }},
    {"windowless control",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<Block>(form);
         c->ShortCut = AltDigit('1');
         c->OnClick = [](TObject*) { ADD_FAILURE() << "a control that has gone was clicked"; };
         pressAndHold(form);
         EXPECT_TRUE(c->MouseCapture());
         return c;
     }},
    {"picture box",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<TImage>(form);
         pressAndHold(form);
         return c;
     }},
    {"button",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<TOutlookBtn>(form);
         c->SetStyle(bsMSOffice);
         c->SetCaption("Go");
         pressAndHold(form);
         EXPECT_TRUE(c->Pressed());
         return c;
     }},
    {"list box",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<TListBox>(form);
         c->SetItems({"001 - a", "002 - b", "003 - c"});
         c->SetItemIndex(1);
         c->OnClick = [](TObject*) { ADD_FAILURE() << "a list that has gone was clicked"; };
         form.SetActiveControl(c.get());
         return c;
     }},
    {"edit",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<TEdit>(form);
         c->SetText("text");
         form.SetActiveControl(c.get());
         return c;
     }},
    {"rich edit",
     [](TForm& form) -> std::unique_ptr<TControl> {
         auto c = placed<TRichEdit>(form);
         c->AddLine("waits to be laid out");
         form.SetActiveControl(c.get());
         return c;
     }},
};

TEST_F(ControlLifetime, AControlGoneBeforeItsFormLeavesNothingBehind) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        std::unique_ptr<TControl> control = kind.make(*form);
        processEvents();
        auto* windowed = dynamic_cast<TWinControl*>(control.get());
        const QPointer<QWidget> widget = windowed ? windowed->Widget() : nullptr;
        const TControl* gone = control.get();
        control.reset();

        EXPECT_TRUE(widget.isNull()) << "the widget outlived its control";
        const auto& graphics = form->GraphicControls();
        EXPECT_EQ(std::count(graphics.begin(), graphics.end(), gone), 0);
        const auto& windows = form->WinControls();
        EXPECT_EQ(std::count(windows.begin(), windows.end(), gone), 0);
        EXPECT_EQ(form->ActiveControl(), nullptr);
        EXPECT_EQ(app->Mouse().Hot(), nullptr);
        EXPECT_EQ(app->Mouse().Capture(), nullptr);

        useTheWindow();
        // What lay beneath shows again where the control was.
        EXPECT_EQ(pixel(*form, kArea.Left + 10, kArea.Top + 10), ColorToRGB(clWhite) | 0xFF000000u);
        EXPECT_TRUE(reports.empty());
    }
}

} // namespace
