#pragma once

#include "live/livegamestate.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// What the worksheet holds when Submit runs: the entry panel as the user left it and the few
// worksheet values that live outside LiveGameState. Texts are taken as the boxes hold them.
struct SubmitInput {
    int playType = -1;                 // the grpPlayType button that is down: 0 Run ... 7 Other, -1 none
    QString resultsTag = QStringLiteral(":"); // ":" and each chosen result and ":", in list order
    std::vector<int> selectedResults;  // list positions of the chosen results
    QString penaltyTag;                // each chosen penalty followed by ":"
    QString yards;                     // txtYards
    QString quarterback, ballCarrier;  // txtQB, txtBallCarrier
    std::array<QString, 3> tacklers;   // txtTackle(0..2); box 2 also the player who gained the ball
    QString carriedByCaption;          // lblCarriedBy
    QString tackle1Caption, tackle2Caption, turnoverCaption; // lblTackle1, lblTackle2, lblTurnover
    QString play;                      // cmbPlay of the offence
    QString formation, defense, blitz; // cmbFormation, cmbDefense, cmbBlitz
    bool formationVisible = true, defenseVisible = true;
    QString elapsedTime = QStringLiteral("0:0");
    int kickedPatPoints = 0, runPassPatPoints = 0; // the team window's extra-point values
    int fieldLength = 100;
    QString newPossessionMark;         // txtPossession(0).Tag: "1" after a swap of teams
    QString kickoffYardLine;           // the Kickoff button's tag
    // For the clock stop of kicking plays.
    bool autoStartStopClock = false, clockNotStarted = true, clockRunning = false;
};

// Everything one submission composed, for the steps that follow it (the situation, the
// window's controls) and for the tests.
struct PlaySubmission {
    int playKind = 10;                 // 0..5 from the first six play-type buttons, else 10
    QString playTypeWord = QStringLiteral(" ");
    QString linePrefix, playSpotTags, fromSpotLabel, toSpotLabel;
    QString offenceLogLine, defenceLogLine;
    QString possessionSeparator;       // "----- n -----" when a new possession was counted, else ""
    QString driveLogLine;              // "#Plays:..." when the play ended a drive, else ""
    QString playSentence = QStringLiteral(" ");
    QString tacklerList = QStringLiteral(" ");
    QString carrierNumber;
    QString gridPlay = QStringLiteral(" "), gridFormation = QStringLiteral(" "),
            gridDefense = QStringLiteral(" "), gridBlitz = QStringLiteral(" ");
    int kickFollowUp = 0;              // 9 kicked, -2 out of bounds or downed, -3 touchback, else 0
    int playCountStep = 1;
    int interceptedMark = 0, fumbleLostMark = 0, fieldGoalMissedMark = 0;
    int conversionTryMark = 0;         // 1 when the down read "pat" as the play was submitted
    QString turnoverPlayer;
    int fieldGoalDistance = 0;
    QString driveEndCode = QStringLiteral("TD");
    QString driveSummary;
    int offenceScoreBefore = 0, offenceScoreAfter = 0;
    QStringList playRow;               // the event grid row of the play, 20 cells
    QStringList driveRow;              // the drive row when the play ended a drive, else empty
    int unselectResult = -1;           // the touchback entry the result list loses, or -1; the lines keep it
    bool pressClock = false;           // the clock button is to be pressed (stopping the clock)
    QString newPossessionMark;         // the mark and the kickoff spot after the play
    QString kickoffYardLine;
};

// Composes a checked play: both stat-log lines and the possession separator at the top of the
// teams' logs, the play-by-play sentence, the drive's tallies and the points, a safety and the
// points by period, the event grid's play row and, when the drive ended, its drive row and log
// line. Moves `state` on by exactly that, with the down a try sets ("pat") and the down and
// distance a kick or return empties; distance, spots and possession are left to
// advanceDownAndDistance and the window.
PlaySubmission submitPlay(LiveGameState &state, const SubmitInput &input);

// The distance and the down after a composed play. changePossession tells that the ball goes to
// the other team: the caller swaps the teams and then gives the new offence a first down at the
// spot. A return never counts a first down of its own.
struct DownAdvance {
    bool firstDown = false;            // FirstDowns[0] went up
    bool changePossession = false;
};
DownAdvance advanceDownAndDistance(LiveGameState &state, const SubmitInput &input, const PlaySubmission &play);

// The next down's text: "1st" after "4th", after "pat" and after an empty down.
QString nextDown(const QString &down);

// Undo of the newest entry of the unposted log: a submitted play or a time-out. Undo knows
// the entry only by its lines in the logs, as they stand in the worksheet file.
struct UndoEntry {
    bool ownLogEmpty = true;           // nothing unposted: nothing to take back
    QString ownLine, opponentLine;     // the newest lines of Logs[0] and Logs[1] that are no markers
    QString entryLine;                 // the play's offence line, a time-out line, or ""
};
UndoEntry findUndoEntry(const LiveGameState &state);

struct UndoResult {
    enum class Kind { None, Play, TimeOut };
    Kind kind = Kind::None;
    bool ownLogRanOut = false;         // Logs[0] held only markers; what was removed stays removed
    int entryTeam = -1;                // the team whose play it was
    bool swapBack = false;             // that team no longer has the ball: the caller swaps the teams
    QString playTypeWord;
    bool restoreSpots = false;         // ballFrom and ballTo hold the play's FROM spot, to be committed
    QString returner;                  // an interception or fumble return's returner, to enter again
    QString playName;                  // the play the line names (between ":Play:" and ":From:")
    bool returnAlone = false;          // a field goal's return entered on its own, without the kick
    bool possessionUncounted = false;  // a possession rule of the team with the ball went with the
                                       // entry: the possession is counted again at its next play
};
// Removes the entry's lines (with the markers above them) from both logs and its rows from the
// event grid, and takes back what the entry added: the counts of the team whose play it was, in
// its column, the points in the period of the play, the time-out, the drive's tallies, and the
// down, distance and spot the play started from. Where the caller is to swap the teams back,
// the down, distance and drive tallies are those after that swap.
UndoResult undoEntry(LiveGameState &state, int kickedPatPoints, int runPassPatPoints);

// One line of the drive chart on the field picture.
struct DriveChartLine {
    int row = 0;                       // the chart's new row (twips below its first row)
    bool drawn = false;                // kicks draw nothing
    int red = 0, green = 0, blue = 0;
    double fromX = 0, toX = 0, y = 0;  // twips on the field panel
};
DriveChartLine driveChartLine(const QString &previousRow, int playType, const QString &yards, const QString &ballFrom,
                              const QString &ballTo, int fieldLength, double windowWidthTwips);
