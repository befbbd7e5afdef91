#pragma once

#include "platform/filenames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

class DurableFile;

// The data files: Windows-1252 text, lines ended by CR LF. Paths are full paths; the last part
// of each is looked up ignoring letter case (FileNames::findPath), so "TEAM.GAM" opens
// "team.gam". Failures carry the error numbers of RunError: the bool forms keep them in
// errorNumber() and errorString(), the OrThrow forms throw them.

// A line of nothing but blanks, or none at all. The program never writes such a line into its
// data files (each line holds its bars), so one there is a text editor's. The text form counts
// any white space as blank; the stored bytes' form spaces and TABs.
bool IsBlankLine(QStringView line);
bool IsBlankBytes(QByteArrayView line);

// Reads a file line by line. Lines may end in CR LF, LF or CR alone; the last line needs no
// end, and a final line end adds no empty line. Every byte is read as text, NUL included.
// A file that begins with the UTF-8 byte-order mark (as a text editor may save it) is read
// as UTF-8, the mark left out; any other as Windows-1252.
class TextFileReader {
public:
    // Longest line kept, in characters; the rest of a longer line is dropped and reported.
    static constexpr qsizetype MaxLineLength = qsizetype(1) << 20;

    TextFileReader();
    ~TextFileReader();
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    // Opens the file for reading; false when it cannot be opened (53, 76, 70, 75).
    bool open(const QString &path);
    void openOrThrow(const QString &path);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    // The path actually opened, in its real letter case.
    QString path() const { return m_path; }

    // True when no line is left (also when the file is not open).
    bool atEnd();
    // The next line without its line end. False past the end (62) or when reading fails (57).
    bool readLine(QString &line);
    QString readLineOrThrow();
    // The same line's bytes as stored, undecoded, for a caller that reads plain ASCII itself.
    // The view holds until the next read or close.
    bool readLineBytes(QByteArrayView &line);
    // The next line of a file TextFileWriter::writeLinesKeepingLetters wrote: a byte-order mark
    // before the first line says the whole file is UTF-8 (the mark is not part of the line);
    // without it the file is Windows-1252, as readLine() reads it.
    bool readLineKeepingLetters(QString &line);
    // True when the file begins with the UTF-8 byte-order mark: its lines are UTF-8, as
    // readLine() decodes them; a caller of readLineBytes() decodes them so too.
    bool isUtf8() const { return m_utf8; }
    // Lines read so far (since the open; a seek does not change it).
    int lineNumber() const { return m_lineNumber; }

    // Where the next line begins, in bytes from the start of the file.
    qint64 position() const { return m_bufferStart + m_pos; }
    // Reading goes on at byte `offset`, a line's start as position() gave it. False when the
    // file is not open or cannot be positioned there (57).
    bool seek(qint64 offset);

    // What tells the open file apart from the one a reader opened earlier under the same name,
    // without reading it: its device and node, its size and its last change times. A file
    // written since, or replaced by another, gives another stamp.
    struct Stamp {
        qint64 device = -1, node = -1, size = -1;
        qint64 modified = -1, changed = -1; // in nanoseconds
        bool operator==(const Stamp &) const = default;
    };
    // The open file's stamp; the default (no file) when it is not open or cannot be asked.
    Stamp stamp() const;

    // Opens, reads every line and closes. False when the file cannot be opened or read;
    // `lines` then holds the lines read before the failure.
    bool readAll(const QString &path, QStringList &lines);
    static QStringList readAllOrThrow(const QString &path);
    // readAll() of a file TextFileWriter::writeLinesKeepingLetters wrote.
    bool readAllKeepingLetters(const QString &path, QStringList &lines);

    int errorNumber() const { return m_status.number; }
    QString errorString() const { return m_status.text; }
    // Set when a line was too long and cut short; reading goes on.
    QString warningString() const { return m_warning; }

private:
    // readAll() with `next` reading each line.
    bool readAllWith(const QString &path, QStringList &lines, bool (TextFileReader::*next)(QString &));
    bool fill();
    // The next bytes into the buffer, which then holds only them; the count, 0 at the end, or
    // -1 with errno set.
    qint64 readChunk();
    bool fail(int number);
    // Where the line at m_pos ends in the buffer: its CR or LF, or the buffer's end.
    qsizetype lineEndInBuffer();

