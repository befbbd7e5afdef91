/*
 * Keeps the live scoring window's controls in proportion to its size and answers several view,
 * font and help menu items. RecordControlLayout takes one snapshot of positions, sizes and fonts
 * together with the base panel size, and factorX and factorY compare the present face with that
 * base. Form_Resize has ScaleControls apply the snapshot, then corrects whatever plain scaling
 * cannot place: the field marks, the lists, the player rows and the logs that share one area. The
 * snapshot has to exist first, since a resize before it does nothing. Many of the later steps in
 * Form_Resize read edges set by earlier ones, so their order matters.
 */
#include "live/frmlivegame.h"

#include "live/spots.h"
#include "platform/filenames.h"
#include "platform/gridmodel.h"
#include "platform/gridview.h"
#include "platform/launcher.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {
// Rounds to the nearest whole twip instead of cutting off: 1.5 times a recorded 333 is 499.5 and
// gives 500.
int twipsOf(double v)
{
    return int(std::lround(v));
}
} // namespace

// The ratio of the face's present width to the width at recording: a base of 12000 twips and a
// face of 15000 give 1.25. Until a layout is recorded it is 1, so callers can multiply or divide
// by it at any time.
double frmLiveGame::factorX() const
{
    if (!m_layoutRecorded || BaseScaleWidth <= 0)
        return 1;
    return pixelsToTwips(face->width()) / BaseScaleWidth;
}

// The height's ratio is separate from the width's, so a window stretched one way distorts the
// boxes. Font sizes follow this one alone.
double frmLiveGame::factorY() const
{
    if (!m_layoutRecorded || BaseScaleHeight <= 0)
        return 1;
    return pixelsToTwips(face->height()) / BaseScaleHeight;
}

// Takes the sizes that later scaling starts from. m_controls has to be filled by then: wireLists,
// for one, adds its two quick-pick boxes to it, and a control added afterwards is not scaled. A
// second call on an already scaled window would make the scaled sizes the new base.
void frmLiveGame::RecordControlLayout()
{
    m_layout.clear();
    for (Control *c : m_controls) {
        LayoutEntry e;
        e.control = c;
        PassOver([&] {
            e.left = c->Left();
            e.top = c->Top();
            e.width = c->Width();
            e.height = c->Height();
            e.fontSize = c->FontSize();
        });
        e.combo = dynamic_cast<ComboBox *>(c) != nullptr;
        m_layout.push_back(e);
    }
    // The events grid is recorded through its own twips calls and its model's font size. The
    // filled widget field marks this entry, and ScaleControls uses it to tell the grid from the
    // ordinary controls.
    LayoutEntry grid;
    grid.widget = GridEvents;
    grid.left = GridEvents->leftTwips();
    grid.top = GridEvents->topTwips();
    grid.width = GridEvents->widthTwips();
    grid.height = GridEvents->heightTwips();
    grid.fontSize = GridEvents->model().fontSize();
    m_layout.push_back(grid);
    BaseScaleWidth = Panel3D4.Width();
    BaseScaleHeight = Panel3D4.Height();
    if (BaseScaleWidth <= 0 || BaseScaleHeight <= 0)
        BaseScaleWidth = BaseScaleHeight = 1;
    // Set last: until then both factors answer 1 and Form_Resize returns at once.
    m_layoutRecorded = true;
}

// Computes from the recorded values and not from the present ones, so rounding does not build up
// over many resizes. It also overwrites adjustments made to a recorded control since, which is why
// Form_Resize makes its corrections after this call.
void frmLiveGame::ScaleControls()
{
    if (isMinimized())
        return;
    const double fx = factorX(), fy = factorY();
    for (const LayoutEntry &e : m_layout) {
        if (e.widget) {
            GridView *grid = GridEvents;
            PassOver([&] { grid->setGeometryTwips(twipsOf(fx * e.left), twipsOf(fy * e.top), twipsOf(fx * e.width),
                                                  twipsOf(fy * e.height)); });
            // The floor of 1 keeps the grid's font size valid however small the window becomes.
            PassOver([&] { grid->model().setFontSize(std::max(1.0, fy * e.fontSize)); });
            continue;
        }
        Control &c = *e.control;
        PassOver([&] { c.setLeft(twipsOf(fx * e.left)); });
        PassOver([&] { c.setTop(twipsOf(fy * e.top)); });
        PassOver([&] { c.setWidth(twipsOf(fx * e.width)); });
        // A combo box skips the scaled height here; its height is read from the size hint further
        // down, once the new font size is set.
        if (!e.combo)
            PassOver([&] { c.setHeight(twipsOf(fy * e.height)); });
        if (e.fontSize > 0)
            PassOver([&] { c.setFontSize(fy * e.fontSize); });
        // A combo box is as tall as its font makes it, and the boxes matched to it follow.
        if (e.combo)
            PassOver([&] { c.setHeight(pixelsToTwips(c.widget()->sizeHint().height())); });
    }
}

