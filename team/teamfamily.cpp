/*
 * Lists a team's folder once, in the constructor, and answers later questions from that snapshot,
 * so files created or deleted afterwards show up only in a new TeamFamily. The listing is sorted,
 * filtered by the stem and indexed by lower-case suffix and by number. path() looks in the sorted
 * list and the suffix index, while members() runs each file through classify, the same test
 * isMemberSuffix uses.
 */
#include "team/teamfamily.h"

#include "platform/filenames.h"

#include <QDir>
#include <algorithm>
#include <climits>

namespace {

// The kind and number of the member stem + `suffix` names; false for a name outside the family.
bool classify(QStringView suffix, TeamFamily::Member &member)
{
    // At least one character must follow the period, since after.front() is read below.
    if (suffix.size() < 2 || suffix.front() != QLatin1Char('.'))
        return false;
    const QString lower = suffix.toString().toLower();
    const QStringView after = QStringView(lower).mid(1);
    member.suffix = lower;
    member.number = 0;
    if (lower == QLatin1String(".tm")) {
        member.kind = TeamFamily::Member::TeamFile;
        return true;
    }
    if (TeamFamily::sideSuffixes().contains(lower)) {
        member.kind = TeamFamily::Member::SideFile;
        return true;
    }
    if (const int n = TeamFamily::memberNumber(after); n > 0) {
        member.kind = TeamFamily::Member::PlayerFile;
        member.number = n;
        return true;
    }
    const QChar kind = after.front();
    if (kind != QLatin1Char('g') && kind != QLatin1Char('l'))
        return false;
    // ".g12" is game log 12, while ".g" and ".l03" are refused. ".gam" and ".lud" never get here,
    // as the side suffixes are tested first.
    const int n = TeamFamily::memberNumber(after.mid(1));
    if (n <= 0)
        return false;
    member.kind = kind == QLatin1Char('g') ? TeamFamily::Member::GameLog : TeamFamily::Member::Worksheet;
    member.number = n;
    return true;
}

} // namespace

const QStringList &TeamFamily::sideSuffixes()
{
    // The order matters: members() sorts side files by their position in this list.
    static const QStringList suffixes{".gam", ".def", ".car", ".cak", ".lud", ".sts", ".str",
                                      ".bak", ".bks", ".txt", ".rst"};
    return suffixes;
}

int TeamFamily::memberNumber(QStringView digits)
{
    // Ten digits are enough for INT_MAX, 2147483647, and cannot overflow the qint64 below. The
    // test for a leading zero also refuses "0" itself.
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == QLatin1Char('0'))
        return -1;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value > INT_MAX ? -1 : int(value);
}

bool TeamFamily::isMemberSuffix(QStringView suffix)
{
    Member member;
    return classify(suffix, member);
}

TeamFamily::TeamFamily(const QString &folder, const QString &stem)
    : m_folder(FileNames::withSlash(folder)), m_stem(stem)
{
    // Such a family stays empty: every lookup finds nothing and members() returns an empty list.
    if (m_folder.isEmpty() || !FileNames::isPlainFileName(stem))
        return;
    const QString head = stem + QLatin1Char('.');
    QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    // path() does a binary search on m_all, which relies on this order.
    std::sort(names.begin(), names.end());

    // Of two spellings of one member, the one with the stem as given, else the first in order.
    const auto keep = [&](auto &map, const auto &key, const QString &name) {
        const auto it = map.constFind(key);
        // With stem "lions", "LIONS.7" sorts first and is stored, then "lions.7" replaces it. Of
        // "lions.CAR" and "lions.car" the first stays.
        if (it == map.constEnd())
            map.insert(key, m_folder + name);
        else if (name.startsWith(head) && !it->mid(m_folder.size()).startsWith(head))
            map.insert(key, m_folder + name);
    };

    for (const QString &name : std::as_const(names)) {
        // A bare "lions." is dropped too, so the suffix has a character after its period for
        // after.front() below.
        if (name.size() <= head.size() || !name.startsWith(head, Qt::CaseInsensitive))
            continue;
        // Files that are no members are kept here as well; HighestKeyInUse finds names such as
        // "lions.7.old" through allFiles().
        m_all.append(m_folder + name);
        const QString suffix = name.mid(stem.size());
        keep(m_bySuffix, suffix.toLower(), name);

        const QStringView after = QStringView(suffix).mid(1);
        if (const int n = memberNumber(after); n > 0) {
            keep(m_players, n, name);
            continue;
        }
        const QChar kind = after.front().toLower();
        if (kind != QLatin1Char('l') && kind != QLatin1Char('g'))
            continue;
        if (const int n = memberNumber(after.mid(1)); n > 0)
            keep(kind == QLatin1Char('l') ? m_worksheets : m_logs, n, name);
    }
}

QString TeamFamily::path(const QString &suffix) const
{
    if (m_all.isEmpty() || suffix.isEmpty())
        return QString();
    // The spelling asked for wins when it exists: path(".car") returns "lions.car" even if the
    // index holds "lions.CAR".
    const QString exact = m_folder + m_stem + suffix;
    if (std::binary_search(m_all.cbegin(), m_all.cend(), exact))
        return exact;
    return m_bySuffix.value(suffix.toLower());
}

QList<TeamFamily::Member> TeamFamily::members() const
{
    QList<Member> found;
    for (const QString &path : m_all) {
        Member member;
        // Names matched the stem in any letter case but with the same length, so the suffix starts
        // at this offset.
        if (classify(QStringView(path).mid(m_folder.size() + m_stem.size()), member)) {
            member.path = path;
            found.append(member);
        }
    }
    const auto rank = [](const Member &m) {
        return m.kind == Member::SideFile ? int(sideSuffixes().indexOf(m.suffix)) : m.number;
    };
    // Kinds come in the order the enum declares them, so reordering Kind changes the result. The
    // stable sort keeps several spellings of one member in name order.
    std::stable_sort(found.begin(), found.end(), [&](const Member &a, const Member &b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return rank(a) < rank(b);
    });
    return found;
}
