#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The files of one team in its folder, found once by listing the folder, whatever their
// letter case: the team file and its side files (stem + suffix), the numbered player stat
// files (stem + "." + number), the live worksheets (stem + ".l" + number) and the game logs
// (stem + ".g" + number). Every whole-team operation (archive, delete, rename, backup,
// restore) takes its members from here, so no member is missed after a gap in the numbers.
class TeamFamily {
public:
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

private:
    QString m_folder, m_stem;
    QMap<QString, QString> m_bySuffix; // lower-case suffix -> real path
    QMap<int, QString> m_players, m_worksheets, m_logs;
    QStringList m_all;
};
