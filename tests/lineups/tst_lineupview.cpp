#include "../team/teamfixture.h"

#include "lineups/frmlineup.h"
#include "lineups/lineupdiagram.h"
#include "lineups/lineupnotes.h"
#include "lineups/lineuppositions.h"
#include "lineups/lineupview.h"
#include "platform/numtext.h"
#include "platform/recordersurface.h"
#include "platform/ribbonbutton.h"
#include "printing/dialogs/frmpageset.h"
#include "printing/pagesetup.h"
#include "printing/pagesetupdialog.h"
#include "printing/pagesetuprecord.h"
#include "printing/printingservice.h"
#include "reports/frmlistbox.h"
#include "shell/childwindow.h"
#include "shell/frmabout.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "shell/printer.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTest>

namespace {

const PlayerLine Alpha{QStringLiteral("Alpha Able"), QStringLiteral("1"), QString(),
                       QStringLiteral("555-1234~~QB~7")};
const PlayerLine Bravo{QStringLiteral("Bravo Baker"), QStringLiteral("2"), QString(), QStringLiteral("~~Kicker~12")};
const PlayerLine Charlie{QStringLiteral("Charlie Cole"), QStringLiteral("13"), QString(), QStringLiteral("~~")};

// The fixture team in a team window that has its Line Up tab, the tab shown.
struct LineupFixture {
    TestApp t;
    frmTeamsOpen *w = nullptr;
    LineupView *view = nullptr;
    RecorderSurface *printer = nullptr;

    explicit LineupFixture(bool showTab = true, const QList<PlayerLine> &players = {Alpha, Bravo, Charlie})
    {
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        auto recorder = std::make_unique<RecorderSurface>();
        printer = recorder.get();
        t.app().record<SystemPrinter>().surface = std::move(recorder);
        installLineupSubsystem(t.app());
        w = &putLions(t, players, {.header = true});
        writeFile(t.dataFolder() + QStringLiteral("lions.opp"), crlf({"Bears", "Tigers"}));
        view = dynamic_cast<LineupView *>(w->lineupView());
        if (showTab)
            w->lblTabs_Click(2);
    }
    Label &box(int i) { return *w->lblFieldPosition[i]; }
    QString notesPath() const { return t.dataFolder() + QStringLiteral("lions.txt"); }
    QString notesFile() const { return QString::fromLatin1(readBytes(notesPath())); }
    TeamState &st() { return team(t); }
    // The user's part in the line-up printing dialog, next time it shows.
    void onDialog(std::function<void(frmLineup &)> step)
    {
        t.app().record<LineupDialogScript>().steps.push_back(std::move(step));
    }
    QString printed() const
    {
        QStringList all;
        for (const RecorderSurface::RecordedPage &page : printer->pages())
            all << page.lines;
        return all.join(QLatin1Char('\n'));
    }
    // Selects roster entry `entry` and drops it on box `i`, as a drag from the list does.
    void dropPlayer(int entry, int i)
    {
        w->lstPlayers.setListIndex(entry);
        view->lstPlayers_MouseDown(MouseButton::Left);
        view->lblFieldPosition_DragOver(i, LineupDragSource::roster(), DragState::Over);
        view->lblFieldPosition_DragDrop(i, LineupDragSource::roster());
    }
};

} // namespace

class LineupViewTest : public QObject {
    Q_OBJECT
private slots:
    void firstEntryShowsLayoutOne()
    {
        LineupFixture f;
        QVERIFY(f.view);
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
        QCOMPARE(f.view->pctInnings->Left(), 0);
        QCOMPARE(f.w->lblOfense->Caption(), QStringLiteral("Offense"));
        QCOMPARE(f.view->txtPositionNotes->Text(), QString());
        QCOMPARE(QFile::exists(f.notesPath()), true);
        QCOMPARE(f.notesFile(), defaultLineupNotesLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        for (int i = 0; i < LineupPositions; ++i) {
            QCOMPARE(f.box(i).Caption(), lineupPosition(LineupSide::Offence, i).name);
            QVERIFY(f.view->imgSymbol[i]->Visible());
        }
        // The offence quarterback box stands below its symbol at scale 1.
        QCOMPARE(f.box(11).Top() - f.view->imgSymbol[11]->Top(), 225);
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("N"));
    }

    // Two players of one name, and one whose name is part of another's: only the player placed
    // shows the box's position beside his roster entry.
    void abbreviationsFollowThePlayerPlacedNotHisName()
    {
        const PlayerLine first{QStringLiteral("Jack Smith"), QStringLiteral("11"), QString(), QStringLiteral("~~Guard~12")};
        const PlayerLine second{QStringLiteral("Jack Smith"), QStringLiteral("41"), QString(), QStringLiteral("~~Kicker~55")};
        const PlayerLine longer{QStringLiteral("Jack Smithson"), QStringLiteral("42"), QString(), QStringLiteral("~~Tackle~60")};
        LineupFixture f(true, {first, second, longer});
        f.dropPlayer(1, 3);
        QCOMPARE(f.box(3).Caption(), QStringLiteral("55 Jack Smith"));
        QCOMPARE(f.w->lblOrder[0]->Caption(), QString());
        QCOMPARE(f.w->lblOrder[1]->Caption(), QStringLiteral("RT"));
        QCOMPARE(f.w->lblOrder[2]->Caption(), QString());
        f.dropPlayer(0, 12);
        QCOMPARE(f.w->lblOrder[0]->Caption(), QStringLiteral("HB"));
        QCOMPARE(f.w->lblOrder[1]->Caption(), QStringLiteral("RT"));
        QCOMPARE(f.w->lblOrder[2]->Caption(), QString());
        // Shown again from the team's line-ups (another layout and back), the places hold.
        f.w->lblTabs_Click(0);
        f.w->lblTabs_Click(2);
        QCOMPARE(f.w->lblOrder[0]->Caption(), QStringLiteral("HB"));
        QCOMPARE(f.w->lblOrder[1]->Caption(), QStringLiteral("RT"));
        QCOMPARE(f.w->lblOrder[2]->Caption(), QString());
    }

    void placingMovingAndBenching()
    {
        LineupFixture f;
        f.dropPlayer(0, 3);
        QCOMPARE(f.box(3).Caption(), QStringLiteral("7 Alpha Able"));
        QCOMPARE(f.box(3).Tag(), QStringLiteral("1"));
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("Y"));
        QCOMPARE(f.w->lstPlayers.ListIndex(), -1);
        QCOMPARE(f.w->lblOrder[0]->Caption(), QStringLiteral("RT"));
        QCOMPARE(f.w->lblOrder[1]->Caption(), QString());
        // Only boxes with text keep their symbols once the drag is over.
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(f.box(i).BorderStyle(), 0);

        // A player without a number shows as a blank and his name.
        f.dropPlayer(2, 12);
        QCOMPARE(f.box(12).Caption(), QStringLiteral(" Charlie Cole"));
        QCOMPARE(f.w->lblOrder[2]->Caption(), QStringLiteral("HB"));

        // The same player twice in one layout is refused.
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Alpha Able is already on the field"));
        f.dropPlayer(0, 5);
        QCOMPARE(f.box(5).Caption(), lineupPosition(LineupSide::Offence, 5).name);

        // A box dropped on another moves its player; nothing is swapped.
        f.view->lblFieldPosition_MouseDown(3, MouseButton::Left);
        for (int i = 0; i < LineupPositions; ++i)
            QVERIFY(f.view->imgSymbol[i]->Visible());
        f.view->lblFieldPosition_DragDrop(7, LineupDragSource::box(3));
        QCOMPARE(f.box(7).Caption(), QStringLiteral("7 Alpha Able"));
        QCOMPARE(f.box(7).Tag(), QStringLiteral("1"));
        QCOMPARE(f.box(3).Caption(), QStringLiteral("     "));
        QCOMPARE(f.box(3).Tag(), QStringLiteral("N"));
        QVERIFY(!f.view->imgSymbol[3]->Visible());
        QCOMPARE(f.w->lblOrder[0]->Caption(), QStringLiteral("RE"));

        // Onto the bench: the box empties. A roster player onto the bench changes nothing.
        f.view->lblBench_DragOver(LineupDragSource::box(7), DragState::Over);
        QVERIFY(f.view->pctLineUp[11]->Visible());
        f.view->lblBench_DragDrop(LineupDragSource::box(7));
        QCOMPARE(f.box(7).Caption(), QString());
        QCOMPARE(f.box(7).Tag(), QStringLiteral("N"));
        QVERIFY(!f.view->pctLineUp[11]->Visible());
        f.view->lblBench_DragDrop(LineupDragSource::roster());
        QCOMPARE(f.box(12).Caption(), QStringLiteral(" Charlie Cole"));

