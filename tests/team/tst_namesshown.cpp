#include "teamfixture.h"

#include "shell/frmstatus.h"
#include "team/frmconfirmreplace.h"
#include "team/renameteam.h"

#include <QLabel>
#include <QTest>

namespace {

// What a label puts on the screen, as the user reads it.
QString shownText(const Label &label)
{
    return qobject_cast<const QLabel *>(label.widget())->text();
}

} // namespace

// Team file names are the user's own: an "&" in one is part of the name, never an access key
// that swallows it on the labels that name the file.
class TestNamesShown : public QObject {
    Q_OBJECT
private slots:
    void savedTeamIsNamedWholeOnTheStatusLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("one ampersand") << "lions & cubs.tm";
        QTest::newRow("two in a row") << "r&&b.tm";
        QTest::newRow("accents and an apostrophe") << QString::fromUtf8("müller & ñandú's team.tm");
    }
    void savedTeamIsNamedWholeOnTheStatusLine()
    {
        QFETCH(QString, name);
        TestApp t;
        frmTeamsOpen &w = openLions(t, name);
        w.txtTeam.setText(QStringLiteral("Lions FC"));
        w.cmdSavePlayer.userClick();

        QCOMPARE(shownText(w.lblStatusLine), name + QStringLiteral(" Saved"));
    }

    void renameNamesBothTeamsWhole()
    {
        TestApp t;
        frmTeamsOpen &w = openLions(t, QStringLiteral("lions & cubs.tm"));
        Q_UNUSED(w);
        t.prompts().answerInput(QStringLiteral("tigers & co"), QStringLiteral("Enter a New Team Filename"));
        QStringList confirmShown;
        t.app().record<ConfirmReplaceScript>().steps.push_back([&](frmConfirmReplace &box) {
            confirmShown << shownText(*box.lblHeading[0]) << shownText(*box.lblPath[1]) << shownText(*box.lblPath[2]);
            box.Command1[0]->userClick();
        });
        QStringList progressShown;
        frmStatus &progress = t.app().window<frmStatus>();
        progress.lblStatus.onChange = [&] { progressShown << shownText(progress.lblStatus); };
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        mnuRename_Click(t.app());

        QCOMPARE(confirmShown, (QStringList{"OK to Rename Team lions & cubs.tm", t.dataFolder() + "lions & cubs.tm",
                                            t.dataFolder() + "tigers & co.tm"}));
        QVERIFY(progressShown.contains("Renaming lions & cubs.tm to " + t.dataFolder() + "tigers & co.tm"));
        QVERIFY(progressShown.contains("Renaming lions & cubs.tm to tigers & co.tm complete"));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("tigers & co.tm"));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestNamesShown)
#include "tst_namesshown.moc"
