#include "printing/editribbon.h"

#include "games/frmgames.h"
#include "platform/printsurface.h"
#include "platform/twips.h"
#include "printing/pagesetuprecord.h"
#include "printing/previewtarget.h"
#include "printing/printhold.h"
#include "printing/reportprint.h"
#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamlineupview.h"
#include "team/teamplaybookview.h"
#include "team/teamfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>

namespace {

enum class ClipAction { Copy, Cut, Paste };

// The focused box's own clipboard command. A box that takes no typing is not cut or pasted into.
void actOnFocus(ClipAction action)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->lineEdit())
        focus = combo->lineEdit();
    const auto apply = [action](auto *box) {
        if (action == ClipAction::Copy)
            box->copy();
        else if (box->isReadOnly())
            return;
        else if (action == ClipAction::Cut)
            box->cut();
        else
            box->paste();
    };
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        apply(line);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        apply(text);
    else if (auto *lines = qobject_cast<QPlainTextEdit *>(focus))
        apply(lines);
}

void copy(App &app)
{
    Mainmenu &main = app.mainmenu();
    if (main.GroupPushForm[Mainmenu::Stats]->Value()) {
        frmListbox *viewer = LiveViewer(app);
        // A heading box copies its own text; elsewhere in the viewer the grid's selection is copied.
        if (!viewer || viewer->HeadingFocus() == QLatin1String("ON"))
            actOnFocus(ClipAction::Copy);
        else
            viewer->EditButtonCommand(1);
        return;
    }
    if (main.GroupPushForm[Mainmenu::Team]->Value()) {
        frmTeamsOpen *team = LiveTeamWindow(app);
        // On the roster the button copies nothing.
        if (!team || !team->panelField->Visible())
            return;
        // The team window copies the layout or the play step shown once the user picks the target.
        if (team->panelSituations[0]->Visible())
            team->CopyLayout->setCaption(QStringLiteral("SELECT THE PLAY AND STEP YOU WANT TO COPY TO AND THEN PRESS "
                                                        "<EDIT>\rOR CLICK HERE TO CANCEL"));
        else
            team->CopyLayout->setCaption(
                QStringLiteral("SELECT ANY NUMBER TO COPY THIS POSITION LAYOUT TO OR CLICK HERE TO CANCEL COPY"));
        team->CopyLayout->setVisible(true);
        team->CopyLayout->widget()->raise();
        return;
    }
    actOnFocus(ClipAction::Copy);
}

// Paste with the stat viewer in front is the viewer's own: into the grid when the grid has the
// focus, as its Edit > Paste and Shift+Ins do; into the focused box elsewhere.
void paste(App &app)
{
    if (app.mainmenu().GroupPushForm[Mainmenu::Stats]->Value()) {
        if (frmListbox *viewer = LiveViewer(app)) {
            viewer->EditButtonCommand(3);
            return;
        }
    }
    actOnFocus(ClipAction::Paste);
}

void printTeamWindow(App &app, PrintSurface::Command &job)
{
    frmTeamsOpen *team = LiveTeamWindow(app);
    if (!team)
        return;
    if (team->panelField->Visible() && !team->VScrollG.Visible()) {
        if (TeamPlaybookView *playbook = team->playbookView())
            playbook->printPlaySheets();
        return;
    }
    // The Roster Filter and the Line Ups dialog that the commands below open print with their own
    // Print (mailing labels, diagrams, a scorebook page), as often as the user presses it: each
    // press is a print of its own, so its file is written as it ends, not only once the dialog is
    // closed (with every earlier press's sheets in it).
    job.end();
    TeamWindowPort *port = app.service<TeamWindowPort>();
    if (!port)
        return;
    if (!team->panelField->Visible()) {
        port->runCommand(team->panelCareer.Visible() ? QStringLiteral("career") : QStringLiteral("roster"));
        return;
    }
    // The line-up icon shows framed as the command presses it, and stays so until the pointer
    // moves over the window.
    const QPointer<frmTeamsOpen> shown(team);
    if (TeamLineupView *lineup = team->lineupView())
        lineup->framePrintIcon();
    port->runCommand(QStringLiteral("lineup"));
    if (shown && shown->lineupView())
        shown->lineupView()->framePrintIcon();
}

void printStatViewer(App &app)
{
    Mainmenu &main = app.mainmenu();
    if (ViewerPort *viewer = app.service<ViewerPort>())
        viewer->setStatusLine(QStringLiteral("Printing Stat Report"));
    if (frmListbox *viewer = LiveViewer(app))
        viewer->setFocus();
    // Hover help would write over the job's status texts while it runs. With no team open the
    // button's own press would ask for a team, so it is switched quietly then.
    struct HelpOffWhilePrinting {
        RibbonButton &help;
        bool &autoHelp;
        const bool quiet;
        const bool wasOn = help.Value();
        HelpOffWhilePrinting(RibbonButton &button, bool &setting, bool noTeam)
            : help(button), autoHelp(setting), quiet(noTeam)
        {
            if (wasOn)
                set(false);
        }
        ~HelpOffWhilePrinting()
        {
            if (wasOn)
                set(true);
        }
        void set(bool on)
        {
            if (!quiet) {
                help.setValue(on);
                return;
            }
            help.setValueQuiet(on);
            autoHelp = on;
        }
    } helpOff(*main.Help3D1, app.record<ShellState>().session.AutoHelp, !main.teamShown());
    PrintStatReport(app);
    main.GroupPushForm[Mainmenu::Stats]->setEnabled(true);
}

