// Names typed or pasted with their accents as separate combining marks, as text copied from a
// web page or a PDF often has them, keep the letters the team file holds.

#include "teamfixture.h"

#include "platform/cp1252.h"
#include "testfiles.h"

#include <QTest>

namespace {

frmTeamsOpen &openSample(TestApp &t)
{
    QString name = t.dataFolder() + QStringLiteral("sample.tm"), folder;
    t.app().service<TeamFilesPort>()->OpenTeamFile(name, folder);
    frmTeamsOpen *w = t.app().existing<frmTeamsOpen>();
    if (!w)
        qFatal("the sample team did not open");
    return *w;
}

} // namespace

class TestAccentedNames : public QObject {
    Q_OBJECT
private slots:
    void combiningMarksAreSavedAsTheirLetters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("acute and diaeresis")
            << QString::fromUtf8("Rene\xcc\x81" "e Mu\xcc\x88ller") << QString::fromUtf8("Renée Müller");
        QTest::newRow("tilde on a capital, cedilla")
            << QString::fromUtf8("N\xcc\x83" "andu\xcc\x81 C\xcc\xa7" "elik") << QString::fromUtf8("Ñandú Çelik");
        QTest::newRow("caron, as the code page has it") << QString::fromUtf8("Dus\xcc\x8c" "an") << QString::fromUtf8("Dušan");
        QTest::newRow("already composed") << QString::fromUtf8("José Núñez") << QString::fromUtf8("José Núñez");
        // No single letter of the code page: the mark alone is what the file cannot hold.
        QTest::newRow("grave on a w") << QString::fromUtf8("W\xcc\x80yn") << QStringLiteral("W?yn");
    }
    void combiningMarksAreSavedAsTheirLetters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        TestApp t;
        copySamples(t);
        frmTeamsOpen &w = openSample(t);
        w.cmdAddPlayer.userClick();
        w.txtName.userType(typed);
        w.txtNumber.userType(QStringLiteral("77"));
        t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add <"));
        w.cmdSavePlayer.userClick();

        QCOMPARE(w.txtName.Text(), kept);
        QCOMPARE(roster(w).last(), kept);
        const QByteArray bytes = readBytes(t.dataFolder() + QStringLiteral("sample.tm"));
        QVERIFY2(bytes.contains("\r\n" + Cp1252::encode(kept) + "|"), bytes.constData());

        // Closed and opened again, the player is found under the name shown.
        t.app().mainmenu().menuClose->userClick();
        flushDeletes();
        frmTeamsOpen &again = openSample(t);
        QCOMPARE(roster(again).last(), kept);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestAccentedNames)
#include "tst_accentednames.moc"
