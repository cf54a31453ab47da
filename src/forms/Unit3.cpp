#include "Unit3.h"

#include "AttakNewPas.h"
#include "DescriptionCatalogue.h"
#include "TMHM1.h"
#include "Unit4.h"

TForm3* Form3 = nullptr;

namespace {

const TFont kTextFont{"MS Sans Serif", 13, clYellow};

std::unique_ptr<TRichEdit> makeText(TForm& form, const char* name, int top, int tabOrder) {
    return MakeTextBox(form, name, Bounds(144, top, 385, 89), kTextFont, tabOrder);
}

std::unique_ptr<TPopupMenu> makeCopyMenu(TForm& form, const char* name, std::unique_ptr<TMenuItem>& item,
                                         const char* itemName) {
    auto menu = std::make_unique<TPopupMenu>(&form);
    menu->Name = name;
    item = std::make_unique<TMenuItem>();
    item->Name = itemName;
    item->SetCaption(cp(u8"Копировать"));
    menu->Add(*item);
    return menu;
}

} // namespace

TForm3::TForm3() {
    SetUpWindow(*this, "Form3", "Morvane Description", 388, 152, {"MS Sans Serif", 11, clYellow});
    Frame1 = MakeFrame(*this, clYellow, 11);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    Label1 = MakeLabel(*this, "Label1", 272, 8, "Morvane Red, Blue", &kCatalogueLabelFont);
    Label2 = MakeLabel(*this, "Label2", 280, 136, "Morvane Crystal", &kCatalogueLabelFont);

    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 128, 336, 81, 30, ButtonPicture::Ataki);
    OutlookBtn1->OnClick = [this](TObject* s) { OutlookBtn1Click(s); };
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 208, 338, 89, 25, ButtonPicture::TmHm);
    OutlookBtn2->OnClick = [this](TObject* s) { OutlookBtn2Click(s); };
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 296, 336, 120, 30, ButtonPicture::Opisaniya);
    MarkCurrentPage(*OutlookBtn3);
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 8, 336, 113, 30, ButtonPicture::Vimarel);
    OutlookBtn4->OnClick = [this](TObject* s) { OutlookBtn4Click(s); };

    // The list takes the window's font.
    ListBox1 = MakeList(*this, "ListBox1", Bounds(8, 8, 121, 321), Font(), DescriptionItems(), 0);
    ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
    ListBox1->SetAccessibleName(cp(u8"Виды, 001-251"));

    RichEdit1 = makeText(*this, "RichEdit1", 32, 1);
    RichEdit2 = makeText(*this, "RichEdit2", 160, 2);
    RichEdit2->SetText("\r\n");
    fields_.Add("RichEdit1", *RichEdit1);
    fields_.Add("RichEdit2", *RichEdit2);

    PopupMenu1 = makeCopyMenu(*this, "PopupMenu1", N1, "N1");
    N1->OnClick = [this](TObject* s) { N1Click(s); };
    RichEdit1->SetPopupMenu(PopupMenu1.get());
    PopupMenu2 = makeCopyMenu(*this, "PopupMenu2", N2, "N2");
    N2->OnClick = [this](TObject* s) { N2Click(s); };
    RichEdit2->SetPopupMenu(PopupMenu2.get());

    SetActiveControl(ListBox1.get());
}

TForm3::~TForm3() = default;

void TForm3::FormClose(TObject*, TCloseAction&) {
    EndProgram();
}
void TForm3::OutlookBtn1Click(TObject*) {
    GoTo(*Form3, *Form1);
}
void TForm3::OutlookBtn2Click(TObject*) {
    GoTo(*Form3, *Form2);
}

void TForm3::ListBox1Click(TObject*) {
    RowGuardedAssign(
        DescriptionCatalogue(), [this](int i) { return ListBox1->Selected(i); }, fields_);
}

void TForm3::N1Click(TObject*) {
    RichEdit1->CopyToClipboard();
}
void TForm3::N2Click(TObject*) {
    RichEdit2->CopyToClipboard();
}

void TForm3::OutlookBtn4Click(TObject*) {
    GoTo(*Form3, *Form4);
}
