#pragma once
// The species description window.
#include "WindowKit.h"

class TForm3 : public TForm {
public:
    TForm3();
    ~TForm3() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn1Click(TObject* Sender);
    void OutlookBtn2Click(TObject* Sender);
    void OutlookBtn4Click(TObject* Sender);
};

extern TForm3* Form3;
