#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Asker;
class PrintSurface;

// The design of a blank scorebook page as the Scorebook tab holds it and sbook.inf keeps it, one
// member per control: check boxes as on/off, text boxes as typed. The start values are the
// dialog's design values.
struct ScorebookSettings {
    // txtHeading/chkOn: 0 No, 1 Players, 2 Pos, then the side summary columns.
    static constexpr int Headings = 22;
    static constexpr int FirstSideColumn = 3;
    static constexpr int HitLabels = 8;
    enum Option : int {
        SummaryFirstRow = 0,
        SummarySecondRow = 1,
        AutoFillNames = 2,
        BallStrikeBoxes = 3,
        HeaderTeamName = 4,
        HeaderOpponent = 5,
        HeaderDate = 6,
        HeaderOwnItem = 7,
        AutoFit = 8,
        OutCircle = 9,
    };
    enum OptionText : int { BattersBox = 0, SubLinesBox = 1, FillCountBox = 2, InningsBox = 3, TopIndentBox = 4,
                            LeftIndentBox = 5 };

    QString cmbFonts = QStringLiteral("Arial");
    // The cell style 0 to 3, as the button's tag holds it.
    QString cmdPictureTag = QStringLiteral("0");
    std::array<bool, Headings> chkOn{true, true, true,                                    // No, Players, Pos
                                     true, true, true, false, true, true, true, true, true, true, // UP .. RBI
                                     false, false, false, false, false, false, false, false, false};
    std::array<QString, Headings> txtHeading{"No", "Players", "Pos", "UP", "BB", "SOL", "SOS", "R",  "1B", "2B", "3B",
                                             "HR", "RBI",     "Sac", "BT", "HP", "Stl", "CS",  "OBE", "PO", "A",  "E"};
    std::array<bool, HitLabels> chkHits{true, true, true, true, true, true, true, false};
    std::array<QString, HitLabels> txtHits{"HR", "3B", "2B", "1B", "Sac", "HP", "BB", "BT"};
    std::array<bool, 10> chkOptions{true, true, true, true, true, true, true, true, false, true};
    // Batters, sub lines, names to fill in, innings, top indent and left indent (inches).
    std::array<QString, 6> txtOptions{"12", "2", "10", "7", ".5", ".75"};
    std::array<QString, 4> txtSummary{"Runs", "Hits", "LOB", "Errors"};
    QString txtCopiesScore = QStringLiteral("1");
};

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
    ScorebookSettings settings;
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
    int errorNumber = 0;       // the run-time error that ended the run, 0 when none
};

// Status line text the run shows while it prints.
inline QString scorebookPrintingStatus() { return QStringLiteral("Printing <esc to cancel>.."); }

// Prints the blank scorebook page once per copy, each copy a document of its own: the Top
// Header, the heading row, the batter rows with names filled in from the roster, the inning
// cells in the chosen style and the bottom summary rows. Messages (zero batters, the orientation
// hint at most once a run) go through `asker`. Counts below 1 count as 0; a count or cell style
// that is not a number, or a printer failure, ends the run with its error number for the caller
// to report (any page begun is ended, the line style left solid).
ScorebookPrintResult printScorebookPage(PrintSurface &surface, Asker &asker, ScorebookTeamView &team,
                                        const ScorebookPrintRequest &request);

// The position code of line-up box `box` on the scorebook page; "" for boxes 15 and 16.
QString scorebookPositionCode(int box);
