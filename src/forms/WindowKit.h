#pragma once
// What the four windows share: their common properties, their navigation buttons and the way from one
// window to another.
#include "Assets.h"
#include "Form.h"
#include "Frame3ds.h"
#include "OutlookBtn.h"

#include <memory>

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

// A flat bitmap button in the style every window uses, showing one of the six shared pictures.
std::unique_ptr<TOutlookBtn> MakeButton(TForm& form, const char* name, int left, int top, int width,
                                        int height, ButtonPicture picture);

// Hides this window, shows the target and moves it to this window's position, in that order.
void GoTo(TForm& self, TForm& target);

// The OnClose handler's duty on every window: closing any of them ends the program.
void EndProgram();

// The shared pictures, decoded once.
const TBitmap& SharedButtonPicture(ButtonPicture picture);
const TBitmap& SharedStarField();
