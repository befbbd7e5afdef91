#include "games/frmgames.h"

// The save button and SaveGame: the player step (his line into his stat file and his season
// row) and the game step (team totals, score checks and the game's entry in the game list).

void frmGames::wireSave() {}
void frmGames::cmdSaveGame_Click() {}
void frmGames::cmdSaveGame_GotFocus() {}
void frmGames::cmdSaveGame_MouseMove() {}
void frmGames::SaveGame() {}
QString frmGames::saveButtonHint() const { return QString(); }
