#pragma once

#include "web/htmloptions.h"

#include <QString>
#include <QStringList>

// The state of one run of the web page command, shared by the head, the report tables and
// the site's pages.
struct WebExportRun {
    QString PageFolder;    // ends in "/"
    QString PageBaseName;  // never empty once the file questions are passed
    QString PageExtension; // "htm" (any letter case) or "html"
    bool AppendToPage = false;
    int FilesMadeCount = 0;
    int PageCounter = 0;
    int ReportTabIndex = 0;
    QString AnchorPrefix;
    int WebsitePass = 0; // 1 player pages, 2 game pages, 0 Make HTML Files
    QString HeadingAlign, StatAlign; // "left", "right" or "Center"
    // The IDs of the tables the page file in hand holds: each table of a file gets its own, so
    // that a column's sorting link orders its own table.
    QStringList TableIds;

    // PageFolder + PageBaseName + "." + PageExtension.
    QString pagePath() const { return PageFolder + mainPageName(); }
    // The run's main page without folder.
    QString mainPageName() const { return PageBaseName + QLatin1Char('.') + PageExtension; }
};

// The typed file name taken apart.
struct WebPageFileName {
    QString folder;    // ends in "/"
    QString baseName;  // empty: "Please enter a valid HTML Filename"
    QString extension; // after the rules: "htm" or "html"
    // The name holds a character no file name may hold: "Bad file name ".
    bool badName = false;
};

// The page file of a typed name. The folder comes off first (up to the last "/" or "\"; a
// relative one is taken within `dataFolder`, none at all means `dataFolder`), then the name is
// cut at its first "." into base and extension; a name without "." keeps `lastExtension`. The
// extension stays when it is "htm" in any letter case or exactly "html"; anything else, an empty
// one included, becomes "htm".
WebPageFileName webPageFileName(const QString &typed, const QString &dataFolder,
                                const QString &lastExtension = QString());

// The alignment words of the style block ("left", "right", "Center") and of the table cells
// ("left", "right", "center").
QString headAlignmentWord(int alignment);
QString cellAlignmentWord(int alignment);

// What the head names besides the options.
struct WebPageHeadInfo {
    QString teamName;   // as typed
    QString seasonYear;
    QString programVersion;
};

// The page head, "<HTML>" to the body tag; an appended page has no meta lines and no style
// block. Team texts are HTML-escaped; the style block writes its colours as "#RRGGBB".
QStringList webPageHead(const HtmlOptions &options, const WebPageHeadInfo &info, bool append);
// The 34 lines of the sorting script.
QStringList sortScriptLines();
// The back link line: target and text escaped.
QString backLinkLine(const QString &target, const QString &text);

// A page's file name (or an anchor name) as a link's address takes it: "%", "#" and "?" would
// otherwise read as an escape, the start of the anchor and of a query, and the link would lead
// nowhere. Only the characters that change what the address means are written as escapes.
QString linkAddressPart(const QString &name);
// The section of a game that has no box score (no line-up): the game's line and a note,
// under the anchor a report's heading would carry, so that links to the game still land.
QStringList noBoxScoreLines(const WebExportRun &run, const QString &gameLine);
// The same for a player (or "TEAM") whose report could not be compiled, as when he has no stats
// yet: the name and a note, so that the page shows no other player's report.
QStringList noStatsLines(const WebExportRun &run, const QString &playerName);
// The page end: "</BODY></HTML>", the back link to options.backLinkTarget while fewer than two
// files are made and to the main page after, and the credit line, a link only to a web address.
QStringList webPageEnd(const HtmlOptions &options, const WebExportRun &run, const QString &creditAddress);

// The question asked when the page file exists (Yes replace, No append, Cancel).
QString fileExistsQuestion(const WebExportRun &run);
