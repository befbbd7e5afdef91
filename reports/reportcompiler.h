#pragma once

#include "reports/reportoptions.h"
#include "team/teamstate.h"

#include <QDate>
#include <QString>
#include <functional>

class Asker;

// What one compile reads besides the options: the open team, its folders and the settings of
// other windows. The compiler runs without windows: tests, the benchmarks and the command-line
// driver fill this in themselves; the report service fills it from the open team.
struct CompileRequest {
    QString dataFolder;   // the team's folder, ending in "/"
    QString teamFileName; // the team file's name in that folder ("sample.tm")
    QString launchFolder; // the launch folder, ending in "/": headings.inf, STATORD.INF
    const TeamLines *lines = nullptr; // the open team's lines (line 1 the team, 3 on the roster)
    // The team window's extra-point boxes, as typed.
    QString kickedPatPoints = QStringLiteral("1");
    QString runPassPatPoints = QStringLiteral("2");
    // The page setup's report heading template.
    QString reportHeading = QStringLiteral("Year$ Team Stats for Team$");
    QDate today;                       // the compile's date (league summary head line)
    ReportOptions *options = nullptr;  // read; the page plan ticks boxes and puts them back
    Asker *prompts = nullptr;        // messages; nullptr compiles silently
    // A run-time failure with its error number (the window reports it; nullptr ignores it).
    std::function<void(int errorNumber)> runError;
    // Threads that read the players' stat files beside the calling thread: -1 as many as pay
    // for themselves on this machine, 0 none (each is read on the calling thread in turn).
    int readThreads = -1;
    // Progress once per team line; returns true when the user asked to cancel and confirmed
    // it ("Ok to Cancel"). nullptr never cancels.
    std::function<bool(int percent, const QString &text)> progress;
};

// What a compile hands back: the three texts the callers pass by reference, and whether this
// compile wrote its output file (only then may the viewer load it).
struct CompileResult {
    QString subject; // "CANCEL", "0" or the subject as given
    QString mode;    // "plays" when the subject names a play, else as given
    QString filter;  // the report's filter label
    bool written = false;
    bool cancelled = false; // the user cancelled the compile part way
    QString path;    // the report page file (.sts) or league summary (.lea) written
    // A stored game line held fewer cells than a line has (its missing cells counted as 0).
    bool dataProblem = false;
};

// Compiles the report of `subject` ("ALL", "TEAM" or a player's display name) in `mode`
// ("reg", "plays" or "LEAGUE") from the team's game list and player stat files into the report
// page file DataFolder + TeamStem + ".sts", or the league summary DataFolder + TeamStem +
// ".lea" (encoded). The dialog and the viewer are the caller's: this runs the compile's steps
// from the game list on, as if the filter dialog had just returned OK.
CompileResult CompileReport(const CompileRequest &request, const QString &subject, const QString &mode);
