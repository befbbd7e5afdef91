#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The planner's plan types, as the plan-type box lists them and the planner file stores them.
enum class PlanType : int {
    Practice = 0,
    TeamSchedule = 1,
    League = 2,
    TryoutDraft = 3,
    Other = 4,
};

// The type a stored number names; nothing outside 0 to 4.
std::optional<PlanType> planTypeFromNumber(int number);
// The plan-type box's entry for a type ("Plan a Practice", "Schedule/Track a League", ...).
QString planTypeBoxText(PlanType type);

// One sheet of a plan: its tab caption, its notes and its grid of text cells. Row 0 holds the
// column headings. Every row has exactly columnCount() cells, and there is always at least one
// row and one column, as in the grid the window shows it in.
class PlanSheet {
public:
    PlanSheet() { m_rows.append(QStringList{QString()}); }

    QString caption;
    // As the notes box holds it: lines parted by CR LF (a CR or LF alone is a line break too).
    QString notes;

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_columns; }
    // At least 1; new rows and columns are empty, fewer drop the last ones.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // "" outside the sheet.
    QString cell(int row, int column) const;
    QString heading(int column) const { return cell(0, column); }
    // A cell's text with TAB and line breaks made blanks, so it can never part cells or rows in
    // the planner file. False outside the sheet.
    bool setCell(int row, int column, const QString &text);
    static QString cleanCellText(const QString &text);

    // A whole row; empty outside the sheet.
    const QStringList &row(int row) const;
    // Fills a row from values, as one paste: values beyond the last column are dropped (and
    // counted in the result), cells without a value are emptied.
    int pasteRow(int row, const QStringList &values);

    void swapRows(int a, int b);
    // Removes `count` rows from `first` on; never the last remaining row. Gives the rows removed.
    int removeRows(int first, int count);
    // Rows in a new order: row i becomes the old row order[i]; order is a permutation.
    void reorderRows(const QList<int> &order);

private:
    QList<QStringList> m_rows;
    int m_columns = 1;
};

// The league plan's schedule options, kept in the key block of each page of its file.
struct LeagueKey {
    bool secondScheduleOption = false; // the second of the two number-of-games options
    std::array<QString, 4> schedule;   // the four schedule boxes (start date, end date, ...)
    QString lastCompiledOn;
    std::array<bool, 3> html{};        // the three web page check boxes
    QString emailAddress;

    bool operator==(const LeagueKey &) const = default;
};

// The open plan. Sheets are numbered 1 to 3 as the tabs are.
class PlanDocument {
public:
    static constexpr int SheetCount = 3;
    static inline const QString EditedMark = QStringLiteral(" (edited)");
    static inline const QString UntitledName = QStringLiteral("untitled.pln");

    PlanType type = PlanType::Practice;
    QString title;
    LeagueKey key;
    // The plan file's path, or a folder and "untitled.pln" for a plan never saved.
    QString documentName = QStringLiteral("Untitled.pln");
    bool edited = false;
    // Set while sheets are being rebuilt (a layout, a tab switch): changes then mark nothing.
    bool sheetBuild = false;

    PlanSheet &sheet(int n) { return m_sheets[std::size_t(qBound(1, n, SheetCount) - 1)]; }
    const PlanSheet &sheet(int n) const { return m_sheets[std::size_t(qBound(1, n, SheetCount) - 1)]; }

    // The window's tag: the name, then the edited mark while there are unsaved changes.
    QString tag() const { return edited ? documentName + EditedMark : documentName; }
    // "PlenkPlanner " and the tag.
    QString windowCaption() const;
    bool isUntitled() const { return documentName.contains(UntitledName); }
    // Marks the plan edited unless sheets are being rebuilt; true when the mark was set now.
    bool markEdited();

private:
    std::array<PlanSheet, SheetCount> m_sheets;
};