    int m_fd = -1;
    QString m_path;
    QByteArray m_buffer;
    QByteArray m_longLine; // a line that does not lie whole in the buffer
    qsizetype m_pos = 0;
    qint64 m_bufferStart = 0; // where the buffer's first byte lies in the file
    qsizetype m_nextCr = -1, m_nextLf = -1; // see lineEndInBuffer()
    int m_lineNumber = 0;
    bool m_utf8 = false; // the first line began with the UTF-8 byte-order mark
    FileStatus m_status;
    QString m_warning;
};

// Appends a line as TextFileWriter writes it: the text in Windows-1252, then CR LF. For lines
// gathered in memory and written later in one piece (TextFileWriter::writeEncoded). The first
// form leaves the line end to the caller.
void AppendEncoded(QByteArray &bytes, QStringView text);
void AppendEncodedLine(QByteArray &bytes, QStringView line);
// The text in Windows-1252 at `out`, which has room for text.size() bytes; gives the bytes
// written.
qsizetype EncodeInto(char *out, QStringView text);

// What a stored text file's bytes show of damage, read through once: whether it is there (and
// can be opened), whether it has no bytes, whether any byte is a NUL (no text file the program
// writes holds one), and whether its last byte ends a line.
struct StoredBytes {
    bool present = false;
    bool empty = false;
    bool nul = false;
    bool lastLineEnded = true;
};
StoredBytes LookAtStoredBytes(const QString &path);

// Writes a file in Windows-1252, each line ended by CR LF. Replace writes everything to a
// temporary file in the same folder, syncs it and renames it over the old file at commit()
// (DurableFile), so a failed or abandoned write leaves the old file as it was. Append adds to
// the end of the file, creating it when missing, and syncs it; a failed append takes the file
// back to its old length. Every write, sync and rename is checked.
// ReplaceUnsynced replaces the same way but does not wait for the new file to reach the disk
// before it takes the old one's place: for files the program makes again from its other files
// (compiled reports), where that wait would cost more than the whole write. ReplaceOverSpare is
// ReplaceUnsynced written over a spare kept beside the file (DurableFile::Sync::NoOverSpare): for
// the report page file of the team's folder, made again at every compile. Lines appended to a
// file that begins with the UTF-8 byte-order mark are written in UTF-8, as the file is read.
class TextFileWriter {
public:
    enum class Mode { Replace, Append, ReplaceUnsynced, ReplaceOverSpare };

    TextFileWriter();
    ~TextFileWriter(); // without commit() nothing is written
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // Starts the write. With `backupPath`, commit() first keeps a copy of the old file under
    // that name (replacing an older copy); a first write, with no old file, makes none.
    bool open(const QString &path, Mode mode = Mode::Replace, const QString &backupPath = QString());
    void openOrThrow(const QString &path, Mode mode = Mode::Replace, const QString &backupPath = QString());
    // The text and CR LF.
    void writeLine(const QString &line);
    // The text alone, for a format whose text does not end in a line end.
    void write(const QString &text);
    // Bytes already in the file's encoding, line ends included (see AppendEncodedLine).
    void writeEncoded(QByteArrayView bytes);
    // Finishes the write; false when anything failed, the old file then unchanged.
    bool commit();
    void commitOrThrow();
    // Drops what was written; the old file stays as it was.
    void cancel();
    bool isOpen() const { return m_replace || m_append; }

