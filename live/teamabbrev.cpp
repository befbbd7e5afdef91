#include "live/teamabbrev.h"

QString cleanTeamAbbrev(const QString &text)
{
    static const QString separators = QStringLiteral(">#:|\t\r\n");
    QString kept;
    for (const QChar c : text) {
        if (separators.contains(c))
            continue;
        kept += c;
        if (kept.size() == 3)
            break;
    }
    return kept;
}
