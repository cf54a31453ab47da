#pragma once
// The TM/HM window.
#include "WindowKit.h"

class TForm2 : public TForm {
public:
    TForm2();
    ~TForm2() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;
    std::unique_ptr<TOutlookBtn> OutlookBtn5;
    std::unique_ptr<TOutlookBtn> OutlookBtn6;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn3Click(TObject* Sender);
    void OutlookBtn5Click(TObject* Sender);
    void OutlookBtn6Click(TObject* Sender);
};

extern TForm2* Form2;
