#include "../reports/viewerfixture.h"
#include "testapp.h"

#include "platform/prompts.h"
#include "platform/recordersurface.h"
#include "printing/dialogs/frmcareer.h"
#include "printing/pagesetupdialog.h"
#include "printing/printingservice.h"
#include "printing/reportview.h"
#include "reports/reportoptions.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"

#include <QFile>
#include <QMap>
#include <QPrinter>
#include <QTest>

using namespace viewerfixture;

namespace {

const QString ReportName = QStringLiteral("multi.sts");

// A report of the given pages for `subject`, each headed by its own caption.
void writeReport(TestApp &t, const QStringList &pages, const QString &subject = QStringLiteral("TEAM"))
{
    QStringList lines;
    // An empty caption is a report of one page without a page marker (a roster, a game report).
    for (const QString &page : pages) {
        if (!page.isEmpty())
            lines << ":next:" + page;
        lines << subject << (page.isEmpty() ? QStringLiteral("Roster") : page) + " heading" << ":end:"
              << "Player\tStat\t" << "Ben Adams\t 1\t";
    }
    QFile file(t.dataFolder() + ReportName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

// What the engine would print at each press of the print button: the tab shown, its heading,
// the player, the page break, the held-page notice muted ("M") and the leader request ("L").
class RecordingPrinting : public PrintingPort {
public:
    App *app = nullptr;
    QStringList presses;
    // Each press fails as a missing printer does: the print button reports it.
    bool failing = false;

    void runEditCommand(EditCommand command) override
    {
        if (command != EditCommand::Print)
            return;
        frmListbox *v = LiveViewer(*app);
        if (!v) {
            presses << QStringLiteral("no viewer");
            return;
        }
        const int shown = v->lblTabs[1]->Tag().toInt();
        presses << QStringList{v->lblTabs[size_t(shown)]->Caption(), v->txtStats[2]->Text().trimmed(),
                               v->cmbPlayers.Text(),
                               QString::number(PageBreakStatReports(*app)), v->chkBreak.Tag(),
                               v->mnuPrint[2]->Checked() ? QStringLiteral("L") : QString()}
                       .join(QLatin1Char('|'));
        if (failing)
            ReportRunError(*app, RunError::PrinterError);
    }
    int pageBreakStatReports() override { return PageBreakStatReports(*app); }
    void setPageBreakStatReports(int value) override { SetPageBreakStatReports(*app, value); }
    void showPageSetup() override {}
    bool pageHeld() const override { return false; }
    void ShowPageSpan() override {}
};

// The compiler as the viewer's player box runs it: the report comes back for the player, its
// first page shown; the report kinds it was compiled with and the progress shown are noted.
class RecordingReports : public ReportsPort {
public:
    explicit RecordingReports(TestApp &t) : m_t(t) {}
    QStringList compiled;
    QStringList pages;

    QString showStatFilter(const QString &, int) override { return QStringLiteral("cancel"); }
    void hideStatFilter() override {}
    bool closeStatFilter() override { return true; }
    bool closeStatOrder() override { return true; }
    void setFilterStatusLine(const QString &) override {}
    void clearFilterAsked() override {}

    // How a subject's compile ends, when not with its report (the user cancelled it part way,
    // the player has no stats).
    QMap<QString, CompileEnd> ends;
    CompileEnd lastCompileEnd() const override { return m_last; }

    void CompileStats(QString &subject, const QString &, const QString &) override
    {
        m_last = ends.value(subject, CompileEnd::Written);
        if (m_last != CompileEnd::Written) {
            compiled << subject + QStringLiteral(" not compiled");
            return;
        }
        const auto &flags = m_t.app().record<ReportOptions>().flags;
        const frmStatus *box = m_t.app().existing<frmStatus>();
        compiled << QStringLiteral("%1 %2%3%4 %5")
                        .arg(subject)
                        .arg(flags[0])
                        .arg(flags[1])
                        .arg(flags[2])
                        .arg(box && box->isVisible() ? box->lblPercent.Caption() : QStringLiteral("no progress"));
        writeReport(m_t, pages, subject);
        if (frmListbox *v = LiveViewer(m_t.app()))
            v->LoadReportIntoViewer(m_t.dataFolder(), ReportName);
    }

private:
    TestApp &m_t;
    CompileEnd m_last = CompileEnd::Written;
};

struct Fixture {
    TestApp t;
    RecordingPrinting printing;
    RecordingReports reports{t};
    frmListbox *viewer = nullptr;

    explicit Fixture(const QStringList &pages = {"Offensive", "Defensive", "Kick Returns", "Penalties"})
    {
        openTeam(t);
        printing.app = &t.app();
        t.app().provide<PrintingPort>([this](App &) -> PrintingPort & { return printing; });
        t.app().provide<ReportsPort>([this](App &) -> ReportsPort & { return reports; });
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        t.app().mainmenu();
        viewer = &openViewer(t);
        reports.pages = pages;
        writeReport(t, pages);
        viewer->LoadReportIntoViewer(t.dataFolder(), ReportName);
        SetPageBreakStatReports(t.app(), 1);
    }
    QString selectionPath() const { return t.dataFolder() + QStringLiteral("sample.sel"); }
    QStringList selectionLines() const
    {
        QFile file(selectionPath());
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<missing>")};
        return linesOf(file.readAll());
    }
};

// The user's part in the players face: the entries to tick, the report boxes, squeeze, OK.
void answerPlayers(TestApp &t, const QStringList &players, const QList<int> &reports, bool squeeze)
{
    t.app().record<CareerDialogScript>().steps.push_back([=](frmCareer &d) {
        for (int k = 0; k < d.cmbPlayers.ListCount(); ++k)
            if (d.cmbPlayers.Selected(k) != players.contains(d.cmbPlayers.List(k)))
                d.cmbPlayers.userClick(k);
        for (int k = 0; k < 4; ++k)
            d.chkReport[size_t(k)]->setValue(reports[k]);
        d.chkSqueezePlay.setValue(squeeze ? CheckBox::Checked : CheckBox::Unchecked);
        d.cmdOk[0]->userClick();
    });
}

} // namespace

// The stat viewer's print commands, seen through the presses of the main print button.
class TestViewerPrint : public QObject {
    Q_OBJECT
private slots:
    void menuItems()
    {
        Fixture f;
        const char *const captions[6] = {"", "&Print", "Print &Leader Rows", "Printer &Formfeed",
                                         "Print &Multiple Players", "Print &All Reports"};
        for (int k = 1; k <= 5; ++k) {
            QCOMPARE(f.viewer->mnuPrint[size_t(k)]->Caption(), QLatin1String(captions[k]));
            QCOMPARE(f.viewer->mnuPrint[size_t(k)]->Visible(), k != 3);
        }
        QCOMPARE(f.viewer->mnuPrint[1]->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(f.viewer->mnuPrint[5]->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    }

    void printAllReports_data()
    {
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("presses");
        QTest::newRow("four pages") << QStringList{"Offensive", "Defensive", "Kick Returns", "Penalties"}
                                    << QStringList{"Offensive|Offensive heading|TEAM|0|M|",
                                                   "Defensive|Defensive heading|TEAM|0|M|",
                                                   "Kick Returns|Kick Returns heading|TEAM|0|M|",
                                                   "Penalties|Penalties heading|TEAM|0|M|"};
        QTest::newRow("one page") << QStringList{"Offensive"}
                                  << QStringList{"Offensive|Offensive heading|TEAM|0|M|"};
        QTest::newRow("no page marker") << QStringList{""} << QStringList{"|Roster heading|TEAM|0|M|"};
    }
    void printAllReports()
    {
        QFETCH(QStringList, pages);
        QFETCH(QStringList, presses);
        Fixture f(pages);
        f.viewer->mnuPrint[5]->userClick();
        QCOMPARE(f.printing.presses, presses);
        // The page break and the notice are back; the viewer shows the last page printed.
        QCOMPARE(PageBreakStatReports(f.t.app()), 1);
        QCOMPARE(f.viewer->chkBreak.Tag(), QString());
        QCOMPARE(f.viewer->lblTabs[1]->Tag(), QString::number(pages.size() - 1));
    }

    void printLeaderRows()
    {
        Fixture f;
        f.viewer->mnuPrint[2]->userClick();
        QCOMPARE(f.printing.presses, QStringList{"Offensive|Offensive heading|TEAM|1||L"});
        QVERIFY(!f.viewer->mnuPrint[2]->Checked());
    }

    // "&Print" asks for the printer first; Cancel prints nothing and says nothing.
    void print_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << false << true << 1;
        QTest::newRow("landscape") << true << true << 2;
        QTest::newRow("cancel") << true << false << 2;
    }
    void print()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, ok);
        QFETCH(int, orientation);
        Fixture f;
        f.viewer->mnuPortraitLandscape->setChecked(landscape);
        f.t.prompts().answerPrinterSetup(ok);
        f.viewer->mnuPrint[1]->userClick();
        QCOMPARE(f.printing.presses.size(), ok ? 1 : 0);
        QCOMPARE(ThePrinter(f.t.app()).Orientation(), orientation);
        QCOMPARE(f.viewer->mnuPortraitLandscape->Checked(), landscape);
        QCOMPARE(f.t.prompts().messages(), QStringList());
    }

    // Each chosen player's report is built and its chosen pages printed, in list order.
    void multiplePlayers_data()
    {
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<bool>("squeeze");
        QTest::addColumn<QStringList>("compiled");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("file");
        QTest::newRow("offensive, squeezed")
            << QStringList{"Ben Adams", "TEAM"} << QList<int>{1, 0, 0, 0} << true
            << QStringList{"Ben Adams 100 50%", "TEAM 100 100%"}
            << QStringList{"Offensive|Offensive heading|Ben Adams|0|M|", "Offensive|Offensive heading|TEAM|0|M|"}
            << QStringList{"Ben Adams", "TEAM", " 1", " 0", " 0", "True", " 0"};
        QTest::newRow("defensive and turnovers without offensive")
            << QStringList{"Carl Boyd"} << QList<int>{0, 1, 1, 1} << false << QStringList{"Carl Boyd 011 100%"}
            << QStringList{"Defensive|Defensive heading|Carl Boyd|1|M|",
                           "Kick Returns|Kick Returns heading|Carl Boyd|1|M|"}
            << QStringList{"Carl Boyd", " 0", " 1", " 1", "False", " 1"};
        QTest::newRow("all three")
            << QStringList{"Opponents"} << QList<int>{1, 1, 1, 0} << true << QStringList{"Opponents 111 100%"}
            << QStringList{"Offensive|Offensive heading|Opponents|0|M|",
                           "Defensive|Defensive heading|Opponents|0|M|",
                           "Kick Returns|Kick Returns heading|Opponents|0|M|"}
            << QStringList{"Opponents", " 1", " 1", " 1", "True", " 0"};
    }
    void multiplePlayers()
    {
        QFETCH(QStringList, players);
        QFETCH(QList<int>, reports);
        QFETCH(bool, squeeze);
        QFETCH(QStringList, compiled);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, file);
        Fixture f;
        auto &flags = f.t.app().record<ReportOptions>().flags;
        flags[0] = flags[1] = flags[2] = 0;
        flags[3] = 1;
        answerPlayers(f.t, players, reports, squeeze);
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(f.reports.compiled, compiled);
        QCOMPARE(f.printing.presses, presses);
        QCOMPARE(f.selectionLines(), file);
        // Everything put back, the dialog unloaded.
        QCOMPARE(PageBreakStatReports(f.t.app()), 1);
        QCOMPARE(f.viewer->chkBreak.Tag(), QString());
        QCOMPARE(QList<int>({flags[0], flags[1], flags[2], flags[3]}), QList<int>({0, 0, 0, 1}));
        QVERIFY(!f.t.app().existing<frmCareer>());
        QVERIFY(QFile::exists(f.t.dataFolder() + QStringLiteral("playbook.inf")));
    }

