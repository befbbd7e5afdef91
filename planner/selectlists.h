#pragma once

#include "planner/plandocument.h"
#include "platform/filenames.h"

#include <QString>
#include <QStringList>

// The planner's pick lists: one plain text file per column, one entry a line, in the launch
// folder, shared by every plan used from there. Their names come from the plan type, the sheet
// and the column's number alone, never from a heading or a cell.
namespace SelectLists {

inline const QString CopyAbove = QStringLiteral("<Copy Above>");
inline const QString QuickAdd = QStringLiteral("<Quick Add>");
inline const QString EditList = QStringLiteral("<Edit List>");
inline const QString Browse = QStringLiteral("<Browse>");
inline const QString Help = QStringLiteral("<Help>");
inline const QString TeamNames = QStringLiteral("planteam.dat");
inline const QString TeamFiles = QStringLiteral("league5.txt");
inline const QString NewListMessage = QStringLiteral("A new selection file will be created for this column");

// What the cell editor lays over a cell.
enum class CellKind { Plain, List, Spinner };

// The kind of column `column` of sheet `sheet` (1 to 3) of a plan of `type`.
CellKind cellKind(PlanType type, int sheet, int column);

// The list file of a list column ("plan4.txt", "sched2.txt", "league3.txt", "draft2_4.txt",
// "planteam.dat", "league5.txt"); "" for the other columns.
QString listFileName(PlanType type, int sheet, int column);

struct ListFill {
    // The list's entries: the three commands, then the file's lines as stored (or a new file's
    // defaults).
    QStringList items;
    // The file was missing and has been made now.
    bool created = false;
    // It could be neither read nor made (the list then holds the commands alone).
    FileStatus status;
};

// Fills the list of `fileName` from `folder` (ending in "/"). A missing file is made: empty, or
// for "draft2_4.txt", "draft2_5.txt" and "draft2_6.txt" with their default entries.
ListFill fillSelectList(const QString &folder, const QString &fileName);

// The Team File column's layout of a filled list: "<Browse>", "<Edit List>", the file's lines,
// "<Help>".
QStringList teamFileLayout(const QStringList &items);

// "<Quick Add>": the answer as typed, one line at the end of the file (made when missing).
FileStatus appendEntry(const QString &folder, const QString &fileName, const QString &answer);

// "<Edit List>": the file's text for the editor, every line followed by CR LF; `missing` when
// the file could not be read (the window then says NewListMessage).
struct EditorText {
    QString text;
    bool missing = false;
};
EditorText editorText(const QString &folder, const QString &fileName);

} // namespace SelectLists
