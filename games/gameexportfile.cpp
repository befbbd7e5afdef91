/*
 * Builds the text of two export formats from one game's figures and writes finished lines to disk.
 * Fields are appended with a bar behind each, so a line is purely positional and the order of the
 * appends is the format. In the MaxPreps half, constant tables tie column names to stat codes. The
 * captions of the user stats are first resolved into columns, and that one result then drives both
 * the column line and the value lines, which keeps them aligned.
 */
#include "games/gameexportfile.h"

#include "games/playline.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QLatin1Char Bar('|');

// Drops one leading blank, the place a number without a minus may keep for its sign: " 12" becomes
// "12", while "-3" passes unchanged.
QString withoutSignBlank(const QString &text)
{
    return text.startsWith(QLatin1Char(' ')) ? text.mid(1) : text;
}

// The code is the index itself and is not range-checked here, so callers pass codes that lie
// inside the vector.
float at(const StatVector &stats, int code)
{
    return stats[size_t(code)];
}

// The MaxPreps columns before the user stat columns and after them: each a stat code, or the
// sum of several (unused places 0), and never above the code `atMost` where one is given.
struct Column {
    const char *name;
    std::array<int, 5> codes;
    // 0 stands for no limit, so code 0 itself cannot serve as one.
    int atMost = 0;
};

// Row order is column order in the file. The jersey must stay the first row: it has no codes, and
// valueLine writes the player's number for it and starts its loop at the second row.
const Column FirstColumns[] = {
    {"Jersey", {}},
    {"RushingNum", {200}},
    {"RushingYards", {211}},
    {"RushingLong", {15}},
    {"ReceivingNum", {215}},
    {"ReceivingYards", {226}},
    {"ReceivingLong", {38}},
    {"PassingComp", {44}},
    {"PassingAtt", {41}},
    {"PassingInt", {46}},
    {"PassingYards", {45}},
    {"PassingTD", {48}},
    {"PassingLong", {47}},
    {"OffensiveFumbles", {50}},
    // The turnovers, which count a passer's interceptions too, where the service wants the
    // fumbles lost alone: no more of them than the fumbles.
    {"OffensiveFumblesLost", {53}, 50},
    {"Tackles", {101}},
    {"Assists", {102}},
    {"TotalTackles", {244}},
};

// Some rows sum the codes of other rows: TotalReturnYards adds 65 and 60, the punt and kickoff
// return yards. TotalTDNum adds 16, 39 and the three codes of MiscTDNum; the passing touchdowns
// under 48 are left out, so a thrown touchdown does not raise the passer's total.
const Column MiddleColumns[] = {
    {"Sacks", {111}},
    {"SacksYardsLost", {112}},
    {"INTs", {114}},
    {"INTYards", {115}},
    {"PassesDefensed", {117}},
    {"BlockedPunts", {106}},
    {"BlockedFG", {104, 105}},
    {"FumbleRecoveries", {107}},
    {"FumbleRecoveryYards", {108}},
    {"PuntReturnNum", {64}},
    {"PuntReturnYards", {65}},
    {"PuntReturnLong", {66}},
    {"PuntReturnFairCatches", {67}},
    {"KickoffReturnNum", {59}},
    {"KickoffReturnYards", {60}},
    {"KickoffReturnLong", {61}},
    {"TotalReturnYards", {65, 60}},
    {"PuntNum", {93}},
    {"PuntYards", {96}},
    {"PuntLong", {99}},
    {"KickoffNum", {85}},
    {"KickoffYards", {88}},
    {"KickoffLong", {91}},
    {"KickoffTouchbacks", {86}},
    {"RushingTDNum", {16}},
    {"ReceivingTDNum", {39}},
    {"MiscTDNum", {63, 68, 110}},
    {"TotalTDNum", {16, 39, 63, 68, 110}},
    {"PATKickingMade", {83}},
    {"PATKickingAtt", {82}},
};

// Between the kicked and the conversion points.
const Column ConversionColumns[] = {
    {"PATRushingNum", {17}},
    {"PATReceivingNum", {40}},
};

const Column LastColumns[] = {
    {"FGMade", {234}},
    {"FGAttempted", {233}},
    {"FGLong", {79}},
    {"Safeties", {113}},
    {"TotalPoints", {259}},
};

// The five columns a user stat label can fill, each with the captions that name it.
struct UserColumnRule {
    const char *name;
    std::array<const char *, 5> captions; // unused places null
};

