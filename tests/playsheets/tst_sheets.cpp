/*
 * Checks play-sheet printing by comparing the drawing commands a recording surface has logged,
 * with exact coordinates, so no printer is needed. Most tests go through a Job, which sets up a
 * playbook copy, page setup, scripted answers and progress callbacks, lets a test change the
 * request, and then runs PrintPlaySheets once. The later tests go below whole jobs and call
 * DrawFrameField, ballCarrier and DrawFrameContent directly. Because the log keeps drawing order,
 * several checks depend on what is drawn first and not just on what is drawn.
 */
#include "platform/asker.h"
#include "platform/recordersurface.h"
#include "playbook/playbookfiles.h"
#include "printing/pagesetup.h"
#include "printing/playsheets/playsheets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Whole play-sheet jobs on the recorder with the hand-written playbook sheets.sit: three plays,
// "Dive" (three steps, the back running down and across), "Sweep" (one step, turned) and
// "Option" (one step, in the end zone).
namespace {

// The fixture for one print job. The request points at this object's page setup and the progress
// callbacks capture this, so a Job has to stay where it was built. Each test makes its own, which
// also gives it an empty log and its own playbook file to alter.
struct Job {
    Job()
    {
        file = dir.filePath(QStringLiteral("sheets.sit"));
        QFile::copy(QStringLiteral(TEST_DATA_DIR "/sheets.sit"), file);
        // The request holds a pointer, so changes a test makes to setup later still reach the job,
        // and margins the job corrects can be read back from setup.
        request.pageSetup = &setup;
        PlaybookShown &shown = request.shown;
        shown.playFile = file;
        shown.state.plays = readPlayList(file).plays;
        shown.visible.fill(true);
        shown.symbolSizes.fill(QSizeF(240, 240));
        // Comes after the file name and the play list are filled in, because the selection is made
        // on that state.
        shown.selectPlay(0);
        progress.show = [this](int percent, const QString &text) {
            // An entry is the percentage, a space and the text, so a call with an empty text
            // leaves a trailing blank, as in "101 ".
            shownProgress << QStringLiteral("%1 %2").arg(percent).arg(text);
        };
        progress.status = [this](const QString &text) { status = text; };
    }

    // Sets the mode, selection and frames tag on the stored request and leaves its other fields
    // alone; options or a different shown play must therefore be set before the call. The log of
    // the surface is not cleared here, so a second run on the same Job would add to the first.
    PlaySheetResult run(PlaySheetMode mode, std::vector<bool> selected, const QString &tag)
    {
        request.mode = mode;
        request.selected = std::move(selected);
        request.framesTag = tag;
        return PrintPlaySheets(printer, asker, request, progress);
    }

    // The texts drawn on each document, in order.
    QList<QStringList> textsByDocument() const
    {
        QList<QStringList> documents;
        for (const RecorderSurface::RecordedPage &page : printer.pages()) {
            // Document numbers start at 1, so document 2 needs a list of size 2 and goes into
            // index 1. Pages of the same document add to the same list.
            while (documents.size() < page.document)
                documents << QStringList();
            for (const QString &line : page.lines) {
                // The text is what stands between the first two quotes: TEXT 3270,619 "Dive" Arial
                // 9 gives Dive. Lines and circles are passed over.
                if (line.startsWith(QLatin1String("TEXT")))
                    documents[page.document - 1] << line.section(QLatin1Char('"'), 1, 1);
            }
        }
        return documents;
    }

    QTemporaryDir dir;
    QString file;
    PageSetup setup;
    RecorderSurface printer;
    ScriptedAsker asker;
    PlaySheetRequest request;
    PlaySheetProgress progress;
    QStringList shownProgress;
    QString status;
};

// Matches a whole log entry, not a part of one, so position, font and size must all agree.
bool logHas(const RecorderSurface &p, const QString &line) { return p.log().contains(line); }

// Starts from the default options and turns off three of them, which keeps the expected drawing
// short for tests that are about something else.
PlaybookPrintOptions plainOptions()
{
    PlaybookPrintOptions options;
    options.options[PlaybookPrintOptions::HighQualityPrinting] = false;
    options.options[PlaybookPrintOptions::CircleOffense] = false;
    options.options[PlaybookPrintOptions::CircleDefense] = false;
    return options;
}

} // namespace

