#include "TMHM1.h"

#include "AttakNewPas.h"
#include "MoveCatalogue.h"
#include "Unit3.h"
#include "Unit4.h"

TForm2* Form2 = nullptr;

namespace {

// Both lists lie in the same place; only one is shown.
const TRect kListBounds = Bounds(16, 40, 57, 281);

} // namespace

TForm2::TForm2() {
    SetUpWindow(*this, "Form2", "TM/HM", 199, 159, {"MS Sans Serif", 11, clWindowText});
    Frame1 = MakeFrame(*this, clWindowText, 11);
    SetWindowIcon(*this);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    Label1 = MakeLabel(*this, "Label1", 96, 32, cp(u8"Атака"), &kCatalogueLabelFont);
    Label2 = MakeLabel(*this, "Label2", 112, 112, "PP", &kCatalogueLabelFont);
    Label3 = MakeLabel(*this, "Label3", 104, 72, cp(u8"Тип"), &kCatalogueLabelFont);
    Label4 = MakeLabel(*this, "Label4", 104, 152, cp(u8"Сила"), &kCatalogueLabelFont);
    Label5 = MakeLabel(*this, "Label5", 80, 192, cp(u8"Точность"), &kCatalogueLabelFont);

    const TFont buttonFont{"MS Sans Serif", 11, clYellow};
    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 5, 0, 65, 30, ButtonPicture::Rby);
    OutlookBtn1->SetFont(buttonFont);
    OutlookBtn1->OnClick = [this](TObject* s) { OutlookBtn1Click(s); };
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 69, 0, 65, 30, ButtonPicture::Gsc);
    OutlookBtn2->SetFont(buttonFont);
    OutlookBtn2->OnClick = [this](TObject* s) { OutlookBtn2Click(s); };
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 128, 336, 81, 30, ButtonPicture::Ataki);
    OutlookBtn3->OnClick = [this](TObject* s) { OutlookBtn3Click(s); };
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 208, 338, 89, 30, ButtonPicture::TmHm);
    MarkCurrentPage(*OutlookBtn4);
    OutlookBtn5 = MakeButton(*this, "OutlookBtn5", 296, 336, 122, 30, ButtonPicture::Opisaniya);
    OutlookBtn5->OnClick = [this](TObject* s) { OutlookBtn5Click(s); };
    OutlookBtn6 = MakeButton(*this, "OutlookBtn6", 8, 336, 121, 30, ButtonPicture::Vimarel);
    OutlookBtn6->OnClick = [this](TObject* s) { OutlookBtn6Click(s); };

    ListBox1 = MakeList(*this, "ListBox1", kListBounds, kCatalogueFieldFont, FirstTmHmItems(), 0);
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    ListBox1->SetAccessibleName(cp(u8"TM/HM первого поколения"));
    RichEdit1 = MakeTextBox(*this, "RichEdit1", Bounds(96, 232, 417, 89), kCatalogueFieldFont, 1);
    RichEdit1->SetAccessibleName(cp(u8"Описание"));
    Edit1 = MakeEdit(*this, "Edit1", Bounds(152, 24, 353, 21), kCatalogueFieldFont, 2);
    Edit2 = MakeEdit(*this, "Edit2", Bounds(152, 64, 353, 21), kCatalogueFieldFont, 3);
    Edit3 = MakeEdit(*this, "Edit3", Bounds(152, 104, 353, 21), kCatalogueFieldFont, 4);
    Edit4 = MakeEdit(*this, "Edit4", Bounds(152, 144, 353, 21), kCatalogueFieldFont, 5);
    Edit5 = MakeEdit(*this, "Edit5", Bounds(152, 184, 353, 21), kCatalogueFieldFont, 6);
    ListBox2 = MakeList(*this, "ListBox2", kListBounds, kCatalogueFieldFont, SecondTmHmItems(), 7);
    ListBox2->OnClick = [this](TObject* s) { ListBox2Click(s); };
    ListBox2->Hide();
    ListBox2->SetAccessibleName(cp(u8"TM/HM второго поколения"));
    MarkShownList(*OutlookBtn1, *ListBox1);
    MarkShownList(*OutlookBtn2, *ListBox2);

    fields_.Add("RichEdit1", *RichEdit1);
    fields_.Add("Edit1", *Edit1);
    fields_.Add("Edit2", *Edit2);
    fields_.Add("Edit3", *Edit3);
    fields_.Add("Edit4", *Edit4);
    fields_.Add("Edit5", *Edit5);
    SetActiveControl(ListBox1.get());
}

TForm2::~TForm2() = default;

void TForm2::FormClose(TObject*, TCloseAction&) {
    EndProgram();
}

// Shown before it becomes active: the framework refuses to focus a hidden list.
void TForm2::OutlookBtn1Click(TObject*) {
    ListBox1->SetVisible(true);
    ListBox2->SetVisible(false);
    SetActiveControl(ListBox1.get());
}
void TForm2::OutlookBtn2Click(TObject*) {
    ListBox2->SetVisible(true);
    ListBox1->SetVisible(false);
    SetActiveControl(ListBox2.get());
}

void TForm2::OutlookBtn3Click(TObject*) {
    GoTo(*Form2, *Form1);
}
void TForm2::OutlookBtn5Click(TObject*) {
    GoTo(*Form2, *Form3);
}
void TForm2::OutlookBtn6Click(TObject*) {
    GoTo(*Form2, *Form4);
}

void TForm2::ListBox1Click(TObject*) {
    RowGuardedAssign(
        FirstTmHmCatalogue(), [this](int i) { return ListBox1->Selected(i); }, fields_);
}
void TForm2::ListBox2Click(TObject*) {
    RowGuardedAssign(
        SecondTmHmCatalogue(), [this](int i) { return ListBox2->Selected(i); }, fields_);
}
