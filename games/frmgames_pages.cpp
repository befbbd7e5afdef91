#include "games/frmgames.h"

#include "games/playername.h"
#include "team/teamstate.h"

// The stat pages with their cells, the line-up and the addable players, and the player's
// position boxes.

void frmGames::buildPages()
{
    for (int k = 0; k < 145; ++k) {
        const int page = k < 41 ? 0 : k < 69 ? 1 : k < 101 ? 3 : k < 119 ? 2 : 4;
        lblAtbats[k] = std::make_unique<Label>(pctStat[page]->widget());
    }
    for (int k = 0; k < 13; ++k)
        lblTotals[k] = std::make_unique<Label>(pctStat[k == 2 || k == 5 || k == 11 || k == 12 ? 3 : 0]->widget());
    for (int k = 0; k < 21; ++k)
        lblUserDef[k] = std::make_unique<Label>(pctStat[1]->widget());
    for (int p = 0; p < 5; ++p) {
        txtAtBats[p] = std::make_unique<TextBox>(pctStat[p]->widget());
        txtAtBats[p]->setVisible(false);
        VScroll2[p] = std::make_unique<ScrollBar>(pctStat[p]->widget());
        VScroll2[p]->setVisible(false);
    }
}

void frmGames::wirePages() {}
void frmGames::imgToolbar_Click(int) {}
void frmGames::lstOrder_Click() {}
void frmGames::lstAddPlayers_DblClick() {}
void frmGames::lblAtbats_Change(int) {}
void frmGames::lblAtbats_Click(int) {}
void frmGames::txtAtBats_KeyPress(int, int &) {}
void frmGames::mnuAddPlayer_Click() {}
void frmGames::cmdAddPlayer_GotFocus() {}
void frmGames::mnuRemovePlayer_Click() {}
void frmGames::mnuRemoveAll_Click() {}
void frmGames::mnuShowNumber_Click() {}
void frmGames::mnuSavePlayer_Click() {}
void frmGames::cmbPosition_Change(int) {}
void frmGames::cmbPosition_Click(int) {}
void frmGames::cmbPosition_KeyPress(int, int &) {}
void frmGames::GrpGameMode_Click(bool) {}

QString frmGames::listTextOf(int line) const
{
    if (!showPlayerNumbers())
        return m_team.lines.PlayerNames.value(line);
    QString number, text;
    GetNumberedPlayerName(m_team.lines, line, number, text);
    return text;
}
