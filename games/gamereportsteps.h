#pragma once

class App;
class frmGames;

// Steps the game report and export commands share.

// Live scoring ends before a command reloads or walks the game window's games: the worksheet's
// close may post into the window, so it must not happen in the middle of a walk. While the
// game is scored live, the worksheet is brought up and "OK to end Live Scoring?" asked, as the
// window's End Live button does; OK ends it, the worksheet closing with its own questions.
// True when no live scoring is left, false when the user kept it (Cancel) or the worksheet
// stayed open: the command must not run.
bool endLiveScoringFirst(App &app, frmGames &games);
