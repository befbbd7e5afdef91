#pragma once

#include "platform/printsurface.h"
#include "reports/reportoptions.h"
#include "stats/stathead.h"
#include "stats/statvector.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Asker;
struct TeamLines;

// The box score of one game: a report page file of one to four pages, each with a heading
// block about the game, one row per line-up entry with his figures of this game, the total row
// of the players and the key of the headings. It is written from the game as the game window
// shows it; the window (or the command-line driver, from the files) hands each entry's figures
// over as the entry is reached.

// The open game as the game window shows it, its texts as they stand.
struct BoxScoreGame {
    QString clubName;   // the team file's first name, the own club
    QString opponent;   // the opponent box
    QString ownTeam;    // the own team's box beside the opponent's
    QString ourScore;   // the own final score
    // 0 the opponent's final score, 1 date, 2 time, 3..14 points by period (odd the opponent's,
    // even the own club's), 15/16 possessions, 17/18 time of possession (opponent's, own).
    std::array<QString, 19> runsGiven;
    QString gameType, field, weather;
    QString weatherCaption = QStringLiteral("Weather"); // the weather box's label
    enum class Side { Neither, Home, Away };
    Side side = Side::Neither;
    QString notes;
};

// One page of the page plan: its marker caption, what the progress text adds for it, and the
// option boxes cleared and then ticked while it is written. A report of one page has no marker
// and writes the boxes as they stand.
struct BoxScorePage {
    QString caption;
    QString statusSuffix;
    QList<int> untick;
    QList<int> tick;
};

namespace BoxScore {

// The pages the options ask for. Without "Separate Reports", or when only one page results, one
// unmarked page. Else one page per ticked category in the order Offensive, Defensive, Kick
// Returns, Kicking, Penalties; with all five ticked Kick Returns and Kicking share one page, so
// there are four. A category ticked alone is split by its ticked sub-categories (Offensive,
// Kicking). The list is empty when nothing is left to write (a category alone without any
// ticked sub-category, or no category).
QList<BoxScorePage> planPages(const ReportOptions &options);

// The page title from the five category boxes as they stand; "" for a mix that has none.
QString reportTitle(const ReportOptions &options);

// The stat viewer's heading font from viewer.dat in `dataFolder` (its first five lines), or
// Arial 10.3 bold when the file is missing or cannot be read.
PrintFont measuringFont(const QString &dataFolder);

// The three lines of the score by periods, or none when the period boxes hold no points. The
// first cells ("Team" and the two names) are padded with blanks to the width of the widest
// of them in `font`, measured on `surface`, whose font is set to it and left so.
QStringList scoreTable(const BoxScoreGame &game, PrintSurface &surface, const PrintFont &font);

// The key block: ":KEY:", the "[short] long" entries of the shown codes 1 to 260 in code
// order, three a line, and ":ENDKEY:".
QStringList legendLines(const StatHead &headings);

} // namespace BoxScore

// What one box score reads besides the game.
struct BoxScoreRequest {
    QString path; // the report page file, replaced whole at the end
    BoxScoreGame game;
    // The line-up's entries as listed. The walk reads this copy; nothing is taken off it.
    QStringList lineup;
    const TeamLines *lines = nullptr;
    // Read; the page plan ticks its boxes page by page and puts them back on every way out.
    ReportOptions *options = nullptr;
    QString launchFolder; // STATORD.INF and headings.inf, ending in "/"
    QString kickedPatPoints = QStringLiteral("1");
    QString runPassPatPoints = QStringLiteral("2");
    PrintSurface *printer = nullptr; // measures the score table
    PrintFont measuringFont;
    // Messages and questions: the roster misses, the plays question, "Ok to Cancel".
    Asker *prompts = nullptr;
    // With false the heading table shows nothing and writes no headings.inf.
    bool headingMessages = true;
    // The figures of entry `index` (the text `entry`) in this game.
    std::function<StatVector(int index, const QString &entry)> entryStats;
    std::function<void(int percent, const QString &text)> progress;
    // Lets pending events run and tells (once) whether the progress box's Cancel was pressed.
    std::function<bool()> cancelRequested;
};

struct BoxScoreResult {
    enum class Outcome { Written, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    int errorNumber = 0; // for Failed
};

// Writes the box score to request.path through a temporary file: a failure (its error number
// kept) or a confirmed cancel leaves the old file as it was. Run-time failures of the entry
// loader or the printer end it the same way.
BoxScoreResult WriteBoxScore(const BoxScoreRequest &request);
