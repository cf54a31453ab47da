// The fields' text as a reader reads it: every boundary kind at, before and after every offset answers,
// the end of the text included, and nothing can be written into a read-only field.
#include "support/ProgramFixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTextEdit>

namespace {

class FieldText : public ProgramFixture {
protected:
    static QAccessibleInterface* of(TWinControl& c) {
        return QAccessible::queryAccessibleInterface(c.Widget());
    }
    void SetUp() override {
        ProgramFixture::SetUp();
        Form4->Show();
        Form4->LoadPicture = [](const AnsiString&) {};
        clickRow(*Form4->ListBox2, 0);
    }
    std::vector<TWinControl*> speciesFields() const {
        return {Form4->Edit1.get(), Form4->Edit2.get(), Form4->Edit3.get(), Form4->Edit4.get(),
                Form4->RichEdit1.get()};
    }
};

const QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// For every field of the species window, the boundary kinds at every offset, one past both ends too:
// each answer is a piece of the text where it says it is, the piece at an offset holds it, and the end of
// the text is answered as empty. Qt's own line edit never returns from the word at the end.
TEST_F(FieldText, EveryBoundaryAtEveryOffsetAnswers) {
    for (TWinControl* field : speciesFields()) {
        QAccessibleTextInterface* t = of(*field)->textInterface();
        ASSERT_TRUE(t) << field->Name;
        const QString all = t->text(0, t->characterCount());
        const int n = t->characterCount();
        ASSERT_GT(n, 0) << field->Name;
        for (QAccessible::TextBoundaryType type : kBoundaries)
            for (int offset = -1; offset <= n + 1; ++offset) {
                SCOPED_TRACE(field->Name + " boundary " + std::to_string(type) + " offset " +
                             std::to_string(offset));
                int s = -2, e = -2;
                const QString at = t->textAtOffset(offset, type, &s, &e);
                ASSERT_TRUE(0 <= s && s <= e && e <= n);
                EXPECT_EQ(at, all.mid(s, e - s));
                const int o = std::clamp(offset, 0, n);
                if (type == QAccessible::NoBoundary)
                    EXPECT_EQ(at, all);
                else if (o == n)
                    EXPECT_TRUE(at.isEmpty() && s == n);
                else
                    EXPECT_TRUE(s <= o && o < e);
                const QString before = t->textBeforeOffset(offset, type, &s, &e);
                ASSERT_TRUE(0 <= s && s <= e && e <= n);
                EXPECT_EQ(before, all.mid(s, e - s));
                EXPECT_LE(e, o);
                const QString after = t->textAfterOffset(offset, type, &s, &e);
                ASSERT_TRUE(0 <= s && s <= e && e <= n);
                EXPECT_EQ(after, all.mid(s, e - s));
                EXPECT_GE(s, o);
            }
    }
}

// A reader splits what it says by the attribute runs (for their language): walked from the start, the
// runs hold each offset they are asked for and join to the whole text, its last character included.
TEST_F(FieldText, AttributeRunsCoverTheWholeText) {
    Form4->Edit3->SetText(AnsiString(cp(u8"Травяной")));
    for (TWinControl* field : speciesFields()) {
        QAccessibleTextInterface* t = of(*field)->textInterface();
        const int n = t->characterCount();
        ASSERT_GT(n, 0) << field->Name;
        QString joined;
        for (int offset = 0; offset < n;) {
            int s = -1, e = -1;
            t->attributes(offset, &s, &e);
            ASSERT_TRUE(s <= offset && offset < e && e <= n) << field->Name << " at " << offset;
            joined += t->text(offset, e);
            offset = e;
        }
        EXPECT_EQ(joined, t->text(0, n)) << field->Name;
    }
}

// Words run from one word's start to the next; the pieces of each kind cover the text once, in order.
TEST_F(FieldText, PiecesCoverTheTextInOrder) {
    Form4->Edit1->SetText("Ab cd, ef.");
    QAccessibleTextInterface* t = of(*Form4->Edit1)->textInterface();
    int s = 0, e = 0;
    EXPECT_EQ(t->textAtOffset(1, QAccessible::WordBoundary, &s, &e), "Ab ");
    EXPECT_EQ(t->textAtOffset(10, QAccessible::WordBoundary, &s, &e), "");
    EXPECT_EQ(s, 10);
    EXPECT_EQ(t->textBeforeOffset(10, QAccessible::WordBoundary, &s, &e), "ef.");
    for (QAccessible::TextBoundaryType type : kBoundaries) {
        if (type == QAccessible::NoBoundary)
            continue;
        QString joined;
        for (int o = 0; o < t->characterCount(); o = e) {
            joined += t->textAtOffset(o, type, &s, &e);
            ASSERT_GT(e, o) << type;
        }
        EXPECT_EQ(joined, "Ab cd, ef.") << type;
    }
}

// A description's lines are the lines the box shows, so a reader reads it line by line.
TEST_F(FieldText, TheDescriptionIsReadByItsShownLines) {
    QAccessibleTextInterface* t = of(*Form4->RichEdit1)->textInterface();
    int s = 0, e = 0;
    const QString first = t->textAtOffset(0, QAccessible::LineBoundary, &s, &e);
    EXPECT_EQ(s, 0);
    EXPECT_GT(e, 0);
    EXPECT_LT(e, t->characterCount());
    const QString second = t->textAfterOffset(0, QAccessible::LineBoundary, &s, &e);
    EXPECT_EQ(second, t->text(s, e));
    EXPECT_EQ(s, first.size());
    EXPECT_FALSE(second.isEmpty());
}

// No field offers writing: no editable text, a value that does not change, and read-only, not editable.
TEST_F(FieldText, ReadOnlyFieldsRefuseEveryWrite) {
    std::vector<TWinControl*> fields;
    for (int i = 0; i < 4; ++i)
        for (TWinControl* c : form(i)->WinControls())
            if (dynamic_cast<TEdit*>(c) || dynamic_cast<TRichEdit*>(c))
                fields.push_back(c);
    EXPECT_EQ(fields.size(), 18u);
    for (TWinControl* field : fields) {
        QAccessibleInterface* f = of(*field);
        EXPECT_EQ(f->editableTextInterface(), nullptr) << field->Name;
        EXPECT_TRUE(f->state().readOnly) << field->Name;
        EXPECT_FALSE(f->state().editable) << field->Name;
        const QString before = f->text(QAccessible::Value);
        f->setText(QAccessible::Value, "written from outside");
        EXPECT_EQ(f->text(QAccessible::Value), before) << field->Name;
    }
}

} // namespace
