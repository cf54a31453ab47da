#pragma once
// The move list window.
#include "WindowKit.h"

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn1Click(TObject* Sender);
    void OutlookBtn3Click(TObject* Sender);
    void OutlookBtn4Click(TObject* Sender);
};

extern TForm1* Form1;
