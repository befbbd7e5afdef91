// The viewer's formatting: font and size lists, style and alignment buttons, the Fonts dialog,
// and fitting columns to their text.

#include "reports/frmlistbox.h"

#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/frmstatus.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPointer>
#include <cmath>

// Applies the font, style, alignment and fitting commands of the toolbar, the Table menu and the
// Fonts dialog to the report on screen. The font lists, style buttons and alignment buttons ask
// fontTarget for their target each time they act: the heading boxes, the key box or the grid. It
// rests on the focus tag alone, so whatever writes that tag redirects the next command, and an
// unknown tag means the grid. Grid sizes set here are followed by fitRowsToFont, and column widths
// come from AutoSizeStatGrid, which measures with the same gridFont. The hover handlers light one
// button and show its tip.
frmListbox::FontTarget frmListbox::fontTarget() const
{
    const QString focus = HeadingFocus();
    if (focus == QLatin1String("ON"))
        return FontTarget::Heading;
    if (focus == QLatin1String("Head"))
        return FontTarget::Key;
    return FontTarget::Grid;
}

// Built from the grid model on each call, so row heights and column widths are measured with the
// settings now in force. Change the model first and measure afterwards.
QFont frmListbox::gridFont() const
{
    const GridModel &grid = GridStats.model();
    QFont font(grid.fontName());
    font.setPointSizeF(grid.fontSize());
    font.setBold(grid.fontBold());
    font.setItalic(grid.fontItalic());
    font.setUnderline(grid.fontUnderline());
    return font;
}

// A larger font than the grid's rows are made for would be cut at the top and bottom, and
// overlap the next row: the rows grow with it, and shrink again with a smaller one.
void frmListbox::fitRowsToFont()
{
    GridModel &grid = GridStats.model();
    const QFontMetricsF metrics(gridFont());
    // The pixel height is turned into twips and rounded up, because a fraction dropped here would
    // cut the text. The default height is the floor, so a small font never makes the rows lower
    // than that.
    const int needed = std::max(GridModel::DefaultRowHeight, int(std::ceil(metrics.height() * TwipsPerPixel)));
    for (int r = 0; r < grid.rows(); ++r)
        grid.setRowHeight(r, needed);
}

// --- column fitting ---

void frmListbox::AutoSizeStatGrid(int column)
{
    GridModel &grid = GridStats.model();
    // The tag holds the spacing for one side of the text and is doubled for both. With item 3 of
    // the spacing menu checked the tag is "27", which gives 54 twips for each column.
    const int spacing = int(NumText::roundHalfEven(2 * NumText::Val(mnuAutoAdjust->Tag())));
    // Checked before the grid is hidden, so a bad column raises its error with the window
    // unchanged. A grid without columns fails here even for 0.
    if (column < 0 || column >= grid.cols())
        throw RunError(GridModel::SubscriptOutOfRange);

    // Whatever ends the fit, the grid comes back and the progress box goes.
    QPointer<frmListbox> self(this);
    // The destructor does the cleanup, so it runs after a full fit, a cancel, an error and the
    // loss of the window alike. It refers to the QPointer instead of copying a plain pointer, and
    // so sees it turn null if the window is destroyed during the fit. The App is held separately
    // because the progress box must go even then.
    struct Restore {
        App &app;
        QPointer<frmListbox> &window;
        bool gridFocused;
        ~Restore()
        {
            // An exception leaving a destructor would end the program, so an error from closing
            // the progress box is passed over.
            PassOver([&] { ShowProgress(app, 101, 0, QString()); });
            if (window) {
                window->GridStats.setVisible(true);
                window->focusGridAgain(gridFocused);
            }
        }
    } restore{m_app, self, gridHasFocus()};
    // Must come after the restore object is built: it has recorded whether the grid holds the
    // keyboard, and hiding the grid moves the keyboard on.
    GridStats.setVisible(false);

    const QFontMetricsF metrics(gridFont());
    // Reports repeat their texts ("0", " 3", ...): each distinct one is measured once.
    QHash<QString, int> measured;
    auto widthOf = [&](const QString &text) {
        auto found = measured.constFind(text);
        if (found != measured.constEnd())
            return found.value();
        // Rounded up to whole twips so the column is not a fraction too narrow for its text. The
        // cache lives for this call only, so widths of an earlier font cannot reach a later fit.
        const int twips = int(std::ceil(metrics.horizontalAdvance(text) * TwipsPerPixel));
        measured.insert(text, twips);
        return twips;
    };

    // Column 0 stands for the whole grid, so the first column cannot be fitted alone.
    const int first = column == 0 ? 0 : column;
    const int last = column == 0 ? grid.cols() - 1 : column;
    for (int c = first; c <= last; ++c) {
        // A grid of one column is done at its only column.
        const int percent = grid.cols() > 1 ? int(NumText::roundHalfEven(100.0 * c / (grid.cols() - 1))) : 100;
        // The percentage is the column's place in the grid, not in the range being fitted. With
        // five columns a full fit shows 0, 25, 50, 75 and 100, while fitting column 2 alone shows
        // 50.
        ShowProgress(m_app, percent, 1, QStringLiteral("Auto Adjusting Grid"));
        // Lets the progress box repaint and a click on Cancel arrive. Other events run too and may
        // destroy this window, so `self` is tested before a member or `grid` is touched again.
        QCoreApplication::processEvents();
        if (!self)
            return;
        if (CancelRequested(m_app)) {
            // The request is used up here; left standing, it would stop the next fit as well.
            // Columns already fitted keep their new widths.
            ClearCancelRequest(m_app);
            return;
        }
        // The spacing is added to every cell, so a column of empty texts still becomes as wide as
        // the spacing, 54 twips in the example above.
        int widest = 0;
        for (int r = 0; r < grid.rows(); ++r)
            widest = std::max(widest, widthOf(grid.textMatrix(r, c)) + spacing);
        grid.setColWidth(c, std::min(widest, int(GridModel::MaxSize)));
        // The last cell measured is the current one.
        grid.setRow(grid.rows() - 1);
        grid.setCol(c);
    }
}

