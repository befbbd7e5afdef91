#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One page of a report page file as the stat viewer reads it.
struct ReportPage {
    // Opened by a page marker (":next:" and the page's name); the first page may lack one.
    bool marked = false;
    QString name;
    // The page's lines as stored, without the marker; a key block left open at the end of the
    // file is closed with ":ENDKEY:". Written as they are to the page's own page file.
    QStringList lines;

    QString subject;
    QStringList headingLines;
    // Whether the heading block was closed by ":end:". Without it every line after the
    // subject is a heading line and the page has no rows.
    bool hasEnd = false;
    // The rows after ":end:" (key block excluded), each cut at its TABs; the first is the
    // header row. A blank line is a row of one empty cell.
    QList<QStringList> rows;
    // The lines between ":KEY:" and ":ENDKEY:".
    QStringList keyLines;

    // The key text as the key box shows it: the lines joined with nothing between them.
    QString keyText() const { return keyLines.join(QString()); }
    // The column headings of a header row: every piece a TAB follows.
    static QStringList headingsOf(const QString &headerLine);
    // The first line after the header row begins "Total": the page holds only its totals row.
    bool totalsOnly() const;
};

// A report page file read into its pages.
struct ReportPages {
    QList<ReportPage> pages;
    // Markers beyond the last page kept, with their pages: not shown.
    int droppedPages = 0;
    // Lines in the file.
    int lineCount = 0;
};

// The report page file: optional page markers, then per page the subject, heading lines,
// ":end:", rows with a TAB after each cell, and an optional key block (":KEY:" … ":ENDKEY:").
// Every test is exact, letter case told apart, except ":end:", which may carry blanks.
class ReportPageFile {
public:
    static constexpr int MaxPages = 4;

    // Splits lines into pages; with `singlePage` (a page file) markers do not open pages.
    // Never fails: any input gives at least one page.
    static ReportPages parse(const QStringList &lines, bool singlePage = false);

    // Reads and splits a file; false (with the error number) when it cannot be read.
    bool read(const QString &path, ReportPages &pages, bool singlePage = false);

    // The lines of one page in the page layout: the subject, the heading lines, ":end:", each
    // row's cells each followed by a TAB, and, when `withKey`, ":KEY:", the key text and
    // ":ENDKEY:".
    static QStringList pageLayout(const QString &subject, const QStringList &headingLines,
                                  const QList<QStringList> &rows, bool withKey, const QString &keyText);

    // A heading line as a writer puts it into the file: one that parse() would take for a marker
    // (":end:" with any blanks, or a line beginning ":next:", ":KEY:" or ":ENDKEY:") gets a
    // blank after its first colon or in front, so that it stays text.
    static QString headingText(const QString &line);

    // Replaces the file with these lines, atomically.
    bool write(const QString &path, const QStringList &lines);

    int errorNumber() const { return m_errorNumber; }
    QString errorString() const { return m_errorString; }

private:
    int m_errorNumber = 0;
    QString m_errorString;
};
