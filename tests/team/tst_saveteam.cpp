/*
 * Checks what saving does to an open team: which files are written, which previous copies are
 * kept, which names and keys a player may get, and what stays untouched when a save is refused or
 * fails. A test starts its own TestApp with its own data folder, opens a team, edits the window's
 * boxes and calls the save. The answers to message boxes are queued before the save, in the order
 * the questions will come, because the save asks while it runs. Afterwards the tests compare three
 * things that must agree: the team in memory, the window, and the bytes on disk.
 */
#include "teamfixture.h"

#include "shell/frmstatus.h"
#include "team/saveteam.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {


// A new entry in the boxes, as the Add button leaves it and the user types it.
void enterNewPlayer(frmTeamsOpen &w, const QString &name)
{
    // The team must be open already. Just the name is filled in, and a test that needs other boxes
    // sets them after this call and before the save.
    w.cmdAddPlayer_Click();
    w.txtName.setText(name);
}

// Folders are listed too, so a leftover of either kind shows up. The names come sorted with
// capitals first, which puts "lions.CAK" before "lions.bak" in an expected list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// The first `count` cells of a stored career row.
QStringList leadingCells(const QString &row, int count = 3)
{
    // A row with fewer cells gives a shorter list, so a comparison with three expected cells fails
    // on it. The blank before a stored number is kept.
    return row.split(QLatin1Char('\t')).mid(0, count);
}

} // namespace

