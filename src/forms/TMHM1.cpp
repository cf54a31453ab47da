#include "TMHM1.h"

#include "AttakNewPas.h"
#include "Unit3.h"
#include "Unit4.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    SetUpWindow(*this, "Form2", "TM/HM", 199, 159, {"MS Sans Serif", 11, clWindowText});
    Frame1 = MakeFrame(*this, clWindowText, 11);
    SetWindowIcon(*this);
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    const TFont buttonFont{"MS Sans Serif", 11, clYellow};
    OutlookBtn1 = MakeButton(*this, "OutlookBtn1", 5, 0, 65, 30, ButtonPicture::Rby);
    OutlookBtn1->SetFont(buttonFont);
    OutlookBtn2 = MakeButton(*this, "OutlookBtn2", 69, 0, 65, 30, ButtonPicture::Gsc);
    OutlookBtn2->SetFont(buttonFont);
    OutlookBtn3 = MakeButton(*this, "OutlookBtn3", 128, 336, 81, 30, ButtonPicture::Ataki);
    OutlookBtn3->OnClick = [this](TObject* s) { OutlookBtn3Click(s); };
    OutlookBtn4 = MakeButton(*this, "OutlookBtn4", 208, 338, 89, 30, ButtonPicture::TmHm);
    OutlookBtn5 = MakeButton(*this, "OutlookBtn5", 296, 336, 122, 30, ButtonPicture::Opisaniya);
    OutlookBtn5->OnClick = [this](TObject* s) { OutlookBtn5Click(s); };
    OutlookBtn6 = MakeButton(*this, "OutlookBtn6", 8, 336, 121, 30, ButtonPicture::Vimarel);
    OutlookBtn6->OnClick = [this](TObject* s) { OutlookBtn6Click(s); };
}

TForm2::~TForm2() = default;

void TForm2::FormClose(TObject*, TCloseAction&) {
    EndProgram();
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
