// webpage [ROWS...]
// Times writing the web page of a team report of ROWS player rows (by default 2,499 and 4,999),
// 20 stat columns: the page as Make HTML Files writes it (styles, sorting script, key), and the
// team page of a web site, whose every row looks its player up in the roster and the selection.
// The floor, measured in the same run: the viewer's own HTML export of the same rows, built and
// written the same way. Best of three runs each.
// Goal: both pages cost a steady multiple of the floor, and per row the same at both sizes.
#include "bench/common/benchsteps.h"
#include "platform/filenames.h"
#include "platform/memorypolicy.h"
#include "reports/reportexport.h"
#include "web/htmlreportfile.h"
#include "web/htmlreportpage.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

constexpr int Columns = 20;

WebReportPage teamReport(int players, QStringList &names, QStringList &keys)
{
    WebReportPage page;
    page.subject = QStringLiteral("TEAM");
    page.headingText = QStringLiteral("Season Stats for Bench\r\nAll games\r\n");
    page.keyText = QStringLiteral("G=Games  Yds=Yards");
    QStringList heading{QStringLiteral("Name")};
    for (int c = 1; c < Columns; ++c)
        heading << QStringLiteral("S%1").arg(c);
    page.rows << heading;
    page.sortItems = heading;
    for (int p = 0; p < players; ++p) {
        names << QStringLiteral("Player %1 Benchman").arg(p + 1);
        keys << QString::number(p + 1).leftJustified(10);
        QStringList row{names.last()};
        for (int c = 1; c < Columns; ++c)
            row << QString::number((p * 7 + c * 13) % 500);
        page.rows << row;
    }
    page.rows << QStringList(Columns, QString())
              << QStringList{QStringLiteral("Totals")} + QStringList(Columns - 1, QStringLiteral("0"));
    return page;
}

QString msText(const std::optional<double> &ms) { return ms ? QString::number(*ms, 'f', 1) : QStringLiteral("failed"); }
QString ratio(const std::optional<double> &ms, const std::optional<double> &floor)
{
    return ms && floor && *floor > 0 ? QString::number(*ms / *floor, 'f', 2) : QStringLiteral("-");
}

} // namespace

int main(int argc, char **argv)
{
    KeepFreedMemoryForReuse(); // as the program does
    QCoreApplication application(argc, argv);
    QList<int> sizes;
    for (const QString &arg : QCoreApplication::arguments().mid(1)) {
        bool ok = false;
        const int rows = arg.toInt(&ok);
        if (!ok || rows < 1) {
            std::fprintf(stderr, "usage: webpage [ROWS...]\n");
            return 1;
        }
        sizes << rows;
    }
    if (sizes.isEmpty())
        sizes = {2499, 4999};
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "webpage: cannot make a temporary folder\n");
        return 1;
    }
    const QString folder = FileNames::withSlash(dir.path());

    std::printf("%8s %10s %10s %8s %10s %8s %12s\n", "rows", "floor ms", "page ms", "ratio", "site ms", "ratio",
                "site us/row");
    for (int rows : sizes) {
        QStringList names, keys;
        const WebReportPage page = teamReport(rows, names, keys);

        const auto floor = bestOfThree([&] {
            ExportPage exported{page.subject, ReportExport::headingLines(page.headingText), page.rows};
            WebPageInfo info{QStringLiteral("Bench"), QStringLiteral("2026"), QStringLiteral("0.1"),
                             ReportExport::defaultCreditAddress(), false};
            ReportExport file;
            return file.write(folder + QStringLiteral("viewer.htm"), ReportExport::webPageLines(exported, info), false);
        });

        HtmlReportFileRequest request;
        request.options.statDescriptions = 1;
        request.head = {QStringLiteral("Bench"), QStringLiteral("2026"), QStringLiteral("0.1")};
        request.creditAddress = ReportExport::defaultCreditAddress();
        request.run.PageFolder = folder;
        request.run.PageBaseName = QStringLiteral("stats");
        request.run.PageExtension = QStringLiteral("htm");
        request.report.pages = {{0, page}};
        const auto single = bestOfThree([&] { return writeHtmlReportFile(request).status.ok(); });

        // The site's team page: every player looked up, every other one listed and chosen.
        WebLinkContext links;
        links.linksOn = true;
        links.playerNames = names;
        links.playerKeys = keys;
        links.listed = QStringList{QStringLiteral("TEAM")} + names;
        links.chosen = QList<bool>(links.listed.size(), true);
        const auto site = bestOfThree([&] {
            WebExportRun run = request.run;
            run.PageCounter = 1;
            run.WebsitePass = 1;
            const HtmlReportPageWriter writer(request.options, links);
            QStringList lines = webPageHead(request.options, request.head, false);
            writer.write(page, run, lines);
            lines << webPageEnd(request.options, run, request.creditAddress);
            ReportExport file;
            return file.write(folder + QStringLiteral("site.htm"), lines, false);
        });
        std::printf("%8d %10s %10s %8s %10s %8s %12s\n", rows, qPrintable(msText(floor)), qPrintable(msText(single)),
                    qPrintable(ratio(single, floor)), qPrintable(msText(site)), qPrintable(ratio(site, floor)),
                    site ? qPrintable(QString::number(*site * 1000 / rows, 'f', 2)) : "-");
    }
    return 0;
}
