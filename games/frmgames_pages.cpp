/*
 * Runs the stat entry side of the game form: it lays out 145 numbered cells on five pages, takes
 * figures typed, stepped or added to them, and moves players between the addable list and the
 * line-up. A figure goes from the page's entry box or spinner into the cell's caption, and that
 * caption's change marks the player as edited and refreshes the totals. Much of the state lives in
 * tags, captions and the two change flags, so their texts are part of the logic. The controls must
 * be built before they are wired, and lstOrder_Click must have loaded a player before his cells
 * accept anything.
 */
#include "games/frmgames.h"
#include "shell/ports.h"

#include "games/playername.h"
#include "platform/numtext.h"
#include "platform/picturebox.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "stats/statdescription.h"
#include "team/playerstatfile.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

// The stat pages with their cells, the line-up and the addable players, and the player's
// position boxes.

namespace {

// While lstOrder_Click loads a player this text stands in the tag of lstOrder, and
// lblAtbats_Change then does not take the new captions for edits. The same text is also looked for
// in the tag of lstGames, where it keeps the save button from turning to "Save Game".
const QString NewTag = QStringLiteral("NEW");
// With this in the tag of lstOrder, the next click loads nobody: it only puts the selection back
// on the player already shown.
const QString BackTag = QStringLiteral("BACK");
// The value of PlayerStatsChangedFlag while the shown player has unsaved figures. After a call to
// SaveGame the callers test for it again: if it still stands, the save did not go through and they
// stop.
const QString Pending = QStringLiteral("Y");
// This caption and the next are compared as well as shown, so a new wording must be made here and
// not at one of the places that set it.
const QString SavePlayer = QStringLiteral("&Save Player");
const QString AddPlayer = QStringLiteral("Add &Player");

// The cells that may hold a negative figure: yards that can go backwards, shortest kicks.
bool isSignedCell(int cell)
{
    // A cell not listed here refuses the minus key in txtAtBats_KeyPress and is floored to 0 by
    // the arrow keys in txtAtBats_KeyUp. Rushing and receiving losses need no place in the list:
    // they are entered as plain figures in cells 10 to 14 and 33 to 37 and subtracted in the
    // totals.
    switch (cell) {
    case 45: case 60: case 65: case 88: case 92: case 96: case 100:
        return true;
    default:
        return false;
    }
}

// The page that Enter opens on reaching the first cell of a page; -1 for other cells.
int pageStartingAt(int cell)
{
    // Enter walks the cells by number, and the numbers do not follow the page order: after cell 68
    // on page 1 comes 69 on page 3, and only after cell 100 comes 101 on page 2. These starts must
    // agree with the limits in pageOfCell.
    switch (cell) {
    case 0: return 0;
    case 41: return 1;
    case 69: return 3;
    case 101: return 2;
    case 119: return 4;
    default: return -1;
    }
}

// ---- page layout, in twips inside a page

constexpr int RowPitch = 315;
// Rows are 315 apart and cells 270 high, which leaves 45 twips between them. A caption is 240 high
// and is set 30 below the row's top, (270 - 240) / 2 + 15, so that it ends level with the cell's
// lower edge.
constexpr int RowTop = 60;
constexpr int CellWidth = 600;
constexpr int CellHeight = 270;
constexpr int CaptionHeight = 240;
// Rows of five (or six) by down: a section caption, a row caption, then the columns.
constexpr int SectionLeft = 60, SectionWidth = 900;
constexpr int RowCaptionLeft = 960, RowCaptionWidth = 1200;
// Column c starts at 2220 + 700 * c, so a cell 600 wide has 100 twips free on its right, where the
// spinner finds room. Column 5, used for totals and view buttons, starts at 5720.
constexpr int ColumnLeft = 2220, ColumnPitch = 700;
// Rows of three captioned cells.
constexpr int PairCaptionLeft[3] = {60, 2580, 5100};
constexpr int PairCaptionWidth = 1300;
// The first cell of such a row starts at 60 + 1340 = 1400 and ends at 2000, before the next
// caption at 2580. Wider cells or captions have to keep within that distance.
constexpr int PairCellOffset = 1340;
// Two lists of captioned cells (defense, named penalties).
constexpr int ListCaptionLeft[2] = {240, 3900};
constexpr int ListCaptionWidth = 1800;
// On the left side a cell starts at 240 + 1860 = 2100 and ends at 2700, well before the right
// side's captions at 3900.
constexpr int ListCellOffset = 1860;

constexpr int SpinnerWidth = 165;
// The strip of the side picture that holds its buttons, beside the line-up list.
constexpr int Image5Left = 2480;
// Only a strip of the side picture is drawn, but all its positions are kept in the coordinates of
// the whole picture. The drawing subtracts the strip's left and top, and the mouse hooks in
// wirePages add them again.
constexpr int Image5Width = 2730 - frmGames::Image5StripLeft;
constexpr int Image5Height = 2060 - frmGames::Image5StripTop;

// The side picture's buttons from top to bottom: tips, add, remove, up, down, add all.
QImage drawImage5()
{
    // Each symbol is centred in a band of y values close to the one that Image5_MouseDown tests
    // for the same button. The two sets of numbers are written out separately, so a button moved
    // here must be moved there and in the hints of Image5_MouseMove too.
    const int w = twipsToPixels(Image5Width), h = twipsToPixels(Image5Height);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(212, 208, 200));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    const double cx = twipsToPixels(2587 - frmGames::Image5StripLeft);
    auto y = [](int twips) { return double(twipsToPixels(twips - frmGames::Image5StripTop)); };
    const double r = 6.5;
    auto arrow = [&](double centreY, double dx, double dy, double shift = 0) {
        // A filled triangle pointing along (dx, dy).
        const QPointF c(cx + shift * dx, centreY + shift * dy);
        // The tip lies one radius ahead of the centre and the base one radius behind it, with its
        // corners a radius to each side. For the direction (1, 0) and r = 6.5 that gives the tip
        // at (cx + 6.5, y) and the corners at (cx - 6.5, y - 6.5) and (cx - 6.5, y + 6.5).
        const QPointF tip = c + QPointF(dx * r, dy * r);
        const QPointF side(-dy * r, dx * r);
        const QPointF base = c - QPointF(dx * r, dy * r);
        const QPointF points[3] = {tip, base + side, base - side};
        painter.drawPolygon(points, 3);
    };
    QFont font;
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    // Text is drawn with the pen and the triangles are filled with the brush. The pen is therefore
    // switched on for the question mark alone; left on, it would add an outline to every arrow
    // after it.
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRectF(0, y(200), w, y(450) - y(200)), Qt::AlignCenter, QStringLiteral("?"));
    painter.setPen(Qt::NoPen);
    arrow((y(550) + y(865)) / 2, 1, 0);
    arrow((y(900) + y(1155)) / 2, -1, 0);
    arrow((y(1235) + y(1470)) / 2, 0, -1);
    arrow((y(1495) + y(1795)) / 2, 0, 1);
    const double allY = (y(1815) + y(2055)) / 2;
    // The "add all" symbol is two small arrows side by side, one 3.5 pixels left of the centre and
    // one 3.5 right of it. A direction of length 0.6 shrinks the triangle in both directions, to
    // 3.9 pixels from the centre instead of 6.5.
    painter.save();
    painter.translate(-3.5, 0);
    painter.scale(1, 1);
    arrow(allY, 0.6, 0);
    painter.translate(7, 0);
    arrow(allY, 0.6, 0);
    painter.restore();
    return image;
}

// Rows may be fractional to set a block apart. The product is cut to a whole twip: row 0.5 gives
// 60 + 157 = 217.
int rowTop(double row) { return RowTop + int(row * RowPitch); }
int columnLeft(int column) { return ColumnLeft + column * ColumnPitch; }

const QColor CellBack(Qt::white);
const QColor LostBack(192, 0, 0);
const QColor TotalBack(224, 224, 224);
const QColor UserNameColor(192, 0, 0);

} // namespace

// The single rule for which page holds a cell: buildPages, lblAtbats_Click and the Enter walk rest
// on it. Cells 69 to 100 are on page 3 and 101 to 118 on page 2. Nothing is checked here, so
// callers must bring a number from 0 to 144.
int frmGames::pageOfCell(int cell)
{
    return cell < 41 ? 0 : cell < 69 ? 1 : cell < 101 ? 3 : cell < 119 ? 2 : 4;
}

// The page is remembered as text in the tag of lblStatType, written by imgToolbar_Click. An
// unusable value counts as page 0. The result can be 5 or 6, which have no cells, entry box or
// spinner, so callers test for 4 or less before they index those arrays.
int frmGames::shownPage() const
{
    const int page = storedInt(NumText::Val(lblStatType.Tag()));
    return page >= 0 && page <= 6 ? page : 0;
}

namespace {
// Reads a cell number from a control's tag, with -1 for "no cell". The first character must be a
// digit, so an empty tag does not become cell 0 and the "User:" tag of a stat name being renamed
// is not taken for a cell.
int cellOfTag(const QString &text)
{
    const QString tag = text.trimmed();
    if (tag.isEmpty() || !tag.at(0).isDigit())
        return -1;
    const int cell = storedInt(NumText::Val(tag));
    return cell >= 0 && cell <= 144 ? cell : -1;
}
} // namespace

// The cell the page's entry box was last opened on, as lblAtbats_Click wrote it in the box's tag;
// -1 while the box holds a stat name or was let go by a spinner step.
int frmGames::entryCell(int page) const
{
    return page >= 0 && page <= 4 ? cellOfTag(txtAtBats[size_t(page)]->Tag()) : -1;
}

// The cell the pointer last marked on this page, as lblAtbats_MouseMove left it in the spinner's
// tag. It may differ from entryCell, for example after Enter has moved the box on while the mouse
// lay still.
int frmGames::spinnerCell(int page) const
{
    return page >= 0 && page <= 4 ? cellOfTag(VScroll2[size_t(page)]->Tag()) : -1;
}

// --- layout ---