class TestSheets : public QObject {
    Q_OBJECT
private slots:
    // Letter paper, margins ".5", "2x3" filled top to bottom: captions over the frames, notes
    // under them, the outline below the caption.
    void letterTwoByThree()
    {
        Job job;
        const PlaySheetResult result = job.run(PlaySheetMode::Plays, {true, true, true}, QStringLiteral("5"));
        QCOMPARE(result.outcome, PlaySheetOutcome::Printed);
        QCOMPARE(result.sheets, 1);
        QCOMPARE(result.frames, 3);
        QCOMPARE(job.printer.documentsEnded(), 1);
        // Frames 3743.33 wide: names at 9 points, 90 twips a character.
        QVERIFY(logHas(job.printer, QStringLiteral("TEXT 3270,619 \"Dive\" Arial 9")));
        QVERIFY(logHas(job.printer, QStringLiteral("TEXT 3225,5252.33 \"Sweep\" Arial 9")));
        QVERIFY(logHas(job.printer, QStringLiteral("TEXT 3180,9885.67 \"Option\" Arial 9")));
        // Notes at 8 points under the frame: 889 + 3040.55 + 50 + 192 + 100.
        QVERIFY(logHas(job.printer, QStringLiteral("TEXT 2650,4271.55 \"Hand off to the back\" Arial 8")));
        // The left side of the outline: 3450 less half the frame width, 1871.67, is 1578.33, and
        // it runs 3040.55 down from 1089.
        QVERIFY(logHas(job.printer, QStringLiteral("LINE 1578.33,1089 1578.33,4129.55 width=10 #010000")));
        QCOMPARE(job.status, QStringLiteral("Printing <esc to cancel>.."));
        // One report for each of the three frames, all on sheet 1, and then 101 with no text as
        // the closing call.
        QCOMPARE(job.shownProgress, (QStringList{"50 Printing Sheet  1", "50 Printing Sheet  1", "50 Printing Sheet  1",
                                                 "101 "}));
        QVERIFY(job.asker.shown().isEmpty());
        // The tab ends on the last frame's play, at its first step, with its own view.
        QCOMPARE(result.shown.playIndex, 2);
        QCOMPARE(result.shown.stepIndex, 0);
        QVERIFY(result.shown.endZone);
    }

