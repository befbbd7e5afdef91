#pragma once

class App;

// File > Rename Team: asks for a new name, confirms the old and the new name, and gives the
// open team's family the new stem: every player stat file, the game list, the career file,
// the team file and the side files that go with it (".def", ".lud", ".lin", ".sts", ".cak",
// ".bak", ".trn", ".plt", ".skl", ".stc", ".txt", ".htm", ".opp", ".bks"). A file already
// holding a new name is replaced, after the user's OK when the new team file exists. The team
// stays open under the new names (TeamFileName, TeamStem, GamesFileName, RecentTeam1 and the
// main window's caption). A rename that stops part way, by Cancel or by a file that cannot be
// renamed, is undone: the family ends under one stem, the replaced files back in place.
void mnuRename_Click(App &app);