void frmGames::buildPages()
{
    // Every slot of the control arrays has to be filled here, because the handlers dereference
    // them without a test. The helpers below take positions in twips inside the page and differ
    // only in the look and the array they fill.
    auto page = [this](int p) { return pctStat[size_t(p)]->widget(); };
    auto caption = [this, &page](int p, const QString &text, int left, int top, int width,
                                 int alignment = Label::AlignLeft) {
        auto label = std::make_unique<Label>(page(p), text);
        label->Move(left, top + (CellHeight - CaptionHeight) / 2 + 15, width, CaptionHeight);
        label->setAlignment(alignment);
        // The form owns the captions through this list. The bare pointer handed back serves only
        // to set the font at once; it stays good when the list grows, since the label itself does
        // not move.
        pageCaptions.push_back(std::move(label));
        return pageCaptions.back().get();
    };
    auto cell = [this, &page](int k, int left, int top) {
        // The page follows from the cell's number alone, while captions are told their page. A row
        // built with the wrong numbers would put its cells on another page than its captions.
        lblAtbats[size_t(k)] = std::make_unique<Label>(page(pageOfCell(k)), QStringLiteral("0"));
        Label &c = *lblAtbats[size_t(k)];
        c.Move(left, top, CellWidth, CellHeight);
        c.setBorderStyle(1);
        c.setAlignment(Label::AlignRight);
        c.setBackColor(CellBack);
        // Yards lost stand out from the yards gained beside them.
        if ((k >= 10 && k <= 14) || (k >= 33 && k <= 37)) {
            c.setBackColor(LostBack);
            c.setForeColor(Qt::white);
        }
        // Entry starts once a player of the line-up is shown.
        c.setEnabled(false);
    };
    auto total = [this, &page](int t, int p, int left, int top, int width = 800) {
        lblTotals[size_t(t)] = std::make_unique<Label>(page(p), QStringLiteral("0"));
        Label &l = *lblTotals[size_t(t)];
        l.Move(left, top, width, CellHeight);
        l.setBorderStyle(1);
        l.setAlignment(Label::AlignRight);
        l.setBackColor(TotalBack);
    };
    auto userName = [this, &page](int n, int p, int left, int top, int width, const char *design) {
        // The numbers 0 to 20 are each made once in this function. txtAtBats_Change reaches a
        // label through the number in the entry box's tag and checks only that range, so a number
        // left out would be a null pointer there.
        lblUserDef[size_t(n)] = std::make_unique<Label>(page(p), QLatin1String(design));
        Label &l = *lblUserDef[size_t(n)];
        l.Move(left, top + (CellHeight - CaptionHeight) / 2 + 15, width, CaptionHeight);
        l.setForeColor(UserNameColor);
    };
    // A row of cells by down (or distance, or penalty kind), from `first`.
    auto byColumns = [&](double row, int first, int count) {
        for (int c = 0; c < count; ++c)
            cell(first + c, columnLeft(c), rowTop(row));
    };
    auto columnHeads = [&](int p, double row, std::initializer_list<const char *> heads) {
        int c = 0;
        // The head is 760 wide and starts 80 before its column, which puts its middle over the
        // middle of the 600 wide cell.
        for (const char *head : heads)
            caption(p, QLatin1String(head), columnLeft(c++) - 80, rowTop(row), CellWidth + 160, Label::AlignCenter);
    };
    // A row of up to three captioned cells; a null caption leaves the place to a user name.
    auto pairs = [&](int p, double row, std::initializer_list<std::pair<const char *, int>> items) {
        int slot = 0;
        for (const auto &[text, k] : items) {
            if (text)
                caption(p, QLatin1String(text), PairCaptionLeft[slot], rowTop(row), PairCaptionWidth);
            if (k >= 0)
                cell(k, PairCaptionLeft[slot] + PairCellOffset, rowTop(row));
            // The slot moves on whether or not the entry made something, so gaps keep their place.
            // {"Avg", -1} as the third entry makes a caption at 5100 and no cell, and the caller
            // sets a total at 5100 + 1340 = 6440.
            ++slot;
        }
    };

    // Page 0, "Offense 1": rushing and receiving by down. The yards lost lie over the yards
    // gained and show only in the "Yards -" view; the view buttons stand in the captions' place.
    auto viewButton = [this, &page](int index, const char *text, int left, int top, int width) {
        cmdYards[size_t(index)] = std::make_unique<CommandButton>(page(0), QLatin1String(text));
        cmdYards[size_t(index)]->Move(left, top, width, CellHeight);
    };
    columnHeads(0, 0, {"1st", "2nd", "3rd", "4th", "PAT"});
    viewButton(2, "Total", columnLeft(5), rowTop(0), 800);
    caption(0, QStringLiteral("Rushing"), SectionLeft, rowTop(1), SectionWidth)->setFontBold(true);
    caption(0, QStringLiteral("Carries"), RowCaptionLeft, rowTop(1), RowCaptionWidth);
    byColumns(1, 0, 5);
    total(0, 0, columnLeft(5), rowTop(1));
    viewButton(0, "Yards +", RowCaptionLeft, rowTop(2), RowCaptionWidth);
    byColumns(2, 5, 5);
    // Made on the same places as cells 5 to 9 and after them, so that they cover the yards gained
    // as soon as they are visible. showYardsLost depends on this: it hides and shows only the lost
    // cells.
    byColumns(2, 10, 5);
    total(1, 0, columnLeft(5), rowTop(2));
    total(7, 0, columnLeft(5), rowTop(2));
    caption(0, QStringLiteral("Longest"), RowCaptionLeft, rowTop(3), RowCaptionWidth);
    cell(15, columnLeft(0), rowTop(3));
    caption(0, QStringLiteral("TD's"), columnLeft(1), rowTop(3), CellWidth, Label::AlignRight);
    cell(16, columnLeft(2), rowTop(3));
    caption(0, QStringLiteral("PAT"), columnLeft(3), rowTop(3), CellWidth, Label::AlignRight);
    cell(17, columnLeft(4), rowTop(3));

    // The receiving block is the rushing block's layout again, with one row more. Its heads stand
    // at row 4.6 and its rows at 5.6 to 8.6.
    const double receiving = 4.6;
    columnHeads(0, receiving, {"1st", "2nd", "3rd", "4th", "PAT"});
    viewButton(3, "Total", columnLeft(5), rowTop(receiving), 800);
    caption(0, QStringLiteral("Receiving"), SectionLeft, rowTop(receiving + 1), SectionWidth)->setFontBold(true);
    caption(0, QStringLiteral("Attempts"), RowCaptionLeft, rowTop(receiving + 1), RowCaptionWidth);
    byColumns(receiving + 1, 18, 5);
    total(3, 0, columnLeft(5), rowTop(receiving + 1));
    caption(0, QStringLiteral("Catches"), RowCaptionLeft, rowTop(receiving + 2), RowCaptionWidth);
    byColumns(receiving + 2, 23, 5);
    total(4, 0, columnLeft(5), rowTop(receiving + 2));
    total(8, 0, columnLeft(5), rowTop(receiving + 2));
    viewButton(1, "Yards +", RowCaptionLeft, rowTop(receiving + 3), RowCaptionWidth);
    byColumns(receiving + 3, 28, 5);
    byColumns(receiving + 3, 33, 5);
    total(6, 0, columnLeft(5), rowTop(receiving + 3));
    total(9, 0, columnLeft(5), rowTop(receiving + 3));
    caption(0, QStringLiteral("Longest"), RowCaptionLeft, rowTop(receiving + 4), RowCaptionWidth);
    cell(38, columnLeft(0), rowTop(receiving + 4));
    caption(0, QStringLiteral("TD's"), columnLeft(1), rowTop(receiving + 4), CellWidth, Label::AlignRight);
    cell(39, columnLeft(2), rowTop(receiving + 4));
    caption(0, QStringLiteral("PAT"), columnLeft(3), rowTop(receiving + 4), CellWidth, Label::AlignRight);
    cell(40, columnLeft(4), rowTop(receiving + 4));
    // The hidden state has to match the caption "Yards +" that the two view buttons start with,
    // since cmdYards_Click reads the present view from the caption and not from the cells.
    for (int k = 10; k <= 14; ++k)
        lblAtbats[size_t(k)]->setVisible(false);
    for (int k = 33; k <= 37; ++k)
        lblAtbats[size_t(k)]->setVisible(false);
    // The averages share the totals' places; the totals show until the user asks for averages.
    for (int t : {7, 8, 9})
        lblTotals[size_t(t)]->setVisible(false);
    // There is no total 10.
    lblTotals[10] = std::make_unique<Label>(page(0));
    // An invisible label fills the slot, so the array has no null entry.
    lblTotals[10]->setVisible(false);

    // Page 1, "Offense 2": passing, other offense, kick returns.
    caption(1, QStringLiteral("Passing"), PairCaptionLeft[0], rowTop(0), PairCaptionWidth)->setFontBold(true);
    pairs(1, 1, {{"Passes", 41}, {"Drops", 42}, {"Sacked", 43}});
    pairs(1, 2, {{"Complete", 44}, {"Yards", 45}, {"Intercep.", 46}});
    pairs(1, 3, {{"Longest", 47}, {"TD's", 48}, {"PAT", 49}});
    pairs(1, 4, {{"Fumbled", 50}, {"1st Dn", 51}, {nullptr, 52}});
    pairs(1, 5, {{"Turnover", 53}, {"4th At", 54}, {nullptr, 55}});
    pairs(1, 6, {{"Safety", 56}, {"4th M", 57}, {nullptr, 58}});
    userName(0, 1, PairCaptionLeft[2], rowTop(4), PairCaptionWidth, "Big Pass");
    userName(1, 1, PairCaptionLeft[2], rowTop(5), PairCaptionWidth, "Big Run");
    userName(2, 1, PairCaptionLeft[2], rowTop(6), PairCaptionWidth, "QB Spike");
    caption(1, QStringLiteral("Returns"), SectionLeft, rowTop(7.4), SectionWidth)->setFontBold(true);
    columnHeads(1, 7.4, {"Att", "Yards", "Long", "Fair Cat.", "TD's"});
    caption(1, QStringLiteral("Kickoff"), RowCaptionLeft, rowTop(8.4), RowCaptionWidth);
    byColumns(8.4, 59, 5);
    caption(1, QStringLiteral("Punt"), RowCaptionLeft, rowTop(9.4), RowCaptionWidth);
    byColumns(9.4, 64, 5);

    // Page 2, "Defense": two columns of nine.
    static const char *const defense[2][8] = {
        {"U Tackles", "A Tackles", "Missed Tackles", "Blocked FG", "Blocked PAT", "Blocked Punt", "Fumble Recover",
         "Fumble Ret Yrds"},
        {"TD's", "Sacks", "Sack Yards", "Safety Made", "Interceptions", "Int Ret Yards", "Passes Comp", "Pass Breakup"}};
    for (int side = 0; side < 2; ++side) {
        for (int r = 0; r < 9; ++r) {
            // Each side takes nine numbers in a row: side 1 and row 2 give 101 + 9 + 2 = 112,
            // captioned "Sack Yards". The ninth row, cells 109 and 118, has no fixed caption; its
            // names are the user names 3 and 4 set below.
            const int k = 101 + side * 9 + r;
            if (r < 8)
                caption(2, QLatin1String(defense[side][r]), ListCaptionLeft[side], rowTop(r + 0.5), ListCaptionWidth);
            cell(k, ListCaptionLeft[side] + ListCellOffset, rowTop(r + 0.5));
        }
    }
    userName(3, 2, ListCaptionLeft[0], rowTop(8.5), ListCaptionWidth, "Caused Fumbles");
    userName(4, 2, ListCaptionLeft[1], rowTop(8.5), ListCaptionWidth, "Tackle for Loss");

    // Page 3, "Kicking": field goals by distance, then rows of three.
    caption(3, QStringLiteral("Field Goal"), SectionLeft, rowTop(0), SectionWidth + RowCaptionWidth)->setFontBold(true);
    columnHeads(3, 0, {"<15", "<25", "<35", "<45", ">45", "Total"});
    caption(3, QStringLiteral("Attempts"), RowCaptionLeft, rowTop(1), RowCaptionWidth);
    byColumns(1, 69, 5);
    total(2, 3, columnLeft(5), rowTop(1));
    caption(3, QStringLiteral("Made"), RowCaptionLeft, rowTop(2), RowCaptionWidth);
    byColumns(2, 74, 5);
    total(5, 3, columnLeft(5), rowTop(2));
    pairs(3, 3, {{"FG Longest", 79}, {"Block", 80}, {"Fake", 81}});
    pairs(3, 4, {{"PAT", 82}, {"Made", 83}, {"Block", 84}});
    pairs(3, 5, {{"Kickoffs", 85}, {"TB", 86}, {"Onside", 87}});
    pairs(3, 6, {{"Kickoff Yards", 88}, {"OB", 89}, {nullptr, 90}});
    userName(20, 3, PairCaptionLeft[2], rowTop(6), PairCaptionWidth, "User Def");
    pairs(3, 7, {{"Kickoff Longest", 91}, {"Short", 92}, {"Avg", -1}});
    total(11, 3, PairCaptionLeft[2] + PairCellOffset, rowTop(7), CellWidth);
    pairs(3, 8, {{"Punts", 93}, {"Block", 94}, {"Fakes", 95}});
    pairs(3, 9, {{"Punt Yards", 96}, {"BS", 97}, {nullptr, 98}});
    userName(5, 3, PairCaptionLeft[2], rowTop(9), PairCaptionWidth, "Inside 20");
    pairs(3, 10, {{"Punt Longest", 99}, {"Short", 100}, {"Avg", -1}});
    total(12, 3, PairCaptionLeft[2] + PairCellOffset, rowTop(10), CellWidth);

    // Page 4, "Penalty": penalties and yards by kind of play, then the fourteen named ones.
    columnHeads(4, 0, {"Off", "Def", "FG", "Punt", "Kick", "PAT"});
    caption(4, QStringLiteral("Amount"), RowCaptionLeft, rowTop(1), RowCaptionWidth);
    byColumns(1, 119, 6);
    caption(4, QStringLiteral("Yards"), RowCaptionLeft, rowTop(2), RowCaptionWidth);
    byColumns(2, 125, 6);
    static const char *const penalties[14] = {"Holding",       "illegal Motion", "Offsides",  "Clipping",
                                              "Formation",     "Delay of Game",  "False Start", "Grounding",
                                              "Pass Interfer.", "Personal Foul", "Run into Kicker", "Face Mask",
                                              "illegal Contact", "Other"};
    for (int side = 0; side < 2; ++side) {
        caption(4, QStringLiteral("Penalty"), ListCaptionLeft[side], rowTop(3.2), ListCaptionWidth)->setFontBold(true);
        caption(4, QStringLiteral("Qty"), ListCaptionLeft[side] + ListCellOffset, rowTop(3.2), CellWidth,
                Label::AlignCenter)
            ->setFontBold(true);
        for (int r = 0; r < 7; ++r) {
            // A named penalty has two numbers: n for its user name, 6 to 19, and 125 + n for its
            // cell, 131 to 144. The first one on the right side has n = 6 + 7 = 13, which is the
            // caption at index 7, "Grounding", and cell 138.
            const int n = 6 + side * 7 + r;
            userName(n, 4, ListCaptionLeft[side], rowTop(4.2 + r), ListCaptionWidth, penalties[n - 6]);
            cell(125 + n, ListCaptionLeft[side] + ListCellOffset, rowTop(4.2 + r));
        }
    }

    for (int p = 0; p < 5; ++p) {
        // One entry box and one spinner serve a whole page and are moved from cell to cell. They
        // are made after the page's cells, so that they lie above the cell they are moved to.
        txtAtBats[size_t(p)] = std::make_unique<TextBox>(page(p));
        txtAtBats[size_t(p)]->setVisible(false);
        txtAtBats[size_t(p)]->setAlignment(TextBox::AlignRight);
        VScroll2[size_t(p)] = std::make_unique<ScrollBar>(page(p));
        VScroll2[size_t(p)]->setVisible(false);
        // Narrow enough to stand inside the cell it serves, clear of the next one. Until the
        // pointer first places it, it waits in the page's empty top right corner.
        VScroll2[size_t(p)]->Move(PageWidth - SpinnerWidth - 60, RowTop, SpinnerWidth, CellHeight);
    }

    // The line-up list leaves room for the picture's buttons at its side.
    lstOrder.setWidth(Image5Left - lstOrder.Left() - 20);
    auto picture = std::make_unique<PictureBox>(Picture1.widget());
    picture->Move(Image5Left, lstOrder.Top(), Image5Width, Image5Height);
    picture->setPicture(drawImage5());
    Image5 = std::move(picture);

    pctKeyboard = std::make_unique<Label>(Picture1.widget(), QStringLiteral("Keyboard"));
    pctKeyboard->Move(cmdReturn.Left() + cmdReturn.Width() + 100, cmdReturn.Top(), 1000, cmdReturn.Height());
    pctKeyboard->setBorderStyle(1);
    pctKeyboard->setAlignment(Label::AlignCenter);
    pctKeyboard->setToolTipText(QStringLiteral("On-screen keyboard"));

    mnuPlusMode = std::make_unique<MenuItem>(mnuUtilities->submenu(), QStringLiteral("Plus Mode Data Entry"));

    // Nobody is shown yet, so there is nobody to remove.
    mnuRemovePlayer->setEnabled(false);
    mnuRemoveAll->setEnabled(false);
}

