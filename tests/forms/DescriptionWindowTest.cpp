// The species description window in-process: its layout, the two texts per species, selecting and
// copying inside the read-only rich edits, and that no other place of the program opens a menu.
#include "DescriptionCatalogue.h"
#include "QtText.h"
#include "support/ProgramFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

const QString kSentinel = QStringLiteral("held before");

class DescriptionWindow : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        Form3->Show();
        processEvents();
        QGuiApplication::clipboard()->setText(kSentinel);
    }
    void TearDown() override {
        closeMenus();
        ProgramFixture::TearDown();
    }

    static QTextEdit* box(TRichEdit& r) { return static_cast<QTextEdit*>(r.Widget()); }
    static const CatalogueRecord& record(int row) {
        return DescriptionCatalogue().records.at(static_cast<std::size_t>(row));
    }
    static AnsiString firstText(int row) { return AnsiString(record(row).fields.at(0).value); }
    static AnsiString secondText(int row) { return AnsiString(record(row).fields.at(1).value); }

    static void clickRow(int row) { ProgramFixture::clickRow(*Form3->ListBox1, row); }
    // A double click in the middle of the n-th word (counted from 0) of the rich edit's text, as the user
    // selects one word; returns that word.
    static QString doubleClickWord(TRichEdit& r, int n) {
        const QString text = box(r)->toPlainText();
        int start = 0;
        for (int i = 0; i <= n; ++i) {
            if (i > 0)
                while (start < text.size() && text[start].isLetter())
                    ++start;
            while (start < text.size() && !text[start].isLetter())
                ++start;
        }
        int end = start;
        while (end < text.size() && text[end].isLetter())
            ++end;
        QTextCursor c(box(r)->document());
        c.setPosition((start + end) / 2);
        QTest::mouseDClick(box(r)->viewport(), Qt::LeftButton, {}, box(r)->cursorRect(c).center());
        processEvents();
        return text.mid(start, end - start);
    }
    static void rightClick(TForm& form, QPoint at) {
        QTest::mouseClick(handle(form), Qt::RightButton, {}, at);
        processEvents();
    }
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void closeMenus() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        processEvents();
    }
    // Chooses the open menu's only item with the mouse.
    static void chooseCopy() {
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(FromQString(menu->actions()[0]->text()), AnsiString(cp(u8"Копировать")));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
        processEvents();
    }
    static QStringList clipboardFormats() { return QGuiApplication::clipboard()->mimeData()->formats(); }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Whether the rich edit shows any pixel of the selection colour.
    static bool drawsSelection(TRichEdit& r) {
        const QImage shot = box(r)->viewport()->grab().toImage();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(0, 0, 128))
                    return true;
        return false;
    }
};

TEST_F(DescriptionWindow, ControlsSitWhereTheLayoutPutsThemAndStartEmpty) {
    struct Place {
        TControl* control;
        TRect bounds;
    };
    const Place places[] = {
        {Form3->ListBox1.get(), Bounds(8, 8, 121, 321)},
        {Form3->RichEdit1.get(), Bounds(144, 32, 385, 89)},
        {Form3->RichEdit2.get(), Bounds(144, 160, 385, 89)},
        {Form3->OutlookBtn1.get(), Bounds(128, 336, 81, 30)},
        {Form3->OutlookBtn2.get(), Bounds(208, 338, 89, 25)},
        {Form3->OutlookBtn3.get(), Bounds(296, 336, 120, 30)},
        {Form3->OutlookBtn4.get(), Bounds(8, 336, 113, 30)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->Name);
        EXPECT_EQ(p.control->Left(), p.bounds.Left);
        EXPECT_EQ(p.control->Top(), p.bounds.Top);
        EXPECT_EQ(p.control->Width(), p.bounds.Width());
        EXPECT_EQ(p.control->Height(), p.bounds.Height());
    }
    EXPECT_EQ(Form3->Label1->Left(), 272);
    EXPECT_EQ(Form3->Label1->Top(), 8);
    EXPECT_EQ(Form3->Label1->Caption(), "Morvane Red, Blue");
    EXPECT_EQ(Form3->Label2->Left(), 280);
    EXPECT_EQ(Form3->Label2->Top(), 136);
    EXPECT_EQ(Form3->Label2->Caption(), "Morvane Crystal");
    EXPECT_EQ(Form3->Label1->Font().Height, 15);
    EXPECT_NEAR(Form3->Label1->Height(), 16, 2); // the substitute font is a pixel taller
    EXPECT_NEAR(Form3->Label2->Height(), 16, 2);

    EXPECT_EQ(Form3->ListBox1->Count(), 251);
    EXPECT_EQ(Form3->ListBox1->ItemHeight(), 13);
    EXPECT_EQ(Form3->ListBox1->Font().Height, 11);
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), -1);
    EXPECT_EQ(Form3->ActiveControl(), Form3->ListBox1.get());
    EXPECT_EQ(Form3->ListBox1->TabOrder(), 0);
    EXPECT_EQ(Form3->RichEdit1->TabOrder(), 1);
    EXPECT_EQ(Form3->RichEdit2->TabOrder(), 2);
    for (TRichEdit* r : {Form3->RichEdit1.get(), Form3->RichEdit2.get()}) {
        EXPECT_EQ(r->Font().Height, 13);
        EXPECT_EQ(r->ScrollBars(), ssNone);
        EXPECT_TRUE(r->WordWrap());
        EXPECT_TRUE(box(*r)->isReadOnly());
    }
    EXPECT_EQ(Form3->RichEdit1->Text(), "");
    EXPECT_EQ(Form3->RichEdit2->Text(), "\r\n");
    EXPECT_EQ(Form3->RichEdit1->PopupMenu(), Form3->PopupMenu1.get());
    EXPECT_EQ(Form3->RichEdit2->PopupMenu(), Form3->PopupMenu2.get());
    EXPECT_EQ(&Form3->PopupMenu1->Items(0), Form3->N1.get());
    EXPECT_EQ(&Form3->PopupMenu2->Items(0), Form3->N2.get());
}