        // A double click empties a box, and the team has changed.
        f.st().flags.TeamChangedFlag = QStringLiteral("N");
        f.view->lblFieldPosition_DblClick(12);
        QCOMPARE(f.box(12).Caption(), QString());
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("Y"));

        // The store writes 0 for every emptied box.
        f.w->lblTabs_Click(1);
        for (int p = 1; p <= 17; ++p)
            QCOMPARE(f.st().lines.FieldLineups[1][std::size_t(p)], 0);
    }

    // A box's drag let go over the bench corner of the shown field: the widget the pointer is
    // over there takes the drop, and the box empties.
    void boxDroppedOverTheBenchEmpties()
    {
        LineupFixture f;
        f.dropPlayer(0, 7);
        QCOMPARE(f.box(7).Caption(), QStringLiteral("7 Alpha Able"));
        QWidget *field = f.w->lblBench->widget()->parentWidget();
        const QRect bench(f.w->lblBench->widget()->pos(), f.w->lblBench->widget()->size());
        QWidget *under = field->childAt(bench.center());
        QVERIFY(under);
        QMimeData data;
        data.setData(QStringLiteral("application/x-brindlecap-lineup"), "box:7");
        const QPoint at = under->mapFrom(field, bench.center());
        QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &enter);
        // The bench's picture now shows over it; the pointer is over the bench all the same.
        QVERIFY(f.view->pctLineUp[11]->Visible());
        under = field->childAt(bench.center());
        QVERIFY(under);
        QDropEvent drop(QPointF(under->mapFrom(field, bench.center())), Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(under, &drop);
        QCOMPARE(f.box(7).Caption(), QString());
        QCOMPARE(f.box(7).Tag(), QStringLiteral("N"));
    }

    // The bench's picture, shown while a player is over the bench, is larger than the bench, and
    // the symbols icon (symbols shown or hidden alike) lies in front of its corner: a box let go
    // over the icon there, or over the picture's part below the bench, empties as over the rest.
    void boxDroppedOnTheBenchPicture_data()
    {
        QTest::addColumn<bool>("onIcon");
        QTest::addColumn<bool>("symbolsOn");
        QTest::newRow("symbols icon, symbols on") << true << true;
        QTest::newRow("symbols icon, symbols off") << true << false;
        QTest::newRow("picture below the bench") << false << true;
    }
    void boxDroppedOnTheBenchPicture()
    {
        QFETCH(bool, onIcon);
        QFETCH(bool, symbolsOn);
        LineupFixture f;
        if (onIcon) {
            QVERIFY(showWindow(f.t, *f.w));
        } else {
            // Enlarged (as maximized on a 1024 x 768 screen), the field reaches below the bench's
            // picture.
            QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(16000), twipsToPixels(12000))));
            f.w->subWindow()->resize(twipsToPixels(13400), twipsToPixels(9500));
            f.w->Form_Resize();
            QVERIFY(f.w->FieldScaleY > 1.2);
        }
        f.view->pctLineUp_Click(symbolsOn ? 5 : 4);
        f.dropPlayer(0, 7);
        QCOMPARE(f.box(7).Caption(), QStringLiteral("7 Alpha Able"));
        QWidget *benchWidget = f.w->lblBench->widget();
        QWidget *picture = f.view->pctLineUp[11]->widget();
        QWidget *icon = f.view->pctLineUp[symbolsOn ? 4 : 5]->widget();
        QVERIFY(icon->isVisible());
        QWidget *top = icon->window();
        // The place where the box is let go, and the widget the pointer is over there.
        QPoint at;
        if (onIcon) {
            at = icon->mapTo(top, icon->rect().center());
            QVERIFY(benchWidget->rect().contains(benchWidget->mapFrom(top, at)));
        } else {
            const int below = benchWidget->height() + (picture->height() - benchWidget->height()) / 2;
            at = picture->mapTo(top, QPoint(picture->width() - 6, below));
            QVERIFY(!benchWidget->rect().contains(benchWidget->mapFrom(top, at)));
            QVERIFY(picture->rect().contains(picture->mapFrom(top, at)));
        }
        QWidget *under = top->childAt(at);
        QCOMPARE(under, onIcon ? icon : f.w->Image1->widget());
        QMimeData data;
        data.setData(QStringLiteral("application/x-brindlecap-lineup"), "box:7");
        QDragEnterEvent enter(under->mapFrom(top, at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(f.view->pctLineUp[11]->Visible());
        under = top->childAt(at);
        QDropEvent drop(QPointF(under->mapFrom(top, at)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(f.box(7).Caption(), QString());
        QCOMPARE(f.box(7).Tag(), QStringLiteral("N"));
        QVERIFY(!f.view->pctLineUp[11]->Visible());
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("Y"));
    }

    // Away from the bench the field takes a drop as before: the box keeps its player.
    void boxDroppedOnTheFieldStays()
    {
        LineupFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        f.dropPlayer(0, 7);
        QWidget *field = f.w->Image1->widget();
        QWidget *top = field->window();
        const QPoint at = field->mapTo(top, QPoint(field->width() * 2 / 3, 4));
        QWidget *under = top->childAt(at);
        QCOMPARE(under, field);
        QMimeData data;
        data.setData(QStringLiteral("application/x-brindlecap-lineup"), "box:7");
        QDropEvent drop(QPointF(under->mapFrom(top, at)), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(under, &drop);
        QCOMPARE(f.box(7).Caption(), QStringLiteral("7 Alpha Able"));
        QVERIFY(!f.view->pctLineUp[11]->Visible());
    }

    void switchingKeepsEachLayout()
    {
        LineupFixture f;
        f.view->selectLayout(3);
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 3"));
        QCOMPARE(f.view->pctInnings->Left(), 540);
        f.dropPlayer(1, 0);
        f.view->lblOfense_Click();
        QCOMPARE(f.w->lblOfense->Caption(), QStringLiteral("Defense"));
        // The side moves the boxes, not their texts.
        QCOMPARE(f.box(0).Caption(), QStringLiteral("12 Bravo Baker"));
        QCOMPARE(f.w->lblOrder[1]->Caption(), QStringLiteral("C"));
        f.view->txtPositionNotes->setText(QStringLiteral("Stunt left\r\n\r\nBlitz on 3"));

        f.view->selectLayout(7);
        QCOMPARE(f.box(0).Caption(), lineupPosition(LineupSide::Offence, 0).name);
        QCOMPARE(f.w->lblOfense->Caption(), QStringLiteral("Offense"));
        QCOMPARE(f.view->txtPositionNotes->Text(), QString());
        QCOMPARE(f.st().lines.FieldLineups[3][1], 2);

        f.view->selectLayout(3);
        QCOMPARE(f.box(0).Caption(), QStringLiteral("12 Bravo Baker"));
        QCOMPARE(f.box(0).Tag(), QStringLiteral("2"));
        QCOMPARE(f.w->lblOfense->Caption(), QStringLiteral("Defense"));
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Stunt left\r\n\r\nBlitz on 3"));
        // Layout 3's block kept its place in the file.
        const QStringList lines = f.notesFile().split(QStringLiteral("\r\n"));
        // (Layout 1's empty note left its one empty line.)
        QCOMPARE(lines.indexOf(QStringLiteral("<3>")), 5);
        QCOMPARE(lines.mid(5, 6), (QStringList{"<3>", "Defense", "Stunt left", "", "Blitz on 3", "<4>"}));

        // The bar's last 15 twips name no layout: nothing changes.
        f.view->pctInningBar_MouseMove(2705, 100);
        f.view->pctInningBar_Click();
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 3"));
        QCOMPARE(f.box(0).Caption(), QStringLiteral("12 Bravo Baker"));
    }

    // Once the team has its notes file, every switch still names the boxes that hold no player:
    // the layout bar, the diagram and position report runs (which switch layouts), a relaunch.
    void emptyPositionsKeepTheirNames()
    {
        LineupFixture f(false);
        writeFile(f.notesPath(), crlf({"<1>", "Offense", "<2>", "Defense", "Stunt"}));
        f.w->lblTabs_Click(2);
        // Box `placed` (or none, -1) holds Alpha Able; every other box is named for `side`.
        auto named = [&f](LineupSide side, int placed) {
            for (int i = 0; i < LineupPositions; ++i) {
                const QString expected = i == placed ? QStringLiteral("7 Alpha Able") : lineupPosition(side, i).name;
                if (f.box(i).Caption() != expected || !f.view->imgSymbol[i]->Visible())
                    return QStringLiteral("box %1 reads \"%2\"").arg(i).arg(f.box(i).Caption());
            }
            return QString();
        };
        QCOMPARE(named(LineupSide::Offence, -1), QString());
        f.dropPlayer(0, 11);
        f.view->selectLayout(2);
        QCOMPARE(named(LineupSide::Defence, -1), QString());
        f.view->selectLayout(1);
        QCOMPARE(named(LineupSide::Offence, 11), QString());

        f.onDialog([](frmLineup &d) {
            d.lblTabs[1]->userClick();
            d.cmdClear[1]->userClick();
            d.cmdOk[0]->userClick();
        });
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.printer->documentsEnded(), 1);
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
        QCOMPARE(named(LineupSide::Offence, 11), QString());

        f.view->selectLayout(2);
        f.onDialog([](frmLineup &d) {
            d.lblTabs[0]->userClick();
            d.optLineup[1]->setValue(true);
            d.txtInnings.setText(QStringLiteral("2"));
            d.cmdOk[0]->userClick();
        });
        f.view->pctLineUp_Click(0);
        QVERIFY(LiveViewer(f.t.app()));
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
        QCOMPARE(named(LineupSide::Offence, 11), QString());

        // A new session over the same folder, the team's layouts as its file keeps them.
        const LineupGrid kept = f.st().lines.FieldLineups;
        TestApp again;
        installLineupSubsystem(again.app());
        frmTeamsOpen &w = putLions(again, {Alpha, Bravo, Charlie}, {.header = true});
        team(again).DataFolder = f.t.dataFolder();
        team(again).lines.FieldLineups = kept;
        w.lblTabs_Click(2);
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(w.lblFieldPosition[i]->Caption(),
                     i == 11 ? QStringLiteral("7 Alpha Able") : lineupPosition(LineupSide::Offence, i).name);
        auto *view = dynamic_cast<LineupView *>(w.lineupView());
        view->selectLayout(2);
        QCOMPARE(w.lblOfense->Caption(), QStringLiteral("Defense"));
        QCOMPARE(w.lblFieldPosition[0]->Caption(), lineupPosition(LineupSide::Defence, 0).name);
    }

    // The side label clicked: a box without a player names its position on the side now shown,
    // at once and not only after the next switch; players and emptied boxes keep their texts.
    void sideToggleNamesTheNewSidesPositions()
    {
        LineupFixture f;
        f.dropPlayer(0, 11);
        f.view->lblFieldPosition_DblClick(3);
        f.w->lblOfense->userClick();
        QCOMPARE(f.w->lblOfense->Caption(), QStringLiteral("Defense"));
        for (int i = 0; i < LineupPositions; ++i) {
            const QString expected = i == 11  ? QStringLiteral("7 Alpha Able")
                                     : i == 3 ? QString()
                                              : lineupPosition(LineupSide::Defence, i).name;
            QCOMPARE(f.box(i).Caption(), expected);
        }
        // Every box stands at its defence place, the right-placed ones by their new width.
        QCOMPARE(f.box(13).Left() + f.box(13).Width(), lineupPosition(LineupSide::Defence, 13).place);
        QCOMPARE(f.box(15).Left() + f.box(15).Width(), lineupPosition(LineupSide::Defence, 15).place);

        f.w->lblOfense->userClick();
        for (int i = 0; i < LineupPositions; ++i) {
            const QString expected = i == 11  ? QStringLiteral("7 Alpha Able")
                                     : i == 3 ? QString()
                                              : lineupPosition(LineupSide::Offence, i).name;
            QCOMPARE(f.box(i).Caption(), expected);
        }
        // What the layout stores is untouched by the names.
        f.view->selectLayout(2);
        f.view->selectLayout(1);
        QCOMPARE(f.st().lines.FieldLineups[1][12], 1);
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 Alpha Able"));
    }

    // A box without a player (it names its position) dragged onto a player's box: the player
    // leaves the field, and each box names its own position, on either side.
    void emptyBoxDraggedOntoAPlayer_data()
    {
        QTest::addColumn<bool>("defence");
        QTest::newRow("offence") << false;
        QTest::newRow("defence") << true;
    }
    void emptyBoxDraggedOntoAPlayer()
    {
        QFETCH(bool, defence);
        LineupFixture f;
        if (defence)
            f.w->lblOfense->userClick();
        const LineupSide side = defence ? LineupSide::Defence : LineupSide::Offence;
        f.dropPlayer(0, 11);
        f.st().flags.TeamChangedFlag = QStringLiteral("N");
        f.view->lblFieldPosition_MouseDown(5, MouseButton::Left);
        f.view->lblFieldPosition_DragOver(11, LineupDragSource::box(5), DragState::Over);
        f.view->lblFieldPosition_DragDrop(11, LineupDragSource::box(5));
        QCOMPARE(f.box(11).Caption(), lineupPosition(side, 11).name);
        QCOMPARE(f.box(5).Caption(), lineupPosition(side, 5).name);
        QVERIFY(f.view->imgSymbol[11]->Visible() && f.view->imgSymbol[5]->Visible());
        QCOMPARE(f.w->lblOrder[0]->Caption(), QString());
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("Y"));
        f.view->selectLayout(2);
        QCOMPARE(f.st().lines.FieldLineups[1][12], 0);
        QCOMPARE(f.st().lines.FieldLineups[1][6], 0);
    }

    // A right-click on a position box brings up the Line Up menu; once it has gone the field is
    // as before: no box framed, no symbol of an emptied box left standing, the player in place.
    void rightClickOnABoxShowsTheMenuOnly()
    {
        LineupFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        f.dropPlayer(0, 11);
        f.view->lblFieldPosition_DblClick(3);
        QMenu *menu = f.t.app().mainmenu().menuFile[2]->submenu();
        QVERIFY(menu);
        QWidget *box = f.box(6).widget();
        QTest::mousePress(box, Qt::RightButton, Qt::NoModifier, box->rect().center());
        QVERIFY(menu->isVisible());
        menu->hide();
        QTest::mouseMove(box, box->rect().center() + QPoint(3, 0));
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(f.box(i).BorderStyle(), 0);
        QVERIFY(!f.view->imgSymbol[3]->Visible());
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 Alpha Able"));
        QCOMPARE(f.box(6).Caption(), lineupPosition(LineupSide::Offence, 6).name);
        // A left press and release afterwards is no drop either.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(f.box(i).BorderStyle(), 0);
        QVERIFY(!f.view->imgSymbol[3]->Visible());
    }

    void keyOfDeletedPlayerKept()
    {
        LineupFixture f(false);
        f.st().lines.FieldLineups[1][5] = 99;
        writeFile(f.notesPath(), crlf({"<1>", "Offense"}));
        f.w->lblTabs_Click(2);
        // No player stands there: the box shows its position, and keeps the key.
        QCOMPARE(f.box(4).Caption(), lineupPosition(LineupSide::Offence, 4).name);
        QVERIFY(f.view->imgSymbol[4]->Visible());
        QCOMPARE(f.box(4).Tag(), QStringLiteral("99"));
        f.w->lblTabs_Click(1);
        QCOMPARE(f.st().lines.FieldLineups[1][5], 99);
    }

    void copyModeCopiesPlayersNotNotes()
    {
        LineupFixture f;
        f.view->selectLayout(2);
        f.dropPlayer(0, 11);
        f.view->txtPositionNotes->setText(QStringLiteral("Two"));
        f.view->selectLayout(5);
        f.view->lblOfense_Click();
        f.view->txtPositionNotes->setText(QStringLiteral("Five"));
        f.view->selectLayout(2);
        f.st().flags.TeamChangedFlag = QStringLiteral("N");

        // The Copy button, as the main window's edit ribbon presses it.
        f.w->CopyLayout->setVisible(true);
        f.view->selectLayout(5);
        QVERIFY(!f.w->CopyLayout->Visible());
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 Alpha Able"));
        QCOMPARE(f.w->lblOfense->Caption(), QStringLiteral("Defense"));
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Five"));
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("Y"));
        f.view->selectLayout(2);
        QCOMPARE(f.st().lines.FieldLineups[5][12], 1);
        QCOMPARE(f.st().lines.FieldLineups[2][12], 1);
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Two"));

        // A click on the banner cancels: the next switch loads as usual.
        f.w->CopyLayout->setVisible(true);
        f.view->CopyLayout_Click();
        f.view->selectLayout(1);
        QCOMPARE(f.box(11).Caption(), lineupPosition(LineupSide::Offence, 11).name);
    }

    void noteKeptAtTabChangeAndClose()
    {
        LineupFixture f;
        f.view->txtPositionNotes->setText(QStringLiteral("Kick left"));
        f.view->lblOfense_Click();
        f.w->lblTabs_Click(1);
        QCOMPARE(findLineupNoteBlock(f.notesFile().split(QStringLiteral("\r\n")), 1).note, QStringLiteral("Kick left"));
        QCOMPARE(*findLineupNoteBlock(f.notesFile().split(QStringLiteral("\r\n")), 1).side, QStringLiteral("Defense"));

        f.w->lblTabs_Click(2);
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Kick left"));
        f.dropPlayer(1, 2);
        f.view->txtPositionNotes->setText(QStringLiteral("Kick right"));
        // Closing the team asks to save; the shown layout is part of what is saved.
        f.t.prompts().answerMsg(Answer::No);
        f.w->keepShownLineup();
        QCOMPARE(findLineupNoteBlock(f.notesFile().split(QStringLiteral("\r\n")), 1).note, QStringLiteral("Kick right"));
        QCOMPARE(f.st().lines.FieldLineups[1][3], 2);
        f.t.prompts().dropAnswers();
    }

    // A note typed while the disk is full: choosing another layout on the layout bar, or leaving
    // the tab, says every time that the note was not saved; the bar's choice keeps the layout
    // shown with the note on it. With room again, the next choice saves it and goes on.
    void unsavedNoteStaysForAnotherTry()
    {
        LineupFixture f;
        const QByteArray before = readBytes(f.notesPath());
        const QString told = QStringLiteral("The side and note of layout 1 could not be saved:\r") + f.notesPath();
        const auto clickLayout = [&](int layout) {
            f.view->pctInningBar_MouseMove(int(NumText::Val(layoutPointerX(layout))), 100);
            f.view->pctInningBar_Click();
        };
        f.dropPlayer(1, 0);
        f.view->txtPositionNotes->setText(QStringLiteral("Kick left"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            f.t.prompts().answerMsg(Answer::OK, told);
            {
                FileSizeCap full(16);
                clickLayout(3);
            }
            QCOMPARE(f.t.prompts().pending(), 0);
            QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
            QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Kick left"));
            QCOMPARE(f.box(0).Caption(), QStringLiteral("12 Bravo Baker"));
            QCOMPARE(readBytes(f.notesPath()), before);
        }
        f.t.prompts().answerMsg(Answer::OK, told);
        {
            FileSizeCap full(16);
            f.w->lblTabs_Click(1);
        }
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(readBytes(f.notesPath()), before);

        f.w->lblTabs_Click(2);
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Kick left"));
        clickLayout(3);
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 3"));
        QCOMPARE(f.view->txtPositionNotes->Text(), QString());
        QCOMPARE(findLineupNoteBlock(f.notesFile().split(QStringLiteral("\r\n")), 1).note, QStringLiteral("Kick left"));
        QCOMPARE(f.st().lines.FieldLineups[1][1], 2);
    }

    // The team window's close box with the line-up changed, Cancel at the save question: the team
    // stays open and the field as it was, every position's symbol with it; the note typed is kept.
    void closeGivenUpKeepsTheField()
    {
        LineupFixture f;
        f.dropPlayer(0, 11);
        f.view->txtPositionNotes->setText(QStringLiteral("Stay in"));
        QVERIFY(f.w->subWindow());
        f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Save Changes To lions.tm"));
        QVERIFY(!f.w->subWindow()->close());
        flushDeletes();
        QCOMPARE(f.t.app().existing<frmTeamsOpen>(), f.w);
        QVERIFY(f.w->fieldLayoutShown());
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 Alpha Able"));
        for (int i = 0; i < LineupPositions; ++i)
            QVERIFY2(f.view->imgSymbol[i]->Visible(), qPrintable(QString::number(i)));
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Stay in"));
        QCOMPARE(findLineupNoteBlock(f.notesFile().split(QStringLiteral("\r\n")), 1).note, QStringLiteral("Stay in"));
        QCOMPARE(f.st().lines.FieldLineups[1][12], 1);
    }

    // A player placed on the layout shown, then the ribbon's Save: "lions.tm Saved" means the
    // layout too; closing afterwards asks nothing and loses nothing.
    void ribbonSaveKeepsTheShownLayout()
    {
        LineupFixture f;
        f.view->selectLayout(3);
        f.dropPlayer(1, 0);
        f.view->txtPositionNotes->setText(QStringLiteral("Quick count"));
        Mainmenu &main = f.t.app().mainmenu();
        QVERIFY(main.GroupPushForm[Mainmenu::Team]->Value());
        // Opening a team from the File menu enables the button; the fixture puts the team there.
        main.GroupPush3D1[1]->setEnabled(true);
        main.GroupPush3D1[1]->userClick();
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("lions.tm Saved"));
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("N"));
        const QStringList saved = QString::fromLatin1(readBytes(f.t.dataFolder() + QStringLiteral("lions.tm")))
                                      .split(QStringLiteral("\r\n"));
        QVERIFY(saved.size() > 1);
        const QStringList values = saved[1].split(QLatin1Char('~'));
        // Layout 3, position 1: the 35th value.
        QVERIFY(values.size() > 34);
        QCOMPARE(values[34], QStringLiteral("2"));
        QCOMPARE(findLineupNoteBlock(f.notesFile().split(QStringLiteral("\r\n")), 3).note, QStringLiteral("Quick count"));
        // The tab is as it was.
        QCOMPARE(f.box(0).Caption(), QStringLiteral("12 Bravo Baker"));
        QVERIFY(f.view->imgSymbol[0]->Visible());
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 3"));
        // Nothing is left to ask about.
        QVERIFY(f.w->subWindow()->close());
    }

    void clearAndResetAllPositions_data()
    {
        QTest::addColumn<int>("clearAnswer");
        QTest::addColumn<int>("resetAnswer");
        QTest::newRow("both OK") << int(Answer::OK) << int(Answer::OK);
        QTest::newRow("clear cancelled") << int(Answer::Cancel) << 0;
        QTest::newRow("reset cancelled") << int(Answer::OK) << int(Answer::Cancel);
    }
    void clearAndResetAllPositions()
    {
        QFETCH(int, clearAnswer);
        QFETCH(int, resetAnswer);
        LineupFixture f;
        f.dropPlayer(0, 4);
        f.st().flags.TeamChangedFlag = QStringLiteral("N");
        QStringList before;
        for (int i = 0; i < LineupPositions; ++i)
            before << f.box(i).Caption();

        f.t.prompts().answerMsg(clearAnswer, QStringLiteral("OK to clear all positions ?"));
        f.view->pctLineUp_Click(2);
        if (clearAnswer == Answer::Cancel) {
            for (int i = 0; i < LineupPositions; ++i)
                QCOMPARE(f.box(i).Caption(), before[i]);
            QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("N"));
            return;
        }
        for (int i = 0; i < LineupPositions; ++i) {
            QCOMPARE(f.box(i).Caption(), QStringLiteral("     "));
            QVERIFY(!f.view->imgSymbol[i]->Visible());
        }
        QCOMPARE(f.st().flags.TeamChangedFlag, QStringLiteral("Y"));
        QCOMPARE(f.w->lblOrder[0]->Caption(), QString());

        f.t.prompts().answerMsg(resetAnswer, QStringLiteral("OK to reset all positions ?"));
        f.view->pctLineUp_Click(2);
        for (int i = 0; i < LineupPositions; ++i)
            QCOMPARE(f.box(i).Caption(), resetAnswer == Answer::OK ? lineupPosition(LineupSide::Offence, i).name
                                                                   : QStringLiteral("     "));
    }

    void noteAreaToggles()
    {
        LineupFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        QVERIFY(f.w->lstPlayers.Visible());
        f.view->imgEnlargeNote_Click(0);
        QVERIFY(!f.w->lstPlayers.Visible());
        QVERIFY(f.view->txtPositionNotes->Height() > 700);
        QVERIFY(f.view->imgEnlargeNote[1]->Visible() && !f.view->imgEnlargeNote[0]->Visible());
        // What the tall box covers is under it: a click on the label or the career icon's
        // place lands in the note.
        QWidget *note = f.view->txtPositionNotes->widget();
        for (QWidget *under : {f.view->Label9->widget(), f.view->pctLineUp[13]->widget()}) {
            QWidget *top = note->window();
            const QPoint at = under->mapTo(top, under->rect().center());
            QVERIFY(note->geometry().contains(note->parentWidget()->mapFrom(top, at)));
            QWidget *hit = top->childAt(at);
            QVERIFY(hit == note || note->isAncestorOf(hit));
        }
        // Made small, it gives back what it hid, and only that: the roster's counter box, which
        // the tab hides, stays off the position abbreviations.
        QVERIFY(!f.w->Picture2.Visible());
        f.view->imgEnlargeNote_Click(1);
        QCOMPARE(f.view->txtPositionNotes->Height(), 510);
        QVERIFY(f.w->lstPlayers.Visible());
        QVERIFY(!f.w->Picture2.Visible());
        // Going to the Roster tab makes the note small first.
        f.view->imgEnlargeNote_Click(0);
        f.w->lblTabs_Click(1);
        QVERIFY(f.w->lstPlayers.Visible());
        QVERIFY(f.w->Picture2.Visible());
        QCOMPARE(f.view->txtPositionNotes->Height(), 510);
    }

    // The Playbook tab hides the roster list with the note small: the Roster tab that follows
    // leaves the note small, and the Line Up tab shows the list to drag players from.
    void noteStaysSmallAfterThePlaybookTab()
    {
        LineupFixture f;
        QVERIFY(showWindow(f.t, *f.w));
        const int small = f.view->txtPositionNotes->Height();
        QVERIFY(small < 700);
        f.w->lblTabs_Click(3);
        QVERIFY(!f.w->lstPlayers.Visible());
        f.w->lblTabs_Click(1);
        QCOMPARE(f.view->txtPositionNotes->Height(), small);
        QVERIFY(f.w->lstPlayers.Visible());
        f.w->lblTabs_Click(2);
        QCOMPARE(f.view->txtPositionNotes->Height(), small);
        QVERIFY(f.view->imgEnlargeNote[0]->Visible() && !f.view->imgEnlargeNote[1]->Visible());
        QVERIFY(f.w->lstPlayers.Visible());
        QVERIFY(f.w->panelListPlayer.Visible());
        // Enlarged and made small again, the note gives the list back.
        f.view->imgEnlargeNote_Click(0);
        f.view->imgEnlargeNote_Click(1);
        QVERIFY(f.w->lstPlayers.Visible());
        QVERIFY(f.w->panelListPlayer.Visible());
        QVERIFY(f.w->lblOrder[0]->Visible());
    }

    void toolIconsAndTips()
    {
        LineupFixture f;
        Mainmenu &main = f.t.app().mainmenu();
        main.Help3D1->setValue(false);
        // Entering the tab applied "symbols off" again: icon 5 offers them on.
        QVERIFY(f.view->pctLineUp[5]->Visible() && !f.view->pctLineUp[4]->Visible());
        f.view->pctLineUp_Click(5);
        QVERIFY(main.menuLineup[6]->Checked());
        QVERIFY(f.view->pctLineUp[4]->Visible() && !f.view->pctLineUp[5]->Visible());
        f.view->pctLineUp_Click(4);
        QVERIFY(!main.menuLineup[6]->Checked());

        // Hover without help mode: the border rises, the status line stays.
        f.w->lblStatusLine.setCaption(QStringLiteral("before"));
        f.view->pctLineUp_MouseMove(2);
        QCOMPARE(f.view->pctLineUp[2]->BorderStyle(), 1);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("before"));
        main.Help3D1->setValue(true);
        f.view->pctLineUp_MouseMove(3);
        QCOMPARE(f.view->pctLineUp[2]->BorderStyle(), 0);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Click to set the font style for the field layout names"));
        f.view->pctLineUp_MouseMove(12);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Click to set the font style for the field layout names"));
        f.view->Picture1_MouseMove();
        QCOMPARE(f.view->pctLineUp[12]->BorderStyle(), 0);
        f.view->pctInningBar_MouseMove(600, 20);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Click here to set the positions for layout number  3"));
        f.view->lblFieldPosition_DragOver(7, LineupDragSource::roster(), DragState::Over);
        QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Drop player here to change position to Right Slot End"));
        f.view->Image1_DragDrop(LineupDragSource::roster());
        main.Help3D1->setValue(false);

        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("To switch between layouts click on the numbers 1-10"));
        f.view->pctLineUp_Click(12);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Glintwise: Using the Line Up Creator"));
    }

    void diagramsOfTheChosenLayouts()
    {
        LineupFixture f;
        f.view->selectLayout(3);
        f.dropPlayer(0, 11);
        f.view->txtPositionNotes->setText(QStringLiteral("Trips right"));
        f.view->selectLayout(2);
        // A copy waiting for its target is not carried out by the run.
        f.w->CopyLayout->setVisible(true);
        f.onDialog([](frmLineup &d) {
            d.lblTabs_Click(1);
            d.cmdClear_Click(0);
            d.lstLineup.setSelected(2, true);
            d.lstLineup.setSelected(0, true);
            d.optNumberUp_Click(3);
            d.cmdOk_Click(0);
        });
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.printer->documentsEnded(), 1);
        QVERIFY(f.printed().contains(QStringLiteral("7 Alpha Able")));
        QVERIFY(f.printed().contains(QStringLiteral("Lions vs ")));
        // Boxes without a player print their position's name, as the tab shows them.
        QVERIFY(f.printed().contains(lineupPosition(LineupSide::Offence, 5).name.trimmed()));
        // The window shows the first chosen layout; the stored layouts are as they were.
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
        QVERIFY(!f.w->CopyLayout->Visible());
        for (int p = 1; p <= 17; ++p)
            QCOMPARE(f.st().lines.FieldLineups[2][std::size_t(p)], 0);
        QCOMPARE(f.st().lines.FieldLineups[3][12], 1);
        // The dialog is gone, its choices kept in its file.
        QVERIFY(!f.t.app().existing<frmLineup>());
        QVERIFY(QFile::exists(f.t.dataFolder() + QStringLiteral("lineup.inf")));
        QVERIFY(f.view->pctLineUp[0]->Visible() && !f.view->pctLineUp[1]->Visible());

        // Without a printer the run ends once, with one report, and cleans up.
        f.onDialog([&f](frmLineup &d) {
            f.printer->setNoPrinter(true);
            d.lblTabs_Click(1);
            d.cmdOk_Click(0);
        });
        f.t.prompts().answerMsg(Answer::OK);
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.t.prompts().shown().last().title, QStringLiteral("Warning ! Error #  482 encountered during execution"));
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.app().existing<frmLineup>());
        QVERIFY(f.view->pctLineUp[0]->Visible());
    }

    // Without a printer the line-up icon still opens the dialog, with no error: the page's font
    // list holds the desktop's fonts, and Cancel closes it with nothing written but its settings.
    void dialogOpensWithoutAPrinter()
    {
        LineupFixture f;
        f.printer->setNoPrinter(true);
        int fonts = 0;
        f.onDialog([&fonts](frmLineup &d) {
            fonts = d.cmbFonts.ListCount();
            d.cmdOk[1]->userClick();
        });
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.t.prompts().shown().isEmpty());
        QVERIFY(fonts > 0);
        QVERIFY(!f.t.app().existing<frmLineup>());
        QVERIFY(!QFile::exists(f.t.dataFolder() + QStringLiteral("lions.lin")));
        QVERIFY(f.printer->pages().isEmpty());
    }

    // A player's name is shown in his position box as typed: an "&" in it is no access key.
    void namesShownWholeInTheBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("one ampersand") << "Smith & Sons";
        QTest::newRow("two in a row") << "R&&B Jones";
        QTest::newRow("none") << "Alpha Able";
    }
    void namesShownWholeInTheBoxes()
    {
        QFETCH(QString, name);
        LineupFixture f(true, {PlayerLine(name, QStringLiteral("1"), QString(), QStringLiteral("~~QB~7"))});
        f.dropPlayer(0, 11);
        const QLabel *shown = qobject_cast<const QLabel *>(f.box(11).widget());
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 ") + name);
        QCOMPARE(shown->text(), QStringLiteral("7 ") + name);
        // The box is as wide as the whole name it shows.
        QVERIFY(shown->fontMetrics().horizontalAdvance(shown->text()) <= shown->contentsRect().width());
        // Kept so after a switch to another layout and back.
        f.view->selectLayout(2);
        f.view->selectLayout(1);
        QCOMPARE(shown->text(), QStringLiteral("7 ") + name);
    }

    // The longest name the roster keeps, at the positions placed by their right edge near the
    // field's left side and at those that start near its right side: the whole box stays on the
    // field, on the tab and on the printed diagram, its symbol beside it.
    void longNamesStayOnTheField_data()
    {
        QTest::addColumn<bool>("defence");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("fontSize"); // 0: the design font
        QTest::addColumn<bool>("enlarged");   // the team window made larger than its design size
        QTest::addColumn<int>("numberUp");    // the "Diagrams Per Page" option printed with
        QTest::newRow("offence halfback") << false << 13 << 0.0 << false << 0;
        QTest::newRow("offence end") << false << 6 << 0.0 << false << 0;
        QTest::newRow("free safety") << true << 13 << 0.0 << false << 0;
        QTest::newRow("free safety, large font") << true << 13 << 14.0 << false << 0;
        QTest::newRow("free safety, large font, large window") << true << 13 << 14.0 << true << 0;
        QTest::newRow("nose guard") << true << 0 << 0.0 << false << 0;
        QTest::newRow("nose guard, large font") << true << 0 << 14.0 << false << 0;
        QTest::newRow("nose guard, large window") << true << 0 << 0.0 << true << 0;
        // Six to a sheet the diagram's font is large beside its field.
        QTest::newRow("offence halfback, 2x3") << false << 13 << 0.0 << false << 5;
        QTest::newRow("offence end, 2x3") << false << 6 << 0.0 << false << 5;
        QTest::newRow("free safety, 2x3") << true << 13 << 0.0 << false << 5;
        QTest::newRow("nose guard, 2x3") << true << 0 << 0.0 << false << 5;
        QTest::newRow("offence halfback, 3x3") << false << 13 << 0.0 << false << 8;
    }
    void longNamesStayOnTheField()
    {
        QFETCH(bool, defence);
        QFETCH(int, position);
        QFETCH(double, fontSize);
        QFETCH(bool, enlarged);
        QFETCH(int, numberUp);
        const QString name = QStringLiteral("Christopher Montgomery-Worthin");
        LineupFixture f(true, {PlayerLine(name, QStringLiteral("1"), QString(), QStringLiteral("~~QB~99"))});
        if (enlarged) {
            QVERIFY(showWindow(f.t, *f.w, QSize(twipsToPixels(16000), twipsToPixels(12000))));
            f.w->subWindow()->resize(twipsToPixels(12000), twipsToPixels(9000));
            f.w->Form_Resize();
            QVERIFY(f.w->FieldScaleX > 1.2);
        }
        if (fontSize > 0) {
            FontChoice large;
            large.name = QStringLiteral("DejaVu Sans");
            large.size = fontSize;
            large.bold = true;
            f.t.prompts().answerFont(large);
            f.t.prompts().answerColor(QColor(Qt::black));
            f.view->pctLineUp_Click(3);
        }
        if (defence)
            f.w->lblOfense->userClick();
        f.dropPlayer(0, position);
        const Label &box = f.box(position);
        QCOMPARE(box.Caption(), QStringLiteral("99 ") + name);
        const int fieldWidth = f.w->Image1->Width();
        QVERIFY2(box.Left() >= 0, qPrintable(QString::number(box.Left())));
        QVERIFY2(box.Left() + box.Width() <= fieldWidth, qPrintable(QString::number(box.Left() + box.Width())));
        // The symbol stands beside its box, not over another one.
        const PictureBox &symbol = *f.view->imgSymbol[position];
        QVERIFY(symbol.Visible());
        const LineupPosition &own = lineupPosition(defence ? LineupSide::Defence : LineupSide::Offence, position);
        if (position >= FirstRightPlacedPosition) {
            QVERIFY(symbol.Left() >= box.Left() + box.Width());
            QVERIFY(symbol.Left() <= qMax(qRound(own.symbolLeft * f.w->FieldScaleX), box.Left() + box.Width() + 300));
        } else {
            QCOMPARE(symbol.Left(), box.Left() - 315);
        }
        // A shorter name put there afterwards takes the position's own place again.
        f.view->lblFieldPosition_DblClick(position);
        f.view->selectLayout(2);
        f.view->selectLayout(1);
        if (fontSize == 0 && !enlarged && position >= FirstRightPlacedPosition)
            QCOMPARE(box.Left() + box.Width(), own.place);
        else if (fontSize == 0 && !enlarged)
            QCOMPARE(box.Left(), own.place);

        // Printed, the whole name stands inside the field's outline.
        f.dropPlayer(0, position);
        f.onDialog([numberUp](frmLineup &d) {
            d.lblTabs[1]->userClick();
            d.optNumberUp[size_t(numberUp)]->userClick();
            d.cmdOk[0]->userClick();
        });
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.printer->documentsEnded(), 1);
        double outlineLeft = 1e9, outlineRight = -1e9, nameLeft = -1, nameRight = -1;
        const QRegularExpression line(QStringLiteral("^LINE ([-0-9.]+),[-0-9.]+ ([-0-9.]+),.*#010000"));
        const QRegularExpression text(QStringLiteral("^TEXT ([-0-9.]+),[-0-9.]+ \"(99 [^\"]*)\" .+? ([0-9.]+)( B)?( |$)"));
        for (const QString &drawn : f.printer->pages().first().lines) {
            if (const auto m = line.match(drawn); m.hasMatch()) {
                outlineLeft = std::min({outlineLeft, m.captured(1).toDouble(), m.captured(2).toDouble()});
                outlineRight = std::max({outlineRight, m.captured(1).toDouble(), m.captured(2).toDouble()});
            }
            if (const auto m = text.match(drawn); m.hasMatch()) {
                nameLeft = m.captured(1).toDouble();
                // The recording printer's characters are ten units per point wide, eleven bold.
                nameRight = nameLeft + m.captured(2).size() * m.captured(3).toDouble() * (m.captured(4).isEmpty() ? 10 : 11);
            }
        }
        QVERIFY(nameRight > nameLeft);
        QVERIFY2(nameLeft >= outlineLeft, qPrintable(QStringLiteral("%1 < %2").arg(nameLeft).arg(outlineLeft)));
        QVERIFY2(nameRight <= outlineRight, qPrintable(QStringLiteral("%1 > %2").arg(nameRight).arg(outlineRight)));
    }

    // Six diagrams two across and three down on A4 with a 2" top margin: the third row is drawn
    // smaller so that it ends above the bottom margin instead of running off the sheet.
    void diagramsKeepAboveTheBottomMargin()
    {
        LineupFixture f;
        auto a4 = std::make_unique<RecorderSurface>(11906, 16838, 240);
        f.printer = a4.get();
        f.t.app().record<SystemPrinter>().surface = std::move(a4);
        f.t.app().record<PageSetupScript>().steps.push_back([](frmPageSet &d) {
            d.txtMargins[PageSetup::Top]->setText(QStringLiteral("2"));
            d.cmdOpenOK.userClick();
        });
        ShowPageSetup(f.t.app());
        f.onDialog([](frmLineup &d) {
            d.lblTabs[1]->userClick();
            d.cmdClear[0]->userClick();
            for (int row = 0; row < 6; ++row)
                d.lstLineup.setSelected(row, true);
            d.optNumberUp[5]->userClick();
            d.cmdOk[0]->userClick();
        });
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.printer->documentsEnded(), 1);
        // The left edges of the six outlines, each running down from its top to its bottom.
        const QRegularExpression edge(QStringLiteral("^LINE ([-\\d.]+),([-\\d.]+) \\1,([-\\d.]+) width=10 #010000$"));
        QList<double> tops, bottoms;
        double lowest = 0;
        for (const QString &line : f.printer->pages().first().lines) {
            const QRegularExpressionMatch m = edge.match(line);
            if (m.hasMatch() && m.captured(2).toDouble() < m.captured(3).toDouble()) {
                tops << m.captured(2).toDouble();
                bottoms << m.captured(3).toDouble();
            }
            // Every point drawn on the page, lines and texts alike.
            if (line.startsWith(QStringLiteral("LINE ")) || line.startsWith(QStringLiteral("TEXT "))) {
                const QString points = line.section(QLatin1Char(' '), 1, line.startsWith(QStringLiteral("LINE ")) ? 2 : 1);
                for (const QString &point : points.split(QLatin1Char(' ')))
                    lowest = std::max(lowest, point.section(QLatin1Char(','), 1, 1).toDouble());
            }
        }
        QCOMPARE(tops.size(), 6);
        // The bottom margin's line, from the printable area's top: 16838 - 720 - 240.
        const double bottomMargin = 16838 - 720 - 240;
        QVERIFY2(bottoms.last() <= bottomMargin + 0.01, qPrintable(QString::number(bottoms.last())));
        QVERIFY2(lowest <= bottomMargin + 0.01, qPrintable(QString::number(lowest)));
        // The rows still start below the top margin and do not overlap.
        QVERIFY(tops.first() >= 2 * 1440 - 240);
        QVERIFY(bottoms[1] < tops[2] && bottoms[3] < tops[4]);
    }

    // Margins set in File > Page Setup that leave no room on the page are refused as the report
    // prints refuse them, and no diagram is printed: they came out drawn over one another, each
    // narrower than nothing.
    void diagramsWithMarginsLeavingNoRoomSaySo_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<bool>("refused");
        QTest::newRow("left and right") << int(PageSetup::Left) << "4.2" << true;
        QTest::newRow("top and bottom") << int(PageSetup::Top) << "5.5" << true;
        QTest::newRow("room enough") << int(PageSetup::Left) << "3" << false;
    }
    void diagramsWithMarginsLeavingNoRoomSaySo()
    {
        QFETCH(int, first);
        QFETCH(QString, margin);
        QFETCH(bool, refused);
        LineupFixture f;
        f.t.app().record<PageSetupScript>().steps.push_back([&](frmPageSet &d) {
            d.txtMargins[first]->setText(margin);
            d.txtMargins[first + 1]->setText(margin);
            d.cmdOpenOK.userClick();
        });
        ShowPageSetup(f.t.app());
        f.onDialog([](frmLineup &d) {
            d.lblTabs[1]->userClick();
            d.cmdClear[0]->userClick();
            for (int row = 0; row < 4; ++row)
                d.lstLineup.setSelected(row, true);
            d.cmdOk[0]->userClick();
        });
        if (refused)
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral("The margins (File>Page Setup) leave no room to print on the "
                                                               "page.  Make them smaller and print again."));
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(!f.t.app().existing<frmLineup>());
        if (refused) {
            QCOMPARE(f.printer->documentsEnded(), 0);
            QVERIFY(f.printer->pages().isEmpty());
            QCOMPARE(f.w->lblStatusLine.Caption(), QStringLiteral("Printing cancelled"));
        } else {
            QCOMPARE(f.printer->documentsEnded(), 1);
        }
        QCOMPARE(CurrentPageSetup(f.t.app()).Margins[first], margin);
    }

    // Run from the start panel over the Roster tab, the print leaves the Line Up tab's icon
    // off the roster's buttons, cancelled or done.
    void printRunOverTheRosterTab()
    {
        LineupFixture f;
        f.w->lblTabs_Click(1);
        QVERIFY(!f.view->pctLineUp[0]->Visible());
        f.onDialog([](frmLineup &d) { d.cmdOk[1]->userClick(); });
        f.w->runCommand(QStringLiteral("scorebook"));
        QVERIFY(!f.t.app().existing<frmLineup>() || !f.t.app().existing<frmLineup>()->isVisible());
        QVERIFY(!f.view->pctLineUp[0]->Visible());
        f.onDialog([](frmLineup &d) {
            d.lblTabs[0]->userClick();
            d.cmdOk[0]->userClick();
        });
        f.w->runCommand(QStringLiteral("scorebook"));
        QVERIFY(!f.view->pctLineUp[0]->Visible());
        f.w->lblTabs_Click(2);
        QVERIFY(f.view->pctLineUp[0]->Visible());
    }

    // "Print Depth Charts" on the start panel runs the line-up printing over the Roster tab of a
    // team just opened: the standard card gives the positions of layout 1, which the Line Up tab
    // shows first, and the tab then shows it as stored.
    void standardCardBeforeTheTabWasShown()
    {
        LineupFixture f(false);
        f.st().lines.FieldLineups[1][12] = 1;
        f.st().lines.FieldLineups[1][1] = 2;
        writeFile(f.notesPath(), crlf({"<1>", "Offense", "Trips", "<2>", "Defense"}));
        f.onDialog([](frmLineup &d) {
            d.lblTabs[0]->userClick();
            d.optLineup[0]->userClick();
            d.chkSubs.setValue(CheckBox::Checked);
            d.chkNotes.setValue(CheckBox::Checked);
            d.cmdOk[0]->userClick();
        });
        f.w->runCommand(QStringLiteral("scorebook"));
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        const QString card = QString::fromLatin1(readBytes(f.t.dataFolder() + QStringLiteral("lions.lin")));
        QVERIFY2(card.contains(QStringLiteral("\r\nTrips\r\n:end:")), qPrintable(card));
        QVERIFY2(card.contains(QStringLiteral(" 1\tQB\tAlpha Able\t7\r\n")), qPrintable(card));
        QVERIFY2(card.contains(QStringLiteral(" 2\tC\tBravo Baker\t12\r\n")), qPrintable(card));
        QVERIFY2(card.contains(QStringLiteral("\t\t\t\tCharlie Cole\r\n")), qPrintable(card));
        f.w->lblTabs_Click(2);
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 Alpha Able"));
        QCOMPARE(f.st().lines.FieldLineups[1][12], 1);
        QCOMPARE(f.view->txtPositionNotes->Text(), QStringLiteral("Trips"));
    }

    // The diagram type "With Notes" lists players; each one chosen is a diagram of the layout
    // shown, and the window keeps showing it.
    void diagramsWithNotes()
    {
        LineupFixture f;
        f.view->selectLayout(3);
        f.dropPlayer(0, 11);
        f.view->txtPositionNotes->setText(QStringLiteral("Trips right"));
        LineupPrintOptions options;
        options.team = 1;
        options.numberUp = 0;
        QVERIFY(writeLineupPrintOptions(lineupPrintOptionsFileName(f.t.dataFolder()), options).ok());
        f.onDialog([](frmLineup &d) {
            d.lblTabs[1]->userClick();
            QCOMPARE(d.lstLineup.List(1), QStringLiteral("Bravo Baker"));
            d.cmdClear[1]->userClick();
            d.chkOutline[3]->setValue(CheckBox::Checked);
            d.cmdOk[0]->userClick();
        });
        f.view->pctLineUp_Click(0);
        // "1x1": one diagram a page, a document each.
        QCOMPARE(f.printer->documentsEnded(), 2);
        QCOMPARE(f.printed().count(QStringLiteral("7 Alpha Able")), 2);
        QCOMPARE(f.printed().count(QStringLiteral("Trips right")), 2);
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 3"));
        QCOMPARE(f.box(11).Caption(), QStringLiteral("7 Alpha Able"));
    }

    // The abbreviations, refreshed after an edit, leave the roster selection as it was.
    void abbreviationsKeepTheRosterSelection()
    {
        LineupFixture f;
        f.dropPlayer(0, 11);
        f.w->lstPlayers.setListIndex(1);
        QCOMPARE(f.w->txtName.Text(), QStringLiteral("Bravo Baker"));
        f.view->lblFieldPosition_DblClick(3);
        f.w->ShowLineupAbbreviations();
        QCOMPARE(f.w->lstPlayers.ListIndex(), 1);
        QCOMPARE(f.w->txtName.Text(), QStringLiteral("Bravo Baker"));
        QCOMPARE(f.w->lblOrder[0]->Caption(), QStringLiteral("QB"));
    }

    void cardsInTheViewer()
    {
        LineupFixture f;
        f.dropPlayer(0, 11);
        f.dropPlayer(2, 12);
        f.onDialog([](frmLineup &d) {
            d.cmbOpponents.setText(QStringLiteral("Bears"));
            d.chkSubs.setValue(CheckBox::Checked);
            d.chkNumber.setValue(CheckBox::Checked);
            d.cmdOk_Click(0);
        });
        f.view->pctLineUp_Click(0);
        QCOMPARE(f.t.clock().pausedMs(), 150);
        frmListbox *viewer = LiveViewer(f.t.app());
        QVERIFY(viewer);
        QCOMPARE(viewer->ReportFileName(), f.t.dataFolder() + QStringLiteral("lions.lin"));
        const GridModel &grid = viewer->GridStats.model();
        QCOMPARE(grid.textMatrix(0, 1), QStringLiteral("Pos"));
        QCOMPARE(grid.textMatrix(1, 0), QStringLiteral(" 1"));
        QCOMPARE(grid.textMatrix(1, 1), QStringLiteral("QB"));
        QCOMPARE(grid.textMatrix(1, 2), QStringLiteral("Alpha Able"));
        QCOMPARE(grid.textMatrix(3, 3), QStringLiteral("12"));
        QCOMPARE(grid.textMatrix(3, 4), QStringLiteral("Bravo Baker"));
        // The dialog stays loaded, hidden, with its choices.
        frmLineup *dialog = f.t.app().existing<frmLineup>();
        QVERIFY(dialog && !dialog->isVisible());
        QCOMPARE(dialog->opponent(), QStringLiteral("Bears"));
        // A tab change unloads it.
        f.w->lblTabs_Click(1);
        QVERIFY(!f.t.app().existing<frmLineup>());

        // A card file that cannot be written: one report, the old file kept, icon 0 back.
        f.w->lblTabs_Click(2);
        QFile::remove(f.t.dataFolder() + QStringLiteral("lions.lin"));
        QDir().mkdir(f.t.dataFolder() + QStringLiteral("lions.lin"));
        f.onDialog([](frmLineup &d) { d.cmdOk_Click(0); });
        f.t.prompts().answerMsg(Answer::OK);
        f.view->pctLineUp_Click(0);
        QVERIFY(f.t.prompts().shown().last().title.startsWith(QStringLiteral("Warning ! Error #")));
        QCOMPARE(f.t.prompts().pending(), 0);
        QVERIFY(f.view->pctLineUp[0]->Visible() && !f.view->pctLineUp[1]->Visible());
        QVERIFY(!f.t.app().existing<frmLineup>());
    }

    void positionReportCancelled_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(Answer::Yes);
        QTest::newRow("No") << int(Answer::No);
    }
    void positionReportCancelled()
    {
        QFETCH(int, answer);
        LineupFixture f;
        f.dropPlayer(1, 0);
        f.view->selectLayout(4);
        f.onDialog([](frmLineup &d) {
            d.optLineup[1]->setValue(true);
            d.txtInnings.setText(QStringLiteral("3"));
            d.cmdOk_Click(0);
        });
        // The progress box's Cancel, pressed while the report is compiled.
        frmStatus &box = f.t.app().window<frmStatus>();
        QMetaObject::invokeMethod(&box, [&box] { box.cmdCancelit.userClick(); }, Qt::QueuedConnection);
        f.t.prompts().answerMsg(answer, QStringLiteral("Ok to Cancel"));
        f.view->pctLineUp_Click(0);
        frmListbox *viewer = LiveViewer(f.t.app());
        if (answer == Answer::Yes) {
            QVERIFY(!viewer);
            QVERIFY(!f.t.app().existing<frmLineup>());
            QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 4"));
            return;
        }
        QVERIFY(viewer);
        QCOMPARE(viewer->GridStats.model().textMatrix(0, 3), QStringLiteral(" 1 "));
        QCOMPARE(viewer->GridStats.model().textMatrix(3, 3), QStringLiteral("C"));
        QCOMPARE(f.w->lblSelectedInning->Caption(), QStringLiteral(" 1"));
    }

    // The ribbon's Print with the Line Up tab in front opens the printing dialog, the line-up
    // icon framed before and after.
    // The start panel's "Print Depth Charts" opens the previous team and its line-up printing;
    // the team window's load closes the panel while the dialog is up. A card made there comes
    // up in the viewer and the program goes on.
    void depthChartsFromTheStartPanel_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("position report") << true;
        QTest::newRow("cancelled") << false;
    }
    void depthChartsFromTheStartPanel()
    {
        QFETCH(bool, create);
        TestApp t;
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        installLineupSubsystem(t.app());
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name);
        t.app().record<ShellState>().RecentTeam1 = t.dataFolder() + QStringLiteral("sample.tm");
        provideStartPanel(t.app());
        Mainmenu &main = t.app().mainmenu();
        main.resize(twipsToPixels(11000), twipsToPixels(8000));
        main.show();
        main.menuAbout_Click();
        frmAbout *panel = t.app().existing<frmAbout>();
        QVERIFY(panel);
        t.prompts().answerMsg(Answer::OK, QStringLiteral("After you enter games you will get an opponents selection list to choose from"));
        t.app().record<LineupDialogScript>().steps.push_back([create](frmLineup &d) {
            // What the dialog's own event loop does meanwhile: windows closed before it go.
            flushDeletes();
            if (!create) {
                d.cmdOk[1]->userClick();
                return;
            }
            d.lblTabs[0]->userClick();
            d.optLineup[1]->userClick();
            d.txtInnings.setText(QStringLiteral("2"));
            d.cmdOk[0]->userClick();
        });
        panel->cmdOpenPrevious[4]->userClick();
        flushDeletes();
        QVERIFY(LiveTeamWindow(t.app()));
        QCOMPARE(LiveViewer(t.app()) != nullptr, create);
        QCOMPARE(t.prompts().pending(), 0);
        // The card is in front, over the team window; cancelled, the team window is.
        QWidget *front = create ? static_cast<QWidget *>(LiveViewer(t.app())) : LiveTeamWindow(t.app());
        QMdiSubWindow *frame = ChildWindow::frameOf(front);
        QVERIFY(frame && frame->mdiArea());
        QCOMPARE(frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), frame);
    }

    // A card run over the Roster tab leaves the printing dialog loaded and hidden; closing the
    // team takes it away, so the team opened next lists its own opponents, not the last team's.
    void printDialogGoesWithTheTeam()
    {
        TestApp t;
        t.prompts().onFailure = [](const QString &what) { QFAIL(qPrintable(what)); };
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        installLineupSubsystem(t.app());
        startUp(t);
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name);
        QVERIFY(QFile::copy(t.dataFolder() + QStringLiteral("sample.tm"), t.dataFolder() + QStringLiteral("hawks.tm")));
        writeFile(t.dataFolder() + QStringLiteral("sample.opp"), crlf({"Bears", "Tigers"}));
        writeFile(t.dataFolder() + QStringLiteral("hawks.opp"), crlf({"Ravens"}));
        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("sample.tm")));
        t.app().record<LineupDialogScript>().steps.push_back([](frmLineup &d) {
            d.lblTabs[0]->userClick();
            d.cmbOpponents.setText(QStringLiteral("Bears"));
            d.cmdOk[0]->userClick();
        });
        liveWindow(t).runCommand(QStringLiteral("scorebook"));
        QVERIFY(LiveViewer(t.app()));
        QVERIFY(t.app().existing<frmLineup>() && !t.app().existing<frmLineup>()->isVisible());

        t.app().mainmenu().menuClose->userClick();
        flushDeletes();
        QVERIFY(!TeamIsOpen(t.app()));
        QVERIFY(!t.app().existing<frmLineup>());
        // Its choices were kept in the closed team's folder as it went.
        QVERIFY(QFile::exists(lineupPrintOptionsFileName(t.dataFolder())));

        QVERIFY(openByName(t, t.dataFolder(), QStringLiteral("hawks.tm")));
        QStringList opponents;
        t.app().record<LineupDialogScript>().steps.push_back([&opponents](frmLineup &d) {
            for (int k = 0; k < d.cmbOpponents.ListCount(); ++k)
                opponents << d.cmbOpponents.List(k);
            d.cmdOk[1]->userClick();
        });
        liveWindow(t).runCommand(QStringLiteral("scorebook"));
        QCOMPARE(opponents, QStringList{QStringLiteral("Ravens")});
        QCOMPARE(t.prompts().pending(), 0);
    }

    void ribbonPrintOpensTheDialog()
    {
        LineupFixture f;
        Mainmenu &m = f.t.app().mainmenu();
        m.GroupPushForm[Mainmenu::Team]->setValueQuiet(true);
        bool shown = false;
        f.onDialog([&shown](frmLineup &d) {
            shown = true;
            d.cmdOk_Click(1);
        });
        m.GroupEdit3D1[0]->setValue(true);
        QVERIFY(shown);
        QVERIFY(!f.t.app().existing<frmLineup>());
        QCOMPARE(f.view->pctLineUp[0]->BorderStyle(), 1);
        QCOMPARE(f.printer->documentsEnded(), 0);
    }

    // Print Depth Charts on the start panel: the previous team opens, which closes the panel,
    // and the line-up dialog waits for the user meanwhile. Answered, it leaves the card made or,
    // cancelled, the team window in front; the program ended there, reaching back to the panel
    // that had gone.
    void depthChartsFromThePanel_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("Create") << 0;
        QTest::newRow("Cancel") << 1;
    }
    void depthChartsFromThePanel()
    {
        QFETCH(int, button);
        TestApp t;
        t.prompts().setLenient(true);
        t.app().record<SystemPrinter>().surface = std::make_unique<RecorderSurface>();
        installLineupSubsystem(t.app());
        for (const QString &name : QDir(QStringLiteral(SAMPLES_DIR)).entryList(QDir::Files))
            t.copyFixture(QStringLiteral(SAMPLES_DIR "/") + name);
        t.app().record<ShellState>().RecentTeam1 = t.dataFolder() + QStringLiteral("sample.tm");
        if (!t.app().service<StartPanelPort>())
            provideStartPanel(t.app());
        Mainmenu &main = t.app().mainmenu();
        main.resize(1024, 768);
        main.show();
        main.menuAbout_Click();
        frmAbout *panel = t.app().existing<frmAbout>();
        QVERIFY(panel);
        bool shown = false;
        t.app().record<LineupDialogScript>().steps.push_back([&shown, button](frmLineup &d) {
            shown = true;
            // The closed panel goes while the dialog waits, as the dialog's own event loop lets it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            d.cmdOk[size_t(button)]->userClick();
        });
        panel->cmdOpenPrevious[4]->userClick();
        QVERIFY(shown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmTeamsOpen *team = LiveTeamWindow(t.app());
        QVERIFY(team);
        QWidget *front = button == 0 ? static_cast<QWidget *>(LiveViewer(t.app())) : team;
        QVERIFY(front);
        QMdiSubWindow *frame = ChildWindow::frameOf(front);
        QVERIFY(frame && frame->mdiArea());
        QCOMPARE(frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), frame);
    }

    // A large position font, chosen from the menu or the tab's Aa icon: every box shows its text
    // whole on the field, those placed by their right edge stay left of their symbols, and so
    // again when the team window is opened once more with the font kept.
    void aLargePositionFontKeepsTheBoxesOnTheField_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Line Up > Fonts") << true;
        QTest::newRow("Aa icon") << false;
    }
    void aLargePositionFontKeepsTheBoxesOnTheField()
    {
        QFETCH(bool, fromMenu);
        LineupFixture f;
        f.dropPlayer(2, 13); // a back's box with a player's name
        FontChoice big;
        big.name = QStringLiteral("DejaVu Sans");
        big.size = 14;
        big.bold = true;
        f.t.prompts().answerFont(big);
        f.t.prompts().answerColor(QColor(Qt::darkRed));
        if (fromMenu)
            f.t.app().mainmenu().menuFonts[1]->userClick();
        else
            f.view->pctLineUp[3]->userClick();
        QCOMPARE(f.box(12).FontSize(), 14.0);

        const auto onField = [](LineupFixture &g, const char *when) {
            const int fieldWidth = qRound(LineupFieldDesignWidth * g.w->FieldScaleX);
            for (int i = 0; i < LineupPositions; ++i) {
                Label &box = g.box(i);
                const QString where = QStringLiteral("%1, box %2 \"%3\" at %4, %5 wide")
                                          .arg(QLatin1String(when))
                                          .arg(i)
                                          .arg(box.Caption())
                                          .arg(box.Left())
                                          .arg(box.Width());
                QVERIFY2(box.Left() >= 0 && box.Left() + box.Width() <= fieldWidth, qPrintable(where));
                const int textWidth = box.widget()->fontMetrics().horizontalAdvance(box.Caption());
                QVERIFY2(box.widget()->width() >= textWidth, qPrintable(where));
                // A back's box, placed by its right edge, ends left of his symbol unless the
                // field's edge holds it (the quarterback's stands below his).
                if (i >= 12 && box.Left() > 0)
                    QVERIFY2(box.Left() + box.Width() <= g.view->imgSymbol[i]->Left() + 15, qPrintable(where));
            }
        };
        onField(f, "chosen");
        // A box held at the field's edge whose player goes to the bench stands by its symbol
        // again, not over it.
        QCOMPARE(f.box(13).Left(), 0);
        f.view->lblBench_DragOver(LineupDragSource::box(13), DragState::Over);
        f.view->lblBench_DragDrop(LineupDragSource::box(13));
        QVERIFY(f.box(13).Caption().trimmed().isEmpty());
        QVERIFY(f.box(13).Left() > 0);
        onField(f, "benched");

        f.t.prompts().answerMsg(Answer::No, QStringLiteral("OK To Save Changes To lions.tm"));
        f.w->subWindow()->close();
        flushDeletes();
        QVERIFY(!f.t.app().existing<frmTeamsOpen>());
        f.w = &putLions(f.t, {Alpha, Bravo, Charlie}, {.header = true});
        f.view = dynamic_cast<LineupView *>(f.w->lineupView());
        f.w->lblTabs_Click(2);
        QCOMPARE(f.box(12).FontSize(), 14.0);
        onField(f, "reopened");
    }

    void lineUpTabPicture()
    {
        LineupFixture f(false);
        QVERIFY(showWindow(f.t, *f.w));
        f.w->lblTabs_Click(2);
        f.dropPlayer(0, 11);
        f.dropPlayer(1, 0);
        f.view->txtPositionNotes->setText(QStringLiteral("Base formation"));
        QDir().mkpath(QStringLiteral(TEST_BUILD_DIR "/screenshots"));
        QVERIFY(f.w->grab().save(QStringLiteral(TEST_BUILD_DIR "/screenshots/lineupTab.png")));
        // Every control of the tab lies within the window.
        const QRect window = f.w->rect();
        for (QWidget *control : {f.view->pctInningBar->widget(), f.view->txtPositionNotes->widget(),
                                 f.view->pctLineUp[0]->widget(), f.view->pctLineUp[2]->widget(),
                                 f.view->pctLineUp[3]->widget()}) {
            const QRect r(control->mapTo(f.w, QPoint(0, 0)), control->size());
            QVERIFY2(window.contains(r), qPrintable(control->objectName()));
        }
    }
};

BRINDLE_TEST(LineupViewTest)
#include "tst_lineupview.moc"
