/*
 * Builds the name and folder of an opponent log file, turns the log into that file's text and
 * writes it. Both ways of finding a place, the proposed one and the silent one, go through
 * versusName, so an existing ".tm" file with an absolute path gives the same name either way.
 * Writing is a separate step: writeOpponentLogFile takes whatever path it is handed and does not
 * itself call isRefusedOpponentLogName. Nothing is kept between calls.
 */
#include "live/opponentlogfile.h"

#include "platform/textfile.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Letters, digits, blanks, "_" and "-": nothing that leads out of the folder or means anything
// to a file system.
QString plainPart(const QString &text)
{
    QString kept;
    for (const QChar c : text)
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            kept += c;
    return kept;
}

// "Hawks.tm", "Lions" and " 3 " give "Hawks_vs_Lions_3.opp". plainPart drops dots, so the only one
// left is that of ".opp".
QString versusName(const QString &opponentFileName, const QString &teamStem, const QString &gameNumber)
{
    return plainPart(opponentFileName.section(QLatin1Char('.'), 0, 0)) + QStringLiteral("_vs_") +
           plainPart(teamStem) + QLatin1Char('_') + plainPart(gameNumber.trimmed()) + QStringLiteral(".opp");
}

} // namespace

OpponentLogPlace proposedOpponentLog(const QString &opponentTeamFile, const QString &teamStem,
                                     const QString &gameNumber, const QString &teamName, const QString &dataFolder)
{
    // The name is cut to eight characters before cleaning, so dropped ones are not made up for:
    // "St. Mary's" gives "St Mary.log".
    if (opponentTeamFile.isEmpty())
        return {FileNames::withSlash(dataFolder), plainPart(teamName.left(8)).trimmed() + QStringLiteral(".log")};
    const QFileInfo file(opponentTeamFile);
    // Only the folder has to exist here, not the team file itself.
    const bool inFolder = file.isAbsolute() && QFileInfo(file.path()).isDir();
    // A path stored on another system may name its folders with "\".
    const qsizetype cut = std::max(opponentTeamFile.lastIndexOf(QLatin1Char('/')),
                                   opponentTeamFile.lastIndexOf(QLatin1Char('\\')));
    // Without a separator cut is -1, so mid(0) keeps the whole string.
    return {FileNames::withSlash(inFolder ? file.path() : dataFolder),
            versusName(opponentTeamFile.mid(cut + 1), teamStem, gameNumber)};
}

QString silentOpponentLogPath(const QString &opponentTeamFile, const QString &teamStem, const QString &gameNumber)
{
    const QFileInfo file(opponentTeamFile);
    if (opponentTeamFile.isEmpty() || !file.isAbsolute() || !file.isFile() ||
        file.suffix().compare(QLatin1String("tm"), Qt::CaseInsensitive) != 0)
        return QString();
    return FileNames::withSlash(file.path()) + versusName(file.fileName(), teamStem, gameNumber);
}

bool isRefusedOpponentLogName(const QString &name)
{
    if (!name.contains(QLatin1Char('.')))
        return false;
    // back() needs a string that is not empty, which the dot found above guarantees.
    const QChar last = name.back();
    return name.right(3).compare(QLatin1String("gam"), Qt::CaseInsensitive) == 0 ||
           (last >= QLatin1Char('0') && last <= QLatin1Char('9'));
}

QString opponentLogFileText(const QString &log)
{
    QString text;
    QString last;
    for (const QString &line : log.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        // An empty line would reach the importer's poster as a play of nobody.
        if (line.trimmed().isEmpty())
            continue;
        text += line + QStringLiteral("\r\n");
        last = line;
    }
    // The comparison is exact. An empty log leaves last empty, so the start line is added then
    // too.
    if (last != OpponentLogStartLine)
        text += OpponentLogStartLine + QStringLiteral("\r\n");
    return text;
}

FileStatus writeOpponentLogFile(const QString &path, const QString &log)
{
    TextFileWriter writer;
    if (writer.writeText(path, opponentLogFileText(log)))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}