// Lays the whole window out again for its present size. The steps go from the general scaling to
// the single corrections, and moving one ahead of the step whose edges it reads would place it by
// the old size.
void frmLiveGame::Form_Resize()
{
    if (isMinimized() || m_resizing || !m_layoutRecorded)
        return;
    // Moving and sizing controls below can bring another resize; the flag turns that inner call
    // away until this one has finished.
    m_resizing = true;
    const double fx = factorX(), fy = factorY();
    // The panels fill the face first, so the factors hold for everything on them.
    const double lineX = m_firstDownX / fx;
    // The marks' depths must be read before ScaleControls moves them.
    const double ballTop = imgBall.Top(), spotTop = imgSpot.Top();
    // The old vertical factor is worked out from the field panel's height before scaling. A height
    // of 3690 gives 2, so a ball at top 600 goes to 600 / 2 * 1.5 = 450 when the new factor is
    // 1.5. An empty panel counts as 1 to avoid dividing by zero.
    const double oldFy = panelField.Height() > 0 ? panelField.Height() / 1845.0 : 1;
    ScaleControls();
    PassOver([&] { Panel3D4.Move(0, 0, pixelsToTwips(face->width()), pixelsToTwips(face->height())); });
    PassOver([&] { Panel3D2.Move(0, 0, Panel3D4.Width(), Panel3D4.Height()); });
    PassOver([&] {
        m_firstDownX = lineX * fx;
        line1stDown.setLeft(twipsOf(m_firstDownX) - line1stDown.Width() / 2);
    });
    PassOver([&] {
        // The scaled font is capped at 8, so a large window gives the grid more room and not
        // larger text.
        if (GridEvents->model().fontSize() > 8)
            GridEvents->model().setFontSize(8);
    });
    // The marks stand on their spots' yard lines at the new width, at the same depth.
    PassOver([&] {
        placeImageAt(imgSpot, spotToFieldPosition(txtLocation[0]->Text(), fieldLength()));
        placeImageAt(imgBall, spotToFieldPosition(txtLocation[1]->Text(), fieldLength()));
        imgSpot.setTop(twipsOf(spotTop / oldFy * fy));
        imgBall.setTop(twipsOf(ballTop / oldFy * fy));
    });
    PassOver([&] { lstPlayResults.setHeight(lstPlayResults.Height() + 50); });
    // A chosen field size is applied again on top of the scaling, and before the result list is
    // placed, because the list hangs from the field panel's lower edge.
    if (mnuFieldSize[1]->Checked())
        PassOver([&] { mnuFieldSize_Click(1); });
    PassOver([&] {
        lstPlayResults.setTop(panelField.Top() + panelField.Height() + 10);
        Label7.setTop(lstPlayResults.Top() - Label7.Height() - 50);
    });
    PassOver([&] {
        VScrollLocation[0]->setHeight(txtLocation[0]->Height());
        VScrollLocation[1]->setHeight(txtLocation[1]->Height());
        VScrollLocation[3]->setHeight(txtYards.Height());
    });
    PassOver([&] {
        for (Label *zone : {&Shape2, &Shape3}) {
            zone->setTop(panelField.Top() + Shape1.Top());
            zone->setHeight(Shape1.Height());
        }
        imgField.setTop(Shape1.Top() + 5);
    });
    PassOver([&] {
        // choiceList_LostFocus closes these lists to the height in their Tag, so the Tag has to
        // hold the closed height at the new size. That method turns a stored height above 600 into
        // 500; 480 is used as it is.
        cmbFormation.setTag(QString::number(cmbFormation.Height()));
        cmbDefense.setTag(QString::number(cmbDefense.Height()));
    });
    PassOver([&] {
        // The side with the ball has its period scores at the left edge and the other side's start
        // at the second first-downs box, the same arrangement the team swap makes.
        if (offenceSide() == QLatin1String("1")) {
            PicScorebyPeriod[0]->setLeft(txtFirstDowns[1]->Left());
            PicScorebyPeriod[1]->setLeft(0);
        } else if (offenceSide() == QLatin1String("0")) {
            PicScorebyPeriod[0]->setLeft(0);
            PicScorebyPeriod[1]->setLeft(txtFirstDowns[1]->Left());
        }
    });
    PassOver([&] {
        // These boxes and the events grid take the result list's left edge and width, so they line
        // up in one column.
        const int left = lstPlayResults.Left(), width = lstPlayResults.Width();
        for (Control *c : std::initializer_list<Control *>{txtHistory[0].get(), txtHistory[1].get(),
                                                           txtHistory[2].get(), &lstPenalty, &txtStatus,
                                                           &lblDriveHistory}) {
            c->setLeft(left);
            c->setWidth(width);
        }
        GridEvents->setLeftTwips(left);
        GridEvents->setWidthTwips(width);
    });
    PassOver([&] {
        Label1[15]->setWidth(txtPossession[0]->Width());
        Label1[15]->setLeft(txtPossession[0]->Left());
    });
    lblVideo.setVisible(false);
    if (GridEvents->model().rows() < 2)
        PassOver([&] {
            grpPlayType[1]->setValue(true);
            grpPlayType[3]->setValue(true);
        });
    PassOver([&] {
        // The caption over the yards after the catch grows with the height, its room only with
        // the width: it is widened to its text, up to the panel's edge, so that it shows whole.
        const int needed = pixelsToTwips(lblYAC.widget()->sizeHint().width());
        const int room = Panel3D2.Width() - lblYAC.Left();
        // Only widens. With text needing 900, a width of 700 becomes 900 if there is room for
        // 1000, but 800 if there is room for only 800; a caption already wide enough is left
        // alone.
        if (lblYAC.Width() < needed && room > lblYAC.Width())
            lblYAC.setWidth(std::min(needed, room));
    });
    PassOver([&] {
        // The play's and the players' boxes, their captions beside them. They take the roster
        // list's one-line height at this size: the list itself is left as tall as the player
        // box was plus 15 each time a player is picked from it, so its own height grew the boxes
        // at every resize after a pick, over the quarter headings beneath them.
        const auto designed = std::find_if(m_layout.begin(), m_layout.end(),
                                           [this](const LayoutEntry &e) { return e.control == cmbTeam[0].get(); });
        // With a recorded height of 300 and a factor of 1.5 the line is 450, and the boxes below
        // become 470. Without a recorded entry the list's present height has to do.
        const int rosterLine = designed != m_layout.end() ? twipsOf(fy * designed->height) : cmbTeam[0]->Height();
        txtBallCarrier.setHeight(rosterLine + 20);
        for (Control *c : std::initializer_list<Control *>{&lblCarriedBy, &txtPlay, &txtQB})
            c->setHeight(txtBallCarrier.Height());
        lblPlay.setHeight(txtPlay.Height());
        lblQB.setHeight(txtQB.Height());
        // The three rows are chained from the quarterback's label down, each overlapping the one
        // above a little. With that label at 1000 and rows 470 high, the carrier's row starts at
        // 1450 and the play's at 1910. The heights must therefore be set before the tops.
        txtQB.setTop(lblQB.Top());
        lblCarriedBy.setTop(lblQB.Top() + lblQB.Height() - 20);
        txtBallCarrier.setTop(lblCarriedBy.Top());
        lblPlay.setTop(lblCarriedBy.Top() + lblCarriedBy.Height() - 10);
        txtPlay.setTop(lblPlay.Top());
        txtBallCarrier.setWidth(cmbTeam[0]->Width() + 10);
        txtQB.setWidth(cmbTeam[0]->Width() + 10);
        txtPlay.setWidth(cmbPlay[0]->Width() + 10);
        for (auto &play : cmbPlay) {
            play->setLeft(txtPlay.Left());
            play->setTop(txtPlay.Top());
            // A play list's height is its open list's: the scaling leaves it as the last size
            // made it, so a closed list would keep a larger size's height over the rows below.
            // Closed it matches its box again; open it fills the new room down the panel.
            if (play->widget()->window()->focusWidget() == play->widget())
                dropList(*play);
            else
                play->setHeight(txtPlay.Height() + 15);
        }
        // The three arrays are matched by index: tackle box k and its caption stand level with the
        // quarterback, ball carrier or play row of the same k.
        const std::array<TextBox *, 3> rows = {&txtQB, &txtBallCarrier, &txtPlay};
        const std::array<Label *, 3> captions = {&lblTackle1, &lblTackle2, &lblTurnover};
        const std::array<Label *, 3> beside = {&lblQB, &lblCarriedBy, &lblPlay};
        for (size_t k = 0; k < 3; ++k) {
            txtTackle[k]->setHeight(rows[k]->Height());
            txtTackle[k]->setTop(rows[k]->Top());
            txtTackle[k]->setWidth(cmbTeam[0]->Width());
            captions[k]->setHeight(lblCarriedBy.Height());
            captions[k]->setTop(beside[k]->Top());
        }
    });
    PassOver([&] { cmbLookupForms.setHeight(cmbFormation.Height()); });
    PassOver([&] {
        // The scroll range and the Tag take the width as laid out, before the image's own factor
        // is applied. At a width of 10000 and a factor of 1.1 the maximum is 20000, the Tag 10000
        // and the value 11000. A factor of 0 or less, or of 1.2 or more, leaves the width
        // unchanged.
        HScroll1.setMin(0);
        HScroll1.setMax(2 * imgField.Width());
        const int laidOut = imgField.Width();
        const double factor = NumText::Val(imgField.Tag());
        if (factor > 0 && factor < 1.2)
            imgField.setWidth(twipsOf(imgField.Width() * factor));
        HScroll1.setTag(QString::number(laidOut));
        HScroll1.setValue(imgField.Width());
    });
    PassOver([&] { Shape3.setLeft(panelField.Left() + panelField.Width() - 20); });
    PassOver([&] {
        pctStats[2]->Move(panelField.Left(), panelField.Top() + 20, panelField.Width(), lblReturn.Height());
    });
    PassOver([&] {
        const int top = lstPlayResults.Top() + lstPlayResults.Height() + 30;
        // The status box's lower edge is the floor for the whole area and must be read before the
        // box is moved. With top at 5030, bottom at 9030 and a title 300 high, the grid and logs
        // start at 5330 and are 3700 high, while the status box and penalty list take the full
        // 4000. Where no room is left the heights stop at 0.
        const int bottom = txtStatus.Top() + txtStatus.Height();
        GridEvents->setTopTwips(top + lblDriveHistory.Height());
        GridEvents->setHeightTwips(std::max(0, bottom - top - lblDriveHistory.Height()));
        txtStatus.setTop(top);
        txtStatus.setHeight(std::max(0, bottom - top));
        for (auto &log : txtHistory) {
            log->setTop(top + lblDriveHistory.Height());
            log->setHeight(std::max(0, bottom - top - lblDriveHistory.Height()));
        }
        lblDriveHistory.setTop(top);
        lstPenalty.setTop(top);
        lstPenalty.setHeight(std::max(0, bottom - top));
    });
    PassOver([&] {
        if (pctStats[0]->Visible())
            FitAnalysisGridColumns();
    });
    // The field and then the first down line are drawn last, when the panel and image have their
    // final sizes.
    PassOver([&] { drawField(); });
    PassOver([&] { PlaceFirstDownLine(); });
    m_resizing = false;
}