class TestSaveTeam : public QObject {
    Q_OBJECT
private slots:
    void noChangesSavesNothing()
    {
        TestApp t;
        openLions(t);
        // Taken after opening, so that the comparison shows what the save adds and not what
        // opening the team does. An equal list means that no previous copy was made either.
        const QStringList before = filesIn(t.dataFolder());
        t.prompts().answerMsg(Answer::OK, QStringLiteral("No Changes to Save"));
        SavePlayerRecord(t.app());
        QCOMPARE(filesIn(t.dataFolder()), before);
        QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(OpenTeamFixtures + "lions.tm"));
    }

    void teamChangesAreSavedWithTheirPreviousCopies()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        // Typing in the box raises the flag at once. Without it the save would take the "No
        // Changes to Save" way.
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        SavePlayerRecord(t.app()); // asks nothing: only the team changed

        QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(OpenTeamFixtures + "lions_saved.tm"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAR"), readBytes(OpenTeamFixtures + "lions_saved.CAR"));
        // Both previous copies must equal the files as they were opened: the team file goes to
        // ".bak" and the career file to ".CAK".
        QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), readBytes(OpenTeamFixtures + "lions.tm"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAK"), readBytes(OpenTeamFixtures + "lions.CAR"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("N"));
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("lions.tm Saved"));
        // Nothing of the save's own is left behind.
        QCOMPARE(filesIn(t.dataFolder()), QStringList({"lions.CAK", "lions.CAR", "lions.bak", "lions.tm", "position.dat"}));
    }

    // The Save command, the team window's button or the ribbon's, writes the team once: with
    // nothing changed it writes nothing, and the previous copy (".bak") stays the team as it was
    // before the save. It wrote twice, or once after "No Changes to Save", and each write made
    // the previous copy the file itself; a backup copy's question came twice.
    void theSaveCommandWritesTheTeamOnce_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("ribbon");
        QTest::newRow("nothing changed, Save") << "lions.tm" << false << false;
        QTest::newRow("nothing changed, ribbon Save") << "lions.tm" << false << true;
        QTest::newRow("team name changed, Save") << "lions.tm" << true << false;
        QTest::newRow("team name changed, ribbon Save") << "lions.tm" << true << true;
        QTest::newRow("backup copy changed, Save, Cancel") << "lions.bak" << true << false;
        QTest::newRow("backup copy changed, ribbon Save, Cancel") << "lions.bak" << true << true;
    }
    void theSaveCommandWritesTheTeamOnce()
    {
        QFETCH(QString, opened);
        QFETCH(bool, changed);
        QFETCH(bool, ribbon);
        TestApp t;
        // Two small teams that differ from the Lions in name or year. Whichever file ends up in
        // the wrong place can be told by its bytes.
        const QByteArray earlier = "Lions|2023|1|\r\n|||\r\n";
        const QByteArray present = "Tigers|2026|1|\r\n|||\r\n";
        // With the backup copy opened, a team file has to stand beside it, or there would be
        // nothing for the overwrite question to protect.
        const bool backupCopy = opened == QLatin1String("lions.bak");
        if (backupCopy)
            writeFile(t.dataFolder() + "lions.tm", present);
        frmTeamsOpen &w = openLions(t, opened);
        // What the previous copy must hold after one save. After a second write it would hold the
        // saved team instead.
        const QByteArray original = readBytes(t.dataFolder() + opened);
        if (!backupCopy)
            writeFile(t.dataFolder() + "lions.bak", earlier);
        // Read after the set-up and before the edit, as the state that an unchanged or cancelled
        // save must leave.
        const QByteArray teamBefore = readBytes(t.dataFolder() + "lions.tm");
        const QByteArray bakBefore = readBytes(t.dataFolder() + "lions.bak");
        if (changed)
            w.txtTeam.setText(QStringLiteral("Lions FC"));
        // At most one answer is queued for a row: the notice when nothing changed, or Cancel for
        // the backup copy. A plain changed team is saved without a question.
        if (!changed)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("No Changes to Save"));
        if (backupCopy)
            t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK to overwrite lions.tm with backup ?"));
        Mainmenu &main = t.app().mainmenu();
        // For the ribbon the Team group is pushed in first and then its button 1 is clicked. Both
        // ways must come to the same result.
        if (ribbon) {
            main.GroupPushForm[Mainmenu::Team]->setValue(true);
            main.GroupPush3D1[1]->userClick();
        } else {
            w.cmdSavePlayer.userClick();
        }

        // Nothing left over means that the queued question was really asked.
        QCOMPARE(t.prompts().pending(), 0);
        if (!changed || backupCopy) {
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), teamBefore);
            QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), bakBefore);
        } else {
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(OpenTeamFixtures + "lions_saved.tm"));
            // The older team put into ".bak" above is gone, replaced by the team as it was opened.
            QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), original);
            QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
        }
    }

    void pseudoPlayerNames_data()
    {
        // An empty message means that the name is taken without a notice before the add question.
        // "Playmaker" gets a notice and still keeps its name, since it lacks the colon that makes
        // a play.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("opponent anywhere") << "their opponent team" << "Opponents" << "Created a player called <Opponents>";
        QTest::newRow("play, capitals, no blank") << "PLAY:Sweep" << "play: Sweep" << "";
        QTest::newRow("play with blank") << "Play: Sweep" << "play: Sweep" << "";
        QTest::newRow("play mixed case") << "pLaY:Dive Left" << "play: Dive Left" << "";
        QTest::newRow("play without colon") << "Playmaker" << "Playmaker" << "To track stats for plays";
        // The team file holds Windows-1252: the name is shown as it is kept.
        QTest::newRow("letters the file holds") << QString::fromUtf8("Renée Muñoz") << QString::fromUtf8("Renée Muñoz") << "";
        // Each letter outside the code page becomes one "?", so "Łukasz Żak" is kept as "?ukasz
        // ?ak", while é and ñ in the row above exist there and survive.
        QTest::newRow("letters it cannot hold") << QString::fromUtf8("Łukasz Żak") << "?ukasz ?ak" << "";
    }
    void pseudoPlayerNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        enterNewPlayer(w, typed);
        // The notice about the name comes before the add question, so it is queued first.
        if (!message.isEmpty())
            t.prompts().answerMsg(Answer::OK, message);
        // The question already shows the stored form, so the name is converted before the user is
        // asked. The key 14 is the one after the highest given, 13.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <") + stored + "> as " + t.dataFolder() + "lions.14");
        SavePlayerRecord(t.app());
        QCOMPARE(team(t).lines.PlayerNames[6], stored);
        QCOMPARE(w.lstPlayers.List(3), stored);
        QCOMPARE(w.txtName.Text(), stored);
    }

    void duplicateNamesAreRefused_data()
    {
        // A blank name and the team's own name are refused with the same message as a real
        // duplicate. Letter case makes no difference.
        QTest::addColumn<QString>("typed");
        QTest::newRow("a player, other case") << "ALPHA able";
        QTest::newRow("the team's own name") << "lions";
        QTest::newRow("no name") << "  ";
    }
    void duplicateNamesAreRefused()
    {
        QFETCH(QString, typed);
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        enterNewPlayer(w, typed);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        SavePlayerRecord(t.app());
        // A refusal beeps and leaves the entry marked as edited, so the user can correct it.
        // Neither the team nor the list grows, and no stat file is made.
        QCOMPARE(t.prompts().beeps(), 1);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(team(t).lines.TeamLineCount, 5);
        QCOMPARE(w.lstPlayers.ListCount(), 3);
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.14"));
    }

    // Two names that differ only in letters the file cannot hold would be kept as one.
    void namesKeptAlikeAreDuplicates()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        // The first name is stored as "?ee Ray". The second one differs as typed but would be
        // stored as "?ee Ray" too, so the comparison has to use the stored form.
        enterNewPlayer(w, QString::fromUtf8("Łee Ray"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <?ee Ray>"));
        SavePlayerRecord(t.app());
        enterNewPlayer(w, QString::fromUtf8("Śee Ray"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        SavePlayerRecord(t.app());
        // Five lines and the one player who was accepted.
        QCOMPARE(team(t).lines.TeamLineCount, 6);
        QCOMPARE(t.prompts().pending(), 0);
    }

    void secondOpponentIsADuplicate()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        enterNewPlayer(w, QStringLiteral("Opponent"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a player called <Opponents>"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Opponents>"));
        SavePlayerRecord(t.app());
        // The text is turned into "Opponents" before the duplicate check. That is why the notice
        // about the created player still appears here, followed by the refusal, and why no add
        // question comes.
        enterNewPlayer(w, QStringLiteral("next opponent"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a player called <Opponents>"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        SavePlayerRecord(t.app());
        QCOMPARE(team(t).lines.TeamLineCount, 6);
    }

    void renamedPlayerMayNotTakeAnotherName_data()
    {
        // The stored column tells whether the save is accepted. A player may keep his own name,
        // also in other letters, so his own line must not count as a duplicate of itself.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("another player's name") << "Bravo Baker" << false;
        QTest::newRow("another player's, other case") << " bRAVO bAKER " << false;
        QTest::newRow("the team's own name") << "LIONS" << false;
        QTest::newRow("no name") << "  " << false;
        QTest::newRow("a new name") << "Alpha Adams" << true;
        QTest::newRow("his own name") << "Alpha Able" << true;
        QTest::newRow("his own name, other case") << "ALPHA able " << true;
    }
    void renamedPlayerMayNotTakeAnotherName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, stored);
        TestApp t;
        frmTeamsOpen &w = openLions(t); // Alpha Able shown
        w.txtName.setText(typed);
        // A second field is changed along with the name, to show that a refused name holds back
        // the whole record and not the name alone.
        w.txtCity.setText(QStringLiteral("Ogden"));
        if (!stored)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("A Player with the same name is already on the team.  "
                                                             "Duplicate player names are not allowed"));
        SavePlayerRecord(t.app());

        const TeamLines &lines = team(t).lines;
        // After a refusal the old name is expected in the team and the list. After an accepted one
        // it is the typed name without its outer blanks, in the letter case typed.
        const QString name = stored ? typed.trimmed() : QStringLiteral("Alpha Able");
        QCOMPARE(t.prompts().beeps(), stored ? 0 : 1);
        QCOMPARE(team(t).flags.PlayerEditedFlag, stored ? QStringLiteral("N") : QStringLiteral("Y"));
        QCOMPARE(lines.PlayerNames[3], name);
        QCOMPARE(lines.PlayerAddressInfo[3].contains(QLatin1String("Ogden")), stored);
        QCOMPARE(roster(w), (QStringList{name, "Bravo Baker", "Charlie Cole"}));
        QCOMPARE(lines.TeamLineCount, 5);
        // The box keeps what was typed even when it was refused, trimmed of its outer blanks.
        QCOMPARE(w.txtName.Text(), typed.trimmed());
    }

    // A team file that already holds one name twice: either player's other fields can still be
    // edited and stored.
    void nameTwoPlayersShareStillLetsTheirDetailsChange()
    {
        TestApp t;
        startUp(t);
        // The two names differ in letter case alone, which counts as the same name. The file is
        // written before it is opened, since adding the second player through the window would be
        // refused.
        writeFile(t.dataFolder() + "lions.tm", "Lions|2026|1|\r\n|||\r\nAlpha Able|1|~~~~~~~~~|~~~\r\n"
                                               "ALPHA ABLE|2|~~~~~~~~~|~~~\r\n");
        openByName(t, t.dataFolder(), QStringLiteral("lions.tm"));
        frmTeamsOpen &w = liveWindow(t);
        w.lstPlayers.setListIndex(1);
        w.txtCity.setText(QStringLiteral("Ogden"));
        SavePlayerRecord(t.app());
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("N"));
        // The city is the second of ten fields joined by "~", so the other nine stay empty around
        // it.
        QCOMPARE(team(t).lines.PlayerAddressInfo[4], QStringLiteral("~Ogden~~~~~~~~"));
        QCOMPARE(t.prompts().beeps(), 0);
    }

    void newPlayerGetsTheNextKeyAndHisStatFile()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        // Blanks around the name and the number are there to be trimmed. The notes get a real line
        // break, which may not reach the team file as such.
        enterNewPlayer(w, QStringLiteral("  Delta Dane "));
        w.txtCity.setText(QStringLiteral("Ogden"));
        w.txtNotes.setText(QStringLiteral("one\r\ntwo"));
        w.txtNumber.setText(QStringLiteral(" 44 "));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Delta Dane> as ") + t.dataFolder() + "lions.14");
        SavePlayerRecord(t.app());

        const TeamLines &lines = team(t).lines;
        QCOMPARE(lines.TeamLineCount, 6);
        // The key goes on from the highest ever given, 13, and not from the number of players,
        // which is three.
        QCOMPARE(lines.key(6), QStringLiteral("14"));
        QCOMPARE(lines.HighestPlayerNumber, 14.0);
        QCOMPARE(lines.PlayerNames[6], QStringLiteral("Delta Dane"));
        QCOMPARE(lines.PlayerAddressInfo[6], QStringLiteral("~Ogden~~~~~~~~"));
        // The four fields are phone, notes, position and number. Phone and position are empty, and
        // the line break in the notes is stored as "<CF>".
        QCOMPARE(lines.PlayerRosterInfo[6], QStringLiteral("~one<CF>two~~44"));
        // A new stat file is the header line and nothing else. The key has a blank before it, as
        // numbers are written here, and runs straight into "For Player".
        QCOMPARE(readBytes(t.dataFolder() + "lions.14"),
                 QByteArray("lions. 14For Player Delta Dane Last Edited on 09-05-2026\r\n"));
        // The new player becomes the selected one, and the count on show goes from three to four.
        QCOMPARE(w.lstPlayers.ListIndex(), 3);
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 4"));
        // The player is now part of the open team, but the team still counts as changed. The
        // record itself no longer counts as being edited.
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        QVERIFY(team(t).flags.PlayerEditedFlag != QLatin1String("Y"));
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("<alt><A>dd to add new player. <alt><G>ames to add game data. <ctrl><q> to Exit"));

        // The next one gets the key after.
        enterNewPlayer(w, QStringLiteral("Echo Eddy"));
        // A part of the message is enough to match it. Key 15 shows that the highest number moved
        // on with the first player.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("lions.15"));
        SavePlayerRecord(t.app());
        QCOMPARE(team(t).lines.key(7), QStringLiteral("15"));
    }

    void newKeyGoesAboveEveryKeyTheTeamGave_data()
    {
        // Without an extra file or line-up the players' keys 1 and 2 lead to 3. Each row adds one
        // more trace of a key, and the new one must lie above it, because reusing a number would
        // tie the newcomer to somebody else's games.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("lineups");
        QTest::addColumn<QString>("key");
        const QByteArray statFile = "lions. 3For Player Gone Gary\r\nGame# |1\r\n||5|\r\n";
        QTest::newRow("the players on the team") << "" << QByteArray() << "" << "3";
        QTest::newRow("a deleted player's stat file") << "lions.3" << statFile << "" << "4";
        QTest::newRow("a stat file in other letter case") << "LIONS.7" << statFile << "" << "8";
        QTest::newRow("a stat file set aside") << "lions.5.old" << statFile << "" << "6";
        QTest::newRow("a stat file set aside again") << "Lions.6.OLD2" << statFile << "" << "7";
        // The third line lists the keys 1, 9 and 2, so 9 is the highest and 10 the next.
        QTest::newRow("a game's line-up")
            << "lions.gam" << QByteArray("1|Rams~H|09/05/26\r\n\r\n1|9|2|\r\n") << "" << "10";
        QTest::newRow("a game list cut short")
            << "lions.GAM" << QByteArray("1|Rams~H\r\n\r\n1|9|\r\n2|Bears~A\r\n") << "" << "10";
        // Here the trace is in the team file: 12 in a field line-up leads to 13, though no player
        // and no file has that number.
        QTest::newRow("a field line-up") << "" << QByteArray() << "0~12~" << "13";
        // A key is written without a leading zero, so "lions.03" belongs to no player. Neither
        // does "lions.4.bak" in the row below, although names ending in ".old" do count.
        QTest::newRow("no stat file's name") << "lions.03" << statFile << "" << "3";
        QTest::newRow("nor this") << "lions.4.bak" << statFile << "" << "3";
    }
    void newKeyGoesAboveEveryKeyTheTeamGave()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, lineups);
        QFETCH(QString, key);
        TestApp t;
        startUp(t);
        // The field line-ups stand at the front of the team file's second line. Two players with
        // the keys 1 and 2 follow.
        writeFile(t.dataFolder() + "lions.tm", "Lions|2026|1|\r\n" + lineups.toLatin1() + "||2|\r\n"
                                               "Alpha Able|1|~~~~~~~~~|~~~\r\nBravo Baker|2|~~~~~~~~~|~~~\r\n");
        if (!file.isEmpty())
            writeFile(t.dataFolder() + file, bytes);
        openByName(t, t.dataFolder(), QStringLiteral("lions.tm"));
        frmTeamsOpen &w = liveWindow(t);

        enterNewPlayer(w, QStringLiteral("Fresh Fred"));
        t.prompts().answerMsg(Answer::OK,
                              QStringLiteral("OK To Add <Fresh Fred> as ") + t.dataFolder() + "lions." + key);
        SavePlayerRecord(t.app());
        QCOMPARE(team(t).lines.key(5), key);
        // The highest number jumps to the key just given, so the keys that were passed over stay
        // unused.
        QCOMPARE(team(t).lines.HighestPlayerNumber, key.toDouble());
        QCOMPARE(readBytes(t.dataFolder() + "lions." + key),
                 "lions. " + key.toLatin1() + "For Player Fresh Fred Last Edited on 09-05-2026\r\n");
        // What was there stays as it was.
        if (!file.isEmpty())
            QCOMPARE(readBytes(t.dataFolder() + file), bytes);
        // A ".old" file under the new key would mean that a stat file was in the way and had been
        // set aside.
        QVERIFY(!QFile::exists(t.dataFolder() + "lions." + key + ".old"));
    }

    // A team whose keys have reached the player limit (one player gone from a full team, one
    // taken on) gives the newcomer the lowest number nothing names, inside the range that the
    // backups, archives and restores carry; with every number taken it says the team is full.
    void newKeyStaysWithinThePlayerLimit_data()
    {
        QTest::addColumn<QString>("gameLineup"); // the keys of the one game's line-up
        QTest::addColumn<QString>("key");         // "" when no key is left
        // The highest key a player may have. It is two below the record limit, as the first two
        // lines of a team file are not players.
        const int last = TeamRecordLimit - 2;
        QString all;
        // Puts each allowed number into the one line-up, which leaves no key free even though the
        // team has three players.
        for (int n = 1; n <= last; ++n)
            all += QString::number(n) + QLatin1Char('|');
        QTest::newRow("a number free below") << QStringLiteral("1|2|4|") << "3";
        QTest::newRow("every number taken") << all << "";
    }
    void newKeyStaysWithinThePlayerLimit()
    {
        QFETCH(QString, gameLineup);
        QFETCH(QString, key);
        TestApp t;
        startUp(t);
        const QString last = QString::number(TeamRecordLimit - 2);
        // Opponents holds the highest allowed key, so counting on from it would leave the range.
        // That is what makes the search for a free number below it start.
        writeFile(t.dataFolder() + "lions.tm", "Lions|2026|1|\r\n||2|\r\nAlpha Able|1|~~~~~~~~~|~~~\r\n"
                                               "Bravo Baker|2|~~~~~~~~~|~~~\r\nOpponents|" + last.toLatin1() +
                                                   "|~~~~~~~~~|~~~\r\n");
        // Key 4 is taken twice over in the first row, by this stat file and by the line-up. With 1
        // and 2 on the team, 3 is the lowest number left.
        writeFile(t.dataFolder() + "lions.4", "lions. 4For Player Gone Gary\r\nGame# |1\r\n||5|\r\n");
        writeFile(t.dataFolder() + "lions.gam", "1|Rams~H|09/05/26\r\n\r\n" + gameLineup.toLatin1() + "\r\n");
        openByName(t, t.dataFolder(), QStringLiteral("lions.tm"));
        frmTeamsOpen &w = liveWindow(t);
        // The window is shown because this test clicks and types in it as a user would, where
        // others set the boxes and call the save directly.
        QVERIFY(showWindow(t, w));

        w.cmdAddPlayer.userClick();
        w.txtName.userType(QStringLiteral("Fresh Fred"));
        // With no key left the limit message comes in place of the add question.
        if (key.isEmpty())
            t.prompts().answerMsg(Answer::OK, QStringLiteral("maximum player limit of  ") + last + " per team");
        else
            t.prompts().answerMsg(Answer::OK,
                                  QStringLiteral("OK To Add <Fresh Fred> as ") + t.dataFolder() + "lions." + key);
        w.cmdSavePlayer.userClick();
        // No stat file may appear one above the limit, whichever way the row ends.
        QVERIFY(!QFile::exists(t.dataFolder() + "lions." + QString::number(TeamRecordLimit - 1)));
        if (key.isEmpty()) {
            // The full team stays at two team lines and three players, and the entry stays open.
            QCOMPARE(team(t).lines.TeamLineCount, 5);
            QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
            return;
        }
        QCOMPARE(team(t).lines.TeamLineCount, 6);
        QCOMPARE(team(t).lines.key(6), key);
        QVERIFY(readBytes(t.dataFolder() + "lions." + key).startsWith("lions. " + key.toLatin1() + "For Player Fresh Fred"));
        // The stat file of the player who left stays his.
        QVERIFY(readBytes(t.dataFolder() + "lions.4").contains("Gone Gary"));
    }

    void unreadableGameListStoresNoNewPlayer()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        // Without the game list the save cannot know which keys the line-ups name, so it has to
        // give up before it chooses one.
        QVERIFY(QDir().mkdir(t.dataFolder() + "lions.gam")); // a folder in the game list's place
        enterNewPlayer(w, QStringLiteral("Delta Dane"));
        // Queued without a text, this answers whatever message comes. The title is looked at after
        // the save to make sure that it was the error report.
        t.prompts().answerMsg(Answer::OK); // the error report
        SavePlayerRecord(t.app());
        QVERIFY(t.prompts().shown().last().title.startsWith(QStringLiteral("Warning ! Error #")));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(team(t).lines.TeamLineCount, 5);
        QCOMPARE(w.lstPlayers.ListCount(), 3);
        // Key 14 is what the player would have got, had the list been readable.
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.14"));
    }

    void cancelAtTheAddQuestionChangesNothing()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        enterNewPlayer(w, QStringLiteral("Delta Dane"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add <Delta Dane>"));
        SavePlayerRecord(t.app());
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(team(t).lines.TeamLineCount, 5);
        // A cancelled player uses up no key: the highest number stays 13, and the next one added
        // would again be offered 14.
        QCOMPARE(team(t).lines.HighestPlayerNumber, 13.0);
        QCOMPARE(w.lstPlayers.ListCount(), 3);
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.14"));
    }

    void editedPlayerKeepsHisLine()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        w.lstPlayers.setListIndex(1);
        w.txtName.setText(QStringLiteral("Bravo Baker Jr"));
        w.txtCity.setText(QStringLiteral("Capital City"));
        SavePlayerRecord(t.app()); // no question for a player already on the team
        QCOMPARE(team(t).lines.TeamLineCount, 5);
        QCOMPARE(team(t).lines.PlayerNames[4], QStringLiteral("Bravo Baker Jr"));
        // The street, which was not touched, must come through the save beside the new city.
        QCOMPARE(team(t).lines.PlayerAddressInfo[4], QStringLiteral("9 Oak Ave~Capital City~~~~~~~~"));
        QCOMPARE(team(t).lines.key(4), QStringLiteral("2"));
        QCOMPARE(w.lstPlayers.List(1), QStringLiteral("Bravo Baker Jr"));
        QCOMPARE(w.lstPlayers.ListIndex(), 1);
    }

    void careerRowsComeFromTheGrid()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        GridModel &grid = w.StatGrid.model();
        // Alpha's rows: 2 this season, 3 and 4 earlier ones, then the empty row.
        QCOMPARE(grid.rows(), 6);
        // Emptying the first cells of a season's row takes that season out of the stored rows, so
        // 2025 is followed directly by the one typed below it.
        grid.setTextMatrix(4, 0, QString());
        grid.setTextMatrix(4, 1, QString());
        grid.setTextMatrix(4, 2, QString());
        grid.setTextMatrix(5, 0, QStringLiteral("2023"));
        // A "|" ends a season in the stored line, so one typed into a cell has to be dropped:
        // "x|y" is kept as "xy".
        grid.setTextMatrix(5, 1, QStringLiteral("x|y"));
        w.txtTeamYear.setText(QStringLiteral("2027"));
        // Raised by hand, since the cells were set through the grid's model and not typed in the
        // window.
        team(t).flags.PlayerEditedFlag = QStringLiteral("Y");
        SavePlayerRecord(t.app());

        const QString current = team(t).lines.CareerLines[1][3];
        // The year comes from the team's box, now 2027, while the numbers come from the grid row
        // of this season.
        QCOMPARE(leadingCells(current), QStringList({"2027", " 3", " 20"}));
        // As many TABs as the grid has columns, so one follows each cell, the last included.
        QCOMPARE(current.count(QLatin1Char('\t')), grid.cols());
        const QStringList earlier = team(t).lines.CareerLines[2][3].split(QLatin1Char('|'));
        // Each season ends with "|", so splitting two seasons gives a third, empty part.
        QCOMPARE(earlier.size(), 3); // two seasons and what follows the last "|"
        QCOMPARE(leadingCells(earlier[0]), QStringList({"2025", " 5", " 40"}));
        QCOMPARE(leadingCells(earlier[1]), QStringList({"2023", "xy", ""}));
        QCOMPARE(earlier[1].count(QLatin1Char('\t')), grid.cols());
        QCOMPARE(earlier[2], QString());
    }

    void backupCopyQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Answer::Yes);
        QTest::newRow("No") << int(Answer::No);
        QTest::newRow("Cancel") << int(Answer::Cancel);
    }
    void backupCopyQuestion()
    {
        QFETCH(int, answer);
        TestApp t;
        const QByteArray present = "Tigers|2026|1|\r\n|||\r\n";
        // The team file beside the backup copy belongs to a different team. Its bytes then show
        // where each answer puts what.
        writeFile(t.dataFolder() + "lions.tm", present);
        frmTeamsOpen &w = openLions(t, QStringLiteral("lions.bak"));
        // The opened "lions.bak" holds the same bytes as the fixture's team file, so this is the
        // state before any edit.
        const QByteArray backup = readBytes(OpenTeamFixtures + "lions.tm");
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        t.prompts().answerMsg(answer, QStringLiteral("OK to overwrite lions.tm with backup ?"));
        SaveTeamFile(t.app());

        const QByteArray saved = readBytes(OpenTeamFixtures + "lions_saved.tm");
        // Yes swaps the roles: the edited team becomes the team file, the Tigers that were there
        // become the previous copy, and the open team goes by the name "lions.tm" from then on.
        if (answer == Answer::Yes) {
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), saved);
            QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), present);
            QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
        } else if (answer == Answer::No) {
            // No leaves the Tigers alone and saves the edit into the backup copy that was opened.
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), present);
            QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), saved);
        } else {
            // Cancel writes neither file and makes no career copy. The team stays marked as
            // changed, so it can still be saved.
            QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), present);
            QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), backup);
            QVERIFY(!QFile::exists(t.dataFolder() + "lions.CAK"));
            QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
            return;
        }
        if (answer == Answer::Yes) {
            // With Yes the career file is handled as in a plain save: its former content goes to
            // ".CAK".
            QCOMPARE(readBytes(t.dataFolder() + "lions.CAK"), readBytes(OpenTeamFixtures + "lions.CAR"));
        } else {
            // Saved into the backup copy, its seasons go to the copy kept with it: the team
            // file's career file is left as it was.
            QCOMPARE(readBytes(t.dataFolder() + "lions.CAR"), readBytes(OpenTeamFixtures + "lions.CAR"));
            QCOMPARE(readBytes(t.dataFolder() + "lions.CAK"), readBytes(OpenTeamFixtures + "lions_saved.CAR"));
        }
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));

        // Yes moved the team onto its team file: no more question. No asks again.
        w.txtTeam.setText(QStringLiteral("Lions"));
        if (answer == Answer::No)
            t.prompts().answerMsg(Answer::No, QStringLiteral("with backup ?"));
        SaveTeamFile(t.app());
        // After Yes the result is in the team file, after No again in the backup copy.
        QCOMPARE(readBytes(t.dataFolder() + (answer == Answer::Yes ? "lions.tm" : "lions.bak")), backup);
    }

    // The team file emptied or garbled by another program while the team is open: the save
    // writes the roster on show and keeps the previous copy as it was, rather than make the
    // damaged file the ".bak" that File > Open Team offers for a damaged team.
    void teamFileDamagedWhileOpenIsNoPreviousCopy_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("emptied") << QByteArray();
        // The length is given because a plain C string would end at the first NUL: 13 characters,
        // the line end of 2 and 3 NUL bytes make 18.
        QTest::newRow("a NUL byte") << QByteArray("Lions|2026|1|\r\n\0\0\0", 18);
    }
    void teamFileDamagedWhileOpenIsNoPreviousCopy()
    {
        QFETCH(QByteArray, damaged);
        TestApp t;
        // An older copy that can be recognised. It is the last readable one on disk once the team
        // file is damaged, so it has to outlive the save.
        writeFile(t.dataFolder() + "lions.bak", "Older|2025|1|\r\n|||\r\n");
        frmTeamsOpen &w = openLions(t);
        // Damaged after opening, so the team in memory is still whole and can be written back.
        writeFile(t.dataFolder() + "lions.tm", damaged);
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        w.cmdSavePlayer.userClick();

        // The result is the same as for an ordinary save. What differs is the ".bak", which keeps
        // the older team.
        QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(OpenTeamFixtures + "lions_saved.tm"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), QByteArray("Older|2025|1|\r\n|||\r\n"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("lions.tm Saved"));
    }

    void failedSaveKeepsEveryFile()
    {
        TestApp t;
        // Both previous copies exist beforehand with contents of their own, so that a save which
        // fails halfway and has already moved a file would be noticed.
        writeFile(t.dataFolder() + "lions.bak", "Older|2025|1|\r\n|||\r\n");
        writeFile(t.dataFolder() + "lions.CAK", "Career Database\r\n\r\n");
        frmTeamsOpen &w = openLions(t);
        const QStringList before = filesIn(t.dataFolder());
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        t.prompts().answerMsg(Answer::OK); // the error report
        {
            // The cap lasts for this block alone. It has to be gone before the checks, and it is
            // small enough to make the writing of the team fail.
            FileSizeCap full(64);
            SaveTeamFile(t.app());
        }
        QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), readBytes(OpenTeamFixtures + "lions.tm"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), QByteArray("Older|2025|1|\r\n|||\r\n"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAR"), readBytes(OpenTeamFixtures + "lions.CAR"));
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAK"), QByteArray("Career Database\r\n\r\n"));
        // The same list as before means that no half-written or temporary file stays behind.
        QCOMPARE(filesIn(t.dataFolder()), before);
        // The change still counts as unsaved, so the user can free some space and save again.
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
        QCOMPARE(w.lblStatusLine.Caption(), QStringLiteral("Changes in lions.tm Not Saved.  Please check disk."));
        QVERIFY(t.prompts().shown().last().title.startsWith(QStringLiteral("Warning ! Error #")));
    }

    void statFileThatCannotBeMade_data()
    {
        QTest::addColumn<bool>("bulk");
        QTest::newRow("one player: asks again") << false;
        QTest::newRow("bulk import: gives up") << true;
    }
    void statFileThatCannotBeMade()
    {
        QFETCH(bool, bulk);
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        // Key 14 is free by every other sign, so the save gets as far as making the file and fails
        // there.
        QVERIFY(QDir().mkdir(t.dataFolder() + "lions.14")); // a folder in the file's way
        // The tag "All" on the import button marks a bulk import, in which the add question is
        // left out.
        if (bulk)
            w.cmdImport.setTag(QStringLiteral("All"));
        enterNewPlayer(w, QStringLiteral("Delta Dane"));
        if (!bulk)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Delta Dane>"));
        // For one player the order is question, error report, and the question once more, which
        // Cancel ends. In a bulk import the error report is the only message, as asking again
        // would hold up the whole import.
        t.prompts().answerMsg(Answer::OK); // the error report
        if (!bulk)
            t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add <Delta Dane>"));
        SavePlayerRecord(t.app());
        // Either way the player is not taken on: the entry stays open and the team keeps its five
        // lines.
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(team(t).lines.TeamLineCount, 5);
        QCOMPARE(w.lstPlayers.ListCount(), 3);
    }

    void fullTeamRefusesBeforeAnyFile()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t);
        TeamLines &lines = team(t).lines;
        // The count is set to the limit directly, which saves adding thousands of players.
        lines.TeamLineCount = lines.limit();
        // Together with the next line this puts the window into the state of a new entry: no row
        // selected, and a current line one past the last. The Add button is not used here.
        w.lstPlayers.setListIndexQuiet(-1);
        team(t).CurrentPlayerLine = lines.TeamLineCount + 1;
        w.txtName.setText(QStringLiteral("Delta Dane"));
        // This is the one message queued. The add question must not come, since a full team is
        // refused before the user is asked and before a stat file is made.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("maximum player limit of  4999 per team"));
        SavePlayerRecord(t.app());
        QCOMPARE(lines.TeamLineCount, lines.limit());
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QVERIFY(!QFile::exists(t.dataFolder() + "lions.14"));
    }
};

#include "testmain.h"
// The tests become a program through the macro from testmain.h. The moc output follows in the same
// source because the class with Q_OBJECT is declared here.
BRINDLE_TEST(TestSaveTeam)
#include "tst_saveteam.moc"
