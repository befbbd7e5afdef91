/*
 * Checks the web site builder: the saved selection file, the plan of pages to write and the
 * progress percentage. The selection tests write and read against one golden file, whose contents
 * golden() must mirror. The plan tests build a small team with hawks(), run webSitePlan and
 * flatten the steps to one line with describe(), so that order, file names and flags are compared
 * together. No web pages are written here; only the plan for them is examined.
 */
#include "testmain.h"
#include "web/websitebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TEST_DATA_DIR has to be a string literal, because it is joined to the slash at compile time.
QString dataPath(const char *name) { return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name); }

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // Opened without text mode, so line ends reach the comparison unchanged. A file that cannot be
    // opened gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

WebSelection golden()
{
    WebSelection s;
    // Mixed values, so a box written or read in the wrong place shows up. They must match
    // selection.web.
    s.reports = {1, 0, 1, 0};
    s.squeezePlay = true;
    s.entries = {QStringLiteral("TEAM"), QStringLiteral("Al Smith")};
    return s;
}

// Hawks: TEAM, Al (key 1), Bo (key 2), Cy whose key would leave the folder.
WebSitePlanRequest hawks(HtmlLinkMode mode, QList<bool> chosen, bool games)
{
    WebSitePlanRequest r;
    r.mode = mode;
    r.names = {QStringLiteral("index"), QStringLiteral("htm")};
    // TEAM comes first, so this list and chosen run one ahead of the player lists: chosen[1] is
    // Al, who is playerNames[0].
    r.listed = {QStringLiteral("TEAM"), QStringLiteral("Al"), QStringLiteral("Bo"), QStringLiteral("Cy")};
    r.chosen = chosen;
    r.playerNames = {QStringLiteral("Al"), QStringLiteral("Bo"), QStringLiteral("Cy")};
    // The first two keys are padded with blanks, which must not reach the file names: Al's page is
    // index1.htm. The last key holds a path.
    r.playerKeys = {QStringLiteral("1         "), QStringLiteral("2         "), QStringLiteral("../x")};
    r.gameSummary = games;
    r.games = {QStringLiteral("Game 1"), QStringLiteral("Game 2")};
    return r;
}

// Turns a plan into one comparable line, such as "TEAM>index.htm, Al>index1.htm back:main". A step
// without a file name shows its text alone, which is how a section on the page already open
// appears.
QString describe(const WebSitePlan &plan)
{
    QStringList out;
    for (const WebSiteStep &s : plan.steps) {
        QString d = s.text;
        if (!s.fileName.isEmpty())
            d += QLatin1Char('>') + s.fileName;
        if (s.ruleFirst)
            d += QStringLiteral(" hr");
        // The link's target matters only when there is a link at the top, so it is not shown
        // otherwise.
        if (s.backLinkTop)
            d += s.backLinkToMain ? QStringLiteral(" back:main") : QStringLiteral(" back:link");
        if (!s.section)
            d += QStringLiteral(" nosection");
        out << d;
    }
    return out.join(QStringLiteral(", "));
}

} // namespace

