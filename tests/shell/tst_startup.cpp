/*
 * Tests the program's start, its exit and the settings file that joins the two. The first group
 * reads and writes defaults.inf through DefaultsFile alone; the later ones run RunStartup and
 * RunExit on a whole application and look at ShellState, the main menu, the open windows and the
 * file left behind. The file, the stored options, the fake start panel and the answers to messages
 * have to be in place before RunStartup, which reads and asks before it returns. Where two runs
 * matter, the file written by one application is handed to a second.
 */
#include "platform/cp1252.h"
#include "platform/runerror.h"
#include "shell/defaultsfile.h"
#include "shell/frmabout.h"
#include "shell/frmstatus.h"
#include "shell/frmvista.h"
#include "shell/mainmenu.h"
#include "reports/frmlistbox.h"
#include "games/frmgames.h"
#include "shell/startup.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QWidget>
#include <QTest>

namespace {

// Path of a settings file kept with the test data, either as input or as the exact bytes expected.
QString fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/startup/") + name;
}

// Ends every line with CR LF, the last one too, so twenty lines split into twenty-one pieces. The
// text goes out as Latin-1, so other letters would be lost. A failed open marks the test as failed
// but leaves just this helper; the caller goes on.
void writeFile(const QString &path, const QStringList &lines)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (const QString &line : lines)
        f.write(line.toLatin1() + "\r\n");
}

// A settings file of `count` lines whose start-up folder is `startup`.
QStringList settingsLines(const QString &startup, int count = 20)
{
    QStringList lines{QStringLiteral(" 1"), QStringLiteral(" 3"), QStringLiteral(" 1"), QStringLiteral(" 10"),
                      QStringLiteral(" 10"), QStringLiteral(" 6950"), QStringLiteral(" 9435"),
                      QStringLiteral("/teams/eagles.tm"), QString(), QStringLiteral("&Sound On"), QString(),
                      QStringLiteral("plays"), startup, QStringLiteral("-1"), QStringLiteral("-1"),
                      QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("Label1"), QStringLiteral("Label1"),
                      QString()};
    // A smaller count cuts lines off the end, which makes the short files that shortAndBrokenFiles
    // needs.
    return lines.mid(0, count);
}

// Takes the real panel's place as a service and counts how often start-up asks for it, without
// opening a window.
class FakeStartPanel : public StartPanelPort {
public:
    void ShowMainMenuPanel(bool modal) override
    {
        ++shown;
        lastModal = modal;
    }
    int shown = 0;
    // Starts as true, so that a check for a modeless show fails unless a call has really set it to
    // false.
    bool lastModal = true;
};

// A team service whose first use fails, as a start-up that cannot work would.
class FailingTeamFiles : public TeamFilesPort {
public:
    bool TeamIsOpen() const override { return false; }
    QString TeamFileName() const override { return {}; }
    void setTeamFileName(const QString &) override {}
    QString DataFolder() const override { return {}; }
    // Start-up has to hand the team service its data folder, and this is where it fails. The other
    // methods do nothing harmful, so the failure has a single, known source.
    void setDataFolder(const QString &) override { throw RunError(RunError::PermissionDenied); }
    QString TeamChangedFlag() const override { return QStringLiteral("N"); }
    QString GameChangedFlag() const override { return QStringLiteral("N"); }
    void menuNew_Click() override {}
    void menuOpenFile_Click() override {}
    void OpenTeamFile(QString &, QString &) override {}
    void BackupOrRestoreTeam(BackupMode) override {}
    void DeleteTeamWithData(int &result, const QString &, QString &) override { result = 2; }
    void SavePlayerRecord() override {}
    void SaveTeamFile() override {}
    void SaveShownPlayerAndTeam() override {}
};

// The folder the team subsystem works in.
QString teamFolder(TestApp &t)
{
    // Asks the service and not ShellState, because a test wants to know where the team windows
    // will look for files. The service has to be provided already.
    return t.app().service<TeamFilesPort>()->DataFolder();
}

// The sample team, the game window and the stat viewer open, as the user leaves them at Exit.
void openTheWorkingWindows(TestApp &t)
{
    // A check that fails in here ends this helper but not the test that called it, which then runs
    // on with the failure recorded.
    QVERIFY(openTheSampleTeam(t));
    Mainmenu &m = t.app().mainmenu();
    m.GroupPushForm[Mainmenu::Game]->setValue(true);
    m.menuChangeWindow_Click(3);
    // All three have to be live, or the exit tests would count a window as closed that had not
    // been opened.
    QVERIFY(LiveTeamWindow(t.app()) && LiveGameWindow(t.app()) && LiveViewer(t.app()));
}

} // namespace

