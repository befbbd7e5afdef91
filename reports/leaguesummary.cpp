#include "reports/leaguesummary.h"

#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

QString LeagueSummary::headLine(const QString &team, const QDate &date)
{
    return QLatin1Char('|') + team + QLatin1Char('|') + NumText::dateDashes(date) + QLatin1Char('|');
}

QString LeagueSummary::recordLine(const QString &team, const QString &year, const ReportRecord &record)
{
    return team + QLatin1Char(':') + year + QStringLiteral(" Wins= ") + NumText::Str(record.Wins)
        + QStringLiteral(" Losses= ") + NumText::Str(record.Losses) + QStringLiteral(" Ties= ")
        + NumText::Str(record.Ties) + QStringLiteral(" Scored= ") + NumText::Str(record.PointsFor)
        + QStringLiteral(" Given= ") + NumText::Str(record.PointsAgainst);
}

QString LeagueSummary::playerLabel(const QString &name, const QString &team, const QString &year)
{
    return name + QLatin1Char('\t') + team + QLatin1Char(':') + year;
}

QString LeagueSummary::totalsNameCells(const QString &team, const QString &year)
{
    return team + QStringLiteral("\tTeam Totals:") + year + QLatin1Char('\t');
}

QString LeagueSummary::encodeLine(const QString &plain)
{
    // Every character becomes up to five: written into room made once, digits by hand.
    QString stored(plain.size() * 5, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(stored.data());
    qsizetype o = 0;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i];
        int code = Cp1252::byteFor(c.unicode());
        if (code < 0) {
            code = '?';
            if (c.isHighSurrogate() && i + 1 < plain.size() && plain[i + 1].isLowSurrogate())
                ++i;
        }
        out[o++] = u' ';
        if (code >= 100)
            out[o++] = char16_t(u'0' + code / 100);
        if (code >= 10)
            out[o++] = char16_t(u'0' + code / 10 % 10);
        out[o++] = char16_t(u'0' + code % 10);
        out[o++] = u',';
    }
    stored.truncate(o);
    return stored;
}

bool LeagueSummary::decodeLine(const QString &stored, QString &plain, QString *error)
{
    plain.clear();
    auto fail = [&](const QString &why) {
        plain.clear();
        if (error)
            *error = why;
        return false;
    };
    if (stored.size() > MaxStoredLineLength)
        return fail(QStringLiteral("line too long"));

    QByteArray bytes;
    bytes.reserve(stored.size() / 4 + 1);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype comma = stored.indexOf(QLatin1Char(','), pos);
        if (comma < 0)
            break;
        const QStringView piece = QStringView(stored).mid(pos, comma - pos).trimmed();
        if (piece.isEmpty() || piece.size() > 3)
            return fail(QStringLiteral("bad character code at column %1").arg(pos + 1));
        int code = 0;
        for (QChar c : piece) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return fail(QStringLiteral("bad character code at column %1").arg(pos + 1));
            code = code * 10 + (c.unicode() - '0');
        }
        if (code > 255)
            return fail(QStringLiteral("character code %1 out of range").arg(code));
        bytes.append(char(code));
        pos = comma + 1;
    }
    plain = Cp1252::decode(bytes);
    if (error)
        error->clear();
    return true;
}

static FileStatus writeLines(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (!writer.open(path))
        return {writer.errorNumber(), writer.errorString()};
    for (const QString &line : lines)
        writer.writeLine(line);
    if (!writer.commit())
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

FileStatus LeagueSummary::writeStored(const QString &path, const QStringList &plainLines)
{
    // Each line is encoded as it is written: the stored form is five times the plain one.
    TextFileWriter writer;
    if (!writer.open(path))
        return {writer.errorNumber(), writer.errorString()};
    for (const QString &line : plainLines)
        writer.writeLine(encodeLine(line));
    if (!writer.commit())
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

FileStatus LeagueSummary::writePlain(const QString &path, const QStringList &plainLines)
{
    return writeLines(path, plainLines);
}
