#include "reports/frmlistbox.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"

#include <QMdiSubWindow>
#include <algorithm>
#include <QPointer>

void frmListbox::lblTabs_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    const QString name = QStringLiteral("PAGE") + QString::number(index + 1);
    const QString folder = pageFolder();
    const QString previous = lblTabs[1]->Tag();
    lblTabs[1]->setTag(QString::number(index));
    auto showFront = [&](int front) {
        PassOver([&] {
            for (int k = 0; k < 4; ++k)
                imgTabs[k]->setPicture(imgTabs[k == front ? 4 : 5]->Picture());
        });
    };
    // The chosen page on screen and unchanged: nothing to load.
    if (m_tag != folder + name) {
        showFront(index);
        // An edited page goes back to its page file, so that its edits are there when the
        // user comes back to it; Save itself asks for a file of the user's.
        PassOver([&] {
            const QString page = ReportFileName();
            if (ReportEdited() && isPageFile(page)) {
                if (writeReportFile(SaveFormat::Page, page, false)) {
                    m_tag = page;
                    const int left = previous.toInt() + 1;
                    if (std::find(m_editedPages.begin(), m_editedPages.end(), left) == m_editedPages.end())
                        m_editedPages.push_back(left);
                }
            } else {
                SaveStatReport(SaveReportMode::Save);
            }
        });
        bool go = true;
        PassOver([&] { go = NewStatReport(); });
        // Cancel at the save question keeps the page on screen with its edits.
        if (!go) {
            lblTabs[1]->setTag(previous);
            showFront(previous.toInt());
            return;
        }
        PassOver([&] { LoadReportIntoViewer(folder, name); });
        if (index == 3)
            PassOver([&] { fillGamesBack(); });
    }
    m_tag = folder + name;
    // A page left with unsaved edits is still unsaved when the user comes back to it.
    const auto edited = std::find(m_editedPages.begin(), m_editedPages.end(), index + 1);
    if (edited != m_editedPages.end()) {
        m_editedPages.erase(edited);
        MarkReportEdited();
    }
}

void frmListbox::fillGamesBack()
{
    // Only the league standings carry the column; another report's fourth page is left alone.
    constexpr int Wins = 2, Losses = 3, Percent = 5, GamesBack = 11;
    if (cmbSort.ListCount() <= GamesBack || cmbSort.List(GamesBack) != QLatin1String("Games Back"))
        return;
    GridModel &grid = GridStats.model();
    // The leader is the best record, wins over losses (the upper row on ties), as in the
    // planner's standings: led by wins alone, a team with fewer wins and far fewer losses stood
    // below zero games back.
    double leaderWins = 0, leaderLosses = 0;
    bool led = false;
    for (int r = 1; r < grid.rows(); ++r) {
        const double wins = NumText::Val(grid.textMatrix(r, Wins));
        const double losses = NumText::Val(grid.textMatrix(r, Losses));
        if (!led || wins - losses > leaderWins - leaderLosses) {
            leaderWins = wins;
            leaderLosses = losses;
            led = true;
        }
    }
    for (int r = 1; r < grid.rows(); ++r) {
        const double back = ((leaderWins - NumText::Val(grid.textMatrix(r, Wins))) +
                             (NumText::Val(grid.textMatrix(r, Losses)) - leaderLosses)) /
                            2;
        grid.setTextMatrix(r, GamesBack, NumText::Str(back));
    }
    grid.setCol(Percent);
    GridStats_DblClick();
}

void frmListbox::lblTabs_MouseMove(int index)
{
    if (index >= 0 && index < 4)
        lblTabs[index]->setToolTipText(QStringLiteral("Click to view the ") + lblTabs[index]->Caption() +
                                       QStringLiteral(" report"));
}

void frmListbox::mnuViewPage_Click(int index)
{
    lblTabs_Click(index - 1);
}

void frmListbox::cmbPlayers_Click()
{
    ReportOptions &options = m_app.record<ReportOptions>();
    options.dialogResult.clear();
    LeavePlayerAnalyzer(m_app);
    QString subject = cmbPlayers.Text() == QLatin1String("Select Player") ? QStringLiteral("TEAM") : cmbPlayers.Text();
    // Cancel at a save question keeps the report, and the player list names its subject again.
    if (!settleReportEdits()) {
        cmbPlayers.setTextQuiet(m_subjectShown);
        return;
    }
    const QPointer<frmListbox> alive(this);
    ReportsPort *reports = m_app.service<ReportsPort>();
    if (!reports)
        return;
    reports->CompileStats(subject, QStringLiteral("reg"), QStringLiteral("none"));
    // A compile that showed no report (cancelled part way, a player without stats) left the
    // report before it on show: the list names that report's player again.
    if (alive && reports->lastCompileEnd() != ReportsPort::CompileEnd::Written)
        cmbPlayers.setTextQuiet(m_subjectShown);
}

void frmListbox::munStatkey_Click()
{
    showStatKey(!txtHeadings.Visible());
}

void frmListbox::showStatKey(bool shown)
{
    txtHeadings.setVisible(shown);
    munStatkey->setCaption(shown ? QStringLiteral("&Hide Stat Descriptions") : QStringLiteral("&View Stat Descriptions"));
    Form_Resize();
}

void frmListbox::Form_Activate()
{
    Mainmenu &main = m_app.mainmenu();
    // Pressing the switches runs pending events, which may delete the frame.
    const QPointer<QMdiSubWindow> sub = subWindow();
    const Qt::WindowStates state = sub ? sub->windowState() : Qt::WindowNoState;
    PassOver([&] {
        if (main.GroupPushForm[Mainmenu::Team]->Value())
            main.GroupPushForm[Mainmenu::Team]->setValue(false);
    });
    PassOver([&] {
        if (!main.GroupPushForm[Mainmenu::Stats]->Value())
            main.GroupPushForm[Mainmenu::Stats]->setValue(true);
    });
    if (sub && sub->windowState() != state)
        sub->setWindowState(state);
    PassOver([&] { main.ReleaseToolbarButtons(); });
    PassOver([&] { main.GroupEdit3D1[4]->setEnabled(true); });
}

void frmListbox::Form_GotFocus()
{
    PassOver([&] { m_app.mainmenu().ReleaseToolbarButtons(); });
    PassOver([&] { m_app.mainmenu().GroupEdit3D1[4]->setEnabled(true); });
}
