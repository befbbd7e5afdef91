#pragma once

#include "platform/filenames.h"

#include <QString>

#include <array>

// The two settings files of the line-up printing dialog: one value a line, option indexes as
// numbers with a leading blank (" 5"), check boxes as "True"/"False" (only "True" reads as
// ticked), texts as they stand. Each reader starts from the values the dialog holds and applies
// the file over them; what was applied before a fallback stays applied.

// The Cards and Diagrams tabs' choices: lineup.inf in the data folder, ten lines.
struct LineupPrintOptions {
    int numberUp = 5;            // optNumberUp: diagrams per page, 0 to 8 (5 is 2 x 3)
    int team = 0;                // optTeam: the diagram list offers layouts (0) or players (1)
    bool showFieldLines = true;  // chkOutline(0)
    int cardType = 0;            // optLineup: standard (0) or multi (1) card
    bool includeNotes = false;   // chkNotes
    bool numberPlayers = true;   // chkNumber
    bool showSubs = true;        // chkSubs
    QString multiCardLayouts;    // txtInnings; the dialog starts it from KickedPatPoints
    bool topToBottom = true;     // chkOutline(1)
    QString copies = QStringLiteral("1"); // txtCopies

    bool operator==(const LineupPrintOptions &) const = default;
};

struct LineupPrintOptionsRead {
    LineupPrintOptions options;
    // The file was missing, empty, short or held an option no button has: the diagram list is
    // set to the layouts (team 0) after the lines applied before.
    bool fellBack = false;
};

// DataFolder + "lineup.inf".
QString lineupPrintOptionsFileName(const QString &dataFolder);
// Applies every complete group of ten lines over `start` in turn, line by line.
LineupPrintOptionsRead readLineupPrintOptions(const QString &path, const LineupPrintOptions &start);
// The ten lines.
QStringList lineupPrintOptionsLines(const LineupPrintOptions &options);
// Replaces the file whole, or leaves it as it was and says why.
FileStatus writeLineupPrintOptions(const QString &path, const LineupPrintOptions &options);

// The Scorebook tab's design: sbook.inf in the launch folder, 83 lines; in UTF-8 behind its
// byte-order mark when a text holds letters Windows-1252 lacks.
inline constexpr int ScorebookColumns = 22;
inline constexpr int ScorebookHitLabels = 8;
inline constexpr int ScorebookOptions = 10;
inline constexpr int ScorebookNumbers = 6;
inline constexpr int ScorebookSummaries = 4;
inline constexpr int ScorebookCellStyles = 4;

struct ScorebookDesign {
    // columnOn/columnHeading: 0 No, 1 Players, 2 Pos, then the side summary columns.
    static constexpr int FirstSideColumn = 3;
    // The options' boxes.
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
    // The numbers' boxes.
    enum Number : int { BattersBox = 0, SubLinesBox = 1, FillCountBox = 2, InningsBox = 3, TopIndentBox = 4,
                        LeftIndentBox = 5 };

    QString font = QStringLiteral("Arial"); // cmbFonts
    // cmdPicture's tag, 0 to 3; the button's picture always shows this style.
    int cellStyle = 0;
    std::array<bool, ScorebookColumns> columnOn{};         // chkOn(j)
    std::array<QString, ScorebookColumns> columnHeading;   // txtHeading(j)
    std::array<bool, ScorebookHitLabels> hitOn{};          // chkHits(j)
    std::array<QString, ScorebookHitLabels> hitLabel;      // txtHits(j)
    // chkOptions: 0, 1 the bottom summary rows, 2 auto fill of names, 3 ball/strike box, 4 team
    // name, 5 opponent, 6 date, 7 the header item, 8 Auto Fit, 9 out circle.
    std::array<bool, ScorebookOptions> options{};
    // txtOptions: batters, sub lines, names to fill in, innings, top and left indent (inches).
    std::array<QString, ScorebookNumbers> numbers;
    std::array<QString, ScorebookSummaries> summary;       // txtSummary(j)
    QString copies = QStringLiteral("1");                  // txtCopiesScore

    bool operator==(const ScorebookDesign &) const = default;
};

// The dialog's design values.
ScorebookDesign defaultScorebookDesign();

struct ScorebookDesignRead {
    ScorebookDesign design;
    // The file was missing, short or named no cell style on line 2: the font is "Arial" and the
    // rest of the file was not read; the cell style is the one applied before (the picture
    // follows it).
    bool fellBack = false;
};

// The launch folder + "sbook.inf": the folder current when the program started. Empty for an
// empty folder, which names no file.
QString scorebookDesignFileName(const QString &launchFolder);
// One pass over `start`; lines beyond the 83rd ignored. The six numbers come back as plain
// number text (".5" as "0.5").
ScorebookDesignRead readScorebookDesign(const QString &path, const ScorebookDesign &start);
// The 83 lines.
QStringList scorebookDesignLines(const ScorebookDesign &design);
FileStatus writeScorebookDesign(const QString &path, const ScorebookDesign &design);

// The dialog's unloading: lineup.inf, then sbook.inf, each written whatever became of the other.
// The first failure, for the one message below.
FileStatus writeLineupDialogSettings(const QString &lineupPath, const LineupPrintOptions &options,
                                     const QString &scorebookPath, const ScorebookDesign &design);
inline constexpr char SettingsWriteFailedMessage[] =
    "There was a problem writing your defaults file.  Please check the available disk space and write protections";
