#include "live/picklists.h"

#include "platform/textfile.h"

namespace {

const QString separatorEntry = QStringLiteral("------------");
const QString addPlayerEntry = QStringLiteral("Add Player..");
const QString addEntry = QStringLiteral("Add..");

QStringList withAdd(const QStringList &items)
{
    QStringList list = items;
    list << addEntry;
    return list;
}

} // namespace

QStringList defaultLivePlays()
{
    return {QStringLiteral("right end"),   QStringLiteral("right tackle"), QStringLiteral("right guard"),
            QStringLiteral("middle"),      QStringLiteral("left guard"),   QStringLiteral("left tackle"),
            QStringLiteral("left end"),    QString(),                      QStringLiteral("short right"),
            QStringLiteral("med right"),   QStringLiteral("long right"),   QStringLiteral("deep right"),
            QStringLiteral("short middle"), QStringLiteral("med middle"),  QStringLiteral("long middle"),
            QStringLiteral("deep middle"), QStringLiteral("short left"),   QStringLiteral("med left"),
            QStringLiteral("long left"),   QStringLiteral("deep left"),    QString(),
            addEntry};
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

QStringList defaultDefenses()
{
    return {QStringLiteral(" "),   QStringLiteral("4-4"), QStringLiteral("4-3"),  QStringLiteral("5-3"),
            QStringLiteral("5-4"), QStringLiteral("6-3"), QStringLiteral("goal"), addEntry};
}

QString cleanListName(const QString &name)
{
    // The characters the roster refuses in a typed name; blanks stay, as a list entry shows them.
    static const QString banned = QStringLiteral("|~,:>&@=\t\r\n");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (!banned.contains(c))
            out += c;
    return out;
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
    return cleanListName(entry.mid(at + 6));
}

OwnTeamLists ownTeamLists(const QStringList &lineup, const QStringList &addable)
{
    OwnTeamLists lists;
    lists.players << QString();
    for (const QStringList *source : {&lineup, &addable}) {
        for (const QString &entry : *source) {
            if (!isPlayEntry(entry)) {
                lists.players << cleanListName(entry);
                continue;
            }
            const QString play = playNameOfEntry(entry);
            if (!lists.plays.contains(play))
                lists.plays << play;
        }
    }
    lists.players << separatorEntry << addPlayerEntry;
    return lists;
}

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
    read.opened = true;
    QString line;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            read.errorString = reader.errorString();
            break;
        }
        read.items << cleanListName(line);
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
    ValueReader values(reader);
    QString item;
    while (!values.atEnd()) {
        if (!values.readValue(item)) {
            read.errorString = values.errorString();
            break;
        }
        read.items << cleanListName(item);
    }
    return read;
}

QStringList formationList(const ListFileRead &file)
{
    return file.opened ? withAdd(file.items) : defaultFormations();
}

QStringList defenseList(const ListFileRead &file)
{
    return file.opened ? withAdd(file.items) : defaultDefenses();
}

QStringList opponentPlayList(const ListFileRead &file)
{
    if (!file.opened)
        return defaultLivePlays();
    QStringList list{QString()};
    list << file.items << addEntry;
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