// Captions are compared exactly, letter case included: "QB Hurries" fills QBHurries, "qb hurries"
// fills nothing. No caption stands under two rules, so one label fills at most one column; a new
// caption has to keep to that.
const UserColumnRule UserColumnRules[] = {
    {"TacklesForLoss", {"Tackle 4 Loss", "Tac for Loss", "TackleforLoss", "Tackles for Loss", "Tackle for Loss"}},
    {"QBHurries", {"Hurries", "QB Hurries", "QBHurries"}},
    {"CausedFumbles", {"Fumbles Caused", "FumblesCaused", "Caused Fumbles", "CausedFumbles"}},
    {"PuntInside20", {"Inside 20", "Inside20", "PuntInside20"}},
    {"PATDefReturnNum", {"Defensive Return", "DefReturn", "PATDefReturn", "PATDefReturnNum"}},
};

// Single precision, as the stat arithmetic adds.
float sumOf(const StatVector &stats, const std::array<int, 5> &codes)
{
    float sum = 0;
    for (const int code : codes) {
        // Without this test every unused place would add whatever the vector holds at index 0.
        if (code != 0)
            sum += at(stats, code);
    }
    return sum;
}

float valueOf(const StatVector &stats, const Column &column)
{
    // With code 53 limited by code 50, 3 turnovers and 1 fumble give 1, while 1 turnover and 4
    // fumbles also give 1.
    const float sum = sumOf(stats, column.codes);
    return column.atMost != 0 ? std::min(sum, at(stats, column.atMost)) : sum;
}

// The table size is deduced, so a new row reaches the column line and the value lines without a
// count to update.
template <size_t N> void addNames(QString &line, const Column (&columns)[N])
{
    for (const Column &column : columns)
        line += QLatin1String(column.name) + Bar;
}

template <size_t N> void addValues(QString &line, const Column (&columns)[N], const StatVector &stats)
{
    for (const Column &column : columns)
        line += exportNumber(valueOf(stats, column)) + Bar;
}

} // namespace

QString exportNumber(float value)
{
    return withoutSignBlank(NumText::Str(value));
}

QString exportNumber(double value)
{
    return withoutSignBlank(NumText::Str(value));
}

// ---- the own format

QString GameExportFile::fileName(const QString &teamStem, int gameNumber)
{
    return teamStem + QLatin1Char(' ') + QString::number(gameNumber) + QStringLiteral(".gxe");
}

QString GameExportFile::gameLine(const GameExportHeader &header)
{
    QString line;
    // An empty text still writes its bar, so the fields after it keep their places.
    for (const QString &field : {header.opponent, header.gameType, header.weather, header.field})
        line += field + Bar;
    line += (header.home ? QStringLiteral("True") : QStringLiteral("False")) + Bar;
    for (const QString &field : {header.ownScore, header.date, header.time})
        line += field + Bar;
    for (const QString &box : header.boxes)
        line += box + Bar;
    return line;
}

QString GameExportFile::playerLine(const ExportedPlayer &player)
{
    // The first value is the game window's first cell (carries on 1st down), which the stat
    // vector holds under code 199: written as a fixed 0 it lost every player's 1st-down carries.
    QString line = player.number + Bar + player.name + Bar + exportNumber(at(player.stats, 199)) + Bar;
    // Number, name and first cell come before these, so code n is field n + 3 and code 116 ends
    // the line as field 119.
    for (int code = 1; code <= 116; ++code)
        line += exportNumber(at(player.stats, code)) + Bar;
    return line;
}

QStringList GameExportFile::lines(const GameExportHeader &header, const QList<ExportedPlayer> &players)
{
    // These two heading lines are there even without players, where the MaxPreps export gives no
    // lines at all.
    QStringList lines{QStringLiteral("Brindlecap v1.0 export"), gameLine(header)};
    for (const ExportedPlayer &player : players)
        lines << playerLine(player);
    return lines;
}

// ---- MaxPreps

QString MaxPrepsExportFile::fileName(const QString &teamStem, int gameNumber)
{
    return teamStem + QLatin1Char(' ') + QString::number(gameNumber) + QStringLiteral(".max");
}

