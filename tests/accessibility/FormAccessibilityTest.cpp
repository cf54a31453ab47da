// What a screen reader sees of the program in-process, through Qt's accessibility interfaces: the
// windowless buttons, labels and picture of every window beside its widgets, with names, roles, the
// buttons' press action and the fields named from their labels.
#include "Label.h"
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <map>
#include <string>

namespace {

std::string utf8(const QString& s) {
    return s.toStdString();
}

QAccessibleInterface* windowOf(TForm* form) {
    return QAccessible::queryAccessibleInterface(form->Window());
}

std::vector<QAccessibleInterface*> childrenOf(QAccessibleInterface* parent, QAccessible::Role role) {
    std::vector<QAccessibleInterface*> out;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* c = parent->child(i);
        if (c && c->role() == role)
            out.push_back(c);
    }
    return out;
}

QAccessibleInterface* named(QAccessibleInterface* parent, QAccessible::Role role, const std::string& name) {
    for (QAccessibleInterface* c : childrenOf(parent, role))
        if (utf8(c->text(QAccessible::Name)) == name)
            return c;
    return nullptr;
}

class FormAccessibility : public ProgramFixture {
protected:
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
};

TEST_F(FormAccessibility, SpeciesWindowButtonsArePushButtonsNamedByTheirWords) {
    QAccessibleInterface* window = windowOf(Form4);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);
    std::vector<std::string> names;
    for (QAccessibleInterface* b : childrenOf(window, QAccessible::Button)) {
        names.push_back(utf8(b->text(QAccessible::Name)));
        ASSERT_TRUE(b->actionInterface());
        EXPECT_EQ(b->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
        EXPECT_EQ(b->parent(), window);
        EXPECT_EQ(window->indexOfChild(b), window->indexOfChild(b)); // stable
        EXPECT_GE(window->indexOfChild(b), 0);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Вимарел", "Атаки", "TM\\HM", "Описания", "R\\B\\Y", "G\\S\\C"}));
}

// A reader walks each window and presses each of its buttons: the navigation ones lead to their window,
// the one naming the current window and the list toggles leave the window shown.
TEST_F(FormAccessibility, EveryButtonOfEveryWindowCanBePressed) {
    const std::map<std::string, int> target = {{"Вимарел", 0}, {"Атаки", 1}, {"TM\\HM", 2}, {"Описания", 3}};
    Form4->Show();
    for (int from = 0; from < 4; ++from) {
        QAccessibleInterface* window = windowOf(form(from));
        const auto buttons = childrenOf(window, QAccessible::Button);
        ASSERT_GE(buttons.size(), 4u) << from;
        for (QAccessibleInterface* b : buttons) {
            const std::string name = utf8(b->text(QAccessible::Name));
            GoTo(*form(visibleForm()), *form(from));
            ASSERT_EQ(visibleForm(), from);
            b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            const auto t = target.find(name);
            EXPECT_EQ(visibleForm(), t == target.end() ? from : t->second) << from << " " << name;
        }
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(FormAccessibility, LabelsAreStaticTextNamingTheFieldBelow) {
    QAccessibleInterface* window = windowOf(Form4);
    const std::pair<const char*, TWinControl*> cases[] = {
        {"Английское Имя", Form4->Edit1.get()},
        {"Рост\\ Вес", Form4->Edit2.get()},
        {"Тип", Form4->Edit3.get()},
        {"Эволюции", Form4->Edit4.get()},
        {"Описание", Form4->RichEdit1.get()},
    };
    for (const auto& [text, field] : cases) {
        QAccessibleInterface* label = named(window, QAccessible::StaticText, text);
        ASSERT_TRUE(label) << text;
        const auto rel = label->relations(QAccessible::Labelled);
        ASSERT_EQ(rel.size(), 1) << text;
        EXPECT_EQ(rel[0].first, QAccessible::queryAccessibleInterface(field->Widget())) << text;
        EXPECT_EQ(utf8(field->Widget()->accessibleName()), text);
    }
    // The focusable line inside an edit's frame carries the name too: it is what a reader lands on.
    EXPECT_EQ(utf8(Form4->Edit1->Line()->accessibleName()), "Английское Имя");
}

TEST_F(FormAccessibility, PictureIsAnImageDescribedByTheSpeciesShown) {
    QAccessibleInterface* window = windowOf(Form4);
    const auto images = childrenOf(window, QAccessible::Graphic);
    ASSERT_EQ(images.size(), 1u);
    QAccessibleInterface* image = images[0];
    ASSERT_TRUE(image->imageInterface());
    EXPECT_EQ(image->imageInterface()->imageSize(), QSize(121, 121));
    Form4->ListBox2->SetItemIndex(0);
    const std::string first = cp1251::toUtf8(Form4->ListBox2->Items()[0]);
    EXPECT_EQ(utf8(image->text(QAccessible::Description)), first);
    EXPECT_EQ(utf8(image->imageInterface()->imageDescription()), first);
    EXPECT_EQ(utf8(image->text(QAccessible::Name)).substr(0, 3), "001");
}

TEST_F(FormAccessibility, HiddenAndDestroyedControlsLeaveTheTree) {
    QAccessibleInterface* window = windowOf(Form4);
    const int before = window->childCount();
    Form4->Label1->Hide();
    EXPECT_EQ(window->childCount(), before - 1);
    EXPECT_FALSE(named(window, QAccessible::StaticText, "Английское Имя"));
    Form4->Label1->Show();
    EXPECT_EQ(window->childCount(), before);

    // Controls live as long as their form; one that goes all the same takes its interface with it.
    TForm scratch;
    auto label = std::make_unique<TLabel>(&scratch);
    label->SetCaption("extra");
    QAccessibleInterface* iface = named(windowOf(&scratch), QAccessible::StaticText, "extra");
    ASSERT_TRUE(iface);
    const QAccessible::Id id = QAccessible::uniqueId(iface);
    label.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

} // namespace