// Answers to messages are queued before the call that raises them, since start-up and exit show
// their messages before they return. The tests do not build on one another: each makes its own
// folders and applications.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // The program names itself without a display name, which the window system would add to
    // every title: "Calculator" stays "Calculator", and the main window's caption holds
    // "Brindlecap" once.
    void titleBarsCarryOnlyTheirCaptions()
    {
        // Works on the application object itself, so no TestApp is needed here.
        NameTheProgram();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("brindlecap"));
        // Qt gives the application name when no display name is set, so equality here means that
        // none was set.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        // The program's own picture, not the toolkit's logo, heads every window it opens.
        QVERIFY(!QGuiApplication::windowIcon().isNull());
        QWidget window;
        // A window without an icon of its own takes the application's. Equal cache keys mean the
        // very same icon, not one that looks alike.
        QCOMPARE(window.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    }

    // --- defaults.inf ---

    void writesTwentyLinesByteForByte()
    {
        // Three fields are set and the rest keep ShellState's starting values, which go into the
        // file as well. A change to those values therefore fails the byte comparison just as a
        // change to the line format does.
        ShellState st;
        st.RecentTeam1 = QStringLiteral("/home/coach/Teams/Eagles.tm");
        st.session.StartupPath = QStringLiteral("/home/coach/Teams");
        st.TeamFormFont = QStringLiteral("Arial");
        QTemporaryDir dir;
        DefaultsFile file;
        QVERIFY(file.write(dir.path(), st));
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("defaults.inf"))), readBytes(fixture(QStringLiteral("written.inf"))));
    }

    void readsEveryLine()
    {
        ShellState st;
        DefaultsFile file;
        // A folder or file that is not there makes read return false, which is the case in which
        // start-up shows its welcome.
        QVERIFY(file.read(QStringLiteral(TEST_DATA_DIR "/startup/full"), st) == false); // no such folder
        QTemporaryDir dir;
        QFile::copy(fixture(QStringLiteral("full.inf")), dir.filePath(QStringLiteral("defaults.inf")));
        QVERIFY(file.read(dir.path(), st));
        // Counts the lines read, including the two that are read but not applied.
        QCOMPARE(file.valuesRead(), 20);
        QCOMPARE(st.ColorOption1, 2);
        QCOMPARE(st.ColorOption2, 4);
        QCOMPARE(st.ColorOption3, 0);
        QCOMPARE(st.session.MainWindowTop, 120);
        QCOMPARE(st.session.MainWindowLeft, 240);
        QCOMPARE(st.session.MainWindowHeight, 7200);
        QCOMPARE(st.session.MainWindowWidth, 10500);
        QCOMPARE(st.RecentTeam1, QStringLiteral("/teams/eagles.tm"));
        QCOMPARE(st.RecentTeam2, QStringLiteral("/teams/hawks.tm"));
        QCOMPARE(st.session.SoundMenuCaption, QStringLiteral("&Sound Off"));
        QCOMPARE(st.session.OtherDriveBackupPath, QStringLiteral("/media/usb/"));
        QCOMPARE(st.PlaybookName, QStringLiteral("ofense"));
        QCOMPARE(st.session.StartupPath, QStringLiteral("/teams"));
        QCOMPARE(st.session.StatChecking, QStringLiteral("0"));
        QCOMPARE(st.session.PromptPlayerSave, QStringLiteral("-1"));
        QVERIFY(!st.session.AutoHelp); // " 0 " trimmed
        QCOMPARE(st.session.ShowPlayerNumbers, QStringLiteral("-1"));
        // Lines 18 and 19 are not applied.
        QCOMPARE(st.session.OpponentListPerTeam, QStringLiteral("Label1"));
        QCOMPARE(st.TeamFormFont, QStringLiteral("Courier New"));
    }

    // Each limit is tried on both sides. A width or height of 5999 is too small and becomes 9435
    // or 7290, while a width of 6000 stays. Top is kept up to 7000 and left up to 9000; beyond
    // that, or below zero, they become 10.
    void windowValuesAreCorrected_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("width 5999") << 7 << " 5999" << 9435;
        QTest::newRow("width 6000") << 7 << " 6000" << 6000;
        QTest::newRow("height 5999") << 6 << " 5999" << 7290;
        QTest::newRow("top 7000") << 4 << " 7000" << 7000;
        QTest::newRow("top 7001") << 4 << " 7001" << 10;
        QTest::newRow("top -1") << 4 << "-1" << 10;
        QTest::newRow("left 9000") << 5 << " 9000" << 9000;
        QTest::newRow("left 9001") << 5 << " 9001" << 10;
        QTest::newRow("left -5") << 5 << "-5" << 10;
    }
    void windowValuesAreCorrected()
    {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QStringList lines = settingsLines(QStringLiteral("/teams"));
        // The row counts lines from 1 as the file does, the list from 0.
        lines[line - 1] = value;
        writeFile(dir.filePath(QStringLiteral("defaults.inf")), lines);
        ShellState st;
        DefaultsFile file;
        // A value out of range is corrected and does not make the read fail.
        QVERIFY(file.read(dir.path(), st));
        const int got[] = {st.session.MainWindowTop, st.session.MainWindowLeft, st.session.MainWindowHeight,
                           st.session.MainWindowWidth};
        QCOMPARE(got[line - 4], expected);
    }

    void shortAndBrokenFiles_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("ok");
        QTest::newRow("16 lines") << 16 << " 1" << true;
        QTest::newRow("12 lines") << 12 << " 1" << false;
        QTest::newRow("colour beyond 16 bits") << 20 << " 99999" << false;
    }
    void shortAndBrokenFiles()
    {
        QFETCH(int, count);
        QFETCH(QString, colour);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        QStringList lines = settingsLines(QStringLiteral("/teams"), count);
        lines[0] = colour;
        writeFile(dir.filePath(QStringLiteral("defaults.inf")), lines);
        ShellState st;
        // With the starting font taken out, an empty font after a sixteen-line file shows that the
        // reader puts nothing in for a line that is not there.
        st.TeamFormFont.clear();
        DefaultsFile file;
        QCOMPARE(file.read(dir.path(), st), ok);
        if (ok) {
            QCOMPARE(st.session.ShowPlayerNumbers, QString());
            QCOMPARE(st.TeamFormFont, QString());
            return;
        }
        // The recent teams read before the failure survive the defaults.
        DefaultsFile::applyDefaults(st, QStringLiteral("/launch"));
        QCOMPARE(st.RecentTeam1, QStringLiteral("/teams/eagles.tm"));
        QCOMPARE(st.session.MainWindowHeight, 6950);
        // The folder passed in becomes the start-up folder; the failed file's own value is not
        // kept.
        QCOMPARE(st.session.StartupPath, QStringLiteral("/launch"));
        QCOMPARE(st.session.ShowPlayerNumbers, QStringLiteral("0"));
        QVERIFY(st.session.AutoHelp);
    }

    // A reader that split at commas would break the path in two and push every later value down
    // one place. That is why the settings after the path are checked along with the path.
    void commaStaysInItsValue()
    {
        QTemporaryDir dir;
        QFile::copy(fixture(QStringLiteral("comma.inf")), dir.filePath(QStringLiteral("defaults.inf")));
        ShellState st;
        DefaultsFile file;
        QVERIFY(file.read(dir.path(), st));
        // Still twenty: the comma has not made an extra value.
        QCOMPARE(file.valuesRead(), 20);
        QCOMPARE(st.RecentTeam1, QStringLiteral("/teams/a,b/eagles.tm"));
        QCOMPARE(st.RecentTeam2, QStringLiteral("/teams/hawks.tm"));
        QCOMPARE(st.session.SoundMenuCaption, QStringLiteral("&Sound On"));
        QCOMPARE(st.PlaybookName, QStringLiteral("plays"));
        QCOMPARE(st.session.StartupPath, QStringLiteral("/teams"));
        QCOMPARE(st.session.ShowPlayerNumbers, QStringLiteral("0"));
    }

    // A pair of quotes around the whole line is taken off, and all within it is kept, blanks and
    // commas included. A single quote character is not a pair, nor is a quote at one end, so both
    // stay; an unquoted line keeps its blanks.
    void quotedLinesLoseOnlyTheirWrappingQuotes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("quoted with comma") << "\"/teams/Smith, Jones/eagles.tm\"" << "/teams/Smith, Jones/eagles.tm";
        QTest::newRow("quoted blanks kept") << "\" /teams/x \"" << " /teams/x ";
        QTest::newRow("empty quotes") << "\"\"" << "";
        QTest::newRow("lone quote") << "\"" << "\"";
        QTest::newRow("quote at one end only") << "\"/teams/x" << "\"/teams/x";
        QTest::newRow("inner quotes kept") << "/teams/\"x\"/y" << "/teams/\"x\"/y";
        QTest::newRow("plain with blanks") << " /teams/x, y " << " /teams/x, y ";
    }
    void quotedLinesLoseOnlyTheirWrappingQuotes()
    {
        QFETCH(QString, line);
        QTemporaryDir dir;
        QStringList lines = settingsLines(QStringLiteral("/teams"));
        lines[7] = line;
        writeFile(dir.filePath(QStringLiteral("defaults.inf")), lines);
        ShellState st;
        DefaultsFile file;
        QVERIFY(file.read(dir.path(), st));
        QTEST(st.RecentTeam1, "value");
        // The neighbouring lines are checked as well, to show that the comma in the quoted path
        // did not spill into them.
        QCOMPARE(st.RecentTeam2, QString());
        QCOMPARE(st.session.SoundMenuCaption, QStringLiteral("&Sound On"));
    }

    // Writing adds no quotes, so the reader has to take commas and a leading blank as they are. A
    // reader that trimmed text lines would lose the blank before the start-up folder.
    void valuesWithCommasReadBackAsWritten()
    {
        ShellState st;
        st.RecentTeam1 = QStringLiteral("/teams/Smith, Jones/eagles.tm");
        st.session.StartupPath = QStringLiteral(" /teams/lead blank");
        st.TeamFormFont = QStringLiteral("Font, Bold");
        QTemporaryDir dir;
        DefaultsFile file;
        QVERIFY(file.write(dir.path(), st));
        // Written plain, never quoted.
        const QStringList written = QString::fromLatin1(readBytes(dir.filePath(QStringLiteral("defaults.inf"))))
                                        .split(QStringLiteral("\r\n"));
        QCOMPARE(written.value(7), st.RecentTeam1);
        QCOMPARE(written.value(12), st.session.StartupPath);
        QCOMPARE(written.value(19), st.TeamFormFont);
        ShellState back;
        QVERIFY(file.read(dir.path(), back));
        QCOMPARE(back.RecentTeam1, st.RecentTeam1);
        QCOMPARE(back.session.StartupPath, st.session.StartupPath);
        QCOMPARE(back.session.SoundMenuCaption, st.session.SoundMenuCaption);
        QCOMPARE(back.TeamFormFont, st.TeamFormFont);
    }

    // The folder keeps its trailing separator, so in each row folder and name put together give
    // the path again. A bare name has an empty folder, and of a doubled separator the second one
    // stays with the name.
    void teamPathSplits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::newRow("absolute") << "/home/coach/my.tm" << "/home/coach/" << "my.tm";
        QTest::newRow("drive style") << "C:/Teams/my.tm" << "C:/Teams/" << "my.tm";
        QTest::newRow("bare name") << "my.tm" << "" << "my.tm";
        QTest::newRow("doubled separator") << "/a//b.tm" << "/a/" << "/b.tm";
        QTest::newRow("blanks kept") << " /x/my team.tm" << " /x/" << "my team.tm";
    }
    void teamPathSplits()
    {
        QFETCH(QString, path);
        // Both results come back through reference parameters.
        QString folder, name;
        SplitTeamPath(path, folder, name);
        QTEST(folder, "folder");
        QTEST(name, "name");
    }

    // --- start-up ---

    void missingSettingsShowWelcomeAndCancelEnds()
    {
        TestApp t;
        // The welcome text quotes the command that starts the program, and takes it from this
        // variable when a run script has set it.
        qputenv("BRINDLECAP_LAUNCHER", "/opt/brindlecap/run");
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Welcome to Brindlecap. Your Data Folder is "));
        RunStartup(t.app());
        // Removed before the first check, because a failing check leaves the test at once and the
        // variable would then reach the tests that follow.
        qunsetenv("BRINDLECAP_LAUNCHER");
        QVERIFY(ProgramEnded(t.app()));
        // It names the data folder as the launcher's working folder and the run script as its
        // command, and sends nobody looking for a program folder.
        const QString text = t.prompts().lastMessage();
        // The launch folder ends in a slash, as its use with "defaults.inf" shows; absolutePath()
        // gives it without one, which is how the text names it.
        const QString data = QDir(t.launchFolder()).absolutePath();
        QVERIFY(text.contains(QStringLiteral("Your Data Folder is ") + data));
        QVERIFY(text.contains(QStringLiteral("Command = /opt/brindlecap/run ")));
        QVERIFY(text.endsWith(QStringLiteral("Working directory = ") + data));
        QVERIFY(!text.contains(QStringLiteral("program dir")));
        QCOMPARE(t.prompts().shown().last().title, QStringLiteral("Brindlecap Initial Startup "));
        QCOMPARE(t.prompts().shown().last().style, int(Mb::OKCancel));
        // Cancel leaves no settings file behind, so the next start shows the welcome again.
        QVERIFY(!QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
    }

    void missingSettingsTakeDefaultsAndShowStartPanel()
    {
        TestApp t;
        FakeStartPanel panel;
        // The factory returns a reference to the test's own object. It is provided before start-up
        // runs, as start-up decides there whether to show it.
        t.app().provide<StartPanelPort>([&panel](App &) -> StartPanelPort & { return panel; });
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Welcome"));
        RunStartup(t.app());
        QVERIFY(!ProgramEnded(t.app()));
        const ShellState &st = t.app().record<ShellState>();
        QCOMPARE(st.ProgramVersion, QStringLiteral("5.0g"));
        QCOMPARE(st.session.MainWindowTop, 10);
        QCOMPARE(st.session.MainWindowLeft, 10);
        // The default size, grown to hold the largest working window with the frame's menu bar
        // and ribbon.
        int height = 6950, width = 9435;
        for (const QSize design : {t.app().service<TeamWindowPort>()->designSize(),
                                   t.app().service<GameWindowPort>()->designSize(),
                                   t.app().service<ViewerPort>()->designSize()}) {
            // Height and width grow separately, so they may come from different windows. A design
            // 5000 high makes 7400 and replaces 6950, while one 4000 high makes 6400 and changes
            // nothing.
            height = std::max(height, design.height() + 2400);
            width = std::max(width, design.width() + 740);
        }
        QCOMPARE(st.session.MainWindowHeight, height);
        QCOMPARE(st.session.MainWindowWidth, width);
        QCOMPARE(GeneralStatusLine(t.app()), QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key"));
        QVERIFY(t.app().mainmenu().isVisible());
        // The help mode is on by default, and the button has to show it as pressed.
        QVERIFY(t.app().mainmenu().Help3D1->Value());
        QVERIFY(t.app().mainmenu().menuSound->Checked());
        // No stored options: the panel is shown, modeless.
        QCOMPARE(panel.shown, 1);
        QVERIFY(!panel.lastModal);
        // Without a settings file the team files are looked for in the launch folder.
        QCOMPARE(teamFolder(t), t.launchFolder());
    }

    // An empty line is treated like a folder that does not exist: it gets the message and the
    // fallback, and is not taken silently as the current folder.
    void unusableStartupFolderFallsBack_data()
    {
        QTest::addColumn<QString>("startup");
        QTest::newRow("missing folder") << "/no/such/folder";
        QTest::newRow("empty line") << "";
    }
    void unusableStartupFolderFallsBack()
    {
        QFETCH(QString, startup);
        TestApp t;
        writeFile(t.launchFolder() + QStringLiteral("defaults.inf"), settingsLines(startup));
        // Option " 1" is the one for showing the start panel, and a stored " 1" means unticked.
        // This keeps the panel out of the way here and in the other tests that store it.
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), QStringLiteral(" 1"));
        // Queued without a text, because the whole message is compared after the run.
        t.prompts().answerMsg(Answer::OK);
        RunStartup(t.app());
        QCOMPARE(t.prompts().lastMessage(), QStringLiteral("Your startup directory ") + startup + QStringLiteral(" is invalid"));
        const QString launch = QDir(t.launchFolder()).absolutePath();
        QCOMPARE(t.app().record<ShellState>().session.StartupPath, launch);
        // The start-up folder is recorded without a trailing slash and the team folder with one,
        // since file names are appended to the latter.
        QCOMPARE(teamFolder(t), launch + QLatin1Char('/'));
        QCOMPARE(t.app().mainmenu().menuPath->Caption(), launch);
    }

    // Reopening comes first: when it is ticked no panel appears, even if there is no recent team
    // to open. Otherwise the panel appears unless it was switched off. The text "x" reads as 0,
    // which leaves both options at their defaults, so the panel is shown and nothing is reopened.
    void storedOptionsChooseReopenOrPanel_data()
    {
        QTest::addColumn<QString>("reopen");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("panels");
        QTest::newRow("reopen with a recent team") << " 2" << " 2" << "sample.tm" << true << 0;
        QTest::newRow("reopen without one: no panel either") << " 2" << " 2" << "" << false << 0;
        QTest::newRow("panel switched off") << " 1" << " 1" << "sample.tm" << false << 0;
        QTest::newRow("panel on") << " 1" << " 2" << "sample.tm" << false << 1;
        QTest::newRow("garbage reads as 0") << "x" << "x" << "sample.tm" << false << 1;
    }
    void storedOptionsChooseReopenOrPanel()
    {
        QFETCH(QString, reopen);
        QFETCH(QString, show);
        QFETCH(QString, recent);
        TestApp t;
        FakeStartPanel panel;
        t.app().provide<StartPanelPort>([&panel](App &) -> StartPanelPort & { return panel; });
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name);
        QStringList lines = settingsLines(t.dataFolder());
        // Without a recent team the line stays in the file but is empty, so the lines after it
        // keep their places.
        lines[7] = recent.isEmpty() ? QString() : t.dataFolder() + recent;
        writeFile(t.launchFolder() + QStringLiteral("defaults.inf"), lines);
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 0"), reopen);
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), show);
        RunStartup(t.app());
        // Each column is checked against its own result, so a row that opens the team and shows
        // the panel as well would fail.
        QTEST(LiveTeamWindow(t.app()) != nullptr, "opened");
        QTEST(panel.shown, "panels");
        QCOMPARE(teamFolder(t), t.dataFolder());
    }

    // Zero turns the help mode off; the other two rows, one of them plain text, turn it on.
    void helpModeFollowsLine16_data()
    {
        QTest::addColumn<QString>("line16");
        QTest::addColumn<bool>("on");
        QTest::newRow("0") << " 0" << false;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("other text") << "off" << true;
    }
    void helpModeFollowsLine16()
    {
        QFETCH(QString, line16);
        QFETCH(bool, on);
        TestApp t;
        QStringList lines = settingsLines(t.dataFolder());
        lines[15] = line16;
        writeFile(t.launchFolder() + QStringLiteral("defaults.inf"), lines);
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), QStringLiteral(" 1"));
        RunStartup(t.app());
        // The button on the main window and the recorded setting have to agree, as the setting is
        // what the program remembers.
        QCOMPARE(t.app().mainmenu().Help3D1->Value(), on);
        QCOMPARE(t.app().record<ShellState>().session.AutoHelp, on);
    }

    // A team named on the command line is the only one opened, whatever the stored options.
    void commandLineTeamIsTheOnlyOneOpened_data()
    {
        QTest::addColumn<QString>("reopen");
        QTest::addColumn<QString>("show");
        QTest::newRow("reopen the last team") << " 2" << " 2";
        QTest::newRow("start panel on") << " 1" << " 2";
    }
    // A team on the command line wins over both stored options: the last team is not reopened and
    // the panel stays away.
    void commandLineTeamIsTheOnlyOneOpened()
    {
        QFETCH(QString, reopen);
        QFETCH(QString, show);
        QTemporaryDir launch, settings;
        // The arguments are part of the environment and have to be there before the App is made,
        // so this test fills in an environment by hand.
        AppEnvironment env;
        env.launchFolder = launch.path();
        env.dataFolder = launch.path();
        env.installFolder = launch.path();
        // The sample team in a folder of its own, named on the command line.
        const QString teams = launch.filePath(QStringLiteral("teams"));
        // A folder apart from the launch folder, so that the data folder seen afterwards can only
        // have come from the argument.
        QVERIFY(QDir().mkpath(teams));
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            QVERIFY(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + name, teams + QLatin1Char('/') + name));
        env.arguments = {teams + QStringLiteral("/sample.tm")};
        auto prompts = std::make_unique<ScriptedPrompts>();
        // An unexpected message has no answer queued; this turns it into a test failure with its
        // reason.
        prompts->onFailure = [](const QString &why) { QTest::qFail(qPrintable(why), __FILE__, __LINE__); };
        // The pointer is empty after the move, so the failure handler had to be set before.
        env.prompts = std::move(prompts);
        env.clock = std::make_unique<FakeClock>();
        env.launcher = std::make_unique<FakeLauncher>();
        env.settings = std::make_unique<SettingsStore>(settings.path());
        App app(std::move(env));
        installShellSubsystems(app);
        FakeStartPanel panel;
        app.provide<StartPanelPort>([&panel](App &) -> StartPanelPort & { return panel; });
        QStringList lines = settingsLines(launch.path());
        // No such file exists. If start-up tried to open it besides the named team, the message
        // about it would fail the test.
        lines[7] = QStringLiteral("/old/last.tm");
        writeFile(launch.filePath(QStringLiteral("defaults.inf")), lines);
        app.settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 0"), reopen);
        app.settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), show);
        RunStartup(app);
        QVERIFY(LiveTeamWindow(app));
        QCOMPARE(panel.shown, 0);
        const TeamState &team = app.record<TeamState>();
        QCOMPARE(team.DataFolder, teams + QLatin1Char('/'));
        QCOMPARE(team.TeamFileName, QStringLiteral("sample.tm"));
        // Closes the windows while the application, its services and the fake panel are still
        // there; as local objects they go in reverse order, the panel before the application.
        app.closeAllWindows();
    }

    // A team named on the command line by a path from the folder the program started in opens
    // from there, and the team's folder and the recent-team entry are whole paths, so that the
    // next start from another folder reopens this team.
    void commandLineTeamFromTheStartingFolder_data()
    {
        // The rows give paths without a leading slash. A path with a blank may arrive as two
        // arguments, and "my" and "teams/sample.tm" have to be put together again as "my
        // teams/sample.tm". The detour through "." and ".." has to be gone from the result.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("folder and name") << QStringList{"my teams/sample.tm"};
        QTest::newRow("split at its blank") << QStringList{"my", "teams/sample.tm"};
        QTest::newRow("dot folders") << QStringList{"./my teams/../my teams/sample.tm"};
    }
    void commandLineTeamFromTheStartingFolder()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir launch, settings;
        AppEnvironment env;
        // Relative paths are taken from the environment's folders, which are all the launch folder
        // here. The test does not change the current directory of the process, so resolving
        // against that would miss the team.
        env.launchFolder = launch.path();
        env.dataFolder = launch.path();
        env.installFolder = launch.path();
        const QString teams = launch.filePath(QStringLiteral("my teams"));
        QVERIFY(QDir().mkpath(teams));
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            QVERIFY(QFile::copy(QStringLiteral(SAMPLES_DIR "/") + name, teams + QLatin1Char('/') + name));
        env.arguments = arguments;
        auto prompts = std::make_unique<ScriptedPrompts>();
        prompts->onFailure = [](const QString &why) { QTest::qFail(qPrintable(why), __FILE__, __LINE__); };
        env.prompts = std::move(prompts);
        env.clock = std::make_unique<FakeClock>();
        env.launcher = std::make_unique<FakeLauncher>();
        env.settings = std::make_unique<SettingsStore>(settings.path());
        App app(std::move(env));
        installShellSubsystems(app);
        FakeStartPanel panel;
        app.provide<StartPanelPort>([&panel](App &) -> StartPanelPort & { return panel; });
        writeFile(launch.filePath(QStringLiteral("defaults.inf")), settingsLines(launch.path()));
        RunStartup(app);
        QVERIFY(LiveTeamWindow(app));
        // The team's own name comes from inside the file, so this shows that it was loaded and not
        // just named.
        QCOMPARE(LiveTeamWindow(app)->txtTeam.Text(), QStringLiteral("Riverside Hawks"));
        const TeamState &team = app.record<TeamState>();
        QCOMPARE(team.DataFolder, teams + QLatin1Char('/'));
        QCOMPARE(team.TeamFileName, QStringLiteral("sample.tm"));
        // Stored as a whole path: "my teams/sample.tm" would mean another file when the program is
        // next started elsewhere.
        QCOMPARE(app.record<ShellState>().RecentTeam1, teams + QStringLiteral("/sample.tm"));
        QCOMPARE(app.mainmenu().OpenFileList->Caption(), QStringLiteral("1: ") + teams + QStringLiteral("/sample.tm"));
        app.closeAllWindows();
    }

    // --- exit ---

    void exitWritesSettingsAndEnds()
    {
        // Nothing is changed in the open windows, so exit can close all three without a question,
        // and no answer is queued for one.
        TestApp t;
        writeFile(t.launchFolder() + QStringLiteral("defaults.inf"), settingsLines(t.dataFolder()));
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), QStringLiteral(" 1"));
        RunStartup(t.app());
        openTheWorkingWindows(t);
        QCOMPARE(RunExit(t.app()), ExitOutcome::Ended);
        QVERIFY(ProgramEnded(t.app()));
        QVERIFY(!LiveGameWindow(t.app()));
        QVERIFY(!LiveTeamWindow(t.app()));
        QVERIFY(!LiveViewer(t.app()));
        const QStringList written = QString::fromLatin1(readBytes(t.launchFolder() + QStringLiteral("defaults.inf")))
                                        .split(QStringLiteral("\r\n"));
        QCOMPARE(written.size(), 21); // twenty lines and the end of the last
        // The main window's place as it was at exit, and the team opened the recent one now.
        QStringList expected = settingsLines(t.dataFolder());
        for (int line = 3; line <= 6; ++line)
            expected[line] = written[line];
        expected[7] = t.dataFolder() + QStringLiteral("sample.tm");
        // The team that was first in the list moves to second place when another is opened.
        expected[8] = settingsLines(t.dataFolder())[7];
        // The team window's text-box font, which the window took on as it opened.
        expected[19] = QStringLiteral("MS Sans Serif");
        // The empty piece after the last line end is left out.
        QCOMPARE(written.mid(0, 20), expected);
    }

    // The program started twice in one folder: the first run sets a new start-up folder and opens
    // a team, and ends; the second, started before that, ends after it. What the second changed
    // is saved; what it left as it read it keeps what the first saved.
    void twoRunsInOneFolderKeepEachOthersSettings_data()
    {
        QTest::addColumn<bool>("secondSetsAFolder");
        QTest::newRow("the second changed nothing") << false;
        QTest::newRow("the second set a start-up folder too") << true;
    }
    void twoRunsInOneFolderKeepEachOthersSettings()
    {
        QFETCH(bool, secondSetsAFolder);
        // Two applications live side by side in one process, each starting in a launch folder of
        // its own.
        TestApp first, second;
        // Ends in a slash, which the recorded launch folder does without; it is cut off where the
        // second run is pointed to this folder.
        const QString shared = first.launchFolder();
        // Both runs read the same contents before either of them ends. The second is turned to the
        // shared folder after its start, so what it remembers is the state from before the first
        // run's changes.
        for (TestApp *t : {&first, &second}) {
            writeFile(t->launchFolder() + QStringLiteral("defaults.inf"), settingsLines(first.dataFolder()));
            t->app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"),
                                            QStringLiteral(" 1"));
            RunStartup(t->app());
        }
        // The second run's settings file is the first run's.
        second.app().record<ShellState>().LaunchFolder = shared.chopped(1);

        const QString firstFolder = first.dataFolder() + QStringLiteral("season");
        QVERIFY(QDir().mkpath(firstFolder));
        first.prompts().answerInput(firstFolder, QStringLiteral("Enter path"));
        first.app().mainmenu().menuPath->userClick();
        QVERIFY(openTheSampleTeam(first));
        // The first run's exit writes the new folder and the sample team, while the second still
        // holds the old values.
        first.app().mainmenu().menuExit->userClick();
        QVERIFY(ProgramEnded(first.app()));

        // Differs from the folder the second run read at its start, so setting it counts as a
        // change.
        const QString secondFolder = second.dataFolder();
        if (secondSetsAFolder) {
            second.prompts().answerInput(secondFolder, QStringLiteral("Enter path"));
            second.app().mainmenu().menuPath->userClick();
        }
        second.app().mainmenu().menuExit->userClick();
        QVERIFY(ProgramEnded(second.app()));

        const QStringList written =
            QString::fromLatin1(readBytes(shared + QStringLiteral("defaults.inf"))).split(QStringLiteral("\r\n"));
        QCOMPARE(written.size(), 21);
        // The second run read the first data folder here. If it left that alone, the "season"
        // folder saved by the first run stays; if it set its own, that one wins.
        QCOMPARE(written[12], secondSetsAFolder ? secondFolder : firstFolder);
        // The second run opened no team, so both recent-team lines have to be those of the first.
        QCOMPARE(written[7], first.dataFolder() + QStringLiteral("sample.tm"));
        QCOMPARE(written[8], QStringLiteral("/teams/eagles.tm"));
    }

    // A team whose file name holds letters the settings file's code page lacks is named whole
    // there: after File > Exit, the next start reopens it. A name the code page holds keeps the
    // file in Windows-1252, byte for byte as before.
    void recentTeamOfAnyNameReopensAfterExit_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("plain letters") << "eagles" << false;
        QTest::newRow("code page letters") << QString::fromUtf8("müller & ñandú") << false;
        QTest::newRow("polish") << QString::fromUtf8("łódź") << true;
        QTest::newRow("turkish and czech") << QString::fromUtf8("şişli ğ řeka") << true;
    }
    // Opens a team of the given name, exits, and gives the written file to a second application
    // that is set to reopen the last team. The name has to survive writing, reading and opening.
    void recentTeamOfAnyNameReopensAfterExit()
    {
        QFETCH(QString, stem);
        QFETCH(bool, utf8);
        TestApp t;
        // A team consists of several files with one stem, and all of them are renamed. "sample"
        // has six letters, so mid(6) keeps the part from the dot on: "sample.tm" becomes the stem
        // and ".tm".
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name,
                          name.startsWith(QLatin1String("sample.")) ? stem + name.mid(6) : name);
        writeFile(t.launchFolder() + QStringLiteral("defaults.inf"), settingsLines(t.dataFolder()));
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), QStringLiteral(" 1"));
        RunStartup(t.app());
        const QString path = t.dataFolder() + stem + QStringLiteral(".tm");
        // The call takes both texts by reference and may change them, so a copy goes in and path
        // stays as it was for the checks below.
        QString opened = path, folder;
        t.app().service<TeamFilesPort>()->OpenTeamFile(opened, folder);
        QVERIFY(LiveTeamWindow(t.app()));
        t.app().mainmenu().menuExit->userClick();
        QVERIFY(ProgramEnded(t.app()));
        const QByteArray written = readBytes(t.launchFolder() + QStringLiteral("defaults.inf"));

        // The next start, set to reopen the last team, opens this one.
        TestApp next;
        FakeStartPanel panel;
        next.app().provide<StartPanelPort>([&panel](App &) -> StartPanelPort & { return panel; });
        QFile copy(next.launchFolder() + QStringLiteral("defaults.inf"));
        // Copied as raw bytes. writeFile would turn the text into Latin-1 and lose the very
        // letters under test.
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(written);
        copy.close();
        next.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 0"), QStringLiteral(" 2"));
        next.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), QStringLiteral(" 2"));
        RunStartup(next.app());
        QVERIFY(LiveTeamWindow(next.app()));
        QCOMPARE(next.app().record<TeamState>().TeamFileName, stem + QStringLiteral(".tm"));
        QCOMPARE(next.app().record<ShellState>().RecentTeam1, path);
        next.app().closeAllWindows();
        // The byte order mark tells the reader that the file is UTF-8. It may be there just for
        // names that do not fit the code page; the other files stay as older readers expect them.
        QCOMPARE(written.startsWith("\xEF\xBB\xBF"), utf8);
        if (!utf8)
            QVERIFY(written.contains("\r\n" + Cp1252::encode(path) + "\r\n"));
    }

    // A run that never reaches its exit (killed, a crash, the power gone) keeps the teams it
    // opened in the File menu: the next start offers the team opened last as "1:" and the one
    // before as "2:". Read only from the exit, the killed run's teams were gone and a bare "2:"
    // stood in the menu, opening nothing. The file's other lines stay as they were.
    void recentTeamsOutliveARunThatNeverExits_data()
    {
        QTest::addColumn<QStringList>("opened"); // in the data folder, in order, by File > Open Team
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The rows hold bare names for files in the data folder, whose path is not known before
        // the TestApp exists. With two teams opened, the eagles entry drops off the list; a team
        // opened twice is listed once, and eagles stays second.
        QTest::newRow("nothing opened") << QStringList{} << "/teams/eagles.tm" << "";
        QTest::newRow("one team") << QStringList{"sample.tm"} << "sample.tm" << "/teams/eagles.tm";
        QTest::newRow("two teams") << QStringList{"sample.tm", "other.tm"} << "other.tm" << "sample.tm";
        QTest::newRow("the same team twice") << QStringList{"sample.tm", "sample.tm"} << "sample.tm"
                                             << "/teams/eagles.tm";
    }
    void recentTeamsOutliveARunThatNeverExits()
    {
        QFETCH(QStringList, opened);
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Completes a row's name to what the file holds: "sample.tm" gets the data folder in
        // front, while an empty text and a path with a leading slash stay as they are.
        const auto full = [](TestApp &t, const QString &path) {
            return path.isEmpty() || path.startsWith(QLatin1Char('/')) ? path : t.dataFolder() + path;
        };
        TestApp t;
        const QString settings = t.launchFolder() + QStringLiteral("defaults.inf");
        writeFile(settings, settingsLines(t.dataFolder()));
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"),
                                       QStringLiteral(" 1"));
        RunStartup(t.app());
        // Makes a second team out of the sample by copying its files under the stem "other".
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files)) {
            t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name);
            if (name.startsWith(QLatin1String("sample.")))
                t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name, QStringLiteral("other") + name.mid(6));
        }
        Mainmenu &main = t.app().mainmenu();
        for (const QString &name : opened) {
            // Closes the team of the previous round; in the first round there is none and the
            // click has nothing to close.
            main.menuClose->userClick();
            t.prompts().answerOpen(t.dataFolder() + name);
            main.menuOpenFile->userClick();
            QCOMPARE(t.app().record<TeamState>().TeamFileName, name);
        }
        // The program dies here, its team open: no exit runs.
        const QStringList written = QString::fromLatin1(readBytes(settings)).split(QStringLiteral("\r\n"));
        QStringList expected = settingsLines(t.dataFolder());
        expected[7] = full(t, first);
        expected[8] = full(t, second);
        // All twenty lines are compared, so writing the recent teams early must not bring along
        // other settings, such as the window's place.
        QCOMPARE(written.mid(0, 20), expected);

        TestApp next;
        QFile copy(next.launchFolder() + QStringLiteral("defaults.inf"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(readBytes(settings));
        copy.close();
        next.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"),
                                          QStringLiteral(" 1"));
        RunStartup(next.app());
        Mainmenu &shown = next.app().mainmenu();
        QCOMPARE(shown.OpenFileList->Caption(), QStringLiteral("1: ") + full(t, first));
        QVERIFY(shown.OpenFileList->Visible());
        QCOMPARE(shown.OpenFileList2->Caption(), QStringLiteral("2: ") + full(t, second));
        // The caption is set to a bare "2: " even when there is no second team, so it is the
        // visibility that keeps the empty item from the user.
        QCOMPARE(shown.OpenFileList2->Visible(), !second.isEmpty());
    }

    // With no team yet to offer, the File menu shows no bare "1:" or "2:" item; each comes once a
    // team is opened, and the team opened last stands first.
    void recentTeamItemsComeWithTheirTeams()
    {
        // No settings file is written, so this start goes through the welcome and has no recent
        // teams.
        TestApp t;
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"),
                                       QStringLiteral(" 1"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Welcome to Brindlecap"));
        RunStartup(t.app());
        Mainmenu &main = t.app().mainmenu();
        QVERIFY(!main.OpenFileList->Visible());
        QVERIFY(!main.OpenFileList2->Visible());

        QVERIFY(openTheSampleTeam(t));
        QVERIFY(main.OpenFileList->Visible());
        QCOMPARE(main.OpenFileList->Caption(), QStringLiteral("1: ") + t.dataFolder() + QStringLiteral("sample.tm"));
        // One team fills the first entry and leaves the second one hidden.
        QVERIFY(!main.OpenFileList2->Visible());

        main.menuClose->userClick();
        // A copy of the main file under another name is enough to count as a different team.
        QVERIFY(QFile::copy(t.dataFolder() + QStringLiteral("sample.tm"), t.dataFolder() + QStringLiteral("other.tm")));
        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("other.tm"));
        main.menuOpenFile->userClick();
        QCOMPARE(main.OpenFileList->Caption(), QStringLiteral("1: ") + t.dataFolder() + QStringLiteral("other.tm"));
        QVERIFY(main.OpenFileList2->Visible());
        QCOMPARE(main.OpenFileList2->Caption(), QStringLiteral("2: ") + t.dataFolder() + QStringLiteral("sample.tm"));
    }

    // The flag is set without a team window, so there is nobody to ask whether to save. Exit
    // warns, carries on, and writes the settings.
    void unsavedTeamWarnsAndGoesOn()
    {
        TestApp t;
        t.app().record<TeamState>().flags.TeamChangedFlag = QStringLiteral("Y");
        t.prompts().answerMsg(Answer::OK, QStringLiteral(" Save Team Changes First "));
        QCOMPARE(RunExit(t.app()), ExitOutcome::Ended);
        QVERIFY(QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
    }

    // Each row makes one of the three windows refuse to close. Exit then has to stop without
    // ending the program and without writing the settings.
    void windowThatKeepsItsWorkStopsExit_data()
    {
        QTest::addColumn<int>("refusing"); // 0 game, 1 team, 2 stat viewer
        QTest::newRow("game window keeps an unsaved player") << 0;
        QTest::newRow("team window's save question cancelled") << 1;
        QTest::newRow("stat viewer keeps unsaved edits") << 2;
    }
    void windowThatKeepsItsWorkStopsExit()
    {
        QFETCH(int, refusing);
        TestApp t;
        openTheWorkingWindows(t);
        if (refusing == 0) {
            // Setting the flag stands for an edited player whose changes are not saved. The game
            // window answers with a message and stays open; there is no question to cancel.
            t.app().record<TeamState>().flags.PlayerStatsChangedFlag = QStringLiteral("Y");
            t.prompts().answerMsg(Answer::OK, QStringLiteral("You must save player changes first"));
        } else if (refusing == 1) {
            // Changing the name marks the team as edited. Its close first shows the reminder and
            // then asks, so two answers are queued, in that order.
            LiveTeamWindow(t.app())->txtTeam.setText(QStringLiteral("Riverside Owls"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral(" Save Team Changes First "));
            t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes To sample.tm"));
        } else {
            LiveViewer(t.app())->MarkReportEdited();
            // Asked once: the team's close asks it before the team goes.
            t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to Save Changes to "));
        }
        QCOMPARE(RunExit(t.app()), ExitOutcome::Stopped);
        QVERIFY(!ProgramEnded(t.app()));
        // The settings are written after the windows are closed, so a stopped exit must leave no
        // file.
        QVERIFY(!QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
        // The windows before the refusing one are closed, the rest stay open; a report the
        // user keeps keeps its team open as well.
        QCOMPARE(LiveGameWindow(t.app()) != nullptr, refusing == 0);
        QVERIFY(LiveTeamWindow(t.app()));
        QVERIFY(t.app().record<TeamState>().teamOpen);
        QVERIFY(LiveViewer(t.app()));
        // Every queued question was asked, so the exit stopped for the reason the row intends.
        QCOMPARE(t.prompts().pending(), 0);
        // The work kept is asked about again as the test's windows go.
        t.prompts().setLenient(true);
    }

    // The frame's own close goes through the same questions as the menu's exit. Cancel keeps the
    // window, and No gives up the change and lets it go.
    void closingTheFrameStopsWhenWorkIsKept()
    {
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        main.show();
        QVERIFY(openTheSampleTeam(t));
        LiveTeamWindow(t.app())->txtTeam.setText(QStringLiteral("Riverside Owls"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral(" Save Team Changes First "));
        t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes To sample.tm"));
        // close() returns false when the window declined to close, and the main window has to be
        // still there.
        QVERIFY(!main.close());
        QVERIFY(t.app().existing<Mainmenu>());
        // The edit is still unsaved, so the second attempt asks the same two questions again.
        t.prompts().answerMsg(Answer::OK, QStringLiteral(" Save Team Changes First "));
        t.prompts().answerMsg(Answer::No, QStringLiteral("OK To Save Changes To sample.tm"));
        QVERIFY(main.close());
        QVERIFY(ProgramEnded(t.app()));
    }

    // The frame's close box, or File > Exit, while a backup copies the team: the exit is the
    // backup's Cancel. The backup asks its question and stops with nothing copied, the team
    // and its windows stay and no settings are written; the next exit ends the program. The
    // exit used to run under the copy: the windows went, the copy went on and the program
    // ended without a word.
    void exitDuringALongOperationCancelsIt_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("close box") << false;
        QTest::newRow("File > Exit") << true;
    }
    void exitDuringALongOperationCancelsIt()
    {
        QFETCH(bool, byMenu);
        TestApp t;
        Mainmenu &main = t.app().mainmenu();
        main.show();
        QVERIFY(openTheSampleTeam(t));
        if (!t.app().service<StartPanelPort>())
            provideStartPanel(t.app());
        main.menuAbout_Click();
        frmAbout *panel = t.app().existing<frmAbout>();
        QVERIFY(panel);
        const QString target = t.dataFolder() + QStringLiteral("bk");
        QVERIFY(QDir().mkpath(target));
        // The answers follow the backup's steps: the team to copy, the place for the copy, the
        // go-ahead, and last the question that the exit brings up in the middle of the copy.
        t.prompts().answerOpen(t.dataFolder() + QStringLiteral("sample.tm"));
        t.prompts().answerSave(target + QStringLiteral("/sample.tm"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Ok to Backup Team From: "));
        t.prompts().answerMsg(Answer::Yes, QStringLiteral("Ok to Cancel Backup"));
        // Starts as true, so that the check below fails if the queued close did not run at all.
        bool closed = true;
        // Between two steps of the copy, as a click on the frame arrives.
        QMetaObject::invokeMethod(
            &main,
            [&] {
                if (byMenu)
                    main.menuExit->userClick();
                else
                    closed = main.close();
            },
            Qt::QueuedConnection);
        // Returns when the backup is over. The queued call above runs inside it, when the backup
        // lets events through, which is also why the call may use local variables by reference.
        panel->cmdBackup[1]->userClick();

        // The cancel question has been asked, so the exit did arrive while the copy was running.
        QCOMPARE(t.prompts().pending(), 0);
        if (!byMenu)
            QVERIFY(!closed);
        QVERIFY(!ProgramEnded(t.app()));
        QVERIFY(main.isVisible());
        QVERIFY(LiveTeamWindow(t.app()));
        // The cancelled backup leaves no half-made file at the target.
        QVERIFY(!QFile::exists(target + QStringLiteral("/sample.tm")));
        QVERIFY(!QFile::exists(t.launchFolder() + QStringLiteral("defaults.inf")));
        QVERIFY(!t.app().window<frmStatus>().isVisible());

        // With the backup out of the way the same action ends the program, so the earlier refusal
        // has left nothing locked.
        QVERIFY(main.close());
        QVERIFY(ProgramEnded(t.app()));
    }

    void settingsThatCannotBeWrittenKeepTheProgramRunning()
    {
        TestApp t;
        // A folder in the way of the file makes every write fail, whoever runs the test.
        QVERIFY(QDir().mkpath(t.launchFolder() + QStringLiteral("defaults.inf")));
        // Two messages come in turn: the explanation for the user, and then the error itself,
        // whose title is checked at the end.
        t.prompts().answerMsg(Answer::OK, QStringLiteral("A Problem occured writing to the disk.  You must be setup"));
        t.prompts().answerMsg(Answer::OK);
        QCOMPARE(RunExit(t.app()), ExitOutcome::WriteFailed);
        // Ending here would lose the settings without a chance to try again.
        QVERIFY(!ProgramEnded(t.app()));
        QVERIFY(t.prompts().shown().last().title.startsWith(QStringLiteral("Warning ! Error # ")));
    }

    // --- the permissions window ---

    void launchRunsStartupAndCloses()
    {
        TestApp t;
        writeFile(t.launchFolder() + QStringLiteral("defaults.inf"), settingsLines(t.dataFolder()));
        t.app().settings().SaveSetting(QStringLiteral("KVDL4"), QStringLiteral("Defaults"), QStringLiteral(" 1"), QStringLiteral(" 1"));
        // A QPointer turns null when its window is deleted, so it can be looked at after the
        // window has closed itself.
        QPointer<frmVista> vista(&t.app().window<frmVista>());
        vista->Form_Load();
        // Keeps the event loop running until the window is gone, for its deletion comes later than
        // Form_Load's return.
        QTRY_VERIFY(vista.isNull());
        QVERIFY(t.app().mainmenu().isVisible());
        QCOMPARE(t.app().record<ShellState>().ProgramVersion, QStringLiteral("5.0g"));
    }

    void failedLaunchShowsInstructions()
    {
        TestApp t;
        FailingTeamFiles failing;
        // Put in place before the permissions window runs start-up, so the failure happens inside
        // that run. The window has to catch it and stay open with its instructions.
        t.app().provide<TeamFilesPort>([&failing](App &) -> TeamFilesPort & { return failing; });
        t.prompts().answerMsg(Answer::OK, QStringLiteral("to run Brindlecap for the first time. (Instructions will follow)"));
        frmVista &vista = t.app().window<frmVista>();
        vista.Form_Load();
        QCOMPARE(t.prompts().shown().last().style, int(Mb::OK | Mb::Critical));
        QVERIFY(vista.isVisible());
        // One page of instructions is shown at a time; this is the one that comes first.
        QVERIFY(vista.pctWin7.Visible());
        QVERIFY(!vista.pctVista.Visible());

        vista.Label2[3]->userClick();
        QVERIFY(vista.pctVista.Visible());
        QVERIFY(!vista.pctWin7.Visible());
        // The chosen heading is coloured to show which page is open.
        QCOMPARE(vista.Label2[3]->BackColor(), QColor(255, 255, 128));

        vista.Label4[1]->userClick();
        vista.Label2[4]->userClick();
        // The two clicks ask the launcher for the launch folder and then for the support page. The
        // fake launcher records them in that order.
        QCOMPARE(t.launcher().requests.size(), 2);
        QCOMPARE(t.launcher().requests[0].kind, QStringLiteral("document"));
        QCOMPARE(t.launcher().requests[0].target, t.launchFolder());
        QCOMPARE(t.launcher().requests[1].target, frmVista::supportAddress());

        const QString dir = QStringLiteral(TEST_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        vista.grab().save(dir + QStringLiteral("/frmvista.png"));

        // Start-up never set the data folder: Exit ends the program.
        vista.Command1.userClick();
        QVERIFY(ProgramEnded(t.app()));
    }
};

#include "testmain.h"
// Names the class to run; the .moc include after it supplies the meta-object that finds the test
// slots.
BRINDLE_TEST(TestStartup)
#include "tst_startup.moc"
