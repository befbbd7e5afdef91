/*
 * Builds the lists offered by the worksheet's boxes out of three sources: the game window's
 * entries, list files and built-in defaults. The file readers return a ListFileRead, and the list
 * builders look at its opened flag to choose between the file's items and the defaults. Text from
 * files and player entries goes through a cleaning function before it enters a list, so that it
 * cannot split a log line or grid row later. The closing "Add.." is a plain list entry, which the
 * editor text leaves out and rebuiltPlayList puts back.
 */
#include "live/picklists.h"

#include "platform/textfile.h"

namespace {

const QString separatorEntry = QStringLiteral("------------");
const QString addPlayerEntry = QStringLiteral("Add Player..");
// playListEditorText recognises this entry by its exact text, so a play of the same name would be
// left out of the editor as well.
const QString addEntry = QStringLiteral("Add..");

QStringList withAdd(const QStringList &items)
{
    QStringList list = items;
    list << addEntry;
    return list;
}

} // namespace

// Ends with its own "Add..", so the callers return it without passing it through withAdd.
QStringList defaultLivePlays()
{
    QStringList list = defaultPlayList();
    list << QString() << addEntry;
    return list;
}

// Twenty entries with the blank one counted: seven positions along the line, the blank as a
// divider, then four depths for each of three directions.
QStringList defaultPlayList()
{
    return {QStringLiteral("right end"),   QStringLiteral("right tackle"), QStringLiteral("right guard"),
            QStringLiteral("middle"),      QStringLiteral("left guard"),   QStringLiteral("left tackle"),
            QStringLiteral("left end"),    QString(),                      QStringLiteral("short right"),
            QStringLiteral("med right"),   QStringLiteral("long right"),   QStringLiteral("deep right"),
            QStringLiteral("short middle"), QStringLiteral("med middle"),  QStringLiteral("long middle"),
            QStringLiteral("deep middle"), QStringLiteral("short left"),   QStringLiteral("med left"),
            QStringLiteral("long left"),   QStringLiteral("deep left")};
}

// Holds no blank entry and no "Add..", because these are lines for a file; formationList appends
// "Add.." once they are read back.
QStringList defaultFormationEntries()
{
    return {QStringLiteral("Tight"),       QStringLiteral("Split Right"), QStringLiteral("Split Left"),
            QStringLiteral("Wing Right"),  QStringLiteral("Wing Left"),   QStringLiteral("Double Wing"),
            QStringLiteral("Twins Right"), QStringLiteral("Twins Left"),  QStringLiteral("I"),
            QStringLiteral("Power I"),     QStringLiteral("Wishbone")};
}

QStringList defaultDefenseEntries()
{
    return {QStringLiteral("5-3-3"), QStringLiteral("4-3-4"), QStringLiteral("4-4-3"), QStringLiteral("5-4-2"),
            QStringLiteral("6-3-2"), QStringLiteral("6-2-3"), QStringLiteral("8-3")};
}

QStringList defaultFormations()
{
    return {QString(),
            QStringLiteral("shotgun"),
            QStringLiteral("tight"),
            QStringLiteral("split right"),
            QStringLiteral("split left"),
            QStringLiteral("spread"),
            QStringLiteral("wing right"),
            QStringLiteral("wing left"),
            QStringLiteral("double wing"),
            QStringLiteral("wildcat"),
            addEntry};
}

// The first entry is a single blank, not an empty string as in defaultFormations, so isEmpty() is
// false for it.
QStringList defaultDefenses()
{
    return {QStringLiteral(" "),   QStringLiteral("4-4"), QStringLiteral("4-3"),  QStringLiteral("5-3"),
            QStringLiteral("5-4"), QStringLiteral("6-3"), QStringLiteral("goal"), addEntry};
}

namespace {

QString without(const QString &name, QStringView banned)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (!banned.contains(c))
            out += c;
    return out;
}

} // namespace

QString cleanListName(const QString &name)
{
    // The separators of the team file and of the log lines' fields; blanks stay, as a list
    // entry shows them. A comma is part of a roster name ("Smith, Jr.") and stays too.
    return without(name, u"|~:>&@=\t\r\n");
}

QString cleanPlayName(const QString &name)
{
    return without(name, u":\t\r\n");
}

QString cleanChoiceName(const QString &name)
{
    return without(name, u"\t");
}

// The comma is refused here although cleanListName keeps it: "Smith, Jr." may come from a roster
// but cannot be typed in.
bool holdsRefusedNameCharacter(const QString &name)
{
    static const QString refused = QStringLiteral("|~,:>&@=\t\r\n");
    for (const QChar c : name)
        if (refused.contains(c))
            return true;
    return false;
}

bool isPlayEntry(const QString &entry)
{
    return entry.contains(QLatin1String("PLAY:"), Qt::CaseInsensitive);
}

