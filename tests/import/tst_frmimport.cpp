#include "../team/teamfixture.h"

#include "import/frmimport.h"
#include "platform/gridmodel.h"
#include "shell/frmcmndlg.h"
#include "shell/mainmenu.h"
#include "team/teamstate.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

// The import dialog over an open team: players from another team's file (with their seasons)
// and from delimited rosters come in through the team window's Save.
class TestFrmImport : public QObject {
    Q_OBJECT

    // A team of `players` players (P1, P2, ...) written by hand as the format gives it, opened.
    static frmTeamsOpen &openTeam(TestApp &t, int players)
    {
        startUp(t);
        QByteArray bytes = "Tigers|2026|1|\r\n|||\r\n";
        for (int i = 1; i <= players; ++i)
            bytes += "P" + QByteArray::number(i) + "|" + QByteArray::number(i) + "|~~~~~~~~~|~~~\r\n";
        writeFile(t.dataFolder() + "tigers.tm", bytes);
        QByteArray career;
        for (int i = 0; i < players + 2; ++i)
            career += "\r\n\r\n";
        writeFile(t.dataFolder() + "tigers.CAR", career);
        if (!openByName(t, t.dataFolder(), QStringLiteral("tigers.tm")))
            qFatal("team not opened");
        return liveWindow(t);
    }

    // Another team of three players, its career file giving the first one his current season
    // and two earlier seasons.
    static QString placeOtherTeam(TestApp &t)
    {
        const QString folder = t.dataFolder() + "other/";
        QDir().mkpath(folder);
        writeFile(folder + "lions.tm",
                  "Lions|2026|1|\r\n|||\r\n"
                  "Alpha Able|1|12 Elm St~Springfield~IL~62701~10~15~5-10~Left~Varsity~03/04/2011|"
                  "555-1234~Fast runner<CF>Good hands~Quarterback~7\r\n"
                  "Bravo Baker|2|9 Oak Ave~Shelbyville~~~~~~~~|~~Kicker~12\r\n"
                  "Charlie Cole|13|~~~~~~~~~|~~~\r\n");
        writeFile(folder + "lions.CAR", "\r\n\r\n\r\n\r\n"
                                        "2026\t3\t4\t\r\n2024\t1\t2\t|2025\t5\t6\t|\r\n"
                                        "\r\n\r\n\r\n\r\n");
        return folder;
    }

    static frmImport &showDialog(TestApp &t, frmTeamsOpen &w)
    {
        installImportSubsystem(t.app());
        w.cmdImport_Click();
        frmImport *dialog = t.app().existing<frmImport>();
        if (!dialog)
            qFatal("no import dialog");
        return *dialog;
    }

    // The roster file of the given bytes (comma-separated for source 0, TAB text for 1) chosen
    // in the import dialog and read, with the header box as given.
    static frmImport &browseRoster(TestApp &t, frmTeamsOpen &w, int source, const QByteArray &bytes,
                                   int header)
    {
        const QString name = source == 0 ? QStringLiteral("roster.csv") : QStringLiteral("roster.txt");
        writeFile(t.dataFolder() + name, bytes);
        frmImport &d = showDialog(t, w);
        d.optImport[source]->userClick();
        d.chkskip1.setValue(header);
        answerFileDialog(t, t.dataFolder(), name);
        d.cmdBrowse.userClick();
        return d;
    }

    static void browse(TestApp &t, frmImport &d, int source, const QString &folder, const QString &name)
    {
        d.optImport[source]->setValue(true);
        answerFileDialog(t, folder, name);
        d.cmdBrowse_Click();
    }