void print(App &app, PrintSurface::Command &job)
{
    Mainmenu &main = app.mainmenu();
    const auto inFront = [&main](int kind) { return main.GroupPushForm[std::size_t(kind)]->Value(); };
    if (inFront(Mainmenu::Team)) {
        printTeamWindow(app, job);
    } else if (inFront(Mainmenu::Game)) {
        if (GameWindowPort *games = app.service<GameWindowPort>())
            games->setStatusLine(QStringLiteral("Printing Game form"));
        if (frmGames *games = LiveGameWindow(app)) {
            games->repaint();
            PrintWindowImage(app, *games);
        }
    } else if (inFront(Mainmenu::Stats)) {
        printStatViewer(app);
    } else if (inFront(Mainmenu::Filter)) {
        if (ViewerPort *viewer = app.service<ViewerPort>())
            viewer->setStatusLine(QStringLiteral("Printing Stat Filter form"));
        if (frmListbox *viewer = LiveViewer(app))
            viewer->repaint();
        if (frmSorttype *filter = app.existing<frmSorttype>())
            PrintWindowImage(app, *filter);
    } else if (inFront(Mainmenu::Planner)) {
        if (PlannerPort *planner = app.service<PlannerPort>())
            planner->printDocument();
    }
    // The graphics viewer prints its chart from its own buttons.
}

// A plan is worked on with no team open: the planner's print moves it to the stat viewer, and
// the viewer prints it from there. The other commands wait for a team.
bool printsWithoutTeam(App &app, EditCommand command)
{
    if (command != EditCommand::Print && command != EditCommand::PrintPreview)
        return false;
    Mainmenu &main = app.mainmenu();
    return main.GroupPushForm[Mainmenu::Planner]->Value() || main.GroupPushForm[Mainmenu::Stats]->Value();
}

} // namespace

void PrintWindowImage(App &app, QWidget &window)
{
    const QPixmap grabbed = window.grab();
    const QImage image = grabbed.toImage();
    if (image.isNull())
        return;
    PrintSurface &printer = ThePrinter(app);
    // A page held open for the next report goes out first: the picture gets a sheet of its own.
    if (printer.documentOpen())
        EjectHeldPage(app, EjectCommand::PrinterSetup);

    const PageSetup &setup = CurrentPageSetup(app);
    const double borderX = (printer.Width() - printer.ScaleWidth()) / 2;
    const double borderY = (printer.Height() - printer.ScaleHeight()) / 2;
    const auto inset = [&setup](int side, double border) { return std::max(0.0, setup.marginTwips(side) - border); };
    double left = inset(PageSetup::Left, borderX), top = inset(PageSetup::Top, borderY);
    double width = printer.ScaleWidth() - left - inset(PageSetup::Right, borderX);
    double height = printer.ScaleHeight() - top - inset(PageSetup::Bottom, borderY);
    // Margins that leave no room give the whole printable area.
    if (width <= 0 || height <= 0) {
        left = top = 0;
        width = printer.ScaleWidth();
        height = printer.ScaleHeight();
    }
    const QSizeF onScreen = grabbed.deviceIndependentSize() * TwipsPerPixel;
    const double scale = std::min({1.0, width / onScreen.width(), height / onScreen.height()});
    printer.PaintPicture(image, left, top, onScreen.width() * scale, onScreen.height() * scale);
    printer.EndDoc();
}

void RunEditCommand(App &app, EditCommand command)
{
    PrintHold hold(app);
    // The preview request lives for one command, however it ends.
    struct PreviewEnds {
        PrintHold &hold;
        ~PreviewEnds() { hold.setPreviewRequested(false); }
    } previewEnds{hold};
    if (!app.mainmenu().teamShown() && !printsWithoutTeam(app, command))
        return;
    switch (command) {
    case EditCommand::Copy:
        copy(app);
        break;
    case EditCommand::Cut:
        actOnFocus(ClipAction::Cut);
        break;
    case EditCommand::Paste:
        paste(app);
        break;
    case EditCommand::PrintPreview: {
        hold.setPreviewRequested(true);
        ThePreview(app).PreparePreviewPage();
        PrintSurface::Command job(ThePrinter(app));
        print(app, job);
        job.end();
        break;
    }
    case EditCommand::Print: {
        // Whatever the window in front sends out goes into one file when printed to one.
        PrintSurface::Command job(ThePrinter(app));
        print(app, job);
        job.end();
        break;
    }
    }
}
