#pragma once
// The move list window: the 250 moves and the five fields of the chosen one.
#include "WindowKit.h"

class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TLabel> Label3;
    std::unique_ptr<TLabel> Label4;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;
    std::unique_ptr<TListBox> ListBox1;
    std::unique_ptr<TRichEdit> RichEdit1;
    std::unique_ptr<TRichEdit> RichEdit2;
    std::unique_ptr<TEdit> Edit3;
    std::unique_ptr<TEdit> Edit4;
    std::unique_ptr<TEdit> Edit5;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn1Click(TObject* Sender);
    void OutlookBtn3Click(TObject* Sender);
    void OutlookBtn4Click(TObject* Sender);
    void ListBox1Click(TObject* Sender);

private:
    TextFields fields_;
};

extern TForm1* Form1;
