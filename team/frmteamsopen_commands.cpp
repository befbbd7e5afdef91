#include "team/frmteamsopen.h"

// The window's commands, the roster report and the mailing labels.

void frmTeamsOpen::buildCommands()
{
}
