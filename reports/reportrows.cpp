#include "reports/reportrows.h"

#include "platform/cp1252.h"
#include "platform/numtext.h"
#include "stats/derivedstats.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

double CellNumber(QStringView text)
{
    // Most cells are a few plain digits: read those directly, the rest through Val.
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && text[i] == QLatin1Char('-')) {
        negative = true;
        ++i;
    }
    if (i == n || n - i > 9)
        return NumText::Val(text.toString());
    qint64 whole = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return NumText::Val(text.toString());
        whole = whole * 10 + (c - u'0');
    }
    return negative ? -double(whole) : double(whole);
}

// A cell beyond single range reads as 0, as a value that cannot be stored.
static float cellValue(QStringView text)
{
    const double v = CellNumber(text);
    return std::isfinite(v) && std::fabs(v) <= double(FLT_MAX) ? float(v) : 0.0f;
}

// Nearly every cell is "-"? and one to nine digits right up to its bar: read in the same pass
// that looks for the bar. Returns the bar's place, or -1 for any other cell, which the caller
// then reads the long way.
template <typename Char>
qsizetype plainCell(const Char *s, qsizetype pos, qsizetype n, float &value)
{
    // Most cells of a stored line are "0|".
    if (pos + 1 < n && s[pos] == Char('0') && s[pos + 1] == Char('|')) {
        value = 0;
        return pos + 1;
    }
    qsizetype i = pos;
    const bool negative = i < n && s[i] == Char('-');
    if (negative)
        ++i;
    const qsizetype first = i;
    qint64 whole = 0;
    for (; i < n && i - first <= 9; ++i) {
        const unsigned c = unsigned(s[i]);
        if (c < '0' || c > '9')
            break;
        whole = whole * 10 + (c - '0');
    }
    const qsizetype digits = i - first;
    if (digits == 0 || digits > 9 || i >= n || s[i] != Char('|'))
        return -1;
    value = float(negative ? -double(whole) : double(whole));
    return i;
}

static float cellValue(QLatin1StringView text) { return cellValue(QStringView(QString(text))); }

// Where a line's cells begin: past the offence position, then the defence position unless
// nothing but blanks is left.
template <typename View>
qsizetype firstCell(View line)
{
    qsizetype pos = 0;
    auto dropField = [&]() {
        const qsizetype bar = line.indexOf(QLatin1Char('|'), pos);
        pos = bar < 0 ? line.size() : bar + 1;
    };
    dropField();
    if (!line.mid(pos).trimmed().isEmpty())
        dropField();
    return pos;
}

// The same for a line of bytes, the bars found by memchr.
qsizetype firstCell(QLatin1StringView line)
{
    const char *const s = line.data();
    const qsizetype n = line.size();
    auto afterBar = [&](qsizetype from) -> qsizetype {
        const void *bar = from < n ? std::memchr(s + from, '|', size_t(n - from)) : nullptr;
        return bar ? static_cast<const char *>(bar) - s + 1 : n;
    };
    const qsizetype pos = afterBar(0);
    // Blanks as trimmed() takes them: space, tab, line ends, form feed, vertical tab.
    for (qsizetype i = pos; i < n; ++i) {
        const char c = s[i];
        if (c != ' ' && (c < '\t' || c > '\r'))
            return afterBar(pos);
    }
    return pos;
}

// The cell at `pos`, plain cells read as their bar is found and any other the long way; `pos`
// moves past its bar. False for the last cell of a line cut short, which has no bar.
template <typename View, typename Char>
bool readCell(View line, const Char *s, qsizetype &pos, float &value)
{
    qsizetype bar = plainCell(s, pos, line.size(), value);
    if (bar < 0) {
        bar = line.indexOf(QLatin1Char('|'), pos);
        if (bar < 0) {
            value = cellValue(line.mid(pos).trimmed());
            return false;
        }
        value = cellValue(line.mid(pos, bar - pos).trimmed());
    }
    pos = bar + 1;
    return true;
}

bool ReadGameCells(QStringView line, StatVector &game)
{
    qsizetype pos = firstCell(line);
    const char16_t *s = reinterpret_cast<const char16_t *>(line.data());

    for (int cell = 0; cell <= 144; ++cell) {
        float value = 0;
        const bool barred = readCell(line, s, pos, value);
        game[size_t(cell == 0 ? 199 : cell)] = value;
        if (!barred)
            return false;
    }
    return true;
}

