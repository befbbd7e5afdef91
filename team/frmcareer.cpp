/*
 * Builds the dialog that collects the choices for a career report and runs it modally. The
 * controls themselves are the result: a caller reads them, and the answer in the tag of cmdOk[0],
 * once showModal returns. OK, Cancel and the close box end in cmdOk_Click, which stores the answer
 * and hides the dialog; hiding passes through setVisible, which quits the loop held in m_loop.
 * Form_Load runs from the constructor and not from showModal, so a second showing keeps the
 * earlier choices.
 */
#include "team/frmcareer.h"
#include "platform/controlnames.h"
#include "platform/modalrun.h"

#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <algorithm>

// Controls inside a frame take its widget() as parent, so the frames must stay declared before
// them in the class: members are built in declaration order, whatever the order of this list.
frmCareer::frmCareer(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      panelPlayers(this),
      panelPlays(this),
      fraPlayers(this, QStringLiteral("Select Players")),
      chkNameLine(fraPlayers.widget(), QStringLiteral("Show Names on Each Line")),
      lblLeaders(fraPlayers.widget(), QStringLiteral("(Great for leader reports)")),
      fraSeasons(this, QStringLiteral("Number of Seasons")),
      cmbSeasons(fraSeasons.widget(), ComboBox::DropDownList),
      chkCareerOnly(this, QStringLiteral("Show Career Totals Only")),
      chkOmit(this, QStringLiteral("Omit Career Totals (season totals only)")),
      lblStatus(this),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Print Career Stats"));
    setFixedSize(twipsToPixels(DialogWidth), twipsToPixels(DialogHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    // Greyed captions must still show against the grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    setPalette(grey);

    optLineup[0] = std::make_unique<OptionButton>(fraPlayers.widget(), &lineupGroup, QStringLiteral("Selected Player Only"));
    optLineup[1] = std::make_unique<OptionButton>(fraPlayers.widget(), &lineupGroup, QStringLiteral("All Players"));
    cmdOk[0] = std::make_unique<CommandButton>(this, QStringLiteral("OK"));
    cmdOk[1] = std::make_unique<CommandButton>(this, QStringLiteral("Cancel"));

    // The other faces cover the careers face when a caller shows them.
    panelPlayers.Move(60, 60, 4815, 3615);
    panelPlays.Move(30, 30, 4875, 4725);
    panelPlayers.setVisible(false);
    panelPlays.setVisible(false);

    fraPlayers.Move(120, 90, 4680, 1740);
    optLineup[0]->Move(300, 330, 3000, 300);
    optLineup[1]->Move(300, 675, 3000, 300);
    chkNameLine.Move(300, 1020, 3000, 300);
    lblLeaders.Move(600, 1350, 3000, 255);
    fraSeasons.Move(120, 1950, 4680, 840);
    cmbSeasons.Move(300, 345, 1350, 315);
    chkCareerOnly.Move(240, 3000, 4440, 300);
    chkOmit.Move(240, 3390, 4440, 300);
    cmdOk[0]->Move(720, 4290, 1500, 420);
    cmdOk[1]->Move(2700, 4290, 1500, 420);
    lblStatus.Move(60, 4860, 4800, 285);
    lblStatus.setAlignment(Label::AlignCenter);

    for (int k = 0; k < 2; ++k) {
        optLineup[size_t(k)]->onClick = [this, k] { optLineup_Click(k); };
        cmdOk[size_t(k)]->onClick = [this, k] { cmdOk_Click(k); };
    }
    chkCareerOnly.onClick = [this] { chkCareerOnly_Click(); };
    chkOmit.onClick = [this] { chkOmit_Click(); };

    // Tips go to the dialog's own line, whatever the main window's help button says.
    const auto hover = [this](Control &control, const QString &tip) {
        // The tip is captured by value, because the string passed to hover is a temporary that is
        // gone when the mouse moves.
        control.onMouseMove = [this, tip](int, int, int, int) { lblStatus.setCaption(tip); };
    };
    hover(chkCareerOnly, QStringLiteral("Only show the career totals.  Not each season"));
    hover(chkOmit, QStringLiteral("Don't show the career totals (great for season records)"));
    hover(*optLineup[0], QStringLiteral("Create a career report for the selected player only"));
    hover(*optLineup[1], QStringLiteral("Create a career report for all players on the team"));

    nameControls({NAMED(panelPlayers), NAMED(panelPlays), NAMED(fraPlayers), NAMED(optLineup), NAMED(chkNameLine),
                  NAMED(lblLeaders), NAMED(fraSeasons), NAMED(cmbSeasons), NAMED(chkCareerOnly), NAMED(chkOmit),
                  NAMED(cmdOk), NAMED(lblStatus)});

    Form_Load();
}

frmCareer::~frmCareer()
{
    if (m_loop)
        m_loop->quit();
}

void frmCareer::Form_Load()
{
    QRect over;
    if (Mainmenu *main = m_app.existing<Mainmenu>())
        over = main->frameGeometry();
    else if (QScreen *s = screen())
        over = s->availableGeometry();
    QPoint place(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2 + twipsToPixels(300));
    if (QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. With left 0, right 799 and a dialog 900 wide, right - width is -101, so
        // both bounds become 0 and the left edge stays on the screen.
        place.setX(std::clamp(place.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
        place.setY(std::clamp(place.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
    }
    move(place);

    cmbSeasons.Clear();
    cmbSeasons.AddItem(QStringLiteral("All"));
    // "All" holds index 0, so a list index equals the number of seasons: index 3 is " 3".
    for (int k = 1; k <= 25; ++k)
        cmbSeasons.AddItem(QStringLiteral(" %1").arg(k));
    cmbSeasons.setListIndexQuiet(0);

    chkNameLine.setValueQuiet(CheckBox::Checked);
    optLineup[0]->setValue(true);
}

void frmCareer::showModal()
{
    // Modality has to be set before show(), as Qt does not apply a change to a window already
    // visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    // On true, close() goes through closeEvent, so the dialog gets the answer "1" and hides
    // instead of being unloaded.
    if (RunModal(*this, m_app.record<CareerDialogScript>(), m_loop))
        close();
}

void frmCareer::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void frmCareer::closeEvent(QCloseEvent *event)
{
    // Closing the box is no order to print: it answers as Cancel. The choices stay for next time.
    event->ignore();
    cmdOk_Click(1);
}

void frmCareer::cmdOk_Click(int index)
{
    // Stored before hide(), because hiding ends the wait after which the caller reads the tag.
    cmdOk[0]->setTag(QString::number(index));
    hide();
}

void frmCareer::chkCareerOnly_Click()
{
    // Acts on ticking only, so unticking the other box cannot bounce back here. Both boxes may be
    // clear, but a tick here clears the other.
    if (chkCareerOnly.Value() == CheckBox::Checked)
        chkOmit.setValue(CheckBox::Unchecked);
}

void frmCareer::chkOmit_Click()
{
    if (chkOmit.Value() == CheckBox::Checked)
        chkCareerOnly.setValue(CheckBox::Unchecked);
}

void frmCareer::optLineup_Click(int)
{
    // Only the usability changes; the tick survives a switch to one player and back.
    chkNameLine.setEnabled(optLineup[1]->Value());
}