// Lays the window out again, then switches the play lists between two heights so that each one
// really changes size. The last pass must be the 15, the closed height that the resize and
// cmbPlay_LostFocus use.
void frmLiveGame::mnuRedraw_Click()
{
    Form_Resize();
    update();
    for (const int extra : {50, 15, 50, 15})
        for (auto &play : cmbPlay)
            PassOver([&] { play->setHeight(txtPlay.Height() + extra); });
}

// Offers the first log's font as the starting choice and gives the chosen one to every log box, so
// the logs look alike afterwards. Cancelling returns no choice and changes nothing.
void frmLiveGame::mnuFonts_Click()
{
    TextBox &log = *txtHistory[0];
    FontChoice initial;
    initial.name = log.FontName();
    initial.size = log.FontSize();
    initial.bold = log.FontBold();
    initial.italic = log.FontItalic();
    initial.underline = log.FontUnderline();
    initial.strikeout = log.widget()->font().strikeOut();
    initial.color = log.ForeColor();
    const std::optional<FontChoice> chosen = m_app.prompts().chooseFont(initial);
    if (!chosen)
        return;
    for (auto &box : txtHistory) {
        box->setFontName(chosen->name);
        box->setFontSize(chosen->size);
        box->setFontBold(chosen->bold);
        box->setFontItalic(chosen->italic);
        box->setFontUnderline(chosen->underline);
        // Strikeout is set on the widget's own font. The copy is taken after the other font
        // settings, because writing back an earlier copy would undo them.
        QFont struck = box->widget()->font();
        struck.setStrikeOut(chosen->strikeout);
        box->widget()->setFont(struck);
        box->setForeColor(chosen->color);
    }
}

