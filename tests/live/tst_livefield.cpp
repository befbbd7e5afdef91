#include "livefixture.h"
#include "liveplays.h"

#include "live/spots.h"
#include "platform/numtext.h"
#include "platform/twips.h"

#include <QMenuBar>
#include <QTest>

// The worksheet's ball spots, its drawn field and its layout, driven as the user drives them:
// typing into the spot boxes, the spinners and arrow keys, the direction buttons, taps, drags
// and end-zone presses on the field, the field-size and calibration menus, and resizing.

namespace {

constexpr int DesignWidth = 7860;
constexpr int DesignHeight = 7600;

// Replaces a box's text as the user does: select all, type, and Enter when asked.
void typeInto(TextBox &box, const QString &text, bool enter = false)
{
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    box.userType(QStringLiteral("\b") + text + (enter ? QStringLiteral("\r") : QString()));
}

void enterSpot(frmLiveGame &w, int index, const QString &text)
{
    typeInto(*w.txtLocation[size_t(index)], text, true);
}

void chooseFieldSize(frmLiveGame &w, int yards)
{
    w.mnuFieldSize[yards == 80 ? 1 : 0]->userClick();
}

// The offence attacks left or right; a run is chosen first so that no kickoff spot moves.
void attack(frmLiveGame &w, bool left)
{
    w.grpPlayType[0]->userClick();
    w.grpDirection[left ? 0 : 1]->userClick();
}

double centreOf(const Control &c)
{
    return c.Left() + c.Width() / 2.0;
}

// An image or line whose centre stands on a yard line of the panel, to the twip.
bool standsOn(const Control &c, double yard, const frmLiveGame &w)
{
    return std::abs(centreOf(c) - yard * w.twipsPerYard()) <= 1;
}

// Puts the face at the size asked, in twips (the window adds its menu bar).
void sizeFace(frmLiveGame &w, int widthTwips, int heightTwips)
{
    w.resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips) + w.menuBar->height());
    QCoreApplication::processEvents();
}

struct Place {
    int left, top, width, height;
    double font;
};
Place placeOf(const Control &c)
{
    return {c.Left(), c.Top(), c.Width(), c.Height(), c.FontSize()};
}

} // namespace

