#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The page on screen as the exports see it.
struct ExportPage {
    QString subject;
    QStringList headingLines;
    // Every grid row, row 0 the column headings.
    QList<QStringList> rows;
};

// What the web page names besides the report.
struct WebPageInfo {
    QString teamName;
    QString seasonYear;
    QString programVersion;
    // The credit line's address; anything but an http(s) address gives no credit link.
    QString creditAddress;
    // Appended to an existing page: the description, program and credit lines are left out.
    bool appended = false;
};

// The viewer's export formats, built from rows of cells, and their atomic writing.
class ReportExport {
public:
    // The heading box's text cut into lines: at each CR, the next line starting two characters
    // further on; a last piece without a line break is a line too, an empty one is not.
    static QStringList headingLines(const QString &boxText);

    // Plain text: the subject, the heading lines, each row's cells joined by TAB and ended by one.
    static QStringList textLines(const ExportPage &page);

    // Comma-separated, RFC 4180: every cell quoted; the subject and heading lines quoted only
    // when they hold a comma, a double quote or a line break; double quotes inside doubled.
    static QStringList csvLines(const ExportPage &page);
    // One field: quoted when `always` or when it needs it, its double quotes doubled.
    static QString csvField(const QString &text, bool always);

    // The roster file of the outside scoring program: version line, team line, and one line per
    // player row (totals, opponents and blank names skipped).
    static QStringList rosterLines(const QString &teamName, const QList<QStringList> &rows);
    // The position code of a position cell, from its first two characters.
    static QString positionCode(const QString &cell);

    // A heading line that begins a score table of its own, its heading row with a row for each
    // club after it: the runs, hits and errors line ("R", "H", "E" between TABs) and a game's
    // score by periods ("Team", "Final", "#Pos", "Time" and the periods).
    static bool startsScoreTable(const QString &line);
    // The web page; every text from the report and the team is HTML-escaped.
    static QStringList webPageLines(const ExportPage &page, const WebPageInfo &info);
    // "&", "<", ">", '"' and "'" as entities, and a character Windows-1252 lacks as a numeric
    // character reference ("Ł" as "&#321;"), since pages are written in that code page.
    static QString htmlEscaped(const QString &text);
    // The end tags, innermost first, of every element a run of opening tags starts
    // ("<font size=2><b>" gives "</b></font>"): a paragraph closes what it opens, since
    // formatting left open in one carries into every later one in a browser.
    static QString htmlEndTags(const QString &opening);
    // An absolute http or https address with a host.
    static bool isWebAddress(const QString &address);
    // The credit line's address while the settings (section "Web", key "HomePage") name none.
    static QString defaultCreditAddress() { return QStringLiteral("https://www.brindlecap.example/"); }

    // Writes the lines (Windows-1252, CR LF) in place of the file, or after its present bytes
    // when `append`; either way through a temporary file renamed over the old one, so a failed
    // write leaves the old file as it was. False with the error number when it failed.
    bool write(const QString &path, const QStringList &lines, bool append);

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_errorNumber = 0;
    QString m_errorString;
};
