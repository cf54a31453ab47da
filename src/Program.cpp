#include "Program.h"

#include "Application.h"
#include "AttakNewPas.h"
#include "TMHM1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WindowKit.h"

void CreateProgram(TApplication& app) {
    app.SetTitle(kProgramTitle);
    app.SetIcon(ProgramIcon());
    app.CreateForm(Form4);
    app.CreateForm(Form1);
    app.CreateForm(Form2);
    app.CreateForm(Form3);
}
