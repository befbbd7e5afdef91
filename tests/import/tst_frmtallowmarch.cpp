#include "../team/teamfixture.h"

#include "import/frmtallowmarch.h"
#include "platform/settingsstore.h"
#include "shell/frmcmndlg.h"
#include "team/teamstate.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QTest>

// The handheld frame through its opening: the export folder found or asked for and remembered,
// the converter only as set up, the teams, games and roster listed, and a new team made of the
// roster through New Team and the team window's Save.
class TestFrmTallowmarch : public QObject {
    Q_OBJECT

    static QString exportFixtures() { return QStringLiteral(TEST_DATA_DIR "/export/"); }

    // The fixture export folder copied to `folder`.
    static QString placeExport(const QString &folder)
    {
        QDir().mkpath(folder);
        for (const QString &name : QDir(exportFixtures()).entryList(QDir::Files))
            QFile::copy(exportFixtures() + name, folder + name);
        return folder;
    }

    // The next file dialog's caption goes into `caption`; then it opens `name` in `folder`, or is
    // cancelled when no name is given.
    static void answerDialog(TestApp &t, QString &caption, const QString &folder = {}, const QString &name = {})
    {
        t.app().record<FileDialogScript>().steps.push_back([&caption, folder, name](frmCmnDlg &dlg) {
            caption = dlg.Caption();
            if (name.isEmpty()) {
                dlg.cmdOpenCancel.userClick();
                return;
            }
            dlg.dirOpenList.setPath(folder.chopped(1));
            dlg.txtOpenFile.setText(name);
            dlg.cmdOpenOK.userClick();
        });
    }

    static frmTallowmarch &frame(TestApp &t)
    {
        startUpInDataFolder(t);
        return t.app().window<frmTallowmarch>();
    }

    static void writeImportInf(TestApp &t, const QByteArray &bytes)
    {
        writeFile(t.launchFolder() + "import.inf", bytes);
    }

    static QStringList items(const ListBox &list)
    {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }

    static void setSetting(TestApp &t, const char *key, const QString &value)
    {
        QVERIFY(t.app().settings().SaveSetting(QStringLiteral("Brindlecap"), QStringLiteral("Handheld"),
                                               QLatin1String(key), value));
    }

    static int teamIndex(const frmTallowmarch &f, const QString &team)
    {
        for (int i = 0; i < f.cmbTeamToImport.ListCount(); ++i)
            if (f.cmbTeamToImport.List(i) == team)
                return i;
        return -1;
    }

