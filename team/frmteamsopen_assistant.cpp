#include "team/frmteamsopen.h"

// The step-by-step assistant and the phone dialler.

void frmTeamsOpen::buildAssistant()
{
}

void frmTeamsOpen::cmdHelpNext_Click(int)
{
    // The assistant comes with its own steps.
}
