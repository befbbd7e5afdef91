/*
 * Checks how delimited roster text becomes player values. Pure string cases run from data tables,
 * file cases use stored samples or bytes written into a temporary folder. Most tests begin with
 * Layout::standard(), where entry k reads column k. A heading line then rewrites that layout, and
 * the same layout object has to go on to readPlayerLine and fieldValue, because the values come
 * back by column and only the layout knows which field each column holds. listPlayers and
 * playerLine must also count records alike, since a list index is used to fetch the line.
 */
#include "import/delimitedplayerfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace DelimitedPlayerFile;
using Columns = QList<int>; // the columns of entries 0 to 15

// QTest keeps each table cell in a QVariant, so the enum has to be a known metatype for addColumn
// and QFETCH. The macro belongs at global scope with the fully qualified name, which is why it
// stands outside the namespace below.
Q_DECLARE_METATYPE(DelimitedPlayerFile::Source)

namespace {

// TEST_DATA_DIR is joined to "/" by literal concatenation, so the build has to define it as a
// quoted string, not as a bare path.
QString dataFile(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name);
}

// Copies the layout's columns into the same list type as the expected values, so QCOMPARE checks
// the length along with each column.
Columns columnsOf(const Layout &layout)
{
    return Columns(layout.column.begin(), layout.column.end());
}