    // Each row gives the play names expected on each sheet, in drawing order. Tag "3" holds two
    // frames, so the third play starts a second document; "8" has room for nine, so all three
    // share one.
    void sheetsAndOrder_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("topToBottom");
        QTest::addColumn<QList<QStringList>>("documents");
        QTest::newRow("2x1: a second sheet") << "3" << false << QList<QStringList>{{"Dive", "Sweep"}, {"Option"}};
        QTest::newRow("1x1") << "0" << true << QList<QStringList>{{"Dive"}, {"Sweep"}, {"Option"}};
        QTest::newRow("tag not 0 to 8: one a sheet") << "x" << true
                                                    << QList<QStringList>{{"Dive"}, {"Sweep"}, {"Option"}};
        QTest::newRow("3x3") << "8" << true << QList<QStringList>{{"Dive", "Sweep", "Option"}};
    }
    void sheetsAndOrder()
    {
        QFETCH(QString, tag);
        QFETCH(bool, topToBottom);
        QFETCH(QList<QStringList>, documents);
        Job job;
        job.request.options = plainOptions();
        job.request.options.options[PlaybookPrintOptions::OrderTopToBottom] = topToBottom;
        // Leaving the notes out keeps the texts on the sheet down to captions and symbols.
        job.request.options.options[PlaybookPrintOptions::OmitNotes] = true;
        job.request.options.options[PlaybookPrintOptions::DefenseAsX] = false;
        job.run(PlaySheetMode::Plays, {true, true, true}, tag);
        QList<QStringList> titles;
        for (const QStringList &texts : job.textsByDocument()) {
            QStringList names;
            for (const QString &text : texts) {
                // Frames also hold other texts, such as the letters of player symbols, so only the
                // three play names are kept for the comparison.
                if (text == QLatin1String("Dive") || text == QLatin1String("Sweep") || text == QLatin1String("Option"))
                    names << text;
            }
            titles << names;
        }
        QCOMPARE(titles, documents);
        // Each sheet is a document of its own, so the number of ended documents equals the number
        // of expected lists.
        QCOMPARE(job.printer.documentsEnded(), documents.size());
    }

    // With tag "0" a sheet holds one frame, so the expected number of documents is the number of
    // selected entries that have a play behind them: five true entries on three plays give 3.
    void selection_data()
    {
        QTest::addColumn<QList<bool>>("selected");
        QTest::addColumn<int>("documents");
        QTest::newRow("all") << QList<bool>{true, true, true} << 3;
        QTest::newRow("unselected at the end: no extra page") << QList<bool>{true, false, false} << 1;
        QTest::newRow("one in the middle") << QList<bool>{false, true, false} << 1;
        QTest::newRow("none: nothing") << QList<bool>{false, false, false} << 0;
        QTest::newRow("empty list: nothing") << QList<bool>{} << 0;
        QTest::newRow("more entries than plays") << QList<bool>{true, true, true, true, true} << 3;
    }
    void selection()
    {
        QFETCH(QList<bool>, selected);
        QFETCH(int, documents);
        Job job;
        const PlaySheetResult result =
            job.run(PlaySheetMode::Plays, std::vector<bool>(selected.begin(), selected.end()), QStringLiteral("0"));
        // An empty selection counts as Printed too, with no sheets and no message.
        QCOMPARE(result.outcome, PlaySheetOutcome::Printed);
        QCOMPARE(job.printer.documentsEnded(), documents);
        QCOMPARE(result.sheets, documents);
        QVERIFY(job.asker.shown().isEmpty());
    }

    // Steps of the play shown: its name once over the sheet, each frame labelled with its step.
    void stepsOfAPlay()
    {
        Job job;
        // In this mode the frames come from the three steps of the shown play, "Dive", and not
        // from three plays.
        const PlaySheetResult result = job.run(PlaySheetMode::Steps, {true, true, true}, QStringLiteral("5"));
        QCOMPARE(result.frames, 3);
        const QStringList texts = job.textsByDocument().value(0);
        QCOMPARE(texts.count(QStringLiteral("Dive")), 1);
        // The name is centred on the sheet and not on a column: 5700 + 180 = 5880, where the same
        // caption in Plays mode has its centre at 3450.
        QVERIFY(logHas(job.printer, QStringLiteral("TEXT 5700,619 \"Dive\" Arial 9")));
        for (const char *step : {"Step  1", "Step  2", "Step  3"})
            QVERIFY2(texts.contains(QLatin1String(step)), step);
        // Filters on part of the entry, since the position does not matter here, and asks for
        // exactly one such label.
        QVERIFY(job.printer.log().filter(QStringLiteral("\"Step  2\" Arial 8 I")).size() == 1);
        // The tab ends on the last frame's step.
        QCOMPARE(result.shown.playIndex, 0);
        QCOMPARE(result.shown.stepIndex, 2);
    }

    void steps_noPlayShown()
    {
        Job job;
        // Undoes the selection made by the constructor. The job must then end without a single
        // entry in the log.
        job.request.shown.playIndex = -1;
        const PlaySheetResult result = job.run(PlaySheetMode::Steps, {true}, QStringLiteral("0"));
        QCOMPARE(result.sheets, 0);
        QVERIFY(job.printer.log().isEmpty());
    }

    // A cancel request stops the job before the next frame; the sheet begun goes out.
    void cancelBetweenFrames_data()
    {
        // The job asks before each frame, so a yes on poll 2 means one frame was drawn and a yes
        // on poll 1 means none. With tag "3", a yes on poll 3 comes after both frames of the first
        // sheet: 2 frames, 1 document.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("polls"); // the poll that answers yes
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("documents");
        QTest::newRow("one a sheet, after the first") << "0" << 2 << 1 << 1;
        QTest::newRow("sheet begun is sent") << "3" << 2 << 1 << 1;
        QTest::newRow("after the second of two a sheet") << "3" << 3 << 2 << 1;
        QTest::newRow("before anything") << "0" << 1 << 0 << 0;
    }
    void cancelBetweenFrames()
    {
        QFETCH(QString, tag);
        QFETCH(int, polls);
        QFETCH(int, frames);
        QFETCH(int, documents);
        Job job;
        int polled = 0;
        // Answers yes on that one poll and no on every other, so the job has to act on the answer
        // when it gets it.
        job.progress.cancelRequested = [&] { return ++polled == polls; };
        const PlaySheetResult result = job.run(PlaySheetMode::Plays, {true, true, true}, tag);
        QCOMPARE(result.outcome, PlaySheetOutcome::Cancelled);
        QCOMPARE(result.frames, frames);
        QCOMPARE(job.printer.documentsEnded(), documents);
        // Equal counts show that the job did not ask again after the yes.
        QCOMPARE(polled, polls);
    }

    // A new play's settings line follows its first step line. Each frame still takes its own
    // play's settings (steps, captions, line styles, view), not those of the frame before: the
    // sheets come out as they do from a file with every settings line first.
    void settingsAfterTheFirstStep()
    {
        // The reference run, on the file as it comes; its log is what the altered file has to
        // reproduce.
        Job settingsFirst;
        settingsFirst.run(PlaySheetMode::Plays, {true, true, true}, QStringLiteral("5"));

        Job stepFirst;
        QFile file(stepFirst.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            // Swaps a settings line with the line after it, so "-1:", step, step becomes step,
            // "-1:", step. The extra increment passes over the line just moved; without it the
            // next round would find it again and carry it on to the end of the file. The loop
            // bound leaves a settings line alone if nothing follows it.
            if (lines[i].startsWith("-1:")) {
                lines.swapItemsAt(i, i + 1);
                ++i;
            }
        }
        // Truncates, so that nothing of the old content can remain behind the new.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        file.close();
        // The constructor selected the play while the file still had its old order, so the
        // selection is repeated now that the file is rewritten.
        stepFirst.request.shown.selectPlay(0);
        stepFirst.run(PlaySheetMode::Plays, {true, true, true}, QStringLiteral("5"));
        QCOMPARE(stepFirst.printer.log(), settingsFirst.printer.log());
    }

    void printerFailure_data()
    {
        QTest::addColumn<bool>("noPrinter");
        QTest::addColumn<int>("documents");
        QTest::newRow("fails while drawing: what was drawn goes out") << false << 1;
        QTest::newRow("no printer") << true << 0;
    }
    void printerFailure()
    {
        QFETCH(bool, noPrinter);
        QFETCH(int, documents);
        Job job;
        job.printer.setNoPrinter(noPrinter);
        // A limit of 20 lets the first sheet begin before the surface fails, which is what leaves
        // one document to be sent in that row.
        job.printer.failAfter(noPrinter ? -1 : 20);
        // The scripted answer is in place before the run because the failure message is shown from
        // inside it.
        job.asker.answerMsg(Answer::OK, QStringLiteral("High Quality printing"));
        const PlaySheetResult result = job.run(PlaySheetMode::Plays, {true, true, true}, QStringLiteral("0"));
        QCOMPARE(result.outcome, PlaySheetOutcome::Failed);
        QCOMPARE(job.asker.messages(), QStringList{playSheetFailureText()});
        QCOMPARE(job.shownProgress.last(), QStringLiteral("101 "));
        QCOMPARE(job.printer.documentsEnded(), documents);
        // A sheet that failed is not counted, even in the row where its document was ended.
        QCOMPARE(result.sheets, 0);
    }

    // Border is the unprintable edge in twips, 1440 to the inch. 400 twips are about 0.277 inch,
    // more than the .25 asked for, so the margin is raised and the user told; 240 twips are about
    // 0.167 inch, so .25 and .5 stand. The results are compared as text, so "0.27" and ".25" must
    // match in their leading zero as well.
    void margins_data()
    {
        QTest::addColumn<double>("border");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("told");
        QTest::newRow("below the border: raised") << 400.0 << ".25" << "0.27" << true;
        QTest::newRow("0 becomes .25 silently") << 240.0 << "0" << ".25" << false;
        QTest::newRow("no number becomes .25") << 240.0 << "wide" << ".25" << false;
        QTest::newRow("enough") << 240.0 << ".5" << ".5" << false;
    }
    void margins()
    {
        QFETCH(double, border);
        QFETCH(QString, margin);
        QFETCH(QString, after);
        QFETCH(bool, told);
        Job job;
        // The border belongs to the surface, so this test uses a Letter-sized recorder of its own
        // and calls PrintPlaySheets directly instead of through run.
        RecorderSurface printer(12240, 15840, border);
        job.setup.Margins.fill(margin);
        if (told)
            job.asker.answerMsg(Answer::OK, QStringLiteral("were adjusted automatically"));
        job.request.selected = {true};
        job.request.framesTag = QStringLiteral("0");
        const PlaySheetResult result = PrintPlaySheets(printer, job.asker, job.request, job.progress);
        QCOMPARE(result.marginsRaised, told);
        // The job writes the corrected values into the page setup it was given, so the change is
        // seen here through the request's pointer.
        for (const QString &m : job.setup.Margins)
            QCOMPARE(m, after);
        QCOMPARE(job.asker.shown().size(), told ? 1 : 0);
    }

    // The counts are written as sums of their parts, the last 4 being the sides of the outline.
    // The field is drawn before the outline, so the first line shows the spacing: 6330 / 4 =
    // 1582.5 for the normal view, 6330 / 10 = 633 for the end zone, and 5235 / 4 = 1308.75 for the
    // rotated one, whose lines run across.
    void field_data()
    {
        QTest::addColumn<bool>("endZone");
        QTest::addColumn<bool>("rotate90");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("hashes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        // W = 6330, H = 5235 at the corner.
        QTest::newRow("normal, lines") << false << false << true << false << 3 + 4
                                       << "LINE 1582.5,0 1582.5,5235 width=10 #808080";
        QTest::newRow("normal, hash marks") << false << false << false << true << 38 + 4
                                            << "LINE 316,785.25 316,1047 width=10 #808080"; // 316.5, halves to even
        QTest::newRow("end zone") << true << false << true << true << 3 + 1 + 24 + 4
                                  << "LINE 633,0 633,5235 width=10 #808080";
        QTest::newRow("rotated") << false << true << true << true << 3 + 38 + 4
                                 << "LINE 0,1308.75 6330,1308.75 width=10 #808080";
        QTest::newRow("outline alone") << false << false << false << false << 4 << "LINE 0,0 0,5235 width=10 #010000";
        // With both views set even the outline is missing.
        QTest::newRow("both views: nothing") << true << true << true << true << 0 << "";
    }
    void field()
    {
        QFETCH(bool, endZone);
        QFETCH(bool, rotate90);
        QFETCH(bool, lines);
        QFETCH(bool, hashes);
        QFETCH(int, count);
        QFETCH(QString, first);
        RecorderSurface p;
        PlaybookPrintOptions options;
        options.options[PlaybookPrintOptions::ShowFieldLines] = lines;
        options.options[PlaybookPrintOptions::HashMarks] = hashes;
        PlayFrame frame;
        frame.width = 6330;
        frame.height = 5235;
        DrawFrameField(p, frame, endZone, rotate90, options);
        const QStringList drawn = p.log().filter(QStringLiteral("LINE"));
        QCOMPARE(drawn.size(), count);
        // An empty log has no first entry to compare.
        if (count)
            QCOMPARE(drawn.first(), first);
        // One thicker line stands 100 inside the right edge and covers the middle third of the
        // height: 5235 / 3 = 1745 down to 3490.
        if (endZone && !rotate90)
            QVERIFY(drawn.contains(QStringLiteral("LINE 6230,1745 6230,3490 width=20 #808080")));
    }

    // Rows place symbols around a ball at 1000,1000 and sit right at the limits: 299 away counts
    // for symbol 3 and 300 does not, 199 counts for symbol 12 and 200 does not. When two are near,
    // the later symbol wins, 9 over 3, except that 8 is not replaced by 9.
    void carrier_data()
    {
        QTest::addColumn<QList<int>>("near"); // symbol, x, y of the symbols placed near the ball
        QTest::addColumn<int>("carrier");
        QTest::newRow("nobody near: the ball") << QList<int>{} << 0;
        QTest::newRow("offence within 300") << QList<int>{3, 1299, 1000} << 3;
        QTest::newRow("offence at 300: not near") << QList<int>{3, 1300, 1000} << 0;
        QTest::newRow("defence within 200") << QList<int>{12, 1000, 1199} << 12;
        QTest::newRow("defence at 200: not near") << QList<int>{12, 1000, 800} << 0;
        QTest::newRow("the last near one") << QList<int>{3, 1100, 1000, 9, 1000, 1100} << 9;
        QTest::newRow("8 keeps it") << QList<int>{8, 1100, 1000, 9, 1000, 1100} << 8;
        QTest::newRow("cones never") << QList<int>{25, 1000, 1000} << 0;
    }
    void carrier()
    {
        QFETCH(QList<int>, near);
        QFETCH(int, carrier);
        SymbolPlaceTable places;
        // Puts every symbol far from the ball first, so just the ones a row names can be near it.
        // Index 0 is the ball itself, and is also the answer when nobody is near.
        places.fill({5000, 5000});
        places[0] = {1000, 1000};
        // Reads the list three numbers at a time: symbol, x, y.
        for (int k = 0; k + 2 < near.size(); k += 3)
            places[size_t(near[k])] = {float(near[k + 1]), float(near[k + 2])};
        QCOMPARE(ballCarrier(places), carrier);
    }

    // "Dive" walked at scale 1: the back's dashed two-pixel path down and its bar across, the
    // quarterback's arrow, no ball leg (he keeps it), and at the end the carrier and the ball
    // again where the play ends.
    void diveWalk()
    {
        Job job;
        PlayFrame frame;
        frame.width = 6330;
        frame.height = 5235;
        PlaybookPrintOptions options = plainOptions();
        // Draws into the frame without a job around it. The shown play is changed as it is walked,
        // which the step index below confirms.
        DrawFrameContent(job.printer, frame, job.request.shown, PlaySheetMode::Plays, options);
        const QStringList log = job.printer.log();
        // At 7 points the letter is 70 wide, so 1045 + 35 = 1080 is the middle the leg starts
        // from. The leg ends at 1620 where the letter is drawn at 1536, so a letter at 1036 has
        // its centre at 1120, and the leg starts 126.6, or 6330 / 50, below that. The back's bar
        // reaches 63.3, or 6330 / 100, to each side of 2120.
        const QStringList expected = {
            "TEXT 1045,1036 \"Q\" Arial 7",          // the quarterback where the play starts
            "LINE 1080,1246.6 1080,1620",            // his first leg, from his edge
            "LINE 2080,1246.6 2080,2120 width=4",    // the back's, solid as it is wide
            "LINE 2080,2120 3079,2120 width=4",      // the back's last leg to his bar
            "LINE 3080,2120 3079,2120 width=4 #ffffff",
            "LINE 3079,2183.3 3079,2056.7 width=4",
            "TEXT 1045,1536 \"Q\" Arial 7",          // the carrier at the end
            "CIRCLE 1080,1588.35 r=90.43 arc=3.542..5.89",
        };
        qsizetype at = 0;
        for (const QString &line : expected) {
            // Each search starts where the last one matched, so the entries must come in this
            // order, though others may stand between them.
            at = log.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line));
        }
        QCOMPARE(job.request.shown.stepIndex, 2);
        // Four entries above have this width, so the path must draw no further wide line.
        QCOMPARE(log.filter(QStringLiteral("width=4")).size(), 4);
    }

    // Without the paths no carrier is worked out: the final ball position draws nothing more.
    void finalBallWithoutLines()
    {
        Job job;
        PlayFrame frame;
        frame.width = 6330;
        frame.height = 5235;
        PlaybookPrintOptions options = plainOptions();
        options.options[PlaybookPrintOptions::DrawLinesArrows] = false;
        DrawFrameContent(job.printer, frame, job.request.shown, PlaySheetMode::Plays, options);
        // One letter and one ball arc remain, those of the starting position; the walk above draws
        // the carrier a second time.
        QCOMPARE(job.printer.log().filter(QStringLiteral("\"Q\"")).size(), 1);
        QCOMPARE(job.printer.log().filter(QStringLiteral("arc=3.542..5.89")).size(), 1);
        // With no paths to draw, the play stays at its first step.
        QCOMPARE(job.request.shown.stepIndex, 0);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestSheets)
#include "tst_sheets.moc"
