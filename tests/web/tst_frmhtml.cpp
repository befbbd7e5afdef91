#include "reports/frmlistbox.h"
#include "reports/frmsorttype.h"
#include "reports/reportoptions.h"
#include "reports/reportsservice.h"
#include "shell/app.h"
#include "shell/frmcmndlg.h"
#include "shell/ports.h"
#include "team/teamfile.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "testfiles.h"
#include "testmain.h"
#include "web/frmhtml.h"
#include "web/htmloptions.h"
#include "web/webexportrun.h"
#include "web/webpages.h"
#include "platform/gridview.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QTest>

namespace {

void writeOptions(const QString &path, const HtmlOptions &options)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(HtmlOptionsFile::lines(options).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// The sample team with the viewer showing the report of `subject`.
frmListbox *openViewer(TestApp &t, const QString &subject)
{
    const QDir samples(QStringLiteral(SAMPLES_DIR));
    for (const QString &name : samples.entryList(QDir::Files))
        t.copyFixture(samples.filePath(name));
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = QStringLiteral("sample.tm");
    team.TeamStem = QStringLiteral("sample");
    team.DataFolder = t.dataFolder();
    team.lines.reset(60);
    TeamFile::readTeamFile(t.dataFolder() + QStringLiteral("sample.tm"), team.lines);
    StatFilterOptions(t.app()).filterAsked = QStringLiteral("Y");
    QString s = subject;
    t.app().service<ReportsPort>()->CompileStats(s, QStringLiteral("reg"), QStringLiteral("none"));
    return LiveViewer(t.app());
}

} // namespace

class TestFrmHtml : public QObject {
    Q_OBJECT
private slots:
    // The first load without html.dat: the alignment message, empty samples, "Font List"; the
    // unload writes the initial 40 lines.
    void firstLoadWritesTheInitialFile()
    {
        TestApp t;
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Setting the Initial HTML properties."));
        frmHTML &d = t.app().window<frmHTML>();
        QCOMPARE(d.cmbFonts[0]->Text(), QStringLiteral("Font List"));
        QCOMPARE(d.cmbFonts[1]->Text(), QString());
        QCOMPARE(d.lblFont.Caption(), QStringLiteral("Sample Heading"));
        QCOMPARE(d.Grid1[1]->model().textMatrix(0, 0), QString());
        QCOMPARE(d.editingTarget(), QStringLiteral("1"));
        QCOMPARE(d.cmbFonts[1]->ListCount(), 19);
        t.app().record<HtmlOptionsScript>().steps.push_back([](frmHTML &w) { w.Command1[1]->userClick(); });
        QCOMPARE(d.showModal(), QStringLiteral("0"));
        d.unload();
        QCOMPARE(readBytes(t.launchFolder() + QStringLiteral("html.dat")),
                 readBytes(QStringLiteral(TEST_DATA_DIR "/html_first.dat")));
    }

    // A heading font changed and then Cancel: the caller gets "0", the font is kept.
    void cancelKeepsTheEdits()
    {
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        QCOMPARE(d.editingTarget(), QStringLiteral("Label"));
        d.show();
        d.Label1[1]->userClick();
        QCOMPARE(d.editingTarget(), QStringLiteral("1"));
        const int serif = d.cmbFonts[0]->AddItem(QStringLiteral("Serif Sample"));
        d.cmbFonts[0]->userChoose(serif);
        t.app().record<HtmlOptionsScript>().steps.push_back([](frmHTML &w) { w.Command1[1]->userClick(); });
        QCOMPARE(d.showModal(), QStringLiteral("0"));
        d.unload();
        const HtmlOptionsRead read = HtmlOptionsFile::read(t.launchFolder() + QStringLiteral("html.dat"));
        QVERIFY(read.complete);
        QCOMPARE(read.options.heading.fontName, QStringLiteral("Serif Sample"));
        QCOMPARE(t.app().window<frmHTML>().options().heading.fontName, QStringLiteral("Serif Sample"));
    }