// --- events ---

namespace {

// Takes a player dragged from the addable list onto the line-up: the drag carries the name
// the list shows him by.
class LineupDropTarget : public QObject {
public:
    LineupDropTarget(QObject *parent, std::function<bool(const QString &)> over,
                     std::function<void(const QString &)> drop)
        : QObject(parent), m_over(std::move(over)), m_drop(std::move(drop))
    {
    }

protected:
    // Returning true ends the event here, so the list widget's own drag and drop handling never
    // sees it. All other events go on to the list untouched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // One cast serves both cases because Qt derives the enter event from the move event.
            // The offer is judged again at each move, since the hook also renews the status hint.
            auto *e = static_cast<QDragMoveEvent *>(event);
            if (e->mimeData()->hasText() && m_over(e->mimeData()->text()))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *e = static_cast<QDropEvent *>(event);
            if (!e->mimeData()->hasText()) {
                e->ignore();
                return true;
            }
            e->acceptProposedAction();
            m_drop(e->mimeData()->text());
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<bool(const QString &)> m_over;
    std::function<void(const QString &)> m_drop;
};

// A double click on a text box, which raises no event of its own.
// The hook says whether it took the double click; when it did, the box does not go on to
// select the word under the pointer, which would have the next key typed replace what the
// hook put there.
class DoubleClickHook : public QObject {
public:
    DoubleClickHook(QObject *parent, std::function<bool()> hook) : QObject(parent), m_hook(std::move(hook)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the left button counts. A true result keeps the event from the text box, a false
        // one lets the box select the word as usual.
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            return m_hook();
        return false;
    }

private:
    std::function<bool()> m_hook;
};

} // namespace

// Connects the controls made by buildPages, which must have run before. The hooks capture indexes
// by value because they are called long after this function has ended. A key is passed by
// reference all the way through, since a handler swallows it by setting it to 0.
void frmGames::wirePages()
{
    App *a = &m_app;

    // Static because the mouse hooks below read the table whenever the pointer passes a tab.
    static const char *const tabTips[6] = {"Click for Rushing and Receiving Statistics",
                                           "Click for Passing, Other Offensive and Kick Receiving Statistics",
                                           "Click for Defensive Statistics", "Click for Kicking Statistics",
                                           "Click for Penalties", "Click for Game Types, Field, Weather and Game Notes"};
    for (int p = 0; p < 6; ++p) {
        imgToolbar[size_t(p)]->onClick = guardedHandler(m_app, [this, p] { imgToolbar_Click(p); });
        imgToolbar[size_t(p)]->onMouseMove = [this, p](int, int, int, int) { mouseTip(QLatin1String(tabTips[p])); };
    }
    for (int k = 0; k < 145; ++k) {
        Label &c = *lblAtbats[size_t(k)];
        c.onChange = guardedHandler(m_app, [this, k] { lblAtbats_Change(k); });
        c.onClick = guardedHandler(m_app, [this, k] { lblAtbats_Click(k); });
        c.onDblClick = guardedHandler(m_app, [this, k] { lblAtbats_DblClick(k); });
        c.onMouseMove = [this, a, k](int, int, int, int) { guardedRun(*a, [&] { lblAtbats_MouseMove(k); }); };
    }
    for (int p = 0; p < 5; ++p) {
        TextBox &box = *txtAtBats[size_t(p)];
        box.onChange = guardedHandler(m_app, [this, p] { txtAtBats_Change(p); });
        box.onKeyPress = [this, a, p](int &key) { guardedRun(*a, [&] { txtAtBats_KeyPress(p, key); }); };
        box.onMouseMove = [this, p](int, int, int, int) { txtAtBats_MouseMove(p); };
        box.onKeyUp = [this, a, p](int &key, int shift) { guardedRun(*a, [&] { txtAtBats_KeyUp(p, key, shift); }); };
        // The text box is the hook's parent and deletes it along with itself. Whether a name is
        // being renamed is asked before the handler runs, so that the answer returned fits the
        // state in which the double click arrived.
        box.widget()->installEventFilter(new DoubleClickHook(box.widget(), [this, a, p] {
            // While a stat name is renamed the double click selects a word of it, as in any box.
            const bool increment = !undoHoldsName();
            guardedRun(*a, [&] { txtAtBats_DblClick(p); });
            return increment;
        }));
        ScrollBar &spinner = *VScroll2[size_t(p)];
        spinner.onChange = guardedHandler(m_app, [this, p] { VScroll2_Change(p); });
    }
    for (int k = 0; k < 4; ++k) {
        cmdYards[size_t(k)]->onClick = guardedHandler(m_app, [this, k] { cmdYards_Click(k); });
        cmdYards[size_t(k)]->onMouseMove = [this, k](int, int, int, int) { cmdYards_MouseMove(k); };
    }
    Image5->onMouseDown = [this](int button, int shift, int x, int y) {
        // The picture reports positions within the strip; adding the strip's offset gives the
        // coordinates of the whole side picture, in which the button bands are written.
        Image5_MouseDown(button, shift, x + Image5StripLeft, y + Image5StripTop);
    };
    Image5->onMouseMove = [this](int button, int shift, int x, int y) {
        Image5_MouseMove(button, shift, x + Image5StripLeft, y + Image5StripTop);
    };
    pctKeyboard->onClick = [this] { pctKeyboard_Click(); };
    mnuPlusMode->onClick = [this] { mnuPlusMode_Click(); };
    for (int k = 0; k < 3; ++k) {
        ComboBox &box = *cmbPosition[size_t(k)];
        box.onChange = guardedHandler(m_app, [this, k] { cmbPosition_Change(k); });
        box.onClick = guardedHandler(m_app, [this, k] { cmbPosition_Click(k); });
        box.onKeyPress = [this, k](int &key) { cmbPosition_KeyPress(k, key); };
    }

    lstOrder.onClick = guardedHandler(m_app, [this] { lstOrder_Click(); });
    lstOrder.onDblClick = guardedHandler(m_app, [this] { lstOrder_DblClick(); });
    lstOrder.onGotFocus = [this] { lstOrder_GotFocus(); };
    lstOrder.onMouseMove = [this](int, int, int, int) { lstOrder_MouseMove(); };
    lstOrder.onKeyPress = [this, a](int &key) { guardedRun(*a, [&] { lstOrder_KeyPress(key); }); };
    lstOrder.onMouseDown = [this](int button, int, int, int) { lstOrder_MouseDown(button); };
    // The player's season report comes with the report compiler; a double click shows nothing yet.
    cmdlstOrder.onClick = guardedHandler(m_app, [this] { cmdlstOrder_Click(); });

    lstAddPlayers.onDblClick = guardedHandler(m_app, [this] { lstAddPlayers_DblClick(); });
    lstAddPlayers.onGotFocus = [this] { lstAddPlayers_GotFocus(); };
    lstAddPlayers.onLostFocus = [this] { lstAddPlayers_LostFocus(); };
    lstAddPlayers.onKeyPress = [this, a](int &key) { guardedRun(*a, [&] { lstAddPlayers_KeyPress(key); }); };
    lstAddPlayers.onMouseDown = [this](int button, int, int x, int y) { lstAddPlayers_MouseDown(button, x, y); };
    lstAddPlayers.onMouseMove = [this, a](int button, int, int x, int y) {
        guardedRun(*a, [&] { lstAddPlayers_MouseMove(button, x, y); });
    };
    cmdAutoAddPlayer.onClick = guardedHandler(m_app, [this] { cmdAutoAddPlayer_Click(); });

    // The list must really be a QListWidget for this cast to hold. Qt delivers drag events of a
    // scrolling view to its viewport, so the viewport has to accept drops and carry the filter.
    // The view owns the filter object.
    auto *view = static_cast<QListWidget *>(lstOrder.widget());
    view->setAcceptDrops(true);
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(new LineupDropTarget(
        view, [this](const QString &name) { return lstOrder_DragOver(name); },
        [this, a](const QString &name) { guardedRun(*a, [&] { lstOrder_DragDrop(name); }); }));

    cmdAddPlayer.onClick = guardedHandler(m_app, [this] { cmdAddPlayer_Click(); });
    cmdAddPlayer.onGotFocus = [this] { cmdAddPlayer_GotFocus(); };
    cmdAddPlayer.onMouseMove = [this](int, int, int, int) { cmdAddPlayer_MouseMove(); };
    mnuAddPlayer->onClick = [this] { mnuAddPlayer_Click(); };
    mnuRemovePlayer->onClick = [this] { mnuRemovePlayer_Click(); };
    mnuRemoveAll->onClick = [this] { mnuRemoveAll_Click(); };
    mnuShowNumber->onClick = guardedHandler(m_app, [this] { mnuShowNumber_Click(); });
    mnuSavePlayer->onClick = guardedHandler(m_app, [this] { mnuSavePlayer_Click(); });
}

