#include "games/frmgames.h"

// Opening a game from the list, deleting a game and starting a new one.

void frmGames::wireGames() {}
void frmGames::lstGames_Click() {}
void frmGames::lstGames_DblClick() {}
void frmGames::lstGames_KeyPress(int &) {}
void frmGames::lstGames_MouseDown(int) {}
void frmGames::lstGames_GotFocus() {}
void frmGames::lstGames_MouseMove() {}
void frmGames::mnuDeleteGame_Click() {}
void frmGames::StartNewGame() {}
