#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program (pdfinfo, pdftotext) writes to its standard output, or "" when it does not
// finish well within half a minute.
inline QString programOutput(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
