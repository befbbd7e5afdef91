/*
 * Keeps two spots on the football field in step in both directions: as text in the spot boxes and
 * as images on the field panel. Index 0 is the from spot, shown by imgSpot; index 1 is the to
 * spot, shown by imgBall. Typed or stepped text becomes a yard position and then a place for the
 * image, while a drag or tap moves the image first and the DblClick handlers read its centre back
 * into the box. txtLocation_Change works out the yards from both boxes and the side letters in
 * their tags.
 */
#include "live/frmlivegame.h"

#include "live/fielddrawing.h"
#include "live/spots.h"
#include "live/teamabbrev.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"

#include <algorithm>
#include <cmath>

namespace {

// A drag keeps the image's centre on the field panel: the image lies inside the panel, which
// shows only what lies on it, so carried past an edge (into the end zone, over the side line)
// it went out of sight with its spot at the goal line. It stops on the edge, half in view.
double keptOnField(double start, int size, int extent)
{
    // For an image 200 wide on a panel 3000 wide, the near edge may run from -100 to 2900, which
    // keeps the centre between 0 and 3000. The extent must not be negative, as std::clamp needs
    // its lower bound at or below the upper one.
    return std::clamp(start, -size / 2.0, extent - size / 2.0);
}

} // namespace

int frmLiveGame::fieldLength() const
{
    return mnuFieldSize[1]->Checked() ? 80 : 100;
}

double frmLiveGame::twipsPerYard() const
{
    // One scale for every conversion, both ways: the laid-out width of a yard of the panel.
    return 30.0 * factorX();
}

void frmLiveGame::placeImageAt(PictureBox &image, int position)
{
    // The image's place is read back rounded down to the yard (imgBall_DblClick, every move of
    // a drag), so its whole-twip left edge never puts its centre short of the line: rounded to
    // the nearest twip, a ball typed at "35 L" read "34:L" when first moved.
    image.setLeft(int(std::ceil(position * twipsPerYard() - image.Width() / 2.0)));
}

// ---------------------------------------------------------------- the spot boxes

void frmLiveGame::txtLocation_KeyPress(int index, int &keyAscii)
{
    if (keyAscii != KeyCode::Return)
        return;
    // The key is passed by reference, so zeroing it here uses up the Enter.
    keyAscii = 0;
    // Enter ends the entry: a keypad still open for this box goes, or Submit would end it again.
    if (KeypadTarget == txtLocation[size_t(index)].get() && pctKeybrd.Visible()) {
        KeypadTarget = nullptr;
        pctKeybrd.setVisible(false);
    }
    commitSpot(index);
}

// The text is put in its committed form first, because the image is then placed from what the box
// holds, not from what was typed.
void frmLiveGame::commitSpot(int index)
{
    TextBox &box = *txtLocation[size_t(index)];
    PassOver([&] { box.setText(committedSpotText(box.Text(), box.Tag())); });
    PassOver([&] { placeImageAt(index == 1 ? imgBall : imgSpot, spotToFieldPosition(box.Text(), fieldLength())); });
    PassOver([this] {
        if (isVisible())
            cmdClock[0]->SetFocus();
    });
}

void frmLiveGame::txtLocation_Change(int index)
{
    setMediaCommand(QStringLiteral("Media Stop"));
    // Both boxes are passed whichever one changed, since the gain depends on the pair. When no
    // gain is computed, the tags and the yards keep their earlier values.
    const SpotGain gain = spotGain(index, txtLocation[0]->Text(), txtLocation[1]->Text(), txtLocation[0]->Tag(),
                                   txtLocation[1]->Tag(), attackLeft(), fieldLength());
    if (!gain.computed)
        return;
    txtLocation[0]->setTag(gain.fromSide);
    txtLocation[1]->setTag(gain.toSide);
    txtYards.setText(gainText(gain.gain));
    // Cleared after the box is filled, so a computed gain does not count as typed yards.
    m_yardsTyped = false;
}

void frmLiveGame::txtLocation_DblClick(int index)
{
    TextBox &box = *txtLocation[size_t(index)];
    // The side is flipped in the tag before the text is rebuilt from it: "35:L" keeps its 35 and
    // becomes "35:R".
    box.setTag(flippedSide(box.Tag()));
    box.setText(NumText::CStr(NumText::Val(box.Text())) + QLatin1Char(':') + box.Tag());
}

void frmLiveGame::txtLocation_GotFocus(int index)
{
    TextBox &box = *txtLocation[size_t(index)];
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    box.setTag(sideOnFocus(box.Text()));
}