    // The frame opened on the fixture export, `team` chosen and its first game read.
    static frmTallowmarch &openOn(TestApp &t, const QString &team)
    {
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.dataFolder() + "export/");
        writeImportInf(t, "\r\n\r\n" + folder.toUtf8() + "\r\n\r\n");
        f.cmdPalm_Click();
        f.cmbTeamToImport.setListIndex(teamIndex(f, team));
        return f;
    }

    // A team of two players written by hand as the format gives it; returns its path.
    static QString placeTigers(TestApp &t)
    {
        writeFile(t.dataFolder() + "tigers.tm",
                  "Tigers|2026|1|\r\n|||\r\nAnn|1|~~~~~~~~~|~~~1\r\nBen|2|~~~~~~~~~|~~~2\r\n");
        writeFile(t.dataFolder() + "tigers.CAR", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        return t.dataFolder() + "tigers.tm";
    }

    // The team file's lines after the two header lines.
    static QStringList playerLines(const QString &path)
    {
        return fileLines(path).mid(2);
    }

private slots:
    void opening_data()
    {
        QTest::addColumn<QByteArray>("importInf");
        QTest::addColumn<QString>("workFolder");
        QTest::addColumn<QString>("exportAt"); // under the launch folder
        // Line 3 names the folder; one without its final "/" is the same folder.
        QTest::newRow("import.inf") << QByteArray("a\r\nb\r\n@\r\nd\r\n") << "" << "found/";
        QTest::newRow("import.inf, no final slash") << QByteArray("a\r\nb\r\n@-\r\nd\r\n") << "" << "found/";
        // Two lines only: the folder stays the last one used.
        QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << "@" << "kept/";
        // Nothing usable: the relative folder, in the launch folder.
        QTest::newRow("first use") << QByteArray() << "C:" << "pilot/output/";
    }
    void opening()
    {
        QFETCH(QByteArray, importInf);
        QFETCH(QString, workFolder);
        QFETCH(QString, exportAt);
        TestApp t;
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.launchFolder() + exportAt);
        importInf.replace("@-", folder.chopped(1).toUtf8()).replace("@", folder.toUtf8());
        if (!importInf.isEmpty())
            writeImportInf(t, importInf);
        shell(t).WorkFolder = workFolder == "@" ? folder : workFolder;
        f.cmdPalm_Click();
        QVERIFY(f.isVisible());
        QCOMPARE(items(f.cmbTeamToImport), (QStringList{"Select Current Team", "Eagles", "Hawks"}));
        QCOMPARE(QDir(f.lblDirectory.Caption()).canonicalPath(), QDir(folder).canonicalPath());
        QVERIFY(f.lblDirectory.Caption().endsWith('/'));
        QCOMPARE(QDir(shell(t).WorkFolder).canonicalPath(), QDir(folder).canonicalPath());
        QVERIFY(t.launcher().requests.isEmpty());
    }

    // Escape closes the window as Cancel does.
    void escapeCloses()
    {
        TestApp t;
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.launchFolder() + "found/");
        writeImportInf(t, "a\r\nb\r\n" + folder.toUtf8() + "\r\nd\r\n");
        f.cmdPalm_Click();
        QVERIFY(f.isVisible());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
    }

    // Without a team list the user is asked for the export folder, which import.inf keeps for
    // the next opening; Cancel keeps nothing.
    void firstUseAsksForTheFolder()
    {
        TestApp t;
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.dataFolder() + "handheld/");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("is an optional product"));
        QString caption;
        answerDialog(t, caption, folder, QStringLiteral("TEAMS.LST"));
        f.cmdPalm_Click();
        QVERIFY(!f.isVisible());
        QCOMPARE(caption, QStringLiteral("Browse to your Tallowmarch data directory. ") + t.launchFolder()
                              + "pilot/output");
        QCOMPARE(readBytes(t.launchFolder() + "import.inf"), "\r\n\r\n" + folder.toUtf8() + "\r\n\r\n");

        f.cmdPalm_Click();
        QVERIFY(f.isVisible());
        QCOMPARE(f.cmbTeamToImport.ListCount(), 3);
        QCOMPARE(f.lblDirectory.Caption(), folder);
    }

    // An export folder named with letters beyond Windows-1252 is the one the next import opens,
    // without asking again; a folder the code page names keeps import.inf as it was.
    void exportFolderOfAnyNameIsKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("code page letters") << QString::fromUtf8("Mönchengladbach") << false;
        QTest::newRow("polish") << QString::fromUtf8("Łódź Lions") << true;
    }
    void exportFolderOfAnyNameIsKept()
    {
        QFETCH(QString, name);
        QFETCH(bool, utf8);
        TestApp t;
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.dataFolder() + name + QStringLiteral("/"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("is an optional product"));
        QString caption;
        answerDialog(t, caption, folder, QStringLiteral("TEAMS.LST"));
        f.cmdPalm_Click();
        QVERIFY(!f.isVisible());

        f.cmdPalm_Click();
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(f.isVisible());
        QCOMPARE(f.lblDirectory.Caption(), folder);
        QCOMPARE(items(f.cmbTeamToImport), (QStringList{"Select Current Team", "Eagles", "Hawks"}));
        QCOMPARE(readBytes(t.launchFolder() + "import.inf").startsWith("\xEF\xBB\xBF"), utf8);
    }

    void firstUseCancelled()
    {
        TestApp t;
        frmTallowmarch &f = frame(t);
        setSetting(t, frmTallowmarch::InstallFolderKey, t.dataFolder() + "Tallowmarch");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("is an optional product"));
        QString caption;
        answerDialog(t, caption);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Hotsink your Palm Pilot"));
        f.cmdPalm_Click();
        QVERIFY(!f.isVisible());
        QCOMPARE(caption, QStringLiteral("Browse to your Tallowmarch data directory. ") + t.dataFolder()
                              + "Tallowmarch/pilot/output");
        QVERIFY(!QFile::exists(t.launchFolder() + "import.inf"));
        QCOMPARE(shell(t).WorkFolder, t.dataFolder() + "Tallowmarch/pilot/output/");
    }

    // import.inf that cannot be replaced (a folder stands in its place): the user is told, and
    // the old entry stays.
    void importInfNotWrittenIsReported()
    {
        TestApp t;
        frmTallowmarch &f = frame(t);
        QVERIFY(QDir().mkpath(t.launchFolder() + "import.inf"));
        const QString folder = placeExport(t.dataFolder() + "handheld/");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("is an optional product"));
        answerFileDialog(t, folder, QStringLiteral("games.lst"));
        t.prompts().answerMsg(Answer::OK,
                              QStringLiteral("Could not write the file ") + t.launchFolder() + "import.inf");
        f.cmdPalm_Click();
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(QFileInfo(t.launchFolder() + "import.inf").isDir());
    }

    // Only a program set by its full path starts, without arguments; import.inf and the export
    // folder never name it.
    void converter_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("started");
        QTest::newRow("not set") << "" << "";
        QTest::newRow("full path") << " /opt/tallowmarch/convert " << "/opt/tallowmarch/convert";
        QTest::newRow("bare name") << "convert.exe" << "";
        QTest::newRow("relative path") << "../convert.exe" << "";
    }
    void converter()
    {
        QFETCH(QString, setting);
        QFETCH(QString, started);
        TestApp t;
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.dataFolder() + "export/");
        writeFile(t.dataFolder() + "convert.exe", "#!/bin/sh\n");
        writeImportInf(t, "convert.exe\r\n../convert.exe\r\n" + folder.toUtf8() + "\r\nconvert.exe\r\n");
        if (!setting.isEmpty())
            setSetting(t, frmTallowmarch::ConverterKey, setting);
        f.cmdPalm_Click();
        QVERIFY(f.isVisible());
        if (started.isEmpty()) {
            QVERIFY(t.launcher().requests.isEmpty());
        } else {
            QCOMPARE(t.launcher().requests.size(), 1);
            QCOMPARE(t.launcher().requests.at(0).kind, QStringLiteral("program"));
            QCOMPARE(t.launcher().requests.at(0).target, started);
            QVERIFY(t.launcher().requests.at(0).arguments.isEmpty());
        }
    }

    // A converter that does not start is passed over.
    void converterThatFailsIsPassedOver()
    {
        TestApp t;
        frmTallowmarch &f = frame(t);
        const QString folder = placeExport(t.dataFolder() + "export/");
        writeImportInf(t, "\r\n\r\n" + folder.toUtf8() + "\r\n\r\n");
        setSetting(t, frmTallowmarch::ConverterKey, QStringLiteral("/nowhere/convert"));
        t.launcher().result = false;
        f.cmdPalm_Click();
        QVERIFY(f.isVisible());
        QCOMPARE(f.cmbTeamToImport.ListCount(), 3);
    }

    // Choosing a team lists its games and reads the first; choosing a game fills its fields and
    // the roster of the team's side.
    void teamsGamesAndRoster()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        QCOMPARE(items(f.lstGamesToImport),
                 (QStringList{"vs Hawks: 10-01-2026|Home|game1.txt|14-7|Y| 1",
                              "vs Lions: 10-08-2026|Away|C:\\PILOT\\OUTPUT\\GAME2.TXT|3-0| 3", "vs : | 4"}));
        QCOMPARE(f.lstGamesToImport.ListIndex(), 0);
        QStringList info;
        for (const auto &label : f.lblGameInfo)
            info << label->Caption();
        QCOMPARE(info, (QStringList{"Hawks", "10-01-2026", "Home", "Imported", "", "game1.txt", "1", "14-7"}));
        QCOMPARE(items(f.lstRoster), (QStringList{"Ben Brown|22", "|33", "Al|"}));

        // The old format, by its bare name from the export folder: both messages, read all the same.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("old import format"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Wrong file format"));
        f.lstGamesToImport.setListIndex(1);
        QCOMPARE(items(f.lstRoster), QStringList{"Dee Dunn|8"});
        QCOMPARE(f.lblGameInfo[3]->Caption(), QStringLiteral("Imported")); // a six-field line keeps it
        QCOMPARE(f.lblGameInfo[7]->Caption(), QStringLiteral("3-0"));

        // No team: no games, and the roster stays.
        f.cmbTeamToImport.setListIndex(0);
        QCOMPARE(f.lstGamesToImport.ListCount(), 0);
        QCOMPARE(f.lstRoster.ListCount(), 1);

        f.cmbTeamToImport.setListIndex(teamIndex(f, "Hawks"));
        QCOMPARE(f.lblGameInfo[3]->Caption(), QStringLiteral("Not Imported"));
        QCOMPARE(items(f.lstRoster), (QStringList{"Sam Smith|12", "Player 7|7"}));

        f.cmdCloseTallowmarch_Click();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.lstRoster.ListCount(), 2);
    }

    // A game file that is missing is reported and lists nothing; a missing games.lst is reported
    // and keeps the folder, so the next choice reads the export folder again.
    void missingFiles()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        const QString folder = f.lblDirectory.Caption();
        writeFile(folder + "games.lst", "Eagles|Gone|a|b|game9.txt|c|N\r\n");
        f.cmbTeamToImport.setListIndex(0);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found"));
        f.cmbTeamToImport.setListIndex(teamIndex(f, "Eagles"));
        QCOMPARE(f.lstGamesToImport.ListCount(), 1);
        QCOMPARE(f.lstRoster.ListCount(), 0);

        QVERIFY(QFile::rename(folder + "games.lst", folder + "games.old"));
        writeFile(t.launchFolder() + "games.lst", "Hawks|Launch|a|b|game1.txt|c|Y\r\n");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found"));
        f.cmbTeamToImport.setListIndex(teamIndex(f, "Hawks"));
        QCOMPARE(f.lstGamesToImport.ListCount(), 0);
        QCOMPARE(f.lblDirectory.Caption(), folder);

        QVERIFY(QFile::rename(folder + "games.old", folder + "games.lst"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("File Not found"));
        f.cmbTeamToImport.setListIndex(teamIndex(f, "Eagles"));
        QCOMPARE(f.lstGamesToImport.ListCount(), 1);
        QCOMPARE(t.prompts().pending(), 0);
    }

    // Create Team: a new team named after the handheld team, of this year, one player per roster
    // line with his number and the import's note, kept when the team is closed and opened again.
    // A name the team refuses (an empty one here) and a Cancel at "OK To Add" leave that player
    // out and the run goes on.
    void createTeam()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Neither"));
        writeFile(f.lblDirectory.Caption() + "games.lst", "Neither|Hawks|a|b|game1.txt|c|Y\r\n");
        f.cmbTeamToImport.AddItem(QStringLiteral("Neither"));
        f.cmbTeamToImport.setListIndex(f.cmbTeamToImport.ListCount() - 1);
        QCOMPARE(items(f.lstRoster),
                 (QStringList{"Sam Smith|12", "Player 7|7", "Ben Brown|22", "|33", "Al|"}));

        t.prompts().answerSave(t.dataFolder() + "Neither.tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Sam Smith> as ") + t.dataFolder() + "neither.");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("please enter the word play:"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add <Player 7>"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Ben Brown>"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Al>"));
        f.Command2_Click();
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(!f.isVisible());
        frmTeamsOpen &w = liveWindow(t);
        QCOMPARE(roster(w), (QStringList{"Sam Smith", "Ben Brown", "Al"}));
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Neither"));
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("N"));

        const QString path = t.dataFolder() + "neither.tm";
        QCOMPARE(fileLines(path).value(0).section('|', 0, 1), QStringLiteral("Neither|2026"));
        const QStringList players = playerLines(path);
        QCOMPARE(players.size(), 3);
        QCOMPARE(players.at(0).section('|', 0, 0), QStringLiteral("Sam Smith"));
        QCOMPARE(players.at(0).section('|', 2), QStringLiteral("~~~~~~~~~|~Player created from import program~~12"));
        QCOMPARE(players.at(2).section('|', 0, 0), QStringLiteral("Al"));
        QVERIFY(players.at(2).endsWith(QStringLiteral("~Player created from import program~~")));

        menuClose_Click(t.app());
        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("neither.tm")));
        frmTeamsOpen &again = liveWindow(t);
        QCOMPARE(roster(again), (QStringList{"Sam Smith", "Ben Brown", "Al"}));
        QCOMPARE(again.txtTeam.Text(), QStringLiteral("Neither"));
        QCOMPARE(again.txtTeamYear.Text(), QStringLiteral("2026"));
        again.lstPlayers.setListIndex(1);
        QCOMPARE(again.txtNumber.Text(), QStringLiteral("22"));
        QCOMPARE(again.txtNotes.Text(), QStringLiteral("Player created from import program"));
    }

    // Team names, names and numbers from the handheld files never bring the team file's
    // separators along.
    void separatorsFromTheHandheldFilesAreCleaned()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        const QString folder = f.lblDirectory.Caption();
        writeFile(folder + "odd.txt", "\"V6.0\"\r\n\"BRINDLECAP HOME TEAM DATA\"\r\nh\r\n1,2,3,4,5\r\nh\r\n1,2,3\r\n"
                                      "\"Other\",2,3,4,5,6,7,8,9\r\n1,2,3,4,5,6,7,8,9\r\n\"PLAYER DATA\"\r\n"
                                      "\"Sam~Smith|x|1|2\"\r\n0\r\n\"Tab\tName|x|~3\"\r\n0\r\n");
        writeFile(folder + "games.lst", "Bad~Team|Opp|a|b|odd.txt|c|Y\r\n");
        f.cmbTeamToImport.AddItem(QStringLiteral("Bad~Team"));
        f.cmbTeamToImport.setListIndex(f.cmbTeamToImport.ListCount() - 1);
        QCOMPARE(items(f.lstRoster), (QStringList{"Sam~Smith|1|2", "Tab\tName|~3"}));

        t.prompts().answerSave(t.dataFolder() + "odd.tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <SamSmith>"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Tab"));
        f.Command2_Click();
        QCOMPARE(t.prompts().pending(), 0);
        const QStringList lines = fileLines(t.dataFolder() + "odd.tm");
        QCOMPARE(lines.value(0).section('|', 0, 0), QStringLiteral("BadTeam"));
        QCOMPARE(lines.size(), 4);
        for (const QString &line : lines.mid(2)) {
            QCOMPARE(line.count('|'), 3);
            QCOMPARE(line.count('~'), 12);
            QVERIFY(!line.contains('\t'));
        }
        QCOMPARE(lines.at(2).section('|', 0, 0), QStringLiteral("SamSmith"));
        QVERIFY(lines.at(2).endsWith(QStringLiteral("~12")));
        QVERIFY(lines.at(3).endsWith(QStringLiteral("~3")));
    }

    // New Team cancelled, or refused while a team is open: nothing is written into any team.
    void createTeamWithoutANewTeam()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        t.prompts().answerSave(QString());
        f.Command2_Click();
        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(f.isVisible());

        placeTigers(t);
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("tigers.tm")));
        const QByteArray before = readBytes(t.dataFolder() + "tigers.tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You must close tigers.tm first"));
        f.Command2_Click();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(readBytes(t.dataFolder() + "tigers.tm"), before);
        QCOMPARE(roster(liveWindow(t)), (QStringList{"Ann", "Ben"}));
        QVERIFY(liveWindow(t).txtTeam.Text() != QStringLiteral("Eagles"));
        QVERIFY(f.isVisible());
    }

    // A save that fails (the team file cannot be written) ends the run after its own message.
    void failedSaveStopsTheRun()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        QCOMPARE(f.lstRoster.ListCount(), 3);
        QVERIFY(QDir().mkpath(t.dataFolder() + "~eagles.tm~"));
        t.prompts().answerSave(t.dataFolder() + "eagles.tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Ben Brown>"));
        t.prompts().answerMsg(Answer::OK); // the error report of the team file's write
        f.Command2_Click();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(t.prompts().messages().filter(QStringLiteral("OK To Add")).size(), 1);
        QVERIFY(f.isVisible());
        QCOMPARE(team(t).flags.TeamChangedFlag, QStringLiteral("Y"));
    }

    // A handheld team holds at most 999 players: the message, and those added before stay.
    void playerLimit()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        const QString folder = f.lblDirectory.Caption();
        writeFile(folder + "big.txt", "\"V6.0\"\r\n\"BRINDLECAP HOME TEAM DATA\"\r\nh\r\n1,2,3,4,5\r\nh\r\n1,2,3\r\n"
                                      "\"Other\",2,3,4,5,6,7,8,9\r\n1,2,3,4,5,6,7,8,9\r\n\"PLAYER DATA\"\r\n"
                                      "\"P1|x|1\"\r\n0\r\n\"P2|x|2\"\r\n0\r\n\"P3|x|3\"\r\n0\r\n");
        writeFile(folder + "games.lst", "Eagles|Big|a|b|big.txt|c|N\r\n");
        f.cmbTeamToImport.setListIndex(0);
        f.cmbTeamToImport.setListIndex(teamIndex(f, "Eagles"));
        QCOMPARE(items(f.lstRoster), (QStringList{"P1|1", "P2|2", "P3|3"}));

        // While the first player is asked for, the new team gets 998 others: he is the 999th.
        t.prompts().whileShown = [&t] {
            if (!t.prompts().lastMessage().startsWith(QStringLiteral("OK To Add <P1>")))
                return;
            TeamLines &lines = team(t).lines;
            for (int n = 0; n < 998; ++n) {
                ++lines.TeamLineCount;
                lines.PlayerNames[lines.TeamLineCount] = QStringLiteral("Other %1").arg(n);
                lines.setKey(lines.TeamLineCount, QString::number(1000 + n));
                liveWindow(t).lstPlayers.AddItem(lines.PlayerNames[lines.TeamLineCount]);
            }
        };
        t.prompts().answerSave(t.dataFolder() + "big.tm");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <P1>"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("maximum player limit of 999 per team"));
        f.Command2_Click();
        t.prompts().whileShown = nullptr;
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(team(t).lines.TeamLineCount - 2, 999);
        const QStringList players = playerLines(t.dataFolder() + "big.tm");
        QCOMPARE(players.size(), 999);
        QVERIFY(players.last().startsWith(QStringLiteral("P1|")));
        QVERIFY(f.isVisible());
    }

    // The export button opens the previous team when no team is open, and nothing more.
    void exportOpensThePreviousTeam()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        f.cmdExportTallowmarch_Click();
        QVERIFY(!TeamIsOpen(t.app()));

        shell(t).RecentTeam1 = placeTigers(t);
        f.cmdExportTallowmarch_Click();
        QVERIFY(TeamIsOpen(t.app()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("tigers.tm"));
        QVERIFY(f.isVisible());
    }

    void screenshot()
    {
        TestApp t;
        frmTallowmarch &f = openOn(t, QStringLiteral("Eagles"));
        f.lstRoster.setListIndex(0);
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(f.grab().save(TEST_BUILD_DIR "/screenshots/handheld_frame.png"));
    }
};

BRINDLE_TEST(TestFrmTallowmarch)
#include "tst_frmtallowmarch.moc"