// Entry k reads column k, except those given, which read no column.
Columns standardExcept(std::initializer_list<int> notUsed)
{
    // Built from column numbers 0 to NamedEntries - 1, then the given entries are blanked. An
    // entry passed in must be below NamedEntries, since it indexes the list directly. With
    // {NotUsedEntry}, every other entry k still holds k.
    Columns columns;
    for (int k = 0; k < NamedEntries; ++k)
        columns.append(k);
    for (int k : notUsed)
        columns[k] = NoColumn;
    return columns;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // The marker text keeps a file that cannot be opened from comparing equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The heading line, the list label and the reading of one player line of a roster saved from a
// spreadsheet, and the sample file the dialog writes.
class TestDelimitedPlayerFile : public QObject {
    Q_OBJECT
private slots:
    // Headings are trimmed, quotes read as spreadsheets write them, the last heading read and the
    // sample's own headings known, so the sample's heading line maps every field it names.
    void headingLine_data()
    {
        // The names and types given here must match the QFETCH lines of headingLine, and each row
        // must stream its cells in this order.
        QTest::addColumn<QString>("line");
        QTest::addColumn<Source>("source");
        QTest::addColumn<Columns>("columns");

        // Every field of the sample's heading to its own column (Age, Cat 1, Cat2, Birth Date too);
        // "Not Used" names no field.
        QTest::newRow("sample heading") << sampleHeading() << Source::Comma << standardExcept({NotUsedEntry});
        // The expected list starts with no columns at all, although headingLine starts from the
        // standard layout: a heading line has to clear every field it does not name, not just set
        // the ones it does.
        Columns threeHeadings(NamedEntries, NoColumn);
        threeHeadings[NameEntry] = 0;
        threeHeadings[PositionEntry] = 1;
        threeHeadings[BirthDateEntry] = 2; // the last heading counts
        QTest::newRow("last heading read") << "NAME,POS,DOB" << Source::Comma << threeHeadings;
        // PHONE in column 1 and CELL in column 2 both name the phone field, so the expected column
        // is 2. NOTES keeps its own place, column 3.
        Columns phones(NamedEntries, NoColumn);
        phones[NameEntry] = 0;
        phones[PhoneEntry] = 2; // the later heading wins
        phones[NotesEntry] = 3;
        QTest::newRow("two headings for one field") << "NAME,PHONE,CELL,NOTES" << Source::Comma << phones;
        Columns quoted(NamedEntries, NoColumn);
        quoted[NameEntry] = 0;
        quoted[NumberEntry] = 1;
        quoted[PositionEntry] = 2;
        QTest::newRow("quoted headings") << "\"Name\",\"No\",\"Pos\"" << Source::Comma << quoted;
        // "name" in column 0 and "Player" in column 2 are both words for the name, so the later
        // one gives 2. "NO" in column 1 shows that letter case does not matter.
        QTest::newRow("letter case and TAB") << "name\tNO\tPlayer" << Source::Tab << [] {
            Columns c(NamedEntries, NoColumn);
            c[NameEntry] = 2;
            c[NumberEntry] = 1;
            return c;
        }();
        // With TAB as the separator the whole line is one heading, "NAME,NO", which matches no
        // known word, so no field gets a column.
        QTest::newRow("comma under TAB is no separator") << "NAME,NO" << Source::Tab
                                                         << Columns(NamedEntries, NoColumn);
        // Sixteen commas put HT in column 16, the last column that is read. DOB falls in column
        // 17, so the birth date stays without a column.
        QTest::newRow("seventeenth heading read, eighteenth not")
            << ",,,,,,,,,,,,,,,,HT,DOB" << Source::Comma << [] {
                   Columns c(NamedEntries, NoColumn);
                   c[HeightEntry] = 16;
                   return c;
               }();
        // Even an empty heading line takes effect: it names nothing, so the standard columns are
        // cleared rather than kept.
        QTest::newRow("empty line") << "" << Source::Comma << Columns(NamedEntries, NoColumn);
    }
    void headingLine()
    {
        QFETCH(QString, line);
        QFETCH(Source, source);
        QFETCH(Columns, columns);
        Layout layout = Layout::standard();
        // The layout is changed in place. Because it starts as the standard one, a field that
        // wrongly kept its old column would show up in the comparison.
        applyHeadingLine(line, source, layout);
        QCOMPARE(columnsOf(layout), columns);
    }

    void headingCaptions()
    {
        Layout layout = Layout::standard();
        // Captions are stored by column, not by field, so caption[2] is the third heading whatever
        // field it names. Quotes and the blanks around a heading are taken off first.
        applyHeadingLine("\"Player\", Uniform , Street", Source::Comma, layout);
        QCOMPARE(layout.caption[0], QStringLiteral("Player"));
        QCOMPARE(layout.caption[1], QStringLiteral("Uniform"));
        QCOMPARE(layout.caption[2], QStringLiteral("Street"));
        QCOMPARE(layout.caption[3], defaultCaption(3)); // headings not there leave captions alone
        // A later Browse sets the columns back and keeps the captions.
        layout.resetColumns();
        // After the reset entry k reads column k again, the unused entry included, hence the empty
        // exception list.
        QCOMPARE(columnsOf(layout), standardExcept({}));
        QCOMPARE(layout.caption[0], QStringLiteral("Player"));
    }

    void headingWords_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<int>("entry");
        QTest::newRow("name") << "name" << int(NameEntry);
        QTest::newRow("blanks around") << "  Zip  " << int(ZipEntry);
        QTest::newRow("high school") << "High School" << int(NotesEntry);
        QTest::newRow("age") << "Age" << int(AgeEntry);
        QTest::newRow("cat 1") << "Cat 1" << int(Category1Entry);
        // A weight heading shares the first category field with "Cat 1"; there is no separate
        // weight entry in this table.
        QTest::newRow("weight") << "WT" << int(Category1Entry);
        QTest::newRow("cat2") << "Cat2" << int(Category2Entry);
        QTest::newRow("birth date") << "Birth Date" << int(BirthDateEntry);
        QTest::newRow("dob") << "dob" << int(BirthDateEntry);
        QTest::newRow("not used") << "Not Used" << -1;
        // Only blanks around a heading are dropped. The blank inside "Cat 2" counts, so it does
        // not match "Cat2", while "Cat 1" is known with its blank.
        QTest::newRow("cat 2 with a blank") << "Cat 2" << -1;
    }
    void headingWords()
    {
        QFETCH(QString, heading);
        QFETCH(int, entry);
        // headingEntry returns an optional, and -1 stands in the table for a heading that names no
        // field.
        QCOMPARE(headingEntry(heading).value_or(-1), entry);
    }

    void listLabels_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("nameHasComma");
        QTest::addColumn<int>("nameColumn");
        QTest::addColumn<QString>("label");

        QTest::newRow("name and number") << "Smith,12,1 Main St" << Source::Comma << false << 0 << "Smith,12";
        // For two-part names the expected labels fit a cut two characters before the third comma.
        // That comma is at position 12 here, giving the 10 characters "Smith,John"; in the next
        // row it is at 13, giving 11 characters and so a trailing comma.
        QTest::newRow("two-part name, one digit") << "Smith,John,2,WR" << Source::Comma << true << 0 << "Smith,John";
        QTest::newRow("two-part name, two digits")
            << "Smith,John,12,WR" << Source::Comma << true << 0 << "Smith,John,";
        // A line that ends before the label's separator is listed to its end.
        QTest::newRow("name and number alone") << "Smith,12" << Source::Comma << false << 0 << "Smith,12";
        QTest::newRow("name and an empty number") << "Smith," << Source::Comma << false << 0 << "Smith,";
        QTest::newRow("TAB, name and number alone") << "Lee\t9" << Source::Tab << false << 0 << "Lee\t9";
        QTest::newRow("no separator, trimmed") << "  Smith  " << Source::Comma << false << 0 << "Smith";
        QTest::newRow("empty line") << "" << Source::Comma << false << 0 << "";
        // No third comma follows the 7, so the end of the line takes its place: 12 characters less
        // two gives "Smith,John", the same label as when more values follow.
        QTest::newRow("two-part name and a number alone")
            << "Smith,John,7" << Source::Comma << true << 0 << "Smith,John";
        QTest::newRow("two-part name, one comma") << " Smith,John " << Source::Comma << true << 0 << "Smith,John";
        // The comma inside the quotes separates nothing, so the label still runs to the value
        // after the name. The quotes themselves are not shown.
        QTest::newRow("quoted comma") << "\"Smith, John\",2,WR" << Source::Comma << false << 0 << "Smith, John,2";
        QTest::newRow("quoted line alone") << "\"Smith, John\"" << Source::Comma << false << 0 << "Smith, John";
        QTest::newRow("quoted, two-part name") << "\"Smith\",\"John\",\"2\",WR" << Source::Comma << true << 0
                                               << "Smith,John";
        QTest::newRow("TAB") << "Lee\t9\tRB" << Source::Tab << false << 0 << "Lee\t9";
        // "Name contains ," is about commas: a TAB-separated line lists as without it.
        QTest::newRow("TAB, name contains a comma") << "Lee, Ann\t7\tQB" << Source::Tab << true << 0
                                                    << "Lee, Ann\t7";
        // The label starts at the beginning of the line and ends with the value after the name.
        // With the name in column 1 it therefore covers columns 0 to 2 and leaves out "x".
        QTest::newRow("name in column 1") << "12,Smith,WR,x" << Source::Comma << false << 1 << "12,Smith,WR";
        QTest::newRow("name in column 1, short line") << "12,Smith,WR" << Source::Comma << false << 1
                                                     << "12,Smith,WR";
        QTest::newRow("name in column 1, two-part name, short line")
            << "12,Smith,John" << Source::Comma << true << 1 << "12,Smith,John";
    }
    void listLabels()
    {
        QFETCH(QString, line);
        QFETCH(Source, source);
        QFETCH(bool, nameHasComma);
        QFETCH(int, nameColumn);
        QFETCH(QString, label);
        Layout layout = Layout::standard();
        // Only the name column differs from the standard layout, as it would after a heading line
        // that puts the name elsewhere.
        layout.column[NameEntry] = nameColumn;
        QCOMPARE(listLabel(line, source, nameHasComma, layout), label);
    }

    void playerLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Source>("source");
        QTest::addColumn<bool>("nameHasComma");
        QTest::addColumn<QStringList>("values"); // the first values; the rest are empty

        QTest::newRow("short line") << "Smith,12" << Source::Comma << false << QStringList{"Smith", "12"};
        // Unlike headings and list labels, the values are not trimmed here, so a caller that needs
        // them without blanks has to trim them itself.
        QTest::newRow("blanks kept") << " Smith , 12 " << Source::Comma << false << QStringList{" Smith ", " 12 "};
        QTest::newRow("quoted comma stays in its value")
            << "\"Smith, John\",\"2\"" << Source::Comma << false << QStringList{"Smith, John", "2"};
        QTest::newRow("doubled quotes") << "\"Jamal \"\"JJ\"\" Carter\",3,\"\"" << Source::Comma << false
                                        << QStringList{"Jamal \"JJ\" Carter", "3", ""};
        // A quote is special only as the first character of a value. Later in the value it is
        // ordinary text, which lets nicknames in quotes come through unquoted cells.
        QTest::newRow("quote inside a value is text") << "Jamal \"JJ\" Carter,3" << Source::Comma << false
                                                      << QStringList{"Jamal \"JJ\" Carter", "3"};
        // Text between the closing quote and the next separator is appended to the value, so
        // "Smith" and " Jr" become one name and nothing is lost.
        QTest::newRow("text after the closing quote") << "\"Smith\" Jr,3" << Source::Comma << false
                                                      << QStringList{"Smith Jr", "3"};
        // The notes keep a cell's line break in its stored form; any other field takes a blank.
        QTest::newRow("line break in a quoted value")
            << "Lee,4,\"one\r\ntwo\",,,,,,\"a\r\nb\"" << Source::Comma << false
            << QStringList{"Lee", "4", "one two", "", "", "", "", "", "a<CF>b"};
        // The CR LF pair becomes a single blank, not two.
        QTest::newRow("line break in a quoted name") << "\"Kai\r\nLong\",4" << Source::Comma << false
                                                     << QStringList{"Kai Long", "4"};
        // Without a closing quote the value runs to the end of the line, taking the comma with it:
        // "4,5" is one value here, not two.
        QTest::newRow("quote never closed") << "Lee,\"4,5" << Source::Comma << false << QStringList{"Lee", "4,5"};
        QTest::newRow("quoted TAB") << "\"Lee\tSam\"\t4" << Source::Tab << false << QStringList{"Lee\tSam", "4"};
        // The first two values are joined with their comma, and each later one moves one place
        // left, so "2" is read as the number and not as the address.
        QTest::newRow("two-part name") << "Smith,John,2,WR" << Source::Comma << true
                                       << QStringList{"Smith,John", "2", "WR"};
        QTest::newRow("two-part name without its second part")
            << "Smith" << Source::Comma << true << QStringList{"Smith"};
        QTest::newRow("TAB keeps commas") << "Smith, John\t2" << Source::Tab << false
                                          << QStringList{"Smith, John", "2"};
        // The option changes nothing under TAB. Joining values here would pull the number into the
        // name and shift the position.
        QTest::newRow("TAB, name contains a comma") << "Smith, John\t2\tWR" << Source::Tab << true
                                                    << QStringList{"Smith, John", "2", "WR"};
        // Each value equals its column number, 0 to 16, so a shifted or dropped column is seen at
        // once. The two extra values, 17 and 18, must not reach the result.
        QStringList many;
        for (int i = 0; i < EntryCount; ++i)
            many.append(QString::number(i));
        QTest::newRow("columns after the seventeenth ignored")
            << many.join(',') + ",17,18" << Source::Comma << false << many;
    }
    void playerLines()
    {
        QFETCH(QString, line);
        QFETCH(Source, source);
        QFETCH(bool, nameHasComma);
        QFETCH(QStringList, values);
        const auto read = readPlayerLine(line, source, nameHasComma, Layout::standard());
        // Checks all the entries, not just those in the row: columns past the end of a short line
        // have to come back empty.
        for (int k = 0; k < EntryCount; ++k)
            QCOMPARE(read[k], k < values.size() ? values[k] : QString());
    }

    // A roster made from the sample file: every field the sample names reaches its field.
    void filledSample()
    {
        Layout layout = Layout::standard();
        // The first flag says that line one holds headings. listPlayers then applies them to the
        // layout it is given, which is why that layout is compared and reused below.
        const Listing listing = listPlayers(dataFile("filled.csv"), Source::Comma, true, false, layout);
        QVERIFY(listing.status.ok());
        QVERIFY(!listing.failed);
        QCOMPARE(listing.labels, (QStringList{"Alan Smith,2", "Bo Jones,17"}));
        QCOMPARE(columnsOf(layout), standardExcept({NotUsedEntry}));

        // With the heading flag set, index 0 is the first player, the same numbering as the
        // labels.
        const auto line = playerLine(dataFile("filled.csv"), 0, true);
        QVERIFY(line);
        const auto values = readPlayerLine(*line, Source::Comma, false, layout);
        const std::pair<int, const char *> expected[] = {
            {NameEntry, "Alan Smith"}, {NumberEntry, "2"}, {PositionEntry, "WR"}, {NotesEntry, "Central High"},
            {GradeEntry, "11"}, {AgeEntry, "16"}, {HeightEntry, "6'2"}, {Category1Entry, "180"},
            {Category2Entry, "Left"}, {BirthDateEntry, "09/05/2008"},
        };
        for (const auto &[entry, value] : expected)
            QCOMPARE(fieldValue(values, layout, entry), QString::fromLatin1(value));

        // Without the heading line the same entry is the heading line itself.
        QCOMPARE(playerLine(dataFile("filled.csv"), 0, false)->left(5), QStringLiteral("Name,"));
        // The file lists two players, so index 2 is past the end. Out-of-range and negative
        // indexes give an empty optional.
        QVERIFY(!playerLine(dataFile("filled.csv"), 2, true));
        QVERIFY(!playerLine(dataFile("filled.csv"), -1, false));
    }

    // The sample's roster after a round trip through a spreadsheet (saved again as CSV by
    // LibreOffice): LF line ends, a quoted value with doubled quotes, each standing for one.
    void spreadsheetSaved()
    {
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(dataFile("spreadsheet.csv"), Source::Comma, true, false, layout);
        QVERIFY(listing.status.ok());
        QCOMPARE(listing.labels, (QStringList{"Alan Smith,2", "Bo Jones,17"}));
        QCOMPARE(columnsOf(layout), standardExcept({NotUsedEntry}));
        const auto line = playerLine(dataFile("spreadsheet.csv"), 1, true);
        QVERIFY(line);
        const auto values = readPlayerLine(*line, Source::Comma, false, layout);
        const std::pair<int, const char *> expected[] = {
            {NameEntry, "Bo Jones"}, {NumberEntry, "17"}, {PositionEntry, "QB"}, {NotesEntry, "Calls \"hut\" loud"},
            {GradeEntry, "12"}, {AgeEntry, "17"}, {HeightEntry, "5'11"}, {Category1Entry, "175"},
            {BirthDateEntry, "01/30/2007"},
        };
        for (const auto &[entry, value] : expected)
            QCOMPARE(fieldValue(values, layout, entry), QString::fromLatin1(value));
    }

    void threeHeadingsFile()
    {
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(dataFile("threeheadings.csv"), Source::Comma, true, false, layout);
        // The label is made from columns, not from fields: the second column holds the position in
        // this file, so "LB" stands where other rosters show a number.
        QCOMPARE(listing.labels, QStringList{"Carl Reed,LB"});
        const auto values = readPlayerLine(*playerLine(dataFile("threeheadings.csv"), 0, true), Source::Comma,
                                           false, layout);
        QCOMPARE(fieldValue(values, layout, BirthDateEntry), QStringLiteral("03/04/2009"));
        // The standard layout would read the number from column 1 and return "LB". The heading
        // line has cleared that column, so the field comes back empty.
        QCOMPARE(fieldValue(values, layout, NumberEntry), QString()); // no heading names it
    }

    void listingStops()
    {
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(dataFile("headingonly.csv"), Source::Comma, true, false, layout);
        QVERIFY(listing.status.ok());
        // status and failed answer different questions: the file was read without an error, yet it
        // had no player line to list.
        QVERIFY(listing.failed);
        QCOMPARE(listing.labels, QStringList{});
    }

    // A player line with a name and a number alone lists as well as the longer ones around it.
    void shortLinesAreListed()
    {
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(dataFile("onecomma.csv"), Source::Comma, false, false, layout);
        QVERIFY(listing.status.ok());
        QVERIFY(!listing.failed);
        QCOMPARE(listing.labels, (QStringList{"Smith,12", "Jones,7", "Lee,9"}));
    }

    // A quote that opens a value and never closes is a stray: its line is one player, and the
    // players below it are listed and read as their own lines, not swallowed into his value.
    void strayQuote_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("to the end of the file")
            << QByteArray("Name,No\r\n\"Open quote,5\r\nNext Guy,6\r\nLast Guy,7\r\n")
            << QStringList{"Open quote,5", "Next Guy,6", "Last Guy,7"} << "Last Guy,7";
        // The next quote in the file stands 55 lines after the stray one, at the end of P55's
        // line. It must not be taken as the closing quote, or the players between would vanish
        // into one value. P55 keeps it as text, since it does not open a value.
        QByteArray many("Name,No\r\n\"Open quote,5\r\n");
        QStringList labels{"Open quote,5"};
        for (int i = 1; i <= 60; ++i) {
            many += "P" + QByteArray::number(i) + "," + QByteArray::number(i) + (i == 55 ? "\"" : "") + "\r\n";
            labels << QStringLiteral("P%1,%2").arg(i).arg(i) + (i == 55 ? "\"" : "");
        }
        QTest::newRow("closing only past fifty lines") << many << labels << "P60,60";
        QTest::newRow("a quoted line break is still one value")
            << QByteArray("Name,No,Notes\r\nLee,4,\"one\r\ntwo\"\r\nOrr,5,\r\n") << QStringList{"Lee,4", "Orr,5"}
            << "Orr,5,";
    }
    void strayQuote()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, labels);
        QFETCH(QString, lastLine);
        QTemporaryDir dir;
        const QString path = dir.filePath("roster.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes before listPlayers opens the same path.
        file.close();
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(path, Source::Comma, true, false, layout);
        QVERIFY(listing.status.ok());
        QVERIFY(!listing.failed);
        QCOMPARE(listing.labels, labels);
        // The last label's index must fetch the last record, and the next index must fetch
        // nothing. That fails if listing and fetching split the records around a stray quote
        // differently.
        QCOMPARE(playerLine(path, int(labels.size()) - 1, true).value_or("<none>"), lastLine);
        QVERIFY(!playerLine(path, int(labels.size()), true));
    }

    // A UTF-16 file reads record by record as any other: a quoted value broken over lines is
    // one record, and one whose quote never closes ends with the file.
    void utf16Records()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("roster.txt");
        const QString text = QStringLiteral("Lee\t4\t\"one\r\ntwo\"\r\nOrr\t5\t\"open\r\n");
        // FF FE is the UTF-16 little-endian byte-order mark, so the loop writes the low byte of
        // each character first: "L" becomes 4C 00.
        QByteArray bytes("\xFF\xFE");
        for (QChar c : text)
            bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(path, Source::Tab, false, false, layout);
        QVERIFY2(listing.status.ok(), qPrintable(listing.status.text));
        // The text has three line ends but two records, because the first one lies inside a closed
        // quoted value.
        QCOMPARE(listing.labels, (QStringList{"Lee\t4", "Orr\t5"}));
        const auto first = readPlayerLine(*playerLine(path, 0, false, Source::Tab), Source::Tab, false, layout);
        QCOMPARE(first[2], QStringLiteral("one two"));
        const auto second = readPlayerLine(*playerLine(path, 1, false, Source::Tab), Source::Tab, false, layout);
        // The line end that finishes the file is not part of the unclosed value; otherwise "open"
        // would carry a trailing blank.
        QCOMPARE(second[2], QStringLiteral("open"));
    }

    void missingFile()
    {
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(dataFile("none.csv"), Source::Comma, false, false, layout);
        QCOMPARE(listing.status.number, 53);
        QVERIFY(listing.labels.isEmpty());
    }

    void hugeLineListed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("huge.csv");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Smith,12,");
        // 3 << 20 is 3,145,728 commas on a single line. The line must still list by its first two
        // values, and the player after it must stay a separate entry; the size is reported through
        // the warning.
        file.write(QByteArray(3 << 20, ','));
        file.write("\r\nLee,9,RB\r\n");
        file.close();
        Layout layout = Layout::standard();
        const Listing listing = listPlayers(path, Source::Comma, false, false, layout);
        QCOMPARE(listing.labels, (QStringList{"Smith,12", "Lee,9"}));
        QVERIFY(!listing.warning.isEmpty());
    }

    // The sample file is the sample heading and CR LF; a file of that name is the user's and is
    // replaced only when asked.
    void sampleFile()
    {
        QTemporaryDir dir;
        // The trailing slash is needed because the expected path is the folder string followed
        // directly by the file name.
        const QString folder = dir.path() + '/';
        SampleWrite written = writeSampleFile(folder, false);
        QCOMPARE(written.outcome, SampleWrite::Outcome::Written);
        QCOMPARE(written.path, folder + "sample.csv");
        QCOMPARE(bytesOf(written.path), bytesOf(dataFile("sample.csv")));

        // The lower-case file has to go first, so that SAMPLE.CSV is the only candidate the next
        // call can find.
        QVERIFY(QFile::remove(written.path));
        QFile roster(folder + "SAMPLE.CSV");
        QVERIFY(roster.open(QIODevice::WriteOnly));
        roster.write("Alan Smith,2\r\n");
        roster.close();
        const SampleWrite refused = writeSampleFile(folder, false);
        QCOMPARE(refused.outcome, SampleWrite::Outcome::Exists);
        // The existing file is found whatever its letter case, and the path returned is its real
        // name, not the default one.
        QCOMPARE(refused.path, folder + "SAMPLE.CSV");
        QCOMPARE(bytesOf(folder + "SAMPLE.CSV"), QByteArray("Alan Smith,2\r\n"));

        const SampleWrite replaced = writeSampleFile(folder, true);
        QCOMPARE(replaced.outcome, SampleWrite::Outcome::Written);
        QCOMPARE(bytesOf(folder + "SAMPLE.CSV"), bytesOf(dataFile("sample.csv")));
        // On a case-sensitive file system this shows that the sample went into the existing
        // SAMPLE.CSV, with no second file made beside it.
        QVERIFY(!QFile::exists(folder + "sample.csv"));
    }

    void sampleFileFails()
    {
        QTemporaryDir dir;
        // The folder does not exist and is not created for the caller; the write comes back as
        // Failed, with a status that carries text to show.
        const SampleWrite failed = writeSampleFile(dir.path() + "/missing/", false);
        QCOMPARE(failed.outcome, SampleWrite::Outcome::Failed);
        QVERIFY(!failed.status.ok());
        QVERIFY(!failed.status.text.isEmpty());
    }
};

#include "testmain.h"
BRINDLE_TEST(TestDelimitedPlayerFile)
#include "tst_delimitedplayerfile.moc"
