#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportoptionsfile.h"
#include "shell/shellstate.h"
#include "reports/frmlistbox.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

const QString Data = QStringLiteral(TEST_DATA_DIR "/filter/");

// A fresh App whose launch folder holds the options files and whose data folder the types.
struct Fixture {
    TestApp t;
    Fixture()
    {
        t.app().record<ShellState>().LaunchFolder = t.launchFolder();
        t.app().record<TeamState>().DataFolder = t.dataFolder();
        t.copyFixture(Data + QStringLiteral("types.dat"), QStringLiteral("types.dat"));
    }
    App &app() { return t.app(); }
    ReportOptions &record() { return t.app().record<ReportOptions>(); }
    frmSorttype &dialog() { return t.app().window<frmSorttype>(); }
    QString launch(const QString &name) const { return t.launchFolder() + name; }
    // Shows the dialog through the program's entry point, the step playing the user.
    QString show(std::function<void(frmSorttype &)> step)
    {
        t.app().record<StatFilterScript>().steps.push_back(std::move(step));
        return ShowStatFilter(t.app(), QStringLiteral("Stat Filter for TEAM"));
    }
};

int indexOf(const ListBox &list, const QString &text)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == text)
            return i;
    return -1;
}

QStringList items(const ListBox &list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i);
    return out;
}

} // namespace

