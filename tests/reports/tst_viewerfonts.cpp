/*
 * Checks the font, alignment, spacing and column width tools of the report window, mostly on the
 * eight-column report wide.sts. A typical test opens the window in a new TestApp, loads the
 * report, picks a target through setTarget, works a list, button or menu item, and then reads the
 * grid model and the heading and key boxes. Expected widths come from fittedWidth, which measures
 * the texts itself instead of asking the window. Replies to the font dialog and the message box
 * are queued through t.prompts() before the step that opens them.
 */
#include "reports/frmlistbox.h"
#include "reports/reportoptions.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "viewerfixture.h"

#include <QDir>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cmath>

using namespace viewerfixture;

namespace {

// The two literals are joined at compile time, so the build must define TEST_DATA_DIR as a quoted
// string.
const QString Own = QStringLiteral(TEST_DATA_DIR "/viewerfonts/");

// The width a fitted column must have: its widest text in the grid's font, plus the spacing on
// both sides.
int fittedWidth(const GridModel &g, int col, int spacing)
{
    // Built from the model's own font properties at the time of the call, so a test that changes
    // the font must ask for the expected width afterwards.
    QFont font(g.fontName());
    font.setPointSizeF(g.fontSize());
    font.setBold(g.fontBold());
    font.setItalic(g.fontItalic());
    const QFontMetricsF metrics(font);
    int widest = 0;
    // Row 0 is measured too, so a long heading can decide the width. Each advance in pixels is
    // multiplied by 15 to give twips and rounded up; a text of 40.5 pixels counts as 608. Empty
    // texts leave widest at 0, and the result is then twice the spacing.
    for (int r = 0; r < g.rows(); ++r)
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(g.textMatrix(r, col)) * 15)));
    return widest + 2 * spacing;
}

// A snapshot of all column widths by value, so that one comparison before and after a step shows
// whether any column moved.
QList<int> widths(const GridModel &g)
{
    QList<int> out;
    for (int c = 0; c < g.cols(); ++c)
        out << g.colWidth(c);
    return out;
}

// A status window that was never created counts as not shown, hence the test for null first.
bool progressShown(TestApp &t)
{
    const frmStatus *box = t.app().existing<frmStatus>();
    return box && box->isVisible();
}

// The Tag of the third heading box tells the font and alignment tools what to act on: "ON" means
// the heading boxes, "Head" the key box, and "" or "OFF" the grid. Setting it here takes the place
// of moving the focus.
void setTarget(frmListbox &w, const QString &focus)
{
    w.txtStats[2]->setTag(focus);
}

} // namespace

