/*
 * Builds one HTML page from a report, either from the page shown or from every page of a tabbed
 * report, and tells how it went. writeHtmlReportFile() works on the run kept in its result: it
 * resets the counters, checks the name, collects head, report pages and end as lines, and writes
 * them in one go at the end. The two helpers look at a page already on disk, one for whether it
 * opens, the other for the table ids in it.
 */
#include "web/htmlreportfile.h"

#include "reports/reportexport.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

bool webPageExists(const QString &path)
{
    QFile file(FileNames::findPath(path));
    // A folder of that name does not count, nor does a file that cannot be opened for reading.
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

QStringList webPageTableIds(const QString &path)
{
    QStringList ids;
    QFile file(FileNames::findPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return ids;
    // Takes the id with or without quotes, up to a blank, quote or ">", but only where ID is the
    // first attribute after TABLE.
    static const QRegularExpression tableId(QStringLiteral("<TABLE\\s+ID=\"?([^\\s\">]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString text = Cp1252::decode(file.readAll());
    for (auto m = tableId.globalMatch(text); m.hasNext();)
        ids << m.next().captured(1);
    return ids;
}

HtmlReportFileResult writeHtmlReportFile(const HtmlReportFileRequest &request)
{
    HtmlReportFileResult result;
    result.run = request.run;
    WebExportRun &run = result.run;
    run.FilesMadeCount = 0;
    run.PageCounter = 0;
    run.ReportTabIndex = 0;
    run.AnchorPrefix.clear();
    run.WebsitePass = 0;
    run.HeadingAlign = headAlignmentWord(request.options.heading.otherAlignment);
    run.StatAlign = headAlignmentWord(request.options.stat.otherAlignment);

    const QString name = run.mainPageName();
    // Checked before any page is built or file touched, so a bad name leaves an existing page as
    // it was.
    bool bad = !FileNames::isPlainFileName(name) || run.PageBaseName.isEmpty() || run.PageFolder.isEmpty();
    for (QChar c : name)
        bad = bad || c.unicode() < 32;
    if (bad) {
        result.status = FileStatus::failure(52, run.pagePath());
        result.message = QStringLiteral("Bad file name ");
        result.statusText = result.message;
        return result;
    }

    // No links on a single page: the link options belong to the web site.
    const WebLinkContext noLinks;
    const HtmlReportPageWriter writer(request.options, noLinks);
    result.unsupportedColors = writer.unsupportedColors();

    // When appending, the ids already on the page must be in the run before the writer gets it; a
    // new page starts with none.
    run.TableIds = run.AppendToPage ? webPageTableIds(run.pagePath()) : QStringList();
    QStringList lines = webPageHead(request.options, request.head, run.AppendToPage);
    const WebReport &report = request.report;
    if (request.options.allReports && report.tabbed) {
        for (int i = 0; i < report.pages.size(); ++i) {
            // Raised before write(), so three pages are written with the counter at 1, 2 and 3.
            ++run.PageCounter;
            run.ReportTabIndex = report.pages[i].tabIndex;
            writer.write(report.pages[i].page, run, lines);
            result.lastPageWritten = i;
        }
    } else if (report.shown >= 0 && report.shown < report.pages.size()) {
        run.PageCounter = 1;
        writer.write(report.pages[report.shown].page, run, lines);
        result.lastPageWritten = report.shown;
    }
    // Set ahead of the write because webPageEnd() is given the run; a failed write sets it back to
    // 0.
    run.FilesMadeCount = 1;
    lines << webPageEnd(request.options, run, request.creditAddress);

    ReportExport file;
    if (!file.write(run.pagePath(), lines, run.AppendToPage)) {
        run.FilesMadeCount = 0;
        result.status.number = file.errorNumber();
        result.status.text = file.errorString();
        result.statusText = QStringLiteral("Problem Saving File.  Try Save As");
        return result;
    }
    result.filesMade << run.pagePath();
    result.statusText = QStringLiteral("File operation successful");
    return result;
}
