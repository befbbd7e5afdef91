#include "import/delimitedplayerfile.h"

#include "platform/textfile.h"

namespace DelimitedPlayerFile {

namespace {

struct HeadingWord {
    const char *word;
    int entry;
};

// The words a spreadsheet's heading may use for each field, the sample's own headings among
// them, so that a file made from the sample maps every column it names.
constexpr HeadingWord HeadingWords[] = {
    {"NAME", NameEntry}, {"PLAYER", NameEntry},
    {"NO", NumberEntry}, {"#", NumberEntry}, {"##", NumberEntry},
    {"ADDRESS", AddressEntry},
    {"CITY", CityEntry},
    {"STATE", StateEntry},
    {"ZIP", ZipEntry}, {"ZIPCODE", ZipEntry},
    {"PHONE", PhoneEntry}, {"CELL", PhoneEntry},
    {"POS", PositionEntry}, {"POSITION", PositionEntry},
    {"NOTES", NotesEntry}, {"COLLEGE", NotesEntry}, {"HIGH SCHOOL", NotesEntry}, {"HS", NotesEntry},
    {"EMAIL", NotesEntry},
    {"GRADE", GradeEntry}, {"EXP", GradeEntry},
    {"AGE", AgeEntry},
    {"HEIGHT", HeightEntry}, {"HT", HeightEntry},
    {"WEIGHT", Category1Entry}, {"WT", Category1Entry}, {"CAT 1", Category1Entry},
    {"CAT2", Category2Entry},
    {"BIRTHDATE", BirthDateEntry}, {"DOB", BirthDateEntry}, {"BIRTH DATE", BirthDateEntry},
};

const char *const DefaultCaptions[NamedEntries] = {
    "Name", "Uniform #", "Address", "City", "State", "Zip", "Phone", "Position", "Notes", "",
    "Grade", "Age", "Height", "Other 1", "", "Birth Date",
};

QString withoutQuotes(const QString &line)
{
    QString text = line;
    text.remove(QChar('"'));
    return text;
}

} // namespace

QString sampleHeading()
{
    return QStringLiteral("Name, No, Address, City, State, Zip, Phone, Pos, Notes, Not Used, Grade, Age, Height, "
                          "Cat 1, Cat2, Birth Date");
}

QString defaultCaption(int entry)
{
    return entry >= 0 && entry < NamedEntries ? QString::fromLatin1(DefaultCaptions[entry]) : QString();
}

Layout Layout::standard()
{
    Layout layout;
    layout.resetColumns();
    for (int k = 0; k < NamedEntries; ++k)
        layout.caption[k] = defaultCaption(k);
    return layout;
}

void Layout::resetColumns()
{
    for (int k = 0; k < NamedEntries; ++k)
        column[k] = k;
}

std::optional<int> headingEntry(const QString &heading)
{
    const QString word = heading.trimmed().toUpper();
    for (const HeadingWord &w : HeadingWords)
        if (word == QLatin1String(w.word))
            return w.entry;
    return std::nullopt;
}

void applyHeadingLine(const QString &line, Source source, Layout &layout)
{
    layout.column.fill(NotUsedColumn);
    const QStringList headings = withoutQuotes(line).split(separator(source));
    for (int j = 0; j < headings.size() && j < EntryCount; ++j) {
        const QString heading = headings[j].trimmed();
        if (const auto entry = headingEntry(heading))
            layout.column[*entry] = j;
        if (j < NamedEntries)
            layout.caption[j] = heading;
    }
}

std::optional<QString> listLabel(const QString &line, Source source, bool nameHasComma, const Layout &layout)
{
    const QChar sep = separator(source);
    // Positions from 1, as the list rule counts them; 0 is "not found".
    auto find = [&](const QString &text, qsizetype from) { return text.indexOf(sep, from - 1) + 1; };

    qsizetype p1 = find(line, 1);
    if (p1 > 0 && source == Source::Comma && nameHasComma)
        p1 = find(line, p1 + 1);
    if (p1 == 0)
        return line.trimmed();

    const QString text = withoutQuotes(line);
    qsizetype p2 = find(text, p1 + 1);
    if (p2 > 0 && layout.column[NameEntry] == 1)
        p2 = find(text, p2 + 1);
    if (p2 == 0)
        return std::nullopt;
    const qsizetype length = nameHasComma ? p2 - 3 : p2 - 1;
    return text.left(qMax<qsizetype>(length, 0)).trimmed();
}

std::array<QString, EntryCount> readPlayerLine(const QString &line, Source source, bool nameHasComma,
                                               const Layout &layout)
{
    const QChar sep = separator(source);
    const QString text = withoutQuotes(line);
    std::array<QString, EntryCount> values;
    qsizetype pos = 0;
    bool usedUp = false;
    for (int k = 0; k < EntryCount && !usedUp; ++k) {
        qsizetype end = text.indexOf(sep, pos);
        const bool twoParts = nameHasComma && k < NamedEntries && layout.column[k] == 0;
        if (twoParts && end >= 0)
            end = text.indexOf(sep, end + 1);
        if (end < 0) {
            values[k] = text.mid(pos);
            usedUp = true;
        } else {
            values[k] = text.mid(pos, end - pos);
            pos = end + 1;
        }
    }
    return values;
}

QString fieldValue(const std::array<QString, EntryCount> &values, const Layout &layout, int entry)
{
    if (entry < 0 || entry >= NamedEntries)
        return QString();
    const int column = layout.column[entry];
    return column >= 0 && column < EntryCount ? values[column] : QString();
}

Listing listPlayers(const QString &path, Source source, bool headerInFirstLine, bool nameHasComma,
                    Layout &layout)
{
    Listing listing;
    TextFileReader reader;
    if (!reader.open(path)) {
        listing.status = FileStatus{reader.errorNumber(), reader.errorString()};
        return listing;
    }
    layout.resetColumns();
    QString line;
    bool first = true;
    while (!reader.atEnd()) {
        if (!reader.readLine(line)) {
            listing.status = FileStatus{reader.errorNumber(), reader.errorString()};
            break;
        }
        if (first && headerInFirstLine) {
            first = false;
            applyHeadingLine(line, source, layout);
            if (reader.atEnd())
                listing.failed = true;
            continue;
        }
        first = false;
        const auto label = listLabel(line, source, nameHasComma, layout);
        if (!label) {
            listing.failed = true;
            break;
        }
        listing.labels.append(*label);
    }
    listing.warning = reader.warningString();
    return listing;
}

std::optional<QString> playerLine(const QString &path, int index, bool headerInFirstLine)
{
    if (index < 0)
        return std::nullopt;
    const qint64 wanted = qint64(index) + (headerInFirstLine ? 1 : 0); // lines before it
    TextFileReader reader;
    if (!reader.open(path))
        return std::nullopt;
    QString line;
    for (qint64 n = 0; n <= wanted; ++n)
        if (reader.atEnd() || !reader.readLine(line))
            return std::nullopt;
    return line;
}

SampleWrite writeSampleFile(const QString &dataFolder, bool replaceExisting)
{
    SampleWrite result;
    const QString name = QString::fromLatin1(SampleFileName);
    result.path = FileNames::find(dataFolder, name);
    if (FileNames::existsNoCase(dataFolder, name) && !replaceExisting) {
        result.outcome = SampleWrite::Outcome::Exists;
        return result;
    }
    TextFileWriter writer;
    if (writer.writeLines(result.path, {sampleHeading()})) {
        result.outcome = SampleWrite::Outcome::Written;
    } else {
        result.outcome = SampleWrite::Outcome::Failed;
        result.status = FileStatus{writer.errorNumber(), writer.errorString()};
    }
    return result;
}

} // namespace DelimitedPlayerFile
