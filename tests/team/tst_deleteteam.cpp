#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/shellstate.h"
#include "team/deleteteam.h"
#include "team/teamstate.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Players 1 to 12, one after a long gap and two above the bounds of the file dialog's way,
// the side files in mixed letter case, and files that neither way removes.
QStringList sampleFolder()
{
    QStringList names{"sample.tm"};
    for (int n = 1; n <= 12; ++n)
        names << "sample." + QString::number(n);
    names << "sample.40" << "sample." + QString::number(TeamRecordLimit - 1)
          << "sample." + QString::number(TeamRecordLimit);
    names << "SAMPLE.GAM" << "sample.Def" << "sample.CAR" << "sample.CAK" << "sample.bak" << "sample.lud"
          << "sample.sts" << "sample.str";
    names << "sample.g1" << "sample.l1" << "sample.bks" << "sample.txt" << "sample.rst" << "other.tm"
          << "other.1" << "other.gam";
    return names;
}

void put(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile f(folder + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("line\r\n");
    }
}

QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

QString noSlash(QString folder)
{
    folder.chop(1);
    return folder;
}

void openTeam(TestApp &t, const QString &fileName)
{
    TeamState &team = t.app().record<TeamState>();
    team.TeamFileName = fileName;
    team.DataFolder = t.dataFolder();
    t.app().mainmenu().menuOpenFile->setEnabled(false);
}

bool progressShown(TestApp &t)
{
    const frmStatus *box = t.app().existing<frmStatus>();
    return box && box->isVisible();
}

const QString ReadyText = QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key");

} // namespace

class TestDeleteTeam : public QObject {
    Q_OBJECT
private slots:
    void eachWayDeletesItsOwnSet_data()
    {
        QTest::addColumn<bool>("throughMenu");
        QTest::addColumn<QStringList>("remaining");
        const QStringList neverRemoved{"sample.g1", "sample.l1", "sample.bks", "sample.txt", "sample.rst",
                                       "other.tm",  "other.1",   "other.gam"};
        QTest::newRow("File > Delete Team")
            << true
            << sorted(neverRemoved + QStringList{"sample.CAR", "sample.CAK", "sample.bak", "sample.lud", "sample.sts",
                                                 "sample.str"});
        QTest::newRow("file dialog's Delete")
            << false
            << sorted(neverRemoved + QStringList{"sample." + QString::number(TeamRecordLimit - 1),
                                                 "sample." + QString::number(TeamRecordLimit)});
    }
    void eachWayDeletesItsOwnSet()
    {
        QFETCH(bool, throughMenu);
        QFETCH(QStringList, remaining);
        TestApp t;
        put(t.dataFolder(), sampleFolder());

        if (throughMenu) {
            answerFileDialog(t, t.dataFolder(), QStringLiteral("sample.tm"));
            t.prompts().answerMsg(Answer::OK, QStringLiteral("OK to Delete Team ") + t.dataFolder()
                                                  + QStringLiteral("sample.tm"));
            menuDelete_Click(t.app());
            // The dialog's choice stays, the folder with its "/".
            QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("sample.tm"));
            QCOMPARE(t.app().record<TeamState>().DataFolder, t.dataFolder());
        } else {
            t.prompts().answerMsg(Answer::OK, QStringLiteral("Are you sure you want to DELETE the team file \r\r")
                                                  + t.dataFolder()
                                                  + QStringLiteral("sample.tm\r\r along with all the player's data ?"));
            int answer = 0;
            QString folder = noSlash(t.dataFolder());
            DeleteTeam(t.app(), answer, QStringLiteral("sample.tm"), folder);
            QCOMPARE(answer, int(Answer::OK));
            QCOMPARE(folder, t.dataFolder());
            QCOMPARE(t.prompts().shown().first().title, QStringLiteral("Confirm Delete"));
        }

        QCOMPARE(listing(t.dataFolder()), remaining);
        QCOMPARE(GeneralStatusLine(t.app()), ReadyText);
        QVERIFY(!progressShown(t));
    }

    void theFileDialogsWayRefusesOrIsCancelled_data()
    {
        QTest::addColumn<QString>("gameChanged");
        QTest::addColumn<bool>("teamOpen");
        QTest::addColumn<int>("userAnswer"); // 0: nothing is asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("answerBack");
        QTest::newRow("game edited") << "O" << false << 0 << QString() << 0;
        QTest::newRow("game to be written") << "Y" << true << 0 << QString() << 0;
        QTest::newRow("team open") << "N" << true << int(Answer::OK) << "You must close sample.tm first" << 0;
        QTest::newRow("Cancel") << "n" << false << int(Answer::Cancel) << "Are you sure" << int(Answer::Cancel);
    }
    void theFileDialogsWayRefusesOrIsCancelled()
    {
        QFETCH(QString, gameChanged);
        QFETCH(bool, teamOpen);
        QFETCH(int, userAnswer);
        QFETCH(QString, message);
        QFETCH(int, answerBack);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        if (teamOpen)
            openTeam(t, QStringLiteral("other.tm"));
        t.app().record<TeamState>().flags.GameChangedFlag = gameChanged;
        if (userAnswer)
            t.prompts().answerMsg(userAnswer, message);

        int answer = 0;
        QString folder = noSlash(t.dataFolder());
        DeleteTeam(t.app(), answer, QStringLiteral("sample.tm"), folder);

        QCOMPARE(answer, answerBack);
        QCOMPARE(listing(t.dataFolder()), sorted(sampleFolder()));
        if (!userAnswer) {
            QVERIFY(t.prompts().shown().isEmpty());
            QCOMPARE(folder, noSlash(t.dataFolder()));
            QCOMPARE(GeneralStatusLine(t.app()), QString());
        }
    }

    void theMenuWayRefusesOrIsCancelled_data()
    {
        QTest::addColumn<bool>("teamOpen");
        QTest::addColumn<bool>("dialogCancelled");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("userAnswer");
        QTest::newRow("team open") << true << false << "You must close other.tm first" << int(Answer::OK);
        QTest::newRow("dialog cancelled") << false << true << QString() << 0;
        QTest::newRow("Cancel") << false << false << "OK to Delete Team " << int(Answer::Cancel);
    }
    void theMenuWayRefusesOrIsCancelled()
    {
        QFETCH(bool, teamOpen);
        QFETCH(bool, dialogCancelled);
        QFETCH(QString, message);
        QFETCH(int, userAnswer);
        TestApp t;
        put(t.dataFolder(), sampleFolder());
        if (teamOpen)
            openTeam(t, QStringLiteral("other.tm"));
        else if (dialogCancelled)
            cancelFileDialog(t);
        else
            answerFileDialog(t, t.dataFolder(), QStringLiteral("sample.tm"));
        if (userAnswer)
            t.prompts().answerMsg(userAnswer, message);

        menuDelete_Click(t.app());

        QCOMPARE(listing(t.dataFolder()), sorted(sampleFolder()));
        // The open team keeps its name.
        if (teamOpen)
            QCOMPARE(t.app().record<TeamState>().TeamFileName, QStringLiteral("other.tm"));
    }
};

QTEST_MAIN(TestDeleteTeam)
#include "tst_deleteteam.moc"