TEST_F(DescriptionWindow, EveryTextFitsItsRichEditWithoutScrolling) {
    for (int row = 0; row < 251; ++row)
        for (TRichEdit* r : {Form3->RichEdit1.get(), Form3->RichEdit2.get()}) {
            const AnsiString& text = r == Form3->RichEdit1.get() ? firstText(row) : secondText(row);
            r->SetText(text);
            QTextEdit* b = box(*r);
            EXPECT_LE(b->document()->size().height(), b->viewport()->height())
                << "species " << row + 1 << " " << r->Name << ": " << text;
            EXPECT_EQ(b->verticalScrollBar()->maximum(), 0) << row + 1;
        }
}

TEST_F(DescriptionWindow, FirstGenerationFillsBothSecondGenerationEmptiesTheFirst) {
    clickRow(0);
    EXPECT_EQ(Form3->RichEdit1->Text(), firstText(0));
    EXPECT_EQ(Form3->RichEdit2->Text(), secondText(0));
    EXPECT_FALSE(Form3->RichEdit1->Text().empty());
    EXPECT_EQ(box(*Form3->RichEdit1)->toPlainText(), ToQString(firstText(0)));

    Form3->ListBox1->SetItemIndex(151); // the list shows 152 once scrolled; the click selects it
    auto* area = static_cast<QAbstractScrollArea*>(Form3->ListBox1->Widget());
    const int y = (151 - area->verticalScrollBar()->value()) * Form3->ListBox1->ItemHeight() + 6;
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(10, y));
    processEvents();
    ASSERT_EQ(Form3->ListBox1->ItemIndex(), 151);
    EXPECT_EQ(Form3->RichEdit1->Text(), "");
    EXPECT_EQ(box(*Form3->RichEdit1)->toPlainText(), "");
    EXPECT_EQ(Form3->RichEdit2->Text(), secondText(151));

    QTest::keyClick(Form3->ListBox1->Widget(), Qt::Key_Home);
    processEvents();
    EXPECT_EQ(Form3->RichEdit1->Text(), firstText(0));
    EXPECT_EQ(Form3->RichEdit2->Text(), secondText(0));
}

TEST_F(DescriptionWindow, ArrowKeysUpdateBothTextsAtEveryStep) {
    clickRow(149);
    for (int row = 150; row <= 153; ++row) {
        QTest::keyClick(Form3->ListBox1->Widget(), Qt::Key_Down);
        processEvents();
        ASSERT_EQ(Form3->ListBox1->ItemIndex(), row);
        EXPECT_EQ(Form3->RichEdit1->Text(), firstText(row)) << row;
        EXPECT_EQ(Form3->RichEdit2->Text(), secondText(row)) << row;
    }
    QTest::keyClick(Form3->ListBox1->Widget(), Qt::Key_Up);
    processEvents();
    EXPECT_EQ(Form3->RichEdit1->Text(), firstText(152));
    EXPECT_EQ(Form3->RichEdit2->Text(), secondText(152));
}

