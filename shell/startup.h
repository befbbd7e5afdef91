#pragma once

#include <QString>
#include <functional>
#include <vector>

class App;

// Whether the program has ended: set by the exit routine and by a Cancel of the welcome box.
// The program's main returns once it is set; a running event loop is told to stop.
struct ProgramRun {
    bool ended = false;
};

// Names the program to the window system, before its first window. Only the program's name is
// given: a display name would be added to every title bar ("Calculator — Brindlecap"), cutting
// off the captions of small boxes and doubling the main window's "Brindlecap". The program's
// icon goes with it, for every window the program opens.
void NameTheProgram();

// Start-up, run once from the permissions window: records the version and the launch folder,
// loads the main window and the progress box, reads defaults.inf (or takes the defaults and
// shows the welcome box, whose Cancel ends the program), tests the start-up folder, applies
// the help mode, then opens a team named on the command line or, when none is named, reopens
// the last team or shows the start panel by the stored options.
void RunStartup(App &app);

// How the exit routine ended.
enum class ExitOutcome {
    Ended,      // the settings were written and the program ends
    Stopped,    // a window would not close (unsaved work, a cancelled question): nothing ends
    WriteFailed // defaults.inf could not be written: reported, and the program goes on
};

// Settings files of later subsystems, written by the exit routine just before defaults.inf (the
// page setup registers its own when it is first read). Each keeps its failures to itself.
struct ExitWrites {
    std::vector<std::function<void()>> writers;
};

// The exit routine: warns about unsaved team changes, closes the game and team windows, and
// only when both closed writes the ExitWrites and defaults.inf, closes the stat viewer, the stat filter and the
// progress box, and ends the program.
ExitOutcome RunExit(App &app);

// After RecentTeam1 or RecentTeam2 changed (a team opened, renamed or deleted): the File menu
// shows them, and defaults.inf keeps them at once, so that a run that ends without its exit
// (killed, a crash, the machine switched off) still offers the teams it opened.
void RecentTeamsChanged(App &app);
// Only the second half: defaults.inf takes RecentTeam1 and RecentTeam2 as they are now.
void KeepRecentTeams(App &app);

// Marks the program as ended and stops a running event loop.
void EndProgram(App &app);
bool ProgramEnded(App &app);

// Cuts a team path into its folder (up to and including the last "/") and its file name. The
// search stops at a "/" that begins what is left, so doubled separators stay in the name; the
// "/" that begins an absolute path belongs to the folder.
void SplitTeamPath(const QString &path, QString &folder, QString &fileName);
