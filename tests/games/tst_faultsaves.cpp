#include "gamefixture.h"

#include "faultsweep.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString SaveQuestion = QStringLiteral("OK To Save Changes");

// Every run's team in the one folder, since a player's file names it.
QString teamFolder()
{
    static const QTemporaryDir folder;
    return folder.path() + QStringLiteral("/team/");
}

// The sample team's game window open, the prompts lenient: a box nobody scripted is a message
// to the user.
class GameRun : public FaultSweep::Run {
public:
    GameRun() : m_f(teamFolder()) { m_f.t.prompts().setLenient(true); }
    QString root() const override { return m_f.folder(); }
    QStringList failureMessages() const override { return m_f.t.prompts().unscripted(); }
    bool keptUnsaved() const override { return m_f.team().flags.GameChangedFlag == QLatin1String("Y"); }

protected:
    frmGames &window() { return *LiveGameWindow(m_f.t.app()); }
    // Game n of the sample shown.
    void show(int n)
    {
        frmGames &w = m_f.openGames();
        w.lstGames.setListIndex(n - 1);
    }
    // A new game against Eastwood set up with the save button and saved with it.
    void addGame(const QStringList &notices)
    {
        frmGames &w = window();
        w.cmdSaveGame.setValue(true);
        w.txtTeam.setText(QStringLiteral("Eastwood"));
        w.cmbGameType.setText(QStringLiteral("Season"));
        m_f.t.prompts().answerMsg(Answer::OK, SaveQuestion + QStringLiteral("\rFor The Game Against Eastwood"));
        for (const QString &notice : notices)
            m_f.t.prompts().answerMsg(Answer::OK, notice);
        w.cmdSaveGame.setValue(true);
    }

    mutable GameFixture m_f;
};

// A stored game's edited header saved: its lines rewritten in the game list.
class GameSave : public GameRun {
public:
    // Game 3's players are worth its score and its opponents theirs: the save asks nothing else.
    GameSave() { show(3); }
    void act() override
    {
        frmGames &w = window();
        w.txtNotes.setText(w.txtNotes.Text() + QStringLiteral("\r\nWindy."));
        m_f.t.prompts().answerMsg(Answer::OK, SaveQuestion + QStringLiteral("\rFor The Game Against Central"));
        w.cmdSaveGame.setValue(true);
    }
};

// A new game: its lines appended to the game list.
class NewGame : public GameRun {
public:
    NewGame() { show(1); }
    void act() override { addGame({}); }
};

// A new game after a list cut short inside its last game: that game is completed and the new
// one appended.
class NewGameAfterCut : public GameRun {
public:
    NewGameAfterCut()
    {
        const QString path = m_f.path(GameFile);
        writeFile(path, (linesOf(path).mid(0, 4).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        m_f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Problem with file ") + path);
        m_f.openGames();
    }
    void act() override
    {
        addGame({QStringLiteral("Problem with file ") + m_f.path(GameFile)
                 + QStringLiteral(" for game  2 To repair please select that game and change any stat to force game to "
                                  "be resaved")});
    }
};

// Darnell Ortiz's edited line of game 2 saved with the save button: his stat file rewritten.
class PlayerSave : public GameRun {
public:
    PlayerSave()
    {
        show(2);
        window().lstOrder.setListIndex(1);
    }
    void act() override
    {
        frmGames &w = window();
        w.lblAtbats[5]->setCaption(QStringLiteral("40"));
        answerSaveQuestions();
        w.cmdSaveGame.setValue(true);
    }
    bool keptUnsaved() const override { return m_f.team().flags.PlayerStatsChangedFlag == QLatin1String("Y"); }

protected:
    virtual void answerSaveQuestions()
    {
        m_f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK TO SAVE Darnell Ortiz Stats against 2:Northgate"));
    }
};

// The same with his stat file gone: the user agrees to a new one.
class PlayerSaveNewFile : public PlayerSave {
public:
    PlayerSaveNewFile()
    {
        if (!QFile::remove(m_f.path(QStringLiteral("sample.2"))))
            qFatal("cannot remove the stat file");
    }

protected:
    void answerSaveQuestions() override
    {
        m_f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("The data file for player Darnell Ortiz ( ")
                                                   + m_f.path(QStringLiteral("sample.2"))
                                                   + QStringLiteral(" ) cannot be found or is corrupt."));
    }
};

} // namespace

// The game window's saves, with every write, sync, rename, link and close they make failed in
// turn.
class TestFaultSaves : public QObject {
    Q_OBJECT
private slots:
    void nothingLostNothingMisreported_data()
    {
        QTest::addColumn<FaultSweep::Maker>("make");
        QTest::newRow("game save") << FaultSweep::maker<GameSave>();
        QTest::newRow("new game") << FaultSweep::maker<NewGame>();
        QTest::newRow("new game after a cut-short list") << FaultSweep::maker<NewGameAfterCut>();
        QTest::newRow("player save") << FaultSweep::maker<PlayerSave>();
        QTest::newRow("player save, his file made anew") << FaultSweep::maker<PlayerSaveNewFile>();
    }
    void nothingLostNothingMisreported()
    {
        FAULTSWEEP_VERIFY_ROW();
    }
};

#include "testmain.h"
BRINDLE_TEST(TestFaultSaves)
#include "tst_faultsaves.moc"