TEST_F(DescriptionWindow, AWordSelectedSurvivesTheSameRowAndItsMenuCopiesExactlyIt) {
    clickRow(3);
    const QString word = doubleClickWord(*Form3->RichEdit2, 2);
    ASSERT_FALSE(word.isEmpty());
    EXPECT_EQ(Form3->RichEdit2->SelText(), FromQString(word));
    clickRow(3); // the text is already shown, so the selection stays
    EXPECT_EQ(Form3->RichEdit2->SelText(), FromQString(word));

    const QPoint inside(Form3->RichEdit2->Left() + 30, Form3->RichEdit2->Top() + 40);
    rightClick(*Form3, inside);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->pos(), Form3->Window()->mapToGlobal(inside));
    EXPECT_EQ(Form3->RichEdit2->SelText(), FromQString(word)); // the right click keeps the selection
    EXPECT_TRUE(drawsSelection(*Form3->RichEdit2)) << "the open menu hides the selection";
    chooseCopy();
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(clipboardText(), word);
    EXPECT_EQ(clipboardFormats(), QStringList{"text/plain"});
}

TEST_F(DescriptionWindow, EachMenuCopiesOnlyItsOwnSelectionAndNothingWithoutOne) {
    clickRow(0);
    doubleClickWord(*Form3->RichEdit2, 1);
    // RichEdit1 has no selection: its menu leaves the clipboard as it was.
    rightClick(*Form3, QPoint(Form3->RichEdit1->Left() + 20, Form3->RichEdit1->Top() + 20));
    ASSERT_NE(openMenu(), nullptr);
    chooseCopy();
    EXPECT_EQ(clipboardText(), kSentinel);

    const QString word = doubleClickWord(*Form3->RichEdit1, 3);
    rightClick(*Form3, QPoint(Form3->RichEdit1->Left() + 20, Form3->RichEdit1->Top() + 20));
    chooseCopy();
    EXPECT_EQ(clipboardText(), word);
    EXPECT_NE(FromQString(word), Form3->RichEdit2->SelText());
}

TEST_F(DescriptionWindow, KeyboardRequestsOpenTheMenuAtTheTopLeftCorner) {
    clickRow(0);
    QTextEdit* b = box(*Form3->RichEdit2);
    b->setFocus();
    const QPoint corner = b->mapToGlobal(QPoint(0, 0));
    // The Menu key arrives as a keyboard request at the text cursor; Shift+F10 only as a key press.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, b->cursorRect().center(),
                              b->mapToGlobal(b->cursorRect().center()));
    QApplication::sendEvent(b, &menuKey);
    processEvents();
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->pos(), corner);
    closeMenus();
    QTest::keyClick(b, Qt::Key_F10, Qt::ShiftModifier);
    processEvents();
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->pos(), corner);
    EXPECT_EQ(openMenu()->parentWidget(), Form3->Window());
}

TEST_F(DescriptionWindow, PressAndDragSelectsFromThePressToTheRelease) {
    clickRow(2);
    QTextEdit* b = box(*Form3->RichEdit2);
    QTextCursor from(b->document()), to(b->document());
    to.setPosition(12);
    const QPoint start = b->cursorRect(from).center() + QPoint(1, 0);
    const QPoint end = b->cursorRect(to).center();
    QTest::mousePress(b->viewport(), Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, end, b->viewport()->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(b->viewport(), &move);
    QTest::mouseRelease(b->viewport(), Qt::LeftButton, {}, end);
    processEvents();
    EXPECT_EQ(Form3->RichEdit2->SelText(), secondText(2).substr(0, 12));
}

TEST_F(DescriptionWindow, SelectingByKeyboardCopiesPlainTextAndEditingChangesNothing) {
    clickRow(5);
    QTextEdit* b = box(*Form3->RichEdit2);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Home);
    QTest::keyClick(b, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(b, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Form3->RichEdit2->SelText(), secondText(5).substr(0, 2));
    QTest::keyClick(b, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_FALSE(Form3->RichEdit2->SelText().empty());

    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Form3->RichEdit2->SelText(), secondText(5));
    QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), ToQString(secondText(5)));
    EXPECT_EQ(clipboardFormats(), QStringList{"text/plain"});

    QGuiApplication::clipboard()->setText(kSentinel);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Delete, Qt::NoModifier},
                                         {Qt::Key_Backspace, Qt::NoModifier},
                                         {Qt::Key_X, Qt::NoModifier},
                                         {Qt::Key_Return, Qt::NoModifier},
                                         {Qt::Key_X, Qt::ControlModifier},
                                         {Qt::Key_V, Qt::ControlModifier},
                                         {Qt::Key_Z, Qt::ControlModifier}})
        QTest::keyClick(b, key, modifiers);
    processEvents();
    EXPECT_EQ(b->toPlainText(), ToQString(secondText(5)));
    EXPECT_EQ(Form3->RichEdit2->Text(), secondText(5));
    EXPECT_EQ(clipboardText(), kSentinel);
}