bool MaxPrepsExportFile::isIdentifier(const QString &text)
{
    // Anchored, the pattern must cover the whole text, so a GUID with braces or blanks around it
    // is refused. Being static, it is built once and reused by later calls.
    static const QRegularExpression guid(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    return guid.match(text).hasMatch();
}

MaxPrepsExportFile::UserColumns MaxPrepsExportFile::userColumns(const QStringList &userStatNames)
{
    UserColumns result;
    // Labels after the 21st are ignored, and a shorter list just ends the loop early.
    for (int label = 0; label < 21 && label < userStatNames.size(); ++label) {
        const QString &caption = userStatNames[label];
        for (const UserColumnRule &rule : UserColumnRules) {
            bool named = false;
            for (const char *accepted : rule.captions)
                named = named || (accepted && caption == QLatin1String(accepted));
            if (!named)
                continue;
            const QString name = QLatin1String(rule.name);
            // The first label to name a column keeps it: with "Hurries" at label 2 and "QB
            // Hurries" at label 5, QBHurries takes the code of label 2 and its name goes into the
            // duplicates. A third such label would add the name there again.
            bool taken = false;
            for (const UserColumn &column : std::as_const(result.columns))
                taken = taken || column.name == name;
            if (taken)
                result.duplicates << name;
            else
                result.columns.append({name, PlayCreditTable::userStatCell(label)});
        }
    }
    return result;
}

QString MaxPrepsExportFile::duplicateMessage(const QString &column)
{
    return QStringLiteral("You have created the same user defined stat for ") + column +
           QStringLiteral(" twice.  See Utilities > User Defined Stats to fix");
}

QString MaxPrepsExportFile::columnLine(const UserColumns &user)
{
    // valueLine must append in exactly this order, since a value is matched to its name by
    // position alone. The two point columns are written by hand because each is a count times a
    // team value, which a table row cannot express.
    QString line;
    addNames(line, FirstColumns);
    for (const UserColumn &column : user.columns)
        line += column.name + Bar;
    addNames(line, MiddleColumns);
    line += QStringLiteral("PATKickingPoints") + Bar;
    addNames(line, ConversionColumns);
    line += QStringLiteral("TotalConversionPoints") + Bar;
    addNames(line, LastColumns);
    return line;
}

QString MaxPrepsExportFile::valueLine(const UserColumns &user, const ExportedPlayer &player, double kickedPatPoints,
                                     double runPassPatPoints)
{
    const StatVector &stats = player.stats;
    QString line = player.number + Bar;
    // After the jersey, which has no code.
    for (size_t k = 1; k < std::size(FirstColumns); ++k)
        line += exportNumber(valueOf(stats, FirstColumns[k])) + Bar;
    // The number of user columns depends on the captions, but lines() passes the same set here and
    // to columnLine, so all lines of one file have equally many fields.
    for (const UserColumn &column : user.columns)
        line += exportNumber(at(stats, column.code)) + Bar;
    addValues(line, MiddleColumns, stats);
    line += exportNumber(double(at(stats, 83)) * kickedPatPoints) + Bar;
    addValues(line, ConversionColumns, stats);
    // One conversion under code 17 and one under 40, at 2 points each, give (1 + 1) * 2 = 4.
    line += exportNumber(double(sumOf(stats, {17, 40, 0, 0, 0})) * runPassPatPoints) + Bar;
    addValues(line, LastColumns, stats);
    return line;
}

QStringList MaxPrepsExportFile::lines(const Content &content)
{
    // The test counts entries, not numbers: entries that all lack a number still give the
    // identifier and column lines.
    if (content.players.isEmpty())
        return {};
    // Duplicates found here are not reported; a caller that wants to warn with duplicateMessage
    // has to call userColumns itself.
    const UserColumns user = userColumns(content.userStatNames);
    QStringList lines{content.identifier, columnLine(user)};
    for (const ExportedPlayer &player : content.players) {
        if (!player.number.isEmpty())
            lines << valueLine(user, player, content.kickedPatPoints, content.runPassPatPoints);
    }
    return lines;
}

bool isSkippedInExport(const QString &rosterName, bool maxPreps)
{
    if (rosterName.toUpper().contains(QLatin1String("PLAY:")))
        return true;
    // The opponents' entry must be the whole name, apart from outer blanks and letter case,
    // whereas the play mark may stand anywhere: " Opponents " is left out, "Opponents 2" is kept.
    return maxPreps && rosterName.trimmed().toUpper() == QLatin1String("OPPONENTS");
}

FileStatus writeExportFile(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (writer.writeLines(path, lines))
        return {};
    // The error is taken over here because the writer ends with this function.
    return {writer.errorNumber(), writer.errorString()};
}
