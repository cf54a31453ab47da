#include "Unit3.h"

#include "AttakNewPas.h"
#include "TMHM1.h"
#include "Unit4.h"

TForm3* Form3 = nullptr;

TForm3::TForm3() {
    SetUpWindow(*this, "Form3", "Morvane Description", 388, 152, {"MS Sans Serif", 11, clYellow});
    Frame1 = MakeFrame(*this, clYellow, 11);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 128, 336, 81, 30, ButtonPicture::Ataki);
    OutlookBtn1->OnClick = [this](TObject* s) { OutlookBtn1Click(s); };
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 208, 338, 89, 25, ButtonPicture::TmHm);
    OutlookBtn2->OnClick = [this](TObject* s) { OutlookBtn2Click(s); };
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 296, 336, 120, 30, ButtonPicture::Opisaniya);
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 8, 336, 113, 30, ButtonPicture::Vimarel);
    OutlookBtn4->OnClick = [this](TObject* s) { OutlookBtn4Click(s); };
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
void TForm3::OutlookBtn4Click(TObject*) {
    GoTo(*Form3, *Form4);
}