TEST_F(DescriptionWindow, TheSelectionShowsOnlyWithTheFocusAndStaysWithoutIt) {
    clickRow(0);
    const QString word = doubleClickWord(*Form3->RichEdit2, 1);
    ASSERT_TRUE(box(*Form3->RichEdit2)->hasFocus());
    EXPECT_TRUE(drawsSelection(*Form3->RichEdit2));
    Form3->ListBox1->SetFocus();
    processEvents();
    EXPECT_FALSE(drawsSelection(*Form3->RichEdit2));
    EXPECT_EQ(Form3->RichEdit2->SelText(), FromQString(word));
    // Its menu still copies it, though the right click brings the focus back first.
    rightClick(*Form3, QPoint(Form3->RichEdit2->Left() + 20, Form3->RichEdit2->Top() + 20));
    chooseCopy();
    EXPECT_EQ(clipboardText(), word);
}

TEST_F(DescriptionWindow, HidingAndShowingKeepsTheRowTheTextsAndTheSelection) {
    clickRow(7);
    const QString word = doubleClickWord(*Form3->RichEdit1, 2);
    click(*Form3->OutlookBtn4);
    processEvents();
    ASSERT_TRUE(Form4->Visible());
    ASSERT_FALSE(Form3->Visible());
    click(*Form4->OutlookBtn4);
    processEvents();
    ASSERT_TRUE(Form3->Visible());
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), 7);
    EXPECT_EQ(Form3->RichEdit1->Text(), firstText(7));
    EXPECT_EQ(Form3->RichEdit2->Text(), secondText(7));
    EXPECT_EQ(Form3->RichEdit1->SelText(), FromQString(word));
}

// Whether the action opens a menu, also one that runs a loop of its own (Qt's scroll bar menu does),
// which a timer then closes so the test goes on.
bool OpensAMenu(const std::function<void()>& action) {
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QApplication::activePopupWidget()) {
            opened = true;
            QApplication::activePopupWidget()->close();
        }
    });
    action();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    opened = opened || QApplication::activePopupWidget() != nullptr;
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return opened;
}

// Right clicks everywhere but on the two description rich edits, in every window, open nothing; and
// no widget offers Qt's own menu to a keyboard request either.
TEST_F(DescriptionWindow, NoOtherPlaceOfAnyWindowOpensAMenu) {
    clickRow(0);
    for (int i = 0; i < 4; ++i) {
        TForm& f = *form(i);
        for (int j = 0; j < 4; ++j)
            form(j)->SetVisible(j == i);
        processEvents();
        SCOPED_TRACE(f.Name);
        // A grid over the whole client area: labels, buttons, background, lists, edits, rich edits.
        for (int y = 4; y < f.ClientHeight(); y += 12)
            for (int x = 4; x < f.ClientWidth(); x += 12) {
                const bool description = &f == Form3 && (Form3->RichEdit1->BoundsRect().Contains({x, y}) ||
                                                         Form3->RichEdit2->BoundsRect().Contains({x, y}));
                EXPECT_EQ(OpensAMenu([&] { rightClick(f, QPoint(x, y)); }), description) << x << "," << y;
            }
        for (QWidget* w : f.Window()->findChildren<QWidget*>()) {
            const auto ownsMenu = [w](TRichEdit& r) { return w == box(r) || w == box(r)->viewport(); };
            if (&f == Form3 &&
                (ownsMenu(*Form3->RichEdit1) || ownsMenu(*Form3->RichEdit2) || qobject_cast<QMenu*>(w)))
                continue;
            EXPECT_FALSE(OpensAMenu([w] {
                QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                          w->mapToGlobal(QPoint(1, 1)));
                QApplication::sendEvent(w, &request);
            })) << w->metaObject()->className();
        }
    }
}

} // namespace
