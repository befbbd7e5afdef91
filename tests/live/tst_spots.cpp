/*
 * Checks the arithmetic that links spot texts such as "20:R", yard positions counted from the left
 * goal line, and image positions in twips on a drawn field. The functions under test are called
 * with plain values, and the tests share no state in the class. Where a table is used, the slot
 * ending in _data fills it and QtTest runs the slot of the same name without that ending once per
 * row. Fields of 100 and 80 yards both appear, because a right-side spot is measured back from the
 * field's length and midfield moves with it. The later tables turn distances on the panel into
 * hash marks and play names.
 */
#include "live/spots.h"

#include <QTest>

// QtTest finds the tests through the meta-object, so a test must stay under private slots to run,
// and a table slot must keep its test's exact name plus _data or the rows are not found.
class TestSpots : public QObject {
    Q_OBJECT
private slots:
    void spotToPosition_data()
    {
        // Columns must be declared before the first row, and each row gives its values in column
        // order with matching types. QFETCH looks a column up by its variable's name, so renaming
        // one means renaming the other.
        QTest::addColumn<QString>("spot");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<int>("position");
        QTest::newRow("design text") << "35 L" << 100 << 35;
        QTest::newRow("left half, short field") << "35:L" << 80 << 35;
        // A right-side number counts back from the far goal line: 100 - 20 is 80 here, while the
        // same text gives 80 - 20 = 60 on the short field.
        QTest::newRow("right half") << "20:R" << 100 << 80;
        QTest::newRow("right half, short field") << "20:R" << 80 << 60;
        // 100 - 35.5 is 64.5 and 80 - 35.5 is 44.5; both go to the even neighbour, 64 and 44,
        // where rounding halves up would give 65 and 45.
        QTest::newRow("decimal, half to even") << "35.5:R" << 100 << 64;
        QTest::newRow("decimal, short field") << "35.5:R" << 80 << 44;
        QTest::newRow("half rounds up to even") << "3.5:L" << 100 << 4;
        QTest::newRow("right goal line") << "0:R" << 100 << 100;
        QTest::newRow("right goal line, short field") << "0:R" << 80 << 80;
        QTest::newRow("no number") << "" << 100 << 0;
        // Only "R" makes the number count from the right, so "20:r" stays at 20 instead of 80. The
        // gain table expects the opposite for lower-case letters.
        QTest::newRow("only the capital counts") << "20:r" << 100 << 20;
        QTest::newRow("no side letter") << "35" << 100 << 35;
        // Reading a text does not clamp: -5 and 105 come through unchanged. Holding a position on
        // the field is left to steppedPosition.
        QTest::newRow("behind the goal line") << "-5:L" << 100 << -5;
        QTest::newRow("beyond the far goal line") << "105:L" << 80 << 105;
    }
    void spotToPosition()
    {
        QFETCH(QString, spot);
        QFETCH(int, fieldLength);
        QFETCH(int, position);
        QCOMPARE(spotToFieldPosition(spot, fieldLength), position);
    }

