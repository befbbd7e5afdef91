/*
 * Decides what a plan's columns offer for picking, and reads and extends the text files behind
 * those picks. cellKind() sorts a column into plain, list or spinner; listFileName() builds on it
 * and names a file for list columns alone. The file functions take that name with a folder, open
 * the file afresh on each call and keep nothing between calls. Failures come back in the result,
 * as a status or a flag.
 */
#include "planner/selectlists.h"

#include "platform/textfile.h"

namespace SelectLists {

namespace {

bool among(int column, std::initializer_list<int> columns)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The entries a new list file starts with, and the lines written for them.
struct Defaults {
    QStringList items;
    QStringList lines;
};

// The match is exact, case included; a name without defaults gets two empty lists.
Defaults defaultsOf(const QString &fileName)
{
    if (fileName == QLatin1String("draft2_4.txt")) {
        const QStringList hands{QStringLiteral("Righty"), QStringLiteral("Lefty"), QStringLiteral("Both")};
        return {hands, hands};
    }
    // The two lists differ here: one blank entry is shown, while two blank lines go to the file.
    if (fileName == QLatin1String("draft2_5.txt"))
        return {QStringList{QString()}, QStringList{QString(), QString()}};
    if (fileName == QLatin1String("draft2_6.txt")) {
        const QStringList positions{QStringLiteral("Center"), QStringLiteral("Shooting Guard"),
                                    QStringLiteral("Point Guard"), QStringLiteral("Small Forward"),
                                    QStringLiteral("Forward"), QStringLiteral("Defense"), QStringLiteral("Offense")};
        return {positions, positions};
    }
    return {};
}

} // namespace

// The rules name the spinner columns; any other column from 0 up is a list, with no upper bound.
// Practice and team schedule plans ignore the sheet, while league and tryout draft plans are plain
// outside sheets 1 to 3.
CellKind cellKind(PlanType type, int sheet, int column)
{
    if (column < 0)
        return CellKind::Plain;
    const auto spinnerIf = [](bool spinner) { return spinner ? CellKind::Spinner : CellKind::List; };
    switch (type) {
    case PlanType::Practice:
        return spinnerIf(column <= 3);
    case PlanType::TeamSchedule:
        return spinnerIf(among(column, {0, 1, 3}));
    case PlanType::League:
        switch (sheet) {
        case 1:
            return spinnerIf(column == 0);
        case 2:
            return spinnerIf(among(column, {0, 1, 2, 5, 7}));
        case 3:
            return spinnerIf(column == 0 || (column >= 2 && column <= 7));
        default:
            return CellKind::Plain;
        }
    case PlanType::TryoutDraft:
        switch (sheet) {
        case 1:
            return spinnerIf(column == 0);
        case 2:
            return spinnerIf(among(column, {0, 3, 7, 8, 9}));
        case 3:
            return spinnerIf(among(column, {0, 3}));
        default:
            return CellKind::Plain;
        }
    case PlanType::Other:
        return CellKind::Plain;
    }
    return CellKind::Plain;
}

QString listFileName(PlanType type, int sheet, int column)
{
    // Spinner columns drop out here, so the rules below need not exclude them: column 5 of a
    // league's sheet 2 gets no name, though on sheet 1 it has one.
    if (cellKind(type, sheet, column) != CellKind::List)
        return QString();
    const QString c = QString::number(column);
    switch (type) {
    case PlanType::Practice:
        return QStringLiteral("plan") + c + QStringLiteral(".txt");
    case PlanType::TeamSchedule:
        return QStringLiteral("sched") + c + QStringLiteral(".txt");
    case PlanType::League:
        if ((sheet == 1 && column == 1) || (sheet == 2 && (column == 4 || column == 6)) || (sheet == 3 && column == 1))
            return TeamNames;
        if (sheet == 1 && column == 5)
            return TeamFiles;
        // The sheet is not in the name, so column 3 of sheets 1 and 2 share league3.txt.
        return QStringLiteral("league") + c + QStringLiteral(".txt");
    case PlanType::TryoutDraft:
        if ((sheet == 2 || sheet == 3) && column == 2)
            return TeamNames;
        return QStringLiteral("draft") + QString::number(sheet) + QLatin1Char('_') + c + QStringLiteral(".txt");
    case PlanType::Other:
        break;
    }
    return QString();
}

ListFill fillSelectList(const QString &folder, const QString &fileName)
{
    ListFill fill;
    // teamFileLayout() cuts by position, so the commands must stay first and in this order.
    fill.items = {CopyAbove, QuickAdd, EditList};
    const QString path = FileNames::join(folder, fileName);
    TextFileReader reader;
    if (reader.open(path)) {
        QString line;
        bool failed = false;
        while (!reader.atEnd()) {
            if (!reader.readLine(line)) {
                failed = true;
                break;
            }
            fill.items.append(line);
        }
        // A file read to its end is taken as it stands, so an empty one shows the commands alone
        // and gets no defaults.
        if (!failed)
            return fill;
    }
    reader.close();
    // Asked before the append, which itself makes the file and would hide that it was new.
    const bool existed = FileNames::existsNoCase(folder, fileName);
    const Defaults defaults = defaultsOf(fileName);
    TextFileWriter writer;
    if (!writer.appendLines(path, defaults.lines)) {
        fill.status = {writer.errorNumber(), writer.errorString()};
        return fill;
    }
    fill.created = !existed;
    fill.items += defaults.items;
    return fill;
}

QStringList teamFileLayout(const QStringList &items)
{
    // Drops the first two commands and keeps the third: Copy Above, Quick Add, Edit List, a
    // becomes Browse, Edit List, a, Help.
    QStringList out = items.mid(2);
    out.prepend(Browse);
    out.append(Help);
    return out;
}

FileStatus appendEntry(const QString &folder, const QString &fileName, const QString &answer)
{
    TextFileWriter writer;
    if (!writer.appendListLines(FileNames::join(folder, fileName), {answer}))
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

EditorText editorText(const QString &folder, const QString &fileName)
{
    EditorText out;
    TextFileReader reader;
    if (!reader.open(FileNames::join(folder, fileName))) {
        out.missing = true;
        return out;
    }
    QString line;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            // The lines read before the failure stay in the text.
            out.missing = true;
            break;
        }
        out.text += line + QStringLiteral("\r\n");
    }
    return out;
}

} // namespace SelectLists
