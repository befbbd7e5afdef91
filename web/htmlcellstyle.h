#pragma once

#include "web/htmloptions.h"

#include <QString>

// Colours and font samples of the HTML options as pieces of HTML tags. The results follow the
// "=" of a colour attribute: the colour brings its own double quotes, each further piece opens
// a tag with "><", and the caller closes the last tag with ">".

// The colour part of a colour text (hexadecimal digits, blue first, as NumText::Hex gives
// them): "RRGGBB" in double quotes, the digits padded with leading zeros to six; black and the
// window text colour "#000000", the window colour "FFFFFF". Any other system colour, or a text
// that is no colour, gives "FFFFFF" and is told by htmlColorSupported().
QString htmlColorPart(const QString &colorText);
// False for a text that htmlColorPart() turns white because it names no colour it can write.
bool htmlColorSupported(const QString &colorText);
// The message the dialogs show for such a text.
QString unsupportedColorMessage(const QString &colorText);
// The colour as CSS writes it: "#RRGGBB", without quotes.
QString cssColor(qint32 color);

// The colour part, then for style 0 (the stat sample), 1 (the heading sample) or 2 (the page
// label) that sample's face, bold, italic, underline and size tags. Other styles give the
// colour alone. Nothing here closes the tags it opens.
QString FormatHtmlCellStyle(const QString &colorText, int style, const HtmlOptions &options);
// The same for a colour value.
QString FormatHtmlCellStyle(qint32 color, int style, const HtmlOptions &options);

// "<small>" and "<big>" steps of a font size (cut to a whole number by the callers).
QString HtmlFontSizeTags(double size);
