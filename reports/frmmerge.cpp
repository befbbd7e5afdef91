#include "reports/frmmerge.h"

#include "platform/controlnames.h"
#include "platform/twips.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int BarWidth = 6600, BarHeight = 540; // twips
} // namespace

// Owned by the main window, so the window manager keeps the bar above the frame it sits on.
frmMerge::frmMerge(App &app)
    : QWidget(&app.mainmenu(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblMerge(this, QStringLiteral("Merged Teams:")),
      cmdMergeClose(this, QStringLiteral("&Close")),
      m_app(app)
{
    setWindowTitle(QStringLiteral("League Merge Assistant"));
    setFixedSize(twipsToPixels(BarWidth), twipsToPixels(BarHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    lblMerge.Move(120, 150, 1200, 240);
    cmbMerge[0] = std::make_unique<ComboBox>(this, ComboBox::DropDownList);
    cmbMerge[0]->Move(1320, 105, 3900, 315);
    cmdMergeClose.Move(5400, 90, 1080, 360);
    cmdMergeClose.onClick = [this] { guardedRun(m_app, [this] { cmdMergeClose_Click(); }); };

    nameControls({NAMED(lblMerge), NAMED(cmbMerge), NAMED(cmdMergeClose)});
}

frmMerge::~frmMerge() = default;

void frmMerge::addMergedTeam(const QString &entry)
{
    ComboBox &list = *cmbMerge[0];
    list.setListIndex(list.AddItem(entry));
}

QStringList frmMerge::mergedTeams() const
{
    QStringList entries;
    for (int k = 0; k < cmbMerge[0]->ListCount(); ++k)
        entries << cmbMerge[0]->List(k);
    return entries;
}

void frmMerge::showAtMainWindow()
{
    placeAtMainWindow();
    show();
    placeAtMainWindow();
    // The window manager puts its frame round the bar once it shows: placed again with it.
    QTimer::singleShot(100, this, [this] { placeAtMainWindow(); });
}

void frmMerge::placeAtMainWindow()
{
    const QWidget &mainWindow = m_app.mainmenu();
    const QRect main = mainWindow.frameGeometry();
    int bottom = main.bottom();
    if (const QScreen *screen = mainWindow.screen())
        bottom = std::min(bottom, screen->availableGeometry().bottom());
    move(main.left(), bottom + 1 - frameGeometry().height());
}

void frmMerge::cmdMergeClose_Click()
{
    close();
    if (frmListbox *viewer = LiveViewer(m_app))
        viewer->setStatus(QStringLiteral("Select <Table><Auto Adjust Grid> to adjust the grid spacing"));
}

void frmMerge::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        m_closed = true;
}

frmMerge *LiveMergeBar(App &app)
{
    frmMerge *bar = app.existing<frmMerge>();
    return bar && !bar->m_closed ? bar : nullptr;
}

frmMerge &OpenMergeBar(App &app)
{
    // A bar closed a moment ago still waits for its deletion; a new merge gets a fresh one.
    if (frmMerge *bar = app.existing<frmMerge>(); bar && !LiveMergeBar(app))
        delete bar;
    return app.window<frmMerge>();
}
