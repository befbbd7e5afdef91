#pragma once

#include "platform/filenames.h"
#include "web/htmloptions.h"
#include "web/htmlreportpage.h"
#include "web/webexportrun.h"

#include <QList>
#include <QString>
#include <QStringList>

// A page of the report with the index (0 to 3) of the tab that shows it.
struct WebReportTab {
    int tabIndex = 0;
    WebReportPage page;
};

// The report the viewer shows: the pages of its visible tabs in tab order, or, for a report
// without tabs, its one page (tabbed false).
struct WebReport {
    QList<WebReportTab> pages;
    bool tabbed = false;
    int shown = 0; // the position in `pages` of the page on screen
};

// One page file of the report on screen ("Make HTML Files"), the file questions answered.
struct HtmlReportFileRequest {
    HtmlOptions options;
    WebPageHeadInfo head;
    QString creditAddress; // the "Web", "HomePage" setting
    // PageFolder, PageBaseName, PageExtension and AppendToPage set.
    WebExportRun run;
    WebReport report;
};

struct HtmlReportFileResult {
    FileStatus status;
    // The files written whole: the page, or none after a failure.
    QStringList filesMade;
    // What the viewer's status line shows once the upload window closes; a failure stays.
    QString statusText;
    // A message for an OK box before the upload window ("Bad file name "); empty when none.
    QString message;
    // The position in report.pages the viewer ends on.
    int lastPageWritten = 0;
    QStringList unsupportedColors;
    WebExportRun run;
};

// The page file exists and can be read (letter case ignored): the "File Exists" question.
bool webPageExists(const QString &path);

// The IDs of the tables a page file holds already ("TAB0"), for a page appended to it; none when
// it cannot be read.
QStringList webPageTableIds(const QString &path);

// Writes the page: head, every visible tab when the options ask for all tabbed reports (else
// the page on screen), the page end. Replacing or appending goes through a temporary file, so a
// failure leaves the old file as it was and lists nothing.
HtmlReportFileResult writeHtmlReportFile(const HtmlReportFileRequest &request);
