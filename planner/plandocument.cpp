/*
 * Holds the planner's sheets as grids of text, names the plan types and tracks whether a plan was
 * edited. The resizing and removing methods never leave a sheet without a row. Text is cleaned on
 * its way in by setCell and pasteRow, and those two, like the reading methods, answer a row
 * outside the grid with an empty or zero result instead of failing.
 */
#include "planner/plandocument.h"

#include <algorithm>

std::optional<PlanType> planTypeFromNumber(int number)
{
    // This range must follow the enumeration, since the number is cast directly below.
    if (number < 0 || number > 4)
        return std::nullopt;
    return PlanType(number);
}

QString planTypeBoxText(PlanType type)
{
    switch (type) {
    case PlanType::Practice:
        return QStringLiteral("Plan a Practice");
    case PlanType::TeamSchedule:
        return QStringLiteral("Plan a Team Schedule");
    case PlanType::League:
        return QStringLiteral("Schedule/Track a League");
    case PlanType::TryoutDraft:
        return QStringLiteral("Plan a Tryout and Draft");
    case PlanType::Other:
        return QStringLiteral("Other");
    }
    return QString();
}

void PlanSheet::setRowCount(int rows)
{
    rows = std::max(rows, 1);
    while (m_rows.size() > rows)
        m_rows.removeLast();
    QStringList empty;
    for (int c = 0; c < m_columns; ++c)
        empty.append(QString());
    while (m_rows.size() < rows)
        m_rows.append(empty);
}

void PlanSheet::setColumnCount(int columns)
{
    columns = std::max(columns, 1);
    for (QStringList &cells : m_rows) {
        while (cells.size() > columns)
            cells.removeLast();
        while (cells.size() < columns)
            cells.append(QString());
    }
    // Changed together with the row lengths, because cell and setCell check columns against this
    // count alone.
    m_columns = columns;
}

QString PlanSheet::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return QString();
    return m_rows[row][column];
}

QString PlanSheet::cleanCellText(const QString &text)
{
    QString clean = text;
    // Each character is replaced singly, so a CR LF pair becomes two blanks and the length stays
    // the same.
    for (QChar &ch : clean) {
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    }
    return clean;
}

bool PlanSheet::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return false;
    m_rows[row][column] = cleanCellText(text);
    return true;
}

const QStringList &PlanSheet::row(int row) const
{
    // Static, so the reference returned for a bad row stays valid.
    static const QStringList none;
    if (row < 0 || row >= m_rows.size())
        return none;
    return m_rows[row];
}

// Overwrites the whole row and returns how many values did not fit: with 7 columns, 10 values
// return 3, while 4 values blank the last three cells and return 0.
int PlanSheet::pasteRow(int row, const QStringList &values)
{
    if (row < 0 || row >= m_rows.size())
        return 0;
    QStringList &cells = m_rows[row];
    for (int c = 0; c < m_columns; ++c)
        cells[c] = c < values.size() ? cleanCellText(values[c]) : QString();
    return std::max(0, int(values.size()) - m_columns);
}

void PlanSheet::swapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows.size() || b >= m_rows.size() || a == b)
        return;
    m_rows.swapItemsAt(a, b);
}

int PlanSheet::removeRows(int first, int count)
{
    if (first < 0 || first >= m_rows.size() || count <= 0)
        return 0;
    count = std::min(count, int(m_rows.size()) - first);
    // One row must remain: asked to remove 9 of 5 rows from row 0, the count drops to 5, then 4,
    // and the last row stays.
    count = std::min(count, int(m_rows.size()) - 1);
    m_rows.remove(first, count);
    return count;
}

// Entry i of the order names the old row that moves to place i, so 2, 0, 1 brings the third row to
// the top. Rows are moved out, so each index must be valid and appear once.
void PlanSheet::reorderRows(const QList<int> &order)
{
    if (order.size() != m_rows.size())
        return;
    QList<QStringList> rows;
    rows.reserve(m_rows.size());
    for (int from : order)
        rows.append(std::move(m_rows[from]));
    m_rows = std::move(rows);
}

QString PlanDocument::windowCaption() const
{
    return QStringLiteral("PlenkPlanner ") + tag();
}

// True only for the call that turns the flag on; while sheetBuild is set, changes do not count as
// edits.
bool PlanDocument::markEdited()
{
    if (sheetBuild || edited)
        return false;
    edited = true;
    return true;
}
