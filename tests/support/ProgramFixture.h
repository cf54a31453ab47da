#pragma once
// The whole program in-process: the application and its four windows, as start-up creates them.
#include "AttakNewPas.h"
#include "Program.h"
#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "support/AppFixture.h"

#include <QAbstractScrollArea>
#include <QTest>

class ProgramFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        CreateProgram(*app);
    }
    static TForm* form(int i) {
        TForm* all[] = {Form4, Form1, Form2, Form3};
        return all[i];
    }
    // The one visible window, or a negative count when not exactly one is.
    static int visibleForm() {
        int shown = -1, count = 0;
        for (int i = 0; i < 4; ++i)
            if (form(i)->Visible()) {
                shown = i;
                ++count;
            }
        return count == 1 ? shown : -1 - count;
    }
    // A left click in the middle of a button of the visible window.
    static void click(TOutlookBtn& button) {
        QTest::mouseClick(handle(*button.Parent()), Qt::LeftButton, {},
                          QPoint(button.Left() + button.Width() / 2, button.Top() + button.Height() / 2));
    }
    // A press and release on row i of a list scrolled to its top.
    static void clickRow(TListBox& list, int row) {
        auto* area = static_cast<QAbstractScrollArea*>(list.Widget());
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(10, row * list.ItemHeight() + 6));
        processEvents();
    }
    static void key(TListBox& list, Qt::Key k) {
        QTest::keyClick(list.Widget(), k);
        processEvents();
    }
};
