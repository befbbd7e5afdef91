#pragma once

// The box score's checks: the sample team given a play and a player without any stored line,
// both in the line-up of game 2 (Northgate, away) beside the players and the opponents, and the
// stat filter's choices the golden pages were written for (tests/games/data/boxscore).

#include "reports/reportoptions.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Changes the sample's files in `folder` (ending in "/"); false when one could not be written.
inline bool addPlayAndNewcomer(const QString &folder)
{
    QFile team(folder + QStringLiteral("sample.tm"));
    if (!team.open(QIODevice::Append))
        return false;
    team.write("play: Sweep Left|9|~~~~~~~~~|~~~\r\n"
               "Jake Turner|10|5 Birch Lane~Riverside~OH~45012~10~15~6-0~~~02/02/11|555-0199~~Linebacker~41\r\n");
    team.close();

    // The play's line of game 2: four carries for 22 yards and an offensive penalty.
    QStringList cells(145, QStringLiteral("0"));
    cells[0] = QStringLiteral("4");
    cells[5] = QStringLiteral("22");
    cells[119] = QStringLiteral("1");
    QFile play(folder + QStringLiteral("sample.9"));
    if (!play.open(QIODevice::WriteOnly))
        return false;
    play.write("sample. 9For Player play: Sweep Left Last Edited on 09-27-2026\r\nGame# |2\r\n||" +
               cells.join(QLatin1Char('|')).toLatin1() + "|\r\n");
    play.close();

    QFile games(folder + QStringLiteral("sample.gam"));
    if (!games.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = games.readAll().split('\n');
    games.close();
    if (lines.size() < 6)
        return false;
    lines[5] = "1|2|9|3|4|5|6|7|10|8|\r";
    if (!games.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    games.write(lines.join('\n'));
    return true;
}

// Passing yards, kick returns, kickoffs, offensive penalties, carries, yards a carry,
// receptions, field goal attempts and tackles; whole figures, short headings, numbers, the
// opponents, the score by periods; every category ticked.
inline void chooseBoxScoreStats(ReportOptions &o, bool separate, bool hideZero)
{
    o.statPick.fill(QStringLiteral("0"));
    for (int code : {45, 59, 85, 119, 200, 203, 215, 233, 244})
        o.statPick[size_t(code)] = QStringLiteral("-1");
    o.flags.fill(1);
    for (int box : {ReportOptions::Percentages, ReportOptions::UserHeadings, ReportOptions::ShowPoints})
        o.setFlag(box, 0);
    o.setFlag(ReportOptions::SeparateReports, separate ? 1 : 0);
    o.setFlag(ReportOptions::HideZero, hideZero ? 1 : 0);
}
