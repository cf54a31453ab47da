#pragma once
// What the four windows share: their common properties, their navigation buttons and the way from one
// window to another.
#include "Assets.h"
#include "Assignment.h"
#include "Edit.h"
#include "Form.h"
#include "Frame3ds.h"
#include "Label.h"
#include "ListBox.h"
#include "OutlookBtn.h"
#include "RichEdit.h"
#include "RowGuard.h"

#include <memory>
#include <utility>
#include <vector>

// Client area 536 x 370, black, the initial position before the first showing, and the window font.
void SetUpWindow(TForm& form, const AnsiString& name, const AnsiString& caption, int left, int top,
                 const TFont& font);
// The program's single icon, decoded once; the application shows it on windows without their own.
const TRgbImage& ProgramIcon();
// The program's icon as the window's own.
void SetWindowIcon(TForm& form);

// Frame1, the backdrop every window creates first: the star field tiled over the whole client area, no
// edge, no caption, already active. Only its font differs between the windows.
std::unique_ptr<TFrame> MakeFrame(TForm& form, TColor fontColor, int fontHeight);

// A flat bitmap button in the style every window uses, showing one of the six shared pictures. Its
// shortcut is Alt with the digit of its place: 1 to 4 along the bar of pages, 5 and 6 for the two
// generation lists.
std::unique_ptr<TOutlookBtn> MakeButton(TForm& form, const char* name, int left, int top, int width,
                                        int height, ButtonPicture picture);

// What a reader hears as checked: the button of the window it stands on, and the toggle of the list
// that is shown.
void MarkCurrentPage(TOutlookBtn& button);
void MarkShownList(TOutlookBtn& toggle, const TListBox& list);

// Hides this window, shows the target and moves it to this window's position, in that order.
void GoTo(TForm& self, TForm& target);

// The OnClose handler's duty on every window: closing any of them ends the program.
void EndProgram();

// The shared pictures, decoded once.
const TBitmap& SharedButtonPicture(ButtonPicture picture);
const TBitmap& SharedStarField();

// The catalogue windows' controls: black, in the given font, at their bounds and places in the tab order.
// The yellow fonts of the catalogue windows' labels and of their lists and fields.
extern const TFont kCatalogueLabelFont;
extern const TFont kCatalogueFieldFont;
// A label in the window's font unless one is given.
std::unique_ptr<TLabel> MakeLabel(TForm& form, const char* name, int left, int top, const AnsiString& caption,
                                  const TFont* font = nullptr);
std::unique_ptr<TEdit> MakeEdit(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                int tabOrder);
std::unique_ptr<TRichEdit> MakeRichEdit(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                        int tabOrder);
// A rich edit without scroll bars whose words wrap.
std::unique_ptr<TRichEdit> MakeTextBox(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                       int tabOrder);
// A list of a catalogue's rows, given as the catalogue's items.
std::unique_ptr<TListBox> MakeList(TForm& form, const char* name, const TRect& bounds, const TFont& font,
                                   const std::vector<AnsiString>& items, int tabOrder);

// A window's text fields by control name, as the text assignments of its records name them.
class TextFields : public AssignmentTarget {
public:
    void Add(const char* name, TEdit& edit) { edits_.emplace_back(name, &edit); }
    void Add(const char* name, TRichEdit& box) { boxes_.emplace_back(name, &box); }
    // Throws Exception for a target the window does not have or an assignment that is not a text.
    void Assign(const FieldAssignment& a) override;

private:
    std::vector<std::pair<AnsiString, TEdit*>> edits_;
    std::vector<std::pair<AnsiString, TRichEdit*>> boxes_;
};
