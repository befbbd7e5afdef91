#include "import/delimitedplayerfile.h"

#include "platform/cp1252.h"
#include "platform/textfile.h"

#include <QFile>
#include <QStringDecoder>

namespace DelimitedPlayerFile {

namespace {

struct HeadingWord {
    const char *word;
    int entry;
};

// The words a spreadsheet's heading may use for each field, the sample's own headings among
// them, so that a file made from the sample maps every column it names; and the roster
// report's headings ("Number", "Category 1", "Category 2", "Date of Birth"), so that a roster
// exported from a team comes back into another with every field it holds.
constexpr HeadingWord HeadingWords[] = {
    {"NAME", NameEntry}, {"PLAYER", NameEntry},
    {"NO", NumberEntry}, {"#", NumberEntry}, {"##", NumberEntry}, {"NUMBER", NumberEntry},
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
    {"WEIGHT", Category1Entry}, {"WT", Category1Entry}, {"CAT 1", Category1Entry}, {"CATEGORY 1", Category1Entry},
    {"CAT2", Category2Entry}, {"CATEGORY 2", Category2Entry},
    {"BIRTHDATE", BirthDateEntry}, {"DOB", BirthDateEntry}, {"BIRTH DATE", BirthDateEntry},
    {"DATE OF BIRTH", BirthDateEntry},
};

const char *const DefaultCaptions[NamedEntries] = {
    "Name", "Uniform #", "Address", "City", "State", "Zip", "Phone", "Position", "Notes", "",
    "Grade", "Age", "Height", "Other 1", "", "Birth Date",
};

// A quoted cell broken over more lines than this is taken to be a stray quote: the record
// ends there rather than swallowing the players below it.
constexpr int MaxLinesInRecord = 50;

const QString StoredLineBreak = QStringLiteral("<CF>");

// A line break inside a spreadsheet's quoted cell, as splitRecord keeps it.
constexpr QChar CellLineBreak = QChar(u'\n');

// A cell broken over lines: the notes keep each break in the team file's stored form, which the
// team window shows as a line break; a name, an address or any other one-line field takes a
// blank for it ("14 Oak St" over "Apt 2" is "14 Oak St Apt 2").
QString settleLineBreaks(QString value, bool notes)
{
    if (!value.contains(CellLineBreak))
        return value;
    if (notes)
        return value.replace(CellLineBreak, StoredLineBreak);
    QStringList parts = value.split(CellLineBreak);
    for (QString &part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// Control characters are no text of a roster: a DOS end-of-file mark (Ctrl+Z) after the last
// line, or the NUL bytes of a damaged export, would come in as a player whose name shows as
// nothing, or as part of a name. TAB stays: it separates the values of a TAB roster.
void dropControls(QString &line)
{
    line.removeIf([](QChar c) { return c.unicode() < 0x20 && c != QLatin1Char('\t'); });
}

struct SplitRecord {
    QStringList fields;
    bool openQuote = false; // the record ended inside a quoted field
};

// Cuts a record at the separators outside double quotes, as spreadsheets write them: a field
// that begins with a quote runs to the closing quote, "" inside it standing for one quote and
// a line break kept as CellLineBreak; any text after the closing quote stays.
// A quote inside an unquoted field is text.
SplitRecord splitRecord(const QString &record, QChar sep)
{
    SplitRecord out;
    QString field;
    bool fieldStart = true;
    bool quoted = false;
    const qsizetype n = record.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = record[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && record[i + 1] == u'"') {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == u'\r' && i + 1 < n && record[i + 1] == u'\n') {
                field += CellLineBreak;
                ++i;
            } else {
                field += c;
            }
        } else if (c == sep) {
            out.fields << field;
            field.clear();
            fieldStart = true;
        } else if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else {
            field += c;
            fieldStart = false;
        }
    }
    out.fields << field;
    out.openQuote = quoted;
    return out;
}

// Reads a delimited file record by record. The encoding is found first: UTF-16 when the file
// begins with its byte-order mark (a spreadsheet's "Unicode Text", TAB-separated); UTF-8 when
// it begins with its mark, or when it holds bytes above 127 that all read as UTF-8
// (spreadsheets save so by default); Windows-1252 otherwise. A quoted field broken over lines
// is joined into one record.
class RecordReader {
public:
    bool open(const QString &path)
    {
        if (!m_reader.open(path))
            return false;
        QByteArrayView first;
        if (!m_reader.atEnd() && m_reader.readLineBytes(first)) {
            if (first.startsWith("\xFF\xFE"))
                return readUtf16(QStringDecoder::Utf16LE);
            if (first.startsWith("\xFE\xFF"))
                return readUtf16(QStringDecoder::Utf16BE);
        }
        if (!m_reader.seek(0))
            return false;
        m_utf8 = detectUtf8();
        if (!m_reader.seek(0))
            return false;
        m_first = true;
        return true;
    }
    bool atEnd() { return m_utf16 ? m_next >= m_lines.size() : m_reader.atEnd(); }
    bool readRecord(QString &record)
    {
        if (!readLine(record))
            return false;
        if (!splitRecord(record, m_sep).openQuote)
            return true;
        // A quoted value broken over lines runs to its closing quote. One that does not close
        // by the file's end, or within MaxLinesInRecord lines, was a stray quote: its line is a
        // record of its own, and the players below it are read as theirs.
        const qint64 after = mark();
        QString joined = record, line;
        for (int n = 1; n < MaxLinesInRecord && !atEnd(); ++n) {
            if (!readLine(line))
                return false;
            joined += QStringLiteral("\r\n") + line;
            if (!splitRecord(joined, m_sep).openQuote) {
                record = joined;
                return true;
            }
        }
        return rewind(after);
    }
    void setSeparator(QChar sep) { m_sep = sep; }
    // Where the next line begins, and reading on from there.
    qint64 mark() { return m_utf16 ? qint64(m_next) : m_reader.position(); }
    bool rewind(qint64 where)
    {
        if (!m_utf16)
            return m_reader.seek(where);
        m_next = qsizetype(where);
        return true;
    }
    FileStatus status() const
    {
        return m_failure.ok() ? FileStatus{m_reader.errorNumber(), m_reader.errorString()} : m_failure;
    }
    QString warning() const { return m_reader.warningString(); }

private:
    static bool hasMark(QByteArrayView bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }

    bool detectUtf8()
    {
        bool high = false;
        bool first = true;
        QByteArrayView bytes;
        while (!m_reader.atEnd()) {
            if (!m_reader.readLineBytes(bytes))
                return false;
            if (first && hasMark(bytes))
                return true;
            first = false;
            bool ascii = true;
            for (char b : bytes)
                ascii = ascii && uchar(b) < 0x80;
            if (ascii)
                continue;
            high = true;
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            (void)QString(utf8.decode(bytes));
            if (utf8.hasError())
                return false;
        }
        return high;
    }
    // The whole file, decoded at once: its lines end in two-byte characters, which the byte
    // reader would cut in the middle. Lines end as the byte reader ends them.
    bool readUtf16(QStringDecoder::Encoding encoding)
    {
        QFile file(m_reader.path());
        if (!file.open(QIODevice::ReadOnly)) {
            m_failure = FileStatus::failure(57, m_reader.path());
            return false;
        }
        const QByteArray bytes = file.readAll();
        QStringDecoder decoder(encoding);
        QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
        if (text.endsWith(QChar('\n')))
            text.chop(1);
        m_lines = text.isEmpty() ? QStringList() : text.split(QChar('\n'));
        m_next = 0;
        m_utf16 = true;
        return true;
    }
    bool readLine(QString &line)
    {
        if (m_utf16) {
            if (m_next >= m_lines.size()) {
                line.clear();
                m_failure = FileStatus::failure(62, m_reader.path());
                return false;
            }
            line = m_lines.at(m_next++);
            dropControls(line);
            return true;
        }
        QByteArrayView bytes;
        if (!m_reader.readLineBytes(bytes)) {
            line.clear();
            return false;
        }
        if (m_first && m_utf8 && hasMark(bytes))
            bytes = bytes.sliced(3);
        m_first = false;
        line = m_utf8 ? QString::fromUtf8(bytes) : Cp1252::decode(bytes.data(), bytes.size());
        dropControls(line);
        return true;
    }

