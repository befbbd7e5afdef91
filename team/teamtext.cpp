#include "team/teamtext.h"

#include "platform/prompts.h"
#include "shell/app.h"
#include "shell/frmstatus.h"

#include <QApplication>

QString trimBlanks(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString stemOf(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool CancelConfirmed(App &app)
{
    QCoreApplication::processEvents();
    if (!CancelRequested(app))
        return false;
    const int answer = app.prompts().msgBox(QStringLiteral("Ok to Cancel Backup"), Mb::YesNo);
    ClearCancelRequest(app);
    return answer == Answer::Yes;
}

WaitPointer::WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitPointer::~WaitPointer() { QApplication::restoreOverrideCursor(); }