    // The font list names each family once, by the name a browser knows: a family of two
    // foundries came twice with the foundry in brackets ("Nimbus Sans [urw]"), and a page
    // styled with such a name showed neither the font nor, its rule voided, the rest.
    void fontListNamesEachFamilyOnce()
    {
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        QStringList listed;
        for (int k = 0; k < d.cmbFonts[0]->ListCount(); ++k)
            listed << d.cmbFonts[0]->List(k);
        const QRegularExpression foundry(QStringLiteral("\\[.*\\]"));
        for (const QString &name : listed) {
            QVERIFY2(!name.contains(foundry), qPrintable(name));
            QCOMPARE(listed.count(name), 1);
        }
        // Every family is there, by its own name.
        for (QString family : QFontDatabase::families()) {
            family.remove(QRegularExpression(QStringLiteral("\\s*\\[.*\\]\\s*$")));
            QVERIFY2(listed.contains(family), qPrintable(family));
        }
        // A family chosen for the headings is the one the page's style names.
        const QString family = QFontDatabase::families().value(0).remove(QRegularExpression(QStringLiteral("\\s*\\[.*$")));
        d.show();
        d.Label1[1]->userClick();
        d.cmbFonts[0]->userChoose(int(listed.indexOf(family)));
        QCOMPARE(d.options().heading.fontName, family);
        const QStringList head = webPageHead(d.options(), {QStringLiteral("Hawks"), QStringLiteral("2026"), QString()}, false);
        QVERIFY(head.filter(QStringLiteral(".SG ")).value(0).contains(QStringLiteral("font-family: ") + family + QLatin1Char(';')));
    }

    // The toolbar's alignment acts on the first column or on the others, as the clicked cell
    // says; a click on the page label shows its size rounded.
    void alignmentFollowsTheClickedColumn()
    {
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        QCOMPARE(d.cmbFonts[1]->Text(), QStringLiteral("8"));
        GridModel &heading = d.Grid1[1]->model();
        heading.setCol(0);
        d.Grid1_Click(1);
        d.Align3D1[1]->userClick();
        QCOMPARE(d.options().heading.firstAlignment, 1);
        QCOMPARE(d.options().heading.otherAlignment, 2);
        QCOMPARE(d.cmbFonts[1]->Text(), QStringLiteral("7"));
        heading.setCol(3);
        d.Grid1_Click(1);
        QVERIFY(d.Align3D1[2]->Value());
        d.Align3D1[0]->userClick();
        QCOMPARE(d.options().heading.otherAlignment, 0);
        QCOMPARE(d.options().heading.firstAlignment, 1);
        QCOMPARE(heading.colAlignment(9), 0);
        QCOMPARE(d.options().stat, HtmlOptions().stat);
    }

    // Without the stat viewer, on the first load or after it, every cell of both samples
    // shows, so that a click can pick the first column or the others.
    void samplesShowEveryCell_data()
    {
        QTest::addColumn<bool>("firstLoad");
        QTest::newRow("first load") << true;
        QTest::newRow("options stored") << false;
    }
    void samplesShowEveryCell()
    {
        QFETCH(bool, firstLoad);
        TestApp t;
        if (firstLoad)
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Setting the Initial HTML properties."));
        else
            writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        d.show();
        for (int k = 0; k < 2; ++k) {
            GridView &grid = *d.Grid1[k];
            grid.sync();
            const QRect area(0, 0, grid.widthTwips(), grid.heightTwips());
            for (int r = 0; r < grid.model().rows(); ++r)
                for (int c = 0; c < 10; ++c) {
                    const QRect cell = grid.cellRectTwips(r, c);
                    QVERIFY2(!cell.isNull() && area.contains(cell), qPrintable(QStringLiteral("%1 %2 %3").arg(k).arg(r).arg(c)));
                }
        }
    }

