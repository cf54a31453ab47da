#pragma once
// The species window, the main window: two generation lists and the fields of the selected species.
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "RichEdit.h"
#include "RowGuard.h"
#include "WindowKit.h"

#include <functional>

class TForm4 : public TForm {
public:
    TForm4();
    ~TForm4() override;

    std::unique_ptr<TFrame> Frame1;
    std::unique_ptr<TOutlookBtn> OutlookBtn1;
    std::unique_ptr<TOutlookBtn> OutlookBtn2;
    std::unique_ptr<TOutlookBtn> OutlookBtn3;
    std::unique_ptr<TOutlookBtn> OutlookBtn4;
    std::unique_ptr<TListBox> ListBox1;
    std::unique_ptr<TImage> Image1;
    std::unique_ptr<TLabel> Label1;
    std::unique_ptr<TEdit> Edit1;
    std::unique_ptr<TLabel> Label2;
    std::unique_ptr<TEdit> Edit4;
    std::unique_ptr<TLabel> Label3;
    std::unique_ptr<TEdit> Edit2;
    std::unique_ptr<TLabel> Label4;
    std::unique_ptr<TEdit> Edit3;
    std::unique_ptr<TRichEdit> RichEdit1;
    std::unique_ptr<TLabel> Label5;
    std::unique_ptr<TListBox> ListBox2;
    std::unique_ptr<TOutlookBtn> OutlookBtn5;
    std::unique_ptr<TOutlookBtn> OutlookBtn6;

    void FormClose(TObject* Sender, TCloseAction& Action);
    void OutlookBtn2Click(TObject* Sender);
    void OutlookBtn3Click(TObject* Sender);
    void OutlookBtn4Click(TObject* Sender);
    void OutlookBtn5Click(TObject* Sender);
    void OutlookBtn6Click(TObject* Sender);
    void ListBox2Click(TObject* Sender);
    void ListBox1Click(TObject* Sender);

    // How a picture assignment loads Image1; benchmarks put a stand-in here.
    std::function<void(const AnsiString& fileName)> LoadPicture;

private:
    class Fields;
    std::unique_ptr<Fields> fields_;
};

extern TForm4* Form4;
