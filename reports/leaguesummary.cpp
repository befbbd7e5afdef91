#include "reports/leaguesummary.h"

#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <cstring>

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

namespace {

// Each character's stored form, " code," with the Windows-1252 code in decimal: the bytes and
// how many of them there are.
struct StoredCodes {
    char text[256][5];
    int length[256];
    StoredCodes()
    {
        for (int code = 0; code < 256; ++code) {
            int o = 0;
            text[code][o++] = ' ';
            if (code >= 100)
                text[code][o++] = char('0' + code / 100);
            if (code >= 10)
                text[code][o++] = char('0' + code / 10 % 10);
            text[code][o++] = char('0' + code % 10);
            text[code][o++] = ',';
            length[code] = o;
        }
    }
};

// The stored form of a plain line into `out`, which has room for five bytes a character;
// gives the bytes written.
qsizetype encodeInto(char *out, QStringView plain)
{
    static const StoredCodes codes;
    qsizetype o = 0;
    const qsizetype n = plain.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = plain[i].unicode();
        int code = c < 0x80 ? int(c) : Cp1252::byteFor(c);
        if (code < 0) {
            code = '?';
            if (QChar::isHighSurrogate(c) && i + 1 < n && plain[i + 1].isLowSurrogate())
                ++i;
        }
        std::memcpy(out + o, codes.text[code], 5);
        o += codes.length[code];
    }
    return o;
}

} // namespace

QString LeagueSummary::encodeLine(const QString &plain)
{
    QByteArray stored(plain.size() * 5, Qt::Uninitialized);
    stored.truncate(encodeInto(stored.data(), plain));
    return QString::fromLatin1(stored);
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

// The summary is compiled again from the team's files whenever it is wanted, so its commit
// does not wait for the disk.
static FileStatus writeLines(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (!writer.open(path, TextFileWriter::Mode::ReplaceUnsynced))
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
    if (!writer.open(path, TextFileWriter::Mode::ReplaceUnsynced))
        return {writer.errorNumber(), writer.errorString()};
    // The stored form is plain ASCII: made straight into the file's bytes, line end included.
    QByteArray bytes;
    for (const QString &line : plainLines) {
        // Five bytes a character, and room for the last one's whole five-byte write.
        bytes.resize(line.size() * 5 + 8);
        const qsizetype n = encodeInto(bytes.data(), line);
        bytes[n] = '\r';
        bytes[n + 1] = '\n';
        writer.writeEncoded(QByteArrayView(bytes.constData(), n + 2));
    }
    if (!writer.commit())
        return {writer.errorNumber(), writer.errorString()};
    return {};
}

FileStatus LeagueSummary::writePlain(const QString &path, const QStringList &plainLines)
{
    return writeLines(path, plainLines);
}
