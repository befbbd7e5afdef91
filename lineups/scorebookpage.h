#pragma once

#include "lineups/lineupsettingsfiles.h"

#include <QString>
#include <QStringList>
#include <array>

class Asker;
class PrintSurface;

// The player fields of the team window after a roster entry was selected.
struct ScorebookPlayer {
    QString number; // txtNumber
    QString name;   // txtName
};

// What the page uses of the team window while it prints.
class ScorebookTeamView {
public:
    virtual ~ScorebookTeamView() = default;
    // The team window's status line.
    virtual void setStatusLine(const QString &text) = 0;
    // The roster list's entries, in list order.
    virtual int rosterCount() const = 0;
    virtual QString rosterEntry(int index) const = 0;
    // Makes roster entry `index` the selected one as a click would (the team window may first ask
    // about a player's unsaved edits; after Cancel its fields keep the previous player) and gives
    // the player fields as they then stand.
    virtual ScorebookPlayer selectRosterEntry(int index) = 0;
    // The captions of line-up boxes 0 to 14 of the layout the Line Up tab shows.
    virtual QStringList positionCaptions() const = 0;
};

struct ScorebookPrintRequest {
    ScorebookDesign settings = defaultScorebookDesign();
    QString teamName;
    QString opponent;                         // cmbOpponents
    QString date;                             // txtDate, today's date unless the user changed it
    QString txtHeader = QStringLiteral("Time:"); // the Top Header's own item
    // Inches, already settled against the printer's border; so are the settings' two indents.
    double marginRight = 0.5;
    double marginBottom = 0.5;
};

struct ScorebookPrintResult {
    int pages = 0;             // pages drawn and sent, one document each
    bool zeroBatters = false;  // stopped at the zero-batters message, nothing drawn
    bool noRoom = false;       // stopped at the margins' no-room message, nothing drawn
    int errorNumber = 0;       // the run-time error that ended the run, 0 when none
};

// Status line text the run shows while it prints.
inline QString scorebookPrintingStatus() { return QStringLiteral("Printing <esc to cancel>.."); }

// Prints the blank scorebook page once per copy, each copy a document of its own: the Top
// Header, the heading row, the batter rows with names filled in from the roster, the inning
// cells in the chosen style and the bottom summary rows. Messages (zero batters, the orientation
// hint at most once a run) go through `asker`. Counts below 1 count as 0; a count
// that is not a number, or a printer failure, ends the run with its error number for the caller
// to report (any page begun is ended, the line style left solid).
ScorebookPrintResult printScorebookPage(PrintSurface &surface, Asker &asker, ScorebookTeamView &team,
                                        const ScorebookPrintRequest &request);

// The position code of line-up box `box` on the scorebook page; "" for boxes 15 and 16.
QString scorebookPositionCode(int box);