    void positionToSpot_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<QString>("spot");
        // Midfield itself belongs to the left side. The next yard switches to the right and counts
        // down, 100 - 51 = 49, and on the short field the switch comes after 40.
        QTest::newRow("midfield") << 50 << 100 << "50:L";
        QTest::newRow("past midfield") << 51 << 100 << "49:R";
        QTest::newRow("short midfield") << 40 << 80 << "40:L";
        QTest::newRow("short, past midfield") << 41 << 80 << "39:R";
        QTest::newRow("left goal line") << 0 << 100 << "0:L";
        QTest::newRow("right goal line") << 100 << 100 << "0:R";
        QTest::newRow("short right goal line") << 80 << 80 << "0:R";
    }
    void positionToSpot()
    {
        QFETCH(int, position);
        QFETCH(int, fieldLength);
        QFETCH(QString, spot);
        QCOMPARE(fieldPositionToSpot(position, fieldLength), spot);
    }

    // Every yard of both fields reads back to itself from the spinners' text and from either
    // image standing on it.
    void everyYardReadsBack()
    {
        for (const int fieldLength : {100, 80}) {
            for (int p = 0; p <= fieldLength; ++p) {
                QCOMPARE(spotToFieldPosition(fieldPositionToSpot(p, fieldLength), fieldLength), p);
                for (const FieldImage image : {FieldImage::Ball, FieldImage::Spot}) {
                    // The half yard puts the image's centre in the middle of yard p, away from the
                    // edge where the yard number changes. At midfield the texts differ ("50:L",
                    // "50:R" and "50"), yet all must read back as 50.
                    const QString text = imageSpotText(image, (p + 0.5) * 30, 30, fieldLength);
                    QCOMPARE(spotToFieldPosition(text, fieldLength), p);
                }
            }
        }
    }

    void committedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("committed");
        // The side comes from the second argument, and the separator is written as a colon
        // whatever the text had.
        QTest::newRow("design text") << "35 L" << "L" << "35:L";
        QTest::newRow("bare number, right") << "35" << "R" << "35:R";
        QTest::newRow("empty box, left") << "" << "L" << "0:L";
        QTest::newRow("empty box, right") << "" << "R" << "0:R";
        QTest::newRow("decimals kept") << "35.5:R" << "R" << "35.5:R";
        // An empty side still leaves the colon, and the letter in the text is not used in its
        // place.
        QTest::newRow("no side kept") << "35 L" << "" << "35:";
        QTest::newRow("beyond the goal line kept") << "-3:L" << "L" << "-3:L";
    }
    void committedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, side);
        QFETCH(QString, committed);
        QCOMPARE(committedSpotText(text, side), committed);
    }

    void gain_data()
    {
        // 0 means the FROM box was edited and 1 the TO box. An empty edited box stops the
        // calculation; an empty other box does not.
        QTest::addColumn<int>("changed");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<bool>("computed");
        QTest::addColumn<QString>("yards");
        QTest::addColumn<QString>("fromSide"); // the boxes' sides before are "L" and "R"
        QTest::addColumn<QString>("toSide");
        // The gain is TO minus FROM when attacking right, with the sign turned when attacking
        // left: 25 - 30 is -5, hence 5 here. The TO side becomes "L" from its text, replacing the
        // "R" passed in.
        QTest::newRow("attacking left") << 1 << "30:L" << "25:L" << true << 100 << true << " 5" << "L" << "L";
        QTest::newRow("attacking right") << 1 << "30:L" << "25:L" << false << 100 << true << "-5" << "L" << "L";
        QTest::newRow("across midfield") << 0 << "35:L" << "20:R" << false << 100 << true << " 45" << "L" << "R";
        QTest::newRow("short field") << 0 << "35:L" << "20:R" << false << 80 << true << " 25" << "L" << "R";
        QTest::newRow("no gain") << 1 << "20:R" << "20:R" << true << 100 << true << " 0" << "R" << "R";
        // The expected -30 means that a TO without a side letter counts as position 0 (0 - 30),
        // not as 2 or 98. The side returned stays the "R" passed in.
        QTest::newRow("TO typed without side") << 1 << "30:L" << "2" << false << 100 << true << "-30" << "L" << "R";
        // The letters count as capitals here: 30:r is 70 and 20:r is 80, a gain of 10. Read as
        // left-side spots they would give -10.
        QTest::newRow("lower-case letters count") << 1 << "30:r" << "20:r" << false << 100 << true << " 10" << "R"
                                                  << "R";
        QTest::newRow("decimals rounded") << 0 << "35.5:R" << "30:R" << false << 100 << true << " 6" << "R" << "R";
        QTest::newRow("changed box empty") << 1 << "30:L" << "" << false << 100 << false << "" << "L" << "R";
        // The empty FROM counts as position 0, so the gain is 80 - 0.
        QTest::newRow("other box empty") << 1 << "" << "20:R" << false << 100 << true << " 80" << "L" << "R";
        QTest::newRow("FROM empty") << 0 << "" << "20:R" << false << 100 << false << "" << "L" << "R";
    }
    void gain()
    {
        QFETCH(int, changed);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, attackLeft);
        QFETCH(int, fieldLength);
        QFETCH(bool, computed);
        QFETCH(QString, yards);
        QFETCH(QString, fromSide);
        QFETCH(QString, toSide);
        const SpotGain g = spotGain(changed, from, to, "L", "R", attackLeft, fieldLength);
        QCOMPARE(g.computed, computed);
        // The text is compared only when a gain was computed, since the other rows leave that
        // column blank; the sides are checked either way. A gain of zero or more carries a leading
        // space where a loss has its minus sign.
        if (computed)
            QCOMPARE(gainText(g.gain), yards);
        QCOMPARE(g.fromSide, fromSide);
        QCOMPARE(g.toSide, toSide);
    }

    void sides()
    {
        QCOMPARE(flippedSide("L"), QStringLiteral("R"));
        QCOMPARE(flippedSide("R"), QStringLiteral("L"));
        // Qt's comparison treats null and empty strings as equal, so this accepts either.
        QCOMPARE(flippedSide(""), QString());
        QCOMPARE(flippedSide("l"), QStringLiteral("l"));
        // A lower-case letter is accepted and returned as a capital, unlike in flippedSide, which
        // leaves "l" alone. Without a letter the answer is "L".
        QCOMPARE(sideOnFocus("20:r"), QStringLiteral("R"));
        QCOMPARE(sideOnFocus("35 L"), QStringLiteral("L"));
        QCOMPARE(sideOnFocus("35"), QStringLiteral("L"));
        QCOMPARE(sideOnFocus(""), QStringLiteral("L"));
    }

    void spinnerSteps_data()
    {
        QTest::addColumn<QString>("spot");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<QString>("after");
        // Step -1 is forward and 1 is back. Attacking left, the step is added to the position;
        // attacking right, it is subtracted. Here 0 - 1 would leave the field, so the result is
        // held at 0.
        QTest::newRow("forward at the attacked goal line") << "0:L" << -1 << true << 100 << "0:L";
        QTest::newRow("forward onto midfield") << "49:L" << -1 << false << 100 << "50:L";
        QTest::newRow("forward past midfield") << "50:L" << -1 << false << 100 << "49:R";
        QTest::newRow("short field, past midfield") << "40:L" << -1 << false << 80 << "39:R";
        QTest::newRow("forward at the right goal line") << "0:R" << -1 << false << 80 << "0:R";
        QTest::newRow("back at the right goal line") << "0:R" << 1 << true << 100 << "0:R";
        QTest::newRow("back attacking right") << "35:L" << 1 << false << 100 << "34:L";
        QTest::newRow("back attacking left") << "35:L" << 1 << true << 100 << "36:L";
        // The Up key steps toward the left end whichever way the offence attacks.
        QTest::newRow("Up key attacking left") << "20:R" << -1 << true << 100 << "21:R";
        QTest::newRow("Up key attacking right") << "20:R" << 1 << false << 100 << "21:R";
        // -5 - 1 is -6, which is brought up to 0, so even a backward step from behind the goal
        // line lands on it.
        QTest::newRow("behind the goal line") << "-5:L" << 1 << false << 100 << "0:L";
        QTest::newRow("no step") << "35:L" << 0 << false << 100 << "35:L";
    }
    void spinnerSteps()
    {
        QFETCH(QString, spot);
        QFETCH(int, step);
        QFETCH(bool, attackLeft);
        QFETCH(int, fieldLength);
        QFETCH(QString, after);
        const int p = steppedPosition(spotToFieldPosition(spot, fieldLength), step, attackLeft, fieldLength);
        QCOMPARE(fieldPositionToSpot(p, fieldLength), after);
    }

    void firstDown_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("toGo");
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<int>("yard");
        // The line to gain is not held to the field: 95 + 10 stays 105, and the row for 5:L
        // attacking left gives -5.
        QTest::newRow("beyond the goal line") << "5:R" << "10" << false << 100 << 105;
        QTest::newRow("attacking left") << "30:L" << "10" << true << 100 << 20;
        QTest::newRow("behind the left goal line") << "5:L" << "10" << true << 100 << -5;
        QTest::newRow("short field") << "20:R" << "10" << false << 80 << 70;
        // The sum is what gets rounded: 35 + 2.5 = 37.5 gives 38 and 35 + 4.5 = 39.5 gives 40.
        // Rounding the to-go number to even first would give 37 and 39.
        QTest::newRow("half to even, down") << "35:L" << "2.5" << false << 100 << 38;
        QTest::newRow("half to even, up") << "35:L" << "4.5" << false << 100 << 40;
        QTest::newRow("no to-go number") << "35:L" << "" << false << 100 << 35;
    }
    void firstDown()
    {
        QFETCH(QString, from);
        QFETCH(QString, toGo);
        QFETCH(bool, attackLeft);
        QFETCH(int, fieldLength);
        QFETCH(int, yard);
        QCOMPARE(firstDownYard(from, toGo, attackLeft, fieldLength), yard);
    }

    void hashCycleAndKickoff()
    {
        QCOMPARE(nextHashMark("Mid"), QStringLiteral("Left"));
        QCOMPARE(nextHashMark("Left"), QStringLiteral("Right"));
        QCOMPARE(nextHashMark("Right"), QStringLiteral("Mid"));
        // An unknown mark, including one in the wrong case, comes back unchanged instead of
        // starting the cycle.
        QCOMPARE(nextHashMark("mid"), QStringLiteral("mid"));
        QCOMPARE(nextHashMark(""), QString());

        // The flag alone picks the side, true giving "R" and false "L", whatever letter the text
        // holds.
        QCOMPARE(kickoffFromText("35:L", true), QStringLiteral("35:R"));
        QCOMPARE(kickoffFromText("35:R", false), QStringLiteral("35:L"));
        QCOMPARE(kickoffFromText("10.5 R", false), QStringLiteral("10.5:L"));
        // A number of 10 gives no text although 10.5 does, so these two cases close in on the
        // limit from both sides.
        QCOMPARE(kickoffFromText("10:L", true), QString());
        QCOMPARE(kickoffFromText("", false), QString());
    }

    void imageText_data()
    {
        QTest::addColumn<int>("image"); // 0 ball, 1 spot
        // Row values for this column need a decimal point, because QtTest stops when an int is
        // streamed into a double column.
        QTest::addColumn<double>("centre");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<QString>("text");
        // 1500 / 30 is yard 50. The ball is given the right side there and the spot no side at
        // all, while fieldPositionToSpot writes "50:L".
        QTest::newRow("ball at midfield") << 0 << 1500.0 << 30.0 << 100 << "50:R";
        QTest::newRow("spot at midfield") << 1 << 1500.0 << 30.0 << 100 << "50";
        // 1499 / 30 is about 49.97 and still yard 49: the yard is cut down, not rounded.
        QTest::newRow("ball short of midfield") << 0 << 1499.0 << 30.0 << 100 << "49:L";
        QTest::newRow("spot short of midfield") << 1 << 1499.0 << 30.0 << 100 << "49:L";
        QTest::newRow("spot past midfield") << 1 << 1530.0 << 30.0 << 100 << "49:R";
        QTest::newRow("ball at short midfield") << 0 << 1200.0 << 30.0 << 80 << "40:R";
        QTest::newRow("spot at short midfield") << 1 << 1200.0 << 30.0 << 80 << "40";
        QTest::newRow("spot past short midfield") << 1 << 1230.0 << 30.0 << 80 << "39:R";
        // Yard 103 is held at the goal line, so an image dragged off the field still gives a text
        // on it.
        QTest::newRow("ball beyond the right goal line") << 0 << 103 * 30.0 << 30.0 << 100 << "0:R";
        QTest::newRow("ball beyond the left goal line") << 0 << -2 * 30.0 << 30.0 << 100 << "0:L";
        QTest::newRow("spot beyond the right goal line") << 1 << 85 * 30.0 << 30.0 << 80 << "0:R";
        QTest::newRow("spot beyond the left goal line") << 1 << -1.0 << 30.0 << 80 << "0:L";
        QTest::newRow("wider window") << 0 << 35 * 60.0 + 59 << 60.0 << 100 << "35:L";
    }
    void imageText()
    {
        QFETCH(int, image);
        QFETCH(double, centre);
        QFETCH(double, scale);
        QFETCH(int, fieldLength);
        QFETCH(QString, text);
        QCOMPARE(imageSpotText(image == 0 ? FieldImage::Ball : FieldImage::Spot, centre, scale, fieldLength), text);
    }

    void scale()
    {
        // The scale grows in proportion to the argument, so twice 7905 gives twice 30. QCOMPARE
        // allows for tiny rounding differences between doubles.
        QCOMPARE(twipsPerYard(7905), 30.0);
        QCOMPARE(twipsPerYard(15810), 60.0);
        QCOMPARE(spotToFieldPosition("35:L", 100) * twipsPerYard(7905), 1050.0);
    }

    void hashFromTop_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<QString>("hash");
        // Turning the attack round swaps left and right, so the same band gives "Left" one way and
        // "Right" the other; the middle band is "Mid" both ways.
        QTest::newRow("near, attacking right") << 400.0 << false << "Left";
        QTest::newRow("near, attacking left") << 400.0 << true << "Right";
        QTest::newRow("far, attacking right") << 1100.0 << false << "Right";
        QTest::newRow("far, attacking left") << 1100.0 << true << "Left";
        // Each limit belongs to the band that starts there: 435 is already middle, 1079.5 still
        // is, and 1080 is far.
        QTest::newRow("middle band starts at 435") << 435.0 << false << "Mid";
        QTest::newRow("just above the middle band") << 434.5 << true << "Right";
        QTest::newRow("end of the middle band") << 1079.5 << true << "Mid";
        QTest::newRow("1080 is the far band") << 1080.0 << false << "Right";
        QTest::newRow("1080 attacking left") << 1080.0 << true << "Left";
    }
    void hashFromTop()
    {
        QFETCH(double, top);
        QFETCH(bool, attackLeft);
        QFETCH(QString, hash);
        QCOMPARE(hashMarkFromTop(top, attackLeft), hash);
    }

    // On a panel of 3000 x 2000 twips one 25th is 120 twips along and 80 across.
    void tapOnField_data()
    {
        QTest::addColumn<QString>("playType");
        QTest::addColumn<double>("across"); // the ball's centre below the spot's
        QTest::addColumn<double>("along");  // the ball's Left right of the spot's
        QTest::addColumn<bool>("attackLeft");
        QTest::addColumn<int>("lateral");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("play");
        QTest::newRow("run two to the right") << "Run" << 2 * 80.0 << 0.0 << false << 2 << 0 << "right guard";
        // Attacking left turns both signs: -160 / 80 is -2 across, which counts as 2 to the right.
        QTest::newRow("run two to the right, attacking left") << "Run" << -2 * 80.0 << 0.0 << true << 2 << 0
                                                              << "right guard";
        // 900 / 120 is 7.5, which goes to the even 8.
        QTest::newRow("pass 30 yards straight ahead") << "Pass" << 0.0 << 900.0 << false << 0 << 8 << "deep middle";
        QTest::newRow("pass 30 yards, attacking left") << "Pass" << 0.0 << -900.0 << true << 0 << 8 << "deep middle";
        // 360 / 80 = 4.5 goes down to 4 and 300 / 120 = 2.5 down to 2, while the next row's -3.5
        // and 3.5 go out to -4 and 4.
        QTest::newRow("half to even, down") << "Pass" << 4.5 * 80 << 2.5 * 120 << false << 4 << 2 << "short right";
        QTest::newRow("half to even, up") << "Pass" << -3.5 * 80 << 3.5 * 120 << false << -4 << 4 << "med left";
        QTest::newRow("pass behind the spot") << "Pass" << 3 * 80.0 << -120.0 << false << 3 << -1 << "back middle";
        QTest::newRow("other play types name nothing") << "Punt" << 0.0 << 900.0 << false << 0 << 8 << "";
    }
    void tapOnField()
    {
        QFETCH(QString, playType);
        QFETCH(double, across);
        QFETCH(double, along);
        QFETCH(bool, attackLeft);
        QFETCH(int, lateral);
        QFETCH(int, depth);
        QFETCH(QString, play);
        const double spotCentreY = 900, spotLeft = 1000;
        // The ball comes before the spot in both pairs, and the height precedes the width;
        // swapping the sizes would exchange the 80 and 120 twip units.
        const TapMeasure m = tapMeasure(spotCentreY + across, spotCentreY, spotLeft + along, spotLeft, 2000, 3000,
                                        attackLeft);
        QCOMPARE(m.lateral, lateral);
        QCOMPARE(m.depth, depth);
        QCOMPARE(tapPlayName(playType, m), play);
    }

    void tapNames_data()
    {
        QTest::addColumn<int>("lateral");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("pass");
        // Run names depend on lateral alone and centre between 0 and 1, so the sides are not
        // mirror images: right guard is 2 to 3, left guard -1 to -2, and the ends start at 6 and
        // -5.
        QTest::newRow("6") << 6 << 7 << "right end" << "deep right";
        QTest::newRow("5") << 5 << 6 << "right tackle" << "long right";
        QTest::newRow("4") << 4 << 5 << "right tackle" << "long right";
        // A pass is "middle" from -3 to 3. Depth picks the first word: 0 or less is back, 1 to 2
        // short, 3 to 4 med, 5 to 6 long, and 7 or more deep.
        QTest::newRow("3") << 3 << 4 << "right guard" << "med middle";
        QTest::newRow("2") << 2 << 3 << "right guard" << "med middle";
        QTest::newRow("1") << 1 << 2 << "right middle" << "short middle";
        QTest::newRow("0") << 0 << 1 << "left middle" << "short middle";
        QTest::newRow("-1") << -1 << 0 << "left guard" << "back middle";
        QTest::newRow("-2") << -2 << -3 << "left guard" << "back middle";
        QTest::newRow("-3") << -3 << 0 << "left tackle" << "back middle";
        QTest::newRow("-4") << -4 << 0 << "left tackle" << "back left";
        QTest::newRow("-5") << -5 << 9 << "left end" << "deep left";
    }
    void tapNames()
    {
        QFETCH(int, lateral);
        QFETCH(int, depth);
        QFETCH(QString, run);
        QFETCH(QString, pass);
        // The braces build the measure directly, lateral first, so the names are tested apart from
        // tapMeasure. The call's own parentheses keep the comma in the braces from splitting the
        // macro's arguments.
        QCOMPARE(tapPlayName("Run", {lateral, depth}), run);
        QCOMPARE(tapPlayName("Pass", {lateral, depth}), pass);
    }
};

#include "testmain.h"
// The generated .moc code has to follow the class it refers to; without that include, what
// Q_OBJECT declares would have no definition and linking would fail.
BRINDLE_TEST(TestSpots)
#include "tst_spots.moc"