void frmListbox::AutoAdjust3D1_Click(bool value)
{
    // The button works as a push button: going down runs the fit, and the handler then releases
    // it. The release has no work to do and returns here.
    if (!value)
        return;
    AutoSizeStatGrid(0);
    AutoAdjust3D1.setValue(false);
}

void frmListbox::mnuAutoAdjust_Click()
{
    AutoSizeStatGrid(0);
}

void frmListbox::mnuSpacing_Click(int index)
{
    // A damaged settings value keeps the item checked before.
    if (index < 1 || index > 9)
        return;
    for (int k = 1; k <= 9; ++k)
        mnuSpacing[k]->setChecked(k == index);
    // Only stored; the columns change at the next fit. Item 5 stores "45", which AutoSizeStatGrid
    // doubles to 90 twips.
    mnuAutoAdjust->setTag(QString::number(9 * index));
}

// --- font and size lists, style buttons ---

void frmListbox::cmbFonts_Click(int index)
{
    GridModel &grid = GridStats.model();
    const FontTarget target = fontTarget();
    // The grid's setters answer a refused value with false, which is turned into a RunError so
    // that every target ends in the same message below.
    try {
        if (index == 0) {
            const QString name = cmbFonts[0]->Text();
            switch (target) {
            case FontTarget::Heading:
                // All three boxes take the font, though one is shown: Align3D1_Click switches to
                // another box and copies only the text into it, so the new box must already look
                // the same.
                for (auto &box : txtStats)
                    box->setFontName(name);
                break;
            case FontTarget::Key:
                txtHeadings.setFontName(name);
                break;
            case FontTarget::Grid:
                if (!grid.setFontName(name))
                    throw RunError(GridModel::InvalidPropertyValue);
                break;
            }
        } else if (index == 1) {
            const double size = NumText::Val(cmbFonts[1]->Text());
            switch (target) {
            case FontTarget::Heading:
                for (auto &box : txtStats)
                    box->setFontSize(size);
                break;
            case FontTarget::Key:
                txtHeadings.setFontSize(size);
                break;
            case FontTarget::Grid:
                if (!grid.setFontSize(size))
                    throw RunError(GridModel::InvalidPropertyValue);
                // Needs the new size in the model, because gridFont reads it from there.
                fitRowsToFont();
                grid.setRowHeight(0, grid.rowHeight(1));
                // A new size needs new widths.
                AutoAdjust3D1.setValue(true);
                break;
            }
        }
    } catch (const RunError &) {
        m_app.prompts().msgBox(QStringLiteral("Problems trying to display font ") + cmbFonts[0]->Text() +
                                   QStringLiteral(" size ") + cmbFonts[1]->Text() + QChar(12) +
                                   QStringLiteral("Please make another selection"),
                               Mb::Exclamation);
    }
}

// A style other than 0 or 1 counts as underline. The boxes are set as controls, the grid through
// its model. Rows and columns are not fitted again here; widths wait for the next
// AutoSizeStatGrid.
void frmListbox::applyStyle(int style, bool on)
{
    auto set = [style, on](Control &c) {
        if (style == 0)
            c.setFontBold(on);
        else if (style == 1)
            c.setFontItalic(on);
        else
            c.setFontUnderline(on);
    };
    GridModel &grid = GridStats.model();
    switch (fontTarget()) {
    case FontTarget::Heading:
        for (auto &box : txtStats)
            set(*box);
        break;
    case FontTarget::Key:
        set(txtHeadings);
        break;
    case FontTarget::Grid:
        if (style == 0)
            grid.setFontBold(on);
        else if (style == 1)
            grid.setFontItalic(on);
        else
            grid.setFontUnderline(on);
        break;
    }
}

