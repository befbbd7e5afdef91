/*
 * Reads and writes text files in Windows-1252, or in UTF-8 when they start with the mark EF BB BF.
 * TextFileReader pulls chunks from a descriptor into m_buffer, cuts them into lines ended by CR,
 * LF or CR LF, and decodes them. ValueReader takes comma-separated values from those lines, and
 * ValueLine builds such a line. TextFileWriter has to be opened, written and then committed; an
 * append that is not committed is rolled back by cancel. Reader and writer keep their outcome in
 * m_status, which the OrThrow methods turn into an exception.
 */
#include "platform/textfile.h"

#include "platform/cp1252.h"
#include "platform/durablefile.h"
#include "platform/runerror.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

static constexpr qint64 ChunkSize = 1 << 16;

namespace {

// The characters of the bytes 0x80 to 0x9F, the only ones that are not their own code.
struct HighCharacters {
    char16_t table[32];
    HighCharacters()
    {
        char bytes[32];
        for (int i = 0; i < 32; ++i)
            bytes[i] = char(0x80 + i);
        const QString text = Cp1252::decode(bytes, 32);
        for (int i = 0; i < 32; ++i)
            table[i] = text.at(i).unicode();
    }
};

// Cp1252::decode into `line`, reusing the room it already has.
void decodeInto(QString &line, const char *bytes, qsizetype size)
{
    static const HighCharacters high;
    // Room is reused only when no other QString shares it. readAllWith appends each line to a
    // list, which shares the data, so there the next line gets a new buffer instead of copying old
    // characters just to overwrite them.
    if (line.isDetached() && line.capacity() >= size)
        line.resize(size);
    else
        line = QString(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(line.data());
    // Widened in one plain pass; the rare bytes 0x80 to 0x9F are put right after it.
    bool highSeen = false;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out[i] = char16_t(b);
        // The subtraction wraps for bytes under 0x80, so one comparison tests both ends of the
        // range: 0x9F gives 0x1F and counts, 0xA0 gives 0x20 and does not, 0x7F gives a huge
        // number and does not.
        highSeen |= unsigned(b - 0x80) < 0x20u;
    }
    if (!highSeen)
        return;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x80 && b <= 0x9F)
            out[i] = high.table[b - 0x80];
    }
}

} // namespace

void AppendEncodedLine(QByteArray &bytes, QStringView text)
{
    AppendEncoded(bytes, text);
    bytes += "\r\n";
}

void AppendEncoded(QByteArray &bytes, QStringView text)
{
    // EncodeInto writes at most one byte for each UTF-16 unit, so room for text.size() bytes is
    // enough; the second resize cuts off what pairs of units left unused.
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    bytes.resize(start + EncodeInto(bytes.data() + start, text));
}

