/*
 * Converts text to and from one-byte characters, with HighTable serving both directions for 0x80
 * to 0x9F. Decoding indexes the table by byte, while encoding searches it through byteFor. For
 * each character, encode first tries it together with the next one as a composed pair, then alone,
 * and writes a question mark when both fail.
 */
#include "platform/cp1252.h"

// 0x80 to 0x9F; the rest of the code page is the same as the first 256 characters of Unicode.
static const char16_t HighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

QString Cp1252::decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QString Cp1252::decode(const char *bytes, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? HighTable[b - 0x80] : char16_t(b);
    }
    return text;
}

int Cp1252::byteFor(char16_t c)
{
    // Characters 0x80 to 0x9F go on to the search: 0x81 stands at index 1 and gives 0x81, but 0x80
    // is not in the table and gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (HighTable[i] == c)
            return 0x80 + i;
    }
    return -1;
}

int Cp1252::composedByteFor(char16_t letter, char16_t mark)
{
    if (mark < 0x0300 || !QChar::isMark(mark))
        return -1;
    const QChar pair[2] = {QChar(letter), QChar(mark)};
    const QString composed = QString(pair, 2).normalized(QString::NormalizationForm_C);
    // "e" with U+0301 composes to the single unit U+00E9 and gives 0xE9; a pair that stays two
    // units gives -1.
    return composed.size() == 1 ? byteFor(composed.at(0).unicode()) : -1;
}

QByteArray Cp1252::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (i + 1 < n) {
            const int pair = composedByteFor(c, text.at(i + 1).unicode());
            if (pair >= 0) {
                bytes.append(char(pair));
                ++i;
                continue;
            }
        }
        const int b = byteFor(c);
        if (b >= 0) {
            bytes.append(char(b));
            continue;
        }
        bytes.append('?');
        // Skipping the low surrogate keeps it from adding a second question mark; a lone surrogate
        // still gives one.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode()))
            ++i;
    }
    return bytes;
}