// --- the pages ---

void frmGames::imgToolbar_Click(int page)
{
    // Pages 0 to 4 hold cells, 5 is the notes and 6 the help. There are only six tabs, so on the
    // help page none of them stands out.
    if (page < 0 || page > 6)
        return;
    static const char *const titles[7] = {"Offense 1", "Offense 2", "Defense", "Kicking", "Penalty", "Notes", "Help"};
    lblStatType.setVisible(true);
    panelHeading.setVisible(true);
    // The notes page writes its own heading further down. The tag keeps the player's heading from
    // lstOrder_Click, and each page switch first brings that one back.
    lblStats.setCaption(lblStats.Tag());
    // This tag is what shownPage reads. It has to be set before anything later in a switch asks
    // which page is up.
    lblStatType.setTag(NumText::Str(page));
    for (auto &panel : pctStat)
        panel->setVisible(false);
    pctStat[size_t(page)]->setVisible(true);
    // The tab of the page shown stands out.
    for (int p = 0; p < 6; ++p) {
        imgToolbar[size_t(p)]->setFontBold(p == page);
        imgToolbar[size_t(p)]->setBackColor(p == page ? QColor(Qt::white) : QColor(212, 208, 200));
    }
    lblStatType.setCaption(QLatin1String(titles[page]));
    if (page < 6)
        lstOrder.setEnabled(true);
    if (page == 5)
        lblStats.setCaption(QStringLiteral("Game note against ") + txtTeam.Text());
    // The help page starts the assistant; any other page takes its keys back.
    assistantOnPageSwitch();
}

void frmGames::lblAtbats_Change(int cell)
{
    if (cell < 0 || cell > 144)
        return;
    // Captions set while a player is being loaded are no edits: marking them would ask for a save
    // of a player nobody touched. Outside loading, any caption change marks him, also the one a
    // spinner or an increment causes.
    if (lstOrder.Tag() != NewTag) {
        cmdSaveGame.setCaption(SavePlayer);
        m_team.flags.GameChangedFlag = QStringLiteral("O");
        m_team.flags.PlayerStatsChangedFlag = Pending;
    }
    // Runs during loading too, so the totals always belong to the figures on the page.
    recomputeTotals(cell);
}

// Refreshes only the totals that depend on cell i. The sums come before the averages, because an
// average reads the captions of the sums just written. Cell 6 changing, for instance, renews total
// 1 and then average 7, while total 0 stands as it was.
void frmGames::recomputeTotals(int i)
{
    auto value = [this](int k) { return NumText::Val(lblAtbats[size_t(k)]->Caption()); };
    auto sum = [&](int from, int to) {
        double s = 0;
        for (int k = from; k <= to; ++k)
            s += value(k);
        return s;
    };
    auto put = [this](int t, double v) { lblTotals[size_t(t)]->setCaption(NumText::CStr(v)); };
    auto totalOf = [this](int t) { return NumText::Val(lblTotals[size_t(t)]->Caption()); };
    // With nothing to divide by, the result shows as 0, which also covers a negative divisor.
    auto ratio = [this](int t, double above, double below, const char *pattern) {
        lblTotals[size_t(t)]->setCaption(below > 0 ? NumText::Format(above / below, QLatin1String(pattern))
                                                   : QStringLiteral("0"));
    };
    if (i <= 4)
        put(0, sum(0, 4));
    // Net yards: gains of 30 in cells 5 to 9 and a loss of 4 in cells 10 to 14 give 26. With 5
    // carries in total 0 the average below becomes 26 / 5 = 5.2.
    if (i >= 5 && i <= 14)
        put(1, sum(5, 9) - sum(10, 14));
    if (i <= 14)
        ratio(7, totalOf(1), totalOf(0), "###.##");
    if (i >= 18 && i <= 22)
        put(3, sum(18, 22));
    if (i >= 23 && i <= 27)
        put(4, sum(23, 27));
    if (i >= 28 && i <= 37)
        put(6, sum(28, 32) - sum(33, 37));
    if (i >= 18 && i <= 37) {
        // Total 8 is the share of attempts caught, in percent: 3 catches of 8 attempts give 300 /
        // 8 = 37.5. Total 9 is net yards per catch, so it divides by total 4 and not by the
        // attempts.
        ratio(8, totalOf(4) * 100, totalOf(3), "###.#");
        ratio(9, totalOf(6), totalOf(4), "###.#");
    }
    if (i >= 69 && i <= 73)
        put(2, sum(69, 73));
    if (i >= 74 && i <= 78)
        put(5, sum(74, 78));
    // Kickoff yards by kickoffs, and below that punt yards by punts. Either cell of a pair renews
    // the average: 300 yards on 5 kickoffs show 60.
    if (i == 85 || i == 88)
        ratio(11, value(88), value(85), "###.#");
    if (i == 93 || i == 96)
        ratio(12, value(96), value(93), "###.#");
}

// Opens the page's entry box over a cell. It serves the mouse, the Enter walk and the start of
// entry after a player was added, so it may have to bring up the cell's page first.
void frmGames::lblAtbats_Click(int cell)
{
    if (cell < 0 || cell > 144)
        return;
    Label &c = *lblAtbats[size_t(cell)];
    // Cells take entries only while a line-up player is shown; otherwise they hold the
    // game's totals, which are never typed.
    if (!c.Enabled())
        return;
    undoLeaveName();
    const int page = pageOfCell(cell);
    // The record is kept for the cell the pointer last marked, so moving on with Enter leaves
    // undo on the cell just typed.
    const int marked = spinnerCell(page);
    undoNoteCell(marked >= 0 ? marked : cell);
    if (shownPage() != page)
        imgToolbar_Click(page);
    TextBox &box = *txtAtBats[size_t(page)];
    // The tag is what ties the box to the cell: entryCell reads it when text arrives or Enter is
    // pressed. It is set before the text, so that no text can reach the cell the box stood on
    // before.
    box.setTag(QString::number(cell));
    box.setVisible(false);
    // Set in by 20 twips on each side, 560 by 230 over a cell of 600 by 270, so the cell's border
    // stays visible around it.
    box.Move(c.Left() + 20, c.Top() + 20, c.Width() - 40, c.Height() - 40);
    // Opening the box is no edit: only what is typed into it changes the player's line.
    box.setTextQuiet(c.Caption());
    box.setBackColor(c.BackColor());
    box.setForeColor(c.ForeColor());
    // The whole figure is selected, so the first digit typed replaces it instead of being added to
    // its end.
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    box.setVisible(true);
    box.setEnabled(true);
    FocusIfShown(box);
    ScrollBar &spinner = *VScroll2[size_t(page)];
    if (spinner.Visible()) {
        // The spinner keeps off this cell until the pointer has been over another.
        m_spinnerHoldOff = cell;
        spinner.setVisible(false);
    }
    // In plus mode the box opens on "+ " instead of the old figure. That text contains a plus
    // sign, so txtAtBats_Change leaves the cell's total alone until Enter.
    if (plusEntryMode())
        lblAtbats_DblClick(cell);
}

// Either the game mode choice or the menu item turns it on. The menu item exists only after
// buildPages, hence the test of the pointer.
bool frmGames::plusEntryMode() const
{
    return GrpGameMode.Value() || (mnuPlusMode && mnuPlusMode->Checked());
}

// The argument is not used: the text goes to the box of the page shown, which the click before it
// has already placed on the cell.
void frmGames::lblAtbats_DblClick(int)
{
    const int page = shownPage();
    if (page <= 4)
        txtAtBats[size_t(page)]->setText(QStringLiteral("+ "));
}

void frmGames::lblAtbats_MouseMove(int cell)
{
    if (cell < 0 || cell > 144)
        return;
    const int page = shownPage();
    if (page <= 4 && m_spinnerHoldOff != cell) {
        ScrollBar &spinner = *VScroll2[size_t(page)];
        const Label &c = *lblAtbats[size_t(cell)];
        spinner.setVisible(true);
        // No cell has this number, so the hold-off ends for all of them. Until the pointer reaches
        // another cell, m_spinnerHoldOff keeps the spinner from coming back over the cell just
        // opened.
        m_spinnerHoldOff = 1000;
        spinner.setTag(QString::number(cell));
        // The spinner starts 75 twips inside the cell's right edge. At its width of 165 it reaches
        // 90 past that edge, still within the 100 twips before the next column.
        spinner.Move(c.Left() + c.Width() - 75, c.Top());
    }
    // The hint is asked by the cell's own number, so cell 0 reads as carries on 1st down.
    QString hint = StatDescriptionText(cell);
    mouseTip(QStringLiteral("Click or use scroll bars to enter the ") + hint);
}

void frmGames::VScroll2_Change(int page)
{
    if (page < 0 || page > 4)
        return;
    ScrollBar &spinner = *VScroll2[size_t(page)];
    const int step = spinner.Value();
    // Setting the spinner back to rest comes here too and does nothing more.
    if (step == 0)
        return;
    const QString tag = spinner.Tag().trimmed();
    const int cell = tag.isEmpty() ? -1 : storedInt(NumText::Val(tag));
    // Without a usable cell the spinner is still set back to rest. Left at its end it could give
    // no further step in that direction.
    if (cell < 0 || cell > 144 || tag.isEmpty() || !tag.at(0).isDigit()) {
        spinner.setValue(0);
        return;
    }
    // The first step on a cell starts its undo record, also over a name's record; the box
    // then lets go of what it stood on.
    if (!undoNamesCell(cell)) {
        undoLeaveName();
        undoNoteCell(cell);
        const int shown = shownPage();
        if (shown <= 4) {
            txtAtBats[size_t(shown)]->setVisible(false);
            txtAtBats[size_t(shown)]->setTag(QString());
        }
    }
    // The step writes straight into the cell, and an open entry box would go on showing the figure
    // from before it.
    for (auto &box : txtAtBats)
        box->setVisible(false);
    Label &c = *lblAtbats[size_t(cell)];
    // The upward step arrives as -1 and adds one, the downward step as 1 and takes one away: 7
    // becomes 8 or 6. The new caption passes through lblAtbats_Change, which marks the player and
    // renews the totals.
    if (step == -1)
        c.setCaption(NumText::CStr(NumText::Val(c.Caption()) + 1));
    else if (step == 1)
        c.setCaption(NumText::CStr(NumText::Val(c.Caption()) - 1));
    if (NumText::Val(c.Caption()) < 0)
        c.setCaption(QStringLiteral("0"));
    spinner.setValue(0);
}

