/*
 * Cuts a team name down to a short label and, when the opponent already holds that label, tries
 * the initials and then a numbered form, passing each candidate through the same character filter.
 */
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

QString distinctTeamAbbrev(const QString &name, const QString &taken)
{
    const QString usual = cleanTeamAbbrev(name);
    if (usual.isEmpty() || usual != taken.trimmed())
        return usual;
    QString initials;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words)
        initials += word.left(1);
    // Filtered again because a word may begin with a separator and more than three words give too
    // many letters.
    initials = cleanTeamAbbrev(initials);
    if (words.size() > 1 && initials.size() > 1 && initials != usual)
        return initials;
    return cleanTeamAbbrev(usual.left(2) + QLatin1Char('2'));
}
