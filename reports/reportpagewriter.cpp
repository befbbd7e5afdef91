#include "reports/reportpagewriter.h"

#include "platform/bytechunks.h"
#include "platform/numtext.h"
#include "platform/textfile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

const QString Tab = QStringLiteral("\t");

bool isFractional(float value) { return value - std::trunc(value) > 0; }

// Cells are plain ASCII: they go into a line of text or straight into the file's bytes.
void appendAscii(QString &out, const char *text, int n) { out += QLatin1StringView(text, n); }
void appendAscii(QByteArray &out, const char *text, int n) { out.append(text, n); }
void appendAscii(QString &out, const QString &text) { out += text; }
void appendAscii(QByteArray &out, const QString &text) { out += text.toLatin1(); }

// A value in one of the report's patterns ("####0", "#####0.0", "######.0", "######.00"):
// `decimals` places and, with `leadingZero`, a 0 before the point of a value below 1. Rounds
// like the picture formatter: the value to seven significant digits, then half away from zero.
// Every cell of a report goes through here, so it stays clear of the general formatter.
// The longest cell writeFixed makes: 39 digits, a sign, the point and two decimals.
constexpr int MaxCell = 48;

// A value kept to `decimals` places (0 to 2) as the whole number `n`, its last `decimals`
// digits after the point: a sign for a negative value that does not round to 0, and a 0 before
// the point, when wanted, for one below 1. Gives the cell's length.
template <typename Whole>
int writeKept(char *text, Whole n, bool negative, int decimals, bool leadingZero)
{
    int at = 0;
    if (n != 0 && negative)
        text[at++] = '-';
    const Whole whole = decimals == 0 ? n : decimals == 1 ? n / 10 : n / 100;
    if (whole != 0)
        at = int(std::to_chars(text + at, text + 12, whole).ptr - text);
    else if (leadingZero)
        text[at++] = '0';
    if (decimals == 1) {
        text[at++] = '.';
        text[at++] = char('0' + n % 10);
    } else if (decimals == 2) {
        text[at++] = '.';
        text[at++] = char('0' + n / 10 % 10);
        text[at++] = char('0' + n % 10);
    }
    return at;
}

