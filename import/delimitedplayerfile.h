#pragma once

#include "platform/filenames.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A roster prepared outside the program (a spreadsheet saved as comma- or TAB-separated values),
// one player a line, with an optional first line of column headings. Fields are quoted as
// spreadsheets quote them: a separator or a line break between quotes belongs to the value, ""
// stands for one quote. The file may be Windows-1252 or UTF-8 (with or without its byte-order
// mark); values come back as text, stored later in the team's own code page. Values keep their
// blanks; list labels and headings are trimmed.
namespace DelimitedPlayerFile {

enum class Source { Comma, Tab };
inline QChar separator(Source source) { return source == Source::Comma ? QChar(',') : QChar('\t'); }

// The field entries of the import dialog, 0 to 16; entry k shows column k's value unless a
// heading line moves it. Columns after these are ignored.
constexpr int EntryCount = 17;
// Entries whose column a heading line can set, and whose caption it can change.
constexpr int NamedEntries = 16;
// The column of a field whose heading a heading line does not name: none, so the field stays
// empty. (The sample layout leaves its column 9 "Not Used", but another file's column 9 is
// data of its own, an age or a weight, which is no one's uniform number.)
constexpr int NoColumn = -1;

enum Entry {
    NameEntry = 0, NumberEntry, AddressEntry, CityEntry, StateEntry, ZipEntry, PhoneEntry, PositionEntry,
    NotesEntry, NotUsedEntry, GradeEntry, AgeEntry, HeightEntry, Category1Entry, Category2Entry, BirthDateEntry,
};

// The program's own heading line, as Sample Format writes it and tells the user to keep.
QString sampleHeading();
// The entry captions the dialog starts with.
QString defaultCaption(int entry);

// Which column feeds each field entry, and the entries' captions.
struct Layout {
    std::array<int, NamedEntries> column{};
    std::array<QString, NamedEntries> caption;
    // The file is a Score-it roster (the stat viewer's ".ros" export): its first two lines are
    // its version and its team, and each player line holds a quoted name, the uniform number,
    // a position code and a flag.
    bool scoreIt = false;

    // Entry k reads column k; the captions as the dialog starts.
    static Layout standard();
    // Every column back to k, captions kept (they stay until the dialog closes).
    void resetColumns();
};

// Reads a heading line into `layout`: every field first takes no column, then each
// heading, trimmed and compared without letter case with the heading words, gives its field
// the heading's column (a later heading for the same field wins). The headings of columns 0 to
// 16 are compared, the last one included; those of columns 0 to 15 become the captions of the
// entries of those columns.
void applyHeadingLine(const QString &line, Source source, Layout &layout);

// The field a heading names (its entry), none when it is no heading word. `heading` is taken
// trimmed and in any letter case.
std::optional<int> headingEntry(const QString &heading);

// The text a player line shows in the dialog's list: the name, as far as the layout's name
// column and "Name contains ," reach, and the value after it; a line that ends before that is
// listed to its end.
QString listLabel(const QString &line, Source source, bool nameHasComma, const Layout &layout);

// The values of one player line for entries 0 to 16, in column order: each up to the next
// separator, the rest of the line for the last value found; missing values are empty. With
// "Name contains ," the value of the entry whose column is 0 runs to the second separator and
// keeps the first.
std::array<QString, EntryCount> readPlayerLine(const QString &line, Source source, bool nameHasComma,
                                               const Layout &layout);
// The value that feeds entry k's player field: the value of the entry's column.
QString fieldValue(const std::array<QString, EntryCount> &values, const Layout &layout, int entry);

// What Browse makes of a whole file: the heading line applied (when there is one) and a label
// for each player line.
struct Listing {
    QStringList labels;
    // There was no player line after the heading line.
    bool failed = false;
    FileStatus status; // the file could not be read
    QString warning;   // a line was too long and cut short
};
Listing listPlayers(const QString &path, Source source, bool headerInFirstLine, bool nameHasComma,
                    Layout &layout);

// Whether a record is the version line that begins a Score-it roster ("V0.01").
bool isScoreItVersionLine(const QString &record, Source source);

// The record of list entry `index` (from 0): the file's record index + 1, or index + 2 behind a
// heading line (index + 3 in a Score-it roster, whatever the heading box says), a record being
// a line or the lines a quoted field joins. None when the file
// ends before it or cannot be read.
std::optional<QString> playerLine(const QString &path, int index, bool headerInFirstLine,
                                  Source source = Source::Comma);

// Writing the sample file: sample.csv in the data folder, one line, the sample heading.
struct SampleWrite {
    enum class Outcome { Written, Exists, Failed };
    Outcome outcome = Outcome::Failed;
    QString path; // the file written or found (its real letter case)
    FileStatus status;
};
constexpr const char *SampleFileName = "sample.csv";
// Refuses with Exists, writing nothing, when a file of that name is there (in any letter case)
// and `replaceExisting` is false: it may be the user's own roster saved under that name.
SampleWrite writeSampleFile(const QString &dataFolder, bool replaceExisting);

} // namespace DelimitedPlayerFile
