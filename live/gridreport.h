#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The worksheet's two grid reports, the play by play (event grid) and the scouting report
// (analysis grid), written as a report page file for the stat viewer or as a web page.

enum class GridReportFormat { PageFile, WebPage };

// "Play by Play", "<team> vs <opponent> played on <date>" and "  Score: <our> - <their>". The
// team name loses its trailing blanks; the other values stand as given.
QStringList playByPlayHeading(const QString &teamName, const QString &opponent, const QString &gameDate,
                              const QString &ourScore, const QString &opponentScore);

// "Scouting Report", the game line of the play by play, and "<kind> report for: <team>" with
// the filter text: " Down:", " Dist:", " Formation:" and " Defense:" parts in that order, each
// only when its box names a value. The down and distance boxes name none at their first text
// ("down", "dist") or "All"; formation and defense at theirs ("Formation", "Defense"), "All"
// or empty. Every comparison is exact, letter case included.
QStringList scoutingHeading(const QString &teamName, const QString &opponent, const QString &gameDate,
                            const QString &reportKind, const QString &analysedTeam, const QString &down,
                            const QString &distance, const QString &formation, const QString &defense);
// The filter text alone.
QString scoutingFilterText(const QString &down, const QString &distance, const QString &formation,
                           const QString &defense);

// The tab caption and page title of each report: both end in a blank.
inline const QString PlayByPlayCaption = QStringLiteral("Play by Play ");
inline const QString ScoutingCaption = QStringLiteral("Scouting Report ");

// TeamStem + "_l" (play by play) or "_s" (scouting) + the game number without blanks around it
// + ".sts" or ".html".
QString playByPlayFileName(const QString &teamStem, const QString &gameNumber, GridReportFormat format);
QString scoutingFileName(const QString &teamStem, const QString &gameNumber, GridReportFormat format);

struct GridReportPage {
    // The text after ":next:" of the page file, the title of the web page.
    QString caption;
    QStringList headingLines;
    // Every grid row, row 0 the column headings; every column, however narrow on screen.
    QList<QStringList> rows;
};

// What the web page's head names besides the report.
struct GridReportWebInfo {
    QString teamName;
    QString seasonYear;
    QString programVersion;
    // The credit line's address; anything but an http(s) address gives the credit as text.
    QString creditAddress;
};

// The page file: ":next:" + caption, the heading lines, ":end:", every row's cells each followed
// by a TAB, then ":KEY:", "No Key", ":ENDKEY:". A TAB, CR or LF in a cell or heading line becomes
// a blank, so that no text moves the columns or rows.
QStringList gridReportPageLines(const GridReportPage &page);
// The web page, one table row a line: the first column aligned left, the others right, row 0 of
// Th cells. Every text is HTML-escaped, and its line breaks and TABs become blanks.
QStringList gridReportWebLines(const GridReportPage &page, const GridReportWebInfo &info);

// Writes a grid report into its folder, replacing a file of that name whole: through a
// temporary file renamed over the old one, so a failed write leaves the old file as it was.
class GridReportWriter {
public:
    enum class Outcome {
        Written,
        NoData, // the grid holds nothing but its heading row: nothing written, the old file kept
        Failed, // errorNumber() and errorString() say why; the old file kept
    };

    // `info` is read for the web page alone. A file name that is not a plain name fails with 52.
    Outcome write(const QString &folder, const QString &fileName, GridReportFormat format,
                  const GridReportPage &page, const GridReportWebInfo &info = {});

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_errorNumber = 0;
    QString m_errorString;
};