// writeFixed for a value from 0.01 up to 10^7, the most common fractions, in whole numbers:
// the value times 10^(6 - e) (e its power of ten) is exact in double precision for these,
// so its seven significant digits are that product rounded half to even, as the general
// formatter rounds them. Gives -1 for any other value.
int writeShortFixed(char *text, float value, int decimals, bool leadingZero)
{
    static constexpr double Power[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    static constexpr std::int64_t Whole[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    const double size = std::fabs(double(value));
    if (!(size >= 1e-2 && size < 1e7) || decimals < 0 || decimals > 2)
        return -1;
    // e: the power of ten of the first digit, from -2 to 6.
    int e = 6;
    while (e > 0 && size < Power[e])
        --e;
    double scaled = size * Power[6 - e];
    if (e == 0 && scaled < 1e6) {
        e = -1;
        scaled = size * 1e7;
        if (scaled < 1e6) {
            e = -2;
            scaled = size * 1e8;
            if (scaled < 1e6)
                return -1;
        }
    }
    // Rounded half to even as in the default rounding mode: below 2^52, adding 2^52 leaves no
    // fraction, and taking it away again gives the rounded value exactly.
    std::int64_t digits = std::int64_t((scaled + 0x1p52) - 0x1p52); // seven digits
    if (digits >= 10000000) {
        digits /= 10;
        ++e;
    }
    // The seven digits kept to `decimals` places, half away from zero on the first digit left.
    // Each power of ten is its own case, so that the divisions are by constants.
    const int kept = e + 1 + decimals;
    std::int64_t n = 0;
    auto keep = [&]<std::int64_t Drop>() { return digits / Drop + (digits % Drop >= Drop / 2 ? 1 : 0); };
    switch (kept) {
    case 0: n = keep.operator()<10000000>(); break;
    case 1: n = keep.operator()<1000000>(); break;
    case 2: n = keep.operator()<100000>(); break;
    case 3: n = keep.operator()<10000>(); break;
    case 4: n = keep.operator()<1000>(); break;
    case 5: n = keep.operator()<100>(); break;
    case 6: n = keep.operator()<10>(); break;
    default:
        if (kept >= 7)
            n = digits * Whole[kept - 7];
        break;
    }
    return writeKept(text, n, value < 0, decimals, leadingZero);
}

// writeFixed for a value well clear of a tie at its last kept place, as whole numbers and the
// usual fractions are. The value times 10^decimals is exact in double precision, and rounding
// the value to seven significant digits first moves that product by at most
// 5 * 10^(e + decimals - 7), e the value's power of ten: below 10^(5 - decimals), at most 0.005.
// So a product more than 0.05 away from a half rounds to the same whole number either way.
// Gives -1 for any other value.
int writeRoundedFraction(char *text, float value, int decimals, bool leadingZero)
{
    static constexpr double Scale[] = {1, 10, 100};
    static constexpr double Below[] = {1e5, 1e4, 1e3};
    if (decimals < 0 || decimals > 2)
        return -1;
    const double size = std::fabs(double(value));
    if (!(size < Below[decimals]))
        return -1;
    const double scaled = size * Scale[decimals]; // below 10^5, so its whole part fits
    const std::uint32_t below = std::uint32_t(scaled);
    const double fraction = scaled - double(below);
    if (std::fabs(fraction - 0.5) <= 0.05)
        return -1;
    const std::uint32_t n = below + (fraction > 0.5 ? 1u : 0u);
    return writeKept(text, n, value < 0, decimals, leadingZero);
}

// Writes a finite value's cell into `text` (MaxCell bytes of room) and gives its length.
int writeFixed(char *text, float value, int decimals, bool leadingZero)
{
    // Most cells are 0: the leading 0 when wanted and zero decimals.
    if (value == 0) {
        int n = 0;
        if (leadingZero)
            text[n++] = '0';
        if (decimals > 0) {
            text[n++] = '.';
            for (int i = 0; i < decimals; ++i)
                text[n++] = '0';
        }
        return n;
    }
    // Most others hold a whole number of at most seven digits, which seven significant digits
    // keep exactly: its digits and zero decimals, straight away.
    if (value == std::trunc(value) && std::fabs(value) < 1e7f) {
        int n = 0;
        if (value < 0)
            text[n++] = '-';
        const auto res = std::to_chars(text + n, text + 12, long(std::fabs(value)));
        n = int(res.ptr - text);
        if (decimals > 0) {
            text[n++] = '.';
            for (int i = 0; i < decimals; ++i)
                text[n++] = '0';
        }
        return n;
    }
    if (const int n = writeRoundedFraction(text, value, decimals, leadingZero); n >= 0)
        return n;
    if (const int n = writeShortFixed(text, value, decimals, leadingZero); n >= 0)
        return n;
    char digits[16] = {};
    int count = 0, pointPos = 0;
    {
        char buf[40];
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(double(value)),
                                       std::chars_format::scientific, 6);
        *res.ptr = '\0';
        const char *e = std::find(buf, res.ptr, 'e');
        for (const char *c = buf; c < e; ++c) {
            if (*c != '.')
                digits[count++] = *c;
        }
        pointPos = std::atoi(e + 1) + 1;
    }
    // Keep the digits up to `decimals` places, rounding half away from zero.
    int kept = pointPos + decimals;
    if (kept < 0) {
        kept = 0;
        count = 0;
    } else if (kept < count) {
        const bool up = digits[kept] >= '5';
        count = kept;
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                std::memmove(digits + 1, digits, size_t(count));
                digits[0] = '1';
                ++count;
                ++pointPos;
            }
        }
    }
    bool nonZero = false;
    for (int i = 0; i < count; ++i)
        nonZero = nonZero || digits[i] != '0';

    int n = 0;
    if (nonZero && value < 0)
        text[n++] = '-';
    auto digitAt = [&](int i) { return i >= 0 && i < count ? digits[i] : '0'; };
    if (pointPos > 0 && nonZero) {
        for (int i = 0; i < pointPos; ++i)
            text[n++] = digitAt(i);
    } else if (leadingZero) {
        text[n++] = '0';
    }
    if (decimals > 0) {
        text[n++] = '.';
        for (int i = 0; i < decimals; ++i)
            text[n++] = digitAt(pointPos + i);
    }
    return n;
}

