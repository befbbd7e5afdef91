#include "games/frmgames.h"

// The header: the opponent, game type, field and weather pick lists, home or away, and the
// entry of date, time, scores by period, possessions and time of possession.

void frmGames::wireHeader() {}
void frmGames::readOpponentList() {}
void frmGames::addOpponentFromGameList(const QString &) {}
void frmGames::readGameTypeFieldWeatherLists() {}
void frmGames::txtTeam_Change() {}
void frmGames::txtTeam_Click() {}
void frmGames::txtTeam_GotFocus() {}
void frmGames::txtTeam_KeyPress(int &) {}
void frmGames::txtTeam_LostFocus() {}
void frmGames::cmbGameType_Change() {}
void frmGames::cmbGameType_Click() {}
void frmGames::cmbGameType_KeyPress(int &) {}
void frmGames::cmbGameType_GotFocus() {}
void frmGames::cmbField_Change() {}
void frmGames::cmbField_Click() {}
void frmGames::cmbField_KeyPress(int &) {}
void frmGames::cmbField_GotFocus() {}
void frmGames::cmbWeather_Change() {}
void frmGames::cmbWeather_Click() {}
void frmGames::cmbWeather_KeyPress(int &) {}
void frmGames::cmbWeather_GotFocus() {}
void frmGames::OptHomeAway_Click(int) {}
void frmGames::OptHomeAway_DblClick(int) {}
void frmGames::OptHomeAway_GotFocus(int) {}
void frmGames::OptHomeAway_MouseMove(int) {}
void frmGames::txtRunsGiven_Change(int) {}
void frmGames::txtRunsGiven_KeyPress(int, int &) {}
void frmGames::txtRunsGiven_KeyUp(int, int &, int) {}
void frmGames::txtRunsGiven_MouseMove(int) {}
void frmGames::txtRunsGiven_GotFocus(int) {}
void frmGames::txtRunsGiven_LostFocus(int) {}
void frmGames::vscrollRunsGiven_Change(int) {}
void frmGames::txtRunsScored_Click() {}
void frmGames::txtRunsScored_GotFocus() {}
void frmGames::txtRunsScored_MouseMove() {}
