#include "reports/frmlistbox.h"

#include "reports/frmgraph.h"
#include "shell/app.h"
#include "shell/ports.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

struct ClosedViewerWindow {
    QPointer<frmListbox> window;
};

namespace {

// A closed viewer whose deletion has not come round yet goes now, so that the next use
// opens a fresh one.
void discardClosedViewer(App &app)
{
    frmListbox *w = app.existing<frmListbox>();
    if (!w || LiveViewer(app))
        return;
    QPointer<QMdiSubWindow> sub = w->subWindow();
    delete w;
    if (sub)
        delete sub.data();
}

class ViewerService : public ViewerPort {
public:
    App *app = nullptr;

    // The viewer, opened on first use.
    frmListbox &viewer()
    {
        discardClosedViewer(*app);
        return app->window<frmListbox>();
    }

    bool isOpen() const override { return LiveViewer(*app) != nullptr; }
    bool isMinimized() const override
    {
        frmListbox *w = LiveViewer(*app);
        QMdiSubWindow *sub = w ? w->subWindow() : nullptr;
        return sub && sub->isMinimized();
    }
    void show() override
    {
        frmListbox &w = viewer();
        if (QMdiSubWindow *sub = w.subWindow()) {
            if (sub->isMinimized())
                sub->showNormal();
            sub->show();
            sub->raise();
            if (QMdiArea *area = sub->mdiArea())
                area->setActiveSubWindow(sub);
        }
        w.show();
    }
    void showMaximized() override
    {
        show();
        if (frmListbox *w = LiveViewer(*app); w && w->subWindow())
            w->subWindow()->showMaximized();
    }
    void restore() override
    {
        frmListbox *w = LiveViewer(*app);
        if (QMdiSubWindow *sub = w ? w->subWindow() : nullptr; sub && sub->isMinimized())
            sub->showNormal();
    }
    bool close() override
    {
        frmListbox *w = LiveViewer(*app);
        if (!w)
            return true;
        QMdiSubWindow *sub = w->subWindow();
        return sub ? sub->close() : w->close();
    }
    void setStatusLine(const QString &text) override
    {
        if (frmListbox *w = LiveViewer(*app))
            w->setStatus(text);
    }
    QString SelectedPlayer() const override
    {
        frmListbox *w = LiveViewer(*app);
        return w ? w->cmbPlayers.Text() : QStringLiteral("Select Player");
    }
    QStringList PlayerEntries() const override
    {
        QStringList entries;
        if (frmListbox *w = LiveViewer(*app)) {
            for (int k = 0; k < w->cmbPlayers.ListCount(); ++k)
                entries << w->cmbPlayers.List(k);
        }
        return entries;
    }
    QString SortColumn() const override
    {
        frmListbox *w = LiveViewer(*app);
        return w ? w->cmbSort.Text() : QStringLiteral("Sort by");
    }
    int nameColumnWidth() const override
    {
        frmListbox *w = LiveViewer(*app);
        return w ? w->GridStats.model().colWidth(0) : 1750;
    }
    void setPageBreak(int value) override
    {
        if (frmListbox *w = LiveViewer(*app))
            w->chkBreak.setValue(value);
    }
    void SaveStatReport(int mode) override { viewer().SaveStatReport(mode); }
    void showStatKey(bool shown) override { viewer().showStatKey(shown); }
    void LoadReportIntoViewer(const QString &folder, const QString &fileName) override
    {
        viewer().LoadReportIntoViewer(folder, fileName);
    }

    bool graphOpen() const override { return LiveGraph(*app) != nullptr; }
    void showGraph(const QString &column) override { ShowGraphViewer(*app, column); }
    bool closeGraph() override { return CloseGraphViewer(*app); }
    void setGraphStatusLine(const QString &text) override { SetGraphStatusLine(*app, text); }
};

} // namespace

frmListbox *LiveViewer(App &app)
{
    frmListbox *w = app.existing<frmListbox>();
    if (!w || w == app.record<ClosedViewerWindow>().window)
        return nullptr;
    return w;
}

void installViewerSubsystem(App &app)
{
    app.record<ViewerService>().app = &app;
    app.provide<ViewerPort>([](App &a) -> ViewerPort & { return a.record<ViewerService>(); });
}