QString playNameOfEntry(const QString &entry)
{
    const qsizetype at = entry.indexOf(QLatin1String("PLAY:"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    // A play list file ends an item at a comma.
    return without(entry.mid(at + 6), u"|~,:>&@=\t\r\n");
}

OwnTeamLists ownTeamLists(const QStringList &lineup, const QStringList &addable)
{
    OwnTeamLists lists;
    lists.players << QString();
    // The line-up comes first, so its players and plays stand ahead of the addable ones.
    for (const QStringList *source : {&lineup, &addable}) {
        for (const QString &entry : *source) {
            if (!isPlayEntry(entry)) {
                lists.players << cleanListName(entry);
                continue;
            }
            const QString play = playNameOfEntry(entry);
            // Names are compared after cleaning and with letter case. Players are not checked this
            // way: one found in both lists appears twice.
            if (!lists.plays.contains(play))
                lists.plays << play;
        }
    }
    lists.players << separatorEntry << addPlayerEntry;
    return lists;
}

// Gives 102 entries, with number n from 1 to 99 at index n + 2: "7 Player" is at index 9.
QStringList opponentPlayerList()
{
    QStringList list{QString(), QStringLiteral("Opponents"), QStringLiteral("00 Player")};
    for (int number = 1; number <= 99; ++number)
        list << QString::number(number) + QStringLiteral(" Player");
    return list;
}

QStringList penaltyList(const QStringList &userStatNames6to19)
{
    QStringList list = userStatNames6to19;
    static const QStringList extras{QStringLiteral("illegal shift"), QStringLiteral("12 On-field"),
                                    QStringLiteral("Encroachment"), QStringLiteral("Tripping"),
                                    QStringLiteral("Roughing the Passer")};
    for (const QString &extra : extras) {
        const QString upper = extra.toUpper();
        bool there = false;
        // Only the letter case is ignored: a user's "TRIPPING" keeps "Tripping" out, while a
        // different spelling leaves both in the list.
        for (const QString &name : userStatNames6to19)
            there = there || name.toUpper() == upper;
        if (!there)
            list << extra;
    }
    return list;
}

ListFileRead readChoiceListFile(const QString &path)
{
    ListFileRead read;
    TextFileReader reader;
    if (!reader.open(path)) {
        read.errorString = reader.errorString();
        return read;
    }
    // Set before any line is read, so a file that breaks off still counts as opened and its
    // partial items are used instead of the defaults.
    read.opened = true;
    QString line;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            read.errorString = reader.errorString();
            break;
        }
        // Empty lines are kept and become blank entries.
        read.items << cleanChoiceName(line);
    }
    return read;
}

ListFileRead readPlaybookListFile(const QString &path)
{
    ListFileRead read;
    TextFileReader reader;
    if (!reader.open(path)) {
        read.errorString = reader.errorString();
        return read;
    }
    read.opened = true;
    // One line may hold several items, so the end and any read error are asked of values from here
    // on, not of reader.
    ValueReader values(reader);
    QString item;
    while (!values.atEnd()) {
        if (!values.readValue(item)) {
            read.errorString = values.errorString();
            break;
        }
        read.items << cleanPlayName(item);
    }
    return read;
}

QStringList formationList(const ListFileRead &file)
{
    // An opened file without lines gives "Add.." alone; the defaults are only for a file that did
    // not open.
    return file.opened ? withAdd(file.items) : defaultFormations();
}

QStringList defenseList(const ListFileRead &file)
{
    return file.opened ? withAdd(file.items) : defaultDefenses();
}

QStringList opponentPlayListTail(const QStringList &soFar, const ListFileRead &file)
{
    // An opponent team file's plays come first; the file's plays are then left out.
    const bool few = soFar.size() <= 2;
    // The default plays bring their own "Add.."; with more than two entries nothing at all is
    // added.
    if (!file.opened)
        return few ? defaultLivePlays() : QStringList();
    QStringList list;
    if (few) {
        // readOpponentRoster already begins its plays with a blank entry, and a second one would
        // show as a gap. With {"", "Sweep"} and a file holding "Dive", the tail is "Dive",
        // "Add..".
        if (soFar.isEmpty() || !soFar.first().isEmpty())
            list << QString();
        list << file.items;
    }
    list << addEntry;
    return list;
}

QStringList ownPlayListTail(int ownPlaysSoFar, const ListFileRead &file)
{
    // Three or more plays of the team's own come first; the file's plays are then left out.
    const bool few = ownPlaysSoFar < 3;
    if (!file.opened)
        return few ? defaultLivePlays() : QStringList();
    return withAdd(few ? file.items : QStringList());
}

namespace {

bool isBlank(const QString &entry)
{
    return entry.trimmed().isEmpty();
}

} // namespace

QString playListEditorText(const QStringList &list)
{
    QString text;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString &entry = list.at(i);
        // Blank entries further down stay as empty lines, so dividers survive an edit: {"",
        // "Dive", "", "Add.."} becomes "Dive" and one empty line.
        if (entry == addEntry || (i == 0 && isBlank(entry)))
            continue;
        text += entry + QStringLiteral("\r\n");
    }
    return text;
}

QStringList playListSaveLines(const QStringList &list)
{
    QStringList lines = list;
    // At most one blank entry goes; a second one behind it is kept.
    if (!lines.isEmpty() && isBlank(lines.first()))
        lines.removeFirst();
    return lines;
}

QStringList rebuiltPlayList(int side, const ListFileRead &file)
{
    QStringList list;
    if (side == 0) {
        list << QString() << file.items;
    } else {
        // The size tested is that of the list built so far: with "A", "", "B", "C", "D", "", "E"
        // the first blank is dropped and the second, after four plays, is kept.
        for (const QString &item : file.items)
            if (list.size() >= 4 || !isBlank(item))
                list << item;
    }
    // Side 0 counts its leading blank, so two items from the file are enough to keep the defaults
    // out, while side 1 needs three. The defaults follow the items already there and do not
    // replace them.
    if (list.size() <= 2)
        list << defaultPlayList();
    list << addEntry;
    return list;
}
