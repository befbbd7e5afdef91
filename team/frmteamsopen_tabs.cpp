#include "team/frmteamsopen.h"

// The tabs, the player order and the fonts.

void frmTeamsOpen::buildTabs()
{
}

void frmTeamsOpen::ChooseTeamFormFonts(int)
{
    // The font choices come with the line-up field and its fonts dialog.
}
