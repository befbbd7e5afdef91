/*
 * Converts the HTML options to and from the 40 lines of html.dat. A line is known by its position
 * alone: 26 lines hold three font samples, 14 hold single values, and lines() must keep the order
 * read() expects. Small converters give a value or nullopt, and read() stops at the first line it
 * cannot use, keeping what took effect before. Samples are taken as whole blocks, and the stat
 * sample is held back until the last line has been accepted.
 */
#include "web/htmloptions.h"

#include "platform/numtext.h"
#include "platform/textfile.h"

#include <optional>

namespace {

// A size the font of a sample can take.
std::optional<double> sizeOf(const QString &line)
{
    bool ok = true;
    const double size = NumText::CDbl(line, &ok);
    // Written as "not greater than 0" so that a value that is not a number is refused too; "size
    // <= 0" would let it pass.
    if (!ok || !(size > 0) || size > 2048)
        return std::nullopt;
    return size;
}

std::optional<bool> truthOf(const QString &line)
{
    bool ok = true;
    const bool value = NumText::CBool(line, &ok);
    return ok ? std::optional<bool>(value) : std::nullopt;
}

std::optional<qint32> wholeOf(const QString &line)
{
    bool ok = true;
    const double value = NumText::CDbl(line, &ok);
    if (!ok)
        return std::nullopt;
    // The second check is for a number that CDbl() accepts but CLng() cannot turn into a 32-bit
    // value.
    const qint32 whole = NumText::CLng(value, &ok);
    return ok ? std::optional<qint32>(whole) : std::nullopt;
}

// An alignment or a check box value: 0 to 2.
std::optional<int> smallOf(const QString &line)
{
    const std::optional<qint32> value = wholeOf(line);
    if (!value || *value < 0 || *value > 2)
        return std::nullopt;
    return int(*value);
}

// Lines 1 to 8 of the page label, or a block of nine lines of a grid sample, from `lines` at
// `first`; nullopt when one of them cannot be used.
std::optional<HtmlSample> sampleOf(const QStringList &lines, int first, bool grid)
{
    HtmlSample s;
    int i = first;
    s.fontName = lines[i++];
    const auto size = sizeOf(lines[i++]);
    const auto bold = truthOf(lines[i++]);
    const auto italic = truthOf(lines[i++]);
    const auto underline = truthOf(lines[i++]);
    const auto align = smallOf(lines[i++]);
    // The page label has no line for a second alignment. The fixed 2 stands in without moving i,
    // so its text colour is read from the very next line.
    const auto other = grid ? smallOf(lines[i++]) : std::optional<int>(2);
    const auto fore = wholeOf(lines[i++]);
    const auto back = wholeOf(lines[i++]);
    // These tests ask whether a value was found, not what it is: a bold of False or a colour of 0
    // passes.
    if (!size || !bold || !italic || !underline || !align || !other || !fore || !back)
        return std::nullopt;
    s.fontSize = *size;
    s.bold = *bold;
    s.italic = *italic;
    s.underline = *underline;
    s.firstAlignment = *align;
    s.otherAlignment = *other;
    s.foreColor = *fore;
    s.backColor = *back;
    return s;
}

QString sizeText(double size) { return NumText::Str(float(size)); }
// The print form of a switch: " 0 ", "-1 ", " 1 ".
QString switchText(int value) { return NumText::Str(value) + QLatin1Char(' '); }
// A text kept on its one line.
QString oneLine(QString text)
{
    // A line break inside a text would make two lines of it and shift every later value, which
    // read() finds by position.
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

// Must give the lines in the order sampleOf() reads them: nine for a grid sample, eight for the
// page label.
void appendSample(QStringList &out, const HtmlSample &s, bool grid)
{
    out << oneLine(s.fontName) << sizeText(s.fontSize) << NumText::BoolText(s.bold) << NumText::BoolText(s.italic)
        << NumText::BoolText(s.underline) << NumText::Str(s.firstAlignment);
    if (grid)
        out << NumText::Str(s.otherAlignment);
    out << NumText::Str(s.foreColor) << NumText::Str(s.backColor);
}

} // namespace

HtmlOptionsRead HtmlOptionsFile::read(const QString &path)
{
    HtmlOptionsRead result;
    HtmlOptions &o = result.options;
    TextFileReader reader;
    QStringList lines;
    // UTF-8 behind its byte-order mark when a file name or a text holds letters the code page
    // lacks (the page file chosen by Browse in a folder named "Łódź Lions").
    if (!reader.readAllKeepingLetters(path, lines) && lines.isEmpty()) {
        result.errorString = reader.errorString();
        result.options.heading.otherAlignment = result.options.stat.otherAlignment = 2;
        return result;
    }

    // Reading stops at the first line missing or of no use; the line before it is the last read.
    int stop = LineCount;
    auto fail = [&](int line) {
        // Keeps the lowest index, so later calls to fail() cannot hide an earlier stop.
        if (line < stop)
            stop = line;
    };
    // Lines after the fortieth are ignored.
    const int have = int(qMin<qsizetype>(lines.size(), LineCount));
    std::optional<HtmlSample> label, heading, stat;
    if (have >= 8) {
        label = sampleOf(lines, 0, false);
        if (!label)
            fail(0);
    } else {
        fail(have);
    }
    if (stop == LineCount && have >= 17) {
        heading = sampleOf(lines, 8, true);
        if (!heading)
            fail(8);
    } else {
        // Also reached when the label block has failed; the stop is then already lower, and this
        // call changes nothing.
        fail(qMax(8, have));
    }
    if (stop == LineCount && have >= 26) {
        stat = sampleOf(lines, 17, true);
        // A bad value anywhere in the block counts from the block's first line, as none of it is
        // used.
        if (!stat)
            fail(17);
    } else {
        fail(qMax(17, have));
    }
    if (label)
        o.label = *label;
    if (heading)
        o.heading = *heading;

    // Lines 27 to 40 each take effect when read.
    const int tailEnd = qMin(stop, have);
    for (int i = 26; i < tailEnd; ++i) {
        const QString &line = lines[i];
        bool used = true;
        switch (i + 1) {
        case 27: o.borderSize = line; break;
        case 28: o.cellSpacing = line; break;
        case 29: o.cellPadding = line; break;
        case 30: o.backLinkText = line; break;
        case 31: o.backLinkTarget = line; break;
        case 32: o.fileName = line; break;
        case 33: {
            const auto color = wholeOf(line);
            // Assigns and tests at once: "used" records whether the line held a number, so black,
            // stored as 0, is still taken.
            if ((used = bool(color)))
                o.borderColor = *color;
            break;
        }
        case 34: case 35: case 36: case 37: case 38: {
            const auto value = wholeOf(line);
            // Leaves the switch alone; the test of "used" after it ends the loop.
            if (!(used = bool(value)))
                break;
            const bool on = *value != 0;
            // Option buttons: selecting one clears the other; clearing one leaves none selected.
            const HtmlLinkMode mode = i + 1 == 34 ? HtmlLinkMode::MultiPage : HtmlLinkMode::Bookmark;
            if (i + 1 == 34 || i + 1 == 35) {
                if (on)
                    o.linkMode = mode;
                else if (o.linkMode == mode)
                    o.linkMode = HtmlLinkMode::None;
            } else if (i + 1 == 36) {
                o.allReports = on;
            } else if (i + 1 == 37) {
                o.showAllPlayers = on;
            } else {
                o.allowBlank = on;
            }
            break;
        }
        case 39: case 40: {
            const auto value = smallOf(line);
            if (!(used = bool(value)))
                break;
            if (i + 1 == 39) {
                o.statDescriptions = *value;
            } else {
                o.sortScript = *value;
                if (*value == 1)
                    o.useStyles = 1;
            }
            break;
        }
        }
        // Stands outside the switch, so that its break ends the loop and later lines have no
        // effect.
        if (!used) {
            fail(i);
            break;
        }
    }
    // Catches a file whose lines are all good but too few; with 40 lines it changes nothing.
    fail(have);
    if (stop < LineCount) {
        result.linesRead = stop;
        o.heading.otherAlignment = o.stat.otherAlignment = 2;
        // The stop counts from 0 and lines from 1, hence the added 1.
        result.errorString = QStringLiteral("html.dat: line %1 is missing or cannot be used").arg(stop + 1);
        return result;
    }
    o.stat = *stat;
    result.linesRead = LineCount;
    result.complete = true;
    return result;
}

// The samples give 8, 9 and 9 lines, the rest 14, together LineCount. A new value needs its place
// here and in read(), and LineCount changed. useStyles is not written.
QStringList HtmlOptionsFile::lines(const HtmlOptions &o)
{
    QStringList out;
    appendSample(out, o.label, false);
    appendSample(out, o.heading, true);
    appendSample(out, o.stat, true);
    out << oneLine(o.borderSize) << oneLine(o.cellSpacing) << oneLine(o.cellPadding) << oneLine(o.backLinkText)
        << oneLine(o.backLinkTarget) << oneLine(o.fileName) << NumText::Str(o.borderColor)
        << switchText(o.linkMode == HtmlLinkMode::MultiPage ? -1 : 0)
        << switchText(o.linkMode == HtmlLinkMode::Bookmark ? -1 : 0) << switchText(o.allReports ? -1 : 0)
        << switchText(o.showAllPlayers ? -1 : 0) << switchText(o.allowBlank ? -1 : 0)
        << switchText(o.statDescriptions) << switchText(o.sortScript);
    return out;
}

bool HtmlOptionsFile::write(const QString &path, const HtmlOptions &options)
{
    TextFileWriter writer;
    const bool ok = writer.writeLinesKeepingLetters(path, lines(options));
    // Success clears both fields, so an earlier failure on the same object is not reported again.
    m_errorNumber = ok ? 0 : writer.errorNumber();
    m_errorString = ok ? QString() : writer.errorString();
    return ok;
}

QString HtmlOptionsFile::initialPropertiesMessage()
{
    return QStringLiteral(
        "Setting the Initial HTML properties.  Setting alignments to CENTER for the entire grid.  Note that the grid "
        "alignment for the top heading is different than the bottom stat section.  Also note that the alignment of "
        "the first column can be different than the rest of the columns.  To change each alignment first click in "
        "the column on the grid and then select the alignment from the icon bar.  You can also set the fonts, "
        "colors, etc.");
}

QString HtmlOptionsFile::writeFailedMessage()
{
    return QStringLiteral(
        "Problem writing default HTML choices.  Please check your disk for space and write permissions");
}
