/*
 * Collects the report's lines in memory in the order of the calls, then writes them out in one go.
 */
#include "team/rosterreport.h"

#include "platform/filenames.h"
#include "platform/textfile.h"

RosterReport::RosterReport(const QString &title)
{
    m_lines << QStringLiteral("Team Roster") << title << QStringLiteral(":end:");
}

void RosterReport::setHeadings(const QStringList &captions)
{
    m_lines << row(captions);
}

void RosterReport::addRow(const QStringList &values)
{
    m_lines << row(values);
}

QString RosterReport::row(const QStringList &cells)
{
    QString text;
    // The last cell gets its TAB too: "7" and "Smith" give two TABs, not one.
    for (const QString &cell : cells)
        text += cell + QLatin1Char('\t');
    return text;
}

bool RosterReport::write(const QString &path, int *errorNumber) const
{
    TextFileWriter writer;
    if (writer.writeLines(FileNames::findPath(path), m_lines))
        return true;
    // Touched on failure only; success leaves the caller's number unchanged.
    if (errorNumber)
        *errorNumber = writer.errorNumber();
    return false;
}