class TestStatFilter : public QObject {
    Q_OBJECT
private slots:
    // Without an options file the first report comes up in the design state with the default
    // picks; with one, its options, ticks, dates and credit, into the controls and the record.
    // The dialog opens with the report chooser; Tab walks the report page's boxes column by
    // column, each category followed by its parts, then the dates, the game types, Home and Away
    // and the buttons, and comes back round to the chooser.
    void tabWalksTheReportPage()
    {
        Fixture f;
        QList<QWidget *> expected, walked;
        bool startsAtTheChooser = false;
        f.show([&](frmSorttype &d) {
            QList<QWidget *> order = {d.cmbReports.widget()};
            for (int k : {0, 18, 19, 20, 21, 1, 2, 3, 22, 23, 24, 25, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 27, 15,
                          16, 17, 26, 28})
                order << d.chkStats[std::size_t(k)]->widget();
            for (int k = 0; k < 2; ++k)
                order << d.chkFrom[std::size_t(k)]->widget() << d.txtDate[std::size_t(k)]->widget();
            order << d.lstSortNames.widget() << d.txtSort.widget() << d.chkHome[0]->widget()
                  << d.chkHome[1]->widget() << d.cmdOk.widget() << d.cmdCancel.widget() << d.cmdAll.widget()
                  << d.cmdHelp.widget();
            for (QWidget *w : order)
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                    expected << w;
            expected << d.cmbReports.widget();
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d))
                return;
            auto holder = [&order]() -> QWidget * {
                QWidget *focus = QApplication::focusWidget();
                for (QWidget *w : order)
                    if (focus && (focus == w || w->isAncestorOf(focus)))
                        return w;
                return focus;
            };
            startsAtTheChooser = holder() == d.cmbReports.widget();
            walked << holder();
            for (qsizetype k = 1; k < expected.size(); ++k) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                walked << holder();
            }
            d.cmdCancel.userClick();
        });
        QVERIFY(startsAtTheChooser);
        QVERIFY(expected.size() > 20);
        QCOMPARE(walked, expected);
    }

    void loadsFirstReport()
    {
        {
            Fixture f;
            frmSorttype &d = f.dialog();
            for (int n = 0; n < ReportOptions::FlagCount; ++n) {
                QCOMPARE(d.chkStats[n]->Value(), 1);
                QVERIFY(d.chkStats[n]->Enabled());
            }
            QVERIFY(!d.boxTicked(0));
            QVERIFY(!d.boxTicked(14));
            QVERIFY(d.boxTicked(15));
            QVERIFY(d.boxTicked(200));
            QVERIFY(!d.boxTicked(206));
            QVERIFY(d.boxTicked(261));
            QVERIFY(d.optAssisted[0]->Value());
            QCOMPARE(d.txtDate[0]->Text(), QStringLiteral("8/27/99"));
            QCOMPARE(d.txtDate[1]->Text(), QStringLiteral("12/27/99"));
            QCOMPARE(d.cmbReports.Text(), QStringLiteral("Report1"));
            QCOMPARE(d.cmbReports.ListCount(), 10);
            QCOMPARE(d.cmbReports.List(9), QStringLiteral("Report10"));
            QCOMPARE(d.cmbReports.Tag(), QStringLiteral("PRINTOUT.INF"));
            QCOMPARE(d.txtSort.Text(), QString());
            QCOMPARE(f.record().statPick, ReportOptions().statPick);
        }
        Fixture f;
        QVERIFY(QFile::copy(Data + QStringLiteral("printout.inf"), f.launch(QStringLiteral("PRINTOUT.INF"))));
        frmSorttype &d = f.dialog();
        QCOMPARE(d.chkStats[ReportOptions::KickReturns]->Value(), 2);
        QCOMPARE(d.chkStats[ReportOptions::Kicking]->Value(), 0);
        QVERIFY(!d.chkStats[ReportOptions::Punt]->Enabled());
        QVERIFY(d.chkStats[ReportOptions::Rushing]->Enabled());
        QVERIFY(d.boxTicked(0));
        QVERIFY(!d.boxTicked(2));
        QVERIFY(!d.boxTicked(230));
        QVERIFY(d.optAssisted[1]->Value());
        QCOMPARE(d.txtDate[1]->Text(), QStringLiteral("11/30/26"));
        QCOMPARE(d.lblGrid1.Caption(), QStringLiteral("2250"));
        QCOMPARE(f.record().flags[ReportOptions::KickReturns], 2);
        QCOMPARE(f.record().statPick[199], QStringLiteral("-1"));
        QVERIFY(!f.record().halfAssistedTackle);
    }

    // A report kind enables its parts; unticking it disables them and keeps their ticks.
    void reportKindEnablesItsParts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("first");
        QTest::newRow("Offensive") << int(ReportOptions::Offensive) << int(ReportOptions::Rushing);
        QTest::newRow("Kicking") << int(ReportOptions::Kicking) << int(ReportOptions::Kickoff);
    }
    void reportKindEnablesItsParts()
    {
        QFETCH(int, kind);
        QFETCH(int, first);
        Fixture f;
        frmSorttype &d = f.dialog();
        d.chkStats[first + 1]->userClick();
        d.chkStats[kind]->userClick();
        for (int n = first; n < first + 4; ++n) {
            QVERIFY(!d.chkStats[n]->Enabled());
            QCOMPARE(d.chkStats[n]->Value(), n == first + 1 ? 0 : 1);
        }
        QVERIFY(d.chkStats[kind == 0 ? ReportOptions::Kickoff : ReportOptions::Rushing]->Enabled());
        d.chkStats[kind]->userClick();
        for (int n = first; n < first + 4; ++n)
            QVERIFY(d.chkStats[n]->Enabled());
    }

    // The list takes the types file without "DELETED" and without repeats; OK turns the
    // selection into the game-type text, the same again on a second showing, also after new
    // types were added to the file.
    void gameTypesFromTheSelection_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("types");
        QTest::newRow("none") << QStringList() << "ALL";
        QTest::newRow("two") << QStringList{"League", "Season"} << ":Season:League:";
        QTest::newRow("all") << QStringList{"ALL"} << ":ALL:";
    }
    void gameTypesFromTheSelection()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, types);
        Fixture f;
        const auto choose = [&](frmSorttype &d) {
            QCOMPARE(items(d.lstSortNames), (QStringList{"ALL", "Season", "Playoffs", "League"}));
            for (const QString &type : chosen)
                d.lstSortNames.setSelected(indexOf(d.lstSortNames, type), true);
            d.cmdOk.userClick();
        };
        QCOMPARE(f.show(choose), QStringLiteral("Ok"));
        QCOMPARE(f.record().gameTypes, types);

        QFile file(f.t.dataFolder() + QStringLiteral("types.dat"));
        QVERIFY(file.open(QIODevice::Append));
        file.write("Practice\r\n");
        file.close();
        QCOMPARE(f.show([](frmSorttype &d) { d.cmdOk_Click(); }), QStringLiteral("Ok"));
        QCOMPARE(f.record().gameTypes, types);
        QCOMPARE(f.record().gameTypeList, (QStringList{"ALL", "Season", "Playoffs", "League", "Practice"}));
    }

    // A click while the text reads "ALL" shows the clicked type; Clear empties the text and
    // the selection.
    void clickShowsTypeAndClearEmpties()
    {
        Fixture f;
        f.show([](frmSorttype &d) {
            d.txtSort.setText(QStringLiteral("ALL"));
            d.lstSortNames.userClick(2);
            QCOMPARE(d.txtSort.Text(), QStringLiteral("Playoffs:"));
            d.lstSortNames.setSelected(1, true);
            d.cmdAll.userClick();
            QCOMPARE(d.txtSort.Text(), QString());
            QCOMPARE(d.lstSortNames.SelCount(), 0);
            d.cmdOk_Click();
        });
        QCOMPARE(f.record().gameTypes, QStringLiteral("ALL"));
    }

    // A folder without a types file still shows the dialog, with "ALL" alone.
    void missingTypesFileStillShows()
    {
        Fixture f;
        QVERIFY(QFile::remove(f.t.dataFolder() + QStringLiteral("types.dat")));
        const QString answer = f.show([](frmSorttype &d) {
            QVERIFY(d.isVisible());
            QCOMPARE(items(d.lstSortNames), QStringList{"ALL"});
            d.cmdCancel_Click();
        });
        QCOMPARE(answer, QStringLiteral("cancel"));
    }

    // OK, Cancel and the close box each hide the dialog with their answer, and the choices
    // made reach the record either way.
    void closingStoresTheChoices_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("result");
        QTest::newRow("ok") << "ok" << "Ok";
        QTest::newRow("cancel") << "cancel" << "cancel";
        QTest::newRow("close box") << "close" << "cancel";
        QTest::newRow("escape") << "escape" << "cancel";
        QTest::newRow("double click") << "dblclick" << "Ok";
    }
    void closingStoresTheChoices()
    {
        QFETCH(QString, how);
        QFETCH(QString, result);
        Fixture f;
        f.record().dialogResult.clear();
        const QString answer = f.show([&](frmSorttype &d) {
            d.chkStats[ReportOptions::Percentages]->userClick();
            d.imgOptStats.at(15)->userClick();
            if (how == QLatin1String("ok"))
                d.cmdOk.userClick();
            else if (how == QLatin1String("cancel"))
                d.cmdCancel.userClick();
            else if (how == QLatin1String("close"))
                d.close();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.lstSortNames.userDblClick(1);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(answer, result);
        QCOMPARE(f.record().dialogResult, result);
        QCOMPARE(f.record().flags[ReportOptions::Percentages], 0);
        QCOMPARE(f.record().statPick[15], QStringLiteral("0"));
        QVERIFY(f.app().existing<frmSorttype>());
    }

    // OK shows the viewer's stat key exactly when abbreviated headings and the key are ticked.
    void okShowsTheStatKey_data()
    {
        QTest::addColumn<int>("abbreviated");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shown");
        QTest::newRow("both") << 1 << 1 << true;
        QTest::newRow("no key") << 1 << 0 << false;
        QTest::newRow("full headings") << 0 << 1 << false;
    }
    void okShowsTheStatKey()
    {
        QFETCH(int, abbreviated);
        QFETCH(int, key);
        QFETCH(bool, shown);
        Fixture f;
        f.show([&](frmSorttype &d) {
            d.chkStats[ReportOptions::Abbreviated]->setValue(abbreviated);
            d.chkStats[ReportOptions::StatKey]->setValue(key);
            d.cmdCancel.userClick();
        });
        // Cancel leaves the viewer alone: it is not even opened.
        QVERIFY(!LiveViewer(f.app()));
        f.show([&](frmSorttype &d) { d.cmdOk.userClick(); });
        frmListbox *viewer = LiveViewer(f.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->txtHeadings.Visible(), shown);
        QCOMPARE(viewer->munStatkey->Caption(),
                 shown ? QStringLiteral("&Hide Stat Descriptions") : QStringLiteral("&View Stat Descriptions"));
    }

    // Options set in the record while the dialog is hidden show when it comes up again.
    void showingLoadsFromTheRecord()
    {
        Fixture f;
        ReportOptions &o = StatFilterOptions(f.app());
        o.flags[ReportOptions::Defensive] = 0;
        o.enabled[ReportOptions::GroupCut] = false;
        o.nameColumnWidth = QStringLiteral(" 2400");
        f.show([](frmSorttype &d) {
            QCOMPARE(d.chkStats[ReportOptions::Defensive]->Value(), 0);
            QVERIFY(!d.chkStats[ReportOptions::GroupCut]->Enabled());
            QCOMPARE(d.lblGrid1.Caption(), QStringLiteral(" 2400"));
            d.cmdOk_Click();
        });
        QCOMPARE(f.record().nameColumnWidth, QStringLiteral(" 2400"));
    }

    // Box 0 stands for code 199; the yards switch changes which boxes show, not their ticks.
    void statBoxes()
    {
        Fixture f;
        frmSorttype &d = f.dialog();
        d.imgOptStats.at(0)->userClick();
        QCOMPARE(d.StatPick()[199], QStringLiteral("-1"));
        QCOMPARE(d.StatPick()[0], QString());
        QVERIFY(d.boxTicked(0));

        d.lblTabs_Click(1);
        QVERIFY(d.imgOptStats.at(5)->Visible() && !d.imgOptStats.at(10)->Visible());
        d.lblOptStats.at(2)->userClick();
        QCOMPARE(d.lblOptStats.at(2)->Caption(), QStringLiteral("Yards -"));
        QVERIFY(!d.imgOptStats.at(5)->Visible() && d.imgOptStats.at(10)->Visible());
        QVERIFY(!d.imgOptStats.at(202)->Visible() && d.imgOptStats.at(204)->Visible());
        QVERIFY(d.imgOptStats.at(28)->Visible()); // receiving has its own switch
        QCOMPARE(d.StatPick()[5], QStringLiteral("0"));
        d.lblOptStats.at(2)->userClick();
        QVERIFY(d.imgOptStats.at(5)->Visible() && !d.imgOptStats.at(10)->Visible());
    }

    // Choosing another report stores the shown one's options in its file and loads the
    // other's; choosing the first again brings its options back.
    void choosingAReportSwapsOptions()
    {
        Fixture f;
        frmSorttype &d = f.dialog();
        d.chkStats[ReportOptions::ShowCoaches]->userClick();
        d.cmbReports.userChoose(2);
        QCOMPARE(d.cmbReports.Tag(), QStringLiteral("Report2.INF"));
        QCOMPARE(d.lblStatOptions.Tag(), QStringLiteral("2"));
        ReportOptions stored;
        ReportOptionsFile file;
        QVERIFY(file.read(f.launch(QStringLiteral("PRINTOUT.INF")), stored));
        QCOMPARE(stored.flags[ReportOptions::ShowCoaches], 0);
        // No file yet: the options stay as they stand.
        QCOMPARE(d.chkStats[ReportOptions::ShowCoaches]->Value(), 0);

        d.chkStats[ReportOptions::ShowCoaches]->userClick();
        d.chkStats[ReportOptions::HideZero]->userClick();
        d.cmbReports.userChoose(0);
        QCOMPARE(d.chkStats[ReportOptions::ShowCoaches]->Value(), 0);
        QCOMPARE(d.chkStats[ReportOptions::HideZero]->Value(), 1);
        QVERIFY(file.read(f.launch(QStringLiteral("Report2.INF")), stored));
        QCOMPARE(stored.flags[ReportOptions::HideZero], 0);
        d.cmbReports.userChoose(2);
        QCOMPARE(d.chkStats[ReportOptions::HideZero]->Value(), 0);
    }

    // A report renamed "Report1" keeps a file of its own: the first report's file is not
    // touched by it. Cancelling a rename puts the old name back.
    void renamedReportKeepsItsOwnFile()
    {
        Fixture f;
        QVERIFY(QFile::copy(Data + QStringLiteral("printout.inf"), f.launch(QStringLiteral("PRINTOUT.INF"))));
        const QByteArray first = readBytes(f.launch(QStringLiteral("PRINTOUT.INF")));
        frmSorttype &d = f.dialog();
        d.cmbReports.userChoose(3);
        QCOMPARE(readBytes(f.launch(QStringLiteral("PRINTOUT.INF"))), first);

        d.cmbReports.setText(QStringLiteral("Report1"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to rename report heading Report4 to Report1 ?"));
        d.cmbReports_LostFocus();
        QCOMPARE(d.cmbReports.List(3), QStringLiteral("Report1"));
        d.chkStats[ReportOptions::ShowPoints]->userClick();
        d.cmbReports.userChoose(0);
        d.cmbReports.userChoose(3);
        QCOMPARE(d.cmbReports.Tag(), QStringLiteral("Report3.INF"));
        QCOMPARE(d.chkStats[ReportOptions::ShowPoints]->Value(), 0);
        ReportOptions first0;
        ReportOptionsFile file;
        QVERIFY(file.read(f.launch(QStringLiteral("PRINTOUT.INF")), first0));
        QCOMPARE(first0.flags[ReportOptions::ShowPoints], 1);

        d.cmbReports.setText(QStringLiteral("Scratch"));
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("to Scratch ?"));
        d.cmbReports_LostFocus();
        QCOMPARE(d.cmbReports.List(3), QStringLiteral("Report1"));
        QCOMPARE(d.cmbReports.Text(), QStringLiteral("Report1"));
    }

    // From the keyboard alone: Ctrl+Tab and Ctrl+PgDn show the next tab, Ctrl+Shift+Tab and
    // Ctrl+PgUp the one before, with the focus on the tab's first box; Tab walks the boxes and
    // Space ticks or unticks the one with the focus, its caption underlined, or flips the
    // "Yards +" / "Yards -" switch.
    void keyboardReachesTheStatTabs()
    {
        Fixture f;
        QList<int> tabs;
        bool firstBoxFocused = false, captionUnderlined = false, yardsSwitched = false;
        f.show([&](frmSorttype &d) {
            auto press = [](int key, Qt::KeyboardModifiers mods) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
            };
            d.activateWindow();
            if (!QTest::qWaitForWindowActive(&d))
                return;
            press(Qt::Key_Tab, Qt::ControlModifier);
            tabs << d.shownTab();
            firstBoxFocused = QApplication::focusWidget() == d.imgOptStats.at(0)->widget();
            press(Qt::Key_Space, Qt::NoModifier);                           // box 0: code 199
            press(Qt::Key_Tab, Qt::NoModifier);
            captionUnderlined = d.lblOptNames.at(1)->widget()->font().underline();
            press(Qt::Key_Space, Qt::NoModifier);                           // box 1
            for (int k = 0; k < 4 && QApplication::focusWidget() != d.lblOptStats.at(2)->widget(); ++k)
                press(Qt::Key_Tab, Qt::NoModifier);                         // to the "Yards +" switch
            press(Qt::Key_Space, Qt::NoModifier);
            yardsSwitched = d.lblOptStats.at(2)->Caption() == QLatin1String("Yards -")
                            && d.imgOptStats.at(10)->widget()->isVisible()
                            && !d.imgOptStats.at(5)->widget()->isVisible();
            press(Qt::Key_PageDown, Qt::ControlModifier);
            tabs << d.shownTab();
            press(Qt::Key_PageUp, Qt::ControlModifier);
            tabs << d.shownTab();
            press(Qt::Key_PageUp, Qt::ControlModifier);
            tabs << d.shownTab();
            press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            tabs << d.shownTab();
            d.cmdOk.userClick();
        });
        QCOMPARE(tabs, (QList<int>{1, 2, 1, 0, 4}));
        QVERIFY(firstBoxFocused);
        QVERIFY(captionUnderlined);
        QVERIFY(yardsSwitched);
        QCOMPARE(f.record().statPick[199], QStringLiteral("-1")); // unticked by default
        QCOMPARE(f.record().statPick[1], QStringLiteral("-1"));
    }

    // Enter in the report chooser after typing a name asks about the rename at once (the
    // dialog's tip tells the user to press Enter); the name, quotes and "&" included, is the
    // report's after the next start. Cancel keeps the old name.
    void enterRenamesTheReport_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain name") << QStringLiteral("Weekly") << true << QStringLiteral("Weekly");
        QTest::newRow("quotes and ampersand") << QStringLiteral("Coach \"Big\" & Co") << true
                                              << QStringLiteral("Coach \"Big\" & Co");
        QTest::newRow("cancelled") << QStringLiteral("Scratch") << false << QStringLiteral("Report1");
    }
    void enterRenamesTheReport()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QString, kept);
        Fixture f;
        f.t.prompts().answerMsg(confirm ? Answer::OK : Answer::Cancel,
                                QStringLiteral("OK to rename report heading Report1 to ") + typed + QStringLiteral(" ?"));
        QString shownAfterEnter;
        f.show([&](frmSorttype &d) {
            QLineEdit *edit = d.cmbReports.widget()->findChild<QLineEdit *>();
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
            shownAfterEnter = d.cmbReports.List(0);
            d.cmdOk.userClick();
        });
        QCOMPARE(f.t.prompts().messages().size(), 1);
        QCOMPARE(shownAfterEnter, kept);
        UnloadStatFilter(f.app());
        QCOMPARE(f.dialog().cmbReports.List(0), kept);
    }

    // An older file named after the report is read the first time; the report's own file is
    // written from then on.
    void olderFileIsReadOnce()
    {
        Fixture f;
        QVERIFY(QFile::copy(Data + QStringLiteral("printout.inf"), f.launch(QStringLiteral("Report0.INF"))));
        QFile names(f.launch(QStringLiteral("reports.dat")));
        QVERIFY(names.open(QIODevice::WriteOnly));
        names.write("Weekly\r\n");
        names.close();
        frmSorttype &d = f.dialog();
        QCOMPARE(d.chkStats[ReportOptions::KickReturns]->Value(), 1); // no PRINTOUT.INF yet
        d.cmbReports.userChoose(1);
        QVERIFY(QFile::remove(f.launch(QStringLiteral("PRINTOUT.INF"))));
        d.cmbReports.userChoose(0);
        QCOMPARE(d.chkStats[ReportOptions::KickReturns]->Value(), 2);
        QCOMPARE(d.cmbReports.Tag(), QStringLiteral("PRINTOUT.INF"));
    }

    // Unloading stores the shown report's options (as the record holds them) and the names;
    // the next use loads afresh and the next compile asks again.
    void unloadStoresOptionsAndNames()
    {
        Fixture f;
        f.show([](frmSorttype &d) { d.cmdOk_Click(); });
        StatFilterOptions(f.app()).flags[ReportOptions::GamesPlayed] = 0;
        f.record().filterAsked = QStringLiteral("Y");
        UnloadStatFilter(f.app());
        QVERIFY(!f.app().existing<frmSorttype>());
        QCOMPARE(f.record().filterAsked, QString());
        ReportOptions stored;
        ReportOptionsFile file;
        QVERIFY(file.read(f.launch(QStringLiteral("PRINTOUT.INF")), stored));
        QCOMPARE(stored.flags[ReportOptions::GamesPlayed], 0);
        QCOMPARE(readBytes(f.launch(QStringLiteral("reports.dat"))).count("\r\n"), 10);
        QCOMPARE(f.dialog().chkStats[ReportOptions::GamesPlayed]->Value(), 0);
        QCOMPARE(f.dialog().txtSort.Text(), QString());
    }

    // Emptying the kicked extra point shows its note once while the dialog stays loaded.
    void kickedPointNoteOnce()
    {
        Fixture f;
        frmSorttype &d = f.dialog();
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Note: Set the points for a kicked/run extra point"));
        d.txtInnings.setText(QString());
        d.txtInnings.setText(QStringLiteral("1"));
        d.txtInnings.setText(QString());
        QCOMPARE(f.t.prompts().messages().size(), 1);
    }

    // A team without its user stat names file is told to enter games; the dialog stays up.
    void missingUserStatNames()
    {
        Fixture f;
        f.app().record<TeamState>().TeamFileName = QStringLiteral("lions.tm");
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("You must enter game data before you can view stats."));
        QFile def(f.t.dataFolder() + QStringLiteral("lions.def"));
        f.show([](frmSorttype &d) {
            QVERIFY(d.isVisible());
            d.cmdOk_Click();
        });
        QVERIFY(def.open(QIODevice::WriteOnly));
        def.write("Weather\r\n");
        for (int k = 0; k < 21; ++k)
            def.write(QByteArray("Mine ") + QByteArray::number(k) + "\r\n");
        def.close();
        f.show([](frmSorttype &d) {
            QCOMPARE(d.lblUserDef[20]->Caption(), QStringLiteral("Mine 20"));
            d.cmdOk_Click();
        });
        QCOMPARE(f.record().userStatNames.value(4), QStringLiteral("Mine 4"));
    }

    // Each tab once on screen: it must fit 1280 x 800.
    void screenshots()
    {
        Fixture f;
        frmSorttype &d = f.dialog();
        QVERIFY(d.width() <= 1280 && d.height() <= 800);
        QVERIFY(QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots")));
        for (int tab = 0; tab < 5; ++tab) {
            d.lblTabs_Click(tab);
            QVERIFY(d.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/statfilter%1.png").arg(tab)));
        }
    }
};

#include "testmain.h"
BRINDLE_TEST(TestStatFilter)
#include "tst_statfilter.moc"
