/*
 * Builds the Playbook tab's controls on the team window's panel and field, connects their events,
 * and moves a play step between those controls and the playbook file. Much of the state lives in
 * the controls: the first button's caption tells whether edits are unsaved, the lists' Tags name
 * the play and step loaded, and the window's SymbolPlaces keeps the places as loaded. A load
 * gathers what is shown, lets LoadPlayStep change it and writes it back; moving the symbols is a
 * separate step. A drag runs from the press through startQtDrag and eventFilter to a drop handler,
 * sharing the dragged symbol and the press offset.
 */
#include "playbook/playbookview.h"

#include "platform/menuitem.h"
#include "platform/numtext.h"
#include "platform/ribbonbutton.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "playbook/loadplaystep.h"
#include "playbook/playbookfiles.h"
#include "playbook/playbooklines.h"
#include "playbook/playbookmenu.h"
#include "playbook/playbookscalehost.h"
#include "playbook/playpaths.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamlineupview.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

// The Playbook tab: building its controls, the symbols on the field and what the tool icons
// and the animation ask of the tab. The editor's buttons and the lists are in
// playbookview_edits.cpp.

namespace {

// The format under which a symbol's number travels in a drag. eventFilter takes only drags that
// carry it, so text or files dragged over the field are left to Qt.
const char *const DragMime = "application/x-brindlecap-playsymbol";

// Symbol sizes, in twips.
constexpr int BallWidth = 165, BallHeight = 225, PlayerSide = 300, CrosshairSide = 165;
// Indexes into imgInfielder beyond the step's own symbols. The slots between them (33, 34 and 36
// to 99) stay empty, so a loop that runs past MaxSymbol must test the index before it follows the
// pointer.
constexpr int Crosshair = 35, MarkedDefender = 100, MarkedAttacker = 101;

QImage canvas(int widthTwips, int heightTwips)
{
    // At least one pixel each way: a QImage without width or height is null, and a QPainter cannot
    // draw on it.
    QImage image(qMax(1, twipsToPixels(widthTwips)), qMax(1, twipsToPixels(heightTwips)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The symbol pictures: the ball, an attacker's disk, a defender's cross in a ring, a cone, the
// crosshair, and the two disks marked with a red cross.
enum class SymbolLook { Ball, Attacker, Defender, Cone, Crosshair, MarkedDefender, MarkedAttacker };

QImage symbolPicture(SymbolLook look)
{
    const bool ball = look == SymbolLook::Ball;
    const bool small = ball || look == SymbolLook::Crosshair;
    QImage image = small ? canvas(ball ? BallWidth : CrosshairSide, ball ? BallHeight : CrosshairSide)
                         : canvas(PlayerSide, PlayerSide);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn one pixel inside the image, so that the smoothed outline is not cut at the edge.
    const QRectF r = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    switch (look) {
    case SymbolLook::Ball:
        p.setPen(QPen(QColor(60, 30, 10), 1));
        p.setBrush(QColor(150, 75, 20));
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(r.center().x(), r.top() + 3), QPointF(r.center().x(), r.bottom() - 3));
        break;
    case SymbolLook::Attacker:
    case SymbolLook::MarkedAttacker:
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(r);
        break;
    case SymbolLook::Defender:
    case SymbolLook::MarkedDefender:
        p.setPen(QPen(QColor(20, 20, 120), 1.2));
        p.setBrush(QColor(90, 140, 230));
        p.drawEllipse(r);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(r.topLeft() + QPointF(5, 5), r.bottomRight() - QPointF(5, 5));
        p.drawLine(r.topRight() + QPointF(-5, 5), r.bottomLeft() + QPointF(5, -5));
        break;
    case SymbolLook::Cone: {
        QPolygonF cone;
        cone << QPointF(r.center().x(), r.top() + 1) << QPointF(r.right() - 2, r.bottom() - 1)
             << QPointF(r.left() + 2, r.bottom() - 1);
        p.setPen(QPen(QColor(120, 50, 0), 1));
        p.setBrush(QColor(255, 140, 0));
        p.drawPolygon(cone);
        break;
    }
    case SymbolLook::Crosshair:
        p.setPen(QPen(Qt::red, 1.2));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    }
    // The mark goes over the finished disk, which is why the marked looks share the cases of the
    // plain ones above.
    if (look == SymbolLook::MarkedAttacker || look == SymbolLook::MarkedDefender) {
        p.setPen(QPen(Qt::red, 2.5));
        p.drawLine(r.topLeft() + QPointF(3, 3), r.bottomRight() - QPointF(3, 3));
        p.drawLine(r.topRight() + QPointF(-3, 3), r.bottomLeft() + QPointF(3, -3));
    }
    return image;
}

// The picture a symbol shows when it is not marked.
SymbolLook lookOf(int s)
{
    // The tests run upward and each relies on the one before: 12 is past the attackers and below
    // FirstCone, so it is a defender. The number is not checked; the crosshair's 35 would come out
    // as a cone, so buildControls handles it before it asks here.
    if (s == 0)
        return SymbolLook::Ball;
    if (s <= PlayersPerSide)
        return SymbolLook::Attacker;
    if (s < FirstCone)
        return SymbolLook::Defender;
    return SymbolLook::Cone;
}

// The crosshair counts, because it is pressed, dragged and dropped on like a player. The two
// marked pictures (100 and 101) do not. The mouse and drag handlers rely on this test before they
// index imgInfielder.
bool isSymbol(int s)
{
    return (s >= 0 && s <= MaxSymbol) || s == Crosshair;
}

// Gives the symbol a drag carries, or -1 when there is no data, another format, text that is no
// number, or a number that is no symbol: "35" gives 35, "34" gives -1.
int dragSourceOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(QLatin1String(DragMime)))
        return -1;
    bool ok = false;
    const int s = QString::fromLatin1(data->data(QLatin1String(DragMime))).toInt(&ok);
    return ok && isSymbol(s) ? s : -1;
}

// The readouts' number: a Single with a leading blank when not negative.
QString readout(float value)
{
    return NumText::Str(value);
}

} // namespace

// --- building ---

PlaybookView::PlaybookView(App &app, frmTeamsOpen &window) : QObject(&window), m_app(app), m_window(window)
{
    // The controls come first, since wire follows their pointers. As no handler is attached until
    // then, the starting values set while building cannot mark the play as changed.
    buildControls();
    wire();
}

PlaybookView::~PlaybookView() = default;

