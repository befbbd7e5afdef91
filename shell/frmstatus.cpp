#include "shell/frmstatus.h"

#include "platform/controlnames.h"

#include <algorithm>

#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"

#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace {
constexpr int BoxWidth = 4290, BoxHeight = 1665; // twips
constexpr int FullBarWidth = 4000;
constexpr int HiddenBarWidth = 4;
const QColor Grey(192, 192, 192);
const QColor DarkBlue(0, 0, 128);

QString cancelWord()
{
    return QStringLiteral("cancel");
}
} // namespace

frmStatus::frmStatus(App &app)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      Picture1(this),
      Panel3D1(this),
      lblStatus(Panel3D1.widget(), QStringLiteral("Status")),
      pctOutsideBar(Panel3D1.widget()),
      pctBar(pctOutsideBar.widget()),
      cmdCancelit(Panel3D1.widget(), QStringLiteral("&Cancel")),
      lblPercent(Panel3D1.widget(), QStringLiteral("0%")),
      PageBreak(this),
      lblStatusLine(this),
      m_app(app)
{
    setWindowTitle(Prompts::programName());
    setFixedSize(twipsToPixels(BoxWidth), twipsToPixels(BoxHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, Grey);
    setPalette(grey);
    setAutoFillBackground(true);

    // The dark-blue picture behind the panel shows as a frame around it.
    Picture1.Move(0, -30, 4305, 1725);
    Picture1.setBackColor(DarkBlue);
    Panel3D1.Move(60, 60, 4185, 1575);
    Panel3D1.setBackColor(Grey);

    lblStatus.Move(60, 120, 4065, 315);
    lblStatus.setAlignment(Label::AlignCenter);
    // The paths of the files being copied: an "&" is theirs, and a long one keeps both ends.
    lblStatus.setUseMnemonic(false);
    lblStatus.setElideMiddle(true);
    pctOutsideBar.Move(60, 510, 4065, 435);
    pctOutsideBar.setBevelOuter(Panel::Inset);
    pctBar.Move(30, 30, 135, 375);
    pctBar.setBackColor(DarkBlue);
    cmdCancelit.Move(1650, 1020, 975, 405);
    cmdCancelit.setCancel(true);
    cmdCancelit.onClick = [this] { cmdCancelit_Click(); };
    lblPercent.Move(3450, 1140, 585, 225);
    lblPercent.setAlignment(Label::AlignCenter);

    PageBreak.Move(120, 1080, 1215, 255);
    PageBreak.setVisible(false);
    PageBreak.onClick = [this] { PageBreak_Click(); };
    lblStatusLine.Move(30, 1920, 4095, 285);
    lblStatusLine.setAlignment(Panel::AlignLeft);
    lblStatusLine.setUseMnemonic(false); // a status line shows its text as it is

    nameControls({NAMED(Picture1), NAMED(Panel3D1), NAMED(lblStatus), NAMED(pctOutsideBar), NAMED(pctBar),
                  NAMED(cmdCancelit), NAMED(lblPercent), NAMED(PageBreak), NAMED(lblStatusLine)});
}

frmStatus::~frmStatus() = default;

void frmStatus::cmdCancelit_Click()
{
    guardedRun(m_app, [this] {
        ShowProgress(m_app, 1, 1, QString());
        hide();
    });
    // Set last: showing the box clears a request, and this one must reach the poller.
    cmdCancelit.setTag(cancelWord());
}

void frmStatus::Form_Activate()
{
    cmdCancelit.setTag(QString());
}

void frmStatus::Form_GotFocus()
{
    setEnabled(false);
    setEnabled(true);
}

void frmStatus::PageBreak_Click()
{
    PrintingPort *printing = m_app.service<PrintingPort>();
    if (!printing)
        return;
    // Both ways: switching it on during a job must reach the page setup as well as off.
    PassOver([&] {
        printing->setPageBreakStatReports(PageBreak.Value() == CheckBox::Unchecked ? CheckBox::Unchecked
                                                                                   : CheckBox::Checked);
    });
    PassOver([&] {
        ViewerPort *viewer = m_app.service<ViewerPort>();
        if (viewer && viewer->isOpen())
            viewer->setPageBreak(printing->pageBreakStatReports());
    });
}

void frmStatus::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the box makes it the active window; done here rather than on Qt's activation,
    // which may arrive after a Cancel click in the same pass of the event loop.
    if (!event->spontaneous())
        Form_Activate();
}