    // The colour buttons open the colour dialog titled with what is being set; OK takes the
    // colour into that element, Cancel changes nothing.
    void colorDialogSaysWhatIsSet_data()
    {
        QTest::addColumn<int>("element"); // -1 the page label, 0 the stats sample, 1 the headings
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("label fonts") << -1 << 0 << "Set Color for Page Label Fonts";
        QTest::newRow("page background") << -1 << 1 << "Set Color for Page Background";
        QTest::newRow("heading fonts") << 1 << 0 << "Set Color for Heading Fonts";
        QTest::newRow("heading background") << 1 << 1 << "Set Color for Heading Background";
        QTest::newRow("stats fonts") << 0 << 0 << "Set Color for Stats Fonts";
        QTest::newRow("stats background") << 0 << 1 << "Set Color for Stats Background";
    }
    void colorDialogSaysWhatIsSet()
    {
        QFETCH(int, element);
        QFETCH(int, button);
        QFETCH(QString, title);
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        d.show();
        if (element < 0)
            d.Label3.userClick();
        else
            d.Label1[size_t(element)]->userClick();
        const auto colorSet = [&] {
            const HtmlOptions &o = d.options();
            const HtmlSample &s = element < 0 ? o.label : element == 1 ? o.heading : o.stat;
            return button == 0 ? s.foreColor : s.backColor;
        };
        const qint32 before = colorSet();
        t.prompts().answerColor(std::nullopt);
        d.GroupColor[size_t(button)]->userClick();
        QCOMPARE(t.prompts().shown().last().kind, ScriptedPrompts::Kind::Color);
        QCOMPARE(t.prompts().shown().last().title, title);
        QCOMPARE(colorSet(), before);

        t.prompts().answerColor(QColor(0x12, 0x34, 0x56));
        d.GroupColor[size_t(button)]->userClick();
        QCOMPARE(t.prompts().shown().last().title, title);
        // Stored as the colour value keeps it: blue, green, red from the high byte down.
        QCOMPARE(colorSet(), qint32(0x563412));
        d.hide();
    }