void frmLiveGame::mnuHelpScreensize_Click()
{
    m_app.prompts().msgBox(
        QStringLiteral("Drag the corners to adjust the screen size or press the Maximize button in the upper right"),
        Mb::OK);
}

// Only item 1 acts as a check mark; a click on another index does nothing.
void frmLiveGame::mnuTabletMode_Click(int index)
{
    if (index == 1)
        toggle(*mnuTabletMode[1]);
}

// The box follows the check mark, which the team swap also reads to decide whether to bring the
// status box to the front.
void frmLiveGame::mnuStatus_Click()
{
    toggle(*mnuStatus);
    txtStatus.setVisible(mnuStatus->Checked());
}

// The formation, defense, blitz and lookup boxes and clock button 4 take turns: showing the four
// hides the button, and hiding them brings it back.
void frmLiveGame::mnuFormations_Click()
{
    toggle(*mnuFormations);
    const bool on = mnuFormations->Checked();
    for (Control *c : std::initializer_list<Control *>{&cmbFormation, &cmbDefense, &cmbBlitz, &cmbLookupForms})
        c->setVisible(on);
    cmdClock[4]->setVisible(!on);
}

void frmLiveGame::mnuTimer_Click()
{
    toggle(*mnuTimer);
    pctTimer.setVisible(mnuTimer->Checked());
}