    TextFileReader m_reader;
    QChar m_sep = QChar(',');
    bool m_utf8 = false;
    bool m_first = true;
    bool m_utf16 = false;
    QStringList m_lines; // a UTF-16 file's lines
    qsizetype m_next = 0;
    FileStatus m_failure;
};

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
    scoreIt = false;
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
    layout.column.fill(NoColumn);
    const QStringList headings = splitRecord(line, separator(source)).fields;
    for (int j = 0; j < headings.size() && j < EntryCount; ++j) {
        const QString heading = settleLineBreaks(headings[j], false).trimmed();
        if (const auto entry = headingEntry(heading))
            layout.column[*entry] = j;
        if (j < NamedEntries)
            layout.caption[j] = heading;
    }
}

bool isScoreItVersionLine(const QString &record, Source source)
{
    if (source != Source::Comma)
        return false;
    const QStringList fields = splitRecord(record, separator(source)).fields;
    return fields.size() == 1 && fields.constFirst().trimmed().compare(QLatin1String("V0.01"), Qt::CaseInsensitive) == 0;
}

// A Score-it roster names its columns by its form, not by a heading line: its name and uniform
// number feed those fields; its position code (a number or "S") and its flag are no field.
static void applyScoreItLayout(Layout &layout)
{
    layout.column.fill(NoColumn);
    layout.column[NameEntry] = 0;
    layout.column[NumberEntry] = 1;
    for (int k = 0; k < NamedEntries; ++k)
        layout.caption[k] = defaultCaption(k);
    layout.scoreIt = true;
}

QString listLabel(const QString &line, Source source, bool nameHasComma, const Layout &layout)
{
    const QChar sep = separator(source);
    // A Score-it roster quotes every name, its comma included.
    nameHasComma = nameHasComma && !layout.scoreIt;
    QStringList fields = splitRecord(line, sep).fields;
    for (QString &field : fields)
        field = settleLineBreaks(field, false);
    // The separator after the name: after its second part for a comma-separated two-part name.
    // "Name contains ," is about commas: in a TAB-separated file a comma separates nothing.
    // A name a spreadsheet quoted ("Reed, Amos") holds its comma already: its second part is
    // in it, and the value after it is the next field.
    nameHasComma = nameHasComma && source == Source::Comma && !fields.constFirst().contains(sep);
    const qsizetype p1 = nameHasComma ? 2 : 1;
    if (fields.size() <= p1)
        return fields.join(sep).trimmed();
    // The label runs to the next separator, one further when the name stands in column 1. A
    // short line (a name and a number alone) has none there: its label runs to its end, so
    // a roster of fewer columns lists every player instead of stopping at the first one.
    const qsizetype p2 = p1 + 1 + (layout.column[NameEntry] == 1 ? 1 : 0);
    QString label = fields.mid(0, p2).join(sep);
    if (nameHasComma && fields.size() >= p2)
        label.chop(2);
    return label.trimmed();
}

std::array<QString, EntryCount> readPlayerLine(const QString &line, Source source, bool nameHasComma,
                                               const Layout &layout)
{
    const QChar sep = separator(source);
    const QStringList fields = splitRecord(line, sep).fields;
    nameHasComma = nameHasComma && source == Source::Comma && !layout.scoreIt;
    std::array<QString, EntryCount> values;
    qsizetype next = 0;
    for (int k = 0; k < EntryCount && next < fields.size(); ++k) {
        QString value = fields[next++];
        // A quoted name that holds the comma is both its parts already.
        const bool twoParts = nameHasComma && k < NamedEntries && layout.column[k] == 0 && !value.contains(sep);
        if (twoParts && next < fields.size())
            value += sep + fields[next++];
        values[k] = value;
    }
    // A Score-it roster's position code and flag are no field: shown, they stood beside
    // "Address" and "City" as if they were.
    if (layout.scoreIt)
        for (int k = NumberEntry + 1; k < EntryCount; ++k)
            values[k].clear();
    for (int k = 0; k < EntryCount; ++k)
        values[k] = settleLineBreaks(values[k], k == layout.column[NotesEntry]);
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
    RecordReader reader;
    reader.setSeparator(separator(source));
    if (!reader.open(path)) {
        listing.status = reader.status();
        return listing;
    }
    layout.resetColumns();
    QString line;
    bool first = true;
    while (!reader.atEnd()) {
        if (!reader.readRecord(line)) {
            listing.status = reader.status();
            break;
        }
        // The stat viewer's Score-it roster: read as a heading line, its version line named no
        // column, so every player came in without a name. Its version and team lines are no
        // players, whether or not "Header in 1st Line" is ticked.
        if (first && isScoreItVersionLine(line, source)) {
            first = false;
            applyScoreItLayout(layout);
            if (reader.atEnd() || !reader.readRecord(line)) {
                listing.status = reader.status();
                listing.failed = listing.status.ok();
                break;
            }
            if (reader.atEnd())
                listing.failed = true;
            continue;
        }
        if (first && headerInFirstLine) {
            first = false;
            applyHeadingLine(line, source, layout);
            if (reader.atEnd())
                listing.failed = true;
            continue;
        }
        first = false;
        listing.labels.append(listLabel(line, source, nameHasComma, layout));
    }
    // A file of no lines has no heading line either, let alone a player line after it.
    if (first && headerInFirstLine && listing.status.ok())
        listing.failed = true;
    listing.warning = reader.warning();
    return listing;
}

std::optional<QString> playerLine(const QString &path, int index, bool headerInFirstLine, Source source)
{
    if (index < 0)
        return std::nullopt;
    qint64 wanted = qint64(index) + (headerInFirstLine ? 1 : 0); // records before it
    RecordReader reader;
    reader.setSeparator(separator(source));
    if (!reader.open(path))
        return std::nullopt;
    QString line;
    for (qint64 n = 0; n <= wanted; ++n) {
        if (reader.atEnd() || !reader.readRecord(line))
            return std::nullopt;
        if (n == 0 && isScoreItVersionLine(line, source))
            wanted = qint64(index) + 2; // its version and team lines
    }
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
