#include "printing/printhold.h"

#include "platform/waitpointer.h"
#include "reports/frmlistbox.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"

#include <QPixmap>

namespace {

// The print button's own picture, kept while it shows the red one, for when no stat viewer
// is open to lend its normal picture.
struct PrintButtonPicture {
    QPixmap normal;
};

// The number of the sheet held open in the printer.
struct HeldSheet {
    int pageNumber = 1;
};

const QString PreviewMark = QStringLiteral("1");
const QString RedMark = QStringLiteral("red");
const QString MutedMark = QStringLiteral("M");

} // namespace

QString PrintHold::PageHeld() const
{
    const frmStatus *box = m_app.existing<frmStatus>();
    return box ? box->PageBreak.Tag() : QString();
}

void PrintHold::setPageHeld(const QString &leftEdge)
{
    m_app.window<frmStatus>().PageBreak.setTag(leftEdge);
}

int PrintHold::HeldPageNumber() const
{
    return m_app.record<HeldSheet>().pageNumber;
}

void PrintHold::setHeldPageNumber(int number)
{
    m_app.record<HeldSheet>().pageNumber = number;
}

bool PrintHold::PreviewRequested() const
{
    const Mainmenu *main = m_app.existing<Mainmenu>();
    return main && main->GroupEdit3D1[4]->Tag() == PreviewMark;
}

void PrintHold::setPreviewRequested(bool on)
{
    m_app.mainmenu().GroupEdit3D1[4]->setTag(on ? PreviewMark : QString());
}

bool PrintHold::PrintButtonRed() const
{
    const Mainmenu *main = m_app.existing<Mainmenu>();
    return main && main->GroupEdit3D1[0]->Tag() == RedMark;
}

void PrintHold::showHeld(bool held)
{
    Mainmenu &main = m_app.mainmenu();
    RibbonButton &button = *main.GroupEdit3D1[0];
    PrintButtonPicture &kept = m_app.record<PrintButtonPicture>();
    frmListbox *viewer = LiveViewer(m_app);
    if (held) {
        if (button.Tag() != RedMark)
            kept.normal = button.Picture();
        if (viewer)
            button.setPicture(QPixmap::fromImage(viewer->pctExit[2]->Picture()));
    } else if (viewer) {
        button.setPicture(QPixmap::fromImage(viewer->pctExit[3]->Picture()));
    } else if (!kept.normal.isNull()) {
        button.setPicture(kept.normal);
    }
    button.setTag(held ? RedMark : QString());
    main.mnuEjectPrint->setVisible(held);
    if (ViewerPort *port = m_app.service<ViewerPort>())
        port->setFormFeedShown(held);
}

bool PrintHold::HeldNoticeMuted() const
{
    const frmListbox *viewer = LiveViewer(m_app);
    return viewer && viewer->chkBreak.Tag() == MutedMark;
}

void PrintHold::setHeldNoticeMuted(bool on)
{
    if (frmListbox *viewer = LiveViewer(m_app))
        viewer->chkBreak.setTag(on ? MutedMark : QString());
}

void EjectHeldPage(App &app, EjectCommand command)
{
    frmListbox *viewer = LiveViewer(app);
    TeamWindowPort *team = app.service<TeamWindowPort>();
    if (PrintJobRunning(app)) {
        // The job's own end sends its page out or holds it.
        if (viewer)
            viewer->setStatus(PrintJobRunningText());
        else
            SetGeneralStatusLine(app, PrintJobRunningText());
        return;
    }
    const WaitPointer wait;
    if (command == EjectCommand::MainWindowFormFeed) {
        if (team)
            team->setStatusLine(QStringLiteral("Ejecting last page from the printer.  Please wait..."));
    } else if (command != EjectCommand::PrinterSetup && viewer) {
        viewer->setStatus(QStringLiteral("Sending the last page to the printer.  Please wait.."));
    }
    ThePrinter(app).EndDoc();
    PrintHold hold(app);
    hold.setPageHeld(QString());
    hold.showHeld(false);
    if (command == EjectCommand::MainWindowFormFeed && team)
        team->setStatusLine(QStringLiteral("Printing Complete"));
    // The viewer's wait text goes once the page is out, as a finished print says it is done.
    if (command == EjectCommand::ViewerFormFeed && viewer)
        viewer->setStatus(QStringLiteral("Printing complete"));
}

bool RunPrinterSetup(App &app, PrinterDialogUse use)
{
    try {
        if (!app.prompts().printerSetup(app.record<SystemPrinter>().dialogPrinter(), use))
            return false;
        // Ending the document sends a held page out; the signs of it go with it.
        EjectHeldPage(app, EjectCommand::PrinterSetup);
        return true;
    } catch (const std::exception &) {
        // Cancel and failures end the set-up quietly; the printer's document stays open.
        return false;
    }
}