class TestWebsite : public QObject {
    Q_OBJECT
private slots:
    void selectionFileIsWrittenAsTheFormatSays()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.web"));
        QVERIFY(WebSelectionFile::write(path, golden()).ok());
        QCOMPARE(bytesOf(path), bytesOf(dataPath("selection.web")));
    }

    void selectionFileIsRead()
    {
        // Starts from a default selection, so the values compared below must have come from the
        // file.
        WebSelection s;
        QVERIFY(WebSelectionFile::read(dataPath("selection.web"), s));
        QCOMPARE(s.reports, golden().reports);
        QCOMPARE(s.squeezePlay, true);
        QCOMPARE(s.entries, golden().entries);
    }

    void readingStopsAtTheFirstUnusableLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reports");
        QTest::addColumn<bool>("squeeze");
        QTest::addColumn<QStringList>("entries");
        // With nothing to read the defaults remain: the first three boxes on, the fourth off, no
        // squeeze play and no names.
        QTest::newRow("empty") << QByteArray() << "1110" << false << QStringList();
        // The two lines replace the first two boxes and the others keep their defaults, so 1110
        // becomes 0010.
        QTest::newRow("two boxes") << QByteArray(" 0 \r\n 0 \r\n") << "0010" << false << QStringList();
        // Reading ends at "Al". Only the first box has changed, and the lines after it are ignored
        // although they would fit: they are not moved up to fill the gap.
        QTest::newRow("a word where a box is due") << QByteArray(" 0 \nAl\n 0 \n 1 \nTrue\nTEAM\n") << "0110"
                                                   << false << QStringList();
        // Bare carriage returns end lines too; the rows together cover CR LF, LF and CR.
        QTest::newRow("no names") << QByteArray(" 0 \r 0 \r 0 \r 1 \rFalse\r") << "0001" << false << QStringList();
        // Blanks around a box value are ignored, but a name keeps its leading blank.
        QTest::newRow("names kept as written")
            << QByteArray(" 1 \n 1 \n 1 \n 1 \nTrue\n al\nTEAM\n") << "1111" << true
            << QStringList{QStringLiteral(" al"), QStringLiteral("TEAM")};
    }
    void readingStopsAtTheFirstUnusableLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reports);
        QFETCH(bool, squeeze);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.web"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        WebSelection s;
        // Stopping early still counts as a successful read, even for an empty file.
        QVERIFY(WebSelectionFile::read(path, s));
        QString got;
        for (int v : s.reports)
            got += QString::number(v);
        QCOMPARE(got, reports);
        QCOMPARE(s.squeezePlay, squeeze);
        QCOMPARE(s.entries, entries);
    }

    void aMissingFileChangesNothing()
    {
        // Starts from filled values rather than defaults, so clearing the selection before the
        // failed open would be noticed.
        WebSelection s = golden();
        QVERIFY(!WebSelectionFile::read(QStringLiteral("/nonexistent/x.web"), s));
        QCOMPARE(s.entries, golden().entries);
    }

    void pagesComeInTheirOrder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<bool>>("chosen");
        QTest::addColumn<bool>("games");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("total");
        // Modes travel through the table as int and are cast back in the test, so the enum needs
        // no metatype.
        const int multi = int(HtmlLinkMode::MultiPage), mark = int(HtmlLinkMode::Bookmark),
                  none = int(HtmlLinkMode::None);
        // Each step gets its own file, named from base name and player key. The players link back
        // to the main page because TEAM is in the plan.
        QTest::newRow("multi-page") << multi << QList<bool>{true, true, true, false} << false
                                    << "TEAM>index.htm, Al>index1.htm back:main, Bo>index2.htm back:main" << 3;
        // Without TEAM there is no main page to return to, so the link goes to the back link
        // instead.
        QTest::newRow("multi-page, one player") << multi << QList<bool>{false, true, false, false} << false
                                                << "Al>index1.htm back:link" << 1;
        // The step stays in the plan and in the total, but has neither a file name nor a section.
        QTest::newRow("a key that would leave the folder gets no page")
            << multi << QList<bool>{false, false, false, true} << false << "Cy nosection" << 1;
        // The TEAM step is there just to open index.htm, so it has no section and is not counted:
        // the total is 2 for three steps. Both players follow on that page, each after a rule.
        QTest::newRow("bookmark without TEAM") << mark << QList<bool>{false, true, true, false} << false
                                               << "TEAM>index.htm nosection, Al hr, Bo hr" << 2;
        // Here no TEAM step is added. The first chosen player opens index.htm, and Bo follows in
        // the same file without a rule.
        QTest::newRow("no links without TEAM") << none << QList<bool>{false, true, true, false} << false
                                               << "Al>index.htm, Bo" << 2;
        // Bo keeps index2.htm though he is the only player, as the number is his key and not his
        // position. The total is TEAM, Bo and two games.
        QTest::newRow("games after the players, counted")
            << multi << QList<bool>{true, false, true, false} << true
            << "TEAM>index.htm, Bo>index2.htm back:main, Game 1>indexG1.htm back:main, "
               "Game 2>indexG2.htm back:main"
            << 4;
        // Games alone still need a main page to link back to, so index.htm is opened by an
        // uncounted TEAM step.
        QTest::newRow("games whatever was chosen") << mark << QList<bool>{false, false, false, false} << true
                                                   << "TEAM>index.htm nosection, Game 1>indexG1.htm back:main, "
                                                      "Game 2>indexG2.htm back:main"
                                                   << 2;
    }
    void pagesComeInTheirOrder()
    {
        QFETCH(int, mode);
        QFETCH(QList<bool>, chosen);
        QFETCH(bool, games);
        QFETCH(QString, steps);
        QFETCH(int, total);
        const WebSitePlan plan = webSitePlan(hawks(HtmlLinkMode(mode), chosen, games));
        QCOMPARE(describe(plan), steps);
        QCOMPARE(plan.progressTotal, total);
    }

    void sectionsAreNamedFromBaseAndKey()
    {
        const WebSitePlan plan = webSitePlan(hawks(HtmlLinkMode::Bookmark, {false, false, true, false}, false));
        // Step 0 is the TEAM step that opens the page, so Bo is step 1. value() gives a default
        // step if the plan is too short, which fails the comparison instead of reading past the
        // end.
        QCOMPARE(plan.steps.value(1).anchorPrefix, QStringLiteral("index2"));
    }

    void progressPercent_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("one step") << 1 << 1 << 100;
        // 1 of 8 is 12.5 percent and goes down to 12, while 3 of 8 is 37.5 and goes up to 38: a
        // half goes to the even neighbour. Ordinary rounding would give 13 here.
        QTest::newRow("half to even, down") << 1 << 8 << 12;
        QTest::newRow("half to even, up") << 3 << 8 << 38;
        QTest::newRow("games counted") << 3 << 6 << 50;
    }
    void progressPercent()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(webSiteProgressPercent(done, total), percent);
    }
};

BRINDLE_TEST(TestWebsite)
#include "tst_website.moc"