// The button's state is the style itself: down sets it, up takes it away. The italic and underline
// handlers work the same way.
void frmListbox::FontBold3D1_Click(bool value)
{
    applyStyle(0, value);
}

void frmListbox::FontItalic3D1_Click(bool value)
{
    applyStyle(1, value);
}

void frmListbox::FontUnderline3D1_Click(bool value)
{
    applyStyle(2, value);
}

// --- alignment ---

void frmListbox::Align3D1_Click(int index, bool value)
{
    // The button of the group coming up reports that too; only the one going down acts.
    if (!value || index < 0 || index > 2)
        return;
    switch (fontTarget()) {
    case FontTarget::Heading: {
        // Fetched before lblStats gets its new alignment, since that alignment decides which box
        // this returns. Going from left (0) to centre (2), the text moves from box 0 to box 2.
        // Choosing the present alignment again hides and shows the same box.
        TextBox &shown = currentHeadingBox();
        TextBox &chosen = *txtStats[index];
        // Each step is passed over on its own, so a refused one, such as the focus, does not keep
        // the later ones from running.
        PassOver([&] { shown.setVisible(false); });
        PassOver([&] { chosen.setText(shown.Text()); });
        PassOver([&] { chosen.setVisible(true); });
        // Not while the window is still opening.
        PassOver([&] { chosen.SetFocus(); });
        PassOver([&] { lblStats.setAlignment(index); });
        setStatus(QStringLiteral("Stat title alignment set for printing"));
        break;
    }
    case FontTarget::Key:
        // Kept with the key box; the key is shown and printed as it is.
        txtHeadings.setTag(QString::number(index));
        break;
    case FontTarget::Grid: {
        GridModel &grid = GridStats.model();
        // Both ends of the selection are included: columns 2 to 4 align three columns. The
        // alignment belongs to the column, so the selected rows play no part, and the fixed cells
        // are set along with the others.
        for (int c = grid.selStartCol(); c <= grid.selEndCol(); ++c) {
            grid.setColAlignment(c, index);
            grid.setFixedAlignment(c, index);
        }
        break;
    }
    }
}

// --- the Fonts dialog ---

void frmListbox::mnuChangeFonts_Click()
{
    // The dialog knows two targets only: with the key box as target it reads and changes the grid,
    // unlike the font lists and style buttons.
    const bool heading = fontTarget() == FontTarget::Heading;
    GridModel &grid = GridStats.model();
    FontChoice preset;
    if (heading) {
        const TextBox &box = currentHeadingBox();
        preset.name = box.FontName();
        preset.size = box.FontSize();
        preset.bold = box.FontBold();
        preset.italic = box.FontItalic();
        preset.underline = box.FontUnderline();
        preset.strikeout = box.widget()->font().strikeOut();
        preset.color = box.ForeColor();
    } else {
        preset.name = grid.fontName();
        preset.size = grid.fontSize();
        preset.bold = grid.fontBold();
        preset.italic = grid.fontItalic();
        preset.underline = grid.fontUnderline();
        preset.strikeout = m_gridStrikeout;
        preset.color = m_gridColor;
    }
    const std::optional<FontChoice> chosen = m_app.prompts().chooseFont(preset);
    if (!chosen)
        return;
    const FontChoice &f = *chosen;
    // A value the target refuses ends the command quietly; what was set stays.
    PassOver([&] {
        if (heading) {
            for (auto &box : txtStats) {
                box->setFontSize(f.size);
                box->setFontName(f.name);
                box->setFontBold(f.bold);
                box->setFontItalic(f.italic);
                box->setFontUnderline(f.underline);
                // A copy of the font is changed and set back, so the rest of it stays. It is taken
                // after the setters above, since an earlier copy would bring back the font from
                // before them.
                QFont font = box->widget()->font();
                font.setStrikeOut(f.strikeout);
                box->widget()->setFont(font);
                box->setForeColor(f.color);
            }
        } else {
            // The size is tried first, and a refused size leaves the name untried. Either refusal
            // leaves the whole lambda, so the styles, the colour and the toolbar below stay as
            // they were.
            if (!grid.setFontSize(f.size) || !grid.setFontName(f.name))
                return;
            grid.setFontBold(f.bold);
            grid.setFontItalic(f.italic);
            grid.setFontUnderline(f.underline);
            fitRowsToFont();
            // The grid draws no strikethrough; the choice is offered again next time.
            m_gridStrikeout = f.strikeout;
            m_gridColor = f.color;
            QPalette palette = GridStats.palette();
            palette.setColor(QPalette::Text, f.color);
            GridStats.setPalette(palette);
        }
        // Reached only when the target has taken every value, so the toolbar does not show a
        // refused choice. The size is cut to a whole number for display: 10.5 appears as "10".
        cmbFonts[0]->setTextQuiet(f.name);
        cmbFonts[1]->setTextQuiet(QString::number(int(f.size)));
        FontBold3D1.setValue(f.bold);
        FontItalic3D1.setValue(f.italic);
        FontUnderline3D1.setValue(f.underline);
    });
}

