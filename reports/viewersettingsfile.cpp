/*
 * Turns the viewer's settings into lines of text and back, where a value is known only by its
 * line's position. read() loads the lines and apply() lays them over the settings passed in;
 * write() saves what lines() builds. apply() and lines() must therefore keep the same order, and a
 * change to one needs the same change in the other. The helpers leave their target alone when a
 * line is unusable, so the caller's values act as defaults.
 */
#include "reports/viewersettingsfile.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <QRegularExpression>

namespace {

// The number at the start of a line, blanks around it ignored; false when there is none.
bool leadingNumber(const QString &line, double &value)
{
    // At least one digit is required, so "-" or "abc" is no number, while text after the number is
    // allowed, as in "9 pt". Val alone returns just a double and could not report a missing
    // number.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    if (!number.match(line).hasMatch())
        return false;
    value = NumText::Val(line);
    return true;
}

// Takes the words True and False in any case, or a number, where anything but 0 is on; other text
// keeps the flag.
void readFlag(const QString &line, bool &flag)
{
    const QString word = line.trimmed();
    if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        flag = true;
        return;
    }
    if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        flag = false;
        return;
    }
    double value = 0;
    if (leadingNumber(line, value))
        flag = value != 0;
}

void readSize(const QString &line, double &size)
{
    double value = 0;
    if (leadingNumber(line, value) && value > 0 && value <= 2048)
        size = value;
}

void readWhole(const QString &line, int &target, int low, int high)
{
    double value = 0;
    if (!leadingNumber(line, value))
        return;
    // Rounding comes before the range test: with a high of 2, 2.5 becomes 2 and is taken, while
    // 2.6 becomes 3 and is refused. The test is made on the double because converting one outside
    // int's range is undefined.
    const double whole = NumText::roundHalfEven(value);
    if (whole >= low && whole <= high)
        target = int(whole);
}

void readName(const QString &line, QString &name)
{
    // A blank line would leave the font without a name, so the old one stays.
    if (!line.trimmed().isEmpty())
        name = line;
}

QString flagText(bool on)
{
    return NumText::Str(on ? -1 : 0);
}

void readFont(const QStringList &lines, int first, ViewerFont &font)
{
    // Null past the last line, so a file that ends inside a font still sets the fields it has.
    auto at = [&](int n) { return n < lines.size() ? &lines[n] : nullptr; };
    if (const QString *l = at(first))
        readName(*l, font.name);
    if (const QString *l = at(first + 1))
        readSize(*l, font.size);
    if (const QString *l = at(first + 2))
        readFlag(*l, font.bold);
    if (const QString *l = at(first + 3))
        readFlag(*l, font.italic);
    if (const QString *l = at(first + 4))
        readFlag(*l, font.underline);
}

void writeFont(QStringList &out, const ViewerFont &font)
{
    out << font.name << NumText::Str(font.size) << flagText(font.bold) << flagText(font.italic)
        << flagText(font.underline);
}

} // namespace

void ViewerSettingsFile::apply(const QStringList &lines, ViewerSettings &s)
{
    // Line n of the file is lines[n - 1].
    auto flag = [&](int n, bool &target) {
        if (n <= lines.size())
            readFlag(lines[n - 1], target);
    };
    readFont(lines, 0, s.heading);
    if (lines.size() >= 6)
        readWhole(lines[5], s.headingAlignment, 0, 2);
    readFont(lines, 6, s.grid);
    flag(12, s.sortDescending);
    flag(13, s.sortAscending);
    flag(14, s.totalRow);
    flag(15, s.gridLines);
    // Another number leaves the item checked before, so one item always stays checked.
    if (lines.size() >= 16)
        readWhole(lines[15], s.spacingItem, 1, 9);
    flag(17, s.fixedHeadings);
    flag(18, s.fixedNames);
    flag(19, s.markColumn);
    flag(20, s.minimum1);
    flag(21, s.minimum2);
    readFont(lines, 21, s.key);
    flag(27, s.sortOpponent);
    flag(28, s.printLandscape);
    // Taken as it stands, so unlike a font name an empty line clears the picture.
    if (lines.size() >= 29)
        s.rightPicture = lines[28];
    if (lines.size() >= 30)
        s.leftPicture = lines[29];
}

bool ViewerSettingsFile::read(const QString &path, ViewerSettings &settings, int &linesRead)
{
    QStringList lines;
    TextFileReader reader;
    linesRead = 0;
    // The lines are applied only after the whole file was read, so a failure leaves the settings
    // unchanged.
    if (!reader.readAllKeepingLetters(path, lines)) {
        m_errorNumber = reader.errorNumber();
        return false;
    }
    m_errorNumber = 0;
    linesRead = int(lines.size());
    apply(lines, settings);
    return true;
}

// Three fonts of 5 lines, 11 flags, 2 numbers and 2 pictures make the 30 lines of LineCount.
QStringList ViewerSettingsFile::lines(const ViewerSettings &s)
{
    QStringList out;
    writeFont(out, s.heading);
    out << NumText::Str(s.headingAlignment);
    writeFont(out, s.grid);
    out << flagText(s.sortDescending) << flagText(s.sortAscending) << flagText(s.totalRow) << flagText(s.gridLines);
    out << NumText::Str(s.spacingItem);
    out << flagText(s.fixedHeadings) << flagText(s.fixedNames) << flagText(s.markColumn) << flagText(s.minimum1)
        << flagText(s.minimum2);
    writeFont(out, s.key);
    out << flagText(s.sortOpponent) << flagText(s.printLandscape);
    out << s.rightPicture << s.leftPicture;
    return out;
}

bool ViewerSettingsFile::write(const QString &path, const ViewerSettings &settings)
{
    TextFileWriter writer;
    // A logo in a folder such as "Łódź Lions" would come back as "?ód? Lions" in the code page,
    // so such a file is written in UTF-8 behind its byte-order mark.
    if (!writer.writeLinesKeepingLetters(path, lines(settings))) {
        m_errorNumber = writer.errorNumber();
        return false;
    }
    m_errorNumber = 0;
    return true;
}
