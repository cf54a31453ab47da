#include "Unit4.h"

#include "Assets.h"
#include "AttakNewPas.h"
#include "Exceptions.h"
#include "SpeciesCatalogue.h"
#include "TMHM1.h"
#include "Unit3.h"

TForm4* Form4 = nullptr;

// The species record's targets by name.
class TForm4::Fields : public AssignmentTarget {
public:
    explicit Fields(TForm4& form) : form_(form) {}
    void Assign(const FieldAssignment& a) override {
        switch (a.kind) {
        case AssignKind::Picture:
            form_.LoadPicture(a.value);
            return;
        case AssignKind::Text:
            if (a.target == "RichEdit1")
                form_.RichEdit1->SetText(a.value);
            else
                edit(a.target).SetText(a.value);
            return;
        case AssignKind::Clear:
            form_.RichEdit1->Clear();
            return;
        case AssignKind::Line:
            form_.RichEdit1->AddLine(a.value);
            return;
        }
    }

private:
    TEdit& edit(const AnsiString& name) {
        if (name == "Edit1")
            return *form_.Edit1;
        if (name == "Edit2")
            return *form_.Edit2;
        if (name == "Edit3")
            return *form_.Edit3;
        if (name == "Edit4")
            return *form_.Edit4;
        throw Exception("No field " + name);
    }
    TForm4& form_;
};

namespace {

const TFont kFieldFont{"MS Sans Serif", 12, clYellow};

std::unique_ptr<TLabel> makeLabel(TForm& form, const char* name, int left, int top,
                                  const AnsiString& caption) {
    auto label = std::make_unique<TLabel>(&form);
    label->Name = name;
    label->SetBounds(left, top, 0, 0);
    label->SetCaption(caption);
    return label;
}

std::unique_ptr<TEdit> makeEdit(TForm& form, const char* name, int left, int top, int width, int tabOrder) {
    auto edit = std::make_unique<TEdit>(&form);
    edit->Name = name;
    edit->SetBounds(left, top, width, 21);
    edit->SetFont(kFieldFont);
    edit->SetColor(clBlack);
    edit->SetTabOrder(tabOrder);
    return edit;
}

std::unique_ptr<TListBox> makeList(TForm& form, const char* name, const CatalogueList& catalogue,
                                   int fontHeight, int tabOrder) {
    auto list = std::make_unique<TListBox>(&form);
    list->Name = name;
    list->SetBounds(8, 32, 121, 297);
    list->SetFont({"MS Sans Serif", fontHeight, clYellow});
    list->SetColor(clBlack);
    list->SetItemHeight(13);
    list->SetItems(catalogue.items);
    list->SetTabOrder(tabOrder);
    return list;
}

} // namespace

TForm4::TForm4() : fields_(std::make_unique<Fields>(*this)) {
    SetUpWindow(*this, "Form4", "Vimarel", 190, 134, {"MS Sans Serif", 15, clYellow});
    Frame1 = MakeFrame(*this, clYellow, 15);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    LoadPicture = [this](const AnsiString& fileName) { Image1->Picture().LoadFromFile(fileName); };

    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 8, 336, 121, 30, ButtonPicture::Vimarel);
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 128, 336, 81, 30, ButtonPicture::Ataki);
    OutlookBtn2->OnClick = [this](TObject* s) { OutlookBtn2Click(s); };
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 208, 338, 89, 30, ButtonPicture::TmHm);
    OutlookBtn3->OnClick = [this](TObject* s) { OutlookBtn3Click(s); };
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 296, 336, 121, 30, ButtonPicture::Opisaniya);
    OutlookBtn4->OnClick = [this](TObject* s) { OutlookBtn4Click(s); };

    Image1 = std::make_unique<TImage>(this);
    Image1->Name = "Image1";
    Image1->SetBounds(408, 32, 121, 121);
    Image1->Picture().LoadStored(InitialPictureStored());

    Label1 = makeLabel(*this, "Label1", 224, 8, cp(u8"Английское Имя"));
    Label2 = makeLabel(*this, "Label2", 232, 152, cp(u8"Эволюции"));
    Label3 = makeLabel(*this, "Label3", 240, 56, cp(u8"Рост\\ Вес"));
    Label4 = makeLabel(*this, "Label4", 248, 104, cp(u8"Тип"));
    Label5 = makeLabel(*this, "Label5", 232, 200, cp(u8"Описание"));

    OutlookBtn5 = MakeButton(*this, "OutlookBtn5", 5, 0, 65, 30, ButtonPicture::Rby);
    OutlookBtn5->OnClick = [this](TObject* s) { OutlookBtn5Click(s); };
    OutlookBtn6 = MakeButton(*this, "OutlookBtn6", 69, 0, 65, 30, ButtonPicture::Gsc);
    OutlookBtn6->OnClick = [this](TObject* s) { OutlookBtn6Click(s); };

    ListBox1 = makeList(*this, "ListBox1", SecondGenerationCatalogue(), 11, 0);
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    Edit1 = makeEdit(*this, "Edit1", 136, 32, 265, 1);
    Edit4 = makeEdit(*this, "Edit4", 136, 176, 393, 2);
    Edit2 = makeEdit(*this, "Edit2", 136, 80, 265, 3);
    Edit3 = makeEdit(*this, "Edit3", 136, 128, 265, 4);
    RichEdit1 = std::make_unique<TRichEdit>(this);
    RichEdit1->Name = "RichEdit1";
    RichEdit1->SetBounds(136, 224, 393, 105);
    RichEdit1->SetFont(kFieldFont);
    RichEdit1->SetColor(clBlack);
    RichEdit1->SetTabOrder(5);
    ListBox2 = makeList(*this, "ListBox2", FirstGenerationCatalogue(), 12, 6);
    ListBox2->OnClick = [this](TObject* s) { ListBox2Click(s); };

    SetActiveControl(ListBox2.get());
}

TForm4::~TForm4() = default;

void TForm4::FormClose(TObject*, TCloseAction&) {
    EndProgram();
}
void TForm4::OutlookBtn2Click(TObject*) {
    GoTo(*Form4, *Form1);
}
void TForm4::OutlookBtn3Click(TObject*) {
    GoTo(*Form4, *Form2);
}
void TForm4::OutlookBtn4Click(TObject*) {
    GoTo(*Form4, *Form3);
}

void TForm4::OutlookBtn5Click(TObject*) {
    ListBox1->Hide();
    ListBox2->Show();
    SetActiveControl(ListBox2.get());
}

void TForm4::OutlookBtn6Click(TObject*) {
    ListBox2->Hide();
    ListBox1->Show();
    SetActiveControl(ListBox1.get());
}

void TForm4::ListBox2Click(TObject*) {
    RowGuardedAssign(
        FirstGenerationCatalogue(), [this](int i) { return ListBox2->Selected(i); }, *fields_);
}

void TForm4::ListBox1Click(TObject*) {
    RowGuardedAssign(
        SecondGenerationCatalogue(), [this](int i) { return ListBox1->Selected(i); }, *fields_);
}