void frmLiveGame::txtLocation_Click(int index)
{
    setMediaCommand(QStringLiteral("Media Stop"));
    if (!tabletMode())
        return;
    TextBox &box = *txtLocation[size_t(index)];
    // panelField_MouseDown and imgSpot_MouseDown compare this pointer with the from box to decide
    // whether the from spot may be moved.
    KeypadTarget = &box;
    txtYards.setText(QStringLiteral("0"));
    for (int i = 0; i < lstPlayResults.ListCount(); ++i)
        if (lstPlayResults.List(i) == QLatin1String("TouchDown") && lstPlayResults.Selected(i))
            lstPlayResults.setSelected(i, false);
    PassOver([&] {
        pctKeybrd.setTop(box.Top() + box.Height() + 50);
        if (index == 0)
            pctKeybrd.setLeft(Shape2.Left() + Shape2.Width() - pctKeybrd.Width() + 100);
        else
            pctKeybrd.setLeft(Shape3.Left() + 100);
    });
    openKeypad(box, true);
    // Text without an L, an empty box included, marks the second side key as the current one.
    const bool left = box.Text().contains(QLatin1Char('L'));
    const QColor face = palette().color(QPalette::Button), window = palette().color(QPalette::Base);
    cmdKeys[0]->setBackColor(left ? window : face);
    cmdKeys[1]->setBackColor(left ? face : window);
    PassOver([this] { cmdKeys[13]->SetFocus(); });
}

void frmLiveGame::txtLocation_KeyDown(int index, int &keyCode, int shift)
{
    // An arrow key is turned into one step of the box's scroll bar, so keys and bar share the code
    // in VScrollLocation_Change. The sign follows the direction of attack.
    if (keyCode == KeyCode::Up)
        VScrollLocation[size_t(index)]->setValue(attackLeft() ? -1 : 1);
    else if (keyCode == KeyCode::Down)
        VScrollLocation[size_t(index)]->setValue(attackLeft() ? 1 : -1);
    // Then, arrows included, the entry panel's shortcut keys.
    cmbTeam_KeyDown(index, keyCode, shift);
}

void frmLiveGame::txtHash_Click(int index)
{
    txtHash[size_t(index)]->setText(nextHashMark(txtHash[size_t(index)]->Text()));
}

void frmLiveGame::VScrollLocation_Change(int index)
{
    ScrollBar &bar = *VScrollLocation[size_t(index)];
    const int step = bar.Value();
    if (step == 0)
        return;
    // The bar serves as a pair of step buttons: it goes back to 0 after every step, so the next
    // press in the same direction is a change again. The quiet setter keeps the reset from
    // arriving here as another step.
    bar.setValueQuiet(0);
    switch (index) {
    case 0:
    case 1: {
        TextBox &box = *txtLocation[size_t(index)];
        const int p = steppedPosition(spotToFieldPosition(box.Text(), fieldLength()), step, attackLeft(), fieldLength());
        placeImageAt(index == 1 ? imgBall : imgSpot, p);
        // Midfield itself counts as the left side: on the 80-yard field 40 gives L and 41 gives R.
        // The tag is set before the text, so the two agree once the new text is in.
        box.setTag(p <= fieldLength() / 2 ? QStringLiteral("L") : QStringLiteral("R"));
        box.setText(fieldPositionToSpot(p, fieldLength()));
        break;
    }
    case 2:
        txtDown_Click();
        break;
    case 3: {
        double yards = NumText::Val(txtYards.Text());
        if (step < 0) {
            // Stepping up from a loss starts at 1, so -4 becomes 1, and going past 110 wraps round
            // to 1. Stepping down stops at 0. Either way the step is passed on to bar 1, which
            // moves the ball as well.
            yards = std::max(0.0, yards) + 1;
            txtYards.setText(yards > 110 ? QStringLiteral("1") : NumText::CStr(yards));
            VScrollLocation[1]->setValue(-1);
        } else {
            yards -= 1;
            txtYards.setText(yards < 0 ? QStringLiteral("0") : NumText::CStr(yards));
            VScrollLocation[1]->setValue(1);
        }
        break;
    }
    case 4: {
        double toGo = NumText::Val(txtToGo.Text()) + (step < 0 ? 1 : -1);
        txtToGo.setText(NumText::CStr(std::max(0.0, toGo)));
        break;
    }
    default:
        break;
    }
}

