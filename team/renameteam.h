#pragma once

class App;

// File > Rename Team: asks for a new name, confirms the old and the new name, and gives the
// open team's whole family the new stem (TeamFamily: every player stat file whatever its
// number, the game list, the career file and its copy, the team file, the side files, the game
// logs and the worksheets, each in whatever letter case it has), and with it the team's other
// files ".lin", ".trn", ".plt", ".skl", ".stc", ".htm" and ".opp". The renamed files take the
// suffix in lower case. A new stem that any file outside the family already uses, in any
// letter case, is refused before anything moves and the name is asked again, so two teams
// never mix; a change of letter case alone is allowed. No rename replaces a file. The team
// stays open under the new names (TeamFileName, TeamStem, GamesFileName, RecentTeam1 and the
// main window's caption). A rename that stops part way, by Cancel or by a file that cannot be
// renamed, is undone: the family ends under its old stem.
void mnuRename_Click(App &app);
