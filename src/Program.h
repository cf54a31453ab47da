#pragma once
// The program as start-up builds it: title, icon and the four windows in their fixed order. Shared by
// main() and the start-up benchmark's probe, so both build exactly the same program.
class TApplication;

// The application title: the taskbar entry's text and the caption of every message box.
inline constexpr char kProgramTitle[] = "Ostrel's Vimarel";

void CreateProgram(TApplication& app);
