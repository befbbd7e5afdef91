#include "team/rosteroptions.h"

#include "platform/numtext.h"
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
    return {QStringLiteral("3"),   QStringLiteral("10"),  QStringLiteral("0.5"),   QStringLiteral("0.01"),
            QStringLiteral("0"),   QStringLiteral("0.125"), QStringLiteral("2.625"), QStringLiteral("1")};
}

RosterOptionsFile::ReadResult RosterOptionsFile::read(const QString &path, RosterOptions &options)
{
    ReadResult result;
    TextFileReader reader;
    if (!reader.open(FileNames::findPath(path)))
        return result;
    QString line;
    auto next = [&] { return !reader.atEnd() && reader.readLine(line); };

    for (bool &on : options.on) {
        if (!next())
            return result;
        on = truthOf(line);
    }

    std::array<int, RosterOptions::Categories> order{};
    std::array<bool, RosterOptions::Categories> seen{};
    for (int &category : order) {
        if (!next())
            return result;
        const double value = NumText::Val(line);
        if (value < 0 || value > RosterOptions::Categories - 1 || value != NumText::Int(value))
            return result;
        category = int(value);
        // An order that names a category twice would leave another one out of the report.
        if (seen[category])
            return result;
        seen[category] = true;
    }
    options.order = order;
    result.orderComplete = true;

    if (!next())
        return result;
    const double size = NumText::Val(line);
    if (!(size > 0) || size > 2048)
        return result;
    options.fontSize = size;
    if (!next())
        return result;
    if (!line.isEmpty())
        options.fontName = line;
    for (bool *flag : {&options.fontBold, &options.fontItalic, &options.fontUnderline, &options.fontStrikethru}) {
        if (!next())
            return result;
        *flag = truthOf(line);
    }
    if (!next())
        return result;
    const double colour = NumText::Val(line);
    if (colour < 0 || colour > 0xFFFFFF)
        return result;
    options.fontColour = qint64(colour);

    for (QString &label : options.labels) {
        if (!next())
            return result;
        label = line;
    }
    if (!next())
        return result;
    options.center = truthOf(line);
    result.complete = true;
    return result;
}

bool RosterOptionsFile::write(const QString &path, const RosterOptions &options, int *errorNumber)
{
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
        return true;
    if (errorNumber)
        *errorNumber = writer.errorNumber();
    return false;
}

QString RosterOptionsFile::readTitle(const QString &path)
{
    TextFileReader reader;
    QString title;
    if (!reader.open(FileNames::findPath(path)) || reader.atEnd() || !reader.readLine(title))
        return QString();
    return title;
}

bool RosterOptionsFile::writeTitle(const QString &path, const QString &title, int *errorNumber)
{
    TextFileWriter writer;
    if (writer.writeLines(FileNames::findPath(path), {title}))
        return true;
    if (errorNumber)
        *errorNumber = writer.errorNumber();
    return false;
}

QString RosterOptionsFile::defaultTitle(const QString &seasonYear, const QString &teamName)
{
    QString season = seasonYear;
    while (season.endsWith(QLatin1Char(' ')))
        season.chop(1);
    return season + QStringLiteral(" Team Roster for ") + teamName;
}
