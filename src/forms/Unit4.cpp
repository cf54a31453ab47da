#include "Unit4.h"

#include "Assets.h"
#include "AttakNewPas.h"
#include "SpeciesCatalogue.h"
#include "TMHM1.h"
#include "Unit3.h"

TForm4* Form4 = nullptr;

// The species record's targets: the picture and the description's lines here, the texts by name.
namespace {

// The row of the species whose picture file this is: what the picture shows, once it is loaded.
AnsiString speciesPictured(std::string_view fileName) {
    for (const CatalogueList* list : {&FirstGenerationCatalogue(), &SecondGenerationCatalogue()})
        for (std::size_t row = 0; row < list->records.size(); ++row)
            for (const FieldAssignment& f : list->records[row].fields)
                if (f.kind == AssignKind::Picture && f.value == fileName)
                    return list->items[row];
    return AnsiString(fileName);
}

} // namespace

class TForm4::Fields : public AssignmentTarget {
public:
    explicit Fields(TForm4& form) : form_(form) {}
    void Assign(const FieldAssignment& a) override {
        switch (a.kind) {
        case AssignKind::Picture:
            form_.LoadPicture(AnsiString(a.value));
            form_.Image1->AccessibleName = speciesPictured(a.value);
            return;
        case AssignKind::Text:
            Texts.Assign(a);
            return;
        case AssignKind::Clear:
            form_.RichEdit1->Clear();
            return;
        case AssignKind::Line:
            form_.RichEdit1->AddLine(AnsiString(a.value));
            return;
        }
    }
    TextFields Texts;

private:
    TForm4& form_;
};

namespace {

const TFont kFieldFont{"MS Sans Serif", 12, clYellow};

const TRect kListBounds = Bounds(8, 32, 121, 297);

} // namespace

TForm4::TForm4() : fields_(std::make_unique<Fields>(*this)) {
    SetUpWindow(*this, "Form4", "Vimarel", 190, 134, {"MS Sans Serif", 15, clYellow});
    Frame1 = MakeFrame(*this, clYellow, 15);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    LoadPicture = [this](const AnsiString& fileName) { Image1->Picture().LoadFromFile(fileName); };

    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 8, 336, 121, 30, ButtonPicture::Vimarel);
    MarkCurrentPage(*OutlookBtn1);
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
    Image1->AccessibleName = cp(u8"Заставка");

    Label1 = MakeLabel(*this, "Label1", 224, 8, cp(u8"Английское Имя"));
    Label2 = MakeLabel(*this, "Label2", 232, 152, cp(u8"Эволюции"));
    Label3 = MakeLabel(*this, "Label3", 240, 56, cp(u8"Рост\\ Вес"));
    Label4 = MakeLabel(*this, "Label4", 248, 104, cp(u8"Тип"));
    Label5 = MakeLabel(*this, "Label5", 232, 200, cp(u8"Описание"));

    OutlookBtn5 = MakeButton(*this, "OutlookBtn5", 5, 0, 65, 30, ButtonPicture::Rby);
    OutlookBtn5->OnClick = [this](TObject* s) { OutlookBtn5Click(s); };
    OutlookBtn6 = MakeButton(*this, "OutlookBtn6", 69, 0, 65, 30, ButtonPicture::Gsc);
    OutlookBtn6->OnClick = [this](TObject* s) { OutlookBtn6Click(s); };

    ListBox1 =
        MakeList(*this, "ListBox1", kListBounds, {"MS Sans Serif", 11, clYellow}, SecondGenerationItems(), 0);
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    ListBox1->SetAccessibleName(cp(u8"Виды второго поколения, 152-251"));
    // ListBox2 covers it at start; hidden outright, it is neither reached by Tab nor painted unseen.
    ListBox1->Hide();
    Edit1 = MakeEdit(*this, "Edit1", Bounds(136, 32, 265, 21), kFieldFont, 1);
    Edit4 = MakeEdit(*this, "Edit4", Bounds(136, 176, 393, 21), kFieldFont, 2);
    Edit2 = MakeEdit(*this, "Edit2", Bounds(136, 80, 265, 21), kFieldFont, 3);
    Edit3 = MakeEdit(*this, "Edit3", Bounds(136, 128, 265, 21), kFieldFont, 4);
    RichEdit1 = MakeRichEdit(*this, "RichEdit1", Bounds(136, 224, 393, 105), kFieldFont, 5);
    fields_->Texts.Add("Edit1", *Edit1);
    fields_->Texts.Add("Edit2", *Edit2);
    fields_->Texts.Add("Edit3", *Edit3);
    fields_->Texts.Add("Edit4", *Edit4);
    fields_->Texts.Add("RichEdit1", *RichEdit1);
    ListBox2 =
        MakeList(*this, "ListBox2", kListBounds, {"MS Sans Serif", 12, clYellow}, FirstGenerationItems(), 6);
    ListBox2->OnClick = [this](TObject* s) { ListBox2Click(s); };
    ListBox2->SetAccessibleName(cp(u8"Виды первого поколения, 001-151"));
    MarkShownList(*OutlookBtn5, *ListBox2);
    MarkShownList(*OutlookBtn6, *ListBox1);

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
