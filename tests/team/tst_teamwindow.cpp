#include "teamfixture.h"

#include "stats/computestats.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The path is built by joining adjacent literals at compile time, so TEST_DATA_DIR has to be a
// string literal itself. The expected files compared byte for byte come from this folder.
const QString Data = QStringLiteral(TEST_DATA_DIR "/teamwindow/");

// The address text splits at tildes into street, city, state, zip, grade, age, height, two
// categories and date of birth. The next text splits into phone, notes, position and shirt number,
// with <CF> standing for a line break in the notes. The key "1" is distinct from the shirt number
// 7, so a mix-up of the two shows.
const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"),
                       QStringLiteral("12 Elm St~Springfield~IL~62701~10~15~5-10~Left~Varsity~03/04/2011"),
                       QStringLiteral("555-1234~Fast runner<CF>Good hands~Quarterback~7"),
                       QStringLiteral("2026\t 3\t 20\t"), QStringLiteral("2025\t 5\t 40\t|2024\t 2\t 10\t|")};
// Stops after the city and has no stat lines, to show that missing sub-fields give empty boxes and
// not leftovers of the player shown before.
const PlayerLine Bravo{QStringLiteral("Bravo Baker"), QStringLiteral("2"), QStringLiteral("9 Oak Ave~Shelbyville"),
                       QStringLiteral("~~Kicker~12"), QString(), QString()};
// Five tildes put 15 in the sixth sub-field, the age, and four more put "unknown" in the tenth,
// the date of birth. The key 13 leaves a gap after 2, so keys cannot be mistaken for roster
// positions.
const PlayerLine Charlie{QStringLiteral("Charlie Cole"), QStringLiteral("13"), QStringLiteral("~~~~~15~~~~unknown"),
                         QString(), QString(), QString()};

// With the three default players the team has five lines: two for the header, then Alpha on 3,
// Bravo on 4 and Charlie on 5. The line numbers expected in the tests follow from this order.
frmTeamsOpen &openTeam(TestApp &t, const QList<PlayerLine> &players = {Alpha, Bravo, Charlie})
{
    return putLions(t, players, {.header = true});
}

// The place in this list is the index in lblTeam: 3 is the city, 5 the zip, 9 the age and 14 the
// date of birth. The blank after "Phone" belongs to the caption, since the comparison is exact.
QStringList designCaptions()
{
    return {"Name", "Number", "Address", "City", "State", "Zip", "Phone ", "Position",
            "Grade", "Age", "Height", "Notes", "Category 1", "Category 2", "Date of Birth"};
}

QStringList captionsOf(const frmTeamsOpen &w)
{
    QStringList captions;
    for (const auto &label : w.lblTeam)
        captions << label->Caption();
    return captions;
}

// Gives 15 texts, 14 from text boxes and the position last. Tests for an emptied form compare with
// a list of 15 empty strings, so a box added here changes that number too.
QStringList playerBoxes(frmTeamsOpen &w)
{
    QStringList texts;
    // The braces need one common pointer type for the loop to deduce, hence the get() calls on the
    // category boxes, which are held by smart pointers.
    for (const TextBox *box : {&w.txtName, &w.txtNumber, &w.txtAddress, &w.txtCity, &w.txtState, &w.txtZip,
                               &w.txtPhone, &w.txtGrade, &w.txtAge, &w.txtHeight, &w.txtNotes, w.txtBats[0].get(),
                               w.txtBats[1].get(), &w.txtDoB})
        texts << box->Text();
    texts << w.cmbPosition.Text();
    return texts;
}