template <typename Out>
void appendFixed(Out &out, float value, int decimals, bool leadingZero)
{
    if (!std::isfinite(value)) {
        appendAscii(out, NumText::Format(value, QString()));
        return;
    }
    char text[MaxCell];
    appendAscii(out, text, writeFixed(text, value, decimals, leadingZero));
}

// How a stat row writes a code's cells: one decimal always; or two decimals for a fraction and
// none for a whole number. A fraction keeps its decimals with the percentages scaled too: the
// half sacks and half safeties of a shared sack or tackle, and halves typed on the stat pages,
// rounded to whole numbers there, so 1.5 sacks read "2" and two sackers of one sack "1" each.
enum CellKind { OneDecimal, TwoDecimalsIfFractional };

int cellKind(int code, int)
{
    if (ReportPageWriter::isOneDecimalCode(code))
        return OneDecimal;
    return TwoDecimalsIfFractional;
}

// A finite value's cell of a stat row into `text` (MaxCell bytes of room); gives its length.
int writeCell(char *text, float value, int kind)
{
    if (kind == OneDecimal)
        return writeFixed(text, value, 1, true);
    if (kind == TwoDecimalsIfFractional && isFractional(value))
        return writeFixed(text, value, 2, false);
    return writeFixed(text, value, 0, true);
}

template <typename Out>
void appendCell(Out &line, float value, int code, int percentFactor)
{
    if (!std::isfinite(value)) {
        appendAscii(line, NumText::Format(value, QString()));
        return;
    }
    char text[MaxCell];
    appendAscii(line, text, writeCell(text, value, cellKind(code, percentFactor)));
}

} // namespace

bool ReportPageWriter::isOneDecimalCode(int code)
{
    switch (code) {
    case 201: case 203: case 205: case 212: case 214: case 216: case 218: case 220:
        return true;
    default:
        return code >= 227 && code <= 257;
    }
}

void ReportPageWriter::appendRowCell(QString &line, float value, int code, int percentFactor)
{
    appendCell(line, value, code, percentFactor);
}

void ReportPageWriter::appendTotalsCell(QString &line, float value, int code, int percentFactor)
{
    if (isOneDecimalCode(code))
        appendFixed(line, value, 1, false);
    else
        appendRowCell(line, value, code, percentFactor);
}

QString ReportPageWriter::rowCell(float value, int code, int percentFactor)
{
    QString cell;
    appendRowCell(cell, value, code, percentFactor);
    return cell;
}

QString ReportPageWriter::totalsCell(float value, int code, int percentFactor)
{
    QString cell;
    appendTotalsCell(cell, value, code, percentFactor);
    return cell;
}

QString ReportPageWriter::reportTitle(const ReportOptions &options)
{
    int mask = 0;
    for (int n = 0; n <= 4; ++n) {
        if (options.flags[size_t(n)] == 1)
            mask |= 1 << n;
    }
    auto parts = [&](int first, const char *const names[4]) {
        QString text;
        for (int n = 0; n < 4; ++n) {
            if (options.flags[size_t(first + n)] == 1)
                text += QLatin1String(names[n]);
        }
        return text;
    };
    static const char *const offence[4] = {": Rushing", ": Receiving", ": Passing", ": Other Offense"};
    static const char *const kicking[4] = {": Kickoffs", ": Field goals", ": PAT", ": Punts"};
    switch (mask) {
    case 1 << ReportOptions::Offensive:
        return QStringLiteral("Offensive Report") + parts(ReportOptions::Rushing, offence);
    case 1 << ReportOptions::Defensive:
        return QStringLiteral("Defensive Report");
    case 1 << ReportOptions::KickReturns:
        return QStringLiteral("Kickoff/Punt Return Report");
    case 1 << ReportOptions::Kicking:
        return QStringLiteral("Kicking Report") + parts(ReportOptions::Kickoff, kicking);
    case (1 << ReportOptions::KickReturns) | (1 << ReportOptions::Kicking):
        return QStringLiteral("Kicking/Return Report");
    case 1 << ReportOptions::Penalties:
        return QStringLiteral("Penalty Report");
    default:
        return QString();
    }
}