// --- hover feedback ---

void frmListbox::hoverOnly(RibbonButton &lit, std::initializer_list<RibbonButton *> cleared)
{
    // Cleared before lighting, so `lit` ends up highlighted even if it also stands in the list.
    for (RibbonButton *b : cleared)
        b->setHoverHighlight(false);
    lit.setHoverHighlight(true);
}

void frmListbox::Align3D1_MouseMove(int index)
{
    if (index < 0 || index > 2)
        return;
    // The remainders name the other two alignment buttons: for index 2 they are 0 and 1.
    hoverOnly(*Align3D1[index], {Align3D1[(index + 1) % 3].get(), Align3D1[(index + 2) % 3].get(), &AutoAdjust3D1,
                                 &FontBold3D1, &FontItalic3D1, &FontUnderline3D1, &GridOn3D1});
    mouseTip(HeadingFocus() == QLatin1String("ON") ? QStringLiteral("Change the text alignment for report heading")
                                                   : QStringLiteral("Change the text alignment for the selected grid cells"));
}

void frmListbox::AutoAdjust3D1_MouseMove()
{
    hoverOnly(AutoAdjust3D1, {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &FontBold3D1, &FontItalic3D1,
                              &FontUnderline3D1, &GridOn3D1, &GroupPushHTML});
    mouseTip(QStringLiteral("Auto adjust the grid width (see Table> Auto Adjust Spacing> for grid spacing)"));
}

void frmListbox::FontBold3D1_MouseMove()
{
    hoverOnly(FontBold3D1, {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontItalic3D1,
                            &FontUnderline3D1, &GridOn3D1, &GroupPushHTML});
    mouseTip(HeadingFocus() == QLatin1String("ON") ? QStringLiteral("Set the font type for report heading to bold")
                                                   : QStringLiteral("Set the font type for all grid cells to bold"));
}

void frmListbox::FontItalic3D1_MouseMove()
{
    hoverOnly(FontItalic3D1, {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                              &FontUnderline3D1, &GridOn3D1});
    mouseTip(HeadingFocus() == QLatin1String("ON") ? QStringLiteral("Set the font type for report heading to italic")
                                                   : QStringLiteral("Set the font type for all grid cells to italic"));
}

void frmListbox::FontUnderline3D1_MouseMove()
{
    hoverOnly(FontUnderline3D1, {Align3D1[0].get(), Align3D1[1].get(), Align3D1[2].get(), &AutoAdjust3D1, &FontBold3D1,
                                 &FontItalic3D1, &GridOn3D1});
    mouseTip(HeadingFocus() == QLatin1String("ON") ? QStringLiteral("Set the font type for report heading to underline")
                                                   : QStringLiteral("Set the font type for all grid cells to underline"));
}

void frmListbox::Image2_MouseMove(int, int, int x, int)
{
    // The zones follow the lists lying on the strip: the player list, the sort list, the font
    // list and the size list, each up to where the next begins.
    const int toSort = cmbSort.Left() - Image2.Left();
    // Subtracting the strip's left edge gives a distance on the strip, which is how x is measured.
    // The edges are read on each move because the toolbar layout can place the lists elsewhere.
    const int toFonts = cmbFonts[0]->Left() - Image2.Left();
    const int toSizes = cmbFonts[1]->Left() - Image2.Left();
    const bool heading = HeadingFocus() == QLatin1String("ON");
    // Tested from left to right, so each zone needs only its right edge, and the edge itself
    // belongs to the zone on its left. With edges at 1500, 3000 and 4500, x = 3000 gives the sort
    // tip and 3001 the font tip.
    if (x <= toSort)
        mouseTip(QStringLiteral("Select a player or <TEAM> for the stat report.  To change the current filter use the filter icon"));
    else if (x <= toFonts)
        mouseTip(QStringLiteral("Select any value for stat sorting. (Hint: just double click on the cell you want to sort)"));
    else if (x <= toSizes)
        mouseTip(heading ? QStringLiteral("Select a new printer font for the report heading")
                         : QStringLiteral("Select a new printer font for the stat grid"));
    else
        mouseTip(heading ? QStringLiteral("Select a new printer font size for the report heading")
                         : QStringLiteral("Select a new printer font size for the stat grid"));
}