void frmLiveGame::grpDirection_Click(int index, bool value)
{
    Q_UNUSED(index);
    // A button being switched off is ignored, so a change of direction is handled once, by the
    // button switched on.
    if (!value)
        return;
    // The boxes' text has not changed, but the gain depends on the direction of attack and has to
    // be worked out again.
    PassOver([this] { txtLocation_Change(0); });
    PassOver([this] {
        if (!grpPlayType[3]->Value())
            return;
        const QString moved = kickoffFromText(txtLocation[0]->Text(), attackLeft());
        // This return leaves just the lambda, so the first-down line below is still placed when
        // there is no kickoff spot to move to.
        if (moved.isEmpty())
            return;
        txtLocation[0]->setText(moved);
        txtLocation[0]->setTag(moved.right(1));
        commitSpot(0);
    });
    // Comes last because the line is measured from the from box, which the kickoff step may have
    // just rewritten.
    PassOver([this] { PlaceFirstDownLine(); });
}

void frmLiveGame::PlaceFirstDownLine()
{
    const int yard = firstDownYard(txtLocation[0]->Text(), txtToGo.Text(), attackLeft(), fieldLength());
    m_firstDownX = yard * twipsPerYard();
    line1stDown.setLeft(int(std::lround(m_firstDownX)) - line1stDown.Width() / 2);
    line1stDown.widget()->raise();
    // Raised after the line, so the ball stays on top where the two meet.
    imgBall.widget()->raise();
}

// ---------------------------------------------------------------- the field's images

double frmLiveGame::designDepth(int top) const
{
    // The hash bands are depths of the field as designed (1845 twips high); they grow with the
    // field, so a ball in the middle of a large field is in the middle band.
    const int height = panelField.Height();
    // On a field 2460 high, a top of 1200 becomes 900 in designed depth. A field with no height
    // returns the top unscaled, which avoids dividing by zero.
    return height > 0 ? std::round(top * 1845.0 / height) : top;
}

// Also called after each tap or drag step, so the image must already be in its new place. The yard
// comes from the image's centre, but the hash mark from its top edge.
void frmLiveGame::imgBall_DblClick()
{
    const double centre = imgBall.Left() + imgBall.Width() / 2.0;
    txtLocation[1]->setText(imageSpotText(FieldImage::Ball, centre, twipsPerYard(), fieldLength()));
    txtHash[1]->setText(hashMarkFromTop(designDepth(imgBall.Top()), attackLeft()));
}

void frmLiveGame::imgSpot_DblClick()
{
    const double centre = imgSpot.Left() + imgSpot.Width() / 2.0;
    txtLocation[0]->setText(imageSpotText(FieldImage::Spot, centre, twipsPerYard(), fieldLength()));
    txtHash[0]->setText(hashMarkFromTop(designDepth(imgSpot.Top()), attackLeft()));
}

void frmLiveGame::panelField_MouseDown(int button, int shift, double x, double y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    PassOver([&] {
        // While the keypad is open for the from box, a tap places the from spot; otherwise it
        // places the ball.
        if (pctKeybrd.Visible() && KeypadTarget == txtLocation[0].get()) {
            imgSpot.Move(int(x - imgSpot.Width() / 2.0), int(y - imgSpot.Height() / 2.0));
            imgSpot_DblClick();
        } else {
            imgBall.Move(int(x - imgBall.Width() / 2.0), int(y - imgBall.Height() / 2.0));
            imgBall_DblClick();
        }
    });
    ComboBox &play = *cmbPlay[size_t(offenceTeam())];
    // A play name is filled in when the offence's box is empty, or when it still shows its prompt
    // and automatic plays are ticked. A play already chosen is left alone.
    const bool name = play.Text().isEmpty() || (play.Text() == QLatin1String("Select Play") && mnuAutoPlays->Checked());
    if (!name)
        return;
    PassOver([&] {
        // The depths are measured between centres, but the lengthwise distance between left edges.
        const TapMeasure m = tapMeasure(imgBall.Top() + imgBall.Height() / 2.0, imgSpot.Top() + imgSpot.Height() / 2.0,
                                        imgBall.Left(), imgSpot.Left(), panelField.Height(), panelField.Width(),
                                        attackLeft());
        const QString playName = tapPlayName(lblPlayType.Caption(), m);
        if (!playName.isEmpty())
            play.setText(playName);
    });
}