QString ReportPageWriter::replaceHeadingTokens(const QString &heading, const QString &year, const QString &team)
{
    QString text = heading;
    const std::pair<const char *, const QString *> tokens[] = {
        {"YEAR$", &year}, {"$YEAR", &year}, {"TEAM$", &team}, {"$TEAM", &team}};
    for (const auto &[token, value] : tokens) {
        const qsizetype p = text.indexOf(QLatin1String(token), 0, Qt::CaseInsensitive);
        if (p >= 0)
            text.replace(p, 5, *value);
    }
    return text;
}

QString ReportPageWriter::recordLine(const ReportRecord &record)
{
    QString line = QStringLiteral("Wins= ") + NumText::Str(record.Wins) + QStringLiteral(" Losses= ")
        + NumText::Str(record.Losses);
    if (record.Ties > 0)
        line += QStringLiteral(" Ties= ") + NumText::Str(record.Ties);
    return line;
}

ReportPageWriter::ReportPageWriter(TextFileWriter *file, QStringList *lines) : m_file(file), m_lines(lines) {}

ReportPageWriter::ReportPageWriter(ByteChunks *chunks) : m_chunks(chunks) {}

namespace {

// The cells of the whole numbers 0 to 999, most cells of a report, with their TAB: as the
// other codes write them, and as the one-decimal codes do (with ".0"). A cell is eight bytes,
// its text (six at most) and its length in the last.
struct SmallCells {
    static constexpr int Count = 1000;
    struct Cell {
        char text[8];
    };
    Cell plain[Count], oneDecimal[Count];
    static const SmallCells &instance()
    {
        static const SmallCells cells;
        return cells;
    }
    SmallCells()
    {
        for (int n = 0; n < Count; ++n) {
            char digits[4];
            const int d = int(std::to_chars(digits, digits + 4, n).ptr - digits);
            std::memcpy(plain[n].text, digits, size_t(d));
            plain[n].text[d] = '\t';
            plain[n].text[7] = char(d + 1);
            std::memcpy(oneDecimal[n].text, digits, size_t(d));
            std::memcpy(oneDecimal[n].text + d, ".0\t", 3);
            oneDecimal[n].text[7] = char(d + 3);
        }
    }
};

} // namespace

void ReportPageWriter::setPage(const StatHead &headings, const StatOrder &order, int percentFactor, bool hideZero)
{
    m_headings = &headings;
    m_headerValid = false;
    m_percentFactor = percentFactor;
    m_hideZero = hideZero;
    m_columns.clear();
    for (int position = 1; position <= 260; ++position) {
        const int code = order.at(position);
        if (code > 0 && code <= StatBound && headings.isOn(code)) {
            const int kind = cellKind(code, percentFactor);
            const SmallCells &small = SmallCells::instance();
            m_columns.push_back({code, kind, kind == OneDecimal ? small.oneDecimal : small.plain});
        }
    }
    m_zeroFours.clear();
    for (size_t first = 0; first + 4 <= m_columns.size(); first += 4) {
        ZeroFour four{{}, 0};
        for (size_t k = first; k < first + 4; ++k) {
            const SmallCells::Cell &zero = static_cast<const SmallCells::Cell *>(m_columns[k].smallCells)[0];
            std::memcpy(four.text + four.length, zero.text, size_t(zero.text[7]));
            four.length += zero.text[7];
        }
        m_zeroFours.push_back(four);
    }
    m_shownRuns.clear();
    m_shownFours.clear();
    for (int code = 1; code <= 257; ++code) {
        if (!headings.isOn(code))
            continue;
        if (!m_shownRuns.empty() && m_shownRuns.back().end == code)
            ++m_shownRuns.back().end;
        else
            m_shownRuns.push_back({code, code + 1});
        if (m_shownFours.empty() || m_shownFours.back().first != code / 4 * 4)
            m_shownFours.push_back({{0, 0, 0, 0}, code / 4 * 4});
        m_shownFours.back().shown[code % 4] = -1;
    }
}

void ReportPageWriter::writeLine(const QString &line)
{
    if (m_file)
        m_file->writeLine(line);
    else if (m_lines)
        m_lines->append(line);
    else if (m_chunks) {
        char *const begin = m_chunks->room(line.size() + 2);
        char *p = begin + EncodeInto(begin, line);
        *p++ = '\r';
        *p++ = '\n';
        m_chunks->commit(p - begin);
    }
}