void PlaybookView::buildControls()
{
    QWidget *panel = m_window.panelSituations[0]->widget();
    QWidget *field = m_window.panelField->widget();
    m_window.panelSituations[0]->setCaption(QStringLiteral("Playbook"));
    // The caption names the file's kind for the program; the kind list shows it to the user.
    // Drawn across the middle of the panel it would run through the speed bar: a plain backing
    // under the controls covers it, the panel's bevel left showing.
    auto *backing = new QWidget(panel);
    // A plain child widget paints no background of its own; without this the panel's caption would
    // show through.
    backing->setAutoFillBackground(true);
    backing->setGeometry(panel->rect().adjusted(2, 2, -2, -2));
    // Only the corner set above is kept. The size becomes the width of the controls' column and
    // twice the window's design height; the panel clips what runs past its lower edge.
    backing->resize(twipsToPixels(2790) - 4, twipsToPixels(frmTeamsOpen::DesignHeight * 2));

    // Along the panel, from the top: the file kind (beside the tips icon), the play list (its
    // organizer icon in the caption row), the buttons, the step list between the two footstep
    // icons, the speed bar beside the animate icon, the options, the notes. The line-up view
    // puts its icons into the gaps left for them.
    cmbSelector = std::make_unique<ComboBox>(panel, ComboBox::DropDownList);
    cmbSelector->Move(450, 45, 2250, 315);
    for (const char *kind : {"Playbook", "Formations", "Defenses", "Drills"})
        cmbSelector->AddItem(QLatin1String(kind));
    cmbSelector->setListIndexQuiet(0);
    cmbSelector->setToolTipText(QStringLiteral("Kind of playbook file"));

    lblPlayCaption = std::make_unique<Label>(panel, QStringLiteral("Play:"));
    lblPlayCaption->Move(120, 525, 1400, 210);
    Combo2[2] = std::make_unique<ComboBox>(panel, ComboBox::DropDownCombo);
    Combo2[2]->Move(90, 780, 2610, 315);
    Combo2[2]->setTextQuiet(QStringLiteral("Select a play"));

    // Two of these captions are state as well as text: setDirty and playDirty use button 0's
    // "SAVE" and "EDIT", which PlaybookScaleHost also writes, and leavePlaybook compares button
    // 2's with "Off". Rewording one means changing every place that tests it.
    const char *const captions[8] = {"EDIT", "Reset", "Lines", "New", "Add", "Insert", "Players", "Delete"};
    const char *const tips[8] = {"Save step",     "Choose new starting formations", "Draw lines",
                                 "Add a new play", "Add steps", "Insert step", "Set number of players",
                                 "Delete current step"};
    // Two rows of four, 660 twips apart across and 360 down: button 6 is column 2 of the second
    // row, at 90 + 1320 = 1410 and 1185 + 360 = 1545.
    for (int i = 0; i < 8; ++i) {
        cmdSave[i] = std::make_unique<CommandButton>(panel, QLatin1String(captions[i]));
        cmdSave[i]->Move(90 + (i % 4) * 660, 1185 + (i / 4) * 360, 645, 330);
        cmdSave[i]->setToolTipText(QLatin1String(tips[i]));
    }

    // "Step [n] of [count]", between the footstep icons.
    lblStepCaption = std::make_unique<Label>(panel, QStringLiteral("Step"));
    lblStepCaption->Move(720, 1965, 330, 210);
    Combo2[0] = std::make_unique<ComboBox>(panel, ComboBox::DropDownCombo);
    Combo2[0]->Move(1050, 1920, 570, 315);
    Combo2[0]->AddItem(QStringLiteral("1"));
    lblStepsOf = std::make_unique<Label>(panel, QStringLiteral("of"));
    lblStepsOf->Move(1650, 1965, 165, 210);
    lblSteps = std::make_unique<Label>(panel, QStringLiteral("1"));
    lblSteps->Move(1815, 1965, 195, 210);
    lblSteps->setToolTipText(QStringLiteral("Steps in this play"));

    HScroll1 = std::make_unique<ScrollBar>(panel, Qt::Horizontal);
    HScroll1->Move(135, 2475, 1710, 240);
    HScroll1->setMin(0);
    HScroll1->setMax(500);
    HScroll1->setSmallChange(10);
    HScroll1->setLargeChange(50);
    HScroll1->setValueQuiet(200);
    lblFaster = std::make_unique<Label>(panel, QStringLiteral("Faster"));
    lblFaster->Move(135, 2790, 700, 195);
    lblSlower = std::make_unique<Label>(panel, QStringLiteral("Slower"));
    lblSlower->Move(1050, 2790, 795, 195);
    lblSlower->setAlignment(Label::AlignRight);
    lblAnimate = std::make_unique<Label>(panel, QStringLiteral("Animate"));
    lblAnimate->Move(1905, 2790, 570, 195);
    lblAnimate->setAlignment(Label::AlignCenter);

    const char *const options[6] = {"Defense On", "End Zone", "Auto Update", "Show Defensive Lines", "Rotate 90", ""};
    // Box 3 is left out because it sits on the line panel, which is made further down. It must
    // exist before wire runs, which attaches a handler to all six.
    for (int k : {0, 1, 2, 4, 5}) {
        chkQuiz[k] = std::make_unique<CheckBox>(panel, QLatin1String(options[k]));
        chkQuiz[k]->setName(QStringLiteral("chkQuiz(%1)").arg(k));
    }
    chkQuiz[0]->Move(90, 3075, 1300, 255);
    chkQuiz[1]->Move(1440, 3075, 1300, 255);
    chkQuiz[2]->Move(90, 3360, 1300, 255);
    chkQuiz[4]->Move(1440, 3360, 1300, 255);
    chkQuiz[4]->setToolTipText(QStringLiteral("Rotate field and players 90 degrees"));
    chkQuiz[5]->Move(2475, 2760, 255, 255);
    chkQuiz[5]->setToolTipText(QStringLiteral("Check for Mirror Image"));
    chkQuiz[0]->setValueQuiet(CheckBox::Checked);
    chkQuiz[2]->setValueQuiet(CheckBox::Checked);

    lblNotes = std::make_unique<Label>(panel, QStringLiteral("Notes:"));
    lblNotes->Move(90, 3690, 2610, 210);
    txtSituations = std::make_unique<TextBox>(panel, true);
    txtSituations->Move(90, 3915, 2610, 780);
    // Both number lists share the notes box's place and start hidden.
    for (int k = 0; k < 2; ++k) {
        cmbNumber[k] = std::make_unique<ComboBox>(panel, ComboBox::DropDownList);
        cmbNumber[k]->Move(90 + k * 1335, 3915, 1275, 315);
        const int last = k == 0 ? PlayersPerSide : ConeCount;
        // The entries run from 0 without a gap, so an entry's index is also the count it stands
        // for. ShowPlaySymbols and the stored settings use the ListIndex as that number; another
        // first entry would shift them all.
        for (int n = 0; n <= last; ++n)
            cmbNumber[k]->AddItem(QString::number(n));
        cmbNumber[k]->setVisible(false);
        cmbNumber[k]->setName(QStringLiteral("cmbNumber(%1)").arg(k));
    }
    cmbNumber[0]->setToolTipText(QStringLiteral("Players per side"));
    cmbNumber[1]->setToolTipText(QStringLiteral("Cones"));

    // The line controls stand below the notes while the lines are shown.
    panelLineControl = std::make_unique<Panel>(panel, QStringLiteral("Line Controls"));
    panelLineControl->Move(330, 4740, 2370, 645);
    panelLineControl->setVisible(false);
    QWidget *lines = panelLineControl->widget();
    optLines[0] = std::make_unique<OptionButton>(lines, &lineModes, QStringLiteral("Single Step"));
    optLines[0]->Move(60, 195, 1140, 225);
    optLines[1] = std::make_unique<OptionButton>(lines, &lineModes, QStringLiteral("All Steps"));
    optLines[1]->Move(1230, 195, 1080, 225);
    optLines[1]->setValueQuiet(true);
    chkQuiz[3] = std::make_unique<CheckBox>(lines, QLatin1String(options[3]));
    chkQuiz[3]->Move(60, 405, 2250, 225);
    chkQuiz[3]->setName(QStringLiteral("chkQuiz(3)"));

    // The field: the title, the readouts, then the symbols over everything the team window
    // put there.
    lblPlenk2 = std::make_unique<Label>(field);
    lblPlenk2->Move(120, 60, 3600, 240);
    lblPlenk2->setFontBold(true);
    lblPlenk2->setForeColor(Qt::white);
    lblPlenk2->setUseMnemonic(false); // the playbook's title shows as typed: "Hawks & Eagles"
    // A long title goes on below, left of the logo, rather than being cut at its width.
    lblPlenk2->setWordWrap(true);
    lblPlenk2->setAutoSize(true);
    for (int k = 0; k < 2; ++k) {
        lblxy[k] = std::make_unique<Label>(field, k == 0 ? QStringLiteral(" X: ") : QStringLiteral(" Y: "));
        lblxy[k]->Move(5220, 30 + k * 240, 1035, 210);
        lblxy[k]->setBackColor(Qt::white);
        lblxy[k]->setVisible(false);
        lblxy[k]->setName(QStringLiteral("lblxy(%1)").arg(k));
        lblxy[k]->widget()->setAcceptDrops(true);
        lblxy[k]->widget()->installEventFilter(this);
    }
    const PlayPoints &design = playSymbolDesignPlaces();
    // Siblings made later stand on top, so a higher number covers a lower one where they overlap,
    // and the symbols cover the title and readouts until a press raises the readouts.
    for (int s = 0; s <= MarkedAttacker; ++s) {
        if (!isSymbol(s) && s != MarkedDefender && s != MarkedAttacker)
            continue;
        auto symbol = std::make_unique<PictureBox>(field);
        if (s == 0) {
            symbol->Move(design[0].x(), design[0].y(), BallWidth, BallHeight);
            symbol->setPicture(symbolPicture(SymbolLook::Ball));
        } else if (s == Crosshair) {
            symbol->Move(195, 5025, CrosshairSide, CrosshairSide);
            symbol->setPicture(symbolPicture(SymbolLook::Crosshair));
            symbol->setVisible(false);
        } else if (s == MarkedDefender || s == MarkedAttacker) {
            symbol->Move(5970, s == MarkedDefender ? 3420 : 3750, PlayerSide, PlayerSide);
            // These two are never shown by this code: they are the stock from which
            // MarkFieldPosition copies the marked picture.
            symbol->setPicture(
                symbolPicture(s == MarkedDefender ? SymbolLook::MarkedDefender : SymbolLook::MarkedAttacker));
            symbol->setVisible(false);
        } else {
            symbol->Move(design[s].x(), design[s].y(), PlayerSide, PlayerSide);
            symbol->setPicture(symbolPicture(lookOf(s)));
        }
        symbol->setStretch(true);
        symbol->setName(QStringLiteral("imgInfielder(%1)").arg(s));
        if (s <= MaxSymbol)
            symbol->setVisible(false);
        // The crosshair is dragged and dropped on like the symbols, while icon 16 shows it.
        if (s <= MaxSymbol || s == Crosshair) {
            symbol->widget()->setAcceptDrops(true);
            symbol->widget()->installEventFilter(this);
        }
        imgInfielder[std::size_t(s)] = std::move(symbol);
    }
    // This Tag holds the number of the symbol marked at present, 0 for none. MarkFieldPosition
    // reads it to know which picture to put back.
    imgInfielder[MarkedDefender]->setTag(QStringLiteral("0"));
    imgInfielder[Crosshair]->setToolTipText(QStringLiteral("Alignment crosshair"));
    for (QWidget *target : {m_window.Image1->widget(), field}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
    for (auto &logo : m_window.lblPlenk) {
        logo->widget()->setAcceptDrops(true);
        logo->widget()->installEventFilter(this);
    }
    lblPlenk2->widget()->setAcceptDrops(true);
    lblPlenk2->widget()->installEventFilter(this);

    // The team window's reference points of the symbols, rows 20 on, as designed.
    for (int s = 0; s <= MaxSymbol; ++s) {
        // Symbol s has row 20 + s, left in column 1 and top in column 2; loadIntoControls hands
        // the same rows to LoadPlayStep as the design places.
        m_window.FieldPoints[20 + s][1] = qint16(design[s].x());
        m_window.FieldPoints[20 + s][2] = qint16(design[s].y());
        // Only rows up to 35 are copied, which is the ball to symbol 15 (20 + 15 = 35); symbols 16
        // and up have no saved row set here.
        if (20 + s <= 35)
            m_window.FieldPointsSaved[20 + s] = m_window.FieldPoints[20 + s];
    }

    cmbSelector->setName(QStringLiteral("cmbSelector"));
    Combo2[0]->setName(QStringLiteral("Combo2(0)"));
    Combo2[2]->setName(QStringLiteral("Combo2(2)"));
    for (int i = 0; i < 8; ++i)
        cmdSave[i]->setName(QStringLiteral("cmdSave(%1)").arg(i));
    lblSteps->setName(QStringLiteral("lblSteps"));
    lblNotes->setName(QStringLiteral("lblNotes"));
    lblPlenk2->setName(QStringLiteral("lblPlenk(2)"));
    txtSituations->setName(QStringLiteral("txtSituations"));
    HScroll1->setName(QStringLiteral("HScroll1"));
    lblAnimate->setName(QStringLiteral("Label2(14)"));
    panelLineControl->setName(QStringLiteral("panelLineControl"));
    optLines[0]->setName(QStringLiteral("optLines(0)"));
    optLines[1]->setName(QStringLiteral("optLines(1)"));
}

void PlaybookView::wire()
{
    App &app = m_app;
    // Wraps a step so that it runs inside guardedRun. The reference kept by the handler is bound
    // to the App itself, not to the local name, so it stays good after wire has returned.
    auto run = [&app](auto step) { return [&app, step] { guardedRun(app, step); }; };
    for (int i : {0, 2}) {
        ComboBox &list = *Combo2[i];
        list.onClick = run([this, i] { Combo2_UserClick(i); });
        list.onDropDown = run([this, i] { Combo2_DropDown(i); });
        list.onKeyDown = [this, i](int &key, int shift) { guardedRun(m_app, [&] { Combo2_KeyDown(i, key, shift); }); };
        // Neither list takes typed text.
        list.onKeyPress = [](int &keyAscii) { keyAscii = 0; };
        list.onLostFocus = run([this, i] { Combo2_LostFocus(i); });
    }
    cmbSelector->onClick = run([this] { cmbSelector_Click(); });
    for (int i = 0; i < 8; ++i) {
        cmdSave[i]->onClick = run([this, i] { cmdSave_Click(i); });
        cmdSave[i]->onMouseMove = [this, i](int, int, int, int) { guardedRun(m_app, [&] { cmdSave_MouseMove(i); }); };
    }
    txtSituations->onChange = run([this] { txtSituations_Change(); });
    txtSituations->onGotFocus = run([this] { txtSituations_GotFocus(); });
    txtSituations->onKeyPress = [this](int &k) { guardedRun(m_app, [&] { txtSituations_KeyPress(k); }); };
    HScroll1->onKeyDown = [this](int &k, int shift) { guardedRun(m_app, [&] { HScroll1_KeyDown(k, shift); }); };
    for (int k = 0; k < 6; ++k)
        chkQuiz[k]->onClick = run([this, k] { chkQuiz_Click(k); });
    for (int k = 0; k < 2; ++k) {
        cmbNumber[k]->onClick = run([this, k] { cmbNumber_Click(k); });
        optLines[k]->onClick = run([this] { redrawLines(); });
        optLines[k]->onMouseMove = [this, k](int, int, int, int) {
            setStatus(k == 0 ? QStringLiteral("Create lines and arrows for one step at a time")
                             : QStringLiteral("Create lines and arrows for all steps"));
        };
    }
    for (int s = 0; s <= Crosshair; ++s) {
        if (!isSymbol(s))
            continue;
        PictureBox &symbol = *imgInfielder[std::size_t(s)];
        symbol.onMouseDown = [this, s](int button, int, int x, int y) {
            guardedRun(m_app, [&] {
                // Noted before the press is handled, in screen coordinates, so that the distance
                // moved can be measured without regard to where the symbol stands.
                m_pressSymbol = s;
                m_pressPoint = QCursor::pos();
                imgInfielder_MouseDown(s, button, x, y);
            });
        };
        symbol.onMouseUp = [this, s](int, int, int, int) {
            // Forgets the press first, so that later moves count as hovering.
            m_pressSymbol = -1;
            guardedRun(m_app, [&] { imgInfielder_MouseUp(s); });
        };
        symbol.onMouseMove = [this, s](int button, int, int, int) {
            // A drag starts only from a press on this same symbol, with the left button held and 4
            // pixels covered in all: 2 across and 2 down is enough. Below that the move is treated
            // as a hover, so a slightly shaky double click does not become a drag.
            if (button & MouseButton::Left && m_pressSymbol == s &&
                (QCursor::pos() - m_pressPoint).manhattanLength() >= 4)
                startQtDrag(s);
            else
                guardedRun(m_app, [&] { imgInfielder_MouseMove(s); });
        };
        symbol.onDblClick = run([this, s] { imgInfielder_DblClick(s); });
    }
    // A right click on the field pops up the main window's Line Up menu, on the Playbook tab.
    m_window.Image1->onMouseDown = [this](int button, int, int, int) {
        guardedRun(m_app, [&] { Image1_MouseDown(button); });
    };
    m_window.lblPlenk[0]->onDblClick = run([this] { lblPlenk_DblClick(0); });
    m_window.lblPlenk[1]->onDblClick = run([this] { lblPlenk_DblClick(1); });
    lblPlenk2->onDblClick = run([this] { lblPlenk_DblClick(2); });
}

// --- state read from the controls ---

QString PlaybookView::launchFolder() const
{
    return m_app.record<ShellState>().LaunchFolder;
}

QString PlaybookView::playbookFile() const
{
    // The open file's name is kept in the Tag of the window's second logo label, not in a member;
    // whoever opens another file has to change it there.
    return m_window.lblPlenk[1]->Tag();
}

QString PlaybookView::playbookPath() const
{
    return playbookFilePath(playbookFile(), launchFolder());
}

bool PlaybookView::skipping() const
{
    // The marker is the save button's Tag, apart from its caption. PlaybookScaleHost::setPlayList
    // empties it before it refills the play list.
    return cmdSave[0]->Tag() == QLatin1String("skip");
}

void PlaybookView::setDirty(bool on)
{
    cmdSave[0]->setCaption(on ? QStringLiteral("SAVE") : QStringLiteral("EDIT"));
}

bool PlaybookView::playDirty() const
{
    // Compared letter for letter: any caption other than "SAVE" means nothing is unsaved.
    return cmdSave[0]->Caption() == QLatin1String("SAVE");
}

bool PlaybookView::animationRunning() const
{
    // The line-up view runs the animation with the tool icons.
    const TeamLineupView *lineup = m_window.lineupView();
    return lineup && lineup->animationRunning();
}

bool PlaybookView::autoHelp() const
{
    return m_app.mainmenu().Help3D1->Value();
}

void PlaybookView::setStatus(const QString &text)
{
    m_window.lblStatusLine.setCaption(text);
}

PlaySettings PlaybookView::shownSettings() const
{
    PlaySettings settings;
    settings.name = Combo2[2]->Text();
    bool ok = false;
    // A caption that gives no whole number in range counts as one step, so the settings do not
    // carry a failed conversion on.
    const int steps = NumText::CInt(NumText::Val(lblSteps->Caption()), &ok);
    settings.stepCount = ok ? steps : 1;
    settings.defenseOn = chkQuiz[0]->Value() != CheckBox::Unchecked;
    // This and Rotate 90 are read from the boxes as they stand, not from the Tags in which
    // writeSettings leaves the stored values.
    settings.endZone = chkQuiz[1]->Value() != CheckBox::Unchecked;
    settings.rotate90 = chkQuiz[4]->Value() != CheckBox::Unchecked;
    settings.players = cmbNumber[0]->ListIndex();
    settings.cones = cmbNumber[1]->ListIndex();
    for (int s = 0; s <= MaxSymbol; ++s) {
        const auto &row = m_window.SymbolLineSettings[std::size_t(s)];
        settings.lines[s] = {row[1], row[2], row[3], row[4]};
    }
    return settings;
}

void PlaybookView::writeSettings(const PlaySettings &settings)
{
    lblSteps->setCaption(NumText::Str(settings.stepCount).trimmed());
    // A change here can run chkQuiz_Click(0), which marks the play as changed; loadIntoControls
    // therefore clears the mark after this method, not before it.
    chkQuiz[0]->setValue(settings.defenseOn ? CheckBox::Checked : CheckBox::Unchecked);
    // End Zone and Rotate 90 go into the Tags only. Setting the boxes would run the option
    // handler, which changes the field picture and may turn the play.
    // PlaybookScaleHost::applyStoredFieldOptions sets the boxes later, reading "-1" as checked and
    // anything else as unchecked.
    chkQuiz[1]->setTag(settings.endZone ? QStringLiteral("-1") : QStringLiteral("0"));
    chkQuiz[4]->setTag(settings.rotate90 ? QStringLiteral("-1") : QStringLiteral("0"));
    // A count no list holds chooses nothing.
    PassOver([&] { cmbNumber[0]->setListIndex(settings.players); });
    PassOver([&] { cmbNumber[1]->setListIndex(settings.cones); });
    for (int s = 0; s <= MaxSymbol; ++s) {
        const SymbolLineSetting &line = settings.lines[s];
        // The whole row is replaced: column 0 is left empty and the four texts take columns 1 to
        // 4, where shownSettings reads them back.
        m_window.SymbolLineSettings[std::size_t(s)] = {QString(), line.code, line.caption, line.color, line.width};
    }
}

SymbolPlaceTable PlaybookView::fieldPlaces() const
{
    // A symbol stands on whole twips, its place as loaded between them on a field of another
    // size than the design's: a coordinate nobody moved keeps the place as loaded, or every
    // save would shift it by the rounding.
    SymbolPlaceTable places;
    for (int s = 0; s <= MaxSymbol; ++s) {
        const PictureBox &symbol = *imgInfielder[std::size_t(s)];
        const auto &loaded = m_window.SymbolPlaces[std::size_t(s)];
        // Left and top are judged separately. Loaded at 1234.4, a symbol stands at 1234; while it
        // does, 1234.4 is returned. Dragged to 1300, it returns 1300, and an unmoved top still
        // keeps its fraction.
        places[s] = {symbol.Left() == qRound(loaded[1]) ? loaded[1] : float(symbol.Left()),
                     symbol.Top() == qRound(loaded[2]) ? loaded[2] : float(symbol.Top())};
    }
    return places;
}

bool PlaybookView::loadIntoControls(const QString &file, int playNumber, int stepIndex)
{
    // Filled with what the tab shows before the load, because everything in it is written back
    // afterwards: a value LoadPlayStep leaves alone returns to its control unchanged.
    PlaybookState state;
    state.title = title();
    state.settings = shownSettings();
    state.note = txtSituations->Text();
    for (int s = 0; s <= MaxSymbol; ++s) {
        const auto &row = m_window.SymbolPlaces[std::size_t(s)];
        state.places[s] = {row[1], row[2]};
    }
    PlayStepLoadOptions options;
    options.scale = {m_window.FieldScaleX, m_window.FieldScaleY};
    options.notesOnly = m_window.CopyLayout->Visible();
    for (int s = 0; s <= MaxSymbol; ++s)
        options.designPlaces[s] = {m_window.FieldPoints[20 + s][1], m_window.FieldPoints[20 + s][2]};
    const PlayStepLoad load = LoadPlayStep(file, playNumber, stepIndex, state, options);
    // Stored before the outcome is looked at, so shownStepStored answers for this attempt even
    // when the load fails below.
    m_stepFound = state.stepFound;
    // A missing or unreadable file returns before any control has been written, so the field, the
    // notes and the unsaved mark stay as they were.
    switch (load.outcome) {
    case PlayStepOutcome::FileMissing:
        // A loader only reads: the missing file is named, nothing is made.
        m_app.prompts().msgBox(QStringLiteral("Play File Not Found (") + file + QStringLiteral(")"));
        return false;
    case PlayStepOutcome::Unreadable:
        m_app.prompts().msgBox(QStringLiteral("The play file cannot be read.  ") + load.status.text);
        return false;
    default:
        break;
    }
    lblPlenk2->setCaption(state.title);
    writeSettings(state.settings);
    txtSituations->setText(state.note);
    for (int s = 0; s <= MaxSymbol; ++s) {
        auto &row = m_window.SymbolPlaces[std::size_t(s)];
        row[1] = state.places[s].left;
        row[2] = state.places[s].top;
    }
    // Tested after the write-back: the controls already hold the state as LoadPlayStep left it,
    // but the save caption is not reset on this path.
    if (load.outcome == PlayStepOutcome::BadData) {
        m_app.prompts().msgBox(QStringLiteral("Step not found"));
        return false;
    }
    if (load.outcome == PlayStepOutcome::NotFound)
        setStatus(QStringLiteral("Play was not found in then database. Set players positons. Press SAVE"));
    // Comes last because writing the settings and the note can run handlers that turn the caption
    // to "SAVE". A step that was not found also ends here with nothing unsaved, and the return
    // value tells the caller that it was missing.
    setDirty(false);
    return m_stepFound;
}

void PlaybookView::moveSymbolsToPlaces()
{
    for (int s = 0; s <= MaxSymbol; ++s) {
        const auto &row = m_window.SymbolPlaces[std::size_t(s)];
        // The rounding must stay the same as in fieldPlaces, which recognises an unmoved symbol by
        // comparing its place with qRound of the loaded one.
        imgInfielder[std::size_t(s)]->Move(qRound(row[1]), qRound(row[2]));
    }
    // Remembers the scale these places belong to; showStepAgain works out from it how far the
    // field has grown or shrunk since.
    m_placedScaleX = m_window.FieldScaleX;
    m_placedScaleY = m_window.FieldScaleY;
}

void PlaybookView::showStepAgain()
{
    // Reading the step again is allowed only when it loses nothing: no unsaved edits, no step they
    // could be stored under, or the window not in playbook mode.
    if (!playDirty() || !hasStepToStore() || !m_window.playbookMode()) {
        Combo2_Click(0);
        return;
    }
    // Players moved or notes typed and not saved yet: reading the step again would drop them
    // unasked. The field stays as the user left it, brought to the field's present scale, and
    // still reads "SAVE"; the loaded places the save compares with come back with it.
    if (m_leftTab && !m_placesAtLeave.empty())
        m_window.SymbolPlaces = m_placesAtLeave;
    // The factor from the scale at the last placing to the present one: placed at 1.0 and now at
    // 1.5, a symbol at 2000 goes to 3000. A scale of 0, before anything was placed, gives 1.0
    // instead of a division by zero.
    const double fx = m_placedScaleX > 0 ? m_window.FieldScaleX / m_placedScaleX : 1.0;
    const double fy = m_placedScaleY > 0 ? m_window.FieldScaleY / m_placedScaleY : 1.0;
    if (fx != 1.0 || fy != 1.0) {
        for (int s = 0; s <= MaxSymbol; ++s) {
            PictureBox &symbol = *imgInfielder[std::size_t(s)];
            symbol.Move(qRound(symbol.Left() * fx), qRound(symbol.Top() * fy));
            if (std::size_t(s) < m_window.SymbolPlaces.size()) {
                auto &row = m_window.SymbolPlaces[std::size_t(s)];
                // The loaded places are scaled along with the symbols, since fieldPlaces compares
                // the two.
                row[1] = float(row[1] * fx);
                row[2] = float(row[2] * fy);
            }
        }
    }
    // Recorded at once, so that a second call at the same scale finds a factor of 1 and moves
    // nothing.
    m_placedScaleX = m_window.FieldScaleX;
    m_placedScaleY = m_window.FieldScaleY;
    if (m_leftTab) {
        m_leftTab = false;
        imgInfielder[0]->setVisible(true);
        lblPlenk2->setVisible(true);
    }
}

// --- what the team window and its tool icons ask ---

void PlaybookView::ShowPlaySymbols(int kind)
{
    const int listIndex = kind == 0 ? cmbNumber[0]->ListIndex() : kind == 1 ? cmbNumber[1]->ListIndex() : -1;
    const auto shown = playSymbolsShown(kind, listIndex, chkQuiz[0]->Value() != CheckBox::Unchecked);
    for (int s = 0; s <= MaxSymbol; ++s) {
        // This asks whether there is an answer for the symbol, not whether the answer is yes: an
        // entry holding false passes and hides the symbol, an empty one leaves it as it is.
        if (shown[s])
            imgInfielder[std::size_t(s)]->setVisible(*shown[s]);
    }
}

void PlaybookView::showSymbols()
{
    // The ball is shown by hand because playSymbolsShown never turns it on. It goes first, as the
    // players list hides it again when no count is chosen.
    imgInfielder[0]->setVisible(true);
    ShowPlaySymbols(0);
    ShowPlaySymbols(1);
}

void PlaybookView::teamWindowClosing()
{
    // With one play or none in the list, closing the window writes no file.
    if (Combo2[2]->ListCount() > 1)
        SavePlaybookFile();
}

void PlaybookView::leavePlaybook()
{
    // The hooks are empty when the tab is installed without its other parts, so each is tested
    // before it is called. The demonstration stops first, before the symbols are hidden.
    if (stopDemonstration)
        stopDemonstration();
    if (closeStyleSelector)
        closeStyleSelector();
    // While the button reads "Off" the lines are on the field; pressing it takes them away before
    // the field goes to the other tab.
    if (cmdSave[2]->Caption() == QLatin1String("Off"))
        cmdSave_Click(2);
    // The field serves the Line Up tab too: the playbook's symbols leave with the tab.
    for (int s = 0; s <= MaxSymbol; ++s)
        imgInfielder[std::size_t(s)]->setVisible(false);
    hideReadouts();
    lblPlenk2->setVisible(false);
    m_leftTab = true;
    // A full copy of the loaded places, so that whatever happens to the window's table on the
    // other tab, showStepAgain can put back the ones that unsaved edits are compared with.
    m_placesAtLeave = m_window.SymbolPlaces;
}

QString PlaybookView::fieldPictureName() const
{
    return frmTeamsOpen::playbookFieldPicture(chkQuiz[4]->Value() != CheckBox::Unchecked,
                                              chkQuiz[1]->Value() != CheckBox::Unchecked);
}

void PlaybookView::lblPlenk_DblClick(int index)
{
    if (index == 2) {
        if (editTitle)
            editTitle();
    } else if (runDemonstration) {
        runDemonstration();
    }
}

PictureBox *PlaybookView::playSymbol(int s)
{
    // Null for a number that is no symbol, the two marked pictures included. The view keeps
    // ownership; callers only borrow the pointer.
    return isSymbol(s) ? imgInfielder[std::size_t(s)].get() : nullptr;
}

int PlaybookView::stepCount() const
{
    return Combo2[0]->ListCount();
}

int PlaybookView::shownStep() const
{
    return Combo2[0]->ListIndex();
}

int PlaybookView::selectedPlayNumber() const
{
    const int index = Combo2[2]->ListIndex();
    // The play's own number, which can differ from its position in the list; -1 when nothing is
    // chosen.
    return index < 0 ? -1 : Combo2[2]->ItemData(index);
}

QString PlaybookView::playListText() const
{
    return Combo2[2]->Text();
}

bool PlaybookView::noPlays() const
{
    return Combo2[2]->ListCount() == 0;
}

// Records where the field's contents came from, apart from what the lists have selected, so that a
// save asked for after the selection has moved still goes to the right step. The play's tag is
// taken from the list, so the play must be selected before this is called.
void PlaybookView::setLoadedTags(int stepIndex)
{
    Combo2[0]->setTag(QString::number(stepIndex));
    Combo2[2]->setTag(QString::number(Combo2[2]->ListIndex()));
}

bool PlaybookView::shownStepStored() const
{
    return m_stepFound;
}

bool PlaybookView::saveLoadedStep()
{
    // The result is read from the caption rather than from the save: while it still reads "SAVE",
    // the edits are pending and the caller should not load over them.
    SavePendingStep();
    return !playDirty();
}

// Fills the controls and SymbolPlaces only. The symbols stay where they are and the loaded tags
// keep their old values until the caller moves the one and sets the other, as
// PlaybookScaleHost::selectStep does.
bool PlaybookView::loadStep(int playNumber, int stepIndex)
{
    return loadIntoControls(playbookPath(), playNumber, stepIndex);
}

int PlaybookView::speed() const
{
    return HScroll1->Value();
}

QString PlaybookView::animationKey() const
{
    return HScroll1->Tag();
}

void PlaybookView::setAnimationKey(const QString &key)
{
    HScroll1->setTag(key);
}

void PlaybookView::focusSpeedBar()
{
    PassOver([this] { HScroll1->SetFocus(); });
}

bool PlaybookView::mirror() const
{
    return chkQuiz[5]->Value() != CheckBox::Unchecked;
}

void PlaybookView::setMirror(bool on)
{
    chkQuiz[5]->setValue(on ? CheckBox::Checked : CheckBox::Unchecked);
}

void PlaybookView::clearEditorMarker()
{
    // Box 0's Tag carries this marker, while the Tags of boxes 1 and 4 hold stored options, so the
    // three do not collide.
    chkQuiz[0]->setTag(QString());
}

bool PlaybookView::linesOneStepAtATime() const
{
    // With the line panel hidden the answer is no, whichever option is chosen on it.
    return panelLineControl->Visible() && optLines[0]->Value();
}

void PlaybookView::redrawLines()
{
    // The trailing blank counts: at the click the caption differs from the plain "Off" that
    // leavePlaybook tests for. Trimming it would make the two states look alike.
    cmdSave[2]->setCaption(QStringLiteral("Off "));
    cmdSave_Click(2);
}

void PlaybookView::showOrganizer()
{
    if (showPlayOrganizer)
        showPlayOrganizer();
}

void PlaybookView::Image6_Click()
{
    panelLineControl->setVisible(false);
}

void PlaybookView::chkQuiz_Click(int index)
{
    // Box 0 is part of the play and marks it as changed; box 5 only renames the animation's label.
    // The rest go to the hook and do nothing while it is empty.
    if (index == 0) {
        ShowPlaySymbols(0);
        setDirty(true);
    } else if (index == 5) {
        lblAnimate->setCaption(mirror() ? QStringLiteral("Mirror") : QStringLiteral("Animate"));
    } else if (optionChanged) {
        optionChanged(index);
    }
}

// --- placing symbols ---

void PlaybookView::hideReadouts()
{
    for (auto &label : lblxy)
        label->setVisible(false);
}

void PlaybookView::setReadouts(float x, float y)
{
    lblxy[0]->setCaption(QStringLiteral(" X: ") + readout(x));
    lblxy[1]->setCaption(QStringLiteral(" Y: ") + readout(y));
}

void PlaybookView::imgInfielder_MouseDown(int index, int button, int x, int y)
{
    if (!isSymbol(index))
        return;
    for (auto &label : lblxy) {
        label->setVisible(true);
        label->widget()->raise();
    }
    // Emptied at each press, which lets lblxy_DragOver move the readouts aside once during the
    // drag that may follow.
    lblxy[0]->setTag(QString());
    const bool playbook = m_window.playbookMode();
    if (playbook && !animationRunning())
        imgInfielder[0]->setVisible(true);
    // Off the Playbook tab a press on an icon is a press on the line-up box of its index.
    if (!playbook) {
        if (TeamLineupView *lineup = m_window.lineupView())
            lineup->fieldIconPressed(index, button);
        return;
    }
    // The line-up's boxes and bench are shut so that they take no part in the drag. Each way a
    // press can end must lead to enableAfterDrop, or they stay shut.
    for (auto &box : m_window.lblFieldPosition)
        box->setEnabled(false);
    m_window.lblBench->setEnabled(false);
    // The point inside the symbol, in twips, where it was taken hold of. It serves the readouts,
    // the drop of a symbol on itself and the hot spot of the drag picture.
    m_dragOffset = QPoint(x, y);
    m_dragSymbol = index;
    // Lets startQtDrag tell a drag that ended on a target from one that was given up.
    m_dropped = false;
    // The crosshair is no part of the step: moving it leaves the step as saved.
    if (index != Crosshair)
        setDirty(true);
    // With the style selector open, a single press does the work of a double click, so the user
    // can go from symbol to symbol without closing it.
    if (styleSelectorShown && styleSelectorShown()) {
        imgInfielder_DblClick(index);
    } else {
        for (int s = 0; s <= MaxSymbol; ++s)
            imgInfielder[std::size_t(s)]->setBorderStyle(0);
    }
}

void PlaybookView::imgInfielder_DragOver(int index, bool symbolDragged, int x, int y, int state)
{
    if (!isSymbol(index))
        return;
    const PictureBox &target = *imgInfielder[std::size_t(index)];
    const PictureBox &dragged = *imgInfielder[std::size_t(m_dragSymbol)];
    // Over its own picture a symbol keeps the point it was held by; over another it is centred on
    // the pointer. With the target at 3000, the pointer 200 inside it and a hold at 50, the first
    // reads 3150; the second, for a symbol 300 wide, reads 3050.
    if (symbolDragged && index == m_dragSymbol)
        setReadouts(float(target.Left() + x - m_dragOffset.x()), float(target.Top() + y - m_dragOffset.y()));
    else
        setReadouts(float(target.Left() + x - dragged.Width() / 2.0), float(target.Top() + y - dragged.Height() / 2.0));
    if (!symbolDragged)
        imgInfielder[std::size_t(index)]->setBorderStyle(state == PlayDragState::Leave ? 0 : 1);
    imgInfielder_MouseMove(index);
}

void PlaybookView::Image1_DragOver(int x, int y)
{
    const PictureBox &dragged = *imgInfielder[std::size_t(m_dragSymbol)];
    // The corner that Image1_DragDrop would give the symbol here: with the pointer at 3000 and a
    // width of 300, X reads 2850.
    setReadouts(float(x - dragged.Width() / 2.0), float(y - dragged.Height() / 2.0));
}

void PlaybookView::lblxy_DragOver()
{
    // Once per press only. The readouts jump to the other side when a symbol is dragged over them;
    // without this mark they could jump back and forth while the drag goes on.
    if (!lblxy[0]->Tag().isEmpty())
        return;
    const bool atLeft = lblxy[0]->Left() == 100 || lblxy[1]->Left() == 100;
    for (auto &label : lblxy)
        label->setLeft(atLeft ? m_window.panelField->Width() - label->Width() - 200 : 100);
    lblxy[0]->setTag(QStringLiteral("Y"));
}

void PlaybookView::centerDragged(double left, double top)
{
    PictureBox &dragged = *imgInfielder[std::size_t(m_dragSymbol)];
    // Takes the wanted centre and moves the corner. The ball, 165 by 225, centred on 3000, 2000
    // gets 2917.5 and 1887.5, which round to 2918 and 1888.
    dragged.Move(qRound(left - dragged.Width() / 2.0), qRound(top - dragged.Height() / 2.0));
}

// Undoes what the press shut. It may run twice for one drag, from the drop and again from
// imgInfielder_MouseUp, which changes nothing more.
void PlaybookView::enableAfterDrop()
{
    for (auto &box : m_window.lblFieldPosition)
        box->setEnabled(true);
    m_window.lblBench->setEnabled(true);
    for (int s = 0; s <= MaxSymbol; ++s)
        imgInfielder[std::size_t(s)]->setEnabled(true);
}

void PlaybookView::imgInfielder_DragDrop(int index, bool symbolDragged, int x, int y)
{
    if (!isSymbol(index))
        return;
    m_dropped = true;
    if (symbolDragged) {
        PictureBox &dragged = *imgInfielder[std::size_t(m_dragSymbol)];
        const PictureBox &target = *imgInfielder[std::size_t(index)];
        if (index == m_dragSymbol) {
            // The pointer is measured inside the symbol's own picture, so only the difference
            // counts: held at 50 and let go at 130, the symbol moves 80 twips to the right.
            dragged.Move(dragged.Left() + x - m_dragOffset.x(), dragged.Top() + y - m_dragOffset.y());
        } else if (index == Crosshair) {
            // Dropped on the crosshair: centred on it, at the place it marks from another step.
            const PictureBox &mark = *imgInfielder[Crosshair];
            centerDragged(mark.Left() + mark.Width() / 2.0, mark.Top() + mark.Height() / 2.0);
        } else if (m_dragSymbol == Crosshair) {
            // The crosshair snaps onto the player it is dropped on.
            centerDragged(target.Left() + target.Width() / 2.0, target.Top() + target.Height() / 2.0);
        } else {
            // The pointer's place inside the target plus the target's corner gives its place on
            // the field.
            centerDragged(target.Left() + x, target.Top() + y);
        }
    }
    enableAfterDrop();
}

void PlaybookView::Image1_DragDrop(bool symbolDragged, int x, int y)
{
    m_dropped = true;
    enableAfterDrop();
    for (auto &box : m_window.lblFieldPosition)
        box->setBorderStyle(0);
    if (symbolDragged)
        centerDragged(x, y);
}

void PlaybookView::lblPlenk_DragDrop(int index, bool symbolDragged, int x, int y)
{
    // The title (2) belongs to this view, the two logos to the team window; another index gives no
    // label, and nothing is moved.
    const Label *label = index == 2 ? lblPlenk2.get() : index == 0 || index == 1 ? m_window.lblPlenk[index].get()
                                                                               : nullptr;
    // The line-up's boxes are not opened here: imgInfielder_MouseUp, which startQtDrag calls once
    // the drag is over, does that.
    m_dropped = true;
    if (label && symbolDragged)
        centerDragged(label->Left() + x, label->Top() + y);
}

void PlaybookView::Image1_MouseDown(int button)
{
    // On either tab that shows the field.
    if (!(button & MouseButton::Right) || !m_window.panelField->Visible())
        return;
    if (QMenu *menu = m_app.mainmenu().menuFile[2]->submenu())
        menu->popup(QCursor::pos());
}

void PlaybookView::imgInfielder_MouseUp(int)
{
    // A player clicked and let go without a drag ends the press as a drop does: the line-up's
    // boxes and bench, shut for the drag, took no click and no drop on the Line Up tab after.
    enableAfterDrop();
    hideReadouts();
}

void PlaybookView::imgInfielder_MouseMove(int index)
{
    QString text;
    if (index == 0)
        text = QStringLiteral("Ball");
    else if (index == Crosshair)
        text = QStringLiteral("Drag crosshair on player to align positions between steps");
    else if (index > 0 && index <= MaxSymbol)
        text = QStringLiteral("(") + m_window.SymbolLineSettings[std::size_t(index)][2] +
               QStringLiteral(") Click to move.  Double click to change line ends and numbers");
    else
        return;
    setStatus(text + QStringLiteral(":"));
}

void PlaybookView::imgInfielder_DblClick(int index)
{
    // Turns away the crosshair, which passes isSymbol but is neither marked nor styled.
    if (index < 0 || index > MaxSymbol)
        return;
    MarkFieldPosition(index);
    if (showStyleSelector)
        showStyleSelector(index);
}

// Keeps at most one symbol marked. The old one gets its plain picture back before the new one is
// marked, so marking the same symbol twice leaves it marked. With 5 marked and p 14, 5 is redrawn
// as an attacker, the Tag becomes "14" and 14 takes the marked defender. The ball is never drawn
// marked, so 0 simply clears the mark.
void PlaybookView::MarkFieldPosition(int p)
{
    bool ok = false;
    const int previous = NumText::CInt(NumText::Val(imgInfielder[MarkedDefender]->Tag()), &ok);
    if (ok && previous > 0 && previous <= MaxSymbol)
        imgInfielder[std::size_t(previous)]->setPicture(symbolPicture(lookOf(previous)));
    imgInfielder[MarkedDefender]->setTag(QString::number(p));
    if (p > 0 && p <= MaxSymbol)
        imgInfielder[std::size_t(p)]->setPicture(imgInfielder[p <= PlayersPerSide ? MarkedAttacker : MarkedDefender]->Picture());
}

void PlaybookView::cmbNumber_Click(int index)
{
    // The list's index doubles as the kind: 0 for players, 1 for cones. A load that changes the
    // list can come through here too, which is one reason loadIntoControls resets the save caption
    // at its end.
    ShowPlaySymbols(index);
    setDirty(true);
}

// --- the Qt drag ---

void PlaybookView::startQtDrag(int symbol)
{
    // The press is used up, so further mouse moves cannot start a second drag.
    m_pressSymbol = -1;
    QWidget *from = imgInfielder[std::size_t(symbol)]->widget();
    // exec below runs its own event loop until the button is let go, and the window may be closed
    // meanwhile. This pointer turns null if the view is destroyed, and then no member may be
    // touched.
    QPointer<PlaybookView> self(this);
    // Qt deletes the drag object when the drag is done, and the data with it, so neither is
    // deleted here.
    auto *drag = new QDrag(from);
    auto *data = new QMimeData;
    data->setData(QLatin1String(DragMime), QByteArray::number(symbol));
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(imgInfielder[std::size_t(symbol)]->Picture()));
    // The press offset is in twips, the hot spot in pixels.
    drag->setHotSpot(QPoint(twipsToPixels(m_dragOffset.x()), twipsToPixels(m_dragOffset.y())));
    drag->exec(Qt::MoveAction);
    if (self)
        guardedRun(m_app, [&] {
            if (!m_dropped)
                enableAfterDrop();
            // The button's release belongs to the drag and may not reach the symbol, so the end of
            // the press is carried out by hand.
            imgInfielder_MouseUp(symbol);
        });
}

