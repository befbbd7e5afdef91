#pragma once

#include "shell/ports.h"

class App;
class QWidget;

// The main window's edit buttons. Print and preview hand the job to the working window in
// front: the stat viewer's report to the report print engine (the only one that previews), the
// game window and the stat filter as pictures of the window, the team window and the planner
// to their own print commands. Copy, cut and paste act on the control that has the focus; copy
// takes the stat viewer's grid selection itself and starts the line-up field's layout copy.
// Without a team open only the planner's and the stat viewer's print and preview run. A
// run-time error ends the command and reaches the caller, which reports it.
void RunEditCommand(App &app, EditCommand command);

// Prints a picture of the window on the program's printer, as large as it shows on screen
// but never past the page setup's margins, and ends the document.
void PrintWindowImage(App &app, QWidget &window);