// Each test function makes its own TestApp, so fonts, spacing and options changed in one do not
// reach the next.
class TestViewerFonts : public QObject {
    Q_OBJECT
private slots:
    void loadingFitsEveryHeadingWhole()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.cols(), 8);
        for (int c = 0; c < g.cols(); ++c)
            QCOMPARE(g.colWidth(c), fittedWidth(g, c, 40));
        // The long heading decides its column, the long name its own.
        QVERIFY(g.colWidth(3) > g.colWidth(1));
        // Both texts have to be long enough in the report file for this to prove anything: the
        // heading in column 3 and a name in column 0.
        QVERIFY(g.colWidth(0) > 1750);
        // Widths are no edit of the report.
        QVERIFY(!w.ReportEdited());
        QVERIFY(w.GridStats.isVisibleTo(&w));
        QVERIFY(!progressShown(t));
        // Fitting moves the current cell as it measures and leaves it at the bottom of the last
        // column done. oneColumnOrAll sees the same after fitting column 3 alone.
        QCOMPARE(g.row(), g.rows() - 1);
        QCOMPARE(g.col(), g.cols() - 1);
    }

    void loadingWithATeamFitsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("autoAdjust");
        QTest::newRow("auto adjust off") << false;
        QTest::newRow("auto adjust on") << true;
    }
    void loadingWithATeamFitsOnlyWhenAsked()
    {
        QFETCH(bool, autoAdjust);
        TestApp t;
        openTeam(t);
        // The options go in before the report is loaded, because the fit in question takes place
        // during loading. The test above opens no team and sets no option, yet its columns are
        // fitted.
        t.app().record<ReportOptions>().flags[ReportOptions::AutoAdjust] = autoAdjust ? 1 : 0;
        t.app().record<ReportOptions>().flags[ReportOptions::Abbreviated] = 0;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        const GridModel &g = w.GridStats.model();
        // With the option off, column 3 keeps the 525 twips it gets from loading; with it on, the
        // width is measured with 40 twips on each side.
        QCOMPARE(g.colWidth(3), autoAdjust ? fittedWidth(g, 3, 40) : 525);
    }

    // Every text is measured; the spacing item n adds 9 n twips on each side.
    void emptyColumnIsTwiceTheSpacing_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("width");
        // Before any choice the spacing is 40 twips a side, so the empty column gets 80, although
        // item 4 is the one marked. Choosing item 4 gives 9 * 4 = 36 a side and therefore 72.
        QTest::newRow("no item chosen") << 0 << 80;
        QTest::newRow("10") << 1 << 18;
        QTest::newRow("40") << 4 << 72;
        QTest::newRow("90") << 9 << 162;
    }
    void emptyColumnIsTwiceTheSpacing()
    {
        QFETCH(int, item);
        QFETCH(int, width);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        // The heading cell is emptied as well; left in place, its text would set the width and the
        // spacing could not be read off alone.
        for (int r = 0; r < g.rows(); ++r)
            g.setTextMatrix(r, 7, QString());
        if (item > 0)
            w.mnuSpacing[item]->userClick();
        w.AutoSizeStatGrid(7);
        QCOMPARE(g.colWidth(7), width);
        // Exactly one of the nine items may be marked, and item 4 stands in when nothing was
        // chosen.
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(w.mnuSpacing[k]->Checked(), k == (item > 0 ? item : 4));
    }

    void oneColumnOrAll()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        // A common width of 300 makes it plain which columns a later call has touched.
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 300);
        g.setColWidth(5, 0); // hidden

        // A number above 0 fits that column alone. 0 goes through all columns, as
        // cancelKeepsTheColumnsNotYetFitted uses it, so the name column cannot be asked for by
        // itself this way.
        w.AutoSizeStatGrid(3);
        QList<int> expected(g.cols(), 300);
        expected[3] = fittedWidth(g, 3, 40);
        expected[5] = 0;
        QCOMPARE(widths(g), expected);
        QCOMPARE(g.row(), g.rows() - 1);
        QCOMPARE(g.col(), 3);

        // The toolbar button fits all, the name column and the hidden one included, and
        // comes up again.
        w.AutoAdjust3D1.userClick();
        QVERIFY(!w.AutoAdjust3D1.Value());
        for (int c = 0; c < g.cols(); ++c)
            QCOMPARE(g.colWidth(c), fittedWidth(g, c, 40));
        QVERIFY(g.colWidth(5) > 0);

        // The column is spoiled again first, otherwise the width left by the button would let the
        // menu check pass without any work done.
        g.setColWidth(2, 300);
        w.mnuAutoAdjust->userClick();
        QCOMPARE(g.colWidth(2), fittedWidth(g, 2, 40));
    }

    void cancelKeepsTheColumnsNotYetFitted()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 300);
        // The user presses Cancel while column 2 is being fitted.
        g.onRowColChange = [&] {
            if (g.col() == 1)
                QMetaObject::invokeMethod(
                    &w, [&] { t.app().window<frmStatus>().cmdCancelit_Click(); }, Qt::QueuedConnection);
        };
        w.AutoSizeStatGrid(0);
        // The callback holds references to locals of this test, so it is taken off as soon as the
        // fit is over.
        g.onRowColChange = nullptr;
        QCOMPARE(g.colWidth(0), fittedWidth(g, 0, 40));
        QCOMPARE(g.colWidth(1), fittedWidth(g, 1, 40));
        for (int c = 2; c < g.cols(); ++c)
            QCOMPARE(g.colWidth(c), 300);
        // The request must be used up when the fit ends; if it stayed set, the next work that asks
        // for it would find itself cancelled from the start. The progress window goes away and the
        // grid comes back just as after a full run.
        QVERIFY(!CancelRequested(t.app()));
        QVERIFY(!progressShown(t));
        QVERIFY(w.GridStats.isVisibleTo(&w));
        QVERIFY(t.prompts().shown().isEmpty());
    }

    void fontListsChangeTheTarget_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("heading") << "ON";
        QTest::newRow("key") << "Head";
        QTest::newRow("grid") << "";
        // A second value that means the grid: whatever is neither "ON" nor "Head" is expected to
        // act on it.
        QTest::newRow("grid after opening") << "OFF";
    }
    void fontListsChangeTheTarget()
    {
        QFETCH(QString, focus);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        setTarget(w, focus);
        for (int c = 0; c < g.cols(); ++c)
            g.setColWidth(c, 300);
        const QList<int> before = widths(g);
        ComboBox &names = *w.cmbFonts[0];
        QVERIFY(names.ListCount() > 0);
        // The checks below compare in both directions: the target must have the name and the
        // others must not. That needs a name that no box and not the grid has yet, and the last
        // entry of the list is taken for it.
        const int pick = names.ListCount() - 1;
        const QString name = names.List(pick);
        names.userChoose(pick);

        const bool heading = focus == "ON", key = focus == "Head", grid = !heading && !key;
        for (auto &box : w.txtStats)
            QCOMPARE(box->FontName() == name, heading);
        QCOMPARE(w.txtHeadings.FontName() == name, key);
        QCOMPARE(g.fontName() == name, grid);
        // A name refits nothing.
        QCOMPARE(widths(g), before);

        // 330 marks row 1, so an untouched grid can be told from one whose rows were set anew.
        g.setRowHeight(1, 330);
        ComboBox &sizes = *w.cmbFonts[1];
        QCOMPARE(sizes.ListCount(), 19);
        sizes.userChoose(sizes.ListCount() - 1); // 24
        for (auto &box : w.txtStats)
            QCOMPARE(box->FontSize() == 24, heading);
        QCOMPARE(w.txtHeadings.FontSize() == 24, key);
        QCOMPARE(g.fontSize() == 24, grid);
        // A grid size refits every column, makes the rows as high as the size needs and gives
        // the heading row the height of row 1.
        const int lineTwips = int(std::ceil(QFontMetricsF(QFont(g.fontName(), 24)).height() * 15));
        QCOMPARE(g.rowHeight(1) >= lineTwips, grid);
        QCOMPARE(g.rowHeight(0) == g.rowHeight(1), grid);
        QCOMPARE(g.rowHeight(1) == 330, !grid);
        QCOMPARE(g.colWidth(2) == fittedWidth(g, 2, 40), grid);
        // Only the grid as target may move the widths; a size for the heading or the key leaves
        // all of them at 300.
        QCOMPARE(widths(g) == before, !grid);
        QVERIFY(!w.AutoAdjust3D1.Value());
    }

    // A larger grid font is not cut at the top and bottom of its rows: the size list, the Fonts
    // dialog and the next report loaded make every row as high as the font needs; a smaller
    // font gives the rows their first height back.
    void rowsFollowTheGridFont()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        setTarget(w, "");
        // Reads the font on every call, so the same lambda gives the need of the small font first
        // and of the large one later.
        auto lineTwips = [&g] {
            QFont font(g.fontName());
            font.setPointSizeF(g.fontSize());
            font.setBold(g.fontBold());
            font.setItalic(g.fontItalic());
            return int(std::ceil(QFontMetricsF(font).height() * 15));
        };
        auto everyRow = [&g](int height) {
            for (int r = 0; r < g.rows(); ++r)
                if (g.rowHeight(r) != height)
                    return false;
            return true;
        };
        // The height that belongs to the opening font, kept for the last check, where the rows
        // must return to it exactly.
        const int first = g.rowHeight(1);
        QVERIFY(first >= lineTwips());

        ComboBox &sizes = *w.cmbFonts[1];
        sizes.userChoose(sizes.ListCount() - 1); // 24
        const int tall = g.rowHeight(1);
        QVERIFY2(tall >= lineTwips() && tall > first, qPrintable(QString::number(tall)));
        QVERIFY(everyRow(tall));

        loadReport(t, w, "wide.sts", Own); // the next report keeps the font and its rows
        QCOMPARE(g.fontSize(), 24.0);
        QVERIFY(everyRow(tall));

        FontChoice f;
        f.name = g.fontName();
        // 9 is the size the grid opens with, so going back to it from 24 must bring back the
        // height in first and not just any height that fits.
        f.size = 9;
        t.prompts().answerFont(f);
        w.mnuChangeFonts->userClick();
        QCOMPARE(g.fontSize(), 9.0);
        QVERIFY(everyRow(first));
    }

    void aSizeTheTargetRefusesIsReported_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("heading") << "ON";
        QTest::newRow("grid") << "";
    }
    void aSizeTheTargetRefusesIsReported()
    {
        QFETCH(QString, focus);
        TestApp t;
        frmListbox &w = openViewer(t);
        setTarget(w, focus);
        // The name is part of the expected message, so it is fixed here; the quiet setter is used
        // so that only the size chosen below sets off a change.
        w.cmbFonts[0]->setTextQuiet("Arial");
        // "big" is no number, so no target can take it as a size. AddItem gives back the index of
        // the new entry, which the choice below needs.
        const int bad = w.cmbFonts[1]->AddItem("big");
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Problems trying to display font Arial size big\fPlease make another selection"));
        w.cmbFonts[1]->userChoose(bad);
        // Nothing pending means that the expected message did come up and took its reply.
        QCOMPARE(t.prompts().pending(), 0);
        QCOMPARE(t.prompts().shown().last().style, int(Mb::Exclamation));
        // Whichever target was set, both the grid and the heading must still have their opening
        // size.
        QCOMPARE(w.GridStats.model().fontSize(), 9.0);
        QCOMPARE(w.txtStats[0]->FontSize(), 9.0);
    }

    void styleButtonsSetTheTarget_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("style");
        // Three targets by three styles make nine rows. The empty target is written as "grid" in
        // the row name, so the last one reads "grid 2".
        for (const char *focus : {"ON", "Head", ""})
            for (int style = 0; style < 3; ++style)
                QTest::addRow("%s %d", *focus ? focus : "grid", style) << focus << style;
    }
    void styleButtonsSetTheTarget()
    {
        QFETCH(QString, focus);
        QFETCH(int, style);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        setTarget(w, focus);
        const QList<int> before = widths(g);
        // The order must match the style numbers that of and ofGrid read: 0 bold, 1 italic, 2
        // underline.
        RibbonButton *buttons[] = {&w.FontBold3D1, &w.FontItalic3D1, &w.FontUnderline3D1};
        auto of = [style](const Control &c) {
            return style == 0 ? c.FontBold() : style == 1 ? c.FontItalic() : c.FontUnderline();
        };
        auto ofGrid = [&] { return style == 0 ? g.fontBold() : style == 1 ? g.fontItalic() : g.fontUnderline(); };
        // The heading and the key start bold: a press sets a style, the next takes it away.
        const bool headingBefore = of(*w.txtStats[0]), keyBefore = of(w.txtHeadings), gridBefore = ofGrid();
        // Ends with the button in, so the target must have the style at the end even if it had it
        // at the start, as the bold heading does.
        buttons[style]->setValue(true);
        buttons[style]->setValue(false);
        buttons[style]->setValue(true);
        for (auto &box : w.txtStats)
            QCOMPARE(of(*box), focus == "ON" ? true : headingBefore);
        QCOMPARE(of(w.txtHeadings), focus == "Head" ? true : keyBefore);
        QCOMPARE(ofGrid(), focus.isEmpty() ? true : gridBefore);
        // A style may make the texts wider, but unlike a new grid size it does not refit the
        // columns.
        QCOMPARE(widths(g), before);
    }

    void alignmentOfGridColumns()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        setTarget(w, "");
        // Rows 2 to 3 and columns 2 to 3. Only the columns of the selection matter for the
        // alignment, not its rows.
        QVERIFY(g.select(2, 2, 3, 3));
        w.Align3D1[0]->setValue(true);
        // Whole columns, fixed heading cells included; the others keep theirs.
        for (int c = 1; c < g.cols(); ++c) {
            // Columns 2 and 3 get 0 from the button, whose index is the alignment value. Column 7
            // has 0 already from loading, and the others stay at 2.
            const int expected = c == 2 || c == 3 ? 0 : c == 7 ? 0 : 2;
            QCOMPARE(g.colAlignment(c), expected);
            QCOMPARE(g.fixedAlignment(c), expected);
        }
        // One cell is enough to align the whole of column 7, and the columns set before must not
        // follow.
        QVERIFY(g.select(1, 7, 1, 7));
        w.Align3D1[1]->setValue(true);
        QCOMPARE(g.colAlignment(7), 1);
        QCOMPARE(g.colAlignment(2), 0);
        QVERIFY(!w.ReportEdited());
    }

    void alignmentOfTheHeading()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        const QString heading = w.currentHeadingBox().Text();
        QVERIFY(w.txtStats[2]->Visible());
        setTarget(w, "ON");
        // There is one heading box for each alignment and only the chosen one is shown. Going from
        // box 2 to box 1 therefore has to carry the text over, or the heading would be lost.
        w.Align3D1[1]->setValue(true);
        QCOMPARE(w.lblStats.Alignment(), 1);
        QVERIFY(w.txtStats[1]->Visible());
        QVERIFY(!w.txtStats[2]->Visible());
        QCOMPARE(w.txtStats[1]->Text(), heading);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Stat title alignment set for printing"));

        // The alignment already shown keeps the heading and still says so.
        w.setStatus(QString());
        w.Align3D1_Click(1, true);
        QCOMPARE(w.txtStats[1]->Text(), heading);
        QVERIFY(w.txtStats[1]->Visible());
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("Stat title alignment set for printing"));

        // The key box only keeps its choice; the grid is left alone.
        setTarget(w, "Head");
        // The first selected column is the one the button would change if the grid were the
        // target, so it is the one to watch.
        const int before = w.GridStats.model().colAlignment(w.GridStats.model().selStartCol());
        w.Align3D1[0]->setValue(true);
        // The choice for the key is kept as the button's index in the Tag of its box, here "0";
        // the heading stays at the 1 set before.
        QCOMPARE(w.txtHeadings.Tag(), QStringLiteral("0"));
        QCOMPARE(w.lblStats.Alignment(), 1);
        QCOMPARE(w.GridStats.model().colAlignment(w.GridStats.model().selStartCol()), before);
    }

    void fontsDialog_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("heading") << "ON";
        QTest::newRow("key: the grid changes") << "Head";
        QTest::newRow("grid") << "";
    }
    void fontsDialog()
    {
        QFETCH(QString, focus);
        TestApp t;
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        GridModel &g = w.GridStats.model();
        setTarget(w, focus);
        const QList<int> before = widths(g);
        const bool keyBoldBefore = w.txtHeadings.FontBold();
        FontChoice f;
        f.name = QStringLiteral("Courier New");
        // A size with a fraction: the target must take 12.5 in full, while the size list shows
        // only "12".
        f.size = 12.5;
        f.bold = false;
        f.italic = true;
        f.underline = false;
        f.strikeout = true;
        f.color = QColor(0, 0, 160);
        t.prompts().answerFont(f);
        w.mnuChangeFonts->userClick();

        const bool heading = focus == "ON";
        for (auto &box : w.txtStats) {
            QCOMPARE(box->FontName() == f.name, heading);
            QCOMPARE(box->FontSize() == 12.5, heading);
            QCOMPARE(box->FontItalic(), heading);
            QCOMPARE(box->widget()->font().strikeOut(), heading);
        }
        // The dialog knows two targets. With "Head" set it changes the grid, not the key box,
        // unlike the name and size lists.
        QCOMPARE(g.fontName() == f.name, !heading);
        QCOMPARE(g.fontSize() == 12.5, !heading);
        QCOMPARE(g.fontItalic(), !heading);
        QCOMPARE(w.cmbFonts[0]->Text(), f.name);
        QCOMPARE(w.cmbFonts[1]->Text(), QStringLiteral("12"));
        QVERIFY(w.FontItalic3D1.Value());
        QVERIFY(!w.FontBold3D1.Value());
        // A style button that changed acts on the target: with the key as target, the key box.
        QCOMPARE(w.txtHeadings.FontItalic(), focus == "Head");
        // Bold was off on the button and is off in the reply, so that button does not change and
        // the key box stays as it was. Italic goes from off to on and so reaches the key.
        QCOMPARE(w.txtHeadings.FontBold(), keyBoldBefore);
        // The dialog sets a new size without refitting the columns, whereas the size list refits
        // them.
        QCOMPARE(widths(g), before);

        // The dialog shows what the target has now.
        t.prompts().answerFont(std::nullopt);
        w.mnuChangeFonts->userClick();
        QCOMPARE(t.prompts().shown().last().kind, ScriptedPrompts::Kind::Font);
    }

    void aCancelledFontsDialogChangesNothing()
    {
        TestApp t;
        frmListbox &w = openViewer(t);
        // An empty optional stands for Cancel in the dialog.
        t.prompts().answerFont(std::nullopt);
        w.mnuChangeFonts->userClick();
        QCOMPARE(w.GridStats.model().fontName(), QStringLiteral("Arial"));
        QCOMPARE(w.GridStats.model().fontSize(), 9.0);
        QVERIFY(!w.FontBold3D1.Value());
    }

    void formattingKeptAfterClosing()
    {
        TestApp t;
        {
            // This reference is valid only while the first window lives. The inner block ends its
            // scope before the window is destroyed, and the second window gets a reference of its
            // own.
            frmListbox &w = openViewer(t);
            w.mnuSpacing[9]->userClick();
            setTarget(w, "");
            FontChoice f;
            f.name = QStringLiteral("Courier New");
            f.size = 11;
            f.bold = true;
            f.strikeout = true;
            t.prompts().answerFont(f);
            w.mnuChangeFonts->userClick();
            QVERIFY(closeViewer(t));
        }
        // Objects given to deleteLater() go only when their event is handled. Sending those events
        // now removes the closed window, so the next one has to take its formatting from what was
        // kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmListbox &w = openViewer(t);
        QVERIFY(w.mnuSpacing[9]->Checked());
        // The spacing in twips for a side is stored in this Tag: item 9 gives 9 * 9 = 81.
        QCOMPARE(w.mnuAutoAdjust->Tag(), QStringLiteral("81"));
        const GridModel &g = w.GridStats.model();
        QCOMPARE(g.fontName(), QStringLiteral("Courier New"));
        QCOMPARE(g.fontSize(), 11.0);
        QVERIFY(g.fontBold());
    }

    void hoverTips_data()
    {
        QTest::addColumn<int>("button"); // 0..2 align, 3 auto, 4 bold, 5 italic, 6 underline
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("tip");
        QTest::newRow("align heading") << 1 << "ON" << "Change the text alignment for report heading";
        QTest::newRow("align grid") << 0 << "" << "Change the text alignment for the selected grid cells";
        QTest::newRow("align key speaks of the grid") << 2 << "Head" << "Change the text alignment for the selected grid cells";
        QTest::newRow("auto") << 3 << "ON" << "Auto adjust the grid width (see Table> Auto Adjust Spacing> for grid spacing)";
        QTest::newRow("bold heading") << 4 << "ON" << "Set the font type for report heading to bold";
        QTest::newRow("bold grid") << 4 << "" << "Set the font type for all grid cells to bold";
        QTest::newRow("italic grid") << 5 << "OFF" << "Set the font type for all grid cells to italic";
        QTest::newRow("underline heading") << 6 << "ON" << "Set the font type for report heading to underline";
    }
    void hoverTips()
    {
        QFETCH(int, button);
        QFETCH(QString, focus);
        QFETCH(QString, tip);
        TestApp t;
        frmListbox &w = openViewer(t);
        setTarget(w, focus);
        // The order follows the button numbers of the data rows, and the loops below index by it.
        RibbonButton *all[] = {w.Align3D1[0].get(), w.Align3D1[1].get(), w.Align3D1[2].get(), &w.AutoAdjust3D1,
                               &w.FontBold3D1, &w.FontItalic3D1, &w.FontUnderline3D1};
        // All buttons start highlighted, so the hover has to clear the other six and the grid
        // lines button, not merely light its own.
        for (RibbonButton *b : all)
            b->setHoverHighlight(true);
        w.GridOn3D1.setHoverHighlight(true);
        auto hover = [&](int k) {
            if (k < 3)
                w.Align3D1_MouseMove(k);
            else if (k == 3)
                w.AutoAdjust3D1_MouseMove();
            else if (k == 4)
                w.FontBold3D1_MouseMove();
            else if (k == 5)
                w.FontItalic3D1_MouseMove();
            else
                w.FontUnderline3D1_MouseMove();
        };
        hover(button);
        QCOMPARE(w.panelStatus.Caption(), tip);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(all[k]->HoverHighlight(), k == button);
        QVERIFY(!w.GridOn3D1.HoverHighlight());

        // Without hover help the highlight still moves, the tip does not come.
        t.app().record<ShellState>().session.AutoHelp = false;
        w.setStatus(QStringLiteral("kept"));
        // Moves on to the next button, with 6 wrapping to 0, so the highlight has to change place
        // while the status text stays "kept".
        hover((button + 1) % 7);
        QCOMPARE(w.panelStatus.Caption(), QStringLiteral("kept"));
        QVERIFY(all[(button + 1) % 7]->HoverHighlight());
    }

    void listStripTips_data()
    {
        QTest::addColumn<int>("list"); // the list the pointer is just before or on
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("tip");
        QTest::newRow("players") << 0 << "" << "Select a player or <TEAM> for the stat report.  To change the current filter use the filter icon";
        QTest::newRow("sort") << 1 << "ON" << "Select any value for stat sorting. (Hint: just double click on the cell you want to sort)";
        QTest::newRow("fonts, heading") << 2 << "ON" << "Select a new printer font for the report heading";
        QTest::newRow("fonts, key") << 2 << "Head" << "Select a new printer font for the stat grid";
        QTest::newRow("sizes, heading") << 3 << "ON" << "Select a new printer font size for the report heading";
        QTest::newRow("sizes, grid") << 3 << "" << "Select a new printer font size for the stat grid";
    }
    void listStripTips()
    {
        QFETCH(int, list);
        QFETCH(QString, focus);
        QFETCH(QString, tip);
        TestApp t;
        frmListbox &w = openViewer(t);
        setTarget(w, focus);
        // Same order as the list numbers in the data rows.
        const Control *lists[] = {&w.cmbPlayers, &w.cmbSort, w.cmbFonts[0].get(), w.cmbFonts[1].get()};
        // Just right of the list's left edge.
        const int x = lists[list]->Left() - w.Image2.Left() + 30;
        w.Image2_MouseMove(0, 0, x, 10);
        QCOMPARE(w.panelStatus.Caption(), tip);
    }

    // The tips the pointer brings up over the toolbar's font lists and buttons, hover help or not.
    void toolbarToolTips_data()
    {
        QTest::addColumn<int>("control"); // 0 font list, 1 size list, 2 auto space, 3 grid lines
        QTest::addColumn<QString>("tip");
        QTest::newRow("font list") << 0 << "Change the Current Font";
        QTest::newRow("size list") << 1 << "Font Size";
        QTest::newRow("auto space") << 2 << "Auto Space Report";
        QTest::newRow("grid lines") << 3 << "Toggle Gridlines";
    }
    void toolbarToolTips()
    {
        QFETCH(int, control);
        QFETCH(QString, tip);
        TestApp t;
        // Hover help governs the tips in the status panel; with it off, these tool tips must still
        // be there.
        t.app().record<ShellState>().session.AutoHelp = false;
        frmListbox &w = openViewer(t);
        const Control *controls[] = {w.cmbFonts[0].get(), w.cmbFonts[1].get(), &w.AutoAdjust3D1, &w.GridOn3D1};
        QCOMPARE(controls[control]->ToolTipText(), tip);
        // Only contained, not equal, so the widget's tip may have more around the text.
        QVERIFY(controls[control]->widget()->toolTip().contains(tip));
    }

    void screenshotOfFittedColumns()
    {
        TestApp t;
        openTeam(t);
        t.app().record<ReportOptions>().flags[ReportOptions::AutoAdjust] = 1;
        Mainmenu &main = t.app().mainmenu();
        main.resize(1280, 800);
        main.show();
        frmListbox &w = openViewer(t);
        loadReport(t, w, "wide.sts", Own);
        QCoreApplication::processEvents();
        w.GridStats.sync();
        // The whole sub-window has to lie inside the main window's area; one that sticks out would
        // not be fully in view for the user.
        QVERIFY(main.mdiArea()->rect().contains(w.subWindow()->geometry()));
        // save() does not create folders and returns false if the path is absent, so the folder is
        // made first.
        QDir().mkpath(TEST_BUILD_DIR "/screenshots");
        QVERIFY(w.grab().save(TEST_BUILD_DIR "/screenshots/viewerfonts.png"));
    }
};

#include "testmain.h"
// The class with Q_OBJECT is defined in this source file itself, so the .moc file has to be
// included after it for the slots to be found and linked.
BRINDLE_TEST(TestViewerFonts)
#include "tst_viewerfonts.moc"
