// The popup menu and its items: what the user sees and chooses, and that either may go first.
#include "PopupMenu.h"
#include "Exceptions.h"
#include "QtText.h"
#include "support/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

class PopupMenuTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        form = std::make_unique<TForm>();
        form->SetClientSize(200, 100);
        form->Show();
        processEvents();
    }
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        form.reset();
        AppFixture::TearDown();
    }
    static QMenu* open() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static QStringList captions(QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << a->text();
        return out;
    }
    std::unique_ptr<TForm> form;
};

TEST_F(PopupMenuTest, OpensAtThePointAndChoosingAnItemRunsItsHandlerOnce) {
    TPopupMenu menu(form.get());
    TMenuItem copy, other;
    copy.SetCaption(cp(u8"Копировать"));
    other.SetCaption("Other");
    int copies = 0, others = 0;
    copy.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &copy);
        ++copies;
    };
    other.OnClick = [&](TObject*) { ++others; };
    menu.Add(copy);
    menu.Add(other);
    ASSERT_EQ(menu.Count(), 2);
    EXPECT_EQ(&menu.Items(1), &other);
    EXPECT_EQ(copy.Menu(), &menu);

    const QPoint at = form->Window()->mapToGlobal(QPoint(30, 20));
    menu.Popup(at.x(), at.y());
    processEvents();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(open()->pos(), at);
    EXPECT_EQ(captions(open()), (QStringList{QString::fromUtf8(u8"Копировать"), "Other"}));
    QTest::mouseClick(open(), Qt::LeftButton, {}, open()->actionGeometry(open()->actions()[0]).center());
    processEvents();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(menu.IsOpen());
}

TEST_F(PopupMenuTest, AnErrorInAnItemsHandlerIsReportedAndTheProgramGoesOn) {
    TPopupMenu menu(form.get());
    TMenuItem item;
    item.OnClick = [](TObject*) { throw Exception("Cannot copy"); };
    menu.Add(item);
    item.Click();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Cannot copy.");
}

TEST_F(PopupMenuTest, ItemsMoveBetweenMenusAndEitherSideMayGoFirst) {
    auto first = std::make_unique<TPopupMenu>(form.get());
    TPopupMenu second(form.get());
    TMenuItem kept;
    kept.SetCaption("Kept");
    {
        TMenuItem gone;
        gone.SetCaption("Gone");
        first->Add(gone);
        first->Add(kept);
        EXPECT_EQ(first->Count(), 2);
    }
    EXPECT_EQ(first->Count(), 1); // the item that went took its entry along
    second.Add(kept);
    EXPECT_EQ(first->Count(), 0);
    EXPECT_EQ(kept.Menu(), &second);
    kept.SetCaption("Renamed");
    second.Popup(0, 0);
    processEvents();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(captions(open()), QStringList{"Renamed"});
    open()->close();

    TMenuItem orphan;
    first->Add(orphan);
    first.reset(); // the menu goes first: the item stays usable and outlives it
    EXPECT_EQ(orphan.Menu(), nullptr);
    orphan.SetCaption("Still here");
    EXPECT_EQ(orphan.Caption(), "Still here");
}

} // namespace