// Reads the model, not the painted grid, so row 2 can be fetched although it lies within the three
// fixed rows.
QStringList gridRow(frmTeamsOpen &w, int row, int cols = 4)
{
    QStringList cells;
    for (int c = 0; c < cols; ++c)
        cells << w.StatGrid.model().textMatrix(row, c);
    return cells;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table for the slot of
// the same name, which then runs once per row, so columns and QFETCH names and types must agree.
class TestTeamWindow : public QObject {
    Q_OBJECT
private slots:
    // --- set-up and closing ---

    void setUpCreatesThePositionListAndTheEmptyTeam()
    {
        // No position.dat is put in the data folder first, so the file compared below has to come
        // from loading the window.
        TestApp t;
        frmTeamsOpen &w = loadWindow(t);
        QCOMPARE(readBytes(t.dataFolder() + "position.dat"), readBytes(Data + "position_defaults.dat"));
        // The 30 entries are 29 stored positions at indexes 0 to 28 plus "<New>" at 29, which the
        // window adds itself.
        QCOMPARE(w.cmbPosition.ListCount(), 30);
        QCOMPARE(w.cmbPosition.List(0), QStringLiteral("Quarterback"));
        QCOMPARE(w.cmbPosition.List(28), QStringLiteral("Defensive Rover"));
        QCOMPARE(w.cmbPosition.List(29), QStringLiteral("<New>"));
        QCOMPARE(team(t).lines.limit(), TeamRecordLimit);
        QCOMPARE(team(t).lines.TeamLineCount, 0);
        QCOMPARE(captionsOf(w), designCaptions());
        QCOMPARE(w.StatGrid.model().cols(), 35);
        QCOMPARE(w.VScrollG.Min(), -1);
        QCOMPARE(w.VScrollG.Max(), 1);
        QCOMPARE(w.VScrollG.Value(), 0);

        QMdiSubWindow *sub = w.subWindow();
        QVERIFY(sub);
        QCOMPARE(sub->windowTitle(), QStringLiteral("Team Form"));
        // Qt reports pixels while the expected sizes are in twips, so the sizes are converted
        // before they are compared.
        QCOMPARE(pixelsToTwips(sub->width()), 9450);
        QCOMPARE(pixelsToTwips(sub->height()), 6240);
        Mainmenu &main = t.app().mainmenu();
        // The enumerators serve as indexes and the upper bound is included, so a window button
        // placed between Team and Stats is checked as well.
        for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k)
            QVERIFY(main.GroupPushForm[k]->Visible());
        QVERIFY(main.GroupPush3D1[1]->Visible());
        QVERIFY(main.menuFile[2]->Visible());
        // With no team loaded the entry shows but cannot be chosen, which is why visible and
        // enabled are checked apart.
        QVERIFY(!main.menuFile[2]->Enabled());
        QVERIFY(main.mnuPrint->Enabled());
    }

    // The rows show how file lines become list entries: blanks at the ends are trimmed, so "
    // Coach " is listed as "Coach", an empty line in the middle stays as an empty entry, and
    // "<New>" follows at the end without being in the file.
    void positionListIsReadAsStored_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("blanks around") << "position.dat" << QByteArray("  Coach \r\nPunter\r\n")
                                       << QStringList{"Coach", "Punter", "<New>"};
        QTest::newRow("empty line") << "position.dat" << QByteArray("Guard\r\n\r\nTackle\r\n")
                                    << QStringList{"Guard", "", "Tackle", "<New>"};
        // An empty file is still a file: it gives "<New>" alone, while a missing one is replaced
        // by the default positions.
        QTest::newRow("empty file") << "position.dat" << QByteArray() << QStringList{"<New>"};
        // Covers two things at once, a name found in other letter case and a line ended by a bare
        // line feed.
        QTest::newRow("other letter case") << "POSITION.DAT" << QByteArray("Rover\n") << QStringList{"Rover", "<New>"};
    }
    void positionListIsReadAsStored()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, items);
        TestApp t;
        QFile f(t.dataFolder() + fileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        // Closing flushes the bytes to disk. Without it the window could read a file that is still
        // empty.
        f.close();
        frmTeamsOpen &w = loadWindow(t);
        QStringList listed;
        for (int i = 0; i < w.cmbPosition.ListCount(); ++i)
            listed << w.cmbPosition.List(i);
        QCOMPARE(listed, items);
        // The bytes must be as they were, so trimming happens in the list and reading does not
        // write the file back.
        QCOMPARE(readBytes(t.dataFolder() + fileName), content);
    }

    // The font file starts with six font lines, among them size, name, bold, italic and underline
    // at indexes 0 to 4, and the 15 captions follow from index 6. A shorter file fills what it can
    // and leaves the design values for the rest.
    void fontsFileGivesCaptionsAndPositionFont_data()
    {
        QTest::addColumn<QStringList>("lines"); // empty: no file
        QTest::addColumn<int>("fromFile");      // captions taken from the file
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<QString>("styles"); // bold, italic, underline as "BIU" / "-"
        const QStringList full = fileLines(Data + "fonts_full.dat");
        QTest::newRow("missing") << QStringList() << 0 << "MS Sans Serif" << 8.25 << "---";
        QTest::newRow("all lines") << full << 15 << "Arial" << 12.0 << "B-U";
        // Gives the style lines as numbers: "-1" and " 1" count as true in spite of the sign and
        // the blank, and "0" as false. Bold and italic come on and underline goes off, hence "BI-"
        // where the full file gives "B-U".
        QStringList numbers = full;
        numbers[2] = "-1";
        numbers[3] = " 1";
        numbers[4] = "0";
        QTest::newRow("numbers as truth") << numbers << 15 << "Arial" << 12.0 << "BI-";
        // Sixteen lines are six for the font and ten captions, so captions 10 to 14 keep their
        // design texts.
        QTest::newRow("ten captions") << full.mid(0, 16) << 10 << "Arial" << 12.0 << "B-U";
        QTest::newRow("font lines only") << full.mid(0, 6) << 0 << "Arial" << 12.0 << "B-U";
        QStringList badSize = full;
        badSize[0] = "big";
        // The name is applied, the size cannot be: the rest of the font stays as designed.
        QTest::newRow("size not a number") << badSize << 15 << "Arial" << 8.25 << "---";
    }
    void fontsFileGivesCaptionsAndPositionFont()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, fromFile);
        QFETCH(QString, fontName);
        QFETCH(double, fontSize);
        QFETCH(QString, styles);
        TestApp t;
        // An empty list stands for no file at all, not for a file without lines.
        if (!lines.isEmpty()) {
            QFile f(t.launchFolder() + "fonts.dat");
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The list is joined with CR LF and ended with one more, so the last line is complete
            // like the others.
            f.write((lines.join("\r\n") + "\r\n").toLatin1());
        }
        frmTeamsOpen &w = loadWindow(t);
        QStringList expected = designCaptions();
        for (int k = 0; k < fromFile; ++k)
            expected[k] = lines[6 + k];
        QCOMPARE(captionsOf(w), expected);
        QCOMPARE(w.positionFont.name, fontName);
        QCOMPARE(w.positionFont.size, fontSize);
        QCOMPARE(w.positionFont.bold, styles[0] == 'B');
        QCOMPARE(w.positionFont.italic, styles[1] == 'I');
        QCOMPARE(w.positionFont.underline, styles[2] == 'U');
        // The colour is checked just for rows where the whole font was applied. In the row with a
        // bad size the loading stops after the name, and the colour is not expected to change.
        if (lines.size() >= 6 && fromFile == 15 && fontSize == 12.0)
            QCOMPARE(w.positionFont.color, QColor(255, 0, 0));
    }

    // Checks both halves of the round trip: the bytes written on closing, and the captions found
    // by a second window that reads them.
    void closingWritesTheFontsFileAndCaptionsComeBack()
    {
        TestApp t;
        {
            // The reference lives in an inner block because the window is destroyed inside it.
            // Using w after flushDeletes would touch a dead object.
            frmTeamsOpen &w = openTeam(t);
            // An empty caption is the hard case. It has to be written as an empty line and read
            // back as an empty text, not replaced by the design caption "Zip".
            w.lblTeam[5]->setCaption(QString());
            w.subWindow()->close();
            // Closing leaves the deletion for later, so the pending deletes are run before asking
            // whether the window still exists.
            flushDeletes();
            QVERIFY(!t.app().existing<frmTeamsOpen>());
        }
        QCOMPARE(readBytes(t.launchFolder() + "fonts.dat"), readBytes(Data + "fonts_zip_renamed.dat"));
        Mainmenu &main = t.app().mainmenu();
        // The main menu outlives the team window, so it has to drop the team's entries and buttons
        // when that window goes.
        QVERIFY(!main.menuFile[2]->Visible());
        QVERIFY(!main.menuChangeWindow[1]->Visible());
        QVERIFY(main.menuPlayers[0]->Checked());
        QVERIFY(!main.mnuPrint->Enabled());
        for (int k = Mainmenu::Team; k <= Mainmenu::Stats; ++k)
            QVERIFY(!main.GroupPushForm[k]->Visible());

        frmTeamsOpen &again = loadWindow(t);
        QCOMPARE(again.lblTeam[5]->Caption(), QString());
        QCOMPARE(again.lblTeam[4]->Caption(), QStringLiteral("State"));
    }

    // Loads, closes, loads and closes again. Fonts and bytes must settle after the first write, or
    // the file and the text widths would drift a little with each session.
    void fontsFileReadBackKeepsItsBytesAndTheTextsTheirWidths()
    {
        TestApp t;
        // A position box's caption, a text box's text and their font names.
        const auto shown = [](frmTeamsOpen &w) {
            QList<int> widths;
            // The two controls differ in type, so both are cast to the base class to give the
            // braces one element type.
            for (const Control *c : {static_cast<const Control *>(w.lblFieldPosition[12].get()),
                                     static_cast<const Control *>(&w.txtTeam)})
                widths << QFontMetrics(c->widget()->font()).horizontalAdvance(QStringLiteral("Running Back"));
            // Returns plain values, not references, because the first window is gone by the time
            // its measurements are compared.
            return std::pair{widths, QStringList{w.lblFieldPosition[12]->FontName(), w.txtTeam.FontName()}};
        };
        const auto close = [](frmTeamsOpen &w) {
            w.subWindow()->close();
            flushDeletes();
        };
        frmTeamsOpen &first = openTeam(t);
        const auto [designed, designedNames] = shown(first);
        close(first);
        // Kept before the second load, so that the file written by the second close can be
        // compared with it.
        const QByteArray written = readBytes(t.launchFolder() + "fonts.dat");
        QCOMPARE(fileLines(t.launchFolder() + "fonts.dat").value(1), QStringLiteral("MS Sans Serif"));

        frmTeamsOpen &again = loadWindow(t);
        const auto [readBack, readBackNames] = shown(again);
        QCOMPARE(readBackNames, designedNames);
        // Widths may grow by at most two percent: 100 pixels as designed allow 102 after reading
        // back. Narrower text passes, since the check is against text outgrowing its control.
        for (int k = 0; k < designed.size(); ++k)
            QVERIFY2(readBack[k] <= designed[k] * 1.02,
                     qPrintable(QStringLiteral("%1 px, designed %2").arg(readBack[k]).arg(designed[k])));
        close(again);
        QCOMPARE(readBytes(t.launchFolder() + "fonts.dat"), written);
    }

    // Three separate reasons keep the team window open: either of the game flags "O" and "Y",
    // which give a message, or the game window refusing by itself, where the flag stays "N" and
    // the test queues no answer.
    void closingIsRefusedWhileTheGameWindowHoldsChanges_data()
    {
        QTest::addColumn<QString>("gameFlag");
        QTest::addColumn<bool>("gameRefuses");
        QTest::addColumn<QString>("message");
        QTest::newRow("game changes") << "O" << false << "You must save changes in the game form first";
        QTest::newRow("game to be written") << "Y" << false << "You must save changes in the game form first";
        QTest::newRow("game window refuses") << "N" << true << "";
    }
    void closingIsRefusedWhileTheGameWindowHoldsChanges()
    {
        QFETCH(QString, gameFlag);
        QFETCH(bool, gameRefuses);
        QFETCH(QString, message);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        team(t).flags.GameChangedFlag = gameFlag;
        if (gameRefuses)
            openGameHoldingStatEdits(t);
        if (!message.isEmpty())
            t.prompts().answerMsg(Answer::OK, message);
        QVERIFY(!w.subWindow()->close());
        flushDeletes();
        // The pointer is compared, not just tested for null, so a window closed and opened anew
        // would not pass.
        QCOMPARE(t.app().existing<frmTeamsOpen>(), &w);
        QVERIFY(team(t).teamOpen);
        // The missing file shows that the refusal comes before anything is written. A refused
        // close must leave no traces on disk.
        QVERIFY(!QFile::exists(t.launchFolder() + "fonts.dat"));
    }

    // Window > Team Form brings the team window back at its normal size, from minimized and
    // from maximized.
    void teamFormEntryShowsTheWindowNormal()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        // A child widget counts as visible in Qt just when its parents are shown too, so the main
        // window has to be shown for the last check to hold.
        main.show();
        main.menuChangeWindow[1]->setVisible(true);
        w.subWindow()->showMinimized();
        main.menuChangeWindow[1]->userClick();
        QVERIFY(!w.subWindow()->isMinimized());
        QVERIFY(!w.subWindow()->isMaximized());
        w.subWindow()->showMaximized();
        main.menuChangeWindow[1]->userClick();
        QVERIFY(!w.subWindow()->isMaximized());
        QVERIFY(w.subWindow()->isVisible());
    }

    // Cancel has to stop the close before the menus are taken down, or the window would remain
    // without its menu entries.
    void closingCancelledAtTheSaveQuestionKeepsTheTeam()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        Mainmenu &main = t.app().mainmenu();
        main.menuChangeWindow[1]->setVisible(true);
        w.txtTeam.setText(QStringLiteral("Tigers"));
        t.prompts().answerMsg(Answer::Cancel, "OK To Save Changes To lions.tm");
        QVERIFY(!w.subWindow()->close());
        flushDeletes();
        QCOMPARE(t.app().existing<frmTeamsOpen>(), &w);
        QVERIFY(main.menuChangeWindow[1]->Visible());
        QVERIFY(main.menuFile[2]->Visible());
        // The typed name went into the team lines as it was entered. Cancel keeps it there and
        // does not roll it back, so the changes can still be saved later.
        QCOMPARE(team(t).lines.PlayerNames[1], QStringLiteral("Tigers"));
    }

    // --- loading a player ---

    void loadingAPlayerFillsTheBoxesAndTheGrid()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The grade 10 comes before the age 15, as in the stored text, and <CF> in the notes has
        // become a line break. The number box shows 7 from the roster text, while the label
        // checked below shows the key 1.
        QCOMPARE(playerBoxes(w), (QStringList{"Alpha Able", "7", "12 Elm St", "Springfield", "IL", "62701", "555-1234",
                                              "10", "15", "5-10", "Fast runner\r\nGood hands", "Left", "Varsity",
                                              "03/04/2011", "Quarterback"}));
        QCOMPARE(w.lblPlayerNumber.Caption(), QStringLiteral("1"));
        QCOMPARE(w.lblPlayerNumber.Tag(), QStringLiteral("1"));
        QCOMPARE(team(t).CurrentPlayerLine, 3);
        // Filling the boxes changes their texts just as typing would, so the flag must be back at
        // "n" once loading ends. Otherwise the next click would ask to save a player nobody
        // edited.
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));
        const GridModel &grid = w.StatGrid.model();
        // Six rows are two above the data, the current season on row 2, two earlier seasons on
        // rows 3 and 4, split at the bar, and an empty one on row 5, where the cursor is put.
        QCOMPARE(grid.rows(), 6);
        QCOMPARE(grid.fixedRows(), 3);
        QCOMPARE(grid.fixedCols(), 0);
        QCOMPARE(gridRow(w, 2), (QStringList{"2026", " 3", " 20", ""}));
        QCOMPARE(gridRow(w, 3), (QStringList{"2025", " 5", " 40", ""}));
        QCOMPARE(gridRow(w, 4), (QStringList{"2024", " 2", " 10", ""}));
        QCOMPARE(gridRow(w, 5), (QStringList{"", "", "", ""}));
        QCOMPARE(grid.row(), 5);
        QCOMPARE(grid.col(), 0);

        // Fewer sub-fields leave the later boxes empty; nothing of Alpha stays.
        w.lstPlayers.setListIndex(1);
        QCOMPARE(playerBoxes(w), (QStringList{"Bravo Baker", "12", "9 Oak Ave", "Shelbyville", "", "", "", "", "", "",
                                              "", "", "", "", "Kicker"}));
        QCOMPARE(w.lblPlayerNumber.Caption(), QStringLiteral("2"));
        QCOMPARE(w.lblPlayerNumber.Tag(), QStringLiteral("2"));
        // A player without seasons gets four rows: an empty current season on row 2 and the empty
        // row 3 after it.
        QCOMPARE(grid.rows(), 4);
        QCOMPARE(gridRow(w, 2), (QStringList{"", "", "", ""}));
        QCOMPARE(team(t).CurrentPlayerLine, 4);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));

        // A date of birth that is no date keeps the age stored with the player.
        w.lstPlayers.setListIndex(2);
        QCOMPARE(w.txtDoB.Text(), QStringLiteral("unknown"));
        QCOMPARE(w.txtAge.Text(), QStringLiteral("15"));
        QCOMPARE(w.lblPlayerNumber.Tag(), QStringLiteral("13"));

        // No selection: empty boxes for a new entry, never the line-up line.
        w.lstPlayers.setListIndex(-1);
        QCOMPARE(playerBoxes(w), QStringList(15, QString()));
        QCOMPARE(team(t).CurrentPlayerLine, 6);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));
        // Moving between unedited players must raise no question, which a flag left set by any of
        // the loads above would do.
        QCOMPARE(t.prompts().shown().size(), 0);
    }

    void theSaveQuestionOnLeavingAnEditedPlayer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("editLock");
        QTest::addColumn<QString>("storedName"); // team line 3 afterwards
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<int>("currentLine");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("selected"); // the roster entry selected afterwards
        QTest::newRow("yes") << int(Answer::Yes) << "" << "Changed" << "Bravo Baker" << 4 << "n" << 1;
        QTest::newRow("no") << int(Answer::No) << "" << "Alpha Able" << "Bravo Baker" << 4 << "n" << 1;
        // The edited player stays selected with his edits.
        QTest::newRow("cancel") << int(Answer::Cancel) << "" << "Alpha Able" << "Changed" << 3 << "Y" << 0;
        // The refused save acts as Cancel: the edits stay in the boxes.
        QTest::newRow("yes while the game window is open") << int(Answer::Yes) << "N" << "Alpha Able" << "Changed" << 3
                                                           << "Y" << 0;
    }
    void theSaveQuestionOnLeavingAnEditedPlayer()
    {
        QFETCH(int, answer);
        QFETCH(QString, editLock);
        QFETCH(QString, storedName);
        QFETCH(QString, shownName);
        QFETCH(int, currentLine);
        QFETCH(QString, edited);
        QFETCH(int, selected);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The tag on the Save button is the edit lock. "N" makes a save refuse, and an empty tag
        // lets it through.
        w.cmdSavePlayer.setTag(editLock);
        w.txtName.setText(QStringLiteral("Changed"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        t.prompts().answerMsg(answer, "Ok to save changes to Changed?");
        // A locked save brings a second message after the question has been answered with Yes, so
        // this answer is queued behind the first.
        if (!editLock.isEmpty())
            t.prompts().answerMsg(Answer::OK, "You must exit the Game form first");
        // Changing the selection is what raises the question, so the answers have to be in place
        // by now.
        w.lstPlayers.setListIndex(1);
        QCOMPARE(team(t).lines.PlayerNames[3], storedName);
        QCOMPARE(w.txtName.Text(), shownName);
        QCOMPARE(team(t).CurrentPlayerLine, currentLine);
        QCOMPARE(team(t).flags.PlayerEditedFlag, edited);
        QCOMPARE(w.lstPlayers.ListIndex(), selected);
        QCOMPARE(w.lstPlayers.List(0), storedName);
        // Opening the sample team leaves no team file in the data folder. The file exists
        // afterwards just when the save went through, which shows that saving a player also writes
        // the team to disk.
        QCOMPARE(QFile::exists(t.dataFolder() + "lions.tm"), storedName == QLatin1String("Changed"));
    }

    // Saving appends a player and so changes the roster while a click on it is being handled. The
    // clicked entry must still be the one shown at the end, and not the player just added.
    void yesOnANewPlayerAddsHimAndShowsTheClickedOne()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.cmdAddPlayer_Click();
        w.txtName.setText(QStringLiteral("Delta Dunn"));
        t.prompts().answerMsg(Answer::Yes, "Ok to save changes to Delta Dunn?");
        // The number offered is 14, following Charlie's key 13, and not 4 from the count of
        // players. Taking the count could hand out a key that is already in use.
        t.prompts().answerMsg(Answer::OK, "OK To Add <Delta Dunn> as " + t.dataFolder() + "lions.14");
        w.lstPlayers.setListIndex(1);
        QCOMPARE(w.lstPlayers.ListCount(), 4);
        QCOMPARE(team(t).lines.PlayerNames[6], QStringLiteral("Delta Dunn"));
        QCOMPARE(w.lstPlayers.ListIndex(), 1);
        QCOMPARE(w.txtName.Text(), Bravo.name);
        QCOMPARE(team(t).CurrentPlayerLine, 4);
    }

    // A duplicate name is turned down inside the save. The edited flag must survive that, because
    // clearing it would let the next click drop the typed entry without a question.
    void aSaveThatStoresNothingKeepsTheEdits()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.cmdAddPlayer_Click();
        w.txtName.setText(Bravo.name);
        w.txtCity.setText(QStringLiteral("Ogden"));
        t.prompts().answerMsg(Answer::OK, "Duplicate player names are not allowed");
        w.cmdSavePlayer_Click();
        QCOMPARE(team(t).lines.TeamLineCount, 5);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        // So leaving the entry still asks about it.
        t.prompts().answerMsg(Answer::No, "Ok to save changes to Bravo Baker?");
        w.lstPlayers.setListIndex(2);
        QCOMPARE(w.txtName.Text(), Charlie.name);
    }

    // --- adding, saving, deleting ---

    void addClearsEveryBoxAndTheGridButRecallsTheLastAddress()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.cmdAddPlayer_Click();
        QCOMPARE(playerBoxes(w), QStringList(15, QString()));
        QCOMPARE(w.StatGrid.model().rows(), 4);
        QCOMPARE(gridRow(w, 2), (QStringList{"", "", "", ""}));
        QCOMPARE(w.lstPlayers.ListIndex(), -1);
        QCOMPARE(team(t).CurrentPlayerLine, 6);
        // The mode is "ON" while the flag is still "n": an untouched new entry can be left without
        // a question.
        QCOMPARE(team(t).AddPlayerMode, QStringLiteral("ON"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));

        // The city and the zip come back from Alpha, the player shown before Add was pressed.
        // Recall works box by box, so the state, which is not double-clicked, stays empty.
        w.txtCity_DblClick();
        w.txtZip_DblClick();
        QCOMPARE(w.txtCity.Text(), QStringLiteral("Springfield"));
        QCOMPARE(w.txtZip.Text(), QStringLiteral("62701"));
        QCOMPARE(w.txtState.Text(), QString());
        // A recalled value counts as an edit just like a typed one.
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        // A box that holds text keeps it.
        w.txtCity.setText(QStringLiteral("Ogden"));
        w.txtCity_DblClick();
        QCOMPARE(w.txtCity.Text(), QStringLiteral("Ogden"));
    }

    // After a save that worked the boxes are emptied for the new player, hence the empty name in
    // the second row. In the other two rows Add has to stop before clearing anything.
    void addWithPendingEdits_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("editLock");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("cancel keeps the edits") << int(Answer::Cancel) << "" << "Changed" << "Alpha Able";
        QTest::newRow("ok saves them") << int(Answer::OK) << "" << "" << "Changed";
        // Asked to keep them and the save is refused: the edits stay in the boxes.
        QTest::newRow("ok refused keeps them") << int(Answer::OK) << "N" << "Changed" << "Alpha Able";
    }
    void addWithPendingEdits()
    {
        QFETCH(int, answer);
        QFETCH(QString, editLock);
        QFETCH(QString, nameAfter);
        QFETCH(QString, storedName);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.cmdSavePlayer.setTag(editLock);
        w.txtName.setText(QStringLiteral("Changed"));
        t.prompts().answerMsg(answer, "OK TO SAVE PLAYER CHANGES");
        if (!editLock.isEmpty())
            t.prompts().answerMsg(Answer::OK, "You must exit the Game form first");
        w.cmdAddPlayer_Click();
        QCOMPARE(w.txtName.Text(), nameAfter);
        QCOMPARE(team(t).lines.PlayerNames[3], storedName);
    }

    // The limit counts team lines, header included, so the message names two players fewer than
    // TeamRecordLimit. With one line left the new entry takes the last one, at lineCount + 1, and
    // with none left Alpha stays in the boxes.
    void addIsRefusedAtThePlayerLimit_data()
    {
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one place left") << TeamRecordLimit - 1 << false;
        QTest::newRow("full") << TeamRecordLimit << true;
    }
    void addIsRefusedAtThePlayerLimit()
    {
        QFETCH(int, lineCount);
        QFETCH(bool, refused);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Sets the count directly instead of building a full team, as the count is what the check
        // on adding goes by.
        team(t).lines.TeamLineCount = lineCount;
        if (refused)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("You have reached the maximum player limit of  %1 per team.  "
                                                             "Please contact us if you need to request a higher limit. "
                                                             "see <Help><Technical support>")
                                                  .arg(TeamRecordLimit - 2));
        w.cmdAddPlayer_Click();
        QCOMPARE(w.txtName.Text(), refused ? QStringLiteral("Alpha Able") : QString());
        QCOMPARE(team(t).CurrentPlayerLine, refused ? 3 : lineCount + 1);
    }

    // Save and Delete share one lock and one message. A refused save keeps the edit in the box and
    // the flag at "Y", so nothing typed is lost while the game window is open.
    void saveAndDeleteRefuseWhileTheGameWindowIsOpen()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.cmdSavePlayer.setTag(QStringLiteral("N"));
        QCOMPARE(w.EditLock(), QStringLiteral("N"));
        w.txtName.setText(QStringLiteral("Changed"));
        t.prompts().answerMsg(Answer::OK, "You must exit the Game form first");
        w.cmdSavePlayer_Click();
        QCOMPARE(team(t).lines.PlayerNames[3], QStringLiteral("Alpha Able"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.tm"));
        QCOMPARE(t.prompts().shown().last().style, Mb::OK | Mb::Critical);

        // No confirmation is queued for the deletion itself, since the lock has to stop it before
        // those questions.
        t.prompts().answerMsg(Answer::OK, "You must exit the Game form first");
        w.cmdDeletePlayer_Click();
        QCOMPARE(w.lstPlayers.ListCount(), 3);
        QCOMPARE(team(t).lines.TeamLineCount, 5);
    }

    void deleteClosesTheGapInTheTeam()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The middle player is chosen so that there is one line before the gap that must stay and
        // one after it that must move.
        w.lstPlayers.setListIndex(1);
        t.prompts().answerMsg(Answer::OK, "Removing a player will change the game totals \rIf Bravo Baker Played in any "
                                          "games \r\rOK TO CUT PLAYER  2:Bravo Baker");
        t.prompts().answerMsg(Answer::OK, "Are you sure you want to delete Bravo Baker");
        w.cmdDeletePlayer_Click();
        QCOMPARE(t.prompts().shown().at(0).title, QStringLiteral("Warning"));
        QCOMPARE(t.prompts().shown().at(1).title, QStringLiteral("Last Chance to Cancel Delete!"));
        const TeamLines &lines = team(t).lines;
        QCOMPARE(lines.TeamLineCount, 4);
        QCOMPARE(lines.PlayerNames[4], Charlie.name);
        QCOMPARE(lines.key(4), Charlie.key);
        QCOMPARE(lines.PlayerAddressInfo[4], Charlie.address);
        QCOMPARE(lines.PlayerNames[3], Alpha.name);
        // The second index is the team line and the first picks the kind of stat line, here the
        // earlier seasons. Alpha stands before the gap, so his must not have moved.
        QCOMPARE(lines.CareerLines[2][3], Alpha.earlier);
        // The line given up at the end is emptied too, or Charlie would still be found there a
        // second time.
        QCOMPARE(lines.PlayerNames[5], QString());
        QCOMPARE(w.lstPlayers.ListCount(), 2);
        QCOMPARE(w.lstPlayers.List(1), Charlie.name);
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 2"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        // After the deletion the first player is selected and loaded, so the boxes no longer hold
        // the one who was removed.
        QCOMPARE(w.lstPlayers.ListIndex(), 0);
        QCOMPARE(w.txtName.Text(), Alpha.name);

        // The last chance declined changes nothing.
        t.prompts().answerMsg(Answer::OK, "OK TO CUT PLAYER  1:Alpha Able");
        t.prompts().answerMsg(Answer::Cancel, "Are you sure");
        w.cmdDeletePlayer_Click();
        QCOMPARE(team(t).lines.TeamLineCount, 4);
    }

    void deletingTheOnlyPlayerLeavesANewEntry()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        t.prompts().answerMsg(Answer::OK, "OK TO CUT PLAYER");
        t.prompts().answerMsg(Answer::OK, "Are you sure");
        w.cmdDeletePlayer_Click();
        QCOMPARE(w.lstPlayers.ListCount(), 0);
        QCOMPARE(playerBoxes(w), QStringList(15, QString()));
        QCOMPARE(team(t).CurrentPlayerLine, 3);
        QCOMPARE(team(t).AddPlayerMode, QStringLiteral("ON"));
        // Nothing stored is shown now: Delete does nothing and asks nothing.
        w.cmdDeletePlayer_Click();
    }

    // Both rows expect the same final bytes. If the last line has no end, one has to be supplied
    // before appending, or "<position> Long Snapper " would run together into a single entry.
    void newPositionIsAppendedToTheList_data()
    {
        QTest::addColumn<bool>("lastLineEnded");
        QTest::newRow("as the program writes it") << true;
        // An editor may save the list without an end to its last line.
        QTest::newRow("last line unended") << false;
    }
    void newPositionIsAppendedToTheList()
    {
        QFETCH(bool, lastLineEnded);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        const QByteArray before = readBytes(t.dataFolder() + "position.dat");
        QVERIFY(before.endsWith("\r\n"));
        // Chopping two bytes takes off just the final CR LF.
        if (!lastLineEnded)
            writeFile(t.dataFolder() + "position.dat", before.chopped(2));
        // A bar in the answer is refused and the question comes again, so two inputs are queued
        // with the refusal between them.
        t.prompts().answerInput("Long|Snap", "Enter value for Position");
        t.prompts().answerMsg(Answer::OK, "You cannot use the <|> symbol");
        t.prompts().answerInput(" Long Snapper ", "Enter value for Position");
        t.prompts().answerMsg(Answer::OK, "OK To Add  Long Snapper ");
        w.cmbPosition.userChoose(w.cmbPosition.ListCount() - 1);
        // The file keeps the blanks as typed, while the list shows the trimmed text, the same way
        // stored lines are treated when they are read.
        QCOMPARE(readBytes(t.dataFolder() + "position.dat"), before + " Long Snapper \r\n");
        QCOMPARE(w.cmbPosition.Text(), QStringLiteral("Long Snapper"));
        // The new position takes index 29, where "<New>" was, and "<New>" moves to 30 so that it
        // stays last.
        QCOMPARE(w.cmbPosition.List(29), QStringLiteral("Long Snapper"));
        QCOMPARE(w.cmbPosition.List(30), QStringLiteral("<New>"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
    }

    // "<New>" picked and then given up leaves the player his own position, not "<New>" stored as it.
    void newPositionGivenUpKeepsThePosition_data()
    {
        QTest::addColumn<QStringList>("answers"); // inputs, and for "OK To Add" its answer
        QTest::newRow("empty answer") << QStringList{""};
        QTest::newRow("cancel at OK To Add") << QStringList{"Long Snapper", "Cancel"};
        QTest::newRow("refused symbol, then empty") << QStringList{"Long~Snap", ""};
    }
    void newPositionGivenUpKeepsThePosition()
    {
        QFETCH(QStringList, answers);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QCOMPARE(w.cmbPosition.Text(), QStringLiteral("Quarterback"));
        const QByteArray before = readBytes(t.dataFolder() + "position.dat");
        t.prompts().answerInput(answers[0], "Enter value for Position");
        // Picks the dialogue by row: a tilde in the first input leads to a refusal and a second
        // input, a two-part row without one gets Cancel at the confirmation, and a single empty
        // input ends it at once.
        if (answers[0].contains(QLatin1Char('~'))) {
            t.prompts().answerMsg(Answer::OK, "You cannot use the <~> symbol");
            t.prompts().answerInput(answers[1], "Enter value for Position");
        } else if (answers.size() > 1) {
            t.prompts().answerMsg(Answer::Cancel, "OK To Add " + answers[0]);
        }
        w.cmbPosition.userChoose(w.cmbPosition.ListCount() - 1);

        QCOMPARE(w.cmbPosition.Text(), QStringLiteral("Quarterback"));
        QCOMPARE(readBytes(t.dataFolder() + "position.dat"), before);
        // Changes another box and saves, which shows that the stored position is still Quarterback
        // and not merely the text on display. Just the last sub-field differs, from 7 to 8.
        w.txtNumber.setText(QStringLiteral("8"));
        w.cmdSavePlayer.userClick();
        QCOMPARE(team(t).lines.PlayerRosterInfo[3], QStringLiteral("555-1234~Fast runner<CF>Good hands~Quarterback~8"));
    }

    void aCoachPositionIsNotedWhenChosen()
    {
        TestApp t;
        QFile f(t.dataFolder() + "position.dat");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The two entries differ in letter case and in where the word stands: choosing "Head
        // Coach" brings the message and choosing "coach aide" does not.
        f.write("Head Coach\r\ncoach aide\r\n");
        f.close();
        frmTeamsOpen &w = openTeam(t);
        // Puts "Coach" in the box before the other entry is chosen. No message may follow, so the
        // check has to use the entry picked and not the text it replaces.
        w.cmbPosition.setText(QStringLiteral("Coach"));
        w.cmbPosition.userChoose(1);
        QCOMPARE(t.prompts().shown().size(), 0);
        t.prompts().answerMsg(Answer::OK, "You have set this player's position to coach.");
        w.cmbPosition.userChoose(0);
    }

    // --- typing in the boxes ---

    void filterRosterKey_data()
    {
        // A result of 0 means the key is swallowed. Bar and tilde are dropped because they
        // separate fields in the stored lines, and Enter, code 13, is dropped while the assistant
        // shows.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("assistant");
        QTest::addColumn<int>("result");
        QTest::newRow("enter") << 13 << false << 13;
        QTest::newRow("enter to the assistant") << 13 << true << 0;
        QTest::newRow("bar") << int('|') << false << 0;
        QTest::newRow("tilde") << int('~') << true << 0;
        QTest::newRow("letter") << int('a') << true << int('a');
    }
    void filterRosterKey()
    {
        QFETCH(int, key);
        QFETCH(bool, assistant);
        QFETCH(int, result);
        TestApp t;
        frmTeamsOpen &w = loadWindow(t);
        w.txtHelp.setVisible(assistant);
        // The key is passed by reference and changed in place. QFETCH makes a local copy, so the
        // table row is not altered.
        w.FilterRosterKey(key);
        QCOMPARE(key, result);
    }

    void enterMovesTheFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("next");
        // The order is that of data entry and not of the stored fields: phone leads to age and
        // date of birth, and grade comes after height. Both extra-point boxes lead on to the name,
        // so Enter passes over txtInnings1.
        const char *const order[][2] = {
            {"txtTeam", "txtTeamYear"}, {"txtTeamYear", "txtInnings"}, {"txtInnings", "txtName"},
            {"txtInnings1", "txtName"}, {"txtName", "txtNumber"}, {"txtNumber", "txtAddress"},
            {"txtAddress", "txtCity"}, {"txtCity", "txtState"}, {"txtState", "txtZip"}, {"txtZip", "txtPhone"},
            {"txtPhone", "txtAge"}, {"txtAge", "txtDoB"}, {"txtDoB", "cmbPosition"}, {"cmbPosition", "txtHeight"},
            {"txtHeight", "txtGrade"}, {"txtGrade", "txtBats0"}, {"txtBats0", "txtBats1"},
            {"txtBats1", "cmdSavePlayer"},
        };
        for (const auto &pair : order)
            QTest::newRow(pair[0]) << pair[0] << pair[1];
    }
    void enterMovesTheFocus()
    {
        QFETCH(QString, box);
        QFETCH(QString, next);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // Keyboard focus needs a shown window, so the window is brought up before SetFocus.
        QVERIFY(showWindow(t, w));
        Control &from = controlNamed(t, w, box);
        from.SetFocus();
        QVERIFY(from.widget()->hasFocus());
        // The position is a combo box and not a text box, so its text is read by a branch of its
        // own.
        const QString before = box == QLatin1String("cmbPosition") ? w.cmbPosition.Text() : boxNamed(t, w, box).Text();
        from.userType(QStringLiteral("\r"));
        QVERIFY2(controlNamed(t, w, next).widget()->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
        // Enter must move on without leaving a mark in the box it was pressed in.
        QCOMPARE(box == QLatin1String("cmbPosition") ? w.cmbPosition.Text() : boxNamed(t, w, box).Text(), before);
    }

    // Players are entered with the keyboard alone: Enter runs down the boxes to Save, Enter
    // there saves the player, and Enter on Add, where the save leaves the focus, starts the next.
    void enterAloneAddsPlayerAfterPlayer()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, {Alpha});
        QVERIFY(showWindow(t, w));
        w.cmdAddPlayer.SetFocus();
        // Two rounds are needed, because the second shows that the focus left by the first save is
        // a proper start for the next player.
        for (const QString &name : {QStringLiteral("Delta Dane"), QStringLiteral("Echo Eady")}) {
            QVERIFY(w.cmdAddPlayer.widget()->hasFocus());
            w.cmdAddPlayer.userKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QVERIFY(w.txtName.widget()->hasFocus());
            QCOMPARE(w.txtName.Text(), QString());
            // Name, number, address, city, state, zip, phone, age, date of birth, position,
            // height, grade and the two categories, in the boxes' Enter order.
            const QStringList typed = {name, "9",  "1 Main St", "Town", "st", "12345", "555-0000",
                                       "",   "",   "Kicker",    "6-0",  "11", "a",     "b"};
            for (const QString &text : typed) {
                // Keys go to whatever widget has the focus, not to named boxes. A wrong step in
                // the Enter order would put the later texts in the wrong fields, and the file
                // check at the end would fail.
                QTest::keyClicks(QApplication::focusWidget(), text);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QVERIFY(w.cmdSavePlayer.widget()->hasFocus());
            t.prompts().answerMsg(Answer::OK, "OK To Add <" + name + ">");
            w.cmdSavePlayer.userKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCOMPARE(w.lstPlayers.List(w.lstPlayers.ListCount() - 1), name);
            QVERIFY(w.cmdAddPlayer.widget()->hasFocus());
        }
        QCOMPARE(roster(w), (QStringList{"Alpha Able", "Delta Dane", "Echo Eady"}));
        const QStringList file = fileLines(t.dataFolder() + "lions.tm");
        QVERIFY(file.value(3).startsWith("Delta Dane|"));
        // The stored order differs from the typed one: after the zip come grade 11, an empty age,
        // height 6-0, the categories and an empty date of birth. The state typed as "st" is stored
        // as "ST", and the two empty boxes keep their tildes so that later fields stay in place.
        QVERIFY(file.value(3).endsWith("|1 Main St~Town~ST~12345~11~~6-0~a~b~|555-0000~~Kicker~9"));
        QVERIFY(file.value(4).startsWith("Echo Eady|"));
    }

    void enterInTheNotesOrWithTheAssistant()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.txtNotes.setText(QString());
        w.txtNotes.SetFocus();
        // The notes are the exception to Enter moving on: here it starts a new line, stored in the
        // box as CR LF.
        w.txtNotes.userType(QStringLiteral("a\rb"));
        QCOMPARE(w.txtNotes.Text(), QStringLiteral("a\r\nb"));

        // Without a visible Save button Enter in the last category box stays put.
        w.Panel3D1.setVisible(false);
        w.cmdSavePlayer.setVisible(false);
        w.txtBats[1]->SetFocus();
        w.txtBats[1]->userType(QStringLiteral("\r"));
        QVERIFY(w.txtBats[1]->widget()->hasFocus());
        QCOMPARE(w.txtBats[1]->Text(), QStringLiteral("Varsity"));

        // While the assistant shows, Enter is the assistant's.
        w.txtHelp.setVisible(true);
        w.txtName.SetFocus();
        w.txtName.userType(QStringLiteral("\r"));
        QVERIFY(w.txtName.widget()->hasFocus());
        w.txtNotes.SetFocus();
        w.txtNotes.userType(QStringLiteral("\r"));
        QCOMPARE(w.txtNotes.Text(), QStringLiteral("a\r\nb"));
    }

    // The start text is set in code and the rest is typed, with \b for Backspace. Keys are judged
    // one at a time against the text as it stands, so one row can show a refused key followed by
    // an accepted one.
    void typingRules_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selected"); // characters selected at the end of the start text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("bar and tilde") << "txtAddress" << "" << 0 << "a|b~c" << "abc";
        QTest::newRow("state in capitals") << "txtState" << "" << 0 << "oh" << "OH";
        // The capital is given to the first character of an empty box. The next row starts with
        // "x" and shows that later letters are left as typed.
        QTest::newRow("city first capital") << "txtCity" << "" << 0 << "springfield" << "Springfield";
        QTest::newRow("city not empty") << "txtCity" << "x" << 0 << "yz" << "xyz";
        const QString name30(30, 'n');
        // A box at its limit takes no more characters, but Backspace mends its end and a
        // character typed over a selection replaces it.
        QTest::newRow("name at its limit") << "txtName" << name30 << 0 << "x\b" << QString(29, 'n');
        // With 30 characters and the last 5 selected, "a" replaces the selection and leaves 26,
        // "b" to "e" fill the box to 30, and "f" is refused.
        QTest::newRow("name at its limit, end selected")
            << "txtName" << name30 << 5 << "abcdef" << QString(25, 'n') + "abcde";
        QTest::newRow("name below its limit") << "txtName" << QString(29, 'n') << 0 << "xy" << QString(29, 'n') + "x";
        // The year holds 10 characters, which "2026 Fall." fills exactly. The "x" is refused and
        // Backspace then takes off the full stop.
        QTest::newRow("year at its limit") << "txtTeamYear" << "2026 Fall." << 0 << "x\b" << "2026 Fall";
        QTest::newRow("team name limit") << "txtTeam" << QString(60, 't') << 0 << "u" << QString(60, 't');
        // Two Backspaces bring 60 characters down to 58, which makes room for exactly "ab".
        QTest::newRow("team name at its limit, Backspace") << "txtTeam" << QString(60, 't') << 0 << "\b\bab"
                                                         << QString(58, 't') + "ab";
        QTest::newRow("address at its limit, all selected")
            << "txtAddress" << QString(60, 'a') << 60 << "9 Elm St" << "9 Elm St";
        QTest::newRow("state at its limit, Backspace") << "txtState" << QString(30, 'S') << 0 << "\bx" << QString(29, 'S') + "X";
        QTest::newRow("notes take bars out") << "txtNotes" << "" << 0 << "|~ok" << "ok";
    }
    void typingRules()
    {
        QFETCH(QString, box);
        QFETCH(QString, start);
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        TextBox &b = boxNamed(t, w, box);
        b.setText(start);
        // The selection ends at the end of the text: 30 characters with 5 selected start at 25.
        // With none selected this puts the cursor behind the last character.
        b.setSelStart(int(start.size()) - selected);
        b.setSelLength(selected);
        b.userType(typed);
        QCOMPARE(b.Text(), result);
    }

    // Ctrl+A and Ctrl+C work in a box at its limit: the whole name is selected and copied.
    void selectAllAndCopyInAFullBox()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        const QString name30 = QStringLiteral("Maximiliano Featherstonehaugh-");
        // Guards the test data: with a shorter name the box would not be full and the test would
        // prove nothing.
        QCOMPARE(name30.size(), 30);
        w.txtName.setText(name30);
        w.txtName.SetFocus();
        w.txtName.setSelStart(30);
        // Ctrl+A and Ctrl+C arrive with the control characters 1 and 3 as their text. A length
        // limit that counted these as typed characters would block the shortcuts in a full box.
        w.txtName.userKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QCOMPARE(w.txtName.SelLength(), 30);
        // Emptied first, so that an earlier copy of the same text cannot make the check pass.
        QApplication::clipboard()->clear();
        w.txtName.userKey(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"));
        QCOMPARE(QApplication::clipboard()->text(), name30);
        // Copying leaves the name selected, so the first letter replaces all 30 characters and the
        // rest then fits.
        w.txtName.userType(QStringLiteral("Max Kowalski"));
        QCOMPARE(w.txtName.Text(), QStringLiteral("Max Kowalski"));
    }

    void pastedSeparatorsAreTakenOut()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The text is set in one go and passes no key filter, so the box has to strip it on
        // change. The tab goes as well, since the stat lines use tabs between their values.
        w.txtAddress.setText(QStringLiteral("1|2~3\t4"));
        QCOMPARE(w.txtAddress.Text(), QStringLiteral("1234"));
        w.txtTeam.setText(QStringLiteral("Big|Cats"));
        QCOMPARE(team(t).lines.PlayerNames[1], QStringLiteral("BigCats"));
    }

    void headerBoxesWriteThroughToTheTeamLines()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.txtTeam.setText(QStringLiteral("Tigers"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        // Header boxes set the team flag alone. Setting the player flag as well would bring up a
        // save question for a player nobody touched.
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));
        w.txtTeamYear.setText(QStringLiteral("2027 Spring"));
        w.txtInnings.setText(QStringLiteral("3"));
        w.txtInnings1.setText(QStringLiteral("4"));
        const TeamLines &lines = team(t).lines;
        QCOMPARE(lines.PlayerNames[1], QStringLiteral("Tigers"));
        // "2027 Spring" has 11 characters and the box holds 10, so the last letter is cut even
        // when the text is set in code.
        QCOMPARE(lines.PlayerKeys[1], QStringLiteral("2027 Sprin"));
        QCOMPARE(lines.PlayerAddressInfo[1], QStringLiteral("3"));
        QCOMPARE(lines.PlayerAddressInfo[2], QStringLiteral("4"));
        // A header edit is no player edit: the next player loads without a question.
        w.lstPlayers.setListIndex(1);
        QCOMPARE(w.txtName.Text(), Bravo.name);
    }

    // Another window asks for the extra-point values: one that reads 0 is set to its usual worth
    // in its box, which marks the team changed, with its message; set values are taken as typed.
    void extraPointValuesAreSettledInTheBoxes_data()
    {
        QTest::addColumn<QString>("kicked");
        QTest::addColumn<QString>("runPass");
        QTest::addColumn<QString>("kickedAfter");
        QTest::addColumn<QString>("runPassAfter");
        QTest::addColumn<double>("kickedValue");
        QTest::addColumn<double>("runPassValue");
        QTest::addColumn<QStringList>("messages");
        const QString kickedMessage = QStringLiteral(
            "You did not set the value of a kicked extra point in your Team Form so 1 point will be used");
        const QString runPassMessage = QStringLiteral("You did not set the value of a run or pass for an "
                                                      "extra point in your Team Form so 2 points will be used");
        QTest::newRow("both set") << "3" << "1.5" << "3" << "1.5" << 3.0 << 1.5 << QStringList();
        QTest::newRow("kicked empty") << "" << "4" << "1" << "4" << 1.0 << 4.0 << QStringList{kickedMessage};
        QTest::newRow("run or pass 0") << "2" << "0" << "2" << "2" << 2.0 << 2.0 << QStringList{runPassMessage};
        // Text that is no number and a 0 with a blank before it both read as 0, so both values are
        // replaced and both messages come, the kicked one first.
        QTest::newRow("both unset") << "x" << " 0" << "1" << "2" << 1.0 << 2.0
                                    << QStringList{kickedMessage, runPassMessage};
    }
    void extraPointValuesAreSettledInTheBoxes()
    {
        QFETCH(QString, kicked);
        QFETCH(QString, runPass);
        QFETCH(QString, kickedAfter);
        QFETCH(QString, runPassAfter);
        QFETCH(double, kickedValue);
        QFETCH(double, runPassValue);
        QFETCH(QStringList, messages);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        w.txtInnings.setText(kicked);
        w.txtInnings1.setText(runPass);
        // Filling the boxes above has already marked the team changed. The flag is put back to "N"
        // so that the final check sees just what settling the values does.
        team(t).flags.TeamChangedFlag = QStringLiteral("N");
        for (const QString &message : messages)
            t.prompts().answerMsg(Answer::OK, message);

        const ExtraPointValues values = w.settledExtraPointValues(t.prompts());

        QCOMPARE(values.kicked, kickedValue);
        QCOMPARE(values.runPass, runPassValue);
        QCOMPARE(t.prompts().messages(), messages);
        QCOMPARE(w.kickedExtraPoint(), kickedAfter);
        QCOMPARE(w.runPassExtraPoint(), runPassAfter);
        QCOMPARE(team(t).lines.PlayerAddressInfo[1], kickedAfter);
        // With both values set, nothing is written and the flag stays "N". A replaced value goes
        // through its box and so marks the team.
        QCOMPARE(team(t).flags.TeamChangedFlag, QString::fromLatin1(messages.isEmpty() ? "N" : "Y"));
    }

    // A single typed letter is enough, even where it makes no sense, as in the age, because the
    // mark follows any change of text and not a valid value.
    void editsMarkThePlayer_data()
    {
        QTest::addColumn<QString>("box");
        for (const char *name : {"txtName", "txtNumber", "txtAddress", "txtCity", "txtState", "txtZip", "txtPhone",
                                 "txtGrade", "txtAge", "txtHeight", "txtNotes", "txtDoB", "txtBats0", "txtBats1"})
            QTest::newRow(name) << name;
    }
    void editsMarkThePlayer()
    {
        QFETCH(QString, box);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        boxNamed(t, w, box).userType(QStringLiteral("z"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
    }

    // The age box starts at 40, so a result of 40 means it was left alone and an empty one that it
    // was cleared.
    void ageFromTheDateOfBirth_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QString>("ageCaption");
        QTest::addColumn<QString>("dobCaption");
        QTest::addColumn<QString>("age");
        // Today is 09/05/2026.
        QTest::newRow("a day past twelve") << "" << "09/04/2014" << "Age" << "Date of Birth" << "12";
        QTest::newRow("a day short of twelve") << "" << "09/06/2014" << "Age" << "Date of Birth" << "11";
        // Captions are matched without regard to letter case, and "DOB" is accepted as well as
        // "Date of Birth".
        QTest::newRow("birthday today") << "" << "9/5/2014" << "AGE" << "DOB" << "12";
        QTest::newRow("two-digit year") << "" << "09/04/14" << "Age" << "dob" << "12";
        // The year 1905 is taken as 2005, and 2026 less 2005 gives 21. The next row, 95 years
        // back, is not shifted and leaves the age as it was.
        QTest::newRow("before 1910") << "" << "09/04/1905" << "Age" << "Date of Birth" << "21";
        QTest::newRow("95 years back") << "" << "09/05/1931" << "Age" << "Date of Birth" << "40";
        QTest::newRow("cleared") << "01/01/2000" << "" << "Age" << "Date of Birth" << "";
        // Typing something that is no date clears the age, while loading a player with such a text
        // keeps his stored age.
        QTest::newRow("no date") << "" << "soon" << "Age" << "Date of Birth" << "";
        // The calculation depends on both captions. Once a box has been renamed its content may
        // mean something else, so the age is not touched.
        QTest::newRow("age caption changed") << "" << "09/04/2014" << "Years" << "Date of Birth" << "40";
        QTest::newRow("birth caption changed") << "" << "09/04/2014" << "Age" << "Born" << "40";
    }
    void ageFromTheDateOfBirth()
    {
        QFETCH(QString, before);
        QFETCH(QString, dob);
        QFETCH(QString, ageCaption);
        QFETCH(QString, dobCaption);
        QFETCH(QString, age);
        TestApp t;
        // Bravo has neither an age nor a date of birth, so no stored value can affect the result.
        frmTeamsOpen &w = openTeam(t, {Bravo});
        w.txtDoB.setText(before);
        w.lblTeam[9]->setCaption(ageCaption);
        w.lblTeam[14]->setCaption(dobCaption);
        // Set after the first date, which may have filled in an age of its own, and before the one
        // being tested.
        w.txtAge.setText(QStringLiteral("40"));
        w.txtDoB.setText(dob);
        QCOMPARE(w.txtAge.Text(), age);
    }

    void hintsFollowTheCaptions()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        // The hint is put together from the caption when it is shown, so a renamed label must
        // appear in it at once.
        w.lblTeam[3]->setCaption(QStringLiteral("Town"));
        w.Box_GotFocus(w.txtCity);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Enter the player's Town or Double Click for last if blank"));
        w.Box_GotFocus(w.txtDoB);
        QCOMPARE(w.lblStatusLine.Caption(),
                 QStringLiteral("Enter the player's Date of Birth (If DOB use MM/DD/YY format)"));
        w.cmbPosition_GotFocus();
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Enter the player's Position"));
        QCOMPARE(w.hintOf(*w.txtBats[0]), QString());

        // Tips only while the help button is down; the notes write their hint always.
        t.app().mainmenu().Help3D1->setValueQuiet(false);
        // With help off the hover must leave the status line as it was, so the position hint from
        // the step before is still there.
        w.Box_MouseMove(w.txtTeam);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Enter the player's Position"));
        w.txtNotes_MouseMove();
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Enter notes for the player."));
        t.app().mainmenu().Help3D1->setValueQuiet(true);
        w.Box_MouseMove(w.txtTeam);
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Enter the team name as it should appear on all stat printouts."));
        w.txtNotes_MouseMove();
        // The notes have two texts: this one with help on, and the one above with help off.
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Enter notes for the selected player"));
        // With the roster empty, the hint turns to adding players, so the list is cleared before
        // the mouse moves over it.
        w.lstPlayers.Clear();
        w.lstPlayers_MouseMove();
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Click <Add Player> to add players to your team"));
    }

    // --- layout ---

    void layoutKeepsTheMinimumSize()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        QMdiSubWindow *sub = w.subWindow();
        // Asks for less than the minimum in both directions, so width and height both have to be
        // pushed back.
        sub->resize(twipsToPixels(8000), twipsToPixels(5000));
        // Back to the minimum, to the whole pixel.
        const int W = pixelsToTwips(sub->width()), H = pixelsToTwips(sub->height());
        // Whole pixels cannot hit a twip size exactly, so the result may lie above the minimum by
        // less than one pixel, but not below it.
        QVERIFY2(W >= 9440 && W < 9440 + TwipsPerPixel, qPrintable(QString::number(W)));
        QVERIFY2(H >= 6200 && H < 6200 + TwipsPerPixel, qPrintable(QString::number(H)));
        QCOMPARE(t.app().mainmenu().GroupPushForm[Mainmenu::Team]->Tag(), QStringLiteral("1"));
        // The places follow from the height measured, not from the nominal minimum. At 6200 the
        // list is 2600 high, its panel 2735, and the lower panel starts at 4490.
        QCOMPARE(w.lstPlayers.Height(), H - 3600);
        QCOMPARE(w.panelListPlayer.Height(), H - 3600 + 135);
        QCOMPARE(w.Panel3D1.Top(), H - 1710);
        QCOMPARE(w.Picture1.Width(), W - 100);
    }

    // Below the list the panel gets what is left of the window height over 6200: 1600 at 7800, but
    // just 805 at 7005, where it is hidden. With the tag "Y" it floats higher up, at 810 with a
    // height of 4505, and shows even in the low window.
    void careerPanelPlaces_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("panelHeight");
        QTest::newRow("low window") << "" << 7005 << false << 4550 << 7005 - 6200;
        QTest::newRow("low window floating") << "Y" << 7005 << true << 810 << 4505;
        QTest::newRow("tall window") << "" << 7800 << true << 4550 << 1600;
    }
    void careerPanelPlaces()
    {
        QFETCH(QString, tag);
        QFETCH(int, height);
        QFETCH(bool, visible);
        QFETCH(int, top);
        QFETCH(int, panelHeight);
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.panelCareer.setTag(tag);
        w.panelCareer.setVisible(true);
        // The resize does the placing, so the tag is set before it. The panel was made visible
        // just above, and in the low window the layout has to hide it again.
        w.subWindow()->resize(twipsToPixels(10500), twipsToPixels(height));
        QCOMPARE(w.panelCareer.Visible(), visible);
        QCOMPARE(w.panelCareer.Top(), top);
        QCOMPARE(w.panelCareer.Height(), panelHeight);
        // The width does not depend on the row: 10500 gives a panel of 7600 and a grid of 7500,
        // which leaves the grid 100 narrower than its panel.
        QCOMPARE(w.panelCareer.Width(), 10500 - 2900);
        QCOMPARE(w.StatGrid.widthTwips(), 10500 - 3000);
    }

    // Checks that the pictures can be written and not what they look like; comparing them is left
    // to the eye.
    void screenshots()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t);
        QVERIFY(showWindow(t, w));
        w.txtName.SetFocus();
        // Saving a picture does not create missing folders, so the folder is made first.
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(w.subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmTeamsOpen.png")));
        // The floating tag makes the career panel show in the second picture whether or not the
        // height leaves room for it under the list.
        w.panelCareer.setTag(QStringLiteral("Y"));
        w.panelCareer.setVisible(true);
        w.subWindow()->resize(twipsToPixels(11000), twipsToPixels(7400));
        QVERIFY(w.subWindow()->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmTeamsOpen_career.png")));
        QVERIFY(t.app().mainmenu().grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/frmTeamsOpen_main.png")));
    }
};

#include "testmain.h"
// The .moc file is included after this because a class with Q_OBJECT defined in a source file
// needs its meta-object code in the same unit. Without it the test would not link.
BRINDLE_TEST(TestTeamWindow)
#include "tst_teamwindow.moc"
