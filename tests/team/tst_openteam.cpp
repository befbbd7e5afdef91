#include "teamfixture.h"

#include "platform/textfile.h"
#include "team/teamclose.h"
#include "team/teamcommands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

class TestOpenTeam : public QObject {
    Q_OBJECT
private slots:
    void emptyNameOnlyResetsTheFlags()
    {
        TestApp t;
        startUpInDataFolder(t);
        team(t).flags.TeamChangedFlag = QStringLiteral("Y");
        team(t).flags.PlayerEditedFlag = QStringLiteral("Y");
        team(t).lines.HighestPlayerNumber = 7;
        QString name, folder = t.dataFolder();
        OpenTeamFile(t.app(), name, folder);
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("N"));
        QCOMPARE(team(t).lines.HighestPlayerNumber, 0.0);
        QVERIFY(!t.app().existing<frmTeamsOpen>());
        QVERIFY(!TeamIsOpen(t.app()));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void teamWithoutPlayersWaitsForTheFirstOne()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeEmptyTeam(t.dataFolder());
        openByName(t, t.dataFolder(), QStringLiteral("empty.tm"));

        frmTeamsOpen &w = liveWindow(t);
        QCOMPARE(w.lstPlayers.ListCount(), 0);
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 0"));
        QCOMPARE(team(t).AddPlayerMode, QStringLiteral("ON"));
        QCOMPARE(team(t).CurrentPlayerLine, 3);
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("n"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("n"));
        QCOMPARE(w.txtTeam.Text(), QString());
        QCOMPARE(w.txtTeamYear.Text(), QStringLiteral("2026"));
        QVERIFY(w.cmdHelp.Visible());
        QCOMPARE(w.lblStatusLine.Caption(),
                 QStringLiteral("Press <alt><shift><?> for help.  Press <alt><A>dd to add players"));
        // The missing career file is made with its two header lines.
        QCOMPARE(readBytes(t.dataFolder() + "empty.CAR"), QByteArray("Career Database\r\n\r\n"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void teamWithPlayersShowsTheFirst()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        const QByteArray career = readBytes(t.dataFolder() + "lions.CAR");
        openByName(t, t.dataFolder(), QStringLiteral("lions.tm"));

        frmTeamsOpen &w = liveWindow(t);
        const TeamState &st = team(t);
        QCOMPARE(w.lstPlayers.ListCount(), 3);
        QCOMPARE(w.lstPlayers.List(2), QStringLiteral("Charlie Cole"));
        QCOMPARE(w.lstPlayers.ListIndex(), 0);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Alpha Able"));
        QCOMPARE(st.CurrentPlayerLine, 3);
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 3"));
        QCOMPARE(st.lines.HighestPlayerNumber, 13.0);
        QCOMPARE(st.TeamStem, QStringLiteral("lions"));
        QCOMPARE(st.GamesFileName, QStringLiteral("lions.gam"));
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lions"));
        QCOMPARE(w.txtTeamYear.Text(), QStringLiteral("2026"));
        QCOMPARE(w.txtInnings.Text(), QStringLiteral("1"));
        QCOMPARE(w.txtInnings1.Text(), QStringLiteral("2"));
        QCOMPARE(st.lines.CareerLines[1][3], QStringLiteral("2026\t 3\t 20\t"));
        QCOMPARE(st.lines.CareerLines[2][3], QStringLiteral("2025\t 5\t 40\t|2024\t 2\t 10\t|"));
        QCOMPARE(st.lines.FieldLineups[1][3], 13);
        QCOMPARE(st.lines.FieldLineups[2][1], 2);
        QCOMPARE(st.flags.PlayerEditedFlag, QStringLiteral("n"));
        QCOMPARE(st.flags.TeamChangedFlag, QStringLiteral("n"));
        QVERIFY(st.teamOpen);
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAR"), career);

        // The main window follows the open team.
        Mainmenu &main = t.app().mainmenu();
        QVERIFY(TeamIsOpen(t.app()));
        QVERIFY(main.menuClose->Enabled());
        QVERIFY(main.mnuRename->Enabled());
        QVERIFY(!main.menuDelete->Enabled());
        QVERIFY(!main.menuBackupA[2]->Enabled());
        QVERIFY(main.menuChangeWindow[1]->Visible());
        QVERIFY(!main.GroupPush3D1[0]->Enabled());
        QVERIFY(main.GroupPush3D1[1]->Enabled());
        QCOMPARE(main.windowTitle(), QStringLiteral("Brindlecap : ") + t.dataFolder() + "lions.tm");
        QCOMPARE(main.OpenFileList->Caption(), QStringLiteral("1: ") + t.dataFolder() + "lions.tm");
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void recentTeams_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("another team") << "" << "lions.tm" << true;
        QTest::newRow("backup copy") << "" << "lions.bak" << false;
        QTest::newRow("backup copy, capitals") << "" << "LIONS.BAK" << false;
        QTest::newRow("bak inside the name") << "" << "lionsbak.tm" << true;
        QTest::newRow("bak only in the folder") << "bakery/" << "lions.tm" << true;
    }
    void recentTeams()
    {
        QFETCH(QString, subfolder);
        QFETCH(QString, name);
        QFETCH(bool, listed);
        TestApp t;
        startUpInDataFolder(t);
        const QString folder = t.dataFolder() + subfolder;
        placeLions(folder, name);
        shell(t).RecentTeam1 = QStringLiteral("/elsewhere/old.tm");
        shell(t).RecentTeam2 = QStringLiteral("/elsewhere/older.tm");
        openByName(t, folder, name);

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(shell(t).RecentTeam1, listed ? folder + name : QStringLiteral("/elsewhere/old.tm"));
        QCOMPARE(shell(t).RecentTeam2, listed ? QStringLiteral("/elsewhere/old.tm") : QStringLiteral("/elsewhere/older.tm"));
        QCOMPARE(t.app().mainmenu().windowTitle(), QStringLiteral("Brindlecap : ") + folder + name);
    }

    void recentTeamTwoMovesOnlyForAnotherTeam_data()
    {
        QTest::addColumn<bool>("lionsFirst");
        QTest::newRow("already first") << true;
        QTest::newRow("second comes first") << false;
    }
    void recentTeamTwoMovesOnlyForAnotherTeam()
    {
        QFETCH(bool, lionsFirst);
        TestApp t;
        startUpInDataFolder(t);
        const QString lions = placeLions(t.dataFolder());
        shell(t).RecentTeam1 = lionsFirst ? lions : QStringLiteral("/elsewhere/old.tm");
        shell(t).RecentTeam2 = lionsFirst ? QStringLiteral("/elsewhere/old.tm") : lions;
        // From the recent-team item: the full path with no folder.
        team(t).TeamFileName = lions;
        QString folder;
        OpenTeamFile(t.app(), team(t).TeamFileName, folder);
        QCOMPARE(shell(t).RecentTeam1, lions);
        QCOMPARE(shell(t).RecentTeam2, QStringLiteral("/elsewhere/old.tm"));
        QCOMPARE(t.app().mainmenu().OpenFileList2->Caption(), QStringLiteral("2: /elsewhere/old.tm"));
    }

    void pathForms_data()
    {
        QTest::addColumn<bool>("fullPath");
        QTest::newRow("full path, no folder") << true;
        QTest::newRow("folder without its slash") << false;
    }
    void pathForms()
    {
        QFETCH(bool, fullPath);
        TestApp t;
        startUpInDataFolder(t);
        const QString folder = t.dataFolder() + "teams/";
        placeLions(folder);
        QString bare = folder;
        bare.chop(1);
        team(t).TeamFileName = fullPath ? folder + "lions.tm" : QStringLiteral("lions.tm");
        team(t).DataFolder = fullPath ? QString() : bare;
        QString given = team(t).DataFolder;
        OpenTeamFile(t.app(), team(t).TeamFileName, fullPath ? given : team(t).DataFolder);

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
        QCOMPARE(team(t).DataFolder, folder);
        if (fullPath)
            QCOMPARE(given, folder);
    }

    void failedOpenLeavesNoTeam_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QByteArray>("after"); // written after those lines
        QTest::newRow("missing") << "nothere.tm" << 0 << QByteArray();
        QTest::newRow("no dot") << "lions" << 3 << QByteArray();
        QTest::newRow("past the limit") << "huge.tm" << TeamRecordLimit + 1 << QByteArray();
        // A player's line longer than the reader keeps would be saved back cut short.
        QTest::newRow("a line too long to read")
            << "long.tm" << 2
            << "Bob|1|" + QByteArray(TextFileReader::MaxLineLength, 'x') + "|555-0100~~QB~7\r\nCy|2||\r\n";
    }
    void failedOpenLeavesNoTeam()
    {
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFETCH(QByteArray, after);
        TestApp t;
        startUpInDataFolder(t);
        if (lines > 0) {
            QFile f(t.dataFolder() + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int k = 0; k < lines; ++k)
                f.write("|||\r\n");
            f.write(after);
        }
        shell(t).RecentTeam1 = QStringLiteral("/elsewhere/old.tm");
        shell(t).RecentTeam2 = QStringLiteral("/elsewhere/older.tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + t.dataFolder() + " " + name);
        openByName(t, t.dataFolder(), name);

        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(!team(t).teamOpen);
        QVERIFY(!LiveTeamWindow(t.app()));
        QCOMPARE(team(t).TeamFileName, name);
        QCOMPARE(shell(t).RecentTeam1, QStringLiteral("/elsewhere/old.tm"));
        QCOMPARE(shell(t).RecentTeam2, QStringLiteral("/elsewhere/older.tm"));
        // Nothing is made for a team that never opened.
        const QStringList made = QDir(t.dataFolder()).entryList({"*.bks", "*.CAR"}, QDir::Files);
        QVERIFY2(made.isEmpty(), qPrintable(made.join(' ')));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A team whose folder has gone since it was last opened (moved or renamed, its stick taken
    // out): choosing it from the File menu's recent teams says that it cannot be found, and
    // nothing else: no folder is made in its place.
    void recentTeamInAFolderGoneIsOnlyNotFound()
    {
        TestApp t;
        QVERIFY(openTheSampleTeam(t));
        Mainmenu &main = t.app().mainmenu();
        main.menuClose->userClick();
        const QString away = t.dataFolder() + QStringLiteral("away/");
        QVERIFY(QDir().mkpath(away));
        for (const QString &name : QDir(t.dataFolder()).entryList({"sample.*"}, QDir::Files))
            QVERIFY(QFile::copy(t.dataFolder() + name, away + name));
        t.prompts().answerOpen(away + QStringLiteral("sample.tm"));
        main.menuOpenFile->userClick();
        QVERIFY(TeamIsOpen(t.app()));
        main.menuClose->userClick();
        QCOMPARE(main.OpenFileList->Caption(), QStringLiteral("1: ") + away + "sample.tm");
        QVERIFY(QDir().rename(away, t.dataFolder() + QStringLiteral("moved")));
        const int before = t.prompts().messages().size();

        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + away + " sample.tm");
        main.OpenFileList->userClick();

        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(!LiveTeamWindow(t.app()));
        QCOMPARE(t.prompts().messages().size(), before + 1);
        QVERIFY(!QFileInfo::exists(away));
        // The team opens again from where it went.
        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("moved/sample.tm"));
        main.menuOpenFile->userClick();
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(liveWindow(t).lstPlayers.ListCount(), 8);
    }

    // A team file of no bytes, or one holding NUL bytes (a disk error, random bytes under the
    // team's name), is no roster: File > Open Team says so and opens nothing, so no save can put
    // it over the backup copy, which then opens.
    void damagedTeamFileIsRefusedAndItsBackupOpens_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray random;
        for (int k = 0; k < 1200; ++k)
            random += char((k * 151 + 7) % 256);
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("random bytes") << random;
        QTest::newRow("zeros after the header") << QByteArray("Lions|2026|1|2|\r\n") + QByteArray(512, '\0');
    }
    void damagedTeamFileIsRefusedAndItsBackupOpens()
    {
        QFETCH(QByteArray, bytes);
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        QVERIFY(QFile::rename(t.dataFolder() + "lions.tm", t.dataFolder() + "lions.bak"));
        writeFile(t.dataFolder() + "lions.tm", bytes);
        const QByteArray backup = readBytes(t.dataFolder() + "lions.bak");
        const QByteArray career = readBytes(t.dataFolder() + "lions.CAR");

        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("lions.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + t.dataFolder() + " lions.tm");
        menuOpenFile_Click(t.app());

        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(!LiveTeamWindow(t.app()));
        QCOMPARE(readBytes(t.dataFolder() + "lions.tm"), bytes);
        QCOMPARE(readBytes(t.dataFolder() + "lions.bak"), backup);
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAR"), career);

        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("lions.bak"));
        menuOpenFile_Click(t.app());
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(roster(liveWindow(t)).size(), 3);
        QCOMPARE(t.prompts().messages().size(), 1);
    }

