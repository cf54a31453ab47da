// What a screen reader sees of the program in-process, through Qt's accessibility interfaces: the
// windowless buttons, labels and picture of every window beside its widgets, with names, roles, the
// buttons' press action and the fields named from their labels.
#include "Exceptions.h"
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

class FormAccessibility : public ProgramFixture {};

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

// Each single-line field and the species description are named once, by the label that stands beside
// them, with the label's relation both ways and the window as the field's direct parent.
TEST_F(FormAccessibility, LabelsNameTheirFieldsDirectly) {
    struct Case {
        TForm* form;
        const char* label;
        TWinControl* field;
    };
    const Case cases[] = {
        {Form4, "Английское Имя", Form4->Edit1.get()},
        {Form4, "Рост\\ Вес", Form4->Edit2.get()},
        {Form4, "Тип", Form4->Edit3.get()},
        {Form4, "Эволюции", Form4->Edit4.get()},
        {Form4, "Описание", Form4->RichEdit1.get()},
        {Form1, "Тип", Form1->RichEdit2.get()},
        {Form1, "PP", Form1->Edit3.get()},
        {Form1, "Сила", Form1->Edit4.get()},
        {Form1, "Точность", Form1->Edit5.get()},
        {Form2, "Атака", Form2->Edit1.get()},
        {Form2, "Тип", Form2->Edit2.get()},
        {Form2, "PP", Form2->Edit3.get()},
        {Form2, "Сила", Form2->Edit4.get()},
        {Form2, "Точность", Form2->Edit5.get()},
        {Form3, "Morvane Red, Blue", Form3->RichEdit1.get()},
        {Form3, "Morvane Crystal", Form3->RichEdit2.get()},
    };
    int lines = 0;
    for (const auto& [form, text, field] : cases) {
        SCOPED_TRACE(text);
        QAccessibleInterface* window = windowOf(form);
        QAccessibleInterface* label = named(window, QAccessible::StaticText, text);
        ASSERT_TRUE(label);
        QAccessibleInterface* f = QAccessible::queryAccessibleInterface(field->Widget());
        ASSERT_TRUE(f);
        const auto labelFor = label->relations(QAccessible::Labelled);
        ASSERT_EQ(labelFor.size(), 1);
        EXPECT_EQ(labelFor[0].first, f);
        const auto labelledBy = f->relations(QAccessible::Label);
        ASSERT_EQ(labelledBy.size(), 1);
        EXPECT_EQ(labelledBy[0].first, label);
        EXPECT_EQ(utf8(f->text(QAccessible::Name)), text);
        EXPECT_EQ(f->role(), QAccessible::EditableText);
        EXPECT_EQ(f->parent(), window);
        EXPECT_EQ(f->childCount(), 0);
        lines += dynamic_cast<TEdit*>(field) != nullptr;
    }
    EXPECT_EQ(lines, 12);
}

// Every list says what it lists and which generation; the description boxes without a label are named.
TEST_F(FormAccessibility, ListsAndDescriptionsHaveNamesOfTheirOwn) {
    const std::pair<TWinControl*, const char*> cases[] = {
        {Form4->ListBox2.get(), "Виды первого поколения, 001-151"},
        {Form4->ListBox1.get(), "Виды второго поколения, 152-251"},
        {Form1->ListBox1.get(), "Атаки"},
        {Form2->ListBox1.get(), "TM/HM первого поколения"},
        {Form2->ListBox2.get(), "TM/HM второго поколения"},
        {Form3->ListBox1.get(), "Виды, 001-251"},
        {Form1->RichEdit1.get(), "Описание"},
        {Form2->RichEdit1.get(), "Описание"},
    };
    for (const auto& [control, name] : cases) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control->Widget());
        ASSERT_TRUE(iface) << name;
        EXPECT_EQ(utf8(iface->text(QAccessible::Name)), name);
    }
}

// The picture is named after the species whose file was loaded last, whichever list is shown and
// whatever row a failed load left selected; before any, it has a name of its own.
TEST_F(FormAccessibility, PictureIsNamedAfterWhatItShows) {
    QAccessibleInterface* window = windowOf(Form4);
    const auto images = childrenOf(window, QAccessible::Graphic);
    ASSERT_EQ(images.size(), 1u);
    QAccessibleInterface* image = images[0];
    ASSERT_TRUE(image->imageInterface());
    EXPECT_EQ(image->imageInterface()->imageSize(), QSize(121, 121));
    const auto name = [image] { return utf8(image->text(QAccessible::Name)); };
    EXPECT_EQ(name(), "Заставка");

    Form4->Show();
    Form4->LoadPicture = [](const AnsiString&) {};
    const std::string sixth = cp1251::toUtf8(Form4->ListBox2->Items()[5]);
    clickRow(*Form4->ListBox2, 5);
    EXPECT_EQ(name(), sixth);
    EXPECT_EQ(utf8(image->text(QAccessible::Description)), sixth);
    EXPECT_EQ(utf8(image->imageInterface()->imageDescription()), sixth);

    Form4->OutlookBtn6->PressFromKeyboard();
    ASSERT_TRUE(Form4->ListBox1->Visible());
    EXPECT_EQ(name(), sixth);
    Form4->OutlookBtn5->PressFromKeyboard();

    Form4->LoadPicture = [](const AnsiString& file) { throw EFOpenError("Cannot open file " + file); };
    clickRow(*Form4->ListBox2, 3);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(name(), sixth);
}

// The button of the window shown is heard as checked on every window, and each generation toggle is
// checked while its list is shown.
TEST_F(FormAccessibility, CurrentPageAndShownListAreChecked) {
    const char* pages[] = {"Вимарел", "Атаки", "TM\\HM", "Описания"};
    for (int i = 0; i < 4; ++i)
        for (int b = 0; b < 4; ++b) {
            QAccessibleInterface* button = named(windowOf(form(i)), QAccessible::Button, pages[b]);
            ASSERT_TRUE(button) << i << pages[b];
            EXPECT_EQ(bool(button->state().checkable), b == i) << i << pages[b];
            EXPECT_EQ(bool(button->state().checked), b == i) << i << pages[b];
        }
    for (TForm* f : {static_cast<TForm*>(Form4), static_cast<TForm*>(Form2)}) {
        QAccessibleInterface* first = named(windowOf(f), QAccessible::Button, "R\\B\\Y");
        QAccessibleInterface* second = named(windowOf(f), QAccessible::Button, "G\\S\\C");
        ASSERT_TRUE(first && second);
        f->Show();
        EXPECT_TRUE(first->state().checked && !second->state().checked) << f->Name;
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(!first->state().checked && second->state().checked) << f->Name;
        first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(first->state().checked && !second->state().checked) << f->Name;
        f->Hide();
    }
}

// A reader pressing a button of a hidden window, or of one that takes no input, changes nothing.
TEST_F(FormAccessibility, ButtonsOfHiddenOrDisabledWindowsDoNothing) {
    Form4->Show();
    QAccessibleInterface* toMoves = named(windowOf(Form3), QAccessible::Button, "Атаки");
    ASSERT_TRUE(toMoves);
    toMoves->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(visibleForm(), 0);
    EXPECT_TRUE(toMoves->state().invisible);

    QAccessibleInterface* own = named(windowOf(Form4), QAccessible::Button, "Атаки");
    Form4->Window()->setEnabled(false);
    EXPECT_TRUE(own->state().disabled);
    own->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(visibleForm(), 0);
    Form4->Window()->setEnabled(true);
    own->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(visibleForm(), 1);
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