// Turns the open box to increment entry. As with lblAtbats_DblClick, only the box's text changes;
// the cell keeps its total until Enter.
void frmGames::txtAtBats_DblClick(int page)
{
    if (page < 0 || page > 4)
        return;
    // No increment while a user's stat name is being renamed.
    if (undoHoldsName())
        return;
    txtAtBats[size_t(page)]->setText(QStringLiteral("+ "));
}

void frmGames::txtAtBats_KeyUp(int page, int &keyCode, int)
{
    if (page < 0 || page > 4)
        return;
    const int cell = entryCell(page);
    if (cell < 0)
        return;
    TextBox &box = *txtAtBats[size_t(page)];
    if (keyCode == KeyCode::Up || keyCode == KeyCode::Down) {
        const QString text = box.Text();
        const int b = NumText::roundHalfEven(NumText::Val(text));
        // An increment stays an increment when it is stepped: "+7" and the Up key give 8 with the
        // plus sign behind it. Without the sign txtAtBats_Change would write 8 into the cell as
        // its new total. A fraction is rounded to a whole number before the step.
        const QString plus = text.contains(QLatin1Char('+')) ? QStringLiteral("+") : QString();
        box.setText(NumText::Str(keyCode == KeyCode::Up ? b + 1 : b - 1) + plus);
    }
    if (!isSignedCell(cell) && NumText::Val(box.Text()) < 0)
        box.setText(QStringLiteral("0"));
}

// Button 0 rules cells 10 to 14 and button 1 cells 33 to 37. The caption names the view now shown
// and is changed together with the cells, because other code reads the view from it.
void frmGames::showYardsLost(int which, bool lost)
{
    cmdYards[size_t(which)]->setCaption(lost ? QStringLiteral("Yards -") : QStringLiteral("Yards +"));
    const int first = which == 0 ? 10 : 33;
    for (int k = first; k < first + 5; ++k)
        lblAtbats[size_t(k)]->setVisible(lost);
}

void frmGames::cmdYards_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    const int page = shownPage();
    // The box may stand over a cell that the switch is about to cover or uncover, so it is closed
    // first.
    if (page <= 4)
        txtAtBats[size_t(page)]->setVisible(false);
    CommandButton &button = *cmdYards[size_t(index)];
    auto show = [this](std::initializer_list<int> totals, bool on) {
        for (int t : totals)
            lblTotals[size_t(t)]->setVisible(on);
    };
    // Buttons 0 and 1 swap gains and losses; 2 and 3 swap sums and averages. Average 7 stands
    // where total 1 was, 8 where total 4 was and 9 where total 6 was. Totals 0 and 3 have no
    // average of their own, so their places stay empty in that view.
    switch (index) {
    case 0:
    case 1:
        showYardsLost(index, button.Caption() == QLatin1String("Yards +"));
        break;
    case 2:
        if (button.Caption() != QLatin1String("Total")) {
            button.setCaption(QStringLiteral("Total"));
            show({7}, false);
            show({0, 1}, true);
        } else {
            button.setCaption(QStringLiteral("Avg"));
            show({7}, true);
            show({0, 1}, false);
        }
        break;
    case 3:
        if (button.Caption() == QLatin1String("Total")) {
            button.setCaption(QStringLiteral("Avg"));
            show({8, 9}, true);
            show({3, 4, 6}, false);
        } else {
            button.setCaption(QStringLiteral("Total"));
            show({8, 9}, false);
            show({3, 4, 6}, true);
        }
        break;
    }
}

void frmGames::cmdYards_MouseMove(int index)
{
    // The stat viewer's own hints win while it is open.
    if (m_app.mainmenu().menuChangeWindow[3]->Visible())
        return;
    if (index == 0 || index == 1)
        setStatus(QStringLiteral("Click to switch between yards gained or yards lost"));
    else if (index == 2 || index == 3)
        setStatus(QStringLiteral("Click to switch between total yards and average yards per carry or reception"));
}

void frmGames::mnuPlusMode_Click()
{
    mnuPlusMode->setChecked(!mnuPlusMode->Checked());
}

void frmGames::pctKeyboard_Click()
{
    // Only a keyboard program the user has set up, by its full path, is started, never
    // through a shell; one that is missing or does not start is no error.
    const QString program = m_app.settings()
                                .GetSetting(Prompts::programName(), QStringLiteral("Programs"),
                                            QStringLiteral("OnScreenKeyboard"))
                                .trimmed();
    // An unset or relative path ends here with a hint in the status line.
    if (!program.startsWith(QLatin1Char('/'))) {
        setStatus(QStringLiteral("No on-screen keyboard is set up"));
        return;
    }
    m_app.launcher().startProgram(program, {});
}

// --- the side picture ---

void frmGames::Image5_MouseDown(int, int, int x, int y)
{
    auto within = [x, y](int left, int right, int top, int bottom) {
        return x > left && x < right && y > top && y < bottom;
    };
    if (within(2475, 2700, 550, 865))
        guardedRun(m_app, [this] {
            // With the addable list hidden nothing can be chosen, so it is brought up first.
            // lstAddPlayers_DblClick then adds the selected player or asks for one to be selected.
            if (!lstAddPlayers.Visible())
                mnuAddPlayer_Click();
            lstAddPlayers_DblClick();
        });
    if (within(2475, 2700, 900, 1155)) {
        guardedRun(m_app, [this] { mnuRemovePlayer_Click(); });
        return;
    }
    bool moved = true;
    if (within(2475, 2700, 1495, 1815)) {
        guardedRun(m_app, [this, &moved] { moved = moveLineupEntry(1); });
        if (!moved)
            return;
    }
    if (within(2475, 2700, 1235, 1470)) {
        guardedRun(m_app, [this] { moveLineupEntry(-1); });
        return;
    }
    if (within(2475, 2700, 1800, 2055))
        guardedRun(m_app, [this] { addAllPlayers(); });
    if (within(2470, 2730, 200, 450))
        guardedRun(m_app, [this] {
            m_app.prompts().msgBox(
                QStringLiteral("Press <Add Game> to create a new game or press <Add Players> to add additional "
                               "players to the selected game.  Move players from the player list into the lineup "
                               "for the game by first selecting a player and then by either pressing on the right "
                               "arrow, double clicking the player's name or by dragging and dropping the player in "
                               "the lineup box.  Click in the player's statistics and then add in the remaining "
                               "players."),
                Mb::OK);
        });
}

// Moves the selected player one place, down for 1 and up for -1, and tells whether he moved.
// Asking for a move below the last place fails without a message; one above the first is told.
bool frmGames::moveLineupEntry(int direction)
{
    ChangeFlags &flags = m_team.flags;
    if (flags.PlayerStatsChangedFlag == Pending) {
        SaveGame();
        // The line-up's order is what the player's saved place refers to: no move while his
        // changes are still unsaved.
        if (flags.PlayerStatsChangedFlag == Pending)
            return false;
    }
    flags.GameChangedFlag = QStringLiteral("O");
    const int index = lstOrder.ListIndex();
    if (direction > 0) {
        cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
        if (index < 0) {
            m_app.prompts().msgBox(QStringLiteral("Please select a player in the list first"), Mb::OK);
            return false;
        }
        if (index >= lstOrder.ListCount() - 1)
            return false;
    } else {
        if (index == 0) {
            m_app.prompts().msgBox(QStringLiteral("The player is already at the top of the list"), Mb::OK);
            return false;
        }
        if (index < 0) {
            m_app.prompts().msgBox(QStringLiteral("Please select a player in the list first"), Mb::OK);
            return false;
        }
        cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
    }
    // Taking the row out first makes the new place simply index + direction. In A, B, C, D with C
    // at 2 and direction 1, the rest is A, B, D, and inserting at 3 gives A, B, D, C.
    const QString text = lstOrder.List(index);
    lstOrder.RemoveItem(index);
    lstOrder.AddItem(text, index + direction);
    // With the selection cleared quietly, choosing the new row counts as a change and
    // lstOrder_Click loads the player again. That renews his order number and the row kept in the
    // tag of cmdSaveGame.
    lstOrder.setListIndexQuiet(-1);
    lstOrder.setListIndex(index + direction);
    return true;
}

