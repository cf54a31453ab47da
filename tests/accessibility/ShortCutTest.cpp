// The keyboard's way to the flat buttons: Alt with a digit presses a button of the active window through
// its own click, a reader hears the key as the button's binding, and the pointer resting on the button
// shows it in a tooltip.
#include "ShortCutWatch.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolTip>

namespace {

class ShortCuts : public ProgramFixture {
protected:
    // Alt with a digit, typed into the focused control of the visible window.
    static void altDigit(TForm& f, char digit) {
        QWidget* target = f.Window()->focusWidget() ? f.Window()->focusWidget() : f.Window();
        QTest::keyClick(target, Qt::Key(Qt::Key_0 + (digit - '0')), Qt::AltModifier);
        processEvents();
    }
    static void show(int i) {
        GoTo(*form(visibleForm()), *form(i));
        QApplication::setActiveWindow(form(i)->Window());
        processEvents();
    }
};

// From every window, Alt+1 to Alt+4 lead to the pages in the bar's order; the own page's key does
// nothing, as its click does.
TEST_F(ShortCuts, DigitsOneToFourLeadToThePagesFromEveryWindow) {
    Form4->Show();
    for (int from = 0; from < 4; ++from)
        for (int to = 0; to < 4; ++to) {
            show(from);
            ASSERT_EQ(visibleForm(), from);
            altDigit(*form(from), char('1' + to));
            EXPECT_EQ(visibleForm(), to) << from << " Alt+" << to + 1;
        }
    EXPECT_TRUE(reports.empty());
}

// Alt+5 and Alt+6 switch the generation lists of the species and TM/HM windows, focus included.
TEST_F(ShortCuts, FiveAndSixSwitchTheGenerationLists) {
    Form4->Show();
    struct Case {
        int window;
        TListBox* first;
        TListBox* second;
    };
    const Case cases[] = {{0, Form4->ListBox2.get(), Form4->ListBox1.get()},
                          {2, Form2->ListBox1.get(), Form2->ListBox2.get()}};
    for (const Case& c : cases) {
        show(c.window);
        altDigit(*form(c.window), '6');
        EXPECT_TRUE(c.second->Visible() && !c.first->Visible()) << c.window;
        EXPECT_TRUE(c.second->Focused()) << c.window;
        altDigit(*form(c.window), '5');
        EXPECT_TRUE(c.first->Visible() && !c.second->Visible()) << c.window;
        EXPECT_TRUE(c.first->Focused()) << c.window;
    }
    // The other windows have no lists to switch: the keys do nothing there.
    show(1);
    altDigit(*Form1, '6');
    EXPECT_EQ(visibleForm(), 1);
}

// The digit row is read by its place where a layout puts other characters on it, and only Alt alone
// with it is a shortcut.
TEST_F(ShortCuts, KeysAreReadByTheirPlaceOnTheDigitRow) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        char digit;
    };
    const Case cases[] = {
        {Qt::Key_2, Qt::AltModifier, 0, '2'},
        {Qt::Key_Ampersand, Qt::AltModifier, 10, '1'}, // the "1" key of a French layout
        {Qt::Key_Eacute, Qt::AltModifier, 11, '2'},
        {Qt::Key_Agrave, Qt::AltModifier, 19, '0'},
        {Qt::Key_2, Qt::AltModifier | Qt::ControlModifier, 0, 0},
        {Qt::Key_2, Qt::AltModifier | Qt::KeypadModifier, 0, 0},
        {Qt::Key_2, Qt::NoModifier, 11, 0},
        {Qt::Key_A, Qt::AltModifier, 38, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0);
        EXPECT_EQ(ShortCutOf(e).digit, c.digit) << c.key << " " << c.scanCode;
    }
}

// A message box open over the window takes every key: the shortcuts do nothing meanwhile.
TEST_F(ShortCuts, DoNothingWhileAMessageBoxIsOpen) {
    Form4->Show();
    show(0);
    QMessageBox box(QMessageBox::Critical, "Ostrel's Vimarel", "Cannot open file Images\\001.bmp.",
                    QMessageBox::Ok, Form4->Window());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    processEvents();
    altDigit(*Form4, '2');
    EXPECT_EQ(visibleForm(), 0);
    EXPECT_FALSE(Form4->OutlookBtn2->PressFromKeyboard());
    box.close();
    show(0);
    altDigit(*Form4, '2');
    EXPECT_EQ(visibleForm(), 1);
}

// Each button's key and tooltip, by the button's name.
const std::map<std::string, std::pair<std::string, std::string>> kKeyAndTip = {
    {"Вимарел", {"Alt+1", "Страница «Вимарел» (Alt+1)"}},
    {"Атаки", {"Alt+2", "Страница «Атаки» (Alt+2)"}},
    {"TM\\HM", {"Alt+3", "Страница «TM\\HM» (Alt+3)"}},
    {"Описания", {"Alt+4", "Страница «Описания» (Alt+4)"}},
    {"R\\B\\Y", {"Alt+5", "Список первого поколения (Alt+5)"}},
    {"G\\S\\C", {"Alt+6", "Список второго поколения (Alt+6)"}},
};

// A reader hears each button's key as the binding of its press action; the tooltip shows it in Russian.
TEST_F(ShortCuts, EveryButtonTellsItsKey) {
    const auto& expected = kKeyAndTip;
    int buttons = 0;
    for (int i = 0; i < 4; ++i)
        for (TGraphicControl* c : form(i)->GraphicControls()) {
            if (c->AccessibleRole() != TAccessibleRole::PushButton)
                continue;
            ++buttons;
            const std::string name = cp1251::toUtf8(c->AccessibleText());
            const auto it = expected.find(name);
            ASSERT_NE(it, expected.end()) << name;
            QAccessibleInterface* iface = nullptr;
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form(i)->Window());
            for (int k = 0; k < window->childCount(); ++k)
                if (window->child(k)->role() == QAccessible::Button &&
                    window->child(k)->text(QAccessible::Name).toStdString() == name)
                    iface = window->child(k);
            ASSERT_TRUE(iface) << name;
            EXPECT_EQ(
                iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                QStringList{QString::fromStdString(it->second.first)})
                << name;
            EXPECT_EQ(cp1251::toUtf8(c->Hint), it->second.second);
        }
    EXPECT_EQ(buttons, 20);
}

// The pointer resting on any button of any window shows its tooltip, the Russian text with the key.
TEST_F(ShortCuts, RestingOnAButtonShowsItsTooltip) {
    Form4->Show();
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        show(i);
        QWidget* window = form(i)->Window();
        for (TGraphicControl* c : form(i)->GraphicControls()) {
            if (c->AccessibleRole() != TAccessibleRole::PushButton)
                continue;
            const std::string name = cp1251::toUtf8(c->AccessibleText());
            const QPoint centre(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
            QHelpEvent rest(QEvent::ToolTip, centre, window->mapToGlobal(centre));
            QApplication::sendEvent(window, &rest);
            EXPECT_TRUE(QToolTip::isVisible()) << i << " " << name;
            EXPECT_EQ(QToolTip::text().toStdString(), kKeyAndTip.at(name).second) << i << " " << name;
            ++shown;
        }
    }
    EXPECT_EQ(shown, 20);
}

} // namespace
