#pragma once

#include "lineups/lineuppositions.h"
#include "platform/filenames.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class Clock;
struct TeamLines;

// One roster entry, in the roster list's order.
struct LineupCardEntry {
    QString name;   // the entry's text, the player's name
    QString number; // the uniform number as the player's details show it
    double key = 0; // the numeric value of the player's key
};

// One field layout: the key of the player in each of its 17 boxes (0 for none) and its side
// caption ("Offense" or "Defense"), which chooses the abbreviations.
struct LineupCardLayout {
    std::array<int, LineupPositions> keys{};
    QString side;
};

// The line-up printing dialog's choices for a card and what the team window shows.
struct LineupCardRequest {
    enum class Kind { Standard, PositionReport };
    Kind kind = Kind::Standard; // "Standard Lineup Card" / "Multi Lineup Card"
    bool numberPlayers = false; // "Number Players 1,2,...."
    bool substitutes = false;   // "Show players who are not on the court as Substitutes" (standard card)
    bool includeNotes = false;  // "Include Notes"
    QString layoutCount;        // the multi card's layout count as typed
    QString teamName;
    QString opponent;
    QString date; // the dialog's date text (it starts at the clock's today)
    // The note of the layout shown on the Line Up tab; its line breaks give heading lines.
    QString note;
    std::vector<LineupCardEntry> roster;
    // The standard card reads the layout shown, with the boxes as they stand.
    LineupCardLayout shownLayout;
    // The position report reads layouts 1, 2, ... from here, the shown one as it stands; a
    // layout beyond the list has no players.
    std::vector<LineupCardLayout> layouts;
};

struct LineupCardResult {
    FileStatus status;
    bool cancelled = false; // the progress hook said stop; nothing was written
};

// The line-up card and the position report as a report page file for the stat viewer: the
// heading block (subject "Line Up Card", team and opponent, date, the note when asked for,
// ":end:"), a header row and a line per roster entry, each followed by an empty line. The
// opponents' pseudo-player and the named plays ("play: ...") are left out and take no number.
// Positions are read from the layouts given, never by switching the team window's layouts.
class LineupCard {
public:
    // The pause of the standard card while tool icon 0 shows its busy picture.
    static constexpr int StandardCardPauseMs = 150;

    // The file's lines, without their line ends.
    static QStringList lines(const LineupCardRequest &request);

    // Called before the layouts are read (0) and after each layout k of N (k / N x 100,
    // rounded); false stops the run.
    using Progress = std::function<bool(int percent)>;

    // Writes the card to `path`, replacing the old file only once the new one is whole: a
    // failure (the status's error number) or a stop leaves the old file as it was. The
    // standard card pauses on `clock` first (none when nullptr); the position report reports
    // to `progress` when it is given.
    static LineupCardResult write(const QString &path, const LineupCardRequest &request, Clock *clock = nullptr,
                                  const Progress &progress = Progress());

    // The card file of the open team: its stem (the file name before the first ".") and ".lin"
    // in the data folder, in whatever letter case it has there. Empty when the name would leave
    // the folder.
    static QString filePath(const QString &dataFolder, const QString &teamFileName);

    // The roster of the open team: team lines 3 to TeamLineCount.
    static std::vector<LineupCardEntry> rosterOf(const TeamLines &lines);
    // Layout n (1 to 10) of FieldLineups with the given side caption.
    static LineupCardLayout storedLayout(const TeamLines &lines, int n, const QString &side);

    // The multi card's layout count: the text's number rounded (halves to even), bounded to 1..10.
    static int layoutCountOf(const QString &text);
    // The opponents' pseudo-player and the named plays, in any letter case.
    static bool excluded(const QString &name);
    // The abbreviation of the box that holds roster entry `entry` in `layout`; "" when none
    // does. A box holds the first entry with its key; of several boxes the highest counts.
    static QString positionOf(const std::vector<LineupCardEntry> &roster, int entry, const LineupCardLayout &layout);
    // A heading line as written: one that the viewer would take for a marker gets a blank, so
    // it stays text.
    static QString headingText(const QString &line);
};