    // A damaged career file (no bytes, or random bytes with NULs) is named when the team opens
    // and its seasons are not read; the save that follows writes it anew and leaves the copy
    // kept at the last save (".CAK") as it was, instead of putting the damaged file there.
    void damagedCareerFileIsNamedAndItsPreviousCopyKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray random;
        for (int k = 0; k < 900; ++k)
            random += char((k * 197 + 3) % 256);
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("random bytes") << random;
    }
    void damagedCareerFileIsNamedAndItsPreviousCopyKept()
    {
        QFETCH(QByteArray, bytes);
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        QVERIFY(QFile::copy(t.dataFolder() + "lions.CAR", t.dataFolder() + "lions.CAK"));
        const QByteArray kept = readBytes(t.dataFolder() + "lions.CAK");
        writeFile(t.dataFolder() + "lions.CAR", bytes);

        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("lions.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + t.dataFolder() + "lions.CAR");
        menuOpenFile_Click(t.app());
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(t.prompts().messages().size(), 1);
        QVERIFY(t.prompts().messages().first().contains(QStringLiteral("lions.CAK")));
        frmTeamsOpen &w = liveWindow(t);
        QCOMPARE(roster(w).size(), 3);
        QVERIFY(team(t).lines.CareerLines[1][3].isEmpty());

        w.txtPhone.userType(QStringLiteral("9"));
        w.cmdSavePlayer.userClick();

        QCOMPARE(readBytes(t.dataFolder() + "lions.CAK"), kept);
        const QByteArray written = readBytes(t.dataFolder() + "lions.CAR");
        QVERIFY(!written.isEmpty());
        QVERIFY(!written.contains('\0'));
        const QString phone = team(t).lines.PlayerRosterInfo[3];
        QVERIFY(phone.section(QLatin1Char('~'), 0, 0).contains(QLatin1Char('9')));
        QVERIFY(readBytes(t.dataFolder() + "lions.tm").contains(phone.toLatin1()));
        // Saved again, the career file is whole and becomes the kept copy as usual.
        w.txtPhone.userType(QStringLiteral("8"));
        w.cmdSavePlayer.userClick();
        QCOMPARE(readBytes(t.dataFolder() + "lions.CAK"), written);
    }

    // A team file whose second line (the field line-ups, a row of zeros to the eye) was deleted
    // in a text editor keeps every player: the open names the file and says what is missing, the
    // first player stays on the roster with his own career seasons, and the next save writes
    // the line-up line again ahead of him. Read as it stood, the first player left the roster
    // without a word, his address showed as the run-or-pass value, each career row showed
    // under the player after its own, and the next save wrote the line-ups over his line.
    void teamFileWithoutItsLineupLineKeepsEveryPlayer()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        const QString path = t.dataFolder() + "lions.tm";
        QList<QByteArray> lines = readBytes(path).split('\n');
        const QByteArray alpha = lines.at(2);
        QVERIFY(alpha.startsWith("Alpha Able|1|"));
        lines.removeAt(1);
        writeFile(path, lines.join('\n'));

        t.prompts().answerOpen(path);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + path
                                              + QStringLiteral("\r\rIts second line, the field line-ups, is missing."));
        menuOpenFile_Click(t.app());
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(TeamIsOpen(t.app()));
        frmTeamsOpen &w = liveWindow(t);
        QCOMPARE(roster(w), (QStringList{"Alpha Able", "Bravo Baker", "Charlie Cole"}));
        QCOMPARE(w.txtName.Text(), QStringLiteral("Alpha Able"));
        QCOMPARE(w.txtInnings1.Text(), QString());
        QVERIFY(team(t).lines.CareerLines[1][3].startsWith(QLatin1String("2026")));

        w.txtPhone.userType(QStringLiteral("9"));
        w.cmdSavePlayer.userClick();
        QCOMPARE(t.prompts().pending(), 0);
        const QList<QByteArray> written = readBytes(path).split('\n');
        QCOMPARE(written.size(), 6);
        QVERIFY(written.at(1).startsWith("0~0~0~"));
        QVERIFY(written.at(2).startsWith("Alpha Able|1|12 Elm St~"));
        QVERIFY(written.at(3).startsWith("Bravo Baker|2|"));
        QVERIFY(written.at(4).startsWith("Charlie Cole|13|"));
    }

    // A team file saved again from a text editor opens as the program wrote it. A byte-order
    // mark in front of UTF-8 text stood in front of the team's name ("ï»¿Lions") and turned each
    // accented letter into two; an empty line or one of blanks, between the players or at the
    // end, came in as a player without a name, and each player after it showed the career
    // seasons of the one before. The next save writes the file in its own form again.
    void teamFileFromATextEditorOpensAsWritten_data()
    {
        QTest::addColumn<QByteArray>("edited"); // from lions.tm as the program wrote it
        QTest::addColumn<bool>("accented");      // Bravo Baker spelt "Bravo Báker"
        const QByteArray lions = readBytes(OpenTeamFixtures + "lions.tm");
        QByteArray accented = lions;
        accented.replace("Bravo Baker", "Bravo B\xC3\xA1ker");
        QTest::newRow("UTF-8 behind its byte-order mark") << "\xEF\xBB\xBF" + accented << true;
        QTest::newRow("byte-order mark and LF line ends")
            << "\xEF\xBB\xBF" + QByteArray(lions).replace("\r\n", "\n") << false;
        QTest::newRow("empty line at the end") << lions + "\r\n" << false;
        QTest::newRow("blank lines at the end") << lions + "  \r\n\t\r\n\r\n" << false;
        QList<QByteArray> lines = lions.split('\n');
        lines.insert(3, "\r");
        lines.insert(1, "   \r");
        QTest::newRow("blank lines between the lines") << lines.join('\n') << false;
    }
    void teamFileFromATextEditorOpensAsWritten()
    {
        QFETCH(QByteArray, edited);
        QFETCH(bool, accented);
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        const QString path = t.dataFolder() + "lions.tm";
        writeFile(path, edited);

        t.prompts().answerOpen(path);
        menuOpenFile_Click(t.app());
        QCOMPARE(t.prompts().messages(), QStringList());
        QVERIFY(TeamIsOpen(t.app()));
        frmTeamsOpen &w = liveWindow(t);
        const QString bravo = accented ? QString::fromUtf8("Bravo Báker") : QStringLiteral("Bravo Baker");
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Lions"));
        QCOMPARE(roster(w), (QStringList{"Alpha Able", bravo, "Charlie Cole"}));
        QCOMPARE(w.lblTeamStats[0]->Caption(), QStringLiteral(" 3"));
        QCOMPARE(team(t).lines.FieldLineups[1][3], 13);
        // The career seasons stay with their players.
        QVERIFY(team(t).lines.CareerLines[1][3].startsWith(QLatin1String("2026\t 3\t 20\t")));
        QCOMPARE(team(t).lines.CareerLines[1][4], QString());

        w.txtPhone.userType(QStringLiteral("9"));
        w.cmdSavePlayer.userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QByteArray expected = readBytes(OpenTeamFixtures + "lions.tm");
        expected.replace("|555-1234~", "|9555-1234~");
        if (accented)
            expected.replace("Bravo Baker", "Bravo B\xE1ker");
        QCOMPARE(readBytes(path).split('\n'), expected.split('\n'));
    }

    void archiveIsUnpackedAndOpened()
    {
        TestApp t;
        startUpInDataFolder(t);
        QByteArray archive = "Database File:lions.tm\r\n" + readBytes(OpenTeamFixtures + "lions.tm") +
                             "Database File End:\r\n" + "Database File:lions.CAR\r\n" +
                             readBytes(OpenTeamFixtures + "lions.CAR") + "Database File End:\r\n";
        const QString folder = t.dataFolder() + "mail/";
        QDir().mkpath(folder);
        QFile f(folder + "lions.ar");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(archive);
        f.close();
        openByName(t, folder, QStringLiteral("lions.ar"));

        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("lions.tm"));
        QCOMPARE(readBytes(folder + "lions.tm"), readBytes(OpenTeamFixtures + "lions.tm"));
        QCOMPARE(liveWindow(t).lstPlayers.ListCount(), 3);
    }

    void reopeningAtOnceGetsAFreshWindow()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        placeEmptyTeam(t.dataFolder());
        openByName(t, t.dataFolder(), QStringLiteral("lions.tm"));
        QPointer<frmTeamsOpen> first = &liveWindow(t);
        QVERIFY(CloseTeam(t.app()));
        // No event loop ran in between, as inside one menu command.
        openByName(t, t.dataFolder(), QStringLiteral("empty.tm"));

        QVERIFY(!first);
        QCOMPARE(liveWindow(t).lstPlayers.ListCount(), 0);
        QCOMPARE(team(t).lines.TeamLineCount, 2);
        QVERIFY(TeamIsOpen(t.app()));
    }

    void screenshotOfAnOpenedTeam()
    {
        TestApp t;
        startUpInDataFolder(t);
        placeLions(t.dataFolder());
        Mainmenu &main = t.app().mainmenu();
        main.resize(1280, 800);
        main.show();
        openByName(t, t.dataFolder(), QStringLiteral("lions.tm"));
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(main.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/openteam.png")));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestOpenTeam)
#include "tst_openteam.moc"