namespace {

// How many "0|" cells in a row start at s (which has 16 bytes to read), at most eight.
int zeroCells(const char *s)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
    const __m128i zeros = _mm_setr_epi8('0', '|', '0', '|', '0', '|', '0', '|', '0', '|', '0', '|', '0', '|', '0', '|');
    const unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zeros)));
    const unsigned differ = ~same & 0xFFFFu;
    return (differ ? std::countr_zero(differ) : 16) / 2;
#else
    int k = 0;
    while (k < 8 && s[2 * k] == '0' && s[2 * k + 1] == '|')
        ++k;
    return k;
#endif
}

#if defined(__SSE2__)
// When the sixteen bytes at s are eight cells of one digit each ("d|" eight times), stores
// their values at `to` and gives 8; the same for the first eight bytes and four cells, giving
// 4; else 0. As sixteen-bit lanes after taking "0|" from each pair, such a cell is its own
// value, from 0 to 9, and any other pair is more.
int singleDigitCells(const char *s, float *to)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
    const __m128i zeros = _mm_setr_epi8('0', '|', '0', '|', '0', '|', '0', '|', '0', '|', '0', '|', '0', '|', '0', '|');
    const __m128i values = _mm_sub_epi8(bytes, zeros);
    const __m128i over = _mm_subs_epu16(values, _mm_set1_epi16(9));
    const unsigned fits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())));
    if (fits == 0xFFFFu) {
        _mm_storeu_ps(to, _mm_cvtepi32_ps(_mm_unpacklo_epi16(values, _mm_setzero_si128())));
        _mm_storeu_ps(to + 4, _mm_cvtepi32_ps(_mm_unpackhi_epi16(values, _mm_setzero_si128())));
        return 8;
    }
    if ((fits & 0xFFu) == 0xFFu) {
        _mm_storeu_ps(to, _mm_cvtepi32_ps(_mm_unpacklo_epi16(values, _mm_setzero_si128())));
        return 4;
    }
    return 0;
}
#endif

// plainCell for a cell at s that has 16 bytes to read, its digits found all at once: "-"? and
// one to nine digits right up to its bar. Gives the bar's place, or -1 for any other cell.
int digitsCell(const char *s, float &value)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
    const __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                        _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
    const unsigned digits = unsigned(_mm_movemask_epi8(digit));
    const int first = s[0] == '-' ? 1 : 0;
    const int count = std::countr_zero(~digits >> first);
    if (count < 1 || count > 9 || s[first + count] != '|')
        return -1;
    std::int32_t whole = 0;
    for (int i = first; i < first + count; ++i)
        whole = whole * 10 + (s[i] - '0');
    value = float(first ? -double(whole) : double(whole));
    return first + count;
#else
    return int(plainCell(s, 0, 16, value));
#endif
}

// readCells for a line of plain ASCII bytes: the same values, with runs of "0|" cells (most of
// a stored line) taken sixteen bytes at a time and other plain cells read as their bar is found.
// `unsteady` gains 1 for a cell that is not steady (see unsteadyFigure).
bool readByteCells(QLatin1StringView line, StatVector &game, unsigned &unsteady)
{
    qsizetype pos = firstCell(line);
    const qsizetype n = line.size();
    const char *s = line.data();

    int cell = 0;
    while (cell <= 144) {
        const bool roomy = pos + 16 <= n; // room for the sixteen-byte reads
        if (roomy) {
#if defined(__SSE2__)
            // Eight cells of one digit each among cells 1 to 144, most of a stored line, read
            // and stored at once. Such cells are steady.
            if (cell >= 1 && cell + 8 <= 145) {
                if (int read = singleDigitCells(s + pos, game.data() + cell)) {
                    cell += read;
                    pos += 2 * read;
                    continue;
                }
            }
#endif
            int zeros = zeroCells(s + pos);
            zeros = std::min(zeros, 145 - cell);
            if (zeros > 0) {
                for (int k = 0; k < zeros; ++k, ++cell)
                    game[size_t(cell == 0 ? 199 : cell)] = 0;
                pos += 2 * qsizetype(zeros);
                continue;
            }
        }
        float value = 0;
        const int bar = roomy ? digitsCell(s + pos, value) : -1;
        bool barred = true;
        if (bar >= 0)
            pos += bar + 1;
        else
            barred = readCell(line, s, pos, value);
        game[size_t(cell == 0 ? 199 : cell)] = value;
        unsteady |= unsteadyFigure(value);
        if (!barred)
            return false;
        ++cell;
    }
    return true;
}

// Whether any byte of the line is beyond ASCII: sixteen bytes at a time.
bool anyHighByte(QByteArrayView line)
{
    const char *s = line.data();
    const qsizetype n = line.size();
    qsizetype i = 0;
    unsigned high = 0;
#if defined(__SSE2__)
    __m128i bytes = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16)
        bytes = _mm_or_si128(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i)));
    high = unsigned(_mm_movemask_epi8(bytes));
