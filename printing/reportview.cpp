/*
 * Copies what the stat viewer shows into one plain record, so that a print need not touch the
 * viewer's controls. Texts, sizes and switches are read once, at the call. The grid is handed over
 * as a pointer to the viewer's own model, so it has to outlive the view, and changes made through
 * it show on screen.
 */
#include "printing/reportview.h"

#include "platform/gridmodel.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"

#include "platform/numtext.h"

#include <QPalette>
#include <QPointer>
#include <algorithm>

namespace {

ReportText textOf(const TextBox &box)
{
    ReportText t;
    t.text = box.Text();
    t.font.name = box.FontName();
    t.font.size = box.FontSize();
    t.font.bold = box.FontBold();
    t.font.italic = box.FontItalic();
    t.font.underline = box.FontUnderline();
    t.color = box.ForeColor();
    return t;
}

} // namespace

ReportView ViewerReportView(App &app, frmListbox &viewer)
{
    ReportView view;
    GridModel &grid = viewer.GridStats.model();
    view.grid = &grid;
    view.gridLinesOn = grid.gridLines();
    view.gridColor = viewer.GridStats.palette().color(QPalette::Text);
    // The menu item's tag holds the spacing as text, "40" from Form_Load on.
    view.autoAdjustSpacing = storedInt(NumText::Val(viewer.mnuAutoAdjust->Tag()));
    view.headingAlignment = std::clamp(viewer.lblStats.Alignment(), 0, 2);
    for (std::size_t k = 0; k < 3; ++k)
        view.headings[k] = textOf(*viewer.txtStats[k]);
    view.key = textOf(viewer.txtHeadings);
    view.keyVisible = viewer.txtHeadings.Visible();
    const PictureBox &logo = *viewer.Image1[0];
    view.logo = logo.Picture();
    view.logoLeft = logo.Left();
    view.logoWidth = logo.Width();
    view.logoHeight = logo.Height();
    for (std::size_t k = 0; k < 4; ++k)
        view.tabCaptions[k] = viewer.lblTabs[k]->Caption();
    // The second tab's tag carries the shown page's index; the clamp keeps it within the four
    // captions.
    view.shownPageIndex = std::clamp(storedInt(NumText::Val(viewer.lblTabs[1]->Tag())), 0, 3);
    view.reportFileName = viewer.reportNameShown();
    view.landscape = viewer.mnuPortraitLandscape->Checked();
    view.leaderRows = viewer.mnuPrint[2]->Checked();
    // QPointer turns null when the viewer is destroyed, so both callbacks then do nothing.
    QPointer<frmListbox> live(&viewer);
    view.setGridVisible = [live](bool shown) {
        if (live)
            live->GridStats.setVisible(shown);
    };
    view.setStatus = [live](const QString &text) {
        if (live)
            live->setStatus(text);
    };
    return view;
}