bool PlaybookView::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();
    // Every other event is passed on untouched, as this filter sits on widgets that also need
    // their mouse and paint events.
    if (!widget || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
                    type != QEvent::Drop))
        return false;
    int symbol = -1;
    for (int s = 0; s <= Crosshair; ++s) {
        if (isSymbol(s) && widget == imgInfielder[std::size_t(s)]->widget())
            symbol = s;
    }
    QPoint at;
    bool carried = false;
    // A leave event carries neither data nor position and is no QDropEvent, so the cast below is
    // valid for the other three types only.
    if (type != QEvent::DragLeave) {
        auto *drop = static_cast<QDropEvent *>(event);
        carried = dragSourceOf(drop->mimeData()) >= 0;
        if (!carried)
            return false;
        // Accepting the enter event is what makes Qt go on to send the moves and the drop to this
        // widget.
        drop->acceptProposedAction();
        // The position is relative to the widget under the pointer, hence the handlers that add
        // the target's corner.
        at = QPoint(pixelsToTwips(drop->position().toPoint().x()), pixelsToTwips(drop->position().toPoint().y()));
    }
    const int state = type == QEvent::DragEnter   ? PlayDragState::Enter
                      : type == QEvent::DragLeave ? PlayDragState::Leave
                                                  : PlayDragState::Over;
    guardedRun(m_app, [&] {
        const bool onReadout = widget == lblxy[0]->widget() || widget == lblxy[1]->widget();
        int logo = -1;
        if (widget == lblPlenk2->widget())
            logo = 2;
        for (int k = 0; k < 2; ++k) {
            if (widget == m_window.lblPlenk[k]->widget())
                logo = k;
        }
        // A drop on a readout moves nothing: m_dropped stays false, and startQtDrag reopens the
        // line-up's boxes itself.
        if (type == QEvent::Drop) {
            if (symbol >= 0)
                imgInfielder_DragDrop(symbol, carried, at.x(), at.y());
            else if (logo >= 0)
                lblPlenk_DragDrop(logo, carried, at.x(), at.y());
            else if (!onReadout)
                Image1_DragDrop(carried, at.x(), at.y());
        } else if (symbol >= 0) {
            imgInfielder_DragOver(symbol, true, at.x(), at.y(), state);
        } else if (onReadout) {
            if (state != PlayDragState::Leave)
                lblxy_DragOver();
        } else if (state != PlayDragState::Leave && logo < 0) {
            Image1_DragOver(at.x(), at.y());
        }
    });
    // The event ends here and does not reach the widget's own drag handling.
    return true;
}

void installPlaybookSubsystem(App &app, PlaybookParts parts)
{
    // Registers a maker rather than a view, so each team window gets its own. The parts are
    // captured by value because the maker is called after this function has returned.
    app.record<TeamPlaybookViews>().make = [parts](App &a,
                                                   frmTeamsOpen &window) -> std::unique_ptr<TeamPlaybookView> {
        auto view = std::make_unique<PlaybookView>(a, window);
        if (parts == PlaybookParts::All) {
            // Runs on a finished view: installScaleDialogs finds the team window as the view's
            // parent, which the constructor has set.
            installScaleDialogs(a, *view);
            installLinesAndOptions(a, *view);
            installPlaybookMenus(a, *view);
        }
        return view;
    };
    // These two belong to the program as a whole, so they are installed once here and not again
    // for each window.
    if (parts == PlaybookParts::All) {
        installWorksheetFormations(app);
        wirePlaybookMenuItems(app);
    }
}
