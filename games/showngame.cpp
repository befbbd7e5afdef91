/*
 * Two independent text helpers, one flattening a text for a report row, one stripping leading
 * spaces.
 */
#include "games/showngame.h"

#include <QRegularExpression>

QString reportPageCell(const QString &text)
{
    QString cell = text;
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!cell.contains(QLatin1Char('\r')) && !cell.contains(QLatin1Char('\n')))
        return cell;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // "a\r\n\r\nb" gives "a / b"; line breaks alone give an empty cell.
    return cell.split(lineBreak, Qt::SkipEmptyParts).join(QStringLiteral(" / "));
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype start = 0;
    // Only spaces count: a leading TAB stops the scan.
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}