#endif
    for (; i < n; ++i)
        high |= static_cast<unsigned char>(s[i]) & 0x80u;
    return high != 0;
}

} // namespace

bool ReadGameCells(QByteArrayView line, StatVector &game, bool &steady)
{
    // Stored lines are ASCII but for a name's letters: read as they are, else as text.
    unsigned unsteady = 0;
    bool whole = false;
    if (anyHighByte(line)) {
        whole = ReadGameCells(QStringView(Cp1252::decode(line.data(), line.size())), game);
        // Every cell such a line may have set, looked at once it is read.
        for (int code = 1; code <= 144; ++code)
            unsteady |= unsteadyFigure(game[size_t(code)]);
        unsteady |= unsteadyFigure(game[199]);
    } else {
        whole = readByteCells(QLatin1StringView(line.data(), line.size()), game, unsteady);
    }
    steady = unsteady == 0;
    return whole;
}

bool ReadGameCells(QByteArrayView line, StatVector &game)
{
    bool steady = false;
    return ReadGameCells(line, game, steady);
}

void GatherStats(StatVector &into, const StatVector &player)
{
    // Summed in one plain loop; the longest and shortest codes are then put right.
    // Code 0 is no stat: it runs with the others for an even loop and is put back.
    const ExtremeTotals extremes(into);
    float *__restrict t = into.data();
    const float *__restrict v = player.data();
    const float code0 = t[0];
    for (int k = 0; k < 200; ++k)
        t[k] += v[k];
    t[0] = code0;
    extremes.putRight(into, player);
    into[259] += player[259];
    into[260] += player[260];
}

RosterSplit SplitRosterInfo(const QString &rosterInfo)
{
    RosterSplit split;
    QString rest = rosterInfo;
    for (int n = 0; n < 2; ++n) {
        const qsizetype tilde = rest.indexOf(QLatin1Char('~'));
        rest = tilde < 0 ? QString() : rest.mid(tilde + 1);
    }
    split.rest = rest;
    const qsizetype tilde = rest.indexOf(QLatin1Char('~'));
    split.position = tilde < 0 ? rest : rest.left(tilde);
    split.number = tilde < 0 ? QString() : rest.mid(tilde + 1);
    return split;
}

// The text without its leading blanks; the tests below read it in any letter case.
static QStringView testName(const QString &displayName)
{
    qsizetype i = 0;
    while (i < displayName.size() && displayName[i] == QLatin1Char(' '))
        ++i;
    return QStringView(displayName).mid(i);
}

static bool sameText(QStringView text, QLatin1StringView upper)
{
    return text.compare(upper, Qt::CaseInsensitive) == 0;
}

EntryKind EntryKindOf(const QString &displayName)
{
    const QStringView name = testName(displayName);
    if (sameText(name, QLatin1String("OPPONENTS")) || sameText(name, QLatin1String("OPPONENT")))
        return EntryKind::Opponents;
    if (name.startsWith(QLatin1String("PLAY:"), Qt::CaseInsensitive))
        return EntryKind::Play;
    return EntryKind::Player;
}

bool IsCutOrTraded(const QString &position)
{
    const QStringView p = testName(position);
    return sameText(p, QLatin1String("OFF- CUT FROM TEAM")) || sameText(p, QLatin1String("TRADED"));
}

bool IsCoach(const QString &rosterRest)
{
    return rosterRest.contains(QLatin1String("COACH"), Qt::CaseInsensitive);
}

void OthersGroup::clear()
{
    m_totals.fill(0);
    m_set = false;
}

void OthersGroup::add(const StatVector &playerTotal)
{
    GatherStats(m_totals, playerTotal);
    m_totals[258] += playerTotal[258];
    m_set = true;
}

void OthersGroup::complete(int percentFactor, bool halfAssistedTackle)
{
    DerivedStats::computeTotals(m_totals, percentFactor, halfAssistedTackle);
}

void CompleteTeamTotals(StatVector &teamTotal, const ReportRecord &record, int percentFactor,
                        bool halfAssistedTackle)
{
    teamTotal[258] = float(record.gamesWithResult());
    DerivedStats::computeTotals(teamTotal, percentFactor, halfAssistedTackle);
}

QString GameRowLabel(const QString &gameNumberText, const QString &gameLabel)
{
    const QString number = gameNumberText.trimmed();
    const QString cell = number.size() >= 3 ? number.right(3) : number.rightJustified(3, QLatin1Char(' '));
    return cell + QLatin1Char(' ') + gameLabel;
}