class TestLiveField : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Enter writes the colon form with the box's side, and the box's image stands on its yard
    // line; its depth and the hash stay.
    void committingPlacesTheImage_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("design FROM") << 100 << 0 << "" << "35 L" << "35:L" << 35;
        QTest::newRow("TO right half") << 100 << 1 << "" << "20:R" << "20:R" << 80;
        QTest::newRow("TO right half, 80") << 80 << 1 << "" << "20:R" << "20:R" << 60;
        QTest::newRow("bare number keeps the side") << 100 << 1 << "20 R" << "35" << "35:R" << 65;
        QTest::newRow("bare FROM on the left") << 100 << 0 << "" << "35" << "35:L" << 35;
        QTest::newRow("empty on the right") << 100 << 1 << "20 R" << "" << "0:R" << 100;
        QTest::newRow("empty on the right, 80") << 80 << 1 << "20 R" << "" << "0:R" << 80;
        QTest::newRow("empty on the left") << 100 << 0 << "35 L" << "" << "0:L" << 0;
        QTest::newRow("decimals kept, half to even") << 100 << 1 << "" << "35.5:R" << "35.5:R" << 64;
        QTest::newRow("beyond the goal line") << 100 << 0 << "" << "120 L" << "120:L" << 120;
        QTest::newRow("behind the goal line") << 80 << 1 << "" << "-5 R" << "-5:R" << 85;
    }
    void committingPlacesTheImage()
    {
        QFETCH(int, field);
        QFETCH(int, box);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, position);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        chooseFieldSize(w, field);
        if (!before.isEmpty())
            enterSpot(w, box, before);
        PictureBox &image = box == 1 ? w.imgBall : w.imgSpot;
        const int top = image.Top();
        const QString hash = w.txtHash[size_t(box)]->Text();
        enterSpot(w, box, typed);
        QCOMPARE(w.txtLocation[size_t(box)]->Text(), text);
        QVERIFY2(standsOn(image, position, w), qPrintable(QString::number(centreOf(image))));
        QCOMPARE(image.Top(), top);
        QCOMPARE(w.txtHash[size_t(box)]->Text(), hash);
        if (position > field)
            QVERIFY(image.Left() > w.panelField.Width());
        l.closeWorksheet();
    }

    // The yards box follows the two spots, signed by the direction of attack.
    void gainFollowsTheSpots_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("yards");
        QTest::newRow("attacking left") << 100 << true << "30 L" << "25 L" << true << " 5";
        QTest::newRow("attacking right") << 100 << false << "30 L" << "25 L" << true << "-5";
        QTest::newRow("over midfield") << 100 << false << "45 L" << "40 R" << true << " 15";
        QTest::newRow("80 yards right") << 80 << false << "30 R" << "20 R" << true << " 10";
        QTest::newRow("80 yards left") << 80 << true << "30 R" << "20 R" << true << "-10";
        QTest::newRow("goal line to goal line") << 100 << false << "0 L" << "0 R" << true << " 100";
        // While TO has no side letter yet it counts as the left goal line.
        QTest::newRow("TO still being typed") << 100 << false << "30 L" << "25" << false << "-30";
    }
    void gainFollowsTheSpots()
    {
        QFETCH(int, field);
        QFETCH(bool, left);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, enter);
        QFETCH(QString, yards);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        chooseFieldSize(w, field);
        attack(w, left);
        enterSpot(w, 0, from);
        typeInto(*w.txtLocation[1], to, enter);
        QCOMPARE(w.txtYards.Text(), yards);
        l.closeWorksheet();
    }

    // The spot spinners and the arrow keys step one yard, stop at the goal lines and write the
    // spinners' form; the image follows every step.
    void spinnersStepTheSpots_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("position");
        QTest::newRow("forward stops at the goal line") << 100 << true << 0 << "0 L" << "up" << QStringList{"0:L"} << 0;
        QTest::newRow("forward over midfield")
            << 100 << false << 0 << "49 L" << "up" << QStringList{"50:L", "49:R"} << 51;
        QTest::newRow("forward over midfield, 80")
            << 80 << false << 0 << "39 L" << "up" << QStringList{"40:L", "39:R"} << 41;
        QTest::newRow("back attacking right") << 100 << false << 1 << "0 R" << "down" << QStringList{"1:R"} << 99;
        QTest::newRow("back attacking left") << 100 << true << 1 << "10 L" << "down" << QStringList{"11:L"} << 11;
        QTest::newRow("TO forward stops at the goal line")
            << 100 << false << 1 << "1 R" << "up" << QStringList{"0:R", "0:R"} << 100;
        QTest::newRow("TO forward stops at the goal line, 80")
            << 80 << false << 1 << "1 R" << "up" << QStringList{"0:R", "0:R"} << 80;
        QTest::newRow("Up key attacking right") << 100 << false << 0 << "35 L" << "key up" << QStringList{"34:L"} << 34;
        QTest::newRow("Up key attacking left") << 100 << true << 0 << "35 L" << "key up" << QStringList{"34:L"} << 34;
        QTest::newRow("Down key attacking left") << 100 << true << 1 << "35 L" << "key down" << QStringList{"36:L"}
                                                 << 36;
        QTest::newRow("Down key attacking right, 80")
            << 80 << false << 1 << "41 L" << "key down" << QStringList{"38:R"} << 42;
    }
    void spinnersStepTheSpots()
    {
        QFETCH(int, field);
        QFETCH(bool, left);
        QFETCH(int, box);
        QFETCH(QString, start);
        QFETCH(QString, action);
        QFETCH(QStringList, texts);
        QFETCH(int, position);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        chooseFieldSize(w, field);
        attack(w, left);
        enterSpot(w, box, start);
        ScrollBar &spinner = *w.VScrollLocation[size_t(box)];
        TextBox &spot = *w.txtLocation[size_t(box)];
        for (const QString &text : texts) {
            if (action == QLatin1String("up"))
                spinner.userStepUp();
            else if (action == QLatin1String("down"))
                spinner.userStepDown();
            else
                spot.userKey(action == QLatin1String("key up") ? Qt::Key_Up : Qt::Key_Down);
            QCOMPARE(spot.Text(), text);
            QCOMPARE(spinner.Value(), 0);
        }
        QVERIFY(standsOn(box == 1 ? w.imgBall : w.imgSpot, position, w));
        l.closeWorksheet();
    }

    // The down, yards and to-go spinners.
    void distanceSpinners_data()
    {
        QTest::addColumn<int>("spinner");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("start"); // the spinner's box
        QTest::addColumn<QString>("to");    // the TO spot, attacking right from 30:L
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toAfter");
        QTest::newRow("down, upper arrow") << 2 << true << "1st" << "35 L" << "2nd" << "35:L";
        QTest::newRow("down, lower arrow") << 2 << false << "2nd" << "35 L" << "3rd" << "35:L";
        QTest::newRow("down after 4th") << 2 << true << "4th" << "35 L" << "1st" << "35:L";
        QTest::newRow("to go, one more") << 4 << true << "10" << "35 L" << "11" << "35:L";
        QTest::newRow("to go, not below 0") << 4 << false << "0" << "35 L" << "0" << "35:L";
        QTest::newRow("yards up moves TO") << 3 << true << " 5" << "35 L" << " 6" << "36:L";
        QTest::newRow("yards down moves TO") << 3 << false << " 5" << "35 L" << " 4" << "34:L";
        QTest::newRow("yards past 110 at the goal line") << 3 << true << "110" << "0 R" << "1" << "0:R";
        QTest::newRow("yards not below 0 at the goal line") << 3 << false << "0" << "0 L" << "0" << "0:L";
    }
    void distanceSpinners()
    {
        QFETCH(int, spinner);
        QFETCH(bool, up);
        QFETCH(QString, start);
        QFETCH(QString, to);
        QFETCH(QString, text);
        QFETCH(QString, toAfter);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("30 L"));
        enterSpot(w, 1, to);
        TextBox &box = spinner == 2 ? w.txtDown : spinner == 3 ? w.txtYards : w.txtToGo;
        typeInto(box, start);
        const int line = w.line1stDown.Left();
        up ? w.VScrollLocation[size_t(spinner)]->userStepUp() : w.VScrollLocation[size_t(spinner)]->userStepDown();
        QCOMPARE(box.Text(), text);
        QCOMPARE(w.txtLocation[1]->Text(), toAfter);
        QCOMPARE(w.VScrollLocation[size_t(spinner)]->Value(), 0);
        QCOMPARE(w.line1stDown.Left(), line);
        l.closeWorksheet();
    }

    // A direction button turns the gain's sign and places the first-down line; during a
    // kickoff it also puts a FROM beyond the 10 on the kicking team's own half.
    void directionButtons_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("kickoff");
        QTest::addColumn<bool>("pressLeft");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("toGo");
        QTest::addColumn<QString>("fromAfter");
        QTest::addColumn<QString>("yards"); // TO at 25:L
        QTest::addColumn<int>("line");
        QTest::newRow("kickoff to the left") << 100 << true << true << "35 L" << "10" << "35:R" << " 40" << 55;
        QTest::newRow("kickoff to the right") << 100 << true << false << "35 R" << "10" << "35:L" << "-10" << 45;
        QTest::newRow("kickoff from the 10 stays") << 100 << true << true << "10 L" << "10" << "10:L" << "-15" << 0;
        QTest::newRow("kickoff to the left, 80") << 80 << true << true << "35 L" << "10" << "35:R" << " 20" << 35;
        QTest::newRow("a run keeps its spot") << 100 << false << true << "35 L" << "10" << "35:L" << " 10" << 25;
        QTest::newRow("a run to the right") << 100 << false << false << "30 L" << "5" << "30:L" << "-5" << 35;
        // First down beyond the goal line: the line leaves the panel.
        QTest::newRow("first down past the goal") << 100 << false << false << "5 R" << "10" << "5:R" << "-70" << 105;
    }
    void directionButtons()
    {
        QFETCH(int, field);
        QFETCH(bool, kickoff);
        QFETCH(bool, pressLeft);
        QFETCH(QString, from);
        QFETCH(QString, toGo);
        QFETCH(QString, fromAfter);
        QFETCH(QString, yards);
        QFETCH(int, line);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        chooseFieldSize(w, field);
        attack(w, !pressLeft);
        enterSpot(w, 0, from);
        enterSpot(w, 1, QStringLiteral("25 L"));
        typeInto(w.txtToGo, toGo);
        if (kickoff)
            w.grpPlayType[3]->userClick();
        w.grpDirection[pressLeft ? 0 : 1]->userClick();
        QVERIFY(w.grpDirection[pressLeft ? 0 : 1]->Value());
        QVERIFY(!w.grpDirection[pressLeft ? 1 : 0]->Value());
        QCOMPARE(w.txtLocation[0]->Text(), fromAfter);
        QVERIFY(standsOn(w.imgSpot, spotToFieldPosition(fromAfter, field), w));
        QCOMPARE(w.txtYards.Text(), yards);
        QVERIFY2(standsOn(w.line1stDown, line, w), qPrintable(QString::number(centreOf(w.line1stDown))));
        if (line > field)
            QVERIFY(w.line1stDown.Left() > w.panelField.Width());
        l.closeWorksheet();
    }

    // A double-click turns the side over; the image waits for Enter. The hash box cycles.
    void sideFlipAndHash()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        enterSpot(w, 0, QStringLiteral("35 L"));
        const int left = w.imgSpot.Left();
        QTest::mouseDClick(w.txtLocation[0]->widget(), Qt::LeftButton);
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("35:R"));
        QCOMPARE(w.imgSpot.Left(), left);
        w.txtLocation[0]->userType(QStringLiteral("\r"));
        QVERIFY(standsOn(w.imgSpot, 65, w));
        QStringList hashes;
        for (int i = 0; i < 4; ++i) {
            QTest::mouseClick(w.txtHash[1]->widget(), Qt::LeftButton);
            hashes << w.txtHash[1]->Text();
        }
        QCOMPARE(hashes, (QStringList{"Left", "Right", "Mid", "Left"}));
        l.closeWorksheet();
    }

    // An image placed on the field writes its spot and hash: the ball by a tap, the spot by a
    // drag on 1st down.
    void imagesWriteTheirSpots_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("ball");
        QTest::addColumn<double>("yard"); // where the image's centre stands
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hash");
        QTest::newRow("ball at midfield") << 100 << true << 50.5 << 800 << false << "50:R" << "Mid";
        QTest::newRow("spot at midfield") << 100 << false << 50.5 << 800 << false << "50" << "Mid";
        QTest::newRow("ball at the 49") << 100 << true << 49.5 << 800 << false << "49:L" << "Mid";
        QTest::newRow("spot at the 49") << 100 << false << 49.5 << 800 << false << "49:L" << "Mid";
        QTest::newRow("spot past midfield") << 100 << false << 51.5 << 800 << false << "49:R" << "Mid";
        QTest::newRow("ball at midfield, 80") << 80 << true << 40.5 << 800 << false << "40:R" << "Mid";
        QTest::newRow("spot at midfield, 80") << 80 << false << 40.5 << 800 << false << "40" << "Mid";
        QTest::newRow("ball before midfield, 80") << 80 << true << 39.5 << 800 << false << "39:L" << "Mid";
        QTest::newRow("ball past the right goal") << 100 << true << 103.5 << 800 << false << "0:R" << "Mid";
        QTest::newRow("ball past the left goal") << 100 << true << -2.0 << 800 << false << "0:L" << "Mid";
        QTest::newRow("ball past the right goal, 80") << 80 << true << 83.5 << 800 << false << "0:R" << "Mid";
        QTest::newRow("high, attacking right") << 100 << true << 30.5 << 400 << false << "30:L" << "Left";
        QTest::newRow("high, attacking left") << 100 << true << 30.5 << 400 << true << "30:L" << "Right";
        QTest::newRow("low, attacking right") << 100 << true << 30.5 << 1100 << false << "30:L" << "Right";
        QTest::newRow("low, attacking left") << 100 << true << 30.5 << 1100 << true << "30:L" << "Left";
        QTest::newRow("top of the middle band") << 100 << true << 30.5 << 435 << true << "30:L" << "Mid";
        QTest::newRow("spot high, attacking left") << 100 << false << 30.5 << 300 << true << "30:L" << "Right";
    }
    void imagesWriteTheirSpots()
    {
        QFETCH(int, field);
        QFETCH(bool, ball);
        QFETCH(double, yard);
        QFETCH(int, top);
        QFETCH(bool, left);
        QFETCH(QString, text);
        QFETCH(QString, hash);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        chooseFieldSize(w, field);
        attack(w, left);
        PictureBox &image = ball ? w.imgBall : w.imgSpot;
        const double x = yard * w.twipsPerYard(), y = top + image.Height() / 2.0;
        if (ball) {
            w.panelField_MouseDown(MouseButton::Left, 0, x, y);
        } else {
            w.mnuTabletMode[1]->userClick();
            typeInto(w.txtDown, QStringLiteral("1st"));
            w.imgSpot_MouseDown(MouseButton::Left, image.Width() / 2, image.Height() / 2);
            w.panelField_MouseMove(MouseButton::Left, x, y);
            w.imgSpot.onMouseUp(MouseButton::Left, 0, 0, 0);
        }
        QCOMPARE(image.Top(), top);
        QCOMPARE(w.txtLocation[ball ? 1 : 0]->Text(), text);
        QCOMPARE(w.txtHash[ball ? 1 : 0]->Text(), hash);
        l.closeWorksheet();
    }

    // The hash is read from the image's Top as it stands, whatever the window's size.
    void hashAtTwiceTheSize()
    {
        // The bands grow with the field: at twice the size a ball at twice a depth reads as that
        // depth does at the designed size.
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        sizeFace(w, 2 * DesignWidth, 2 * DesignHeight);
        attack(w, false);
        w.panelField_MouseDown(MouseButton::Left, 0, 30.5 * w.twipsPerYard(), 2200 + w.imgBall.Height() / 2.0);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("30:L"));
        QCOMPARE(w.txtHash[1]->Text(), QStringLiteral("Right"));
        w.panelField_MouseDown(MouseButton::Left, 0, 30.5 * w.twipsPerYard(), 1200 + w.imgBall.Height() / 2.0);
        QCOMPARE(w.txtHash[1]->Text(), QStringLiteral("Mid"));
        w.panelField_MouseDown(MouseButton::Left, 0, 30.5 * w.twipsPerYard(), 600 + w.imgBall.Height() / 2.0);
        QCOMPARE(w.txtHash[1]->Text(), QStringLiteral("Left"));
        l.closeWorksheet();
    }

    // A tap names the play from where the ball lands against the spot, by the play type, when
    // the play box is empty, or reads "Select Play" with the Marlevo preference.
    void tapNamesThePlay_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("playBox");
        QTest::addColumn<bool>("marlevo");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("lateral"); // 25ths of the panel's height, to the offence's right
        QTest::addColumn<double>("depth"); // yards downfield
        QTest::addColumn<QString>("play");
        QTest::newRow("run right guard") << 0 << "" << true << false << 2 << 0.0 << "right guard";
        QTest::newRow("run right guard, attacking left") << 0 << "" << true << true << 2 << 0.0 << "right guard";
        QTest::newRow("run left tackle") << 0 << "" << true << false << -3 << 3.0 << "left tackle";
        QTest::newRow("run right end") << 0 << "" << true << true << 6 << 1.0 << "right end";
        QTest::newRow("run left end") << 0 << "" << true << false << -5 << 1.0 << "left end";
        QTest::newRow("run left middle") << 0 << "" << true << false << 0 << 4.0 << "left middle";
        QTest::newRow("run right middle") << 0 << "" << true << false << 1 << 4.0 << "right middle";
        QTest::newRow("pass deep middle") << 1 << "" << true << false << 0 << 30.0 << "deep middle";
        QTest::newRow("pass deep middle, attacking left") << 1 << "" << true << true << 0 << 30.0 << "deep middle";
        QTest::newRow("pass long left") << 1 << "" << true << false << -4 << 20.0 << "long left";
        QTest::newRow("pass med right") << 1 << "" << true << true << 5 << 15.0 << "med right";
        QTest::newRow("pass short middle") << 1 << "" << true << false << 3 << 5.0 << "short middle";
        QTest::newRow("pass behind the line") << 1 << "" << true << false << 0 << -5.0 << "back middle";
        QTest::newRow("Select Play with the preference") << 0 << "Select Play" << true << false << 2 << 0.0
                                                        << "right guard";
        QTest::newRow("Select Play without it") << 0 << "Select Play" << false << false << 2 << 0.0 << "Select Play";
        QTest::newRow("empty box without it") << 0 << "" << false << false << 2 << 0.0 << "right guard";
        QTest::newRow("a named play stays") << 0 << "Dive" << true << false << 2 << 0.0 << "Dive";
        QTest::newRow("a punt names nothing") << 2 << "" << true << false << 2 << 0.0 << "";
    }
    void tapNamesThePlay()
    {
        QFETCH(int, type);
        QFETCH(QString, playBox);
        QFETCH(bool, marlevo);
        QFETCH(bool, left);
        QFETCH(int, lateral);
        QFETCH(double, depth);
        QFETCH(QString, play);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        attack(w, left);
        if (!w.grpPlayType[size_t(type)]->Value())
            w.grpPlayType[size_t(type)]->userClick();
        enterSpot(w, 0, QStringLiteral("50 L"));
        if (w.mnuAutoPlays->Checked() != marlevo)
            w.mnuAutoPlays->userClick();
        w.cmbPlay[0]->setText(playBox);
        const double spotX = centreOf(w.imgSpot), spotY = w.imgSpot.Top() + w.imgSpot.Height() / 2.0;
        const double sign = left ? -1 : 1;
        const double x = spotX + sign * depth * w.twipsPerYard();
        const double y = spotY + sign * lateral * w.panelField.Height() / 25.0;
        w.panelField_MouseDown(MouseButton::Left, 0, x, y);
        QCOMPARE(w.cmbPlay[0]->Text(), play);
        l.closeWorksheet();
    }

    // In Tablet Mode a click into a spot box opens the keypad on it beside its end zone; a tap
    // then moves that box's image, and the keypad's Enter commits the box with its side key.
    void keypadOnTheSpots()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QVERIFY(w.tabletMode());
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("30 L"));
        enterSpot(w, 1, QStringLiteral("30 L"));
        w.txtYards.setText(QStringLiteral(" 7"));

        QTest::mouseClick(w.txtLocation[1]->widget(), Qt::LeftButton);
        QVERIFY(w.pctKeybrd.Visible());
        QCOMPARE(w.KeypadTarget, w.txtLocation[1].get());
        QCOMPARE(w.txtYards.Text(), QStringLiteral("0"));
        // Beside the right end zone, under the command row: below the box it would cover the clock.
        QCOMPARE(w.pctKeybrd.Top(), w.cmdSubmit[1]->Top() + w.cmdSubmit[1]->Height() + 20);
        QCOMPARE(w.pctKeybrd.Left(), w.Shape3.Left() + 100);
        QCOMPARE(w.cmdKeys[13]->Top(), w.cmdKeys['3']->Top());
        QCOMPARE(w.cmdKeys[13]->Top() + w.cmdKeys[13]->Height(), w.cmdKeys[8]->Top() + w.cmdKeys[8]->Height());
        QVERIFY(w.cmdKeys[0]->Visible() && w.cmdKeys[1]->Visible());
        QCOMPARE(w.cmdKeys[0]->BackColor(), w.palette().color(QPalette::Base));
        const int spotLeft = w.imgSpot.Left();
        w.panelField_MouseDown(MouseButton::Left, 0, 40.5 * w.twipsPerYard(), 900);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("40:L"));
        QCOMPARE(w.imgSpot.Left(), spotLeft);
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("30:L"));

        QTest::mouseClick(w.txtLocation[0]->widget(), Qt::LeftButton);
        QCOMPARE(w.KeypadTarget, w.txtLocation[0].get());
        // Beside the left end zone, but never out of the window.
        QCOMPARE(w.pctKeybrd.Left(), std::max(0, w.Shape2.Left() + w.Shape2.Width() - w.pctKeybrd.Width() + 100));
        const int ballLeft = w.imgBall.Left();
        w.panelField_MouseDown(MouseButton::Left, 0, 20.5 * w.twipsPerYard(), 900);
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("20:L"));
        QCOMPARE(w.imgBall.Left(), ballLeft);

        // The side first; the second digit completes the spot.
        for (const int key : {1, int('4'), int('2')})
            w.cmdKeys[key]->userClick();
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("42:R"));
        QVERIFY(standsOn(w.imgSpot, 58, w));
        QVERIFY(!w.pctKeybrd.Visible());

        // Without Tablet Mode a click only stops the video.
        w.mnuTabletMode[1]->userClick();
        w.setMediaCommand(QString());
        QTest::mouseClick(w.txtLocation[0]->widget(), Qt::LeftButton);
        QCOMPARE(w.mediaCommand(), QStringLiteral("Media Stop"));
        QVERIFY(!w.pctKeybrd.Visible());
        QCOMPARE(w.txtYards.Text(), QStringLiteral("-18"));
        l.closeWorksheet();
    }

    // A spot typed on the keyboard into a box the keypad stands beside, and ended by the box's
    // Enter, is committed and the keypad opened for it goes, so the Submit that follows does not
    // commit it again.
    void typedSpotClosesTheKeypad()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QVERIFY(w.tabletMode());
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("30 L"));
        QTest::mouseClick(w.txtLocation[1]->widget(), Qt::LeftButton);
        QVERIFY(w.pctKeybrd.Visible());
        w.txtLocation[1]->setText(QString());
        QTest::keyClicks(w.txtLocation[1]->widget(), QStringLiteral("35 R"));
        QTest::keyClick(w.txtLocation[1]->widget(), Qt::Key_Return);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("35:R"));
        QVERIFY(!w.pctKeybrd.Visible());
        l.closeWorksheet();
    }

    // The goal line typed on the keypad while the offence attacks left is a gain to the goal:
    // Gain, 1st Down and TouchDown, as a tap in that end zone gives.
    void keypadGoalLineAttackingLeft()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        QVERIFY(w.tabletMode());
        attack(w, true);
        enterSpot(w, 0, QStringLiteral("42 R"));
        enterSpot(w, 1, QStringLiteral("42 R"));
        QTest::mouseClick(w.txtLocation[1]->widget(), Qt::LeftButton);
        QVERIFY(w.pctKeybrd.Visible());
        for (const int key : {0, int('0'), 13})
            w.cmdKeys[key]->userClick();
        QStringList selected;
        for (int i = 0; i < w.lstPlayResults.ListCount(); ++i)
            if (w.lstPlayResults.Selected(i))
                selected << w.lstPlayResults.List(i);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("0:L"));
        QCOMPARE(w.txtYards.Text().trimmed(), QStringLiteral("58"));
        QCOMPARE(selected, (QStringList{"Gain", "1st Down", "TouchDown"}));
        l.closeWorksheet();
    }

    // An end-zone press puts TO on that goal line, on either field size.
    void endZones_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("right") << 100 << true << "0:R" << 100;
        QTest::newRow("right, 80") << 80 << true << "0:R" << 80;
        QTest::newRow("left") << 100 << false << "0:L" << 0;
        QTest::newRow("left, 80") << 80 << false << "0:L" << 0;
    }
    void endZones()
    {
        QFETCH(int, field);
        QFETCH(bool, right);
        QFETCH(QString, text);
        QFETCH(int, position);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        chooseFieldSize(w, field);
        enterSpot(w, 1, QStringLiteral("30 L"));
        const Label &zone = right ? w.Shape3 : w.Shape2;
        if (right)
            QCOMPARE(zone.Left(), w.panelField.Left() + w.panelField.Width() - 30);
        // Beside the zone nothing happens.
        w.Panel3D2_MouseDown(zone.Left() + zone.Width() / 2, zone.Top() - 10);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("30:L"));
        w.Panel3D2_MouseDown(zone.Left() + zone.Width() / 2, zone.Top() + zone.Height() / 2);
        QCOMPARE(w.txtLocation[1]->Text(), text);
        QVERIFY(standsOn(w.imgBall, position, w));
        l.closeWorksheet();
    }

    // The spot may be dragged on 1st down and at "pat", or in Tablet Mode while the keypad is
    // open on FROM; otherwise the press explains and nothing moves.
    void draggingTheSpot_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("down");
        QTest::addColumn<int>("keypadOn"); // -1 closed, else the spot box it is open on
        QTest::addColumn<bool>("allowed");
        QTest::newRow("1st down") << false << "1st" << -1 << true;
        QTest::newRow("pat") << false << "pat" << -1 << true;
        QTest::newRow("2nd down") << false << "2nd" << -1 << false;
        QTest::newRow("tablet, keypad on FROM, 2nd down") << true << "2nd" << 0 << true;
        QTest::newRow("tablet, 1st down, keypad closed") << true << "1st" << -1 << false;
        QTest::newRow("tablet, keypad on TO") << true << "1st" << 1 << false;
    }
    void draggingTheSpot()
    {
        QFETCH(bool, tablet);
        QFETCH(QString, down);
        QFETCH(int, keypadOn);
        QFETCH(bool, allowed);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        if (w.tabletMode() != tablet)
            w.mnuTabletMode[1]->userClick();
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("35 L"));
        typeInto(w.txtDown, down);
        if (keypadOn >= 0)
            QTest::mouseClick(w.txtLocation[size_t(keypadOn)]->widget(), Qt::LeftButton);
        const int left = w.imgSpot.Left(), top = w.imgSpot.Top();
        const int grip = w.imgSpot.Width() / 2;
        if (!allowed)
            l.prompts().answerMsg(Answer::OK, QStringLiteral("To prevent accidently moving the original spot"));
        w.imgSpot_MouseDown(MouseButton::Left, grip, 50);
        w.imgSpot_MouseMove(MouseButton::Left, grip + int(3.5 * w.twipsPerYard()), 50);
        if (!allowed) {
            QCOMPARE(l.prompts().shown().last().title, QStringLiteral("Set [FROM] locator"));
            QVERIFY(l.prompts().lastMessage().endsWith(
                QStringLiteral("Ball location.\n\nIf Options>Tablet Mode is checked, tap in the [FROM] box and then "
                               "you can drag the white ball spot or key in the yardline")));
            QCOMPARE(w.imgSpot.Left(), left);
            QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("35:L"));
            QVERIFY(!w.LineAdjust.Visible());
        } else {
            QVERIFY(l.prompts().messages().isEmpty());
            QCOMPARE(w.imgSpot.Top(), top);
            QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("38:L"));
            QCOMPARE(w.LineAdjust.Visible(), tablet);
            if (tablet)
                QVERIFY(std::abs(centreOf(w.LineAdjust) - centreOf(w.imgSpot)) <= 1);
        }
        w.imgSpot.onMouseUp(MouseButton::Left, 0, 0, 0);
        l.closeWorksheet();
    }

    // The ball (or the spot, where it may be dragged) carried with the mouse past the field's
    // edge stops with its centre on that edge, half in view, and its box names the goal line;
    // it went on with the pointer out of sight.
    void dragPastTheEdgeKeepsTheImageInView_data()
    {
        QTest::addColumn<bool>("spot");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QString>("shown"); // empty: not asked
        QTest::newRow("ball into the right end zone") << false << 400 << 0 << "0:R";
        QTest::newRow("ball past the left goal line") << false << -600 << 0 << "0:L";
        QTest::newRow("ball over the upper side line") << false << 0 << -300 << QString();
        QTest::newRow("ball below the lower side line") << false << 0 << 300 << QString();
        QTest::newRow("spot into the right end zone") << true << 600 << 0 << "0:R";
    }
    void dragPastTheEdgeKeepsTheImageInView()
    {
        QFETCH(bool, spot);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QString, shown);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("35 L"));
        enterSpot(w, 1, QStringLiteral("20 R"));
        if (w.tabletMode())
            w.mnuTabletMode[1]->userClick();
        typeInto(w.txtDown, QStringLiteral("1st"));
        PictureBox &image = spot ? w.imgSpot : w.imgBall;
        QWidget *picture = image.widget();
        QWidget *field = w.panelField.widget();
        QVERIFY(picture->isVisible());
        const QPoint grip = picture->rect().center();
        const QPoint start = picture->mapToGlobal(grip);
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, grip);
        // The pointer goes out in steps, as a hand moves it, and far beyond the field.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(picture, picture->mapFromGlobal(start + QPoint(dx, dy) * step / 4));
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, picture->mapFromGlobal(start + QPoint(dx, dy)));

        const QRect placed = picture->geometry();
        QVERIFY2(placed.intersects(field->rect()), "the image left the field");
        const QPoint centre = placed.center();
        QVERIFY(centre.x() >= -1 && centre.x() <= field->width() + 1);
        QVERIFY(centre.y() >= -1 && centre.y() <= field->height() + 1);
        if (dx != 0)
            QVERIFY(std::abs(centre.x() - (dx > 0 ? field->width() : 0)) <= 1);
        if (dy != 0)
            QVERIFY(std::abs(centre.y() - (dy > 0 ? field->height() : 0)) <= 1);
        if (!shown.isEmpty())
            QCOMPARE(w.txtLocation[spot ? 0 : 1]->Text(), shown);
        l.closeWorksheet();
    }

    // The ball typed onto its yard line and then carried straight up or down the field, or
    // double-clicked where it stands, still reads that yard line at every width of the window,
    // wherever it is gripped: placed half a twip short of the line it read the yard before it,
    // and gripped off its centre it jumped to centre itself on the pointer ("20 R" became "21:R").
    void ballMovedAcrossKeepsItsYardLine_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("width"); // the face's width against the design's
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("grip"); // pixels in from the ball's left edge; -1 its centre
        const double widths[] = {1.0, 1.3, 1.7, 1.95, 2.0};
        for (double width : widths) {
            const QByteArray at = " at x" + QByteArray::number(width);
            QTest::newRow("20 R" + at) << 100 << width << "20 R" << "20:R" << -1;
            QTest::newRow("35 L" + at) << 100 << width << "35 L" << "35:L" << -1;
            QTest::newRow("1 R" + at) << 100 << width << "1 R" << "1:R" << -1;
            QTest::newRow("49 L" + at) << 100 << width << "49 L" << "49:L" << -1;
            QTest::newRow("20 R, 80" + at) << 80 << width << "20 R" << "20:R" << -1;
            QTest::newRow("20 R by its left edge" + at) << 100 << width << "20 R" << "20:R" << 1;
            QTest::newRow("35 L by its right side" + at) << 100 << width << "35 L" << "35:L" << 14;
        }
    }
    void ballMovedAcrossKeepsItsYardLine()
    {
        QFETCH(int, field);
        QFETCH(double, width);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, grip);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        sizeFace(w, int(width * DesignWidth), DesignHeight);
        chooseFieldSize(w, field);
        attack(w, false);
        enterSpot(w, 1, typed);
        QCOMPARE(w.txtLocation[1]->Text(), shown);
        QWidget *picture = w.imgBall.widget();
        const QPoint held = grip < 0 ? picture->rect().center() : QPoint(grip, picture->height() / 2);
        const int left = w.imgBall.Left();
        const QPoint start = picture->mapToGlobal(held);
        for (int dy : {40, -40}) {
            QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, picture->mapFromGlobal(start));
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(picture, picture->mapFromGlobal(start + QPoint(0, dy) * step / 4));
            QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, picture->mapFromGlobal(start + QPoint(0, dy)));
            QCOMPARE(w.txtLocation[1]->Text(), shown);
            QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, picture->mapFromGlobal(start + QPoint(0, dy)));
            for (int step = 3; step >= 0; --step)
                QTest::mouseMove(picture, picture->mapFromGlobal(start + QPoint(0, dy) * step / 4));
            QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, picture->mapFromGlobal(start));
            QCOMPARE(w.txtLocation[1]->Text(), shown);
            QCOMPARE(w.imgBall.Left(), left);
        }
        QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, held);
        QCOMPARE(w.txtLocation[1]->Text(), shown);
        QCOMPARE(w.imgBall.Left(), left);
        l.closeWorksheet();
    }

    // A press on the ball or on the spot is theirs alone, no tap on the field under them: the
    // spot refused on 2nd down moved the ball onto itself once its message was closed, and a
    // click on the ball off its centre moved it and named a play.
    void pressOnAnImageIsNoTap_data()
    {
        QTest::addColumn<bool>("spot");
        QTest::addColumn<int>("grip"); // pixels in from the image's left edge
        QTest::newRow("spot refused on 2nd down") << true << 3;
        QTest::newRow("ball clicked by its left edge") << false << 1;
        QTest::newRow("ball clicked by its right side") << false << 14;
    }
    void pressOnAnImageIsNoTap()
    {
        QFETCH(bool, spot);
        QFETCH(int, grip);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        if (w.tabletMode())
            w.mnuTabletMode[1]->userClick();
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("35 L"));
        enterSpot(w, 1, QStringLiteral("20 R"));
        typeInto(w.txtDown, QStringLiteral("2nd"));
        const QString play = w.cmbPlay[size_t(w.offenceTeam())]->Text();
        const int ballLeft = w.imgBall.Left(), ballTop = w.imgBall.Top();
        const int spotLeft = w.imgSpot.Left();
        if (spot)
            l.prompts().answerMsg(Answer::OK, QStringLiteral("To prevent accidently moving the original spot"));
        QWidget *picture = (spot ? w.imgSpot : w.imgBall).widget();
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(grip, picture->height() / 2));
        if (spot)
            QCOMPARE(l.prompts().shown().last().title, QStringLiteral("Set [FROM] locator"));
        else
            QVERIFY(l.prompts().messages().isEmpty());
        QCOMPARE(w.imgBall.Left(), ballLeft);
        QCOMPARE(w.imgBall.Top(), ballTop);
        QCOMPARE(w.imgSpot.Left(), spotLeft);
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("35:L"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("20:R"));
        QCOMPARE(w.cmbPlay[size_t(w.offenceTeam())]->Text(), play);
        l.closeWorksheet();
    }

    // Dragging the ball moves TO with it; near the panel's top the status box tells the ball's
    // size. The spot dragged onto the ball jumps onto it.
    void draggingTheBall()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("35 L"));
        enterSpot(w, 1, QStringLiteral("20 R"));
        const int top = w.imgBall.Top();
        w.imgBall_MouseDown(MouseButton::Left, 100, 90);
        QVERIFY(w.LineAdjust.Visible());
        w.imgBall_MouseMove(MouseButton::Left, 100 + int(5.5 * w.twipsPerYard()), 90 + 300);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("15:R"));
        QCOMPARE(w.imgBall.Top(), top + 300);
        QVERIFY(std::abs(centreOf(w.LineAdjust) - centreOf(w.imgBall)) <= 1);
        w.panelField_MouseMove(MouseButton::Left, 60.5 * w.twipsPerYard(), 100);
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("40:R"));
        QCOMPARE(w.txtHash[1]->Text(), QStringLiteral("Left"));
        QCOMPARE(w.txtStatus.Text(), QStringLiteral("H: %1 W: %2").arg(w.imgBall.Height()).arg(w.imgBall.Width()));
        w.imgBall.onMouseUp(MouseButton::Left, 0, 0, 0);
        w.panelField_MouseMove(0, 10, 10);
        QVERIFY(!w.LineAdjust.Visible());
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("40:R"));

        // Hovering the spot explains it; dragged onto the ball, it takes the ball's place.
        w.imgSpot_MouseMove(0, 10, 10);
        QCOMPARE(w.txtStatus.Text(),
                 QStringLiteral("Ball Spot (from) Locator: Automatically snaps to (to) location after [Submit] "
                                "is pressed"));
        w.mnuTabletMode[1]->userClick();
        typeInto(w.txtDown, QStringLiteral("1st"));
        w.imgSpot_MouseDown(MouseButton::Left, 0, 0);
        w.imgSpot_MouseMove(MouseButton::Left, w.imgBall.Left() - w.imgSpot.Left() + 10,
                            w.imgBall.Top() - w.imgSpot.Top() + 10);
        QCOMPARE(w.imgSpot.Left(), w.imgBall.Left());
        QCOMPARE(w.imgSpot.Top(), w.imgBall.Top());
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("40:R"));
        w.imgSpot.onMouseUp(MouseButton::Left, 0, 0, 0);
        l.closeWorksheet();
    }

    // The field sizes: the panel, the turf and the return note take the new width, the right
    // end zone follows the edge, and 80 yards turns the picture off for good.
    void fieldSizes()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        enterSpot(w, 0, QStringLiteral("35 L"));
        enterSpot(w, 1, QStringLiteral("20 R"));
        const int spot = w.imgSpot.Left(), ball = w.imgBall.Left();
        const double s = w.factorX();
        QVERIFY(w.mnuGraphicalField->Checked());
        QVERIFY(w.imgField.Visible());
        for (const int yards : {80, 100, 80}) {
            chooseFieldSize(w, yards);
            QCOMPARE(w.fieldLength(), yards);
            QCOMPARE(w.mnuFieldSize[1]->Checked(), yards == 80);
            QCOMPARE(w.mnuFieldSize[0]->Checked(), yards == 100);
            const int width = int(std::lround((yards == 80 ? 0.8 : 1.0) * 3015 * s));
            QCOMPARE(w.panelField.Width(), width);
            QCOMPARE(w.Shape1.Width(), width);
            QCOMPARE(w.pctStats[2]->Width(), width);
            QCOMPARE(w.lblReturn.Width(), width);
            QCOMPARE(w.Shape3.Left(), w.panelField.Left() + w.panelField.Width() - 30);
            QVERIFY(!w.mnuGraphicalField->Checked());
            QVERIFY(!w.imgField.Visible());
            QCOMPARE(w.imgSpot.Left(), spot);
            QCOMPARE(w.imgBall.Left(), ball);
            QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("20:R"));
        }
        // The next operation reads the short field.
        enterSpot(w, 1, QStringLiteral("20 R"));
        QVERIFY(standsOn(w.imgBall, 60, w));
        w.mnuGraphicalField->userClick();
        QVERIFY(w.imgField.Visible());
        l.closeWorksheet();
    }

    // Calibration works only with the field picture; the bar stretches the picture and keeps
    // the factor.
    void calibration()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const int laidOut = w.imgField.Width();
        QCOMPARE(w.HScroll1.Tag(), QString::number(laidOut));
        QCOMPARE(w.HScroll1.Max(), 2 * laidOut);
        w.mnuCalibrate->userClick();
        QVERIFY(w.HScroll1.Visible());
        const int wider = int(std::lround(laidOut * 1.1));
        w.HScroll1.setValue(wider);
        QCOMPARE(w.imgField.Width(), wider);
        QVERIFY(std::abs(NumText::Val(w.imgField.Tag()) - 1.1) < 0.001);
        QVERIFY(w.imgField.Tag().startsWith(QLatin1Char(' ')));
        // The spot arithmetic keeps its scale.
        enterSpot(w, 1, QStringLiteral("20 R"));
        QVERIFY(standsOn(w.imgBall, 80, w));
        w.mnuCalibrate->userClick();
        QVERIFY(!w.HScroll1.Visible());

        // With the picture off: the message and no bar, from the menu and from the bar.
        w.mnuCalibrate->userClick();
        w.mnuGraphicalField->userClick();
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Calibration only works with the Graphical 100 yrd field"));
        w.HScroll1.userStepDown();
        QVERIFY(!w.HScroll1.Visible());
        l.prompts().answerMsg(Answer::OK, QStringLiteral("Calibration only works with the Graphical 100 yrd field"));
        w.mnuCalibrate->userClick();
        QVERIFY(!w.HScroll1.Visible());
        QCOMPARE(l.prompts().pending(), 0);
        l.closeWorksheet();
    }

    // The stored factor stretches the picture at the next layout only when it lies above 0 and
    // below 1.2.
    void storedCalibration_data()
    {
        QTest::addColumn<QString>("factor");
        QTest::addColumn<double>("stretch");
        QTest::newRow("counts") << " 1.1" << 1.1;
        QTest::newRow("narrower") << " .9" << 0.9;
        QTest::newRow("1.2") << " 1.2" << 1.0;
        QTest::newRow("1.25") << " 1.25" << 1.0;
        QTest::newRow("0") << " 0" << 1.0;
        QTest::newRow("empty") << "" << 1.0;
        QTest::newRow("a note") << "wide" << 1.0;
    }
    void storedCalibration()
    {
        QFETCH(QString, factor);
        QFETCH(double, stretch);
        LiveFixture l;
        l.open(1);
        l.closeWorksheet();
        const QString settings = l.path(QStringLiteral("sample.clk"));
        QStringList lines = linesOf(settings);
        QCOMPARE(lines.size(), 23);
        lines[20] = factor;
        writeFile(settings, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        frmLiveGame &w = l.open(1);
        const int laidOut = int(std::lround(2965 * w.factorX()));
        QVERIFY2(std::abs(w.imgField.Width() - laidOut * stretch) <= 1,
                 qPrintable(QString::number(w.imgField.Width())));
        QCOMPARE(w.HScroll1.Value(), w.imgField.Width());
        l.closeWorksheet();
    }

    // The abbreviation prompt keeps at most three characters and none of the log's separators;
    // an empty answer keeps the old one.
    void abbreviations_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption"); // "" keeps the old one
        QTest::newRow("three") << "NOR" << "NOR";
        QTest::newRow("too long") << "Northside" << "Nor";
        QTest::newRow("separators") << "A>B#C" << "ABC";
        QTest::newRow("colon and bar") << "a:b|cd" << "abc";
        QTest::newRow("tab") << "X\tYZ" << "XYZ";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only separators") << ">#:|" << "";
    }
    void abbreviations()
    {
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        const QString old = w.lblAbb[1]->Caption();
        QVERIFY(!old.isEmpty());
        l.prompts().answerInput(answer, QStringLiteral("Enter Team Abbrev (3char max)"));
        w.lblAbb[1]->userClick();
        QCOMPARE(l.prompts().shown().last().title, old);
        QCOMPARE(w.lblAbb[1]->Caption(), caption.isEmpty() ? old : caption);
        l.closeWorksheet();
    }

    // At a new size every control no layout rule names keeps its share of the window and its
    // font follows the height; the event grid's font stays at most 8 points. The spots stay,
    // their marks move to their yard lines, and a worksheet without plays goes back to the
    // kickoff.
    void resizing_data()
    {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<bool>("played");
        QTest::newRow("twice the size") << 2.0 << 2.0 << false;
        QTest::newRow("twice the width") << 2.0 << 1.0 << false;
        QTest::newRow("twice the size after a play") << 2.0 << 2.0 << true;
        QTest::newRow("twice the height") << 1.0 << 2.0 << true;
    }
    void resizing()
    {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(bool, played);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        if (played)
            w.GridEvents->model().setRows(2);
        sizeFace(w, DesignWidth, DesignHeight);
        QCOMPARE(w.factorX(), 1.0);
        attack(w, false);
        enterSpot(w, 0, QStringLiteral("0 L"));
        // Short of the goal line: a ball in the end zone would be a touchdown, which the
        // direction presses below would carry to the other end zone.
        enterSpot(w, 1, QStringLiteral("1 R"));
        typeInto(w.txtToGo, QStringLiteral("7"));
        w.grpDirection[0]->userClick();
        w.grpDirection[1]->userClick();
        QVERIFY(standsOn(w.line1stDown, 7, w));
        QCOMPARE(w.lblPlayType.Caption(), QStringLiteral("Run"));

        const std::vector<const Control *> kept = {
            w.txtScore[0].get(), w.txtScore[1].get(), w.lblAbb[0].get(), w.lblOffensiveTeam[1].get(),
            &w.txtDown, &w.txtToGo, &w.txtYards, w.txtLocation[0].get(), w.txtHash[1].get(),
            w.cmdSubmit[1].get(), w.grpPlayType[2].get(), &w.lblTime, &w.panelField, w.lblSpotCaption[0].get(),
            w.txtPossession[1].get(), &w.cmdOpponent};
        std::vector<Place> design;
        for (const Control *c : kept)
            design.push_back(placeOf(*c));
        const double design0 = w.factorY();
        const Place ball = placeOf(w.imgBall);

        sizeFace(w, int(fx * DesignWidth), int(fy * DesignHeight));
        const double gx = w.factorX(), gy = w.factorY() / design0;
        QVERIFY(std::abs(gx - fx) < 0.002);
        QVERIFY(std::abs(gy - fy) < 0.002);
        for (size_t i = 0; i < kept.size(); ++i) {
            const Place now = placeOf(*kept[i]);
            const QByteArray name = kept[i]->name().toLatin1();
            QVERIFY2(std::abs(now.left - design[i].left * gx) <= 2, name);
            QVERIFY2(std::abs(now.top - design[i].top * gy) <= 2, name);
            QVERIFY2(std::abs(now.width - design[i].width * gx) <= 2, name);
            if (!dynamic_cast<const ComboBox *>(kept[i]))
                QVERIFY2(std::abs(now.height - design[i].height * gy) <= 2, name);
            QVERIFY2(std::abs(now.font - design[i].font * gy) < 0.05, name);
        }
        QCOMPARE(w.GridEvents->model().fontSize(), 8.0);
        // The spots as they were, the marks on their yard lines, the ball's size scaled.
        QCOMPARE(w.txtLocation[0]->Text(), QStringLiteral("0:L"));
        QCOMPARE(w.txtLocation[1]->Text(), QStringLiteral("1:R"));
        QVERIFY(standsOn(w.imgSpot, 0, w));
        QVERIFY(standsOn(w.imgBall, 99, w));
        QVERIFY(std::abs(w.imgBall.Width() - ball.width * gx) <= 2);
        QVERIFY(std::abs(w.imgBall.Top() - ball.top * gy) <= 2);
        QVERIFY(standsOn(w.line1stDown, 7, w));
        QCOMPARE(w.grpPlayType[3]->Value(), !played);
        QCOMPARE(w.lblPlayType.Caption(), played ? QStringLiteral("Run") : QStringLiteral("Kickoff"));

        // Back at the designed size everything is where it was.
        sizeFace(w, DesignWidth, DesignHeight);
        for (size_t i = 0; i < kept.size(); ++i) {
            const Place now = placeOf(*kept[i]);
            QCOMPARE(now.left, design[i].left);
            QCOMPARE(now.top, design[i].top);
            QCOMPARE(now.font, design[i].font);
        }
        QVERIFY(standsOn(w.imgBall, 99, w));
        l.closeWorksheet();
    }

    // Refresh Screen lays the window out again and leaves the play lists 15 twips taller than
    // the play box; the scores by period trade places with the side that has the ball.
    void refreshScreen()
    {
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        attack(w, false);
        w.mnuRedraw->userClick();
        QCOMPARE(w.lblPlayType.Caption(), QStringLiteral("Kickoff"));
        for (auto &play : w.cmbPlay)
            QCOMPARE(play->Height(), w.txtPlay.Height() + 15);
        QCOMPARE(w.lstPlayResults.Top(), w.panelField.Top() + w.panelField.Height() + 10);
        // The grid sits on whole pixels, under the view's title as the logs do.
        const int gridTop = w.lstPlayResults.Top() + w.lstPlayResults.Height() + 30;
        QCOMPARE(w.lblDriveHistory.Top(), gridTop);
        QVERIFY(std::abs(w.GridEvents->topTwips() - (gridTop + w.lblDriveHistory.Height())) < TwipsPerPixel);
        QCOMPARE(w.txtStatus.Top(), gridTop);
        QCOMPARE(w.PicScorebyPeriod[0]->Left(), 0);
        QCOMPARE(w.PicScorebyPeriod[1]->Left(), w.txtFirstDowns[1]->Left());
        w.HScroll2SwapTeams.setTag(QStringLiteral("1"));
        w.mnuRedraw->userClick();
        QCOMPARE(w.PicScorebyPeriod[0]->Left(), w.txtFirstDowns[1]->Left());
        QCOMPARE(w.PicScorebyPeriod[1]->Left(), 0);
        w.HScroll2SwapTeams.setTag(QStringLiteral("0"));
        l.closeWorksheet();
    }

    // The play list opened while the window is maximised, and closed before or by the restore,
    // is as tall as the play box again once the window is restored, clear of the quarter
    // headings under it; one still open after a play fills the restored window's room.
    void playListAfterMaximiseAndRestore_data()
    {
        QTest::addColumn<bool>("played");
        QTest::addColumn<bool>("closedFirst");
        QTest::newRow("open when restored") << false << false;
        QTest::newRow("closed before restoring") << false << true;
        QTest::newRow("open when restored after a play") << true << false;
        QTest::newRow("closed before restoring after a play") << true << true;
    }
    void playListAfterMaximiseAndRestore()
    {
        QFETCH(bool, played);
        QFETCH(bool, closedFirst);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        if (played)
            w.GridEvents->model().setRows(2);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ComboBox &plays = *w.cmbPlay[0];
        QVERIFY(plays.Visible());
        const auto openHeight = [&w, &plays] { return w.Panel3D4.Height() - plays.Top() - 100; };
        const auto topOf = [&w](const Control &c) { return c.widget()->mapTo(&w, QPoint(0, 0)).y(); };
        const int normalHeight = w.height();

        // What the frame's maximise and restore buttons do.
        w.showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(w.isMaximized());
        QVERIFY(w.height() > normalHeight);
        QTest::mouseClick(plays.widget(), Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(plays.Height(), openHeight());
        if (closedFirst) {
            QTest::mouseClick(w.txtStatus.widget(), Qt::LeftButton);
            QCOMPARE(plays.Height(), w.txtPlay.Height() + 15);
        }
        w.showNormal();
        QCoreApplication::processEvents();
        QVERIFY(!w.isMaximized());
        QCOMPARE(w.height(), normalHeight);

        if (played && !closedFirst) {
            QCOMPARE(plays.Height(), openHeight());
            QTest::mouseClick(w.txtStatus.widget(), Qt::LeftButton);
        }
        QCOMPARE(plays.Height(), w.txtPlay.Height() + 15);
        const int bottom = topOf(plays) + plays.widget()->height();
        for (size_t q = 0; q < 5; ++q)
            QVERIFY2(bottom <= topOf(*w.Label6[q]),
                     qPrintable(QStringLiteral("the play list reaches %1, the heading \"%2\" starts at %3")
                                    .arg(bottom)
                                    .arg(w.Label6[q]->Caption())
                                    .arg(topOf(*w.Label6[q]))));
        l.closeWorksheet();
    }

    // A player picked from a roster list, by the keypad or from the open list, and the window
    // made larger and back: the player, play and tackler boxes are as tall as before, clear of
    // the quarter headings under them, however often it is done.
    void playerBoxesAfterPickAndResize_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::newRow("keypad") << true;
        QTest::newRow("open list") << false;
    }
    void playerBoxesAfterPickAndResize()
    {
        QFETCH(bool, tablet);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (w.tabletMode() != tablet)
            w.mnuTabletMode[1]->userClick();
        w.grpPlayType[0]->userClick();
        const QSize normal = w.size();
        const auto topOf = [&w](const Control &c) { return c.widget()->mapTo(&w, QPoint(0, 0)).y(); };
        const std::array<const Control *, 7> boxes = {&w.txtQB,        &w.txtBallCarrier, &w.txtPlay,
                                                      w.txtTackle[0].get(), w.txtTackle[1].get(),
                                                      w.txtTackle[2].get(), &w.lblPlay};
        std::array<int, 7> heights{};
        for (size_t i = 0; i < boxes.size(); ++i)
            heights[i] = boxes[i]->Height();

        for (int round = 1; round <= 3; ++round) {
            QTest::mouseClick(w.txtBallCarrier.widget(), Qt::LeftButton);
            if (tablet) {
                QVERIFY(w.pctKeybrd.Visible());
                w.cmdKeys['2']->userClick();
                w.cmdKeys['2']->userClick();
                w.cmdKeys[13]->userClick();
            } else {
                QVERIFY(w.cmbTeam[0]->Visible());
                w.cmbTeam[0]->userChoose(2);
            }
            QCOMPARE(w.txtBallCarrier.Text(), QStringLiteral("22 Darnell Ortiz"));
            QVERIFY(!w.cmbTeam[0]->Visible());
            w.resize(1020, 740);
            QCoreApplication::processEvents();
            w.resize(normal);
            QCoreApplication::processEvents();
            QCOMPARE(w.size(), normal);
            for (size_t i = 0; i < boxes.size(); ++i)
                QVERIFY2(boxes[i]->Height() == heights[i],
                         qPrintable(QStringLiteral("round %1: %2 is %3 twips high, was %4")
                                        .arg(round)
                                        .arg(boxes[i]->name())
                                        .arg(boxes[i]->Height())
                                        .arg(heights[i])));
            for (const Control *box : {static_cast<const Control *>(&w.txtPlay),
                                       static_cast<const Control *>(w.txtTackle[2].get())})
                for (const auto &heading : w.Label6)
                    QVERIFY2(topOf(*box) + box->widget()->height() <= topOf(*heading),
                             qPrintable(QStringLiteral("round %1: %2 reaches over \"%3\"")
                                            .arg(round)
                                            .arg(box->name(), heading->Caption())));
        }
        l.closeWorksheet();
    }

    // The drive's chart stays on the field when the window is made larger and back, or the
    // field is switched to 80 yards: its line is drawn again on the new field, along with the
    // yard lines, until the ball changes hands.
    void driveChartAfterResize_data()
    {
        QTest::addColumn<int>("yards");
        QTest::newRow("100-yard field") << 100;
        QTest::newRow("80-yard field") << 80;
    }
    void driveChartAfterResize()
    {
        QFETCH(int, yards);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (yards == 80)
            chooseFieldSize(w, 80);
        liveplays::PanelEntry play(w);
        play.type(liveplays::Run);
        enterSpot(w, 0, QStringLiteral("30:L"));
        enterSpot(w, 1, QStringLiteral("30:L"));
        // The colour of the turf where the chart's first row crosses the yard line, on the
        // drawn turf and on the field picture.
        const auto colourAt = [&w](PictureBox &surface, double yard) {
            const QImage picture = surface.Picture();
            const double left = &surface == &w.imgField ? w.imgField.Left() : 0;
            const double top = &surface == &w.imgField ? w.imgField.Top() : 0;
            const double x = (yard * w.twipsPerYard() - left) * picture.width() / surface.Width();
            const double y = (370 - top) * picture.height() / surface.Height();
            return picture.pixelColor(int(x), int(y));
        };
        const std::array<PictureBox *, 2> surfaces = {&w.panelField, &w.imgField};
        std::array<QColor, 2> turf{};
        for (size_t i = 0; i < 2; ++i)
            turf[i] = colourAt(*surfaces[i], 33);

        play.ball(QStringLiteral("36:L"));
        play.result(QStringLiteral("Gain"));
        play.carrier(QStringLiteral("22"));
        play.submit();
        QCOMPARE(w.GridEvents->model().rows(), 2);
        std::array<QColor, 2> chart{};
        std::array<QImage, 2> charted;
        for (size_t i = 0; i < 2; ++i) {
            chart[i] = colourAt(*surfaces[i], 33);
            charted[i] = surfaces[i]->Picture();
            QVERIFY(chart[i] != turf[i]);
        }

        const QSize normal = w.size();
        w.resize(1020, 740);
        QCoreApplication::processEvents();
        for (size_t i = 0; i < 2; ++i)
            QCOMPARE(colourAt(*surfaces[i], 33), chart[i]);
        w.resize(normal);
        QCoreApplication::processEvents();
        for (size_t i = 0; i < 2; ++i)
            QCOMPARE(surfaces[i]->Picture(), charted[i]);

        // A new drive starts on a clean field, and stays clean at the next resize.
        w.HScroll2SwapTeams.setValue(1);
        w.resize(1020, 740);
        QCoreApplication::processEvents();
        w.resize(normal);
        QCoreApplication::processEvents();
        for (size_t i = 0; i < 2; ++i)
            QCOMPARE(colourAt(*surfaces[i], 33), turf[i]);
        l.prompts().answerMsg(Answer::No, QStringLiteral("There are stats left to be posted"));
        l.closeWorksheet();
    }

    // The caption over the yards after the catch shows whole at every size, its font grown
    // with the height faster than its room with the width included.
    void afterCatchCaptionShowsWhole_data()
    {
        QTest::addColumn<double>("fx");
        QTest::addColumn<double>("fy");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("maximised") << 0.0 << 0.0 << true;
        QTest::newRow("designed size") << 1.0 << 1.0 << false;
        QTest::newRow("a third taller") << 1.0 << 1.33 << false;
        QTest::newRow("twice the size") << 2.0 << 2.0 << false;
    }
    void afterCatchCaptionShowsWhole()
    {
        QFETCH(double, fx);
        QFETCH(double, fy);
        QFETCH(bool, maximised);
        LiveFixture l;
        frmLiveGame &w = l.open(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.grpPlayType[1]->userClick();
        if (maximised) {
            w.showMaximized();
            QCoreApplication::processEvents();
            QVERIFY(w.isMaximized());
        } else {
            sizeFace(w, int(fx * DesignWidth), int(fy * DesignHeight));
        }
        QCOMPARE(w.lblYAC.Caption(), QStringLiteral("After Catch"));
        const QWidget &caption = *w.lblYAC.widget();
        QVERIFY2(caption.width() >= caption.sizeHint().width(),
                 qPrintable(QStringLiteral("%1 pixels for a caption of %2")
                                .arg(caption.width())
                                .arg(caption.sizeHint().width())));
        QVERIFY(w.lblYAC.Left() + w.lblYAC.Width() <= w.Panel3D2.Width());
        QCOMPARE(w.lblYAC.Left(), w.txtYAC.Left());
        l.closeWorksheet();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestLiveField)
#include "tst_livefield.moc"