// ---------------------------------------------------------------- help

void frmLiveGame::mnuLiveManual_Click()
{
    const QString name = QStringLiteral("livegame.doc");
    const QString folder = m_app.installFolder();
    // The plain path is kept as a fallback so that the message can name it. When the folder holds
    // the manual under another mix of capitals, the name as found there replaces it, which matters
    // on a file system that tells them apart.
    QString path = QDir(folder).filePath(name);
    if (FileNames::existsNoCase(folder, name))
        path = FileNames::find(folder, name);
    // The launcher is asked only when the file exists; a missing file and a failed opening both
    // lead to the same message.
    const bool opened = QFile::exists(path) && m_app.launcher().openDocument(path);
    if (!opened)
        m_app.prompts().msgBox(QStringLiteral("Problem loading help file ") + path
                                   + QStringLiteral("  Try opening this file on your own with Wordpad or MS Word.  Also "
                                                    "view the manual under Start>Programs>Brindlecap>Using Live Game "
                                                    "Scoring for Football"),
                               Mb::OK);
}

void frmLiveGame::mnuAbout_Click()
{
    m_app.prompts().msgBox(
        QStringLiteral("Brindlecap LiveGame\r\rDesigned to automate gathering statistical data during a live game or "
                       "from film.\r\r\rTo use the original game mode scoring just exit this form and enter stats in "
                       "the Game Form.  Automatic QB posting is now functional"),
        Mb::OK);
    m_app.prompts().msgBox(
        QStringLiteral(
            "Live Game will allow you to input stats, play by play for both team.  You can automatically post team "
            "stats for the current team as the game is progressing using the [POST STATS] button\r\r"
            "As you are scoring the game, log files for both team are being created.  The log file for the current "
            "team called UNPOSTED STATS can be edited at any time in the text box if you make any errors.  Do not "
            "delete any delimiters like @, >, : or | which the software needs to post stats correctly.  You can "
            "delete a complete line (play) if necessary.  Once you press [Post Stats] all data in the unposted stats "
            "windows will be entered in the Brindlecap Game Form.  You can press [Post Stats] as many time as you "
            "wish during a game.\r\r"
            "If you have created a team file for your Opponent in Brindlecap press the [Opponent] button and load the "
            "players names.  Otherwise a default team will be used.  After the game is finished you can optionally "
            "open the opponents team file and import their game stats for the game in the Game Form under Games > "
            "Import Stats from LiveGame\r\r"
            "Use the possession arrow to set the first team that will kick off.  You can also use the arrow during "
            "the game to change possession if you make an error in scoring.  Set the direction arrow (under Hash) "
            "for the team currently in possession of the ball.  The arrow will switch automatically during "
            "possession changes.  You can manually swap direction at any time or after each quarter.\r\r"
            "Press the play type buttons on the left and select a result in the box below.  Then use the pull down "
            "list to select the players involved for both teams.  Again, opponent scoring is optional.  For kicks or "
            "punts first choose the play result kick or punt, enter the information and the yards for the kick, "
            "then press submit.  If there is a return enter the return information next."),
        Mb::OK, QStringLiteral("General Scoring Instructions"));
}