void ReportPageWriter::writeEncodedLine(const QString &line, QByteArrayView encoded)
{
    if (m_file)
        m_file->writeEncoded(encoded);
    else if (m_lines)
        m_lines->append(line);
    else if (m_chunks)
        m_chunks->append(encoded);
}

void ReportPageWriter::writeEncodedLines(const QStringList &lines, QByteArrayView encoded)
{
    if (m_file)
        m_file->writeEncoded(encoded);
    else if (m_lines)
        m_lines->append(lines);
    else if (m_chunks)
        m_chunks->append(encoded);
}

void ReportPageWriter::setPageFrom(const ReportPageWriter &other)
{
    m_headings = other.m_headings;
    m_percentFactor = other.m_percentFactor;
    m_hideZero = other.m_hideZero;
    m_columns = other.m_columns;
    m_zeroFours = other.m_zeroFours;
    m_shownRuns = other.m_shownRuns;
    m_shownFours = other.m_shownFours;
    m_headerValid = other.m_headerValid;
    m_headerCells = other.m_headerCells;
    m_headerAbbreviated = other.m_headerAbbreviated;
    m_header = other.m_header;
    m_headerBytes = other.m_headerBytes;
}

void ReportPageWriter::writeHeaderRow(const QStringList &fixedCells, bool abbreviated)
{
    prepareHeaderRow(fixedCells, abbreviated);
    writeEncodedLine(m_header, m_headerBytes);
}

void ReportPageWriter::prepareHeaderRow(const QStringList &fixedCells, bool abbreviated)
{
    // A player report writes the same header for every player of the page: built once.
    if (!m_headerValid || m_headerCells != fixedCells || m_headerAbbreviated != abbreviated) {
        QString line;
        line.reserve(qsizetype(m_columns.size()) * 12 + 16);
        for (const QString &cell : fixedCells)
            line += cell + Tab;
        for (const auto &[code, kind, smallCells] : m_columns) {
            line += abbreviated ? m_headings->shortHeading(code) : m_headings->longHeading(code);
            line += Tab;
        }
        m_header = line;
        m_headerBytes.clear();
        AppendEncodedLine(m_headerBytes, m_header);
        m_headerCells = fixedCells;
        m_headerAbbreviated = abbreviated;
        m_headerValid = true;
    }
}

bool ReportPageWriter::hidden(const StatVector &values) const
{
    if (!m_hideZero)
        return false;
    // Most rows settle at once, looked at in one even pass over the bits of the shown codes:
    // zeros alone sum to 0; with no sign bit among them, the sum passes 0 for good at the first
    // value of 1 or more, and a NaN leaves it never 0. As whole numbers, the bits of a value
    // without its sign are 1.0's bits or more for exactly the values of 1 or more and the NaNs.
    const float *v = values.data();
    std::uint32_t bits = 0;
    int high = 0;
#if defined(__SSE2__)
    // Four codes at a time, those not shown masked off (the vector has room past code 257).
    const __m128i belowOne = _mm_set1_epi32(std::bit_cast<std::int32_t>(1.0f) - 1);
    __m128i allBits = _mm_setzero_si128(), highs = _mm_setzero_si128();
    for (const CodeFour &four : m_shownFours) {
        const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i *>(four.shown));
        const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(v + four.first)), mask);
        allBits = _mm_or_si128(allBits, b);
        highs = _mm_or_si128(highs, _mm_cmpgt_epi32(b, belowOne));
    }
    allBits = _mm_or_si128(allBits, _mm_shuffle_epi32(allBits, _MM_SHUFFLE(1, 0, 3, 2)));
    allBits = _mm_or_si128(allBits, _mm_shuffle_epi32(allBits, _MM_SHUFFLE(2, 3, 0, 1)));
    bits = std::uint32_t(_mm_cvtsi128_si32(allBits));
    high = _mm_movemask_epi8(highs);
#else
    for (const CodeRun &run : m_shownRuns) {
        for (int code = run.first; code < run.end; ++code) {
            const std::int32_t b = std::bit_cast<std::int32_t>(v[code]);
            bits |= std::uint32_t(b);
            high |= int(b >= std::bit_cast<std::int32_t>(1.0f));
        }
    }