    // The stored team line of `name`, read back from the team file.
    static QString storedLine(TestApp &t, const QString &name)
    {
        for (const QString &line : fileLines(t.dataFolder() + "tigers.tm"))
            if (line.startsWith(name + "|"))
                return line;
        return {};
    }

private slots:
    void importAllFromAnotherTeam()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
        QCOMPARE(d.cmdImport[1]->Caption(), QStringLiteral("Close"));

        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        d.cmdImport_Click(2);
        QCOMPARE(roster(w), (QStringList{"Alpha Able", "Bravo Baker", "Charlie Cole"}));
        QVERIFY(!w.BulkImport());
        QVERIFY(d.isHidden());
        for (int i = 0; i < 3; ++i)
            QVERIFY(d.lstNewPlayers.List(i).startsWith(QStringLiteral("     ")));
        // Fields keep their places; notes keep their stored line break.
        QCOMPARE(storedLine(t, "Alpha Able").section('|', 2),
                 QStringLiteral("12 Elm St~Springfield~IL~62701~10~15~5-10~Left~Varsity~03/04/2011|"
                                "555-1234~Fast runner<CF>Good hands~Quarterback~7"));
        // His seasons all arrive as earlier seasons, in their stored order.
        const QStringList career = fileLines(t.dataFolder() + "tigers.CAR");
        QVERIFY(career.size() >= 6);
        const QStringList seasons = career.at(5).split('|', Qt::SkipEmptyParts);
        QCOMPARE(seasons.size(), 3);
        QVERIFY2(seasons.at(0).startsWith("2026\t3\t4\t"), qPrintable(career.at(5)));
        QVERIFY(seasons.at(1).startsWith("2024\t1\t2\t"));
        QVERIFY(seasons.at(2).startsWith("2025\t5\t6\t"));
    }

    // Another team's file a coach spaced out in a text editor, a blank line between two
    // players and one at the end: the import lists its three players, as that team's own window
    // does, and each brings his own seasons. The blank lines were listed as players without a
    // name, and every player after one brought the seasons of the player before him.
    void blankLinesInTheOtherTeamAreNoPlayers()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString folder = t.dataFolder() + "other/";
        QDir().mkpath(folder);
        writeFile(folder + "lions.tm", "Lions|2026|1|\r\n|||\r\n"
                                       "Alpha Able|1|~~~~~~~~~|~~~\r\n\r\n"
                                       "Bravo Baker|2|~~~~~~~~~|~~~\r\n"
                                       "Charlie Cole|13|~~~~~~~~~|~~~\r\n  \r\n");
        writeFile(folder + "lions.CAR", "\r\n\r\n\r\n\r\n"
                                        "2026\t3\t4\t\r\n\r\n"
                                        "2026\t7\t8\t\r\n\r\n"
                                        "2026\t9\t1\t\r\n\r\n");
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, folder, QStringLiteral("lions.tm"));
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);

        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        d.cmdImport_Click(2);
        QCOMPARE(roster(w), (QStringList{"Alpha Able", "Bravo Baker", "Charlie Cole"}));
        const QStringList career = fileLines(t.dataFolder() + "tigers.CAR");
        QVERIFY(career.size() >= 10);
        QVERIFY2(career.at(5).startsWith("2026\t3\t4\t"), qPrintable(career.at(5)));
        QVERIFY2(career.at(7).startsWith("2026\t7\t8\t"), qPrintable(career.at(7)));
        QVERIFY2(career.at(9).startsWith("2026\t9\t1\t"), qPrintable(career.at(9)));
    }

    // A damaged team file (no bytes, random bytes) lists no players: it is named as a file that
    // cannot be read, and nothing can be imported from it.
    void aDamagedTeamFileListsNoPlayers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("random bytes") << QByteArray("Li\0ons|2026|\r\n\x02\x03|||\r\nA\0l|1|~~|~~\r\n", 34);
    }
    void aDamagedTeamFileListsNoPlayers()
    {
        QFETCH(QByteArray, bytes);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        writeFile(other + "lions.tm", bytes);
        frmImport &d = showDialog(t, w);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + other + "lions.tm");
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        QCOMPARE(d.lstNewPlayers.ListCount(), 0);
        QCOMPARE(t.prompts().messages().size(), 1);
        QCOMPARE(roster(w), QStringList());
    }

    // Under the team-file source only a team file lists players: another file of that team is
    // refused, and nothing of the player shown before can be imported through it.
    void otherFilesOfATeamListNoPlayers()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        d.lstNewPlayers.userClick(0);
        QVERIFY(QFile::exists(other + QStringLiteral("lions.CAR")));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + other + "lions.CAR");
        // All files listed ("*"), then the career file picked.
        t.app().record<FileDialogScript>().steps.push_back([other](frmCmnDlg &dlg) {
            dlg.dirOpenList.setPath(other.chopped(1));
            dlg.txtOpenFile.setText(QStringLiteral("*"));
            dlg.cmdOpenOK.userClick();
            dlg.txtOpenFile.setText(QStringLiteral("lions.CAR"));
            dlg.cmdOpenOK.userClick();
        });
        d.cmdBrowse_Click();
        QCOMPARE(d.lstNewPlayers.ListCount(), 0);
        QCOMPARE(t.prompts().pending(), 0);
    }

    // Into a team just made by New Team: what Import All saved is what the team shows after it
    // was closed and opened again.
    void importIntoANewTeamSurvivesReopening()
    {
        TestApp t;
        startUpInDataFolder(t);
        t.prompts().answerSave(t.dataFolder() + "fresh.tm");
        menuNew_Click(t.app());
        frmTeamsOpen &w = liveWindow(t);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        d.cmdImport_Click(2);
        d.close();
        flushDeletes();
        menuClose_Click(t.app());
        QVERIFY(!TeamIsOpen(t.app()));

        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("fresh.tm")));
        frmTeamsOpen &again = liveWindow(t);
        QCOMPARE(roster(again), (QStringList{"Alpha Able", "Bravo Baker", "Charlie Cole"}));
        again.lstPlayers.setListIndex(0);
        QCOMPARE(again.txtNumber.Text(), QStringLiteral("7"));
        QCOMPARE(again.txtCity.Text(), QStringLiteral("Springfield"));
        QCOMPARE(again.txtDoB.Text(), QStringLiteral("03/04/2011"));
        QCOMPARE(again.cmbPosition.Text(), QStringLiteral("Quarterback"));
        QCOMPARE(again.txtNotes.Text(), QStringLiteral("Fast runner\r\nGood hands"));
        const GridModel &grid = again.StatGrid.model();
        QStringList seasons;
        for (int r = 3; r < grid.rows(); ++r)
            seasons << grid.textMatrix(r, 0);
        QVERIFY2(seasons.mid(0, 3) == (QStringList{"2026", "2024", "2025"}), qPrintable(seasons.join(',')));
        again.lstPlayers.setListIndex(1);
        QCOMPARE(again.txtNumber.Text(), QStringLiteral("12"));
        QCOMPARE(again.txtAddress.Text(), QStringLiteral("9 Oak Ave"));
    }

    // Cancel to the team window's question about the player it shows keeps his edits: nothing
    // is imported over them, and the entry waits in the dialog.
    void cancelKeepsTheEditsOfThePlayerShown()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        d.lstNewPlayers.userClick(0);
        // The dialog stays open beside the team window, where the user edits the player shown.
        w.lstPlayers.userClick(0);
        w.txtPhone.userType(QStringLiteral("555-0100"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to save changes to P1?"));
        d.cmdImport[0]->userClick();
        QCOMPARE(w.txtName.Text(), QStringLiteral("P1"));
        QCOMPARE(w.txtPhone.Text(), QStringLiteral("555-0100"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(w.lstPlayers.ListIndex(), 0);
        QCOMPARE(d.lstNewPlayers.List(0), QStringLiteral("Alpha Able"));
        QVERIFY(d.isVisible());

        // Saved first, he stays as edited and the import goes on.
        t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to save changes to P1?"));
        d.cmdImport[0]->userClick();
        QCOMPARE(w.txtName.Text(), QStringLiteral("Alpha Able"));
        QVERIFY(storedLine(t, "P1").contains(QStringLiteral("555-0100")));
    }

    // A new player typed in the team window while the dialog is open is on no roster entry:
    // the import asks as the team window's Add does. Cancel keeps him, with nothing imported
    // over him; OK saves him first.
    void importAsksAboutANewPlayerTypedInTheTeamWindow()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        w.cmdAddPlayer.userClick();
        w.txtName.userType(QStringLiteral("New Guy"));
        w.txtNumber.userType(QStringLiteral("55"));
        QCOMPARE(w.lstPlayers.ListIndex(), -1);

        d.lstNewPlayers.userClick(1);
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK TO SAVE PLAYER CHANGES"));
        d.cmdImport[0]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(w.txtName.Text(), QStringLiteral("New Guy"));
        QCOMPARE(w.txtNumber.Text(), QStringLiteral("55"));
        QCOMPARE(team(t).flags.PlayerEditedFlag, QStringLiteral("Y"));
        QCOMPARE(d.lstNewPlayers.List(1), QStringLiteral("Bravo Baker"));
        QVERIFY(d.isVisible());

        d.lstNewPlayers.userClick(1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK TO SAVE PLAYER CHANGES"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <New Guy>"));
        d.cmdImport[0]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QVERIFY(storedLine(t, "New Guy").contains(QStringLiteral("~55")));
        QCOMPARE(w.txtName.Text(), QStringLiteral("Bravo Baker"));
        QCOMPARE(w.txtNumber.Text(), QStringLiteral("12"));

        // Import All asks the same about him before its first entry.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK TO SAVE PLAYER CHANGES"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Bravo Baker>"));
        w.cmdImport.userClick();
        QVERIFY(d.isVisible());
        w.cmdAddPlayer.userClick();
        w.txtName.userType(QStringLiteral("Kept Guy"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK TO SAVE PLAYER CHANGES"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Kept Guy"));
        QVERIFY(!w.BulkImport());
    }

    // A roster that begins with a blank line: Import All passes over it and still asks about
    // the new player typed in the team window before its first player.
    void importAllAsksAboutANewPlayerPastABlankFirstLine()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        writeFile(t.dataFolder() + "roster.csv", "\r\nAnn Lee,1,\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        d.chkskip1.setValue(CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        w.cmdAddPlayer.userClick();
        w.txtName.userType(QStringLiteral("Kept Guy"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK TO SAVE PLAYER CHANGES"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Kept Guy"));
        QCOMPARE(roster(w), QStringList{QStringLiteral("P1")});
    }

    // Cancelling Browse leaves the file shown as it was read: its entries still take each value
    // from the column its heading line named.
    void cancelledBrowseKeepsTheHeadingColumns()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv", "Name,Pos,No\r\nAl One,QB,12\r\nBo Two,RB,22\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        QCOMPARE(d.chkskip1.Value(), CheckBox::Checked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);

        cancelFileDialog(t);
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        QCOMPARE(d.lblOpenFile.Caption(), t.dataFolder() + "roster.csv");
        d.lstNewPlayers.userClick(0);
        d.cmdImport[0]->userClick();
        QCOMPARE(w.txtName.Text(), QStringLiteral("Al One"));
        QCOMPARE(w.txtNumber.Text(), QStringLiteral("12"));
        QCOMPARE(w.cmbPosition.Text(), QStringLiteral("QB"));
        QCOMPARE(w.txtAddress.Text(), QString());
    }

    // A roster of a name and a number a line (a spreadsheet's two columns), or one whose lines
    // stop short, lists every player and imports each with his number.
    void rosterOfShortLinesImportsWhole_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("names and numbers") << 0 << true << QByteArray("Name,No\r\nAnn Lee,1\r\nBen Fox,2\r\n");
        QTest::newRow("one line short") << 0 << false << QByteArray("Ann Lee,1,QB\r\nBen Fox,2\r\nCal Orr,3,RB\r\n");
        QTest::newRow("TAB, names and numbers") << 1 << false << QByteArray("Ann Lee\t1\r\nBen Fox\t2\r\n");
    }
    void rosterOfShortLinesImportsWhole()
    {
        QFETCH(int, source);
        QFETCH(bool, header);
        QFETCH(QByteArray, bytes);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        frmImport &d = browseRoster(t, w, source, bytes, header ? CheckBox::Checked : CheckBox::Unchecked);
        QVERIFY2(t.prompts().messages().filter(QStringLiteral("Problem")).isEmpty(),
                 qPrintable(t.prompts().messages().join('\n')));
        QCOMPARE(d.cmdImport[1]->Caption(), QStringLiteral("Close"));
        const int count = d.lstNewPlayers.ListCount();
        QVERIFY(count >= 2);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  %1 players ?").arg(count));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w).size(), count);
        QCOMPARE(storedLine(t, "Ann Lee").section('|', 3).section('~', 3), QStringLiteral("1"));
        QCOMPARE(storedLine(t, "Ben Fox").section('|', 3).section('~', 3), QStringLiteral("2"));
    }

    // A field whose heading the file's heading line does not name comes in empty, whatever the
    // file's tenth column holds. Read to the letter, such fields took the tenth column (the
    // sample's "Not Used"), so a roster with its ages there gave every player his age as his
    // uniform number, his categories and his date of birth.
    void fieldsWithoutAHeadingComeInEmpty_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("commas")
            << 0 << QByteArray("Name,Pos,Grade,Height,Weight,Phone,City,State,Zip,Age\r\n"
                               "Amos Reed,QB,12,6-1,185,555-0101,Dayton,OH,45402,17\r\n"
                               "Ben Cruz,RB,11,5-10,170,555-0102,Xenia,OH,45385,16\r\n");
        QTest::newRow("TABs")
            << 1 << QByteArray("Name\tPos\tGrade\tHeight\tWeight\tPhone\tCity\tState\tZip\tAge\r\n"
                               "Amos Reed\tQB\t12\t6-1\t185\t555-0101\tDayton\tOH\t45402\t17\r\n"
                               "Ben Cruz\tRB\t11\t5-10\t170\t555-0102\tXenia\tOH\t45385\t16\r\n");
    }
    void fieldsWithoutAHeadingComeInEmpty()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, bytes);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        frmImport &d = browseRoster(t, w, source, bytes, CheckBox::Checked);
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"Amos Reed", "Ben Cruz"}));
        // Address, city, state, zip, grade, age, height, category 1, category 2, date of birth |
        // phone, notes, position, uniform number.
        QCOMPARE(storedLine(t, "Amos Reed").section('|', 2),
                 QStringLiteral("~Dayton~OH~45402~12~17~6-1~185~~|555-0101~~QB~"));
        QCOMPARE(storedLine(t, "Ben Cruz").section('|', 2),
                 QStringLiteral("~Xenia~OH~45385~11~16~5-10~170~~|555-0102~~RB~"));
        // The player shown last, as the team window holds him.
        QCOMPARE(w.txtNumber.Text(), QString());
        QCOMPARE(w.txtAge.Text(), QStringLiteral("16"));
        QCOMPARE(w.txtDoB.Text(), QString());
    }

    // A roster exported from a team's roster report (comma-separated or TAB text, its two title
    // lines taken off in a spreadsheet) comes into another team with every field it holds: the
    // report's own headings "Number", "Category 1", "Category 2" and "Date of Birth" name their
    // fields as the sample's do. Unknown to the import, they brought those fields in empty.
    void rosterReportExportImportsWhole_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("comma export")
            << 0
            << QByteArray("\"Name\",\"Number\",\"Address\",\"City\",\"State\",\"Zip\",\"Phone\",\"Position\",\"Grade\","
                          "\"Age\",\"Height\",\"Notes\",\"Category 1\",\"Category 2\",\"Date of Birth\"\r\n"
                          "\"Reed, Amos\",\"7\",\"14 Alder Road\",\"Riverside\",\"OH\",\"45012\",\"555-0141\","
                          "\"Quarterback\",\"12\",\"17\",\"6-1\",\"Team captain.\",\"185\",\"Varsity\",\"03/14/09\"\r\n");
        QTest::newRow("text export")
            << 1
            << QByteArray("Name\tNumber\tAddress\tCity\tState\tZip\tPhone\tPosition\tGrade\tAge\tHeight\tNotes\t"
                          "Category 1\tCategory 2\tDate of Birth\t\r\n"
                          "Reed, Amos\t7\t14 Alder Road\tRiverside\tOH\t45012\t555-0141\tQuarterback\t12\t17\t6-1\t"
                          "Team captain.\t185\tVarsity\t03/14/09\t\r\n");
    }
    void rosterReportExportImportsWhole()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, bytes);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        frmImport &d = browseRoster(t, w, source, bytes, CheckBox::Checked);
        QCOMPARE(d.lstNewPlayers.ListCount(), 1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  1 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"Reed, Amos"}));
        // Address, city, state, zip, grade, age, height, category 1, category 2, date of birth |
        // phone, notes, position, uniform number.
        QCOMPARE(storedLine(t, "Reed, Amos").section('|', 2),
                 QStringLiteral("14 Alder Road~Riverside~OH~45012~12~17~6-1~185~Varsity~03/14/09|"
                                "555-0141~Team captain.~Quarterback~7"));
        QCOMPARE(w.txtNumber.Text(), QStringLiteral("7"));
        QCOMPARE(w.txtDoB.Text(), QStringLiteral("03/14/09"));
    }

    // "Last, First" names as a spreadsheet saves them, quoted with their comma, read with "Name
    // contains ," ticked (as Sample Format tells the user to do for such names): a quoted name
    // is both its parts, and only an unquoted one takes the value after it. Read to the letter,
    // a quoted name took the uniform number into it and every later value went one field early.
    void lastFirstNamesQuotedOrNot()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv", "Name,No,Address,City,Pos\r\n"
                                                 "\"Reed, Amos\",1,\"14 Oak St, Apt 3\",Dayton,QB\r\n"
                                                 "Cruz, Ben,2,9 Elm Ave,Xenia,RB\r\n"
                                                 "\"Orr, Cal\",33,,Kettering,LB\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        d.chkskip1.setValue(CheckBox::Checked);
        d.chkName.setValue(CheckBox::Checked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
        QCOMPARE(d.lstNewPlayers.List(0), QStringLiteral("Reed, Amos,1"));
        QCOMPARE(d.lstNewPlayers.List(1), QStringLiteral("Cruz, Ben"));
        QCOMPARE(d.lstNewPlayers.List(2), QStringLiteral("Orr, Cal,33"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"Reed, Amos", "Cruz, Ben", "Orr, Cal"}));
        QCOMPARE(storedLine(t, "Reed, Amos").section('|', 2),
                 QStringLiteral("14 Oak St, Apt 3~Dayton~~~~~~~~|~~QB~1"));
        QCOMPARE(storedLine(t, "Cruz, Ben").section('|', 2), QStringLiteral("9 Elm Ave~Xenia~~~~~~~~|~~RB~2"));
        QCOMPARE(storedLine(t, "Orr, Cal").section('|', 2), QStringLiteral("~Kettering~~~~~~~~|~~LB~33"));
    }

    void importOneTwiceRefusesDuplicate()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        d.lstNewPlayers.setListIndex(0);
        QCOMPARE(d.lblImport[7]->Caption(), QStringLiteral("Quarterback"));
        d.lstNewPlayers_DblClick();
        QCOMPARE(w.txtName.Text(), QStringLiteral("Alpha Able"));
        QCOMPARE(team(t).AddPlayerMode, QStringLiteral("ON"));
        QCOMPARE(team(t).CurrentPlayerLine, team(t).lines.TeamLineCount + 1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <Alpha Able>"));
        w.cmdSavePlayer_Click();
        QCOMPARE(roster(w), (QStringList{"P1", "Alpha Able"}));

        d.lstNewPlayers.setListIndex(0);
        d.lstNewPlayers_DblClick();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        w.cmdSavePlayer_Click();
        QCOMPARE(roster(w), (QStringList{"P1", "Alpha Able"}));
    }

    void separatorsInValuesAreCleaned()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv", "Sam|Rivers,2,1~2 Main\tSt,Town,,,,WR,one<CF>two\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->setValue(true);
        d.chkskip1.setValue(CheckBox::Unchecked);
        d.chkName.setValue(CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse_Click();
        QCOMPARE(d.lstNewPlayers.ListCount(), 1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  1 players ?"));
        d.cmdImport_Click(2);
        const QString line = storedLine(t, "SamRivers");
        QVERIFY2(!line.isEmpty(), qPrintable(fileLines(t.dataFolder() + "tigers.tm").join('\n')));
        QCOMPARE(line.count('|'), 3);
        QCOMPARE(line.section('|', 2, 2).count('~'), 9);
        QCOMPARE(line.section('|', 3, 3).count('~'), 3);
        QVERIFY(!line.contains('\t'));
        QCOMPARE(line.section('|', 3, 3).section('~', 1, 1), QStringLiteral("one<CF>two"));
    }

    // A received roster holding NUL bytes: the imported player is saved without them, so the
    // team, closed and opened again, opens (a team file with a NUL is taken for a damaged one).
    void nulBytesOfAnImportedRosterAreNotSaved()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv", QByteArray("Sa\0m Rivers,2,1 Ma\0in St,Town\r\n", 31));
        frmImport &d = showDialog(t, w);
        d.optImport[0]->setValue(true);
        d.chkskip1.setValue(CheckBox::Unchecked);
        d.chkName.setValue(CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse_Click();
        QCOMPARE(d.lstNewPlayers.ListCount(), 1);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  1 players ?"));
        d.cmdImport_Click(2);
        d.close();
        flushDeletes();
        QVERIFY(!readBytes(t.dataFolder() + "tigers.tm").contains('\0'));
        QVERIFY(!readBytes(t.dataFolder() + "tigers.CAR").contains('\0'));
        menuClose_Click(t.app());
        QVERIFY(!TeamIsOpen(t.app()));

        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("tigers.tm")));
        frmTeamsOpen &again = liveWindow(t);
        QCOMPARE(roster(again), QStringList{QStringLiteral("Sam Rivers")});
        again.lstPlayers.setListIndex(0);
        QCOMPARE(again.txtAddress.Text(), QStringLiteral("1 Main St"));
    }

    // Control characters are no part of a roster's text: the end-of-file mark (Ctrl+Z) that DOS
    // programs put after the last line, or a line of NUL bytes, lists as an empty line and is
    // passed over, and one inside a name is dropped. Kept, each came in as a player whose name
    // shows as nothing (the NULs, dropped when the team file is written, left a player of no name).
    void controlCharactersMakeNoPlayer_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("commas, end-of-file mark")
            << 0 << QByteArray("Ann,1\r\nBen,2\r\n\x1A") << QStringList{"Ann,1", "Ben,2", ""};
        QTest::newRow("TABs, end-of-file mark")
            << 1 << QByteArray("Ann\t1\r\nBen\t2\r\n\x1A") << QStringList{"Ann\t1", "Ben\t2", ""};
        QTest::newRow("a line of NULs")
            << 0 << QByteArray("Ann,1\r\n\0\0\0\r\nBen,2\r\n", 19) << QStringList{"Ann,1", "", "Ben,2"};
        QTest::newRow("control characters in names")
            << 0 << QByteArray("A\x01nn,1\r\nBen\x1B,2\r\n") << QStringList{"Ann,1", "Ben,2"};
    }
    void controlCharactersMakeNoPlayer()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, labels);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        frmImport &d = browseRoster(t, w, source, bytes, CheckBox::Unchecked);
        QStringList listed;
        for (int i = 0; i < d.lstNewPlayers.ListCount(); ++i)
            listed << d.lstNewPlayers.List(i);
        QCOMPARE(listed, labels);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  %1 players ?").arg(labels.size()));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(t.prompts().messages().size(), 1);
        QCOMPARE(roster(w), (QStringList{"Ann", "Ben"}));
        QCOMPARE(storedLine(t, "Ann").section('|', 3), QStringLiteral("~~~1"));
        QCOMPARE(storedLine(t, "Ben").section('|', 3), QStringLiteral("~~~2"));
        QCOMPARE(fileLines(t.dataFolder() + "tigers.tm").size(), 4);
    }

    // Read with "Header in 1st Line", a roster without a player line after its heading line,
    // or without any line at all (a spreadsheet saved before a row was typed), is reported as
    // the dialog reports a file it cannot list; the empty one passed without a word.
    void aRosterWithoutAPlayerLineIsReported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("heading line alone") << QByteArray("Name,No,Pos\r\n");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF");
    }
    void aRosterWithoutAPlayerLineIsReported()
    {
        QFETCH(QByteArray, bytes);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv", bytes);
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        QCOMPARE(d.chkskip1.Value(), CheckBox::Checked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem or cannot locate file ") + t.dataFolder() +
                                              QStringLiteral("roster.csv\r\rPlease check disk and try again"));
        d.cmdBrowse.userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(d.lstNewPlayers.ListCount(), 0);
        QCOMPARE(d.cmdImport[1]->Caption(), QStringLiteral("Cancel"));
    }

    void importAllStopsAtTheLimitWithOneMessage()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 99);
        writeFile(t.dataFolder() + "roster.txt", "Ann\t1\t\r\nBen\t2\t\r\nCal\t3\t\r\n");
        frmImport &d = showDialog(t, w);
        browse(t, d, 1, t.dataFolder(), QStringLiteral("roster.txt"));
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("maximum player limit of 100"));
        d.cmdImport_Click(2);
        QCOMPARE(team(t).lines.TeamLineCount - 2, 100);
        QCOMPARE(t.prompts().messages().filter(QStringLiteral("maximum player limit")).size(), 1);
        QVERIFY(!t.prompts().messages().contains(QStringLiteral("No Changes to Save")));
    }

    // An empty line of a roster, or a spreadsheet's row of separators alone, is no player: Import
    // All passes over it without a word. A name already on the team is refused by the save, and
    // the run goes on with the players after both.
    void importAllGoesOnPastAnEmptyLineAndATakenName_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("TAB, empty line") << 1 << QByteArray("Ann\t1\t\r\n\r\nP1\t7\t\r\nBen\t2\t\r\nCal\t3\t\r\n");
        QTest::newRow("commas, empty row")
            << 0 << QByteArray("Ann,1,\r\n,,,,,,\r\nP1,7,\r\nBen,2,\r\n  , ,\r\nCal,3,\r\n");
    }
    void importAllGoesOnPastAnEmptyLineAndATakenName()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, bytes);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        frmImport &d = browseRoster(t, w, source, bytes, CheckBox::Unchecked);
        const int count = d.lstNewPlayers.ListCount();
        QCOMPARE(count, source == 0 ? 6 : 5);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  %1 players ?").arg(count));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"P1", "Ann", "Ben", "Cal"}));
        for (const char *player : {"Ann", "Ben", "Cal"})
            QVERIFY2(!storedLine(t, player).isEmpty(), player);
        QCOMPARE(t.prompts().messages().filter(QStringLiteral("Duplicate player names")).size(), 1);
    }

    // A roster imported again into the team that holds some of its players: each player's age
    // is the file's, whichever player came before him. Read after a refused name whose date of
    // birth stayed in the box, a player without a date emptied the age the file gave him.
    void importAllKeepsEachAgeAfterARefusedName()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        writeFile(t.dataFolder() + "roster.csv", "Name,No,Age,DOB\r\n"
                                                 "Ann Ames,1,,03/04/2011\r\n"
                                                 "P1,2,,05/06/2010\r\n"
                                                 "Ben Bell,3,14,\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Duplicate player names are not allowed"));
        d.cmdImport[2]->userClick();
        QCOMPARE(roster(w), (QStringList{"P1", "Ann Ames", "Ben Bell"}));
        QCOMPARE(storedLine(t, "Ben Bell").section('|', 2, 2), QStringLiteral("~~~~~14~~~~"));
        QVERIFY2(storedLine(t, "Ann Ames").section('|', 2, 2).endsWith(QStringLiteral("~03/04/2011")),
                 qPrintable(storedLine(t, "Ann Ames")));
    }

    // A line with values but no name is passed over, and Import All says how many it left out:
    // refused by the save as a name already on the team, the last one stayed in the team window,
    // and every command after it asked "OK TO SAVE PLAYER CHANGES" and was refused again.
    void importAllReportsALineWithoutAName()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        writeFile(t.dataFolder() + "roster.csv", "Ann,1,\r\n,7,QB\r\n  ,8,RB\r\nBen,2,\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        d.chkskip1.setValue(CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  4 players ?"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("2 players had no name in the file and were not imported."));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"P1", "Ann", "Ben"}));
        QVERIFY(t.prompts().messages().filter(QStringLiteral("Duplicate player names")).isEmpty());
        // Nothing waits to be saved: the next command asks nothing.
        QVERIFY(team(t).flags.PlayerEditedFlag != QLatin1String("Y"));
        t.prompts().clearShown();
        w.cmdAddPlayer.userClick();
        QVERIFY(t.prompts().messages().isEmpty());
    }

    // Import Player of an entry without a name says why and leaves the team window as it was.
    void importPlayerRefusesAnEntryWithoutAName()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        writeFile(t.dataFolder() + "roster.csv", "First,Last,No\r\nAnn,Ames,1\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick(); // ticks "Header in 1st Line": the line names no Name column
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 1);
        d.lstNewPlayers.setListIndex(0);
        t.prompts().clearShown();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("This player has no name in the file and cannot be imported."));
        d.cmdImport[0]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(t.prompts().messages().size(), 1);
        QVERIFY(team(t).flags.PlayerEditedFlag != QLatin1String("Y"));
        QCOMPARE(roster(w), QStringList{QStringLiteral("P1")});
    }

    // The stat viewer's Score-it roster (".ros"): its version and team lines are no players,
    // and each player comes in with his name and uniform number, whatever the check boxes say.
    // Read with "Header in 1st Line" (ticked by "Comma Separated"), its version line named no
    // column, so every player came in without a name.
    void scoreItRosterImportsNamesAndNumbers_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<bool>("nameComma");
        QTest::newRow("header ticked") << true << false;
        QTest::newRow("header clear") << false << false;
        QTest::newRow("header and name contains , ticked") << true << true;
    }
    void scoreItRosterImportsNamesAndNumbers()
    {
        QFETCH(bool, header);
        QFETCH(bool, nameComma);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        writeFile(t.dataFolder() + "eagles.ros", "\"V0.01\"\r\n"
                                                 "\"Eagles\",\"\"\r\n"
                                                 "\"Sam Rivers\",12,\"S\", 1\r\n"
                                                 "\"Reed, Amos\",7,\"2\", 1\r\n"
                                                 "\"Tom \"\"Tank\"\" Hill\",,\"S\", 0\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        d.chkskip1.setValue(header ? CheckBox::Checked : CheckBox::Unchecked);
        d.chkName.setValue(nameComma ? CheckBox::Checked : CheckBox::Unchecked);
        // The dialog lists "*.csv": the user shows "*.ros" files first, then picks his.
        const QString folder = t.dataFolder().chopped(1);
        t.app().record<FileDialogScript>().steps.push_back([folder](frmCmnDlg &dlg) {
            dlg.dirOpenList.setPath(folder);
            dlg.txtOpenFile.setText(QStringLiteral("*.ros"));
            dlg.cmdOpenOK.userClick();
            dlg.txtOpenFile.setText(QStringLiteral("eagles.ros"));
            dlg.cmdOpenOK.userClick();
        });
        t.prompts().clearShown();
        d.cmdBrowse.userClick();
        QVERIFY(t.prompts().messages().isEmpty());
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
        d.lstNewPlayers.setListIndex(1);
        QCOMPARE(d.lblImport[d.columnOf(0)]->Caption(), QStringLiteral("Reed, Amos"));
        QCOMPARE(d.lblImport[d.columnOf(1)]->Caption(), QStringLiteral("7"));
        // The position code and the flag are no field, and show as none.
        for (int e = 2; e < 17; ++e)
            QVERIFY2(d.lblImport[e]->Caption().isEmpty(), qPrintable(d.lblImport[e]->Caption()));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  3 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"P1", "Sam Rivers", "Reed, Amos", "Tom \"Tank\" Hill"}));
        QCOMPARE(storedLine(t, "Sam Rivers").section('|', 3), QStringLiteral("~~~12"));
        QCOMPARE(storedLine(t, "Reed, Amos").section('|', 3), QStringLiteral("~~~7"));
        QVERIFY(team(t).flags.PlayerEditedFlag != QLatin1String("Y"));
    }

    // With the game window open every save would be refused: Import All says so before its
    // question and changes nothing, neither the team window nor the list nor the team file.
    void importAllWithTheGameWindowOpenChangesNothing()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        writeFile(t.dataFolder() + "roster.txt", "Ann\t1\t\r\nBen\t2\t\r\n");
        frmImport &d = showDialog(t, w);
        browse(t, d, 1, t.dataFolder(), QStringLiteral("roster.txt"));
        // The game window opens on the team, which has no games yet.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Creating a New Game file"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Created a new defaults file for User Definable Stats."));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("There are 2 methods for entering games."));
        w.cmdNewGame_Click();
        QVERIFY(t.app().service<GameWindowPort>()->isOpen());
        QCOMPARE(w.EditLock(), QStringLiteral("N"));
        const QByteArray teamBefore = readBytes(t.dataFolder() + "tigers.tm");
        const QStringList listed{d.lstNewPlayers.List(0), d.lstNewPlayers.List(1)};
        const QString shownName = w.txtName.Text();
        const QString edited = team(t).flags.PlayerEditedFlag;
        t.prompts().clearShown();
        t.prompts().answerMsg(Answer::OK, QStringLiteral("You must exit the Game form first"));
        d.cmdImport_Click(2);
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(t.prompts().messages(), QStringList{QStringLiteral("You must exit the Game form first")});
        QCOMPARE(roster(w), QStringList{QStringLiteral("P1")});
        QCOMPARE(w.txtName.Text(), shownName);
        QCOMPARE(team(t).flags.PlayerEditedFlag, edited);
        QCOMPARE((QStringList{d.lstNewPlayers.List(0), d.lstNewPlayers.List(1)}), listed);
        QVERIFY(!listed[0].startsWith(QLatin1Char(' ')));
        QCOMPARE(readBytes(t.dataFolder() + "tigers.tm"), teamBefore);
        QVERIFY(!w.BulkImport());
    }

    // Names, headings and paths are the file's own text: an "&" in them shows as itself.
    void ampersandsShowAsThemselves()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString folder = t.dataFolder() + "R & D/";
        QDir().mkpath(folder);
        writeFile(folder + "roster.csv", "Name,No,Home & Away,City\r\nSmith & Sons,4,1 Elm & Oak,Town\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        answerFileDialog(t, folder, QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 1);
        d.lstNewPlayers.userClick(0);
        const auto shown = [](Label &label) { return qobject_cast<QLabel *>(label.widget())->text(); };
        QCOMPARE(shown(*d.lblImport[0]), QStringLiteral("Smith & Sons"));
        QCOMPARE(shown(*d.lblImportName[2]), QStringLiteral("Home & Away"));
        QCOMPARE(shown(d.lblOpenFile), folder + QStringLiteral("roster.csv"));

        d.cmdImport[0]->userClick();
        QCOMPARE(w.txtName.Text(), QStringLiteral("Smith & Sons"));
    }

    // A roster kept deep in the user's folders: the file box shows the path's start and the
    // file's own name, and a name longer than its value box shows how it ends; each imports
    // whole.
    void longPathAndNameShowTheirEnds()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString folder =
            t.dataFolder() + "Documents/Football 2026 Season/Rosters from the Athletic Office/Varsity/";
        QDir().mkpath(folder);
        const QString name = QStringLiteral("varsity_roster_final_version2.csv");
        const QString player = QStringLiteral("Bartholomew Alexander Montgomery-Fitzgerald III");
        writeFile(folder + name, "Name,No,Pos\r\n" + player.toLatin1() + ",88,TE\r\n");
        frmImport &d = showDialog(t, w);
        d.show();
        d.optImport[0]->userClick();
        answerFileDialog(t, folder, name);
        d.cmdBrowse.userClick();
        d.lstNewPlayers.userClick(0);
        const auto shown = [](Label &label) { return qobject_cast<QLabel *>(label.widget()); };
        struct Case {
            Label &label;
            QString whole, start, end;
        };
        for (const Case &c : {Case{d.lblOpenFile, folder + name, t.dataFolder().left(4), name},
                              Case{*d.lblImport[0], player, QStringLiteral("Bart"), QStringLiteral("gerald III")}}) {
            const QLabel *label = shown(c.label);
            QCOMPARE(c.label.Caption(), c.whole);
            QVERIFY2(label->text().startsWith(c.start), qPrintable(label->text()));
            QVERIFY2(label->text().endsWith(c.end), qPrintable(label->text()));
            QVERIFY(label->text().contains(QChar(0x2026)));
            // Beside the indent a framed label gives its text (half an "x"), it fits inside.
            const int indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) + indent <= label->contentsRect().width());
        }
        d.cmdImport[0]->userClick();
        QCOMPARE(w.txtName.Text(), player);
    }

    // Ticking "Header in 1st Line" (or "Name contains ,") once a roster is listed reads it
    // again: the heading line leaves the list, its columns take effect, and each entry reads
    // its own line.
    void changedOptionsReadTheListedFileAgain()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.txt", "Name\tPos\tNo\r\nAl One\tQB\t12\r\nBo Two\tRB\t22\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[1]->userClick();
        QCOMPARE(d.chkskip1.Value(), CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.txt"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);

        d.chkskip1.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        QCOMPARE(d.lstNewPlayers.List(0), QStringLiteral("Al One\tQB"));
        QCOMPARE(d.lblImportName[1]->Caption(), QStringLiteral("Pos"));
        d.lstNewPlayers.userClick(1);
        QCOMPARE(d.lblImport[0]->Caption(), QStringLiteral("Bo Two"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"Al One", "Bo Two"}));
        QCOMPARE(storedLine(t, "Al One").section('|', 3), QStringLiteral("~~QB~12"));
        QCOMPARE(storedLine(t, "Bo Two").section('|', 3), QStringLiteral("~~RB~22"));

        // Cleared again, the heading line is an entry once more.
        w.cmdImport.userClick();
        d.chkskip1.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
        QCOMPARE(d.lstNewPlayers.List(0), QStringLiteral("Name\tPos"));

        // "Name contains ," relists a comma-separated "Last,First" roster by its two-part names.
        writeFile(t.dataFolder() + "lastfirst.csv", "Lee,Ann,17,QB\r\nOrr,Cal,19,RB\r\n");
        d.optImport[0]->userClick();
        d.chkskip1.setValue(CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("lastfirst.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.List(1), QStringLiteral("Orr,Cal"));
        d.chkName.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        QCOMPARE(d.lstNewPlayers.List(1), QStringLiteral("Orr,Cal,"));
        d.lstNewPlayers.userClick(1);
        QCOMPARE(d.lblImport[0]->Caption(), QStringLiteral("Orr,Cal"));
        QCOMPARE(d.lblImport[1]->Caption(), QStringLiteral("19"));
    }

    // A TAB-separated roster whose names hold a comma reads the same with "Name contains ,"
    // ticked: the comma separates nothing there, so no value moves into the name.
    void tabRosterWithCommasInNames()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.txt", "Lee, Ann\t7\t1 Elm St\r\nOrr, Cal\t9\t2 Oak Ave\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[1]->userClick();
        d.chkName.userClick();
        QCOMPARE(d.chkName.Value(), CheckBox::Checked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.txt"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.List(0), QStringLiteral("Lee, Ann\t7"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(roster(w), (QStringList{"Lee, Ann", "Orr, Cal"}));
        QCOMPARE(storedLine(t, "Orr, Cal").section('|', 2, 2).section('~', 0, 0), QStringLiteral("2 Oak Ave"));
        QCOMPARE(storedLine(t, "Orr, Cal").section('|', 3).section('~', 3), QStringLiteral("9"));
    }

    // Each file Browse reads names the rows by its own headings: a team file browsed after a
    // roster with a heading line shows the design captions, not that roster's headings.
    void browseShowsEachFilesOwnCaptions()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        writeFile(t.dataFolder() + "roster.csv", "Name,No,Pos,Height\r\nAl One,1,QB,6-1\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lblImportName[2]->Caption(), QStringLiteral("Pos"));
        QCOMPARE(d.lblImportName[3]->Caption(), QStringLiteral("Height"));

        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        d.lstNewPlayers.userClick(0);
        for (int k : {0, 1, 2, 3, 7, 12})
            QCOMPARE(d.lblImportName[k]->Caption(), DelimitedPlayerFile::defaultCaption(k));
        QCOMPARE(d.lblImport[2]->Caption(), QStringLiteral("12 Elm St"));
    }

    // The file dialog that Browse opens is wide enough for its whole title, which the window
    // system cut in the middle; the dialog still picks the team as before.
    void browseDialogShowsItsWholeTitle()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        d.optImport[2]->userClick();
        QString caption;
        int dialogWidth = 0, titleWidth = 0, panelWidth = 0;
        t.app().record<FileDialogScript>().steps.push_back([&](frmCmnDlg &dlg) {
            caption = dlg.Caption();
            QFont bold = QGuiApplication::font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(caption);
            dialogWidth = dlg.width();
            panelWidth = dlg.pctFileOpen.widget()->width();
            dlg.dirOpenList.setPath(other.chopped(1));
            dlg.txtOpenFile.setText(QStringLiteral("lions.tm"));
            dlg.cmdOpenOK.userClick();
        });
        d.cmdBrowse.userClick();
        QCOMPARE(caption, QStringLiteral("Open a previous team file, comma or tab separated file for importing a player"));
        QVERIFY2(dialogWidth > titleWidth + 100, qPrintable(QStringLiteral("%1 for %2").arg(dialogWidth).arg(titleWidth)));
        QCOMPARE(panelWidth, dialogWidth);
        QCOMPARE(d.lstNewPlayers.ListCount(), 3);
    }

    // A roster saved by a spreadsheet: quoted fields with commas, doubled quotes and a line
    // break, read through the dialog's Comma Separated source, which leaves "Name contains ,"
    // unticked.
    void quotedSpreadsheetFile()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv",
                  "Name,No,Address,City,State,Zip,Phone,Pos,Notes\r\n"
                  "\"Carter, Jamal\",11,\"12 Elm St, Apt 4\",Springfield,IL,62701,555-1234,WR,\"Says \"\"hi\"\"\r\n"
                  "second line\"\r\n"
                  "Jamal Carter,12,9 Oak Ave,Shelbyville,IL,62565,555-9876,QB,\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->setValue(true);
        QCOMPARE(d.chkName.Value(), CheckBox::Unchecked);
        QCOMPARE(d.chkskip1.Value(), CheckBox::Checked);
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse_Click();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        QCOMPARE(d.lstNewPlayers.List(0), QStringLiteral("Carter, Jamal,11"));
        QCOMPARE(d.lstNewPlayers.List(1), QStringLiteral("Jamal Carter,12"));
        d.lstNewPlayers.setListIndex(0);
        QCOMPARE(d.lblImport[0]->Caption(), QStringLiteral("Carter, Jamal"));
        QCOMPARE(d.lblImport[2]->Caption(), QStringLiteral("12 Elm St, Apt 4"));
        QCOMPARE(d.lblImport[7]->Caption(), QStringLiteral("WR"));

        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        d.cmdImport_Click(2);
        QCOMPARE(roster(w), (QStringList{"Carter, Jamal", "Jamal Carter"}));
        QCOMPARE(storedLine(t, "Carter, Jamal").section('|', 2),
                 QStringLiteral("12 Elm St, Apt 4~Springfield~IL~62701~~~~~~|"
                                "555-1234~Says \"hi\"<CF>second line~WR~11"));
        QCOMPARE(storedLine(t, "Jamal Carter").section('|', 2),
                 QStringLiteral("9 Oak Ave~Shelbyville~IL~62565~~~~~~|555-9876~~QB~12"));
    }

    // Cells typed over two lines (Alt+Enter), as a spreadsheet saves them inside quotes with a
    // bare line feed: the notes keep the line break, a name or an address takes a blank, so
    // neither shows the team file's stored mark "<CF>" in the team window and the reports.
    void cellsOverTwoLines()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "roster.csv",
                  "Name,No,Address,City,State,Zip,Phone,Pos,Notes\r\n"
                  "Ike Jones,9,\"14 Oak St\nApt 2\",Springfield,IL,62701,,QB,\"Line one\nLine two\"\r\n"
                  "\"Kai\nLong\",10,,,,,,RB,\r\n");
        frmImport &d = showDialog(t, w);
        d.optImport[0]->userClick();
        answerFileDialog(t, t.dataFolder(), QStringLiteral("roster.csv"));
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        QCOMPARE(d.lstNewPlayers.List(1), QStringLiteral("Kai Long,10"));
        d.lstNewPlayers.userClick(0);
        QCOMPARE(d.lblImport[2]->Caption(), QStringLiteral("14 Oak St Apt 2"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(roster(w), (QStringList{"Ike Jones", "Kai Long"}));
        QCOMPARE(storedLine(t, "Ike Jones").section('|', 2),
                 QStringLiteral("14 Oak St Apt 2~Springfield~IL~62701~~~~~~|~Line one<CF>Line two~QB~9"));
        // Shown again, the notes break their line where the cell did.
        w.lstPlayers.userClick(0);
        QCOMPARE(w.txtAddress.Text(), QStringLiteral("14 Oak St Apt 2"));
        QCOMPARE(w.txtNotes.Text(), QStringLiteral("Line one\r\nLine two"));
    }

    // Names from a UTF-8 file (as spreadsheets save by default), with or without its
    // byte-order mark, arrive as written and are stored in the team's code page; a
    // Windows-1252 file reads as before.
    static QByteArray utf16(const QString &text, bool littleEndian)
    {
        QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (QChar c : text) {
            const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
            bytes.append(littleEndian ? low : high);
            bytes.append(littleEndian ? high : low);
        }
        return bytes;
    }

    void fileEncodings_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("UTF-8") << 0 << QByteArray("Luis Pe\xC3\xB1" "a,7,\r\nZo\xC3\xAB M\xC3\xBCller,8,\r\n");
        QTest::newRow("UTF-8 with mark")
            << 0 << QByteArray("\xEF\xBB\xBFLuis Pe\xC3\xB1" "a,7,\r\nZo\xC3\xAB M\xC3\xBCller,8,\r\n");
        QTest::newRow("Windows-1252") << 0 << QByteArray("Luis Pe\xF1" "a,7,\r\nZo\xEB M\xFCller,8,\r\n");
        // A spreadsheet's "Unicode Text": UTF-16 with its mark, TAB-separated.
        const QString lines = QString::fromUtf8("Luis Pe\xC3\xB1" "a\t7\tQB\r\nZo\xC3\xAB M\xC3\xBCller\t8\tRB\r\n");
        QTest::newRow("UTF-16, little-endian") << 1 << utf16(lines, true);
        QTest::newRow("UTF-16, big-endian") << 1 << utf16(lines, false);
        QTest::newRow("UTF-16, LF line ends, no last line end") << 1 << utf16(lines.chopped(2).replace("\r\n", "\n"), true);
    }
    void fileEncodings()
    {
        QFETCH(int, source);
        QFETCH(QByteArray, file);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString name = source == 0 ? QStringLiteral("roster.csv") : QStringLiteral("roster.txt");
        writeFile(t.dataFolder() + name, file);
        frmImport &d = showDialog(t, w);
        d.optImport[source]->userClick();
        d.chkskip1.setValue(CheckBox::Unchecked);
        answerFileDialog(t, t.dataFolder(), name);
        d.cmdBrowse.userClick();
        QCOMPARE(d.lstNewPlayers.ListCount(), 2);
        QCOMPARE(d.lstNewPlayers.List(0), QString::fromUtf8("Luis Pe\xC3\xB1" "a") + (source == 0 ? "," : "\t") + "7");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to import  2 players ?"));
        d.cmdImport[2]->userClick();
        QCOMPARE(roster(w), (QStringList{QString::fromUtf8("Luis Pe\xC3\xB1" "a"),
                                         QString::fromUtf8("Zo\xC3\xAB M\xC3\xBCller")}));
        const QByteArray stored = readBytes(t.dataFolder() + "tigers.tm");
        QVERIFY2(stored.contains("\r\nLuis Pe\xF1" "a|"), stored.constData());
        QVERIFY(stored.contains("\r\nZo\xEB M\xFCller|"));
        QVERIFY(!stored.contains("\xC3"));
        QVERIFY(!stored.contains('\0'));
        if (source == 1)
            QVERIFY2(stored.contains("|RB~~~~~~~~~|~~~8\r\n"), stored.constData());
    }

    void sampleFormatAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("kept") << int(Answer::No) << QByteArray("Mine,1\r\n");
        QTest::newRow("replaced") << int(Answer::Yes)
                                  << QByteArray("Name, No, Address, City, State, Zip, Phone, Pos, Notes, Not Used, "
                                                "Grade, Age, Height, Cat 1, Cat2, Birth Date\r\n");
    }
    void sampleFormatAsksBeforeReplacing()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, after);
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        writeFile(t.dataFolder() + "sample.csv", "Mine,1\r\n");
        frmImport &d = showDialog(t, w);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Export your data"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Header in 1st column"));
        t.prompts().answerMsg(answer, QStringLiteral("already exists"));
        if (answer == Answer::Yes)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Created the file "));
        d.Command1_Click();
        QFile file(t.dataFolder() + "sample.csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after);
    }

    // The Import button opens the dialog over the main window and wholly on the screen, not
    // wherever the window manager puts a new window.
    // Escape closes the dialog as its Cancel button does, importing nothing.
    void escapeCloses()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        installImportSubsystem(t.app());
        w.cmdImport.userClick();
        frmImport *d = t.app().existing<frmImport>();
        QVERIFY(d && d->isVisible());
        browse(t, *d, 2, other, QStringLiteral("lions.tm"));
        QCOMPARE(d->lstNewPlayers.ListCount(), 3);
        d->lstNewPlayers.setListIndex(0);
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : d, Qt::Key_Escape);
        QTRY_VERIFY(!d->isVisible());
        QVERIFY(roster(w).isEmpty());
    }

    // Tab walks the dialog as it reads, top to bottom and left to right: the sources, the two
    // options, Browse, the player list, then the buttons along the foot with Cancel last; the
    // arrow keys choose a player and Space on Import Player imports him.
    void tabWalksTheDialogInOrder()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        installImportSubsystem(t.app());
        w.cmdImport.userClick();
        frmImport *d = t.app().existing<frmImport>();
        QVERIFY(d && d->isVisible());
        browse(t, *d, 2, other, QStringLiteral("lions.tm"));
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        d->optImport[0]->widget()->setFocus();
        Control *chain[] = {d->optImport[0].get(), d->optImport[1].get(), d->optImport[2].get(), &d->chkName, &d->chkskip1, &d->cmdBrowse, &d->lstNewPlayers,
                            d->cmdImport[0].get(), d->cmdImport[2].get(), &d->Command1, d->cmdImport[1].get()};
        QStringList walked;
        for (Control *control : chain) {
            QWidget *focus = QApplication::focusWidget();
            walked << (focus ? focus->objectName() : QStringLiteral("(none)"));
            QVERIFY2(focus == control->widget(), qPrintable(walked.join(", ") + " expected " + control->name()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), d->optImport[0]->widget());

        d->lstNewPlayers.widget()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(d->lstNewPlayers.ListIndex(), 1);
        QCOMPARE(d->lblImport[0]->Caption(), QStringLiteral("Bravo Baker"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(w.txtName.Text(), QStringLiteral("Bravo Baker"));
    }

    // The dialog imports into the open team: closing the team (Exit Team) closes it too, so no
    // Import All is asked about later with nowhere to go.
    void closesWithTheTeam()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 1);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        QVERIFY(d.isVisible());
        const QPointer<frmImport> dialog(&d);
        w.cmdTeamClose.userClick();
        QVERIFY(!team(t).teamOpen);
        QVERIFY(!dialog || !dialog->isVisible());
        QVERIFY(t.prompts().messages().filter(QStringLiteral("OK to import")).isEmpty());
    }

    void opensOverTheMainWindow()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        Mainmenu &main = t.app().mainmenu();
        const QRect screen = main.screen()->availableGeometry();
        main.setGeometry(screen);
        installImportSubsystem(t.app());
        w.cmdImport.userClick();
        frmImport *d = t.app().existing<frmImport>();
        QVERIFY(d && d->isVisible());
        QVERIFY2(screen.contains(d->frameGeometry()), "the dialog runs off the screen");
        QVERIFY(qAbs(d->frameGeometry().center().x() - main.frameGeometry().center().x()) <= 2);
    }

    void screenshot()
    {
        TestApp t;
        frmTeamsOpen &w = openTeam(t, 0);
        const QString other = placeOtherTeam(t);
        frmImport &d = showDialog(t, w);
        browse(t, d, 2, other, QStringLiteral("lions.tm"));
        d.lstNewPlayers.setListIndex(0);
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(d.grab().save(TEST_BUILD_DIR "/screenshots/import_dialog.png"));
    }
};

BRINDLE_TEST(TestFrmImport)
#include "tst_frmimport.moc"
