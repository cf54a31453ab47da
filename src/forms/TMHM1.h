#pragma once
// The TM/HM window: two generation lists in one place, and the six fields of the chosen entry.
#include "WindowKit.h"

class TForm2 : public TForm {
public:
    TForm2();
    ~TForm2() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TLabel> Label3;
    std::unique_ptr<TLabel> Label4;
    std::unique_ptr<TLabel> Label5;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;
    std::unique_ptr<TOutlookBtn> OutlookBtn5;
    std::unique_ptr<TOutlookBtn> OutlookBtn6;
    std::unique_ptr<TListBox> ListBox1;
    std::unique_ptr<TRichEdit> RichEdit1;
    std::unique_ptr<TEdit> Edit1;
    std::unique_ptr<TEdit> Edit2;
    std::unique_ptr<TEdit> Edit3;
    std::unique_ptr<TEdit> Edit4;
    std::unique_ptr<TEdit> Edit5;
    std::unique_ptr<TListBox> ListBox2;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn1Click(TObject* Sender);
    void OutlookBtn2Click(TObject* Sender);
    void OutlookBtn3Click(TObject* Sender);
    void OutlookBtn5Click(TObject* Sender);
    void OutlookBtn6Click(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void ListBox2Click(TObject* Sender);

private:
    TextFields fields_;
};

extern TForm2* Form2;
