// The handlers of the viewer's areas that are not built yet. Each area replaces its block
// with its own source file.

#include "reports/frmlistbox.h"

#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"

#include <QDir>

// ---- saving
// Until the save area stands: mode 1 writes an edited page on screen back to its file in the
// page layout; the dialog modes and the exports do nothing.
void frmListbox::SaveStatReport(int mode)
{
    if (mode != 1 || !ReportEdited() || m_tag.contains(QLatin1String("report1")))
        return;
    const QString path = ReportFileName();
    if (!QDir::isAbsolutePath(path))
        return;
    const GridModel &grid = GridStats.model();
    QList<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << (r == 0 && c < cmbSort.ListCount() ? cmbSort.List(c) : grid.textMatrix(r, c));
        rows << cells;
    }
    QStringList heading = currentHeadingBox().Text().split(QStringLiteral("\r\n"));
    if (!heading.isEmpty() && heading.last().isEmpty())
        heading.removeLast();
    m_tag = path;
    ReportPageFile file;
    if (!file.write(path, ReportPageFile::pageLayout(cmbPlayers.Text(), heading, rows, true, txtHeadings.Text()))) {
        ReportRunError(m_app, file.errorNumber());
        MarkReportEdited();
    }
}
void frmListbox::mnuSave_Click(int index)
{
    if (index == 1 || index == 2)
        SaveStatReport(index);
}
// ---- end saving

// ---- open
void frmListbox::NewStatReport() {}
void frmListbox::mnuOpen_Click(int index)
{
    if (index == 3)
        MergeLeagueStats();
}
// ---- end open

// ---- headings
void frmListbox::txtStats_GotFocus(int) {}
void frmListbox::txtStats_Change(int) {}
void frmListbox::txtStats_Click(int) {}
void frmListbox::txtStats_DblClick(int) {}
void frmListbox::txtStats_MouseMove(int, int, int, int, int) {}
void frmListbox::txtHeadings_GotFocus() {}
void frmListbox::txtHeadings_Click() {}
// ---- end headings

// ---- fonts
void frmListbox::AutoSizeStatGrid(int) {}
void frmListbox::cmbFonts_Click(int) {}
void frmListbox::FontBold3D1_Click(bool) {}
void frmListbox::FontItalic3D1_Click(bool) {}
void frmListbox::FontUnderline3D1_Click(bool) {}
void frmListbox::Align3D1_Click(int, bool) {}
void frmListbox::AutoAdjust3D1_Click(bool) {}
void frmListbox::mnuAutoAdjust_Click() {}
void frmListbox::mnuSpacing_Click(int) {}
void frmListbox::mnuChangeFonts_Click() {}
void frmListbox::Align3D1_MouseMove(int) {}
void frmListbox::AutoAdjust3D1_MouseMove() {}
void frmListbox::FontBold3D1_MouseMove() {}
void frmListbox::FontItalic3D1_MouseMove() {}
void frmListbox::FontUnderline3D1_MouseMove() {}
void frmListbox::Image2_MouseMove(int, int, int, int) {}
// ---- end fonts

// ---- grid
void frmListbox::mnuHideColumn_Click(int) {}
void frmListbox::mnuFixedHeadings_Click() {}
void frmListbox::mnuFixedNames_Click() {}
void frmListbox::mnuGrid_Click() {}
void frmListbox::GridOn3D1_Click(bool) {}
void frmListbox::GridOn3D1_MouseMove() {}
void frmListbox::GroupPushHTML_MouseMove() {}
void frmListbox::mnuCopy_Click(int) {}
void frmListbox::mnuClearTable_Click(int) {}
void frmListbox::mnuSelectAll_Click() {}
void frmListbox::GridStats_Click() {}
void frmListbox::GridStats_MouseDown(int, int, double, double) {}
void frmListbox::GridStats_MouseMove(int, int, double, double) {}
void frmListbox::GridStats_GotFocus() {}
void frmListbox::pctSort_MouseMove() {}
// ---- end grid

// ---- exports
void frmListbox::mnuExport_Click(int) {}
// ---- end exports

// ---- merge
void frmListbox::MergeLeagueStats() {}
// ---- end merge

// ---- graph
void frmListbox::mnuGraph_Click() {}
// ---- end graph

// ---- moves
void frmListbox::imgMoveGrid_MouseMove(int, int, double, double) {}
void frmListbox::imgMoveGrid_Click() {}
// ---- end moves

// ---- logos
void frmListbox::Image1_DblClick(int) {}
void frmListbox::Image1_MouseMove(int) {}
// ---- end logos

// ---- sorting
void frmListbox::GridStats_DblClick() {}
void frmListbox::cmbSort_Click() {}
void frmListbox::cmbSort_Change() {}
void frmListbox::mnuSort_Click() {}
void frmListbox::mnuSortD_Click() {}
void frmListbox::mnuMarkColumn_Click() {}
void frmListbox::mnuTotalRow_Click() {}
void frmListbox::mnuSortOpponent_Click() {}
void frmListbox::mnuMin_Click(int) {}
void frmListbox::mnuSetMin_Click() {}
void frmListbox::mnuLeaderReport_Click() {}
void frmListbox::mnuFilter_Click() {}
void frmListbox::mnuStatOrder_Click() {}
void frmListbox::mnuHeadings_Click() {}
// ---- end sorting
