/*
 * Checks how a team's wins, losses, ties and points are counted from its game list and shown in
 * the team window. Game lists are written through GameListFile, CountTeamRecord turns one into a
 * record or into no value at all, and ComputeTeamRecord puts the result into labels 1 to 5 of the
 * window. Lists that break off are made by adding raw bytes behind complete entries.
 */
#include "shell/frmstatus.h"
#include "team/frmteamsopen.h"
#include "team/teamrecord.h"
#include "team/teamstate.h"
#include "testapp.h"
#include "team/teamwindowsteps.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One game of the list: own and opponent's score, type, and the carries in cell 0 to 3.
struct Game {
    // The order matters for the brace lists below: {"0", "0", "Season", 3} is a scoreless game
    // with 3 carries. Leaving out the last value means no carries.
    const char *own, *opp, *type;
    int carries = 0;
};

GameListEntry entryOf(const Game &g)
{
    GameListEntry entry;
    entry.setOpponent(QStringLiteral("Rams"), QStringLiteral("H"));
    entry.setField(5, QString::fromLatin1(g.own));
    entry.setField(6, QString::fromLatin1(g.opp));
    entry.setField(9, QString::fromLatin1(g.type));
    for (int k = 0; k < GameListEntry::TotalCellCount; ++k)
        entry.setTotalCell(k, QStringLiteral("0"));
    // This has to follow the loop, which would otherwise set the cell back to 0.
    entry.setTotalCell(2, QString::number(g.carries));
    return entry;
}

void writeGames(const QString &path, const QList<Game> &games)
{
    QFile::remove(path);
    // Opening for writing creates the file, and the temporary object closes it again at once.
    // Without this the row "no games" would test a missing list and not an empty one.
    QFile(path).open(QIODevice::WriteOnly);
    GameListFile file(path);
    for (const Game &g : games)
        QVERIFY(file.append(entryOf(g)).ok());
}

// Writing the bytes directly makes it possible to leave an entry unfinished, where GameListFile is
// used for the complete ones.
void appendBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(bytes);
}

} // namespace

using Games = QList<Game>;
// Qt needs this to carry a list of games as a test data column, and it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Games)

class TestTeamRecord : public QObject {
    Q_OBJECT
private slots:
    void countsTheGamesThatWerePlayed_data()
    {
        QTest::addColumn<Games>("games");
        QTest::addColumn<QStringList>("labels"); // wins, losses, ties, points for, against

        QTest::newRow("no games") << Games{} << QStringList{" 0", "0", "0", " 0", " 0"};
        // The first 0:0 game has no carries and counts as not played. The second has 3 carries and
        // the third is a forfeit, so both are ties. Points are 21 + 7 = 28 for and 14 + 10 = 24
        // against.
        QTest::newRow("wins, losses and ties")
            << Games{{"21", "14", "Season"}, {"7", "10", "Season"}, {"0", "0", "Season"},
                     {"0", "0", "Season", 3}, {"0", "0", "Season Forfeit"}}
            << QStringList{" 1", "1", "2", " 28", " 24"};
        QTest::newRow("a deleted game is left out")
            << Games{{"14", "7", "DELETED"}, {"10", "17", "delete"}, {"21", "14", "Season"}}
            << QStringList{" 1", "0", "0", " 21", " 14"};
        QTest::newRow("forfeits by the score") << Games{{"1", "0", "Playoffs Forfeit"}, {"0", "1", "season forfeit"}}
                                               << QStringList{" 1", "1", "0", " 1", " 1"};
        // " 10.5 pts" is read as 10.5. An empty score and "x" both give 0, so that game was not
        // played. The game with -3 is left out whole, as its 2 points against are missing from the
        // total.
        QTest::newRow("leading numbers of the scores")
            << Games{{" 10.5 pts", "3", "Season"}, {"", "x", "Season"}, {"-3", "2", "Season"}}
            << QStringList{" 1", "0", "0", " 10.5", " 3"};
    }
    void countsTheGamesThatWerePlayed()
    {
        QFETCH(Games, games);
        QFETCH(QStringList, labels);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        writeGames(path, games);
        const std::optional<TeamRecord> record = CountTeamRecord(dir.filePath(QStringLiteral("HAWKS.GAM")));
        QVERIFY(record.has_value());
        QStringList shown;
        for (int label = 1; label <= 5; ++label)
            shown << record->labelText(label);
        QCOMPARE(shown, labels);
    }

    void failsWhenTheListCannotBeCounted_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // An empty tail tells the test to write no file at all.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("last entry has only its header") << QByteArray("2|Bears~H|||21|0|||Season\r\n");
        QTest::newRow("last entry lacks its line-up") << QByteArray("2|Bears~H|||21|0|||Season\r\n\r\n");
    }
    void failsWhenTheListCannotBeCounted()
    {
        QFETCH(QByteArray, tail);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hawks.gam"));
        if (!tail.isEmpty()) {
            // The first game is complete, so a count that stopped at the damage would have one win
            // to show. No value is expected instead of such a partial record.
            writeGames(path, {{"7", "0", "Season"}});
            appendBytes(path, tail);
        }
        QVERIFY(!CountTeamRecord(path).has_value());
    }

    void showsTheRecordInTheTeamWindow()
    {
        TestApp t;
        App &app = t.app();
        TeamState &team = app.record<TeamState>();
        team.DataFolder = t.dataFolder();
        team.TeamStem = QStringLiteral("hawks");
        team.GamesFileName = QStringLiteral("hawks.GAM");
        writeGames(t.dataFolder() + QStringLiteral("Hawks.gam"), {{"21", "14", "Season"}, {"7", "10", "Season"}});

        // Without the team window there is nothing to show, and nothing fails.
        ComputeTeamRecord(app);
        QCOMPARE(GeneralStatusLine(app),
                 QStringLiteral(" <alt><X> to exit form. <tab> or <shift><tab> to move. <shift><alt><?> help"));

        frmTeamsOpen &window = app.window<frmTeamsOpen>();
        // Label 0 is not part of the record. Its text is set here to show that the calls below
        // leave it alone.
        window.lblTeamStats[0]->setCaption(QStringLiteral("12"));
        ComputeTeamRecord(app);
        // The lambda reads the labels anew at each call, so the later comparisons see the captions
        // of that moment.
        const auto captions = [&] {
            QStringList shown;
            for (int label = 0; label <= 5; ++label)
                shown << window.lblTeamStats[size_t(label)]->Caption();
            return shown;
        };
        QCOMPARE(captions(), (QStringList{"12", " 1", "1", "0", " 28", " 24"}));

        // A list cut short, or gone, leaves the labels as they were.
        appendBytes(t.dataFolder() + QStringLiteral("Hawks.gam"), "3|Lions~A|||40|0|||Season\r\n");
        ComputeTeamRecord(app);
        QCOMPARE(captions(), (QStringList{"12", " 1", "1", "0", " 28", " 24"}));
        QVERIFY(QFile::remove(t.dataFolder() + QStringLiteral("Hawks.gam")));
        ComputeTeamRecord(app);
        QCOMPARE(captions(), (QStringList{"12", " 1", "1", "0", " 28", " 24"}));
        // The status line still has its usual text, so a list that cannot be counted is passed
        // over without a message there.
        QCOMPARE(GeneralStatusLine(app),
                 QStringLiteral(" <alt><X> to exit form. <tab> or <shift><tab> to move. <shift><alt><?> help"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestTeamRecord)
#include "tst_teamrecord.moc"
