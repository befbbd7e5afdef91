/*
 * Turns a text file with one name per line into a list of exactly NameCount names, and back again.
 * Reading and writing both fill missing positions through defaultName, and both clear the error
 * state before they start.
 */
#include "reports/reportnamesfile.h"

#include "platform/textfile.h"

QString ReportNamesFile::fileName()
{
    return QStringLiteral("reports.dat");
}

QString ReportNamesFile::defaultName(int position)
{
    return QStringLiteral("Report") + QString::number(position + 1);
}

QStringList ReportNamesFile::defaultNames()
{
    QStringList names;
    for (int p = 0; p < NameCount; ++p)
        names << defaultName(p);
    return names;
}

bool ReportNamesFile::read(const QString &path, QStringList &names)
{
    m_errorNumber = 0;
    m_errorString.clear();
    names.clear();
    TextFileReader reader;
    bool ok = reader.open(path);
    // Lines past the tenth stay unread. Reaching the end early is no failure: ok stays true.
    while (ok && names.size() < NameCount && !reader.atEnd()) {
        QString line;
        ok = reader.readLine(line);
        if (ok)
            names << line;
    }
    if (!ok) {
        m_errorNumber = reader.errorNumber();
        m_errorString = reader.errorString();
    }
    reader.close();
    // Runs after a failure too: with three names read, positions 3 to 9 become "Report4" to
    // "Report10".
    while (names.size() < NameCount)
        names << defaultName(int(names.size()));
    return ok;
}

bool ReportNamesFile::write(const QString &path, const QStringList &names)
{
    m_errorNumber = 0;
    m_errorString.clear();
    QStringList lines;
    for (int p = 0; p < NameCount; ++p) {
        QString name = p < names.size() ? names[p] : defaultName(p);
        // A break left in would shift every later name by one position when read back.
        name.replace(QLatin1Char('\r'), QLatin1Char(' '));
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines << name;
    }
    TextFileWriter writer;
    if (writer.writeLines(path, lines))
        return true;
    m_errorNumber = writer.errorNumber();
    m_errorString = writer.errorString();
    return false;
}
