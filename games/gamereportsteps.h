#pragma once

class App;
class frmGames;

// Steps the game report and export commands share.

// Ends live scoring on the game window before a command that reloads or walks its games, as
// End Live does: asks first, then the worksheet closes with its own questions (it may post its
// remaining stats into the window). Loading a game would otherwise close the worksheet in the
// middle of the command. True when live scoring is off (or was not on); false when the user
// kept it, and the command must not run.
bool endLiveScoringFirst(App &app, frmGames &games);

// After a refusal over unsaved changes: the focus to the save button, when it can take it.
void focusSaveButton(frmGames &games);
