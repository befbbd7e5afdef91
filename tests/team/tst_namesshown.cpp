/*
 * Checks that a team file's name reaches the screen whole wherever a label shows it: on the team
 * window's status line, in the rename confirmation and in the progress box. Each test opens the
 * lions team under a chosen name, queues the answers the prompts will need, runs the save or the
 * rename, and compares what the QLabel behind the label holds. The queueing comes first because
 * the rename asks its questions and finishes before mnuRename_Click returns.
 */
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
    // The text comes from the widget and not from Caption(), which can differ: the progress box
    // keeps its full caption while its label holds a shortened text. The label must be backed by a
    // QLabel, as the cast is used unchecked.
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
        // In Qt's access-key text "&&" stands for one "&", so this name shows whether both
        // characters survive.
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
        // The labels are read before the click, since the click answers the window.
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
        QVERIFY(!progressShown.isEmpty());
        // Just the two ends are compared, because a long data folder can make the box shorten the
        // middle.
        QVERIFY2(progressShown.last().startsWith("Renaming lions & cubs")
                     && progressShown.last().endsWith("tigers & co.tm complete"),
                 qPrintable(progressShown.last()));
        QCOMPARE(team(t).TeamFileName, QStringLiteral("tigers & co.tm"));
    }

    // A path longer than the progress box keeps its start and its end in view, with "…"
    // between, rather than losing both ends past the box's edges.
    void aLongPathInTheProgressBoxKeepsBothEnds()
    {
        TestApp t;
        const QString name = QStringLiteral("the riverside high school junior varsity lions.tm");
        openLions(t, name);
        t.prompts().answerInput(QStringLiteral("the riverside high school junior varsity tigers"),
                                QStringLiteral("Enter a New Team Filename"));
        t.app().record<ConfirmReplaceScript>().steps.push_back(
            [](frmConfirmReplace &box) { box.Command1[0]->userClick(); });
        frmStatus &progress = t.app().window<frmStatus>();
        const auto *label = qobject_cast<const QLabel *>(progress.lblStatus.widget());
        QStringList captions, shown;
        bool allFit = true;
        // The width is measured at each change, so one text too wide for the label turns allFit
        // false for good, even if later ones fit.
        progress.lblStatus.onChange = [&] {
            captions << progress.lblStatus.Caption();
            shown << label->text();
            allFit = allFit && label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
        };
        t.prompts().answerMsg(Answer::OK, QStringLiteral("Rename Complete!"));

        mnuRename_Click(t.app());

        const QString first = "Renaming " + name + " to " + t.dataFolder()
                              + "the riverside high school junior varsity tigers.tm";
        QVERIFY(!captions.isEmpty());
        // The caption stays the full sentence; the "…" (0x2026) is found in the label's text
        // alone.
        QCOMPARE(captions.first(), first);
        QVERIFY(allFit);
        QVERIFY2(shown.first().startsWith(QStringLiteral("Renaming the")) && shown.first().endsWith("tigers.tm")
                     && shown.first().contains(QChar(0x2026)),
                 qPrintable(shown.first()));
    }
};

#include "testmain.h"
BRINDLE_TEST(TestNamesShown)
#include "tst_namesshown.moc"
