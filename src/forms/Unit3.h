#pragma once
// The species description window: per species its two description texts, each with a menu to copy
// what the user selected in it.
#include "PopupMenu.h"
#include "WindowKit.h"

class TForm3 : public TForm {
public:
    TForm3();
    ~TForm3() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TListBox> ListBox1;
    std::unique_ptr<TRichEdit> RichEdit1;
    std::unique_ptr<TRichEdit> RichEdit2;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TPopupMenu> PopupMenu1;
    std::unique_ptr<TMenuItem> N1;
    std::unique_ptr<TPopupMenu> PopupMenu2;
    std::unique_ptr<TMenuItem> N2;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn1Click(TObject* Sender);
    void OutlookBtn2Click(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void N1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void OutlookBtn4Click(TObject* Sender);

private:
    TextFields fields_;
};

extern TForm3* Form3;
