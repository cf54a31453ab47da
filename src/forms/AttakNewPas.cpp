#include "AttakNewPas.h"

#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    SetUpWindow(*this, "Form1", "Attack List", 120, 66, {"MS Sans Serif", 11, clYellow});
    Frame1 = MakeFrame(*this, clWindowText, 11);
    SetWindowIcon(*this);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 208, 338, 89, 25, ButtonPicture::TmHm);
    OutlookBtn1->OnClick = [this](TObject* s) { OutlookBtn1Click(s); };
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 128, 336, 81, 30, ButtonPicture::Ataki);
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 296, 336, 120, 30, ButtonPicture::Opisaniya);
    OutlookBtn3->OnClick = [this](TObject* s) { OutlookBtn3Click(s); };
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 8, 336, 121, 30, ButtonPicture::Vimarel);
    OutlookBtn4->OnClick = [this](TObject* s) { OutlookBtn4Click(s); };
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