    // Whole files in one call.
    bool writeLines(const QString &path, const QStringList &lines, const QString &backupPath = QString());
    bool writeText(const QString &path, const QString &text, const QString &backupPath = QString());
    bool appendLines(const QString &path, const QStringList &lines);
    // appendLines() for a list the user may edit elsewhere (pick lists, positions): a last line
    // an editor left without its line end is ended first, so the first new line does not run
    // on in it.
    bool appendListLines(const QString &path, const QStringList &lines);
    // writeLines() for a file of values that may name folders and files or hold what the user
    // typed: in Windows-1252 while every line fits the code page, byte for byte as writeLines();
    // when one holds a letter the code page lacks ("Łódź"), which would come back as "?", the
    // whole file in UTF-8 behind its byte-order mark. TextFileReader::readLineKeepingLetters
    // reads either.
    bool writeLinesKeepingLetters(const QString &path, const QStringList &lines,
                                  const QString &backupPath = QString());
    static void writeLinesOrThrow(const QString &path, const QStringList &lines,
                                  const QString &backupPath = QString());
    static void appendLinesOrThrow(const QString &path, const QStringList &lines);
    static void appendListLinesOrThrow(const QString &path, const QStringList &lines);

    int errorNumber() const { return m_status.number; }
    QString errorString() const { return m_status.text; }
    // Set when the backup copy could not be made; the write itself still went on.
    QString warningString() const { return m_warning; }

private:
    void put(QByteArrayView bytes);
    bool commitAppend();
    bool fail(int number, const QString &path);

    std::unique_ptr<DurableFile> m_replace; // Replace and ReplaceUnsynced
    std::unique_ptr<QFile> m_append;
    Mode m_mode = Mode::Replace;
    QString m_path;
    QString m_backupPath;
    qint64 m_oldSize = 0;
    FileStatus m_status;
    QString m_warning;
    QByteArray m_line; // the bytes of the line being written, kept for their room
    bool m_utf8 = false; // appending to a file in UTF-8 behind its byte-order mark
};

// Reads comma-separated values from a file: a value ends at a comma or at the end of its line;
// blanks around it are skipped; a value that begins with a double quote runs to the next double
// quote (commas kept, quotes dropped, the rest up to the comma ignored), or to the end of the
// line when none follows. An empty line, and an empty piece next to a comma, is an empty value.
// Whole-line reads mix with value reads: once a reader is attached, read lines through it.
class ValueReader {
public:
    // With `keepLetters` the lines are read as TextFileReader::readLineKeepingLetters reads
    // them: a file TextFileWriter::writeLinesKeepingLetters wrote, in either of its encodings.
    explicit ValueReader(TextFileReader &reader, bool keepLetters = false)
        : m_reader(reader), m_keepLetters(keepLetters)
    {
    }

    // True when no value and no line is left.
    bool atEnd();
    // The next value; false past the end of the file (62) or on a read error, `value` then "".
    bool readValue(QString &value);
    QString readValueOrThrow();
    // A truth value: #TRUE#, #FALSE#, True, False, or a number (not 0 is true); others read false.
    bool readBool(bool &value);
    // The rest of the current line, or the next line when the last value ended its line.
    bool readLine(QString &line);
    QString readLineOrThrow();
    // The same line's bytes as stored, undecoded, for a caller that reads plain ASCII itself.
    // The view holds until the next read or close.
    bool readLineBytes(QByteArrayView &line);

    int errorNumber() const { return m_reader.errorNumber(); }
    QString errorString() const { return m_reader.errorString(); }

private:
    bool nextLine();

    TextFileReader &m_reader;
    bool m_keepLetters = false;
    QString m_line;
    qsizetype m_pos = 0;
    bool m_inLine = false; // a line is begun and not yet used up
};

// Builds one line of comma-separated values for the reader above: texts in double quotes,
// whole numbers bare, truth values as #TRUE# and #FALSE#. A text never breaks its line or its
// quotes: line breaks become blanks and double quotes become single quotes.
class ValueLine {
public:
    ValueLine &text(const QString &value);
    ValueLine &number(qint64 value);
    ValueLine &truth(bool value);
    QString line() const { return m_line; }

private:
    void separate();
    QString m_line;
    bool m_empty = true;
};

// The lines to write over a settings file that another run of the program in the same folder
// may have written since this run read it (`asRead`, the lines as this run last read or wrote
// them): each line this run left as it read it takes the line the file holds now (`onDisk`);
// the lines this run changed stand.
QStringList LinesKeepingOthersChanges(const QStringList &mine, const QStringList &asRead, const QStringList &onDisk);