void frmGames::addAllPlayers()
{
    if (!lstAddPlayers.Visible())
        mnuAddPlayer_Click();
    const QString question = QStringLiteral("Ok to add ALL players to the selected game (# ") + lblGameNumber.Text() +
                             QStringLiteral(" vs ") + txtTeam.Text() + QStringLiteral(") ?");
    if (m_app.prompts().msgBox(question, Mb::YesNo) != Answer::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStatus(QStringLiteral("Loading Players.... Please Wait"));
    const int count = lstAddPlayers.ListCount();
    int position = 0;
    bool asked = false;
    bool addPlays = false;
    // An added player leaves the list and the next one slides into his row, so position moves only
    // past entries that stay. With A, a declined play and C: A goes from row 0, the play is passed
    // at row 0, and C is taken from row 1. The count taken beforehand bounds the number of turns.
    for (int n = 0; n < count && position < lstAddPlayers.ListCount(); ++n) {
        lstAddPlayers.setListIndex(position);
        const bool play = lstAddPlayers.Text().toUpper().contains(QLatin1String("PLAY:"));
        if (play && !asked) {
            // The question about plays comes with the first play met, and its answer holds for the
            // rest of the walk.
            asked = true;
            addPlays = m_app.prompts().msgBox(QStringLiteral("Do you want to add all plays to this game ?"),
                                              Mb::YesNo) == Answer::Yes;
        }
        if (play && !addPlays) {
            ++position;
            continue;
        }
        // lstAddPlayers_DblClick returns nothing, so success is read from the list having become
        // shorter.
        const int before = lstAddPlayers.ListCount();
        guardedRun(m_app, [this] { lstAddPlayers_DblClick(); });
        // One that could not be added stays where he is; the walk goes on past him.
        if (lstAddPlayers.ListCount() == before) {
            ++position;
            continue;
        }
        // Saved before the next one is added: otherwise lstAddPlayers_DblClick would find him
        // unsaved and go through cmdSaveGame_Click, and the last player would be left unsaved.
        guardedRun(m_app, [this] { SaveGame(); });
    }
    // Qt keeps override cursors on a stack, so the one set above needs exactly one restore. The
    // early return after the question lies before it was set.
    QApplication::restoreOverrideCursor();
}

void frmGames::Image5_MouseMove(int, int, int x, int y)
{
    auto within = [x, y](int left, int right, int top, int bottom) {
        return x > left && x < right && y > top && y < bottom;
    };
    if (within(220, 1300, 3855, 4350))
        setStatus(QStringLiteral("Click to Exit the game form"));
    if (x > 2475 && x < 2700) {
        if (y > 585 && y < 810)
            setStatus(QStringLiteral("Click to Add more players to the game"));
        if (y > 900 && y < 1125)
            setStatus(QStringLiteral("Click to Remove a player from the current game"));
        if (y > 1398 && y < 1650)
            setStatus(QStringLiteral("Click to move the selected player down in the order"));
        if (y > 1230 && y < 1395)
            setStatus(QStringLiteral("Click to move the selected player up in the order"));
        if (y > 270 && y < 450)
            setStatus(QStringLiteral("Click to display Glintwise for adding games and players."));
        if (y > 1800 && y < 2055)
            setStatus(QStringLiteral("Click to automatically add ALL players to the game"));
    }
    if (within(4065, 5175, 3855, 4335))
        setStatus(QStringLiteral("Click to automatically check batting stats for data errors"));
}

void frmGames::txtAtBats_Change(int page)
{
    if (page < 0 || page > 4)
        return;
    TextBox &box = *txtAtBats[size_t(page)];
    // A user's stat name being renamed: the text is the name's new caption.
    if (box.Tag().startsWith(QLatin1String("User:"))) {
        // The tag reads "User:" and the label's number, so "User:12" renames label 12. The branch
        // returns before the flags below, because a renamed stat is no change to the player's
        // figures.
        const int n = storedInt(NumText::Val(box.Tag().mid(5)));
        if (n >= 0 && n <= 20 && lblUserDef[size_t(n)]->Caption() != box.Text()) {
            lblUserDef[size_t(n)]->setCaption(box.Text());
            userStatNameChanged();
        }
        return;
    }
    if (lstOrder.Tag() != NewTag)
        cmdSaveGame.setCaption(SavePlayer);
    m_team.flags.GameChangedFlag = QStringLiteral("O");
    m_team.flags.PlayerStatsChangedFlag = Pending;
    const int cell = entryCell(page);
    if (cell < 0)
        return;
    const int marked = spinnerCell(page);
    undoNoteCell(marked >= 0 ? marked : cell);
    // A text with a plus sign is an increment still being typed, which only Enter adds to the
    // cell. Copying it as it comes would destroy the total it is to be added to.
    if (box.Text().contains(QLatin1Char('+')))
        txtAtBats_MouseMove(page);
    else
        // A new total goes into the cell as it is typed, so the totals follow the typing.
        lblAtbats[size_t(cell)]->setCaption(box.Text());
}

void frmGames::txtAtBats_MouseMove(int page)
{
    if (page < 0 || page > 4)
        return;
    if (txtAtBats[size_t(page)]->Text().contains(QLatin1Char('+')))
        setStatus(QStringLiteral("+ Mode: Enter the incremental value and then press ENTER to accept. "
                                 "(Ex: +8 or 8+ adds 8 to last total)"));
    else
        mouseTip(QStringLiteral("Std Mode: Enter new total value and then press enter to accept or double click "
                                "for + mode"));
}

void frmGames::txtAtBats_KeyPress(int page, int &keyAscii)
{
    if (page < 0 || page > 4)
        return;
    TextBox &box = *txtAtBats[size_t(page)];
    const int cell = entryCell(page);

    if (keyAscii == '-' && cell >= 0 && !isSignedCell(cell)) {
        m_app.prompts().msgBox(QStringLiteral("Do not put in negative values for - yards.  Click the [Yards +] button "
                                              "to change to [Yards -] and Brindlecap will automatically calculated "
                                              "the correct totals for you"),
                               Mb::OK);
        keyAscii = 0;
    }
    // Drops whatever was typed before the sign. The key itself is swallowed by the filter at the
    // end of this method, so the box does not get a second plus sign.
    if (keyAscii == '+' && cell >= 0)
        box.setText(QStringLiteral("+"));

    if (keyAscii == KeyCode::Return && cell >= 0) {
        // A failure on the way is passed over; the key filter below still runs.
        PassOver([&] {
            const QString text = box.Text();
            if (text.contains(QLatin1Char('+'))) {
                const double v = NumText::Val(text);
                Label &c = *lblAtbats[size_t(cell)];
                // A cell holding 12 with "+8" or "8+" in the box becomes 20. A text without the
                // sign needs nothing here: txtAtBats_Change has already put it in the cell.
                c.setCaption(NumText::CStr(NumText::Val(c.Caption()) + v));
                // The play itself is compared, not the new total. A gain of 25 entered in cell 6
                // raises cell 15 from 18 to 25, and a later gain of 10 leaves it. The side cell is
                // noted for undo while it still holds its old figure.
                auto longest = [this, v, cell](int k) {
                    if (v > NumText::Val(lblAtbats[size_t(k)]->Caption())) {
                        undoNoteSideCell(cell, k);
                        lblAtbats[size_t(k)]->setCaption(NumText::CStr(v));
                    }
                };
                auto shortest = [this, v, cell](int k) {
                    const double now = NumText::Val(lblAtbats[size_t(k)]->Caption());
                    // A 0 stands for "none yet", so the first kick always sets the shortest: 0
                    // becomes 55, a following 40 lowers it to 40, and 60 leaves it.
                    if (now == 0 || now > v) {
                        undoNoteSideCell(cell, k);
                        lblAtbats[size_t(k)]->setCaption(NumText::CStr(v));
                    }
                };
                if (cell >= 5 && cell <= 9)
                    longest(15);
                else if (cell >= 28 && cell <= 32)
                    longest(38);
                else if (cell == 45)
                    longest(47);
                else if (cell == 60)
                    longest(61);
                else if (cell == 65)
                    longest(66);
                else if (cell == 88) {
                    longest(91);
                    shortest(92);
                } else if (cell == 96) {
                    longest(99);
                    shortest(100);
                }
                // Reached only by increments. Totals typed over a cell and spinner steps do not
                // take part in this tally.
                activeQbTallyAdd(cell, v);
            }
            if (plusEntryMode()) {
                // The box closes once the play is told; a line that could not be written keeps it open.
                gameModeEnter(page);
                keyAscii = 0;
            } else {
                // In the standard mode Enter walks on through the cells.
                const int next = cell == 144 ? 0 : cell + 1;
                if (const int p = pageStartingAt(next); p >= 0)
                    imgToolbar_Click(p);
                // Cells 5 to 9 and 10 to 14 share their places, as do 28 to 32 and 33 to 37. The
                // view must therefore change when the walk enters either group, or the box would
                // stand under the wrong heading.
                if (next == 5 && cmdYards[0]->Caption() == QLatin1String("Yards -"))
                    showYardsLost(0, false);
                else if (next == 10 && cmdYards[0]->Caption() == QLatin1String("Yards +"))
                    showYardsLost(0, true);
                else if (next == 28 && cmdYards[1]->Caption() == QLatin1String("Yards -"))
                    showYardsLost(1, false);
                else if (next == 33 && cmdYards[1]->Caption() == QLatin1String("Yards +"))
                    showYardsLost(1, true);
                lblAtbats_Click(next);
                keyAscii = 0;
            }
        });
    }

    // A user's stat name takes its text as it is typed; Enter ends nothing in the standard
    // mode, and closes the box in game or plus mode, which tell no play for a name.
    if (keyAscii == KeyCode::Return && box.Tag().startsWith(QLatin1String("User:"))) {
        if (plusEntryMode())
            gameModeEnter(page);
        else
            keyAscii = 0;
    }

    // Only figures reach a stat cell.
    if (keyAscii == '.' || keyAscii == KeyCode::Back || keyAscii == 127)
        return;
    // Figures and the minus sign pass, as do the keys let through just above. While a stat name is
    // renamed entryCell is -1, so letters reach the box.
    if (entryCell(page) >= 0 && keyAscii != '-' && !(keyAscii >= '0' && keyAscii <= '9'))
        keyAscii = 0;
}

// --- position boxes ---

void frmGames::cmbPosition_Change(int index)
{
    if (index < 0 || index > 2)
        return;
    ChangeFlags &flags = m_team.flags;
    // Boxes 0 and 1 hold the player's own positions and mark his line as changed. Box 2 belongs to
    // the game, so it sets only the game's flag.
    if (index < 2) {
        if (lstOrder.Tag() != NewTag)
            cmdSaveGame.setCaption(SavePlayer);
        flags.GameChangedFlag = QStringLiteral("O");
        flags.PlayerStatsChangedFlag = Pending;
        return;
    }
    // A caption asking for the player to be saved is kept, since his pending changes come before
    // the game's.
    if (cmdSaveGame.Caption() != SavePlayer && lstGames.Tag() != NewTag)
        cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
    flags.GameChangedFlag = QStringLiteral("O");
}

void frmGames::cmbPosition_Click(int index)
{
    cmbPosition_Change(index);
    if (index != 2)
        return;
    m_app.prompts().msgBox(
        QStringLiteral("As you enter stats for receivers Brindlecap can automatically total the receiving numbers to "
                       "post the stats for the Active Quarterback.  To automatically total QB passing stats you must "
                       "use Game Mode Scoring and enter all stats by clicking in the + boxes and entering numeric "
                       "values followed by the enter key.  This will store the passing information in memory.  "
                       "Using the scroll bars will not update the QB's passing stats.  To post the QB stats first "
                       "select the QB from the player list and then press the [Active QB] button to update the QB's "
                       "numbers.  QB stats can be updated at any time and will continue to total but must be "
                       "updated before exiting the game form or saving the current game."),
        Mb::OK);
}

void frmGames::cmbPosition_KeyPress(int, int &keyAscii)
{
    // A position is stored between the bars of the player's line.
    if (keyAscii == KeyCode::Return || keyAscii == '|' || keyAscii == ',')
        keyAscii = 0;
}

// --- the line-up ---

void frmGames::showRosterPosition(int line)
{
    // Both boxes are cleared first, so a roster entry with fewer than three fields leaves them
    // blank. The position is the third field between the "~" signs; one containing "Def" goes to
    // the defence box, any other to the offence box.
    cmbPosition[0]->setText(QString());
    cmbPosition[1]->setText(QString());
    const QStringList details = m_team.lines.PlayerRosterInfo.value(line).split(QLatin1Char('~'));
    if (details.size() < 3)
        return;
    const QString position = details.at(2).trimmed();
    cmbPosition[position.contains(QLatin1String("Def")) ? 1 : 0]->setText(position);
}

// Finds the roster line of a listed text, handed back in line, and the path of his stat file. An
// empty path means that nothing can be read or stored for him; the user has been told by then, so
// callers only have to stop.
QString frmGames::lineupPlayerFile(const QString &listText, int &line)
{
    line = RosterLineOfListText(m_team.lines, listText);
    const QString path =
        line > 0 ? PlayerStatFile::pathFor(m_team.DataFolder, m_team.TeamStem, m_team.lines.key(line)) : QString();
    if (path.isEmpty())
        m_app.prompts().msgBox(QStringLiteral("The team file gives ") + listText +
                                   QStringLiteral(" no usable player number, so his stats cannot be read or saved."),
                               Mb::OK | Mb::Exclamation);
    return path;
}

void frmGames::restoreLineupSelection()
{
    // The tag of cmdSaveGame holds the row of the player whose figures are on the page. An empty
    // tag is tested by itself, so that it means no row rather than the first. The selection is set
    // quietly, since a raised click would load the player again.
    const int index = storedInt(NumText::Val(cmdSaveGame.Tag()));
    lstOrder.setListIndexQuiet(cmdSaveGame.Tag().trimmed().isEmpty() || index < 0 || index >= lstOrder.ListCount()
                                   ? -1
                                   : index);
}

void frmGames::showStoredLine(const PlayerGameLine &stored)
{
    // Fields the line lacks read as an unchosen position and a zero.
    const int fields = stored.fieldsRead;
    cmbPosition[0]->setText(fields >= 1 ? stored.offencePosition : QStringLiteral("Select Position"));
    cmbPosition[1]->setText(fields >= 2 ? stored.defencePosition : QStringLiteral("Select Position"));
    // The two positions are fields 1 and 2, so cell k is field k + 3. A line of 10 fields fills
    // cells 0 to 7, and the rest show 0.
    for (int k = 0; k < PlayerGameLine::CellCount; ++k)
        lblAtbats[size_t(k)]->setCaption(k + 3 <= fields ? stored.cells.value(k) : QStringLiteral("0"));
}

void frmGames::lstOrder_Click()
{
    ChangeFlags &flags = m_team.flags;
    // The flag is kept and put back at the end because filling the position boxes runs
    // cmbPosition_Change, which marks the game and the player as changed even during loading.
    const QString gameChanged = flags.GameChangedFlag;
    // Every way out goes through this step. A NEW tag left standing would keep later edits from
    // being marked, and they would be lost without a question.
    auto endStep = [this] {
        lstOrder.setTag(QString());
        mnuRemovePlayer->setEnabled(true);
        mnuRemoveAll->setEnabled(true);
    };

    if (lstOrder.Tag() == BackTag) {
        lstOrder.setTag(QString());
        restoreLineupSelection();
        endStep();
        return;
    }
    if (flags.PlayerStatsChangedFlag == Pending) {
        cmdSaveGame_Click();
        // If the save did not succeed, the cells still hold the earlier player's figures. The
        // selection goes back to him, so that the list and the page name the same person.
        if (flags.PlayerStatsChangedFlag == Pending) {
            // The player whose changes are pending stays shown.
            restoreLineupSelection();
            endStep();
            return;
        }
    }

    lstOrder.setTag(NewTag);
    const int index = lstOrder.ListIndex();
    lblOrderNumber.setCaption(NumText::Str(index + 1));
    undoClear();
    GamePlayerName = lstOrder.Text();
    if (GamePlayerName.isEmpty()) {
        endStep();
        return;
    }
    // Written only after the name has proved not to be empty, so a click on nothing keeps the row
    // of the last player loaded.
    cmdSaveGame.setTag(NumText::Str(index));

    auto emptyCells = [this] {
        for (auto &cell : lblAtbats)
            cell->setCaption(QString());
    };
    int line = 0;
    const QString path = lineupPlayerFile(GamePlayerName, line);
    bool usable = !path.isEmpty();
    if (!usable) {
        // Nothing can be stored for him, so nothing may be typed for him either.
        emptyCells();
        cmbPosition[0]->setText(QString());
        cmbPosition[1]->setText(QString());
        for (auto &cell : lblAtbats)
            cell->setEnabled(false);
    } else {
        const PlayerStatFile file(path);
        std::optional<PlayerGameLine> stored;
        QVector<PlayerStatProblem> problems;
        const FileStatus status = file.readGame(CurrentGameNumber, stored, &problems);
        for (const PlayerStatProblem &problem : problems) {
            // Damage without a bar is told whatever game it belongs to, while a line cut short is
            // told only when it is this game's.
            if (problem.kind == PlayerStatProblem::Kind::NoBar)
                m_app.prompts().msgBox(QStringLiteral("Problem with Game Data for ") + GamePlayerName +
                                           QStringLiteral(" on game ") + problem.previousGame +
                                           QStringLiteral("\r\rSkipping.  Please re-enter"),
                                       Mb::OKCancel, QStringLiteral("Warning"));
            else if (problem.kind == PlayerStatProblem::Kind::CutShort &&
                     NumText::Val(problem.gameText) == CurrentGameNumber)
                m_app.prompts().msgBox(QStringLiteral("Error ") + NumText::Str(int(RunError::InputPastEnd)) +
                                           QStringLiteral("on line 0 with ") + path,
                                       Mb::OK);
        }
        // A missing file is normal for a player with no stats stored yet and falls through to the
        // empty page below.
        if (!status.ok() && status.number != RunError::FileNotFound)
            m_app.prompts().msgBox(QStringLiteral("Error ") + NumText::Str(status.number) +
                                       QStringLiteral("on line 0 with ") + path,
                                   Mb::OK);
        if (stored) {
            showStoredLine(*stored);
        } else {
            // A player without a line for this game starts from his roster position, never
            // from the boxes of the player shown before him.
            emptyCells();
            showRosterPosition(line);
        }
    }

    flags.GameChangedFlag = gameChanged;
    // Set after all boxes and cells are filled, since the position boxes have marked the player as
    // changed on the way.
    flags.PlayerStatsChangedFlag = QStringLiteral("n");
    const QString heading = QStringLiteral(" ") + GamePlayerName + QStringLiteral(" vs ") + txtTeam.Text();
    lblStats.setCaption(heading);
    lblStats.setTag(heading);
    if (usable) {
        for (auto &cell : lblAtbats)
            cell->setEnabled(true);
    }
    // The spinners stand where the pointer last placed them, ready for this player's cells.
    for (auto &bar : VScroll2) {
        bar->setEnabled(true);
        bar->setVisible(true);
    }
    // The boxes still hold the earlier player's figure and cell, so they are closed until a cell
    // is chosen again.
    for (auto &box : txtAtBats)
        box->setVisible(false);
    endStep();
}

void frmGames::lstAddPlayers_DblClick()
{
    ChangeFlags &flags = m_team.flags;
    imgToolbar_Click(0);
    flags.GameChangedFlag = QStringLiteral("O");
    // Remembered because saving can bring up messages, and the list drops its selection when it
    // loses the focus. The choice is put back quietly afterwards, or dropped if the list has
    // become too short.
    const int chosen = lstAddPlayers.ListIndex();
    if (flags.PlayerStatsChangedFlag == Pending) {
        cmdSaveGame_Click();
        if (flags.PlayerStatsChangedFlag == Pending)
            return;
    }
    lstAddPlayers.setListIndexQuiet(chosen < lstAddPlayers.ListCount() ? chosen : -1);

    if (lstAddPlayers.ListCount() == 0) {
        m_app.prompts().msgBox(QStringLiteral("There are no players to choose from.  To add more players you must "
                                              "first save this game.  Next, exit the game form and add more players "
                                              "in the team form."),
                               Mb::OK);
        return;
    }
    if (lstAddPlayers.ListIndex() < 0) {
        m_app.prompts().msgBox(QStringLiteral("Please select a player by pressing the space bar, then the arrow keys or "
                                              "click on name with the mouse"),
                               Mb::OK);
        return;
    }
    const QString name = lstAddPlayers.Text();
    int line = 0;
    // A player whose line could never be stored stays out of the game.
    if (lineupPlayerFile(name, line).isEmpty())
        return;

    GamePlayerName = name;
    lstOrder.AddItem(name);
    lstAddPlayers.RemoveItem(lstAddPlayers.ListIndex());
    lstAddPlayers.setListIndexQuiet(-1);
    // Choosing the new row runs lstOrder_Click, which loads the player and enables the cells. The
    // steps after it therefore have to stay after it: loading would overwrite the position and the
    // blanked cells.
    lstOrder.setListIndex(lstOrder.ListCount() - 1);

    showRosterPosition(line);
    for (auto &cell : lblAtbats) {
        if (NumText::Val(cell->Caption()) == 0)
            cell->setCaption(QString());
    }
    // With nobody left to choose, the game list comes back in the place of the empty list.
    if (lstAddPlayers.ListCount() == 0) {
        lstAddPlayers.setVisible(false);
        cmdAddPlayer.setCaption(QStringLiteral("&No Players"));
        lblGameList[0]->setCaption(QStringLiteral("Game List"));
        lstGames.setVisible(true);
        VScrollG.setVisible(true);
    }
    setStatus(QStringLiteral("Enter Player Stats, then Click save Player or Click the next player in the batting lineup"));
    imgToolbar_Click(0);
    if (lblAtbats[0]->Visible() && lblAtbats[0]->Enabled())
        lblAtbats_Click(0);
    if (lstOrder.Tag() != NewTag)
        cmdSaveGame.setCaption(SavePlayer);
    // Set last because loading him has reset the flag. It makes sure that a player is stored with
    // the game even when no figure is typed for him.
    flags.PlayerStatsChangedFlag = Pending;
}

void frmGames::mnuAddPlayer_Click()
{
    guardedRun(m_app, [this] {
        // The button's caption says what the list area shows. Anything other than "Add Player"
        // means that picking is under way or has run out of players, and the click then goes back
        // to the game list.
        if (cmdAddPlayer.Caption() != AddPlayer) {
            showGameList();
            if (m_team.flags.GameChangedFlag != QLatin1String("n")) {
                FocusIfShown(cmdSaveGame);
            } else {
                cmdSaveGame.setCaption(QStringLiteral("&Add Game"));
                FocusIfShown(lstGames);
            }
            return;
        }
        // The flag value "NG" lets players be picked although no game is selected in the list.
        if (lstGames.ListIndex() < 0 && m_team.flags.PlayerStatsChangedFlag != QLatin1String("NG")) {
            m_app.prompts().msgBox(QStringLiteral("Select a game or press < Add Game> first"), Mb::OK);
            return;
        }
        cmdAddPlayer.setCaption(QStringLiteral("&Cancel"));
        lstAddPlayers.setVisible(true);
        FocusIfShown(lstAddPlayers);
        lblGameList[0]->setCaption(QStringLiteral("Select Player"));
        lstGames.setVisible(false);
        VScrollG.setVisible(false);
    });
}

void frmGames::showGameList()
{
    lstAddPlayers.setVisible(false);
    lblGameList[0]->setCaption(QStringLiteral("Game List"));
    cmdAddPlayer.setCaption(AddPlayer);
    lstGames.setVisible(true);
    VScrollG.setVisible(true);
}

void frmGames::cmdAddPlayer_GotFocus()
{
    const QString caption = cmdAddPlayer.Caption();
    if (caption == AddPlayer)
        setStatus(QStringLiteral("Adds additional players to the selected game"));
    else if (caption == QLatin1String("&Cancel"))
        setStatus(QStringLiteral("Cancel adding players to game"));
}

void frmGames::cmdAddPlayer_MouseMove()
{
    mouseTip(QStringLiteral("Click to add additional players to the selected game"));
}

void frmGames::mnuRemovePlayer_Click()
{
    guardedRun(m_app, [this] {
        ChangeFlags &flags = m_team.flags;
        auto disableWhenNoneShown = [this] {
            if (lstOrder.ListIndex() < 0) {
                mnuRemovePlayer->setEnabled(false);
                mnuRemoveAll->setEnabled(false);
            }
        };
        if (lstOrder.ListIndex() < 0) {
            m_app.prompts().msgBox(QStringLiteral("There are no players entered in the selected game.  Choose "
                                                  "<Games><Delete Selected Game> to delete this game."),
                                   Mb::OK);
            return;
        }
        if (flags.PlayerStatsChangedFlag == Pending) {
            SaveGame();
            if (flags.PlayerStatsChangedFlag == Pending) {
                m_app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK | Mb::Critical);
                return;
            }
        }
        if (lstOrder.Text() != GamePlayerName) {
            // Only the player whose line is shown can be taken out.
            const int index = lstOrder.ListIndex();
            // Clearing the selection quietly and setting it again makes lstOrder_Click run for the
            // same row. The name is then compared once more, because loading may have been
            // refused.
            lstOrder.setListIndexQuiet(-1);
            lstOrder.setListIndex(index);
            if (lstOrder.Text() != GamePlayerName)
                return;
        }
        const QString name = lstOrder.Text();
        const QString question =
            QStringLiteral("Ok to delete ") + name + QStringLiteral(" from the game against ") +
            QString::number(CurrentGameNumber) + QStringLiteral(":") + txtTeam.Text() + QStringLiteral(" ?") +
            QStringLiteral("\r\rNote: You should only delete players who did not play in the game.  Do not delete the "
                           "player because you want to re-enter the player's stats.  Instead you should edit the "
                           "player's stats and resave them.  Otherwise this game will appear in a different order ( "
                           "after the last game entered ) when you print this player's report.") +
            QStringLiteral("\r\rTo change the player list order click the up/down scroll bar next to the word "
                           "<Player List>") +
            QStringLiteral("\r\r Are you sure you want to delete player ?");
        if (m_app.prompts().msgBox(question, Mb::YesNo, QStringLiteral("Caution: Deleting a Player From The Game")) ==
            Answer::Yes) {
            const QString cellZero = lblAtbats[0]->Caption();
            // The word in cell 0 is how SaveGame is told to remove the player's line. Writing it
            // marks him as changed through lblAtbats_Change, and the flag still standing after the
            // save shows that the line was not removed.
            lblAtbats[0]->setCaption(QStringLiteral("Delete"));
            SaveGame();
            if (flags.PlayerStatsChangedFlag == Pending) {
                // His line is still stored, so he stays in the game.
                lblAtbats[0]->setCaption(cellZero);
            } else {
                lstAddPlayers.AddItem(GamePlayerName);
                const int index = lstOrder.ListIndex();
                if (index >= 0)
                    lstOrder.RemoveItem(index);
                // Loading the first remaining player overwrites the word in cell 0. With nobody
                // left to load it has to be replaced by hand.
                if (lstOrder.ListCount() == 0)
                    lblAtbats[0]->setCaption(QStringLiteral("0"));
                else
                    lstOrder.setListIndex(0);
                if (lstGames.Tag() != NewTag)
                    cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
                flags.GameChangedFlag = QStringLiteral("O");
                // The save left the "Save Player" hint; the button now saves the game.
                cmdSaveGame_GotFocus();
            }
        }
        disableWhenNoneShown();
    });
}

