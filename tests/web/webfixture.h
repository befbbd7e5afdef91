/*
 * Supplies ready-made input for web page tests: one report page for a fictional team, and a
 * request that wraps it with options, headings and file name parts, so that the caller has to
 * supply just the output folder.
 */
#pragma once

#include "web/htmlreportfile.h"

#include <QString>

// The small report of the page tests: the team page of Hawks, two columns, a named row, a
// blank row and the totals.
inline QString webData(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

inline WebReportPage hawksPage()
{
    WebReportPage page;
    page.subject = QStringLiteral("TEAM");
    page.headingText = QStringLiteral("Season Stats for Hawks\r\nGames: 3\r\n");
    page.keyText = QStringLiteral("G=Games");
    // The first row holds the column captions, which sortItems repeats in the same order; the
    // blank row keeps both its cells, so the rows stay equally wide.
    page.rows = {{QStringLiteral("Name"), QStringLiteral("Yds")},
                 {QStringLiteral("Al Smith"), QStringLiteral("120")},
                 {QString(), QString()},
                 {QStringLiteral("Totals"), QStringLiteral("120")}};
    page.sortItems = {QStringLiteral("Name"), QStringLiteral("Yds")};
    return page;
}

inline HtmlReportFileRequest hawksRequest(const QString &folder)
{
    HtmlReportFileRequest r;
    r.options.statDescriptions = 1;
    r.head = {QStringLiteral("Hawks"), QStringLiteral("2026"), QStringLiteral("0.1.0")};
    r.creditAddress = QStringLiteral("https://www.brindlecap.example/");
    r.run.PageFolder = folder;
    r.run.PageBaseName = QStringLiteral("stats");
    r.run.PageExtension = QStringLiteral("htm");
    r.report.pages = {{0, hawksPage()}};
    return r;
}