void frmLiveGame::panelField_MouseMove(int button, double x, double y)
{
    // m_dragging is 1 for the ball, 2 for the from spot and 0 for neither. The button is tested
    // too, because the value can outlast the drag.
    if (m_dragging == 0 || !(button & MouseButton::Left)) {
        LineAdjust.setVisible(false);
        return;
    }
    PictureBox &image = m_dragging == 1 ? imgBall : imgSpot;
    // Here the image is centred on the pointer, whereas the images' own move handlers keep the
    // point where it was gripped.
    image.Move(int(keptOnField(x - image.Width() / 2.0, image.Width(), panelField.Width())),
               int(keptOnField(y - image.Height() / 2.0, image.Height(), panelField.Height())));
    if (m_dragging == 1) {
        imgBall_DblClick();
        if (y < 160)
            setStatusText(QStringLiteral("H:") + NumText::Str(double(imgBall.Height())) + QStringLiteral(" W:")
                          + NumText::Str(double(imgBall.Width())));
    } else {
        imgSpot_DblClick();
    }
}

void frmLiveGame::Panel3D2_MouseDown(int x, int y)
{
    const auto inside = [x, y](const Control &c) {
        return x > c.Left() && x < c.Left() + c.Width() && y > c.Top() && y < c.Top() + c.Height();
    };
    QString spot;
    if (inside(Shape2))
        spot = QStringLiteral("0 L");
    else if (inside(Shape3))
        spot = QStringLiteral("0 R");
    else
        return;
    txtLocation[1]->setText(spot);
    // Sending Enter to the to box runs the same path as typing the goal line, so the text is
    // committed and the ball moves. The handler takes the key by reference and so needs a
    // variable.
    int enter = KeyCode::Return;
    txtLocation_KeyPress(1, enter);
}

void frmLiveGame::imgBall_MouseDown(int button, int x, int y)
{
    Q_UNUSED(button);
    m_dragging = 1;
    DragOffsetX = x;
    DragOffsetY = y;
    if (tabletMode())
        LineAdjust.setVisible(true);
}

void frmLiveGame::imgBall_MouseMove(int button, int x, int y)
{
    if (m_dragging != 1 || !(button & MouseButton::Left)) {
        LineAdjust.setVisible(false);
        return;
    }
    // The pointer is measured from the image, so the grip offset is taken off: with the left edge
    // at 900, a grip at 40 and the pointer now at 70, the ball moves to 930.
    imgBall.Move(int(keptOnField(imgBall.Left() + x - DragOffsetX, imgBall.Width(), panelField.Width())),
                 int(keptOnField(imgBall.Top() + y - DragOffsetY, imgBall.Height(), panelField.Height())));
    imgBall_DblClick();
    LineAdjust.setLeft(imgBall.Left() + imgBall.Width() / 2 - LineAdjust.Width() / 2);
}

void frmLiveGame::imgSpot_MouseDown(int button, int x, int y)
{
    Q_UNUSED(button);
    const QString down = txtDown.Text();
    // In tablet mode the from spot moves only while the keypad is open for its box; otherwise only
    // on "1st" or "pat". A refused press returns before m_dragging is set.
    const bool allowed = tabletMode() ? pctKeybrd.Visible() && KeypadTarget == txtLocation[0].get()
                                      : down == QLatin1String("1st") || down == QLatin1String("pat");
    if (!allowed) {
        m_app.prompts().msgBox(
            QStringLiteral("To prevent accidently moving the original spot (if it's not 1st down), use the scroll bars "
                           "to move the [FROM] Ball location.\r\rIf Options>Tablet Mode is checked, tap in the [FROM] "
                           "box and then you can drag the white ball spot or key in the yardline"),
            Mb::OK | Mb::Information, QStringLiteral("Set [FROM] locator"));
        return;
    }
    m_dragging = 2;
    DragOffsetX = x;
    DragOffsetY = y;
    if (tabletMode())
        LineAdjust.setVisible(true);
}

void frmLiveGame::imgSpot_MouseMove(int button, int x, int y)
{
    if (m_dragging != 2 || !(button & MouseButton::Left)) {
        LineAdjust.setVisible(false);
        if (m_dragging == 0)
            setStatusText(
                QStringLiteral("Ball Spot (from) Locator: Automatically snaps to (to) location after [Submit] is pressed"));
        return;
    }
    const double left = keptOnField(imgSpot.Left() + x - DragOffsetX, imgSpot.Width(), panelField.Width());
    const double top = keptOnField(imgSpot.Top() + y - DragOffsetY, imgSpot.Height(), panelField.Height());
    const double cx = left + imgSpot.Width() / 2.0, cy = top + imgSpot.Height() / 2.0;
    // Once the spot's centre is strictly inside the ball's image, the spot takes the ball's exact
    // corner. The next move still follows the pointer, because the pointer's coordinates shift
    // with the image, so the spot comes free when pulled away.
    const bool overBall = cx > imgBall.Left() && cx < imgBall.Left() + imgBall.Width() && cy > imgBall.Top()
                          && cy < imgBall.Top() + imgBall.Height();
    if (overBall)
        imgSpot.Move(imgBall.Left(), imgBall.Top());
    else
        imgSpot.Move(int(left), int(top));
    imgSpot_DblClick();
    LineAdjust.setLeft(imgSpot.Left() + imgSpot.Width() / 2 - LineAdjust.Width() / 2);
}