void frmGames::mnuRemoveAll_Click()
{
    guardedRun(m_app, [this] {
        ChangeFlags &flags = m_team.flags;
        if (flags.PlayerStatsChangedFlag == Pending) {
            SaveGame();
            if (flags.PlayerStatsChangedFlag == Pending) {
                m_app.prompts().msgBox(QStringLiteral("You must save player changes first"), Mb::OK | Mb::Critical);
                return;
            }
        }
        const int count = lstOrder.ListCount();
        if (count == 0) {
            m_app.prompts().msgBox(QStringLiteral("There are no players entered in the selected game.  Choose "
                                                  "<Games><Delete Selected Game> to delete this game."),
                                   Mb::OK);
            return;
        }
        if (m_app.prompts().msgBox(QStringLiteral("Ok to delete ALL ") + NumText::Str(count) +
                                       QStringLiteral(" PLAYERS from the selected game ?"),
                                   Mb::YesNo, QStringLiteral("Caution")) != Answer::Yes)
            return;
        // The list shrinks by one in each pass, so it is always row 0 that goes, and the count
        // taken at the start fixes the number of passes.
        for (int pass = 0; pass < count; ++pass) {
            if (lstOrder.ListCount() == 0) {
                m_app.prompts().msgBox(QStringLiteral("There are no batters entered in the selected game.  Choose "
                                                      "<Games><Delete Selected Game> to delete this game."),
                                       Mb::OK);
                continue;
            }
            // Saving works on the player who is loaded, so row 0 must be both selected and shown
            // before its line is marked for removal.
            if (lstOrder.ListIndex() != 0 || GamePlayerName != lstOrder.List(0)) {
                lstOrder.setListIndexQuiet(-1);
                lstOrder.setListIndex(0);
            }
            // Only the player whose line is shown can be taken out.
            if (GamePlayerName != lstOrder.List(0))
                break;
            const QString cellZero = lblAtbats[0]->Caption();
            lblAtbats[0]->setCaption(QStringLiteral("Delete"));
            SaveGame();
            if (flags.PlayerStatsChangedFlag == Pending) {
                // His line is still stored: he and those after him stay in the game.
                lblAtbats[0]->setCaption(cellZero);
                break;
            }
            lstAddPlayers.AddItem(GamePlayerName);
            lstOrder.RemoveItem(0);
            if (lstOrder.ListCount() == 0)
                lblAtbats[0]->setCaption(QStringLiteral("0"));
            else
                lstOrder.setListIndex(0);
            if (lstGames.Tag() != NewTag)
                cmdSaveGame.setCaption(QStringLiteral("&Save Game"));
            flags.GameChangedFlag = QStringLiteral("O");
            if (lstOrder.ListIndex() < 0) {
                mnuRemovePlayer->setEnabled(false);
                mnuRemoveAll->setEnabled(false);
            }
        }
        // Emptying the line-up writes 0 into cell 0, which marks the stats as changed once more,
        // and a removal that failed leaves the mark as well. Both cases come to this save.
        if (flags.PlayerStatsChangedFlag == Pending)
            SaveGame();
    });
}

