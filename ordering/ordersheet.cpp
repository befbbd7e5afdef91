/*
 * Draws a mail-in order sheet at fixed twip positions and sends it as one print job. Printing goes
 * through a held sheet: the layout first places the fixed blocks, then wraps the comments below
 * the table, and the whole is sent only when that finishes. The blocks are tied together by
 * positions: the sold-to block gives the table its top, and the table leaves the place where the
 * comments start, so this order must stay.
 */
#include "ordering/ordersheet.h"

#include "ordering/heldsheet.h"
#include "ordering/orderprice.h"

#include <cmath>

namespace {

// Takes off leading spaces only; tabs and trailing blanks stay.
QString leftTrimmed(const QString &s)
{
    qsizetype k = 0;
    while (k < s.size() && s[k] == QLatin1Char(' '))
        ++k;
    return s.mid(k);
}

PrintFont arial(double size, bool bold = false, bool italic = false)
{
    PrintFont f;
    f.name = QStringLiteral("Arial");
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// The drawing of one sheet, in the printable area's twips.
class SheetLayout {
public:
    SheetLayout(PrintSurface &surface, const OrderSheet &sheet) : p(surface), s(sheet) {}

    void fixedParts();
    bool comments(const std::function<bool(int, int)> &stop);

private:
    void text(double x, double y, const QString &t)
    {
        if (t.isEmpty())
            return;
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.PrintKeepLine(t);
    }
    void rightText(double x, double y, const QString &t) { text(x - p.TextWidth(t), y, t); }
    // A typed value that would run into the text or rule at `end` is set smaller, so that it
    // ends one blank before it; the font is then as before.
    void fittedText(double x, double y, const QString &t, double end)
    {
        const PrintFont font = p.Font();
        fitInto(t, end - p.TextWidth(QStringLiteral(" ")) - x);
        text(x, y, t);
        p.setFont(font);
    }
    // The same for a value right-aligned to `x` (a quantity or an amount of a large order) that
    // would start on or before the rule at `start`: it begins one blank after it.
    void fittedRightText(double x, double y, const QString &t, double start)
    {
        // fitInto returns the width at the size it settled on, and the start is counted back from
        // `x` with that, so the right edge stays at `x`.
        const PrintFont font = p.Font();
        const double width = fitInto(t, x - start - p.TextWidth(QStringLiteral(" ")));
        text(x - width, y, t);
        p.setFont(font);
    }
    // Sets the font smaller until the text is at most `room` wide; gives its width.
    double fitInto(const QString &t, double room)
    {
        double width = p.TextWidth(t);
        // Scales by room over width and cuts to a quarter point: at size 10, a width of 1000 in a
        // room of 930 gives 9.3, then 9.25. It stops at size 1 at the latest, even for a room of
        // zero or less, and the text may then still be wider than `room`.
        for (double size = p.Font().size; width > room && size > 1;) {
            size = std::max(1.0, std::floor(size * room / width * 4) / 4);
            p.setFontSize(size);
            width = p.TextWidth(t);
        }
        return width;
    }
    // A block of `height` twips from `y` that would pass the bottom goes to a new page, 10
    // twips below its top.
    double placeBlock(double y, double height)
    {
        if (y + height <= p.ScaleHeight())
            return y;
        p.NewPage();
        return 10;
    }
    // Depends on the font in force, so it is asked again after a font change.
    double lineHeight() { return p.TextHeight(QString()); }

    void envelope();
    void foldMarks();
    double soldTo();
    void table(double top);

    PrintSurface &p;
    const OrderSheet &s;
    // fixedParts sets these before the first block is drawn, and the table sets commentsY;
    // comments() needs both done.
    double pixelX = 0, pixelY = 0, anchorY = 0, startY = 0, formLeft = 0, formRight = 0;
    double commentsY = 0;
};

void SheetLayout::fixedParts()
{
    pixelX = std::round(p.TwipsPerPixelX());
    pixelY = std::round(p.TwipsPerPixelY());
    const double topBorder = (p.Height() - p.ScaleHeight()) / 2;
    // The border is taken as equal at top and bottom. Subtracting it measures from the paper's
    // edge: with a border of 240 twips anchorY is 480, which is 720 below the edge. A border over
    // 720 gives 0.
    anchorY = std::max(0.0, 720 - topBorder);
    startY = p.CurrentY() + (topBorder < 331.2 ? 331.2 - topBorder : 0);
    formLeft = p.CurrentX();
    formRight = p.ScaleWidth() - 100;

    envelope();
    foldMarks();
    const double top = soldTo();
    table(top);
}

void SheetLayout::envelope()
{
    p.setFont(arial(10));
    const double h = lineHeight();
    const QString returnAddress[3] = {leftTrimmed(s.name), leftTrimmed(s.address), s.cityLine()};
    const QString stamp[3] = {QStringLiteral("Place"), QStringLiteral("Stamp"), QStringLiteral("Here")};
    for (int k = 0; k < 3; ++k) {
        fittedText(formLeft, startY + k * h, returnAddress[k], formRight - 1000);
        text(formRight - 1000, startY + k * h, stamp[k]);
    }

    p.setFont(arial(10, true, true));
    const double sh = lineHeight();
    // Five lines: three for the recipient, an empty one, and the "Attn" line at index 4. Lines
    // missing from the recipient list read as empty and are skipped by text().
    const double y = placeBlock(anchorY + 2380, 5 * sh);
    text(formRight / 2 - 2300, y, QStringLiteral("Ship to:"));
    for (int k = 0; k < 3; ++k)
        text(formRight / 2 - 1200, y + k * sh, s.recipient.value(k));
    text(formRight / 2 - 1200, y + 4 * sh, QStringLiteral("Attn: Sales Dept"));
}

void SheetLayout::foldMarks()
{
    p.setFont(arial(8));
    const double fx = formRight - 500 - s.foldHereWidth;
    const double upper = anchorY + 4580, lower = anchorY + 9880, point = anchorY + 7580;
    text(fx, upper, QStringLiteral("fold here"));
    p.Line(0, upper, formRight - pixelX, upper);
    p.Line(0, lower, formRight - pixelX, lower);
    // y grows downward, so these two slopes rise from the ends of the lower rule to meet at
    // mid-width, 2300 twips above it.
    p.Line(0, lower, formRight / 2 - pixelX, point);
    p.Line(formRight / 2 - pixelX, point, formRight, lower);
    text(fx, anchorY + 9680, QStringLiteral("fold under"));
}

// The sold-to block and, on its lines, the order details; gives the table's top.
double SheetLayout::soldTo()
{
    p.setFont(arial(10));
    const double h = lineHeight();
    const double y = placeBlock(anchorY + 10080, 4 * h);
    text(formLeft, y, QStringLiteral("Sold to:"));
    const QString lines[4] = {leftTrimmed(s.name), leftTrimmed(s.address), s.cityLine(),
                              QStringLiteral("Phone: ") + s.phone.trimmed()};
    const double valueX = formLeft + 7300;
    // The first two lines share their height with the order details and must end before those
    // labels; the other two may run to the right edge.
    const double ends[4] = {valueX - p.TextWidth(QStringLiteral("Order Date: ")),
                            valueX - p.TextWidth(QStringLiteral("Disk Format: ")), formRight, formRight};
    for (int k = 0; k < 4; ++k)
        fittedText(formLeft + 1100, y + k * h, lines[k], ends[k]);

    const auto detail = [&](double at, const QString &label, const QString &value) {
        text(valueX - p.TextWidth(label + QLatin1Char(' ')), at, label);
        text(valueX, at, value);
    };
    detail(y, QStringLiteral("Order Date:"), s.orderDate);
    detail(y + h, QStringLiteral("Disk Format:"), s.diskFormat);
    return y + 4.5 * h;
}

void SheetLayout::table(double top)
{
    // The rules and the rows move together.
    const double t = placeBlock(top, 2600);
    const double l = formLeft, r = formRight;
    p.Line(l, t, l + r, t);
    p.Line(l, t + 360, l + r, t + 360);
    p.Line(l, t + 800, l + r, t + 800);
    p.Line(l, t + 2600, l + r, t + 2600);
    p.Line(l + 6800, t + 2200, r, t + 2200);
    p.Line(l, t, l, t + 2600 - pixelY);
    p.Line(l + 1080, t, l + 1080, t + 800 - pixelY);
    p.Line(l + 4000, t, l + 4000, t + 800 - pixelY);
    p.Line(l + 6800, t, l + 6800, t + 2200 - pixelY);
    p.Line(l + 9720, t, l + 9720, t + 2600 - pixelY);
    p.Line(l + 8720, t + 2200, l + 8720, t + 2600 - pixelY);
    p.Line(r, t, r, t + 2600 - pixelY);

    p.setFont(arial(10, true));
    const double headings = t + 100;
    text(l + 300, headings, QStringLiteral("Qty"));
    text(l + 1200, headings, QStringLiteral("Operating System"));
    text(l + 5000, headings, QStringLiteral("Version"));
    text(l + 8000, headings, QStringLiteral("Unit Price"));
    text(l + 10000, headings, QStringLiteral("Net Price"));

    p.setFont(arial(10));
    const double item = headings + 400;
    fittedText(l + 400, item, s.quantity, l + 1080);
    text(l + 1400, item, s.operatingSystem);
    text(l + 4200, item, s.edition.isEmpty() ? QString() : s.edition + QStringLiteral(" for Football"));
    text(l + 8100, item, s.unitPrice);
    // The amounts share the right edge at l + 11000, which lines up their last digits.
    fittedRightText(l + 11000, item, s.netPrice, l + 9720);

    const double discount = headings + 800;
    fittedText(l + 100, discount, QStringLiteral("Group: ") + s.playLevel, l + 6800);
    rightText(l + 9600, discount, QStringLiteral("Multi Order Discount"));
    fittedRightText(l + 11000, discount, s.discount, l + 9720);

    const double sale = discount + 300;
    text(l + 100, sale, QStringLiteral("Enter any additional stats you would like to see:"));
    rightText(l + 9600, sale, QStringLiteral("Sale Amount"));
    fittedRightText(l + 11000, sale, s.saleAmount(), l + 9720);

    const double shipping = sale + 300;
    rightText(l + 9600, shipping, QStringLiteral("Shipping and Handling"));
    fittedRightText(l + 11000, shipping, s.shipping, l + 9720);

    const double tax = shipping + 300;
    rightText(l + 9600, tax, QStringLiteral("Sales Tax (NJ only)"));
    fittedRightText(l + 11000, tax, s.tax, l + 9720);

    // Counted from t, the total sits at 2300, between the rules at 2200 and 2600; the comments
    // then start at 2650. Changing a row's offset shifts the rows after it but not the rules.
    const double total = tax + 500;
    p.setFont(arial(10, true));
    rightText(l + 9600, total, QStringLiteral("Total"));
    fittedRightText(l + 11000, total, s.total, l + 9720);
    p.setFont(arial(10));
    text(l + 100, total, QStringLiteral("Please make checks payable to Brindlecap. Thank you for your order"));

    commentsY = total + 350;
}

bool SheetLayout::comments(const std::function<bool(int, int)> &stop)
{
    p.setFont(arial(8));
    QString all = QStringLiteral("Comments: ") + s.comments;
    // Every line break as CR LF, the form the wrapping below takes apart.
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Runs after the CR LF pairs have become one LF, so what is left are lone CRs; in the other
    // order each pair would count as two breaks.
    all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    all.replace(QLatin1Char('\n'), QLatin1String("\r\n"));

    double y = commentsY;
    double x = formLeft;
    // Moves y on even for an empty line, which text() skips, so blank lines in the comments keep
    // their height. After a page change both positions come from the new page.
    const auto drawLine = [&](const QString &line) {
        const double h = p.TextHeight(line);
        if (y >= p.ScaleHeight() - h) {
            p.NewPage();
            x = p.CurrentX();
            y = p.CurrentY();
        }
        text(x, y, line);
        y += h;
    };

    QString pending;
    const int count = int(all.size());
    int k = 0;
    while (k < count) {
        if (stop && stop(k, count))
            return false;
        pending += all[k++];
        // A line is closed at a blank once it is wider than formRight - 1000, at a CR, or at
        // formRight - 10 even inside a word. The blank or the character that reached the limit
        // stays on the line being closed.
        const double width = p.TextWidth(pending);
        const bool atCr = pending.endsWith(QLatin1Char('\r'));
        if (!((width > formRight - 1000 && pending.endsWith(QLatin1Char(' '))) || width >= formRight - 10 || atCr))
            continue;
        if (atCr) {
            pending.chop(1);
            // After the replacements above an LF follows each CR; it is stepped over so that it
            // does not open the next line.
            if (k < count)
                ++k;
        }
        drawLine(pending);
        pending.clear();
    }
    // The last line gets the same page check; a text that ended with its line has none left.
    if (!pending.isEmpty())
        drawLine(pending);
    return true;
}

} // namespace

QString OrderSheet::cityLine() const
{
    return leftTrimmed(city.trimmed() + QStringLiteral(", ") + state.trimmed() + QLatin1Char(' ') + zip.trimmed());
}

QString OrderSheet::saleAmount() const
{
    // With the labels "$209.85" and "$52.46" this gives "$157.39"; working from the labels makes
    // the printed figures add up.
    return OrderPrice::formatDollars(OrderPrice::parseDollars(netPrice) - OrderPrice::parseDollars(discount));
}

OrderSheetOutcome printOrderSheet(PrintSurface &printer, const OrderSheet &sheet,
                                  const std::function<bool(int, int)> &stop)
{
    if (printer.Height() < printer.Width())
        return OrderSheetOutcome::Landscape;
    // Nothing reaches the printer until send(), which is what lets a stop in the comments drop the
    // blocks already laid out.
    HeldSheet held(printer);
    // fixedParts takes the left edge and the first line from the current position, so the held
    // sheet must start where the printer stands.
    held.setCurrentX(printer.CurrentX());
    held.setCurrentY(printer.CurrentY());
    SheetLayout layout(held, sheet);
    layout.fixedParts();
    if (!layout.comments(stop)) {
        held.discard();
        return OrderSheetOutcome::Stopped;
    }
    held.send();
    return OrderSheetOutcome::Printed;
}