// ---------------------------------------------------------------- field size, picture, calibration

void frmLiveGame::drawField()
{
    const QSize size = panelField.widget()->size();
    Shape1.widget()->setVisible(false);
    panelField.setStretch(true);
    panelField.setPicture(drawnField(size.width(), size.height(), fieldLength()));
    // The picture is drawn at the size it is shown, so its lines and numbers stay sharp.
    const QSize picture = imgField.widget()->size();
    if (!picture.isEmpty())
        imgField.setPicture(fieldPicture(picture.width(), picture.height()));
    // The drive so far stays charted, its lines along with the yard lines at this width.
    for (const DrawnChartLine &drawn : m_driveChart) {
        // A copy is stretched, so the stored line stays paired with the scale it was drawn at and
        // repeated resizing adds no error. An x of 1000 drawn at factor 1 is painted at 1500 when
        // the factor is 1.5.
        DriveChartLine line = drawn.line;
        const double stretch = drawn.factorX > 0 ? factorX() / drawn.factorX : 1;
        line.fromX *= stretch;
        line.toX *= stretch;
        paintDriveChartLine(line);
    }
}

void frmLiveGame::mnuFieldSize_Click(int index)
{
    const double s = factorX();
    // At factor 1 this gives 3015 for 100 yards and 2412 for 80. The width of a yard stays the
    // same; only the number of yards changes.
    const int width = int(std::lround((index == 1 ? 0.8 : 1.0) * 3015 * s));
    PassOver([&] { Shape1.setWidth(width); });
    PassOver([&] { panelField.setWidth(width); });
    PassOver([&] { pctStats[2]->setWidth(width); });
    PassOver([&] { lblReturn.setWidth(width); });
    // The ticks must be set before drawField, which gets the field length from them.
    mnuFieldSize[0]->setChecked(index == 0);
    mnuFieldSize[1]->setChecked(index == 1);
    PassOver([this] {
        Shape3.setLeft(panelField.Left() + panelField.Width() - 30);
        Line3[1]->setLeft(Shape3.Width() - 100 - Line3[1]->Width());
    });
    PassOver([this] { drawField(); });
    // The graphical picture goes with the 100-yard field, so choosing 80 yards switches it off
    // through its own toggle.
    if (index == 1 && mnuGraphicalField->Checked())
        mnuGraphicalField_Click();
}

void frmLiveGame::mnuGraphicalField_Click()
{
    toggle(*mnuGraphicalField);
    imgField.setVisible(mnuGraphicalField->Checked());
}

void frmLiveGame::mnuCalibrate_Click()
{
    if (!mnuGraphicalField->Checked()) {
        m_app.prompts().msgBox(QStringLiteral("Calibration only works with the Graphical 100 yrd field"), Mb::OK);
        HScroll1.setVisible(false);
        return;
    }
    HScroll1.setVisible(!HScroll1.Visible());
    if (HScroll1.Visible())
        HScroll1.widget()->raise();
}

void frmLiveGame::HScroll1_Change()
{
    // Changes made during a resize, or while the bar is hidden, are not the user calibrating and
    // must leave the picture's width alone.
    if (m_resizing || !HScroll1.Visible())
        return;
    if (!mnuGraphicalField->Checked()) {
        m_app.prompts().msgBox(QStringLiteral("Calibration only works with the Graphical 100 yrd field"), Mb::OK);
        HScroll1.setVisible(false);
        return;
    }
    imgField.setWidth(HScroll1.Value());
    // The bar's tag holds the laid-out width and the picture's tag receives the ratio to it: 3150
    // against 3000 is stored as 1.05. Without a positive laid-out width the old ratio stays.
    const double laidOut = NumText::Val(HScroll1.Tag());
    if (laidOut > 0)
        imgField.setTag(NumText::Str(double(imgField.Width()) / laidOut));
}

void frmLiveGame::lblAbb_Click(int index)
{
    Label &label = *lblAbb[size_t(index)];
    const QString answer = m_app.prompts().inputBox(QStringLiteral("Enter Team Abbrev (3char max)"), label.Caption());
    // An answer that cleans down to nothing leaves the present abbreviation in place.
    const QString kept = cleanTeamAbbrev(answer);
    if (!kept.isEmpty())
        label.setCaption(kept);
}
