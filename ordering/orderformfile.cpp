/*
 * Converts the order form's fields to and from a text file of fourteen fixed lines followed by
 * free comments. Fields are known only by position, so read() and lines() must keep the same
 * order. On the way out, write() goes through lines(), which passes the comments through
 * storedComments() to drop card details before anything reaches the disk.
 */
#include "ordering/orderformfile.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QRegularExpression>

namespace {

// Shared by the template and storedComments(), so a cleared line goes back to its blank template
// form.
const QString CardNumberLine = QStringLiteral("Card Number:");
const QString ExpiryLine = QStringLiteral("Exp Date") + QString(37, QLatin1Char(' ')) + QStringLiteral("Signature")
                           + QString(25, QLatin1Char('_'));

QStringList splitLines(const QString &text)
{
    // The pair comes first in the pattern so that it counts as one break. Empty text still yields
    // one empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

// A single-line field never breaks its line in the file.
QString oneLine(const QString &value)
{
    QString s = value;
    // Pairs go first, so each becomes one blank and not two. A break left in a field would shift
    // every later field by a line.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

bool startsWithNoCase(const QString &line, const QString &prefix)
{
    qsizetype k = 0;
    while (k < line.size() && line[k].isSpace())
        ++k;
    return QStringView(line).mid(k).startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

QString OrderFormFile::commentsTemplate()
{
    return QStringList{QStringLiteral("If ordering by credit card please include:"),
                       QStringLiteral("Type: Visa or MasterCard"), CardNumberLine, ExpiryLine,
                       QStringLiteral("Note: we will only ship orders to the address on the card")}
        .join(QStringLiteral("\r\n"));
}

bool OrderFormFile::firstDiskType(const QString &line)
{
    bool ok = true;
    const bool value = NumText::CBool(line, &ok);
    return ok && value;
}

OrderFormRead OrderFormFile::read(const QString &path)
{
    OrderFormRead r;
    QString values[14];
    int count = 0;
    TextFileReader reader;
    bool opened = reader.open(path);
    QString line;
    // The count is tested before reading, so line fifteen is left for the comments loop.
    while (opened && count < 14 && reader.readLineKeepingLetters(line))
        values[count++] = line;
    OrderFormFields &f = r.fields;
    f.name = values[0];
    f.address = values[1];
    f.city = values[2];
    f.state = values[3];
    f.zip = values[4];
    f.phone = values[5];
    f.quantity = values[6];
    f.operatingSystem = values[7];
    f.edition = values[8];
    f.diskType = values[9];
    f.playLevel = values[12];
    // A missing or short file keeps whatever text fields were read, but takes these defaults and
    // leaves complete unset.
    if (count < 14) {
        f.edition = QStringLiteral("1");
        f.diskType = QStringLiteral("-1");
        f.operatingSystem = QStringLiteral("2");
        f.comments = commentsTemplate();
        return r;
    }
    // Empty lines before the first line of text go; every later one stays.
    while (reader.readLineKeepingLetters(line)) {
        if (!f.comments.isEmpty())
            f.comments += QStringLiteral("\r\n");
        f.comments += line;
    }
    r.complete = true;
    return r;
}

QString OrderFormFile::storedComments(const QString &comments)
{
    // 13 to 19 digits, single blanks or dashes between them, not inside a longer run.
    static const QRegularExpression cardNumber(QStringLiteral("(?<![0-9])[0-9](?:[ -]?[0-9]){12,18}(?![0-9])"));
    QStringList lines = splitLines(comments);
    for (QString &line : lines) {
        // The whole line is replaced, whatever its case or leading blanks, so anything typed after
        // the label is lost too.
        if (startsWithNoCase(line, CardNumberLine))
            line = CardNumberLine;
        else if (startsWithNoCase(line, QStringLiteral("Exp Date")))
            line = ExpiryLine;
        else
            line.remove(cardNumber);
    }
    return lines.join(QStringLiteral("\r\n"));
}

QStringList OrderFormFile::lines(const OrderFormFields &f)
{
    QStringList out{oneLine(f.name),  oneLine(f.address),  oneLine(f.city),
                    oneLine(f.state), oneLine(f.zip),      oneLine(f.phone),
                    oneLine(f.quantity), oneLine(f.operatingSystem), oneLine(f.edition),
                    oneLine(f.diskType), QString(), QString(), oneLine(f.playLevel), QString()};
    out += splitLines(storedComments(f.comments));
    return out;
}

FileStatus OrderFormFile::write(const QString &path, const OrderFormFields &fields)
{
    TextFileWriter writer;
    if (!writer.writeLinesKeepingLetters(path, lines(fields)))
        return FileStatus{writer.errorNumber(), writer.errorString()};
    return FileStatus();
}