    // A print that fails ends the series at its first report: the error is shown once, and the
    // page break and its notice are put back. Multiple players with several report boxes ticked
    // stop there too, before the player's other reports.
    void aFailedPrintEndsTheSeries_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<int>>("reports");
        QTest::newRow("all reports") << 5 << QList<int>{};
        QTest::newRow("players, offensive") << 4 << QList<int>{1, 0, 0, 0};
        QTest::newRow("players, offensive, defensive and turnovers") << 4 << QList<int>{1, 1, 1, 0};
        QTest::newRow("players, defensive and turnovers") << 4 << QList<int>{0, 1, 1, 0};
    }
    void aFailedPrintEndsTheSeries()
    {
        QFETCH(int, command);
        QFETCH(QList<int>, reports);
        Fixture f({"Offensive", "Defensive", "Kick Returns", "Penalties"});
        f.printing.failing = true;
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Printer Error"));
        if (command == 4)
            answerPlayers(f.t, {"Ben Adams", "TEAM"}, reports, true);
        f.viewer->mnuPrint[size_t(command)]->userClick();
        QCOMPARE(f.printing.presses.size(), 1);
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(PageBreakStatReports(f.t.app()), 1);
        QCOMPARE(f.viewer->chkBreak.Tag(), QString());
    }

    // An edited report is offered for saving once, before the first player's report replaces it.
    void multiplePlayersOfferTheEditsFirst()
    {
        Fixture f;
        f.viewer->MarkReportEdited();
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Save Changes to "));
        answerPlayers(f.t, {"Ben Adams", "TEAM"}, {1, 0, 0, 0}, true);
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(f.printing.presses.size(), 2);

        f.viewer->MarkReportEdited();
        f.printing.presses.clear();
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("Ok to Save Changes to "));
        answerPlayers(f.t, {"Ben Adams", "TEAM"}, {1, 0, 0, 0}, true);
        f.viewer->mnuPrint[4]->userClick();
        QVERIFY(f.printing.presses.isEmpty());
        QVERIFY(f.viewer->ReportEdited());
    }

    // Begun with another page of the report in front, the first player's report is printed from
    // its first page, headed as that page, as every later player's is.
    void multiplePlayersStartOnTheFirstPage()
    {
        Fixture f;
        f.viewer->lblTabs_Click(3);
        QCOMPARE(f.viewer->lblTabs[1]->Tag(), QStringLiteral("3"));
        answerPlayers(f.t, {"Ben Adams", "TEAM"}, {1, 0, 0, 0}, true);
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(f.printing.presses, QStringList({"Offensive|Offensive heading|Ben Adams|0|M|",
                                                  "Offensive|Offensive heading|TEAM|0|M|"}));
    }

    // The "File Name" header names a report shown from the viewer's own page files as the page
    // in the team's folder, the edited mark left to the header; a stored report by its own path.
    void fileNameHeaderNamesThePage()
    {
        Fixture f;
        QCOMPARE(ViewerReportView(f.t.app(), *f.viewer).reportFileName, f.t.dataFolder() + QStringLiteral("PAGE1"));
        f.viewer->lblTabs_Click(2);
        f.viewer->MarkReportEdited();
        QCOMPARE(ViewerReportView(f.t.app(), *f.viewer).reportFileName,
                 f.t.dataFolder() + QStringLiteral("PAGE3 (edited)"));
        QFile plain(f.t.dataFolder() + QStringLiteral("plain.sts"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("TEAM\r\nPlain heading\r\n:end:\r\nPlayer\tStat\t\r\nBen Adams\t 1\t\r\n");
        plain.close();
        f.t.prompts().setLenient(true);
        f.t.prompts().answerMsg(Answer::No, QStringLiteral("Ok to Save Changes to PAGE3"));
        f.viewer->LoadReportIntoViewer(f.t.dataFolder(), QStringLiteral("plain.sts"));
        QCOMPARE(ViewerReportView(f.t.app(), *f.viewer).reportFileName, f.t.dataFolder() + QStringLiteral("plain.sts"));
    }

    // The saved choice comes back: names still on the roster are ticked, others passed over.
    void multiplePlayersRemembers()
    {
        Fixture f;
        QFile file(f.selectionPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Carl Boyd\r\nGone Player\r\nTEAM\r\n 0\r\n 1\r\n 0\r\nFalse\r\n 1\r\n");
        file.close();
        QStringList entries, ticked;
        QList<int> boxes;
        int squeeze = -1;
        f.t.app().record<CareerDialogScript>().steps.push_back([&](frmCareer &d) {
            for (int k = 0; k < d.cmbPlayers.ListCount(); ++k) {
                entries << d.cmbPlayers.List(k);
                if (d.cmbPlayers.Selected(k))
                    ticked << d.cmbPlayers.List(k);
            }
            for (int k = 0; k < 4; ++k)
                boxes << d.chkReport[size_t(k)]->Value();
            squeeze = d.chkSqueezePlay.Value();
            QVERIFY(d.panelPlayers.Visible());
            QVERIFY(!d.panelPlays.Visible());
            QCOMPARE(d.windowTitle(), QStringLiteral("Print Mutiple Players"));
            d.cmdOk[1]->userClick();
        });
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(entries, QStringList({"Ben Adams", "Carl Boyd", "Opponents", "TEAM"}));
        QCOMPARE(ticked, QStringList({"Carl Boyd", "TEAM"}));
        QCOMPARE(boxes, QList<int>({0, 1, 0, 1}));
        QCOMPARE(squeeze, int(CheckBox::Unchecked));
    }

    // Cancel and the close box: nothing printed, the file as it was, the dialog left loaded;
    // the next run lists each player once.
    void multiplePlayersCancelled_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void multiplePlayersCancelled()
    {
        QFETCH(bool, closeBox);
        Fixture f;
        f.t.app().record<CareerDialogScript>().steps.push_back([closeBox](frmCareer &d) {
            d.cmbPlayers.userClick(0);
            if (closeBox)
                d.close();
            else
                d.cmdOk[1]->userClick();
        });
        f.viewer->mnuPrint[4]->userClick();
        QVERIFY(f.printing.presses.isEmpty());
        QVERIFY(!QFile::exists(f.selectionPath()));
        frmCareer *d = f.t.app().existing<frmCareer>();
        QVERIFY(d);
        QCOMPARE(d->SelectionAnswer(), QStringLiteral("1"));
        answerPlayers(f.t, {}, {1, 1, 1, 0}, true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Select one or more players by clicking"));
        f.viewer->mnuPrint[4]->userClick();
        QVERIFY(f.printing.presses.isEmpty());
        // Only the five option lines; the page break and the flags back.
        QCOMPARE(f.selectionLines(), QStringList({" 1", " 1", " 1", "True", " 0"}));
        QCOMPARE(PageBreakStatReports(f.t.app()), 1);
        QVERIFY(!f.t.app().existing<frmCareer>());
    }

    // A player's compile that shows no report prints nothing for him: the report still shown
    // is the player's before him. Cancelled part way ("Ok to Cancel"), it ends the series; a
    // player without stats (the compiler said so) is passed over.
    void multiplePlayersWithoutAReport_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QStringList>("compiled");
        QTest::addColumn<QStringList>("presses");
        QTest::newRow("compile cancelled")
            << true << QStringList{"Ben Adams 100 33%", "Carl Boyd not compiled"}
            << QStringList{"Offensive|Offensive heading|Ben Adams|0|M|"};
        QTest::newRow("player without stats")
            << false << QStringList{"Ben Adams 100 33%", "Carl Boyd not compiled", "TEAM 100 100%"}
            << QStringList{"Offensive|Offensive heading|Ben Adams|0|M|", "Offensive|Offensive heading|TEAM|0|M|"};
    }
    void multiplePlayersWithoutAReport()
    {
        QFETCH(bool, cancelled);
        QFETCH(QStringList, compiled);
        QFETCH(QStringList, presses);
        Fixture f;
        f.reports.ends[QStringLiteral("Carl Boyd")] =
            cancelled ? ReportsPort::CompileEnd::Cancelled : ReportsPort::CompileEnd::Failed;
        answerPlayers(f.t, {"Ben Adams", "Carl Boyd", "TEAM"}, {1, 0, 0, 0}, true);
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(f.reports.compiled, compiled);
        QCOMPARE(f.printing.presses, presses);
        QCOMPARE(PageBreakStatReports(f.t.app()), 1);
        QVERIFY(!f.t.app().existing<frmStatus>() || !f.t.app().existing<frmStatus>()->isVisible());
    }

    // A series print cancelled leaves the dialog loaded under its own caption; the career
    // report, the next to use it, shows it under the careers caption again.
    void careerFaceAfterCancelledSeries()
    {
        Fixture f;
        f.t.app().record<CareerDialogScript>().steps.push_back([](frmCareer &d) { d.cmdOk[1]->userClick(); });
        f.viewer->mnuPrint[4]->userClick();
        QVERIFY(f.t.app().existing<frmCareer>());
        QString caption;
        f.t.app().record<CareerDialogScript>().steps.push_back([&caption](frmCareer &d) {
            caption = d.windowTitle();
            d.cmdOk[1]->userClick();
        });
        QVERIFY(!f.t.app().service<PrintSelectionPort>()->chooseCareerReport().accepted);
        QCOMPARE(caption, QStringLiteral("Print Career Stats"));
    }

    void multiplePlayersProgress()
    {
        Fixture f;
        TeamState &team = f.t.app().record<TeamState>();
        team.lines.reset(25);
        for (int line = 3; line <= 21; ++line)
            team.lines.PlayerNames[line] = QStringLiteral("Player %1").arg(line);
        team.lines.TeamLineCount = 21;
        answerPlayers(f.t, {"Player 4", "Player 9", "TEAM"}, {1, 0, 0, 0}, true);
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(f.reports.compiled, QStringList({"Player 4 100 33%", "Player 9 100 67%", "TEAM 100 100%"}));
        QVERIFY(!f.t.app().existing<frmStatus>()->isVisible());
    }

    // Without a team there is no list of players and no file to keep the choice in.
    void multiplePlayersWithoutTeam()
    {
        Fixture f;
        f.t.app().record<TeamState>().TeamFileName.clear();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Open a team first"));
        f.viewer->mnuPrint[4]->userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!QFile::exists(f.t.dataFolder() + QStringLiteral(".sel")));
        QVERIFY(!f.t.app().existing<frmCareer>());
        QVERIFY(f.printing.presses.isEmpty());
    }

    void pageBreakBox_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("off") << 0;
        QTest::newRow("on") << 1;
    }
    void pageBreakBox()
    {
        QFETCH(int, value);
        Fixture f;
        SetPageBreakStatReports(f.t.app(), 1 - value);
        f.viewer->chkBreak.setValueQuiet(1 - value);
        f.viewer->chkBreak.userClick();
        QCOMPARE(f.viewer->chkBreak.Value(), value);
        QCOMPARE(PageBreakStatReports(f.t.app()), value);
        QCOMPARE(f.viewer->chkBreak.Tag(), QString());
    }

    void pageBreakHover_data()
    {
        QTest::addColumn<bool>("autoHelp");
        QTest::addColumn<QString>("status");
        QTest::newRow("help on") << true << "Print multiple reports on one piece of paper by turning page break off";
        QTest::newRow("help off") << false << "before";
    }
    void pageBreakHover()
    {
        QFETCH(bool, autoHelp);
        QFETCH(QString, status);
        Fixture f;
        f.t.app().record<ShellState>().session.AutoHelp = autoHelp;
        f.viewer->setStatus(QStringLiteral("before"));
        f.viewer->chkBreak.onMouseMove(0, 0, 0, 0);
        QCOMPARE(f.viewer->panelStatus.Caption(), status);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestViewerPrint)
#include "tst_viewerprint.moc"
