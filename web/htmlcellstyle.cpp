/*
 * Turns colours and font samples into text for HTML attributes and for CSS. Colours come as a
 * number or as its hexadecimal text, and both end in digitsOf(), which puts red first and gives an
 * empty text for what it cannot write; its callers then use white or report the colour.
 * FormatHtmlCellStyle() starts with the colour and appends the sample's pieces, each closing the
 * tag before it and leaving its own open.
 */
#include "web/htmlcellstyle.h"

#include "platform/numtext.h"
#include "reports/reportexport.h"

namespace {

// Black carries its "#" and White does not; cssColor() depends on checking for it before adding
// one.
const QString Black = QStringLiteral("#000000");
const QString White = QStringLiteral("FFFFFF");

bool isHexDigits(const QString &text)
{
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    // An empty text passes the loop untouched and must be refused here.
    return !text.isEmpty();
}

// The six digits red first, or "#000000", or empty when the text names no colour we write.
QString digitsOf(const QString &colorText)
{
    // The two known system colours are matched first, because their eight digits would fail the
    // length test below.
    if (colorText == QLatin1String("80000005"))
        return White;
    if (colorText == QLatin1String("80000008"))
        return Black;
    if (!isHexDigits(colorText) || colorText.size() > 7)
        return QString();
    // Seven digits lie beyond the colours: black, as for "0".
    if (colorText.size() == 7 || colorText.toUInt(nullptr, 16) == 0)
        return Black;
    // Blue, green, red become red, green, blue: "FF" is padded to "0000FF" and gives "FF0000", a
    // full red.
    const QString bgr = colorText.rightJustified(6, QLatin1Char('0')).toUpper();
    return bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
}

const HtmlSample *sampleOf(int style, const HtmlOptions &options)
{
    switch (style) {
    case 0: return &options.stat;
    case 1: return &options.heading;
    case 2: return &options.label;
    default: return nullptr;
    }
}

} // namespace

QString htmlColorPart(const QString &colorText)
{
    const QString digits = digitsOf(colorText);
    return QLatin1Char('"') + (digits.isEmpty() ? White : digits) + QLatin1Char('"');
}

bool htmlColorSupported(const QString &colorText) { return !digitsOf(colorText).isEmpty(); }

QString unsupportedColorMessage(const QString &colorText)
{
    return colorText + QStringLiteral(" UnSupported Color.  Converting to white");
}

QString cssColor(qint32 color)
{
    const QString digits = digitsOf(NumText::Hex(color));
    if (digits.isEmpty())
        return QLatin1Char('#') + White;
    return digits.startsWith(QLatin1Char('#')) ? digits : QLatin1Char('#') + digits;
}

QString FormatHtmlCellStyle(const QString &colorText, int style, const HtmlOptions &options)
{
    QString out = htmlColorPart(colorText);
    const HtmlSample *s = sampleOf(style, options);
    if (!s)
        return out;
    // The face is an attribute of the tag already open, so it must come before the pieces that
    // close that tag.
    if (s->fontName != QLatin1String("MS Sans Serif"))
        out += QStringLiteral(" face =\"") + ReportExport::htmlEscaped(s->fontName) + QLatin1Char('"');
    if (s->bold)
        out += QStringLiteral("><strong");
    if (s->italic)
        out += QStringLiteral("><em");
    if (s->underline)
        out += QStringLiteral("><u");
    // The fraction is cut first: 8.25 becomes 8 and gets one small step, where uncut it would fall
    // in the range up to 10 and get none.
    out += HtmlFontSizeTags(NumText::Fix(s->fontSize));
    return out;
}

QString FormatHtmlCellStyle(qint32 color, int style, const HtmlOptions &options)
{
    return FormatHtmlCellStyle(NumText::Hex(color), style, options);
}

QString HtmlFontSizeTags(double size)
{
    // The bounds rise, so the first that fits decides. Sizes above 8 up to 10, and those above 36,
    // add no step.
    if (size <= 6)
        return QStringLiteral("><small><small");
    if (size <= 8)
        return QStringLiteral("><small");
    if (size <= 10)
        return QString();
    const QString big = QStringLiteral("><big");
    if (size <= 12)
        return big;
    if (size <= 14)
        return big.repeated(2);
    if (size <= 18)
        return big.repeated(3);
    if (size <= 24)
        return big.repeated(4);
    if (size <= 36)
        return big.repeated(5);
    return QString();
}
