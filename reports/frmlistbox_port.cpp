/*
 * Lets other parts of the program reach the stat viewer through ViewerPort instead of through its
 * window class. Queries and small settings ask window() first, and without a viewer they answer
 * with a fixed default or do nothing. Saving, loading, the stat key and column sizing go through
 * viewer() instead, which opens the window when there is none. The graph calls pass straight on to
 * the graph viewer's own functions. The service needs its app pointer before the first of these
 * calls, so installViewerSubsystem stores it ahead of providing the port.
 */
#include "reports/frmlistbox.h"

#include "reports/frmplenkgraph.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/ports.h"

namespace {

class ViewerService : public ChildWindowService<ViewerPort, frmListbox> {
public:
    void setStatusLine(const QString &text) override
    {
        if (frmListbox *w = window())
            w->setStatus(text);
    }
    QString SelectedPlayer() const override
    {
        frmListbox *w = window();
        return w ? w->cmbPlayers.Text() : QStringLiteral("Select Player");
    }
    QStringList PlayerEntries() const override
    {
        QStringList entries;
        if (frmListbox *w = window()) {
            for (int k = 0; k < w->cmbPlayers.ListCount(); ++k)
                entries << w->cmbPlayers.List(k);
        }
        return entries;
    }
    QString SortColumn() const override
    {
        frmListbox *w = window();
        return w ? w->cmbSort.Text() : QStringLiteral("Sort by");
    }
    int nameColumnWidth() const override
    {
        frmListbox *w = window();
        return w ? w->GridStats.model().colWidth(0) : 1750;
    }
    void setFormFeedShown(bool shown) override
    {
        if (frmListbox *w = window())
            w->mnuPrint[3]->setVisible(shown);
    }
    void setPageBreak(int value) override
    {
        if (frmListbox *w = window())
            w->chkBreak.setValue(value);
    }
    void SaveStatReport(SaveReportMode mode) override { viewer().SaveStatReport(mode); }
    void showStatKey(bool shown) override { viewer().showStatKey(shown); }
    void AutoSizeStatGrid(int column) override { viewer().AutoSizeStatGrid(column); }
    // True means the caller may go on. Without a viewer there are no edits to settle, so the
    // answer is true and no window is opened just to ask.
    bool settleEdits() override
    {
        frmListbox *w = window();
        return !w || w->settleReportEdits();
    }
    void LoadReportIntoViewer(const QString &folder, const QString &fileName) override
    {
        viewer().LoadReportIntoViewer(folder, fileName);
    }

    bool graphOpen() const override { return LiveGraph(*app) != nullptr; }
    void showGraph(const QString &column) override { ShowGraphViewer(*app, column); }
    bool closeGraph() override { return CloseGraphViewer(*app); }
    void setGraphStatusLine(const QString &text) override { SetGraphStatusLine(*app, text); }

private:
    // The viewer, opened on first use.
    frmListbox &viewer() { return ChildWindow::open<frmListbox>(*app); }
};

} // namespace

frmListbox *LiveViewer(App &app)
{
    return ChildWindow::live<frmListbox>(app);
}

void installViewerSubsystem(App &app)
{
    app.record<ViewerService>().app = &app;
    app.provide<ViewerPort>([](App &a) -> ViewerPort & { return a.record<ViewerService>(); });
}
