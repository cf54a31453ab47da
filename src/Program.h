#pragma once
// The program as start-up builds it: title, icon and the four windows in their fixed order. Shared by
// main() and the start-up benchmark's probe, so both build exactly the same program.
class TApplication;

void CreateProgram(TApplication& app);
