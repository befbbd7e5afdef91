/*
 * Lays out address labels on a page and draws them line by line on a print surface. print() wraps
 * printLabels(), which works out each label's corner and passes its three lines to putLine().
 * applyFont() has to come first, since text heights and widths are measured in the font it sets. A
 * stop comes back as an Outcome, while a printer failure travels as a RunError.
 */
#include "team/mailinglabels.h"

#include "platform/numtext.h"
#include "platform/runerror.h"

namespace {
constexpr double TwipsPerInch = 1440;
}

LabelSheet LabelSheet::fromTexts(const std::array<QString, 8> &texts)
{
    LabelSheet s;
    // The pointers stand in the order of the boxes, so the two must change together. All eight
    // defaults are overwritten: a box without a number gives 0, not the default.
    double *values[8] = {&s.across,        &s.down,          &s.topMargin, &s.sideMargin,
                         &s.spacingDown,   &s.spacingAcross, &s.width,     &s.height};
    for (int k = 0; k < 8; ++k)
        *values[k] = NumText::Val(texts[k]);
    return s;
}

MailingLabels::MailingLabels(PrintSurface &printer, const LabelSheet &sheet, const PrintFont &font,
                             const QColor &colour, bool center)
    : m_printer(printer), m_sheet(sheet), m_font(font), m_colour(colour), m_center(center)
{
}

QString MailingLabels::messageOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::DoesNotFit:
        return QStringLiteral("The selected options will not fit on the page.  Check your printer settings and the "
                              "number of labels you have set per page and try again");
    case Outcome::ThirdLineDoesNotFit:
        return QStringLiteral("The selected options will not fit on the page.  Check your printer settings (portrait "
                              "or landscape) and the number of labels you have set per page and try again.");
    case Outcome::Printed:
        break;
    }
    return QString();
}

QString MailingLabels::cityLine(const LabelAddress &a)
{
    const QString line = a.city + QStringLiteral(", ") + a.state + QLatin1Char(' ') + a.zip;
    // With all three empty the pieces still join to a comma and two blanks, which counts as no
    // line. A city alone keeps its comma.
    return line == QLatin1String(",  ") ? QString() : line;
}

void MailingLabels::applyFont()
{
    m_printer.setFont(m_font);
    m_printer.setForeColor(m_colour);
}

void MailingLabels::putLine(const QString &text, double x, double y)
{
    // On a 2.625 inch label, 3780 twips wide, a text of 1000 twips starts 1390 in. A text wider
    // than the label starts left of its edge.
    if (m_center)
        x += m_sheet.width * TwipsPerInch / 2 - m_printer.TextWidth(text) / 2;
    m_printer.setCurrentX(x);
    m_printer.setCurrentY(y);
    m_printer.Print(text);
}

MailingLabels::Outcome MailingLabels::print(int count, const std::function<LabelAddress(int)> &entry)
{
    // A job a sheet on a printer; one file on a file.
    PrintSurface::Command command(m_printer);
    Outcome outcome;
    try {
        outcome = printLabels(count, entry);
    } catch (const RunError &) {
        // What was drawn still goes out; the first failure is the one reported.
        try {
            m_printer.EndDoc();
        } catch (const RunError &) {
        }
        throw;
    }
    m_printer.EndDoc();
    command.end();
    return outcome;
}

MailingLabels::Outcome MailingLabels::printLabels(int count, const std::function<LabelAddress(int)> &entry)
{
    const LabelSheet &s = m_sheet;
    const double startX = s.sideMargin * TwipsPerInch;
    const double startY = s.topMargin * TwipsPerInch;
    // These limit where a line may start, not where it ends, hence the extra 100 and 500 twips.
    const double rightLimit = m_printer.Width() - s.sideMargin * TwipsPerInch - 100;
    const double bottomLimit = m_printer.Height() - s.topMargin * TwipsPerInch - 500;
    // One label to the next: its size plus the spacing, for every gap.
    const double pitchX = (s.width + s.spacingAcross) * TwipsPerInch;
    const double pitchY = (s.height + s.spacingDown) * TwipsPerInch;

    applyFont();
    int column = 1, row = 1;
    double x = startX;
    for (int i = 0; i < count; ++i) {
        const LabelAddress a = entry(i);
        double y;
        // row is the next free place in the column. With 10 down and 3 across, label 11 heads
        // column 2, and label 31 would need column 4, so it starts a new sheet.
        if (row <= s.down) {
            y = startY + (row - 1) * pitchY;
            ++row;
        } else {
            ++column;
            if (column > s.across) {
                // A full sheet goes to the printer as a job of its own.
                m_printer.EndDoc();
                applyFont();
                column = 1;
            }
            x = startX + (column - 1) * pitchX;
            y = startY;
            row = 2;
        }
        if (x >= rightLimit || y >= bottomLimit)
            return Outcome::DoesNotFit;
        putLine(a.name, x, y);
        y += m_printer.TextHeight(QStringLiteral("A"));
        // The name is already drawn when this stops, and print() still sends it out.
        if (y >= bottomLimit)
            return Outcome::DoesNotFit;
        putLine(a.address, x, y);
        y += m_printer.TextHeight(QStringLiteral("A"));
        if (y >= bottomLimit)
            return Outcome::ThirdLineDoesNotFit;
        putLine(cityLine(a), x, y);
    }
    return Outcome::Printed;
}
