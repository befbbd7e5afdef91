#pragma once

#include "reports/gameselection.h"
#include "reports/reportoptions.h"
#include "stats/stathead.h"
#include "stats/statorder.h"
#include "stats/statvector.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <vector>

class ByteChunks;
class TextFileWriter;

// Writes the lines of a report page file (or of a league summary in its plain form): heading
// lines, the header row, stat rows, the team totals row and the stat legend. Lines go to one
// open text file writer, to a list of lines, or encoded into bytes for a writer to take later.
class ReportPageWriter {
public:
    // Stat codes written with one decimal in every row.
    static bool isOneDecimalCode(int code);

    // The cell of a player, game, Totals or Others row.
    static QString rowCell(float value, int code, int percentFactor);
    // The cell of the team totals row: one-decimal codes without a digit before the point.
    static QString totalsCell(float value, int code, int percentFactor);
    // The same, appended to a line.
    static void appendRowCell(QString &line, float value, int code, int percentFactor);
    static void appendTotalsCell(QString &line, float value, int code, int percentFactor);

    // The page title from the ticked report kinds; "" for a mix that has none.
    static QString reportTitle(const ReportOptions &options);
    // The team report's heading with its year and team tokens replaced, each once, found in any
    // letter case.
    static QString replaceHeadingTokens(const QString &heading, const QString &year, const QString &team);
    // "Wins=  n Losses=  n", and " Ties=  n" when there were ties.
    static QString recordLine(const ReportRecord &record);

    // Lines go to `file` (open for writing) or, when it is nullptr, to `lines`.
    ReportPageWriter(TextFileWriter *file, QStringList *lines);
    // Lines go into `chunks` as the file writer would write them, to be written in order through
    // TextFileWriter::writeEncoded.
    explicit ReportPageWriter(ByteChunks *chunks);

    // The stats of the page: those marked shown, in display order; `hideZero` leaves out rows
    // whose shown stats sum to 0.
    void setPage(const StatHead &headings, const StatOrder &order, int percentFactor, bool hideZero);
    // The same page as `other` writes, and the header row it has built: for writers that write
    // the rows of one page side by side. `other` must outlive this writer (it holds the headings).
    void setPageFrom(const ReportPageWriter &other);
    int shownCount() const { return int(m_columns.size()); }

    void writeLine(const QString &line);
    // Lines written alike on many blocks: as text, and `encoded` as the file takes them, each
    // with its line end (see AppendEncodedLine).
    void writeEncodedLines(const QStringList &lines, QByteArrayView encoded);
    // The header row: the fixed cells, then one heading per shown stat (the short ones when
    // `abbreviated`), each ended by a TAB.
    void writeHeaderRow(const QStringList &fixedCells, bool abbreviated);
    // Builds that header row without writing it, for setPageFrom to hand on.
    void prepareHeaderRow(const QStringList &fixedCells, bool abbreviated);
    // A stat row: the label without leading blanks, a TAB, then the shown values. Writes nothing
    // under the zero rule. Returns whether a line was written.
    bool writeStatRow(const QString &label, const StatVector &values);
    // The same for a label written on many rows: `encodedName` holds its bytes as the report
    // page file takes them, without the leading blanks (see EncodedRowName).
    bool writeStatRow(const QString &label, QByteArrayView encodedName, const StatVector &values);
    // A label's name as writeStatRow writes it into the file: without leading blanks, encoded.
    static QByteArray EncodedRowName(const QString &label);
    // The team totals row: the name cells as given (each ended by its TAB), then the values.
    void writeTotalsRow(const QString &nameCells, const StatVector &values);
    // ":KEY:", the legend line, ":ENDKEY:".
    void writeLegend();

    // Whether the zero rule hides a row of these values.
    bool hidden(const StatVector &values) const;

private:
    TextFileWriter *m_file = nullptr;
    QStringList *m_lines = nullptr;
    ByteChunks *m_chunks = nullptr;
    const StatHead *m_headings = nullptr;
    // A shown code and how its row cells are written (see cellKind in the source).
    struct Column {
        int code;
        int kind;
        const void *smallCells; // the texts of its whole numbers 0 to 999 (see the source)
    };
    std::vector<Column> m_columns; // the shown codes in display order
    // By four columns from the first: their four cells of 0 together, for a row's zeros.
    struct ZeroFour {
        char text[16];
        int length;
    };
    std::vector<ZeroFour> m_zeroFours;
    struct CodeRun {
        int first, end; // codes first to end - 1
    };
    std::vector<CodeRun> m_shownRuns; // shown codes 1 to 257 in code order, as runs of neighbours, for the zero rule
    // The same codes by fours: the first code of each four that holds a shown one, and which of
    // the four are shown (all bits set for a shown code).
    struct CodeFour {
        alignas(16) std::int32_t shown[4];
        int first;
    };
    std::vector<CodeFour> m_shownFours;
    int m_percentFactor = 1;
    bool m_hideZero = false;

    // The shown cells of a stat row at `p`, each ended by a TAB; gives the end.
    char *writeCells(char *p, const StatVector &values) const;
    char *writeOtherCell(char *p, const Column &column, float value) const;
    // A stat row into the file's bytes, its name's bytes given.
    void writeRowBytes(QByteArrayView encodedName, const StatVector &values);
    // The name part of a label: without its leading blanks.
    static QStringView rowName(const QString &label);
    // A line written as writeLine writes it, its bytes encoded beforehand.
    void writeEncodedLine(const QString &line, QByteArrayView encoded);
    // The row being built, kept for its room.
    QString &freshRow(qsizetype room);
    QString m_row;
    std::vector<char> m_rowBytes;
    QByteArray m_nameBytes; // a row name's bytes, kept for its room
    // The last header row written on this page, and what it was built from.
    bool m_headerValid = false;
    QStringList m_headerCells;
    bool m_headerAbbreviated = false;
    QString m_header;
    QByteArray m_headerBytes; // the same encoded, with its line end
};