#endif
    if ((bits & 0x7fffffffu) == 0)
        return true;
    if (!(bits & 0x80000000u) && high)
        return false;
    double sum = 0;
    for (const CodeRun &run : m_shownRuns) {
        for (int code = run.first; code < run.end; ++code) {
            // A whole sum rounds to itself: only a fraction needs the rounding.
            const double next = sum + double(v[code]);
            sum = next == std::trunc(next) ? next : NumText::roundHalfEven(next);
            if (sum > 0)
                return false;
        }
    }
    return sum == 0;
}

// A cell that is not a whole number from 0 to 999: written out, or for a value that is not a
// number or infinite, the general formatter's text kept to a cell's room.
char *ReportPageWriter::writeOtherCell(char *p, const Column &column, float value) const
{
    // Most such cells are fractions well clear of a tie, or whole numbers of four or five digits.
    const bool fractionCell = column.kind == TwoDecimalsIfFractional && isFractional(value);
    const int decimals = column.kind == OneDecimal ? 1 : fractionCell ? 2 : 0;
    if (const int n = writeRoundedFraction(p, value, decimals, !fractionCell); n >= 0) {
        p += n;
    } else if (std::isfinite(value)) {
        p += writeCell(p, value, column.kind);
    } else {
        QByteArray cell;
        appendCell(cell, value, column.code, m_percentFactor);
        const qsizetype n = std::min<qsizetype>(cell.size(), MaxCell);
        std::memcpy(p, cell.constData(), size_t(n));
        p += n;
    }
    *p++ = '\t';
    return p;
}

char *ReportPageWriter::writeCells(char *p, const StatVector &values) const
{
    // A whole number from 0 to 999 (-0 included) is looked up in the column's table. The whole
    // eight bytes of its cell are copied; the row goes on after its text.
    auto small = [](char *at, const Column &column, int whole) {
        const SmallCells::Cell &cell = static_cast<const SmallCells::Cell *>(column.smallCells)[whole];
        std::memcpy(at, cell.text, 8);
        return at + cell.text[7];
    };
    const Column *c = m_columns.data();
    const Column *const end = c + m_columns.size();
#if defined(__SSE2__)
    // Four cells at a time: their values converted to whole numbers together, and those that
    // convert back to themselves and lie from 0 to 999 looked up. Not a number and a value past
    // the whole numbers' range convert to the lowest whole number, so they fail both tests.
    // Most rows are mostly zeros: four zero cells (-0 among them) are written in one piece.
    const __m128i belowZero = _mm_set1_epi32(-1), count = _mm_set1_epi32(SmallCells::Count);
    const ZeroFour *zeros = m_zeroFours.data();
    for (; end - c >= 4; c += 4, ++zeros) {
        const __m128 v = _mm_setr_ps(values[size_t(c[0].code)], values[size_t(c[1].code)],
                                     values[size_t(c[2].code)], values[size_t(c[3].code)]);
        if (_mm_movemask_ps(_mm_cmpeq_ps(v, _mm_setzero_ps())) == 0xF) {
            std::memcpy(p, zeros->text, 16);
            p += zeros->length;
            continue;
        }
        const __m128i whole = _mm_cvttps_epi32(v);
        const __m128i inRange = _mm_and_si128(_mm_cmpgt_epi32(whole, belowZero), _mm_cmplt_epi32(whole, count));
        const __m128 same = _mm_cmpeq_ps(_mm_cvtepi32_ps(whole), v);
        const int looked = _mm_movemask_ps(_mm_and_ps(same, _mm_castsi128_ps(inRange)));
        alignas(16) std::int32_t w[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(w), whole);
        if (looked == 0xF) {
            p = small(p, c[0], w[0]);
            p = small(p, c[1], w[1]);
            p = small(p, c[2], w[2]);
            p = small(p, c[3], w[3]);
            continue;
        }
        for (int k = 0; k < 4; ++k)
            p = looked & (1 << k) ? small(p, c[k], w[k]) : writeOtherCell(p, c[k], values[size_t(c[k].code)]);
    }
#endif
    for (; c < end; ++c) {
        const float value = values[size_t(c->code)];
        // The value is first held to -1 to 1000, not a number going to -1, so that it converts
        // safely.
        const int whole = int(std::min(1000.0f, std::max(-1.0f, value)));
        if (unsigned(whole) < unsigned(SmallCells::Count) && float(whole) == value)
            p = small(p, *c, whole);
        else
            p = writeOtherCell(p, *c, value);
    }
    return p;
}

