#pragma once

#include "web/htmloptions.h"
#include "web/webexportrun.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// A report page as the stat viewer holds it.
struct WebReportPage {
    QString subject;         // the subject box: "TEAM", a player's name, a planner type line
    QString headingText;     // the heading box in use, each line ended by CR LF
    QString keyText;         // the key box
    QList<QStringList> rows; // the grid, row 0 the column headings; short rows are padded
    QStringList sortItems;   // the "Sort By" list, written as the column headings
};

// What the rows of a web site's pages link to. Make HTML Files leaves linksOn false.
struct WebLinkContext {
    bool linksOn = false;
    // The roster, team-file order: names as PlayerNames holds them, keys as PlayerKeys.
    QStringList playerNames;
    QStringList playerKeys;
    // The print-selection list and which of its entries are chosen.
    QStringList listed;
    QList<bool> chosen;
    bool gameSummary = false; // "Game Summary" ticked: game rows link to game pages
};

// True for a key or word that may enter a page name or a link: not empty, no "/", "\", "..",
// and no control character.
bool isPlainPageKey(const QString &key);

// Writes report pages as HTML: heading paragraphs with anchors, the grid as a table with
// sorting links and row links, and the key. One writer serves a whole run: the roster and the
// selection are looked up by exact name in hashes, so a page of thousands of players stays
// linear. Every text from the report, the roster and the options is HTML-escaped.
class HtmlReportPageWriter {
public:
    HtmlReportPageWriter(const HtmlOptions &options, const WebLinkContext &links);

    // Appends the page's lines to `out` (a line may hold further CR LF between cells). Reads
    // run.PageCounter, ReportTabIndex, AnchorPrefix, WebsitePass, PageBaseName and
    // PageExtension.
    void write(const WebReportPage &page, WebExportRun &run, QStringList &out) const;

    // The colour texts of the options that no page can write; the window tells each once
    // (unsupportedColorMessage) and the pages carry white in their place.
    const QStringList &unsupportedColors() const { return m_unsupported; }

    // The lines of a box (heading or key): cut at each CR, the LF after it skipped; an empty
    // line between two line ends is a line, a final line end opens none.
    static QStringList boxLines(const QString &text);

private:
    struct RowLink {
        QString link;
        bool leaveOut = false;
    };
    void headingBlock(const WebReportPage &page, const WebExportRun &run, QStringList &out) const;
    RowLink rowLink(const QString &label, const QString &subject, const WebExportRun &run) const;
    // The roster line of a row label: the name equal to it, else the first contained in it; -1.
    int rosterLineOf(const QString &label) const;
    QString color(qint32 value, int style) const;

    const HtmlOptions &m_options;
    const WebLinkContext &m_links;
    QHash<QString, int> m_rosterByName;
    QHash<QString, bool> m_chosenByName;
    QStringList m_unsupported;
    // Colour texts that stay the same for the whole run.
    QString m_labelFore2, m_labelBack2, m_border3, m_headBack1, m_headFore3, m_statFore4, m_statBack4, m_statBack0;
    QString m_tableAttributes;
};