qsizetype EncodeInto(char *out, QStringView text)
{
    const qsizetype n = text.size();
    qsizetype o = 0;
    const char16_t *in = reinterpret_cast<const char16_t *>(text.data());
    // Plain ASCII, nearly every text of a stat file or a report, narrows in two even loops.
    {
        const char16_t *__restrict from = in;
        char *__restrict to = out;
        char16_t high = 0;
        for (qsizetype i = 0; i < n; ++i)
            high |= from[i];
        if (high < 0x80) {
            for (qsizetype i = 0; i < n; ++i)
                to[i] = char(from[i]);
            return n;
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        // U+0300 begins the combining marks. A letter and its mark, such as e and U+0301, are
        // tried as a pair before the letter alone, else the mark would be left over and encoded by
        // itself.
        if (i + 1 < n && in[i + 1] >= 0x0300) {
            const int pair = Cp1252::composedByteFor(c, in[i + 1]);
            if (pair >= 0) {
                out[o++] = char(pair);
                ++i;
                continue;
            }
        }
        if (c < 0x80) {
            out[o++] = char(c);
            continue;
        }
        const int b = Cp1252::byteFor(c);
        if (b >= 0) {
            out[o++] = char(b);
            continue;
        }
        out[o++] = '?';
        // A character outside the 16-bit range takes two units; skipping the second makes it one
        // question mark, not two.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
            ++i;
    }
    return o;
}

// ---- TextFileReader

TextFileReader::TextFileReader() = default;
TextFileReader::~TextFileReader()
{
    close();
}

namespace {

int openForReading(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

bool IsBlankLine(QStringView line)
{
    return line.trimmed().isEmpty();
}

bool IsBlankBytes(QByteArrayView line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

bool TextFileReader::open(const QString &path)
{
    close();
    m_status = {};
    m_warning.clear();
    m_lineNumber = 0;
    // Straight from the descriptor: a file device asks the file system about the file on its
    // open and on every read, which costs more than the read itself for a small file. The name
    // as given opens without a look at the folder; only a miss looks for it in another letter
    // case.
    m_path = path;
    m_fd = path.isEmpty() ? -1 : openForReading(path);
    if (m_fd < 0) {
        const QString real = FileNames::findPath(path);
        m_path = real;
        m_fd = real.isEmpty() ? -1 : openForReading(real);
        if (m_fd < 0)
            return fail(FileNames::errorNumber(QFileDevice::OpenError, real, false));
    }
    // The first bytes are read at once: a folder under the name cannot be read, and is no file
    // to open. Another failure shows again on the first read.
    if (readChunk() < 0 && errno == EISDIR) {
        const QString folder = m_path;
        close();
        return fail(FileNames::errorNumber(QFileDevice::OpenError, folder, false));
    }
    // Known here, so that a line read after a seek is decoded as the file is.
    m_utf8 = m_buffer.startsWith(QByteArrayView("\xEF\xBB\xBF"));
    return true;
}

void TextFileReader::openOrThrow(const QString &path)
{
    if (!open(path))
        m_status.throwIfFailed();
}

// The status, path, warning and line number stay as they are, so a caller can close first and
// still ask how the reading went, as readAllWith does.
void TextFileReader::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_buffer.clear();
    m_pos = 0;
    m_bufferStart = 0;
    m_nextCr = m_nextLf = -1;
}

bool TextFileReader::fail(int number)
{
    m_status = FileStatus::failure(number, m_path);
    return false;
}

qint64 TextFileReader::readChunk()
{
    m_buffer.resize(ChunkSize);
    qint64 n = -1;
    errno = EBADF;
    if (m_fd >= 0) {
        do
            n = ::read(m_fd, m_buffer.data(), size_t(ChunkSize));
        while (n < 0 && errno == EINTR);
    }
    const int error = errno;
    m_buffer.resize(std::max<qint64>(n, 0));
    // Resizing the buffer could change errno, which open tests for EISDIR once this returns.
    errno = error;
    return n;
}

// m_bufferStart is the file offset of the buffer's first byte: after a full first chunk it goes
// from 0 to 65536. The remembered line ends are forgotten, being indexes into the old bytes. False
// means there is nothing more to read: at the end m_status stays as it was, after a failed read it
// holds the error.
bool TextFileReader::fill()
{
    m_bufferStart += m_buffer.size();
    m_pos = 0;
    m_nextCr = m_nextLf = -1;
    if (m_fd < 0) {
        m_buffer.clear();
        return false;
    }
    const qint64 n = readChunk();
    if (n < 0)
        fail(FileNames::errorNumber(QFileDevice::ReadError, m_path, false));
    return n > 0;
}

bool TextFileReader::seek(qint64 offset)
{
    if (m_fd < 0)
        return m_status.ok() ? fail(RunError::BadFileName) : false;
    if (offset < 0 || ::lseek(m_fd, off_t(offset), SEEK_SET) != off_t(offset))
        return fail(FileNames::errorNumber(QFileDevice::PositionError, m_path, false));
    m_buffer.clear();
    m_pos = 0;
    m_bufferStart = offset;
    m_nextCr = m_nextLf = -1;
    return true;
}

TextFileReader::Stamp TextFileReader::stamp() const
{
    struct stat info;
    // Asked of the open descriptor, so it describes the file being read even if another file has
    // taken its name since. Without an open file, or when fstat fails, a default Stamp comes back.
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return {};
    const auto nanoseconds = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size), nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

// This may read the next chunk into the buffer, so a view handed out by readLineBytes may not
// outlive the call. A failed read also gives true, with the error in m_status.
bool TextFileReader::atEnd()
{
    if (m_pos < m_buffer.size())
        return false;
    return !fill();
}

namespace {
const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");
} // namespace

bool TextFileReader::readLine(QString &line)
{
    // A data file saved again from a text editor may come back in UTF-8 behind the mark; read
    // as Windows-1252, the mark stood in front of the first line's text ("ï»¿Lions") and every
    // accented letter turned into two.
    return readLineKeepingLetters(line);
}

bool TextFileReader::readLineKeepingLetters(QString &line)
{
    const bool first = position() == 0;
    QByteArrayView bytes;
    if (!readLineBytes(bytes)) {
        line.clear();
        return false;
    }
    if (m_utf8) {
        if (first && bytes.startsWith(Utf8Mark))
            bytes = bytes.sliced(Utf8Mark.size());
        line = QString::fromUtf8(bytes);
    } else {
        decodeInto(line, bytes.data(), bytes.size());
    }
    return true;
}

// Gives the size of the buffer when no line end is left. In "ab\ncd\r" the first call remembers CR
// at 5 and LF at 2 and returns 2. Once m_pos is 3, just the LF is looked for again, gets 6 for
// none, and 5 is returned.
qsizetype TextFileReader::lineEndInBuffer()
{
    // The next CR and the next LF are looked up apart and remembered until passed, so the
    // search runs over each byte once even in a file with only one kind of line end.
    const char *data = m_buffer.constData();
    const qsizetype size = m_buffer.size();
    auto next = [&](qsizetype &found, char c) {
        if (found < m_pos) {
            const void *hit = std::memchr(data + m_pos, c, size_t(size - m_pos));
            found = hit ? static_cast<const char *>(hit) - data : size;
        }
        return found;
    };
    return std::min(next(m_nextCr, '\r'), next(m_nextLf, '\n'));
}

// The line handed out is a view into m_buffer or m_longLine, without its line end, and holds until
// the next call that reads, seeks or closes. Lines that cross a chunk or pass MaxLineLength take
// the slower loop at the end.
bool TextFileReader::readLineBytes(QByteArrayView &line)
{
    line = QByteArrayView();
    if (m_fd < 0)
        return m_status.ok() ? fail(RunError::BadFileName) : false;
    if (atEnd())
        return m_status.ok() ? fail(RunError::InputPastEnd) : false;

    // Nearly every line ends inside the buffer: handed out from there.
    {
        const char *data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        const char *start = data + m_pos;
        const char *end = data + lineEndInBuffer();
        if (end < data + size && end - start <= MaxLineLength) {
            const bool cr = *end == '\r';
            m_pos = end - data + 1;
            if (cr && m_pos == size) {
                // The LF that may follow is in the next chunk, which takes the buffer's place.
                m_longLine = QByteArray(start, end - start);
                // fill replaces the buffer and sets m_pos to 0, so a chunk ending in "Lions\r"
                // followed by one starting with "\n" leaves m_pos at 1, past the LF, and no empty
                // line appears between.
                if (fill() && m_buffer.at(0) == '\n')
                    ++m_pos;
                line = m_longLine;
            } else {
                if (cr && m_buffer.at(m_pos) == '\n')
                    ++m_pos;
                line = QByteArrayView(start, end - start);
            }
            if (!m_status.ok()) {
                line = QByteArrayView();
                return false;
            }
            ++m_lineNumber;
            return true;
        }
    }

    QByteArray &bytes = m_longLine;
    bytes.clear();
    bool cut = false;
    for (;;) {
        if (m_pos >= m_buffer.size() && !fill())
            break; // the last line has no line end
        const char *data = m_buffer.constData();
        const qsizetype size = m_buffer.size();
        qsizetype i = m_pos;
        while (i < size && data[i] != '\r' && data[i] != '\n')
            ++i;
        // A line longer than the cap keeps its start; the rest is skipped, not held in memory.
        const qsizetype take = std::min(i - m_pos, MaxLineLength - bytes.size());
        if (take < i - m_pos)
            cut = true;
        bytes.append(data + m_pos, take);
        if (i == size) {
            m_pos = size;
            continue;
        }
        // Noted before fill can run, which overwrites the bytes `data` points to. After a fill
        // m_pos is 0, so at(m_pos) looks at the first byte of the new chunk.
        const bool cr = data[i] == '\r';
        m_pos = i + 1;
        if (cr && (m_pos < m_buffer.size() || fill()) && m_buffer.at(m_pos) == '\n')
            ++m_pos;
        break;
    }
    if (!m_status.ok())
        return false;
    ++m_lineNumber;
    if (cut)
        m_warning = QStringLiteral("%1: line %2 is longer than %3 characters and was cut short")
                        .arg(m_path)
                        .arg(m_lineNumber)
                        .arg(MaxLineLength);
    line = bytes;
    return true;
}

QString TextFileReader::readLineOrThrow()
{
    QString line;
    if (!readLine(line))
        m_status.throwIfFailed();
    return line;
}

bool TextFileReader::readAllWith(const QString &path, QStringList &lines, bool (TextFileReader::*next)(QString &))
{
    lines.clear();
    if (!open(path))
        return false;
    QString line;
    // atEnd is asked first, as reading on at the end would set InputPastEnd and make a whole read
    // look failed. A file "a\r\n" gives one line, with no empty one after it. On a failure `lines`
    // keeps what was read before it.
    while (!atEnd() && (this->*next)(line))
        lines.append(line);
    close();
    return m_status.ok();
}

bool TextFileReader::readAll(const QString &path, QStringList &lines)
{
    return readAllWith(path, lines, &TextFileReader::readLine);
}

bool TextFileReader::readAllKeepingLetters(const QString &path, QStringList &lines)
{
    return readAllWith(path, lines, &TextFileReader::readLineKeepingLetters);
}

QStringList TextFileReader::readAllOrThrow(const QString &path)
{
    TextFileReader reader;
    QStringList lines;
    if (!reader.readAll(path, lines))
        reader.m_status.throwIfFailed();
    return lines;
}

// ---- TextFileWriter

TextFileWriter::TextFileWriter() = default;

TextFileWriter::~TextFileWriter()
{
    cancel();
}

bool TextFileWriter::fail(int number, const QString &path)
{
    if (m_status.ok())
        m_status = FileStatus::failure(number, path);
    return false;
}

bool TextFileWriter::open(const QString &path, Mode mode, const QString &backupPath)
{
    // Has to run before m_path and m_oldSize take new values, since an append left uncommitted is
    // rolled back with the old ones.
    cancel();
    m_status = {};
    m_warning.clear();
    m_mode = mode;
    m_path = FileNames::findPath(path);
    m_backupPath = backupPath.isEmpty() ? QString() : FileNames::findPath(backupPath);

    m_utf8 = false;
    if (mode == Mode::Append) {
        const bool existed = QFileInfo::exists(m_path);
        // A file an editor saved in UTF-8 behind the mark takes its new lines in UTF-8 too: in
        // Windows-1252 their letters would not read back in a file read as UTF-8.
        if (existed) {
            QFile old(m_path);
            m_utf8 = old.open(QIODevice::ReadOnly) && old.read(3) == QByteArrayLiteral("\xEF\xBB\xBF");
        }
        auto file = std::make_unique<QFile>(m_path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
            return fail(FileNames::errorNumber(QFileDevice::OpenError, m_path, true), m_path);
        // -1: the append made the file, and a failed append takes it away again.
        m_oldSize = file->isSequential() ? 0 : existed ? file->size() : -1;
        // Set once the open has worked: cancel acts on m_append, and after a failed open it must
        // not shorten or remove a file that was not touched.
        m_append = std::move(file);
        return true;
    }
    auto file = std::make_unique<DurableFile>();
    const DurableFile::Sync sync = mode == Mode::Replace            ? DurableFile::Sync::Yes
                                   : mode == Mode::ReplaceOverSpare ? DurableFile::Sync::NoOverSpare
                                                                    : DurableFile::Sync::No;
    if (!file->open(m_path, sync)) {
        m_status = file->status();
        return false;
    }
    m_replace = std::move(file);
    return true;
}

void TextFileWriter::openOrThrow(const QString &path, Mode mode, const QString &backupPath)
{
    if (!open(path, mode, backupPath))
        m_status.throwIfFailed();
}

// After a failure further writes do nothing, so callers can write line after line without checking
// and learn the outcome from commit.
void TextFileWriter::put(QByteArrayView bytes)
{
    if (!m_status.ok())
        return;
    if (m_replace) {
        if (!m_replace->write(bytes))
            m_status = m_replace->status();
    } else if (m_append) {
        if (m_append->write(bytes.data(), bytes.size()) != bytes.size())
            fail(FileNames::errorNumber(m_append->error(), m_path, true), m_path);
    } else {
        fail(RunError::BadFileName, m_path);
    }
}

void TextFileWriter::writeLine(const QString &line)
{
    if (m_utf8) {
        put(line.toUtf8() + "\r\n");
        return;
    }
    m_line.resize(0);
    AppendEncodedLine(m_line, line);
    put(m_line);
}

void TextFileWriter::writeEncoded(QByteArrayView bytes)
{
    put(bytes);
}

void TextFileWriter::write(const QString &text)
{
    put(m_utf8 ? text.toUtf8() : Cp1252::encode(text));
}

bool TextFileWriter::commit()
{
    if (!isOpen())
        return m_status.ok() ? fail(RunError::BadFileName, m_path) : false;
    if (!m_status.ok()) {
        cancel();
        return false;
    }
    if (m_append)
        return commitAppend();

    if (!m_backupPath.isEmpty() && m_backupPath != m_path && QFileInfo::exists(m_path)) {
        // The old file is still in place, and a failed copy leaves the old copy, so a failure
        // here loses nothing; the save goes on.
        const QFileInfo from(m_path), to(m_backupPath);
        const FileStatus copied = FileNames::copyNoCase(from.path(), from.fileName(), to.path(), to.fileName());
        if (!copied)
            m_warning = copied.text;
    }
    const bool ok = m_replace->commit();
    if (!ok)
        m_status = m_replace->status();
    m_replace.reset();
    return ok;
}

bool TextFileWriter::commitAppend()
{
    // flush hands QFile's own buffer to the system; without it fdatasync would miss the lines
    // still held there.
    bool ok = m_append->flush();
    if (!ok)
        fail(FileNames::errorNumber(m_append->error(), m_path, true), m_path);
    // The added lines count as written only once they are on the disk.
    if (ok && !m_append->isSequential() && ::fdatasync(m_append->handle()) != 0 && errno != EINVAL
        && errno != EROFS && errno != ENOTSUP) {
        // EINVAL, EROFS and ENOTSUP are let pass above because they say that the file cannot be
        // synced, not that writing its data failed.
        ok = fail(DurableSteps::errorNumberOf(errno), m_path);
    }
    if (!ok) {
        cancel();
        return false;
    }
    m_append->close();
    // Closing can still report an error. m_append is kept until after this test, because cancel
    // does nothing without it and the new lines would stay in the file.
    const bool closed = m_append->error() == QFileDevice::NoError;
    if (!closed) {
        fail(FileNames::errorNumber(m_append->error(), m_path, true), m_path);
        cancel();
        return false;
    }
    m_append.reset();
    return true;
}

void TextFileWriter::commitOrThrow()
{
    if (!commit())
        m_status.throwIfFailed();
}

void TextFileWriter::cancel()
{
    if (m_replace) {
        m_replace.reset(); // the new file goes, the old one stays
        return;
    }
    if (!m_append)
        return;
    // Whatever part of the new lines reached the file comes off again.
    const bool sequential = m_append->isSequential();
    // Closing comes before the cut, as it may write out lines still buffered. A file that had 1000
    // bytes is then cut back to 1000, and one the append made, with m_oldSize at -1, is removed.
    m_append.reset();
    if (sequential)
        return;
    if (m_oldSize < 0)
        QFile::remove(m_path);
    else
        QFile::resize(m_path, m_oldSize);
}

bool TextFileWriter::writeLines(const QString &path, const QStringList &lines, const QString &backupPath)
{
    if (!open(path, Mode::Replace, backupPath))
        return false;
    for (const QString &line : lines)
        writeLine(line);
    return commit();
}

bool TextFileWriter::writeLinesKeepingLetters(const QString &path, const QStringList &lines,
                                              const QString &backupPath)
{
    // Each line is tried there and back through the code page; one line that comes back different
    // turns the whole file to UTF-8, since a file has a single encoding.
    const bool codePageHolds = std::all_of(lines.begin(), lines.end(), [](const QString &line) {
        return Cp1252::decode(Cp1252::encode(line)) == line;
    });
    if (codePageHolds)
        return writeLines(path, lines, backupPath);
    if (!open(path, Mode::Replace, backupPath))
        return false;
    // The mark is what TextFileReader::open and a later append look for to know the file as UTF-8.
    // Replace mode leaves m_utf8 false, so the bytes are encoded here and put through
    // writeEncoded.
    QByteArray bytes = Utf8Mark;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    writeEncoded(bytes);
    return commit();
}

bool TextFileWriter::writeText(const QString &path, const QString &text, const QString &backupPath)
{
    if (!open(path, Mode::Replace, backupPath))
        return false;
    write(text);
    return commit();
}

bool TextFileWriter::appendLines(const QString &path, const QStringList &lines)
{
    if (!open(path, Mode::Append))
        return false;
    for (const QString &line : lines)
        writeLine(line);
    return commit();
}

bool TextFileWriter::appendListLines(const QString &path, const QStringList &lines)
{
    QStringList all = lines;
    QFile file(FileNames::findPath(path));
    if (file.size() > 0 && file.open(QIODevice::ReadOnly)) {
        char last = 0;
        // An empty line in front supplies the missing line end: "Lions" in the file and "Bears" to
        // add give "Lions\r\nBears\r\n". Without it the two would run together as one line.
        if (file.seek(file.size() - 1) && file.getChar(&last) && last != '\n' && last != '\r')
            all.prepend(QString());
    }
    return appendLines(path, all);
}

void TextFileWriter::appendListLinesOrThrow(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (!writer.appendListLines(path, lines))
        writer.m_status.throwIfFailed();
}

void TextFileWriter::writeLinesOrThrow(const QString &path, const QStringList &lines, const QString &backupPath)
{
    TextFileWriter writer;
    if (!writer.writeLines(path, lines, backupPath))
        writer.m_status.throwIfFailed();
}

void TextFileWriter::appendLinesOrThrow(const QString &path, const QStringList &lines)
{
    TextFileWriter writer;
    if (!writer.appendLines(path, lines))
        writer.m_status.throwIfFailed();
}

// ---- ValueReader

bool ValueReader::nextLine()
{
    // m_inLine is true while the current line still has something to give, and m_pos is where that
    // starts. readValue and readLine fetch a new line once it is false.
    m_pos = 0;
    m_inLine = m_keepLetters ? m_reader.readLineKeepingLetters(m_line) : m_reader.readLine(m_line);
    return m_inLine;
}

bool ValueReader::atEnd()
{
    return !m_inLine && m_reader.atEnd();
}

// Takes one value and leaves m_pos behind its comma. For `"Smith, J", 12` the quotes protect the
// inner comma, so the first call gives Smith, J and the second, with the space skipped, 12. A line
// "1," gives 1 and then an empty value, and an empty line gives one empty value.
bool ValueReader::readValue(QString &value)
{
    value.clear();
    if (!m_inLine && !nextLine())
        return false;
    const qsizetype size = m_line.size();
    qsizetype p = m_pos;
    while (p < size && m_line.at(p) == QLatin1Char(' '))
        ++p;
    qsizetype comma;
    if (p < size && m_line.at(p) == QLatin1Char('"')) {
        const qsizetype quote = m_line.indexOf(QLatin1Char('"'), p + 1);
        if (quote < 0) {
            // An unclosed quote ends with its line, so a damaged value cannot swallow the next lines.
            value = m_line.mid(p + 1);
            m_inLine = false;
            return true;
        }
        value = m_line.mid(p + 1, quote - p - 1);
        comma = m_line.indexOf(QLatin1Char(','), quote + 1);
    } else {
        comma = m_line.indexOf(QLatin1Char(','), p);
        qsizetype end = comma < 0 ? size : comma;
        while (end > p && m_line.at(end - 1) == QLatin1Char(' '))
            --end;
        value = m_line.mid(p, end - p);
    }
    if (comma < 0)
        m_inLine = false;
    else
        m_pos = comma + 1;
    return true;
}

QString ValueReader::readValueOrThrow()
{
    QString value;
    if (!readValue(value))
        throw RunError(errorNumber(), errorString());
    return value;
}

bool ValueReader::readBool(bool &value)
{
    QString text;
    // On a failed read the text is empty, which gives false as the value. Other words than the two
    // below are read as numbers, so "-1" is true, while "0" and "#FALSE#" are false.
    const bool ok = readValue(text);
    if (text.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
    } else {
        bool number = false;
        const double d = text.toDouble(&number);
        value = number && d != 0;
    }
    return ok;
}

bool ValueReader::readLine(QString &line)
{
    // After readValue this gives the rest of the same line: once 1 is read from "1,abc" it is
    // "abc". When the last value has been read, the next line is taken.
    if (m_inLine) {
        line = m_line.mid(m_pos);
        m_inLine = false;
        return true;
    }
    if (!nextLine()) {
        line.clear();
        return false;
    }
    line = m_line;
    m_inLine = false;
    return true;
}

QString ValueReader::readLineOrThrow()
{
    QString line;
    if (!readLine(line))
        throw RunError(errorNumber(), errorString());
    return line;
}

// ---- ValueLine

void ValueLine::separate()
{
    if (!m_empty)
        m_line += QLatin1Char(',');
    m_empty = false;
}

ValueLine &ValueLine::text(const QString &value)
{
    separate();
    QString safe = value;
    // CR LF goes first, so a line break becomes one space and not two. Double quotes become single
    // ones because readValue ends a quoted value at the next double quote and knows no escape: 5"
    // pipe is stored as "5' pipe".
    safe.replace(QLatin1String("\r\n"), QLatin1String(" "));
    safe.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    safe.replace(QLatin1Char('"'), QLatin1Char('\''));
    m_line += QLatin1Char('"') + safe + QLatin1Char('"');
    return *this;
}

ValueLine &ValueLine::number(qint64 value)
{
    separate();
    m_line += QString::number(value);
    return *this;
}

ValueLine &ValueLine::truth(bool value)
{
    separate();
    m_line += value ? QLatin1String("#TRUE#") : QLatin1String("#FALSE#");
    return *this;
}

StoredBytes LookAtStoredBytes(const QString &path)
{
    StoredBytes found;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return found;
    found.present = true;
    if (file.size() == 0) {
        found.empty = true;
        return found;
    }
    constexpr qint64 Chunk = 1 << 16;
    char last = '\n';
    while (!file.atEnd()) {
        const QByteArray bytes = file.read(Chunk);
        // An empty read before the end means the read failed; leaving the loop here keeps it from
        // spinning forever.
        if (bytes.isEmpty())
            break;
        if (bytes.contains('\0')) {
            found.nul = true;
            return found;
        }
        last = bytes.back();
    }
    found.lastLineEnded = last == '\n' || last == '\r';
    return found;
}

QStringList LinesKeepingOthersChanges(const QStringList &mine, const QStringList &asRead, const QStringList &onDisk)
{
    // Merges line by line at equal index: with mine [a, B, c], asRead [a, b, c] and onDisk [a, b,
    // X] the result is [a, B, X]. Where both sides changed a line, mine wins. The result has as
    // many lines as mine, and those beyond the shortest list stay as mine has them.
    QStringList out = mine;
    for (qsizetype i = 0; i < out.size() && i < asRead.size() && i < onDisk.size(); ++i) {
        if (out.at(i) == asRead.at(i))
            out[i] = onDisk.at(i);
    }
    return out;
}