QStringView ReportPageWriter::rowName(const QString &label)
{
    qsizetype start = 0;
    while (start < label.size() && label[start] == QLatin1Char(' '))
        ++start;
    return QStringView(label).mid(start);
}

QByteArray ReportPageWriter::EncodedRowName(const QString &label)
{
    QByteArray bytes;
    AppendEncoded(bytes, rowName(label));
    return bytes;
}

bool ReportPageWriter::writeStatRow(const QString &label, const StatVector &values)
{
    if (hidden(values))
        return false;
    const QStringView name = rowName(label);
    const size_t cellsRoom = m_columns.size() * (MaxCell + 1);
    if (m_lines) {
        // The cells are ASCII: made as bytes, then taken into the line at once.
        if (m_rowBytes.size() < cellsRoom)
            m_rowBytes.resize(cellsRoom);
        const char *const cells = m_rowBytes.data();
        const qsizetype n = writeCells(m_rowBytes.data(), values) - cells;
        QString &line = freshRow(name.size() + 1 + n);
        line += name;
        line += Tab;
        line += QLatin1StringView(cells, n);
        writeLine(line);
        return true;
    }
    m_nameBytes.resize(name.size());
    m_nameBytes.resize(EncodeInto(m_nameBytes.data(), name));
    writeRowBytes(m_nameBytes, values);
    return true;
}

bool ReportPageWriter::writeStatRow(const QString &label, QByteArrayView encodedName, const StatVector &values)
{
    if (m_lines)
        return writeStatRow(label, values);
    if (hidden(values))
        return false;
    writeRowBytes(encodedName, values);
    return true;
}

void ReportPageWriter::writeRowBytes(QByteArrayView encodedName, const StatVector &values)
{
    // Straight into a later page's memory, or made in a buffer of its own for the file to take
    // in one piece.
    const size_t room = size_t(encodedName.size()) + 1 + m_columns.size() * (MaxCell + 1) + 2;
    if (!m_chunks && m_rowBytes.size() < room)
        m_rowBytes.resize(room);
    char *const begin = m_chunks ? m_chunks->room(qsizetype(room)) : m_rowBytes.data();
    char *p = begin;
    if (!encodedName.isEmpty())
        std::memcpy(p, encodedName.data(), size_t(encodedName.size()));
    p += encodedName.size();
    *p++ = '\t';
    p = writeCells(p, values);
    *p++ = '\r';
    *p++ = '\n';
    if (m_chunks)
        m_chunks->commit(p - begin);
    else if (m_file)
        m_file->writeEncoded(QByteArrayView(begin, p - begin));
}

QString &ReportPageWriter::freshRow(qsizetype room)
{
    // A row handed to the list of lines is shared there: start a new one rather than copy it.
    if (!m_row.isDetached())
        m_row = QString();
    m_row.reserve(room);
    m_row.resize(0);
    return m_row;
}

void ReportPageWriter::writeTotalsRow(const QString &nameCells, const StatVector &values)
{
    QString &line = freshRow(nameCells.size() + qsizetype(m_columns.size()) * 6 + 2);
    line += nameCells;
    for (const auto &[code, kind, smallCells] : m_columns) {
        appendTotalsCell(line, values[size_t(code)], code, m_percentFactor);
        line += QLatin1Char('\t');
    }
    writeLine(line);
}

void ReportPageWriter::writeLegend()
{
    writeLine(QStringLiteral(":KEY:"));
    QString line;
    for (const auto &[code, kind, smallCells] : m_columns) {
        const QString longHeading = m_headings->longHeading(code);
        QString shortHeading = m_headings->shortHeading(code);
        if (longHeading == shortHeading)
            continue;
        const qsizetype blank = shortHeading.indexOf(QLatin1Char(' '));
        if (blank > 0)
            shortHeading.remove(blank, 1);
        line += QLatin1Char('[') + shortHeading + QStringLiteral("]-") + longHeading + QStringLiteral(" \t");
    }
    writeLine(line);
    writeLine(QStringLiteral(":ENDKEY:"));
}
