#pragma once

#include <QString>

// The ball spots of the live worksheet as text and as field positions. A spot text is a yard
// number counted from the goal line of one half of the picture and that half's side letter
// ("35:L", "20:R"; "35 L" and a bare "35" read too). A field position counts yards from the
// left goal line, 0 to fieldLength (100, or 80 on the short field). attackLeft tells that the
// offence attacks toward position 0.

// The field panel's horizontal scale, from the worksheet window's outer width in twips.
double twipsPerYard(double windowWidthTwips);

// The position of a spot text: its leading number from the left goal line, or from the right
// one when the text holds a capital "R"; halves round to even. Not limited to the field.
int spotToFieldPosition(const QString &spot, int fieldLength);
// The spot text the spinners write: "L" up to midfield ("50:L"), "R" beyond it.
QString fieldPositionToSpot(int position, int fieldLength);
// The text a committed spot box shows: its number without blanks, ":" and the box's side
// ("35 L" with side "L" gives "35:L", "" gives "0:L"; decimals are kept; an empty side gives "35:").
QString committedSpotText(const QString &text, const QString &side);

// The gain between the FROM and TO boxes after one of them changed, and the boxes' sides as the
// letters in their texts leave them. computed is false (and the sides are the ones passed in)
// when the changed box is empty.
struct SpotGain {
    int gain = 0;
    QString fromSide, toSide;
    bool computed = false;
};
// changedIndex 0 is the FROM box, 1 the TO box. A TO text without a side letter counts as the
// left goal line, a FROM text without one as yards from the left goal line.
SpotGain spotGain(int changedIndex, const QString &fromText, const QString &toText, const QString &fromSide,
                  const QString &toSide, bool attackLeft, int fieldLength);
// The yards box's text for a gain: " 5", " 0", "-5".
QString gainText(int gain);

// "L" and "R" swapped; any other side stays.
QString flippedSide(const QString &side);
// The side a spot box takes when it gets the focus: "R" when its text holds an "r" in any case.
QString sideOnFocus(const QString &text);
// One spinner step from position: -1 one yard forward (toward the attacked goal line), +1 one
// yard back; the result stays within 0..fieldLength. Any other step leaves the position.
int steppedPosition(int position, int step, bool attackLeft, int fieldLength);
// The yard of the first-down line: the FROM position plus the yards to go in the direction of
// attack, rounded half to even. Not limited to the field.
int firstDownYard(const QString &fromText, const QString &toGoText, bool attackLeft, int fieldLength);
// The yards to go of a series that starts at spot: ten, or the yards to the goal line under
// attack when that is nearer (first and goal).
int seriesToGo(const QString &spot, bool attackLeft, int fieldLength);
// The hash box's next text on a click: "Mid", "Left", "Right", "Mid"; any other text stays.
QString nextHashMark(const QString &hash);
// The FROM text that puts a kickoff on the kicking team's own half after the direction changed,
// or "" when the FROM number is 10 or less and the spot stays.
QString kickoffFromText(const QString &fromText, bool attackLeft);

// The graphical field: the ball image stands for TO, the spot image for FROM. They write
// midfield differently ("50:R" for the ball, a bare "50" for the spot) and clamp at the goal
// lines ("0:R", "0:L").
enum class FieldImage { Ball, Spot };
QString imageSpotText(FieldImage image, double centreTwips, double twipsPerYard, int fieldLength);
// The hash mark an image's Top (twips within the panel) stands on, named as the offence sees it.
// A Top of exactly 1080 belongs to the far band ("Right" attacking right, "Left" attacking left).
QString hashMarkFromTop(double topTwips, bool attackLeft);

// Where a tap on the field lies from the spot, in 25ths of the panel: lateral is positive toward
// the offence's right, depth positive downfield.
struct TapMeasure {
    int lateral = 0;
    int depth = 0;
};
TapMeasure tapMeasure(double ballCentreY, double spotCentreY, double ballLeft, double spotLeft, double panelHeight,
                      double panelWidth, bool attackLeft);
// The play a tap names: "Run" gives side and gap ("right guard"), "Pass" depth and side ("deep
// middle"); other play types name nothing ("").
QString tapPlayName(const QString &playType, const TapMeasure &m);
