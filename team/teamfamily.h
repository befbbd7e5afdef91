#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The files of one team in its folder, found once by listing the folder, whatever their
// letter case: the team file and its side files (stem + suffix), the numbered player stat
// files (stem + "." + number), the live worksheets (stem + ".l" + number) and the game logs
// (stem + ".g" + number). Every whole-team operation (archive, delete, rename, backup,
// restore) takes its members from here, so no member is missed after a gap in the numbers.
//
// A team's family is the team file (".tm"), the player stat files ("." + number), the game logs
// (".g" + number), the worksheets (".l" + number) and the side files of sideSuffixes(). A file
// that merely begins with the stem ("lions.doc") is no member: deleting the team leaves it.
class TeamFamily {
public:
    struct Member {
        enum Kind { TeamFile, PlayerFile, SideFile, GameLog, Worksheet };
        Kind kind = TeamFile;
        int number = 0; // of a player stat file, game log or worksheet; 0 otherwise
        QString suffix; // after the stem, lower case: ".tm", ".7", ".car", ".g2", ".l3"
        QString path;   // the real path
    };

    // The side files' suffixes, lower case: the career file and its copy, the previous team
    // file, the game list, the stat names and the team's reports, notes and backup counter.
    static const QStringList &sideSuffixes();
    // Whether stem + `suffix` names a member, in any letter case.
    static bool isMemberSuffix(QStringView suffix);
    // The number ending a member's name as the program writes it: ASCII digits only, no leading
    // zero, above 0 and within int. -1 for anything else.
    static int memberNumber(QStringView digits);

    // Lists `folder` (ending in "/" or not) for the files named after `stem`.
    TeamFamily(const QString &folder, const QString &stem);

    const QString &folder() const { return m_folder; } // ending in "/"
    const QString &stem() const { return m_stem; }

    // The real path of stem + suffix (".tm", ".CAR", ".gam", ".def", …) in any letter case;
    // empty when there is none.
    QString path(const QString &suffix) const;
    bool has(const QString &suffix) const { return !path(suffix).isEmpty(); }

    // Number -> real path, in number order. Only numbers written the way the program writes
    // them (digits, no leading zero, above 0) count.
    const QMap<int, QString> &playerFiles() const { return m_players; }
    const QMap<int, QString> &worksheets() const { return m_worksheets; }
    const QMap<int, QString> &gameLogs() const { return m_logs; }

    // Every file whose name begins with stem + "." in any letter case, sorted.
    const QStringList &allFiles() const { return m_all; }

    // The members on disk, every spelling of each: the team file, the player stat files, the
    // side files in the order of sideSuffixes(), the game logs, the worksheets; numbers in order.
    QList<Member> members() const;

private:
    QString m_folder, m_stem;
    QMap<QString, QString> m_bySuffix; // lower-case suffix -> real path
    QMap<int, QString> m_players, m_worksheets, m_logs;
    QStringList m_all;
};
