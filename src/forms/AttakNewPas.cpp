#include "AttakNewPas.h"

#include "MoveCatalogue.h"
#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"

TForm1* Form1 = nullptr;

namespace {

// The two rich edits have no scroll bars and wrap their words; each starts with one empty line.
std::unique_ptr<TRichEdit> makeBox(TForm& form, const char* name, const TRect& bounds, int tabOrder) {
    auto box = MakeTextBox(form, name, bounds, kCatalogueFieldFont, tabOrder);
    box->SetText("\r\n");
    return box;
}

} // namespace

TForm1::TForm1() {
    SetUpWindow(*this, "Form1", "Attack List", 120, 66, {"MS Sans Serif", 11, clYellow});
    SetScaled(false);
    Frame1 = MakeFrame(*this, clWindowText, 11);
    SetWindowIcon(*this);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    Label1 = MakeLabel(*this, "Label1", 176, 120, cp(u8"Тип"), &kCatalogueLabelFont);
    Label2 = MakeLabel(*this, "Label2", 184, 152, "PP", &kCatalogueLabelFont);
    Label3 = MakeLabel(*this, "Label3", 168, 184, cp(u8"Сила"), &kCatalogueLabelFont);
    Label4 = MakeLabel(*this, "Label4", 144, 216, cp(u8"Точность"), &kCatalogueLabelFont);

    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 208, 338, 89, 25, ButtonPicture::TmHm);
    OutlookBtn1->OnClick = [this](TObject* s) { OutlookBtn1Click(s); };
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 128, 336, 81, 30, ButtonPicture::Ataki);
    MarkCurrentPage(*OutlookBtn2);
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 296, 336, 120, 30, ButtonPicture::Opisaniya);
    OutlookBtn3->OnClick = [this](TObject* s) { OutlookBtn3Click(s); };
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 8, 336, 121, 30, ButtonPicture::Vimarel);
    OutlookBtn4->OnClick = [this](TObject* s) { OutlookBtn4Click(s); };

    ListBox1 = MakeList(*this, "ListBox1", Bounds(16, 8, 121, 321), kCatalogueFieldFont, MoveItems(), 0);
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    ListBox1->SetAccessibleName(cp(u8"Атаки"));
    RichEdit1 = makeBox(*this, "RichEdit1", Bounds(152, 8, 377, 89), 1);
    RichEdit1->SetAccessibleName(cp(u8"Описание"));
    RichEdit2 = makeBox(*this, "RichEdit2", Bounds(216, 112, 313, 25), 2);
    Edit3 = MakeEdit(*this, "Edit3", Bounds(216, 152, 313, 21), kCatalogueFieldFont, 3);
    Edit4 = MakeEdit(*this, "Edit4", Bounds(216, 184, 313, 21), kCatalogueFieldFont, 4);
    Edit5 = MakeEdit(*this, "Edit5", Bounds(216, 216, 313, 21), kCatalogueFieldFont, 5);

    fields_.Add("RichEdit1", *RichEdit1);
    fields_.Add("RichEdit2", *RichEdit2);
    fields_.Add("Edit3", *Edit3);
    fields_.Add("Edit4", *Edit4);
    fields_.Add("Edit5", *Edit5);
    SetActiveControl(ListBox1.get());
}

TForm1::~TForm1() = default;

void TForm1::FormClose(TObject*, TCloseAction&) {
    EndProgram();
}
void TForm1::OutlookBtn1Click(TObject*) {
    GoTo(*Form1, *Form2);
}
void TForm1::OutlookBtn3Click(TObject*) {
    GoTo(*Form1, *Form3);
}
void TForm1::OutlookBtn4Click(TObject*) {
    GoTo(*Form1, *Form4);
}

void TForm1::ListBox1Click(TObject*) {
    RowGuardedAssign(
        MoveCatalogue(), [this](int i) { return ListBox1->Selected(i); }, fields_);
}