    void borderSizeShowsGridLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("no number") << "thick" << 0;
    }
    void borderSizeShowsGridLines()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        d.txtBorder[0]->setText(QStringLiteral("1"));
        d.txtBorder[0]->setText(text);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(d.Grid1[k]->model().gridLines(), width > 0);
            if (width > 0)
                QCOMPARE(d.Grid1[k]->model().gridLineWidth(), width);
        }
        QCOMPARE(d.options().borderSize, text);
    }

    // Ticking the script ticks the styles; the styles can be unticked alone.
    void sortScriptNeedsStyles()
    {
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        d.chkSort.userClick();
        d.chkClass.userClick();
        QCOMPARE(d.options().useStyles, 0);
        QCOMPARE(d.options().sortScript, 0);
        d.chkSort.userClick();
        QCOMPARE(d.options().useStyles, 1);
        d.chkClass.userClick();
        QCOMPARE(d.options().useStyles, 0);
        QCOMPARE(d.options().sortScript, 1);
    }

    // The name of a player's page from his key, the back link to the team page; a stored name
    // stays. The samples take the viewer's heading, cells and widths.
    void fileNameAndSamplesFromTheViewer()
    {
        TestApp t;
        frmListbox *viewer = openViewer(t, QStringLiteral("Marcus Bell"));
        QVERIFY(viewer);
        HtmlOptions options;
        options.fileName.clear();
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), options);
        viewer->txtStats[2]->setText(QStringLiteral("Season Stats for Marcus Bell\r\n"));
        frmHTML &d = t.app().window<frmHTML>();
        QCOMPARE(d.txtFileName.Text(), QStringLiteral("sample1.htm"));
        QCOMPARE(d.txtLink.Text(), QStringLiteral("sample.htm"));
        QCOMPARE(d.lblFont.Caption(), QStringLiteral("Season Stats ..."));
        const GridModel &shown = viewer->GridStats.model();
        QCOMPARE(d.Grid1[1]->model().textMatrix(0, 1), shown.textMatrix(0, 1));
        QCOMPARE(d.Grid1[0]->model().textMatrix(0, 1), shown.textMatrix(1, 1));
        QCOMPARE(d.Grid1[0]->model().colWidth(0), shown.colWidth(0));
        d.unload();

        // A key that is no plain name names no page.
        TeamLines &lines = t.app().record<TeamState>().lines;
        for (int k = 3; k <= lines.TeamLineCount; ++k)
            if (lines.PlayerNames[k] == QLatin1String("Marcus Bell"))
                lines.setKey(k, QStringLiteral("../1"));
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), options);
        QCOMPARE(t.app().window<frmHTML>().txtFileName.Text(), QString());
        t.app().window<frmHTML>().unload();

        options.fileName = QStringLiteral("kept.htm");
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), options);
        QCOMPARE(t.app().window<frmHTML>().txtFileName.Text(), QStringLiteral("kept.htm"));
        t.app().window<frmHTML>().unload();

        // An "&" in the heading shows as itself in the sample.
        viewer->txtStats[2]->setText(QStringLiteral("Hawks & Co Stats for Marcus Bell\r\n"));
        QCOMPARE(Control::shownCaption(t.app().window<frmHTML>().lblFont.Caption()),
                 QStringLiteral("Hawks & Co Stats ..."));
    }

    // The back link's target is picked in the program's own file dialog, from the work folder,
    // and named from the page file's folder as an address: the pages go up to a web site, where
    // the picked file's place on this disk ("/home/coach/team.htm") led nowhere.
    void backLinkTarget_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("target");
        QTest::newRow("beside the page, no folder typed") << "stats.htm" << "" << "team.htm" << "team.htm";
        QTest::newRow("beside the page, its folder typed") << "@site/stats.htm" << "site/" << "main.htm" << "main.htm";
        QTest::newRow("a folder typed within the data folder") << "site/stats.htm" << "site/" << "main.htm"
                                                               << "main.htm";
        QTest::newRow("above the page") << "@site/stats.htm" << "" << "team.htm" << "../team.htm";
        QTest::newRow("beside the page, in another folder") << "@site/stats.htm" << "old/" << "team.htm"
                                                            << "../old/team.htm";
        QTest::newRow("marks of an address") << "stats.htm" << "" << "hawks#1.htm" << "hawks%231.htm";
    }
    void backLinkTarget()
    {
        QFETCH(QString, page);
        QFETCH(QString, folder);
        QFETCH(QString, picked);
        QFETCH(QString, target);
        TestApp t;
        t.app().record<TeamState>().DataFolder = t.dataFolder();
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        d.show();
        QVERIFY(!d.txtLink.Visible());
        cancelFileDialog(t);
        d.Image1.userClick();
        QVERIFY(d.txtLink.Visible());
        QCOMPARE(d.txtLink.Text(), QStringLiteral("index.htm"));
        d.txtFileName.setText(page.replace(QLatin1Char('@'), t.dataFolder()));
        QDir().mkpath(t.dataFolder() + folder);
        answerFileDialog(t, t.dataFolder() + folder, picked);
        d.Image1.userClick();
        QCOMPARE(d.txtLink.Text(), target);
        QCOMPARE(d.options().backLinkTarget, target);
        // Picked again, the dialog proposes the file's own name, which it takes as it stands.
        QString proposed;
        t.app().record<FileDialogScript>().steps.push_back([&proposed](frmCmnDlg &dlg) {
            proposed = dlg.txtOpenFile.Text();
            dlg.cmdOpenOK.userClick();
        });
        d.Image1.userClick();
        QCOMPARE(proposed, picked);
        QCOMPARE(d.txtLink.Text(), target);
        d.txtLink_DblClick();
        QVERIFY(!d.txtLink.Visible());
        d.hide();
    }

    // Browse opens the save dialog on the page file's name as it stands: the dialog gives the
    // name it proposes the extension of the filter's first pattern, and "*.htm*" made it
    // "stats.htm*".
    void browseProposesTheNameAsItStands_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("htm") << "stats.htm";
        QTest::newRow("html") << "stats.html";
        QTest::newRow("HTM") << "stats.HTM";
        QTest::newRow("no extension") << "stats";
    }
    void browseProposesTheNameAsItStands()
    {
        QFETCH(QString, name);
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        const QString typed = t.dataFolder() + QStringLiteral("pages/") + name;
        d.txtFileName.setText(typed);
        t.prompts().answerSave(QString());
        d.Command2.userClick();
        QCOMPARE(d.txtFileName.Text(), typed);
        const FileDialogRequest request = t.prompts().shown().last().dialog;

        // The same request in the real dialog, as the user sees it.
        QString proposed;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    proposed = edit->text();
                dialog->reject();
            }
        });
        poll.start(10);
        QtPrompts real;
        QVERIFY(real.saveFile(request).cancelled);
        QCOMPARE(proposed, name);
    }

    // A page file picked by Browse in a folder named with letters beyond Windows-1252 is the
    // file name of the next opening; a folder the code page names keeps html.dat as it was.
    void browsedPageOfAnyFolderComesBack_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("code page letters") << QString::fromUtf8("Mönchengladbach") << false;
        QTest::newRow("polish") << QString::fromUtf8("Łódź Lions") << true;
    }
    void browsedPageOfAnyFolderComesBack()
    {
        QFETCH(QString, folder);
        QFETCH(bool, utf8);
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        QVERIFY(QDir().mkpath(t.dataFolder() + folder));
        const QString page = t.dataFolder() + folder + QStringLiteral("/stats.htm");
        frmHTML &d = t.app().window<frmHTML>();
        t.prompts().answerSave(page);
        t.app().record<HtmlOptionsScript>().steps.push_back([](frmHTML &w) {
            w.Command2.userClick();
            w.Command1[0]->userClick();
        });
        QCOMPARE(d.showModal(), QStringLiteral("1"));
        d.unload();

        frmHTML &again = t.app().window<frmHTML>();
        QCOMPARE(again.txtFileName.Text(), page);
        QCOMPARE(again.options().fileName, page);
        QCOMPARE(t.prompts().pending(), 0);
        again.unload();
        QCOMPARE(readBytes(t.launchFolder() + QStringLiteral("html.dat")).startsWith("\xEF\xBB\xBF"), utf8);
    }

    // The hover line, the help text and how the dialog looks.
    void hoverHelpAndLook()
    {
        TestApp t;
        frmListbox *viewer = openViewer(t, QStringLiteral("TEAM"));
        QVERIFY(viewer);
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmHTML &d = t.app().window<frmHTML>();
        d.txtFileName.onMouseMove(0, 0, 10, 10);
        QCOMPARE(d.lblStatus.Caption(), QStringLiteral("Enter a file name.  Must end in .HTM"));
        d.chkHyperLink[2]->onMouseMove ? d.chkHyperLink[2]->onMouseMove(0, 0, 1, 1) : void();
        QCOMPARE(d.lblStatus.Caption(), QStringLiteral("Enter a file name.  Must end in .HTM"));
        QCOMPARE(frmHTML::helpText().count(QStringLiteral("\r\r")), 6);

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(d.screen()->availableGeometry().contains(d.frameGeometry()));
        // Every control lies inside the face.
        for (QWidget *w : d.findChildren<QWidget *>())
            if (w->isVisible() && w->parentWidget() == &d)
                QVERIFY2(d.rect().contains(w->geometry()), qPrintable(w->objectName()));
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        d.grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/web_frmhtml.png"));
        d.hide();
    }

    // Make HTML Files over a report wider than the sample box (the sample team's offence): the
    // samples take its first columns and show their rows, the columns past the box cut off.
    // A scroll bar at the foot of the one-row heading sample covered its headings, and the stat
    // sample showed half of its second row between two scroll bars.
    void samplesOfAWideReportShowTheirRows()
    {
        TestApp t;
        writeOptions(t.launchFolder() + QStringLiteral("html.dat"), HtmlOptions());
        frmListbox *viewer = openViewer(t, QStringLiteral("TEAM"));
        QVERIFY(viewer);
        // The names column as wide as a long name makes it on a screen.
        viewer->GridStats.model().setColWidth(0, 2400);
        installWebSubsystem(t.app());
        QStringList shown, scrolling;
        int wider = 0;
        t.app().record<HtmlOptionsScript>().steps.push_back([&](frmHTML &d) {
            for (int k = 0; k < 2; ++k) {
                GridView &g = *d.Grid1[size_t(k)];
                g.sync();
                int width = 0;
                for (int c = 0; c < g.model().cols(); ++c)
                    width += g.model().colWidth(c);
                wider += width > g.widthTwips() ? 1 : 0;
                shown << g.model().textMatrix(0, 0);
                for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
                    if (g.scrollBar(o)->isVisible())
                        scrolling << QStringLiteral("Grid1(%1) %2").arg(k).arg(o == Qt::Horizontal ? "foot" : "side");
            }
            d.Command1[1]->userClick();
        });
        viewer->mnuWebsite[0]->userClick();
        QCOMPARE(shown, QStringList({QStringLiteral("Marcus Bell"), QStringLiteral("Player")}));
        // The report is wider than both samples, or the check proves nothing.
        QCOMPARE(wider, 2);
        QVERIFY2(scrolling.isEmpty(), qPrintable(scrolling.join(QStringLiteral(", "))));
    }
};

BRINDLE_TEST(TestFrmHtml)
#include "tst_frmhtml.moc"
