#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, both ways, with our own table for 0x80-0x9F. The five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters
// of the same number, so every byte comes back unchanged.
class Cp1252 {
public:
    // Every byte gives one character; nothing is refused.
    static QString decode(const QByteArray &bytes);
    static QString decode(const char *bytes, qsizetype size);
    // Each character the code page lacks becomes "?" (a pair of surrogates counts as one).
    static QByteArray encode(const QString &text);
    // The byte for one character, or -1 when the code page lacks it.
    static int byteFor(char16_t c);
    // The byte for a letter and the combining mark after it ("e" and U+0301, as text pasted
    // from a web page or a PDF often has "é"), or -1 when the pair is no single letter the
    // code page holds. The encoders write that byte for the pair.
    static int composedByteFor(char16_t letter, char16_t mark);
};