void frmGames::mnuShowNumber_Click()
{
    const ChangeFlags &flags = m_team.flags;
    // Refused while something is unsaved. The check mark is changed only after this test, so a
    // refusal leaves the setting as it was.
    if (flags.GameChangedFlag == QLatin1String("O") || flags.PlayerStatsChangedFlag == Pending) {
        m_app.prompts().msgBox(QStringLiteral("You must save game changes first"), Mb::OK);
        FocusIfShown(cmdSaveGame);
        return;
    }
    const bool on = !mnuShowNumber->Checked();
    mnuShowNumber->setChecked(on);
    m_app.prompts().msgBox(QStringLiteral("Changes will appear when you select the next game or add a new game"), Mb::OK);
    m_app.record<ShellState>().session.ShowPlayerNumbers = on ? QStringLiteral("-1") : QStringLiteral("0");
}

void frmGames::mnuSavePlayer_Click()
{
    const bool on = !mnuSavePlayer->Checked();
    mnuSavePlayer->setChecked(on);
    SessionSettings &session = m_app.record<ShellState>().session;
    session.PromptPlayerSave = on ? QStringLiteral("-1") : QStringLiteral("0");
    session.promptPlayerSaveChanged = true;
}

// --- the line-up's other events ---

void frmGames::lstOrder_GotFocus()
{
    // The stat viewer's own hints win while it is open.
    if (!m_app.mainmenu().menuChangeWindow[3]->Visible())
        setStatus(QStringLiteral("Click or use arrows keys to select player"));
}

void frmGames::lstOrder_MouseMove()
{
    if (!m_app.mainmenu().menuChangeWindow[3]->Visible())
        mouseTip(QStringLiteral("Click or use arrows keys to select player"));
}

void frmGames::lstOrder_KeyPress(int &keyAscii)
{
    if (keyAscii != KeyCode::Return)
        return;
    if (shownPage() != 0)
        imgToolbar_Click(0);
    if (lstOrder.ListCount() > 0) {
        // Entry that cannot start here is no error worth a message.
        PassOver([this] { lblAtbats_Click(0); });
    }
}

void frmGames::lstOrder_MouseDown(int button)
{
    if (button == MouseButton::Right)
        mnuPlayerS->submenu()->popup(QCursor::pos());
}

bool frmGames::lstOrder_DragOver(const QString &dragged)
{
    // Accepts only the text of the entry selected in the addable list, so text dragged from
    // elsewhere is turned away.
    if (dragged.isEmpty() || dragged != lstAddPlayers.Text())
        return false;
    setStatus(QStringLiteral("Drop ( ") + dragged + QStringLiteral(" ) here to add to the current game"));
    return true;
}

void frmGames::lstOrder_DragDrop(const QString &dragged)
{
    // Compared again at the drop because lstAddPlayers_DblClick adds the selected entry and knows
    // nothing of the dragged name. If the two differed, the wrong player would be added.
    if (!dragged.isEmpty() && dragged == lstAddPlayers.Text())
        lstAddPlayers_DblClick();
}

void frmGames::lstAddPlayers_GotFocus()
{
    setStatus(QStringLiteral("Select players for the current game. select player and press <Enter> or double click"));
    if (lstAddPlayers.ListIndex() < 0 && lstAddPlayers.ListCount() > 1)
        lstAddPlayers.setListIndex(0);
}

void frmGames::lstAddPlayers_KeyPress(int &keyAscii)
{
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        lstAddPlayers_DblClick();
    } else if (keyAscii == KeyCode::Escape) {
        keyAscii = 0;
        cmdAddPlayer_Click();
    }
}

void frmGames::lstAddPlayers_LostFocus()
{
    // Quiet, so that no click is raised. lstAddPlayers_DblClick allows for this loss by
    // remembering the row before it saves.
    lstAddPlayers.setListIndexQuiet(-1);
}

void frmGames::lstAddPlayers_MouseDown(int button, int x, int y)
{
    if (button != MouseButton::Left)
        return;
    // A press only arms the drag. The row is left open at -1 and is taken from the list at the
    // first move.
    m_dragArmed = true;
    m_dragIndex = -1;
    m_dragFromX = x;
    m_dragFromY = y;
    mouseTip(QStringLiteral("Double Click or Drag Player Over the Player List Box to Add to the Game"));
}

void frmGames::lstAddPlayers_MouseMove(int button, int x, int y)
{
    mouseTip(QStringLiteral("Add players to the game. Select player then press <Enter>, double click or drag n drop"));
    // A move with the left button up ends the arming, so a press released without a drag cannot
    // start one later.
    if (!(button & MouseButton::Left)) {
        m_dragArmed = false;
        return;
    }
    if (!m_dragArmed)
        return;
    // The press has chosen its entry by now; the moves that follow would choose others.
    if (m_dragIndex < 0)
        m_dragIndex = lstAddPlayers.ListIndex();
    // Qt gives the distance in pixels while the positions here are twips, hence the conversion.
    // Going that far along either axis is enough to start the drag.
    const int distance = pixelsToTwips(QApplication::startDragDistance());
    if (std::abs(x - m_dragFromX) < distance && std::abs(y - m_dragFromY) < distance)
        return;
    m_dragArmed = false;
    if (m_dragIndex < 0 || m_dragIndex >= lstAddPlayers.ListCount())
        return;
    // Puts the selection back on the entry that was pressed. The name dragged has to be the
    // selected one, or lstOrder_DragOver would refuse it.
    lstAddPlayers.setListIndexQuiet(m_dragIndex);
    const QString name = lstAddPlayers.Text();
    if (name.isEmpty())
        return;
    auto *data = new QMimeData;
    data->setText(name);
    // Must be made on the heap: Qt takes over the data object and deletes the drag itself when it
    // is finished. The call to exec returns only after the drop, so the player has already been
    // added, and his row removed, when the selection is read below.
    auto *drag = new QDrag(lstAddPlayers.widget());
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    // The list still has this move to handle and would choose the entry under it: the
    // selection the drag left stays: none after a drop, the player pressed after a drag let go
    // elsewhere.
    const int left = lstAddPlayers.ListIndex();
    QMetaObject::invokeMethod(
        lstAddPlayers.widget(),
        [this, left] {
            if (lstAddPlayers.ListIndex() != left && left < lstAddPlayers.ListCount())
                lstAddPlayers.setListIndexQuiet(left);
        },
        Qt::QueuedConnection);
}

QString frmGames::listTextOf(int line) const
{
    if (!showPlayerNumbers())
        return m_team.lines.PlayerNames.value(line);
    QString number, text;
    GetNumberedPlayerName(m_team.lines, line, number, text);
    return text;
}

void frmGames::lstOrder_DblClick()
{
    const QString text = lstOrder.Text().trimmed();
    const int line = RosterLineOfListText(m_team.lines, text);
    // The report is asked for by the roster's name, which carries no number even when the list
    // shows one. A text that matches no roster line is passed on as it stands.
    QString subject = line > 0 ? m_team.lines.PlayerNames.value(line) : text;
    // The reports service may not be there, and the double click then does nothing.
    if (ReportsPort *reports = m_app.service<ReportsPort>()) {
        reports->clearFilterAsked();
        reports->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    }
}
