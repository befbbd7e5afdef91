/*
 * Turns the roster dialog's choices into plain lines of text and back. A line carries no name, so
 * its position alone gives its meaning, and read and write must keep the same order: column flags,
 * category order, font, label texts, centring. A read stops at the first missing or bad line and
 * reports where. The title functions handle a separate one-line file.
 */
#include "team/rosteroptions.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"

namespace {

// "True", or a number other than 0.
bool truthOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    return NumText::Val(t) != 0;
}

} // namespace

std::array<QString, RosterOptions::LabelSettings> RosterOptions::resetLabels()
{
    // The numbers equal a new object's, but some texts differ ("0.5" here, ".5" there), so
    // comparing texts tells the two apart.
    return {QStringLiteral("3"),   QStringLiteral("10"),  QStringLiteral("0.5"),   QStringLiteral("0.01"),
            QStringLiteral("0"),   QStringLiteral("0.125"), QStringLiteral("2.625"), QStringLiteral("1")};
}

RosterOptionsFile::ReadResult RosterOptionsFile::read(const QString &path, RosterOptions &options)
{
    ReadResult result;
    TextFileReader reader;
    if (!reader.open(FileNames::findPath(path))) {
        result.status = {reader.errorNumber(), reader.errorString()};
        return result;
    }
    QString line;
    auto next = [&] { return !reader.atEnd() && reader.readLine(line); };
    const auto stopped = [&](int number, int lineNumber) {
        result.status = {number, QStringLiteral("%1: line %2").arg(path).arg(lineNumber)};
        return result;
    };
    const auto missing = [&] {
        const int number = reader.errorNumber() ? reader.errorNumber() : int(RunError::InputPastEnd);
        return stopped(number, reader.lineNumber() + 1);
    };
    const auto bad = [&] { return stopped(NumText::TypeMismatchError, reader.lineNumber()); };

    // Flags go straight into `options`: a file ending after four lines has already changed four of
    // them.
    for (bool &on : options.on) {
        if (!next())
            return missing();
        on = truthOf(line);
    }

    // Gathered apart from `options`, so a failure at any line leaves the old order whole.
    std::array<int, RosterOptions::Categories> order{};
    std::array<bool, RosterOptions::Categories> seen{};
    for (int &category : order) {
        if (!next())
            return missing();
        const double value = NumText::Val(line);
        // The range test must precede the conversion, as the result indexes `seen`: 14 passes, 15
        // and 3.5 do not.
        if (value < 0 || value > RosterOptions::Categories - 1 || value != NumText::Int(value))
            return bad();
        category = int(value);
        // An order that names a category twice would leave another one out of the report.
        if (seen[category])
            return bad();
        seen[category] = true;
    }
    options.order = order;
    // Set before the font is read, so a later failure still tells the caller that the order is
    // usable.
    result.orderComplete = true;

    if (!next())
        return missing();
    const double size = NumText::Val(line);
    // The negated test also refuses a NaN, which `size <= 0` would let through.
    if (!(size > 0) || size > 2048)
        return bad();
    options.fontSize = size;
    if (!next())
        return missing();
    // An empty line is no error here; the font name already held stays.
    if (!line.isEmpty())
        options.fontName = line;
    for (bool *flag : {&options.fontBold, &options.fontItalic, &options.fontUnderline, &options.fontStrikethru}) {
        if (!next())
            return missing();
        *flag = truthOf(line);
    }
    if (!next())
        return missing();
    const double colour = NumText::Val(line);
    // The top value is 255 + 255 * 256 + 255 * 65536 = 16777215, white.
    if (colour < 0 || colour > 0xFFFFFF)
        return bad();
    options.fontColour = qint64(colour);

    for (QString &label : options.labels) {
        if (!next())
            return missing();
        label = line;
    }
    if (!next())
        return missing();
    options.center = truthOf(line);
    // Lines after the centring flag are not looked at, so a longer file still reads as complete.
    return result;
}

FileStatus RosterOptionsFile::write(const QString &path, const RosterOptions &options)
{
    // 15 flags, 15 order numbers, 7 font lines, 8 labels and the centring flag make the 46 lines.
    QStringList lines;
    for (bool on : options.on)
        lines << NumText::BoolText(on);
    for (int category : options.order)
        lines << NumText::Str(category);
    lines << NumText::Str(options.fontSize) << options.fontName << NumText::BoolText(options.fontBold)
          << NumText::BoolText(options.fontItalic) << NumText::BoolText(options.fontUnderline)
          << NumText::BoolText(options.fontStrikethru) << NumText::Str(options.fontColour);
    for (const QString &label : options.labels)
        lines << label;
    lines << NumText::BoolText(options.center);

    TextFileWriter writer;
    if (writer.writeLines(FileNames::findPath(path), lines))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}

QString RosterOptionsFile::readTitle(const QString &path)
{
    TextFileReader reader;
    QString title;
    if (!reader.open(FileNames::findPath(path)) || reader.atEnd() || !reader.readLine(title))
        return QString();
    return title;
}

FileStatus RosterOptionsFile::writeTitle(const QString &path, const QString &title)
{
    TextFileWriter writer;
    if (writer.writeLines(FileNames::findPath(path), {title}))
        return {};
    return {writer.errorNumber(), writer.errorString()};
}

QString RosterOptionsFile::defaultTitle(const QString &seasonYear, const QString &teamName)
{
    QString season = seasonYear;
    // "2024 " becomes "2024", so a single blank stands before "Team".
    while (season.endsWith(QLatin1Char(' ')))
        season.chop(1);
    return season + QStringLiteral(" Team Roster for ") + teamName;
}