void frmStatus::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A box hidden by a Cancel click must not lose the request to a late activation.
    if (event->type() == QEvent::ActivationChange && isVisible() && isActiveWindow())
        Form_Activate();
}

void frmStatus::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    Form_GotFocus();
}

void PlaceOverMainWindow(App &app, QWidget &window)
{
    QWidget &main = app.mainmenu();
    const QRect over = main.frameGeometry();
    const QRect own = window.frameGeometry();
    const int left = pixelsToTwips(over.x()) + (pixelsToTwips(over.width()) - pixelsToTwips(own.width())) / 2;
    const int top = pixelsToTwips(over.y()) + (pixelsToTwips(over.height()) - pixelsToTwips(own.height())) / 2 + 300;
    // A window wider or taller than the main window keeps its top-left corner on the screen.
    window.move(std::max(0, twipsToPixels(left)), std::max(0, twipsToPixels(top)));
    if (QWindow *owner = main.windowHandle()) {
        window.winId();
        if (QWindow *handle = window.windowHandle())
            handle->setTransientParent(owner);
    }
}

void PlaceDialogOverMainWindow(App &app, QWidget &dialog)
{
    QRect over;
    if (Mainmenu *main = app.existing<Mainmenu>())
        over = main->frameGeometry();
    else if (QScreen *s = dialog.screen())
        over = s->availableGeometry();
    QPoint place(over.x() + (over.width() - dialog.width()) / 2,
                 over.y() + (over.height() - dialog.height()) / 2 + twipsToPixels(300));
    if (QScreen *s = dialog.screen()) {
        const QRect avail = s->availableGeometry();
        place.setX(std::clamp(place.x(), avail.left(), std::max(avail.left(), avail.right() - dialog.width())));
        place.setY(std::clamp(place.y(), avail.top(), std::max(avail.top(), avail.bottom() - dialog.height())));
    }
    dialog.move(place);
}

void ShowProgress(App &app, int percent, int showCancel, const QString &text)
{
    if (percent > 100) {
        frmStatus *box = app.existing<frmStatus>();
        if (!box)
            return;
        box->hide();
        box->lblPercent.setCaption(QStringLiteral("0%"));
        box->pctBar.setWidth(HiddenBarWidth);
        return;
    }
    frmStatus &box = app.window<frmStatus>();
    PlaceOverMainWindow(app, box);
    box.show();
    box.cmdCancelit.setVisible(showCancel != 0);
    box.pctBar.setWidth(percent * FullBarWidth / 100);
    box.lblPercent.setCaption(QString::number(percent) + QLatin1Char('%'));
    box.lblStatus.setCaption(text);
    // Long loops need not give the event loop time just to show their progress.
    box.repaint();
}

bool LongOperationRunning(App &app)
{
    const frmStatus *box = app.existing<frmStatus>();
    return box && box->isVisible();
}

bool CancelRequested(App &app)
{
    const frmStatus *box = app.existing<frmStatus>();
    return box && box->cmdCancelit.Tag() == cancelWord();
}

void ClearCancelRequest(App &app)
{
    if (frmStatus *box = app.existing<frmStatus>())
        box->cmdCancelit.setTag(QString());
}

void SetGeneralStatusLine(App &app, const QString &text)
{
    app.window<frmStatus>().lblStatusLine.setCaption(text);
}

QString GeneralStatusLine(App &app)
{
    const frmStatus *box = app.existing<frmStatus>();
    return box ? box->lblStatusLine.Caption() : QString();
}
