#include "gamefixture.h"

#include "platform/textfile.h"
#include "shell/mainmenu.h"

#include <QDir>
#include <QTest>

namespace {

const QString AddGame = QStringLiteral("&Add Game");
const QString SaveGame = QStringLiteral("&Save Game");
const QString SavePlayer = QStringLiteral("&Save Player");
const QString NewItem = QStringLiteral("<New>");

QString fixture(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/header/") + QLatin1String(name);
}

ComboBox &boxNamed(frmGames &w, const QString &name)
{
    if (name == QLatin1String("type"))
        return w.cmbGameType;
    if (name == QLatin1String("field"))
        return w.cmbField;
    return w.cmbWeather;
}

QString fileOf(const QString &box)
{
    return box == QLatin1String("type") ? QStringLiteral("types.dat")
           : box == QLatin1String("field") ? QStringLiteral("fields.dat")
                                           : QStringLiteral("weather.dat");
}

QString promptOf(const QString &box)
{
    return box == QLatin1String("type") ? QStringLiteral("Enter Game Type")
           : box == QLatin1String("field") ? QStringLiteral("Enter Field Name")
                                           : QStringLiteral("Enter value for Weather");
}

// Chooses "<New>", the list's last item, as the user does.
void chooseNew(ComboBox &box)
{
    box.userChoose(box.ListCount() - 1);
}

const QByteArray SampleOpponents = "Lakeview\r\nNorthgate\r\nCentral\r\n";

} // namespace

class TestPickLists : public QObject {
    Q_OBJECT
private slots:
    // A data folder without pick lists gets them made at loading, with their defaults; the
    // opponents of the game list go into the opponent list.
    void missingFilesAreMade()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        QCOMPARE(readBytes(f.path(QStringLiteral("types.dat"))),
                 QByteArray("Season\r\nPlayoffs\r\nPre Season\r\nTournament\r\nSeason Forfeit\r\nPlayoffs Forfeit\r\n"
                            "DELETED\r\n"));
        QVERIFY(QFile::exists(f.path(QStringLiteral("fields.dat"))));
        QCOMPARE(readBytes(f.path(QStringLiteral("fields.dat"))), QByteArray());
        QCOMPARE(readBytes(f.path(QStringLiteral("weather.dat"))), QByteArray("Sunny\r\nCloudy\r\nShowers\r\nCold\r\n"));
        QCOMPARE(readBytes(f.path(QStringLiteral("opponent.dat"))), SampleOpponents);
        QCOMPARE(items(w.cmbGameType), QStringList({"Season", "Playoffs", "Pre Season", "Tournament", "Season Forfeit",
                                                    "Playoffs Forfeit", "DELETED", NewItem}));
        QCOMPARE(items(w.cmbField), QStringList({NewItem}));
        QCOMPARE(items(w.cmbWeather), QStringList({"Sunny", "Cloudy", "Showers", "Cold", NewItem}));
        QCOMPARE(items(w.txtTeam), QStringList({"Lakeview", "Northgate", "Central"}));
    }

    // Stored lists are found whatever their letter case and read as they stand: each line
    // trimmed, in file order, duplicates and empty lines kept. An opponent of the game list
    // missing from the file is added once, and the next loading adds nothing.
    void storedListsAreRead()
    {
        GameFixture f;
        for (const char *name : {"types.dat", "Fields.dat", "WEATHER.DAT", "OPPONENT.DAT"})
            f.t.copyFixture(fixture(name));
        frmGames &w = openShown(f);
        QCOMPARE(items(w.cmbGameType), QStringList({"Season", "Scrimmage", "", "Scrimmage", NewItem}));
        QCOMPARE(items(w.cmbField), QStringList({"Home Field", "Memorial Park", NewItem}));
        QCOMPARE(items(w.cmbWeather), QStringList({"Clear", "Rain", NewItem}));
        QCOMPARE(items(w.txtTeam), QStringList({"Lakeview", "Northgate", "Central"}));
        const QStringList files = QDir(f.t.dataFolder()).entryList(QDir::Files);
        for (const char *made : {"fields.dat", "weather.dat", "opponent.dat"})
            QVERIFY2(!files.contains(QLatin1String(made)), made);
        QCOMPARE(readBytes(f.path(QStringLiteral("OPPONENT.DAT"))), SampleOpponents);

        w.readOpponentList();
        w.addOpponentFromGameList(QStringLiteral("Central"));
        QCOMPARE(readBytes(f.path(QStringLiteral("OPPONENT.DAT"))), SampleOpponents);
    }

    // Opponents from the game list are taken as the list shows them, clean and trimmed, so
    // that a stored name with blanks or a comma is added once and not at every loading.
    void opponentsFromTheGameListAreAddedOnce()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.addOpponentFromGameList(QStringLiteral(" Smith, Jr"));
        w.addOpponentFromGameList(QStringLiteral(" Smith, Jr"));
        QCOMPARE(readBytes(f.path(QStringLiteral("opponent.dat"))), SampleOpponents + "Smith Jr\r\n");
        w.readOpponentList();
        w.addOpponentFromGameList(QStringLiteral(" Smith, Jr"));
        QCOMPARE(readBytes(f.path(QStringLiteral("opponent.dat"))), SampleOpponents + "Smith Jr\r\n");
        QCOMPARE(items(w.txtTeam).last(), QStringLiteral("Smith Jr"));
    }

    // A list whose file is in the way (a folder of that name) is reported once, loading goes
    // on, and the box offers the defaults; the opponent list reports its failure once however
    // many opponents miss it.
    void unwritableListsAreReportedOnce()
    {
        GameFixture f;
        for (const char *name : {"types.dat", "weather.dat", "opponent.dat"})
            QVERIFY(QDir(f.t.dataFolder()).mkdir(QLatin1String(name)));
        f.t.prompts().answerMsg(Answer::OK); // the opponent list
        f.t.prompts().answerMsg(Answer::OK); // the game type, field and weather lists
        frmGames &w = openShown(f);
        QCOMPARE(f.t.prompts().pending(), 0);
        int warnings = 0;
        for (const auto &shown : f.t.prompts().shown())
            warnings += shown.title.startsWith(QLatin1String("Warning ! Error # ")) ? 1 : 0;
        QCOMPARE(warnings, 2);
        QCOMPARE(items(w.cmbGameType).first(), QStringLiteral("Season"));
        QCOMPARE(items(w.cmbGameType).last(), NewItem);
        QCOMPARE(items(w.cmbWeather), QStringList({"Sunny", "Cloudy", "Showers", "Cold", NewItem}));
        QCOMPARE(items(w.cmbField), QStringList({NewItem}));
        QCOMPARE(items(w.txtTeam), QStringList({"Lakeview", "Northgate", "Central"}));
        QVERIFY(w.lstGames.ListCount() == 3);

        // A value added to such a list is reported, and still serves this game.
        f.t.prompts().answerInput(QStringLiteral("Scrimmage"), QStringLiteral("Enter Game Type"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Scrimmage"));
        f.t.prompts().answerMsg(Answer::OK);
        chooseNew(w.cmbGameType);
        QCOMPARE(f.t.prompts().shown().last().title.left(18), QStringLiteral("Warning ! Error # "));
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Scrimmage"));
    }

    // "<New>" asks for a value; "|" and "," are refused with their warning and the question
    // comes back; the file keeps the value as typed, the list shows it trimmed.
    void addingAValue_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("warning");
        QTest::newRow("field with a comma") << "field" << "North, Field" << "You cannot use the <,> character";
        QTest::newRow("field with a bar") << "field" << "North|Field" << "You cannot use the <|> symbol";
        QTest::newRow("weather with both") << "weather" << "Rain,|Wind" << "You cannot use the <|> symbol";
        QTest::newRow("type with a comma") << "type" << "Home, Away" << "You cannot use the <,> character";
    }
    void addingAValue()
    {
        QFETCH(QString, box);
        QFETCH(QString, refused);
        QFETCH(QString, warning);
        GameFixture f;
        frmGames &w = openShown(f);
        ComboBox &combo = boxNamed(w, box);
        const QString path = f.path(fileOf(box));
        const QByteArray before = readBytes(path);
        ScriptedPrompts &p = f.t.prompts();
        p.clearShown();
        p.answerInput(refused, promptOf(box));
        p.answerMsg(Answer::OK, warning);
        p.answerInput(QStringLiteral("  Scrimmage "), promptOf(box));
        p.answerMsg(Answer::OK, QStringLiteral("OK To Add   Scrimmage "));
        chooseNew(combo);
        QCOMPARE(p.pending(), 0);
        QCOMPARE(p.shown().at(1).title, QStringLiteral("Warning"));
        QCOMPARE(p.shown().at(1).text, warning);
        QCOMPARE(readBytes(path), before + "  Scrimmage \r\n");
        QCOMPARE(items(combo).last(), QStringLiteral("Scrimmage"));
        QCOMPARE(combo.Text(), QStringLiteral("Scrimmage"));
        QCOMPARE(w.cmdSaveGame.Caption(), SaveGame);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));

        // The next loading shows it trimmed as well, before "<New>".
        w.readGameTypeFieldWeatherLists();
        const QStringList reread = items(combo);
        QCOMPARE(reread.at(reread.size() - 2), QStringLiteral("Scrimmage"));
        QCOMPARE(reread.last(), NewItem);
    }

    // Cancel at the value or at "OK To Add " adds nothing and puts back the value the box held
    // (not "<New>", which the save turned into an empty field or weather, and into the list's first
    // game type); the click marks the game all the same, whatever the caption and the game
    // list's tag.
    void cancelAddsNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("atTheQuestion");
        QTest::newRow("type, no value") << "type" << false;
        QTest::newRow("field, no value") << "field" << false;
        QTest::newRow("weather, Cancel at the question") << "weather" << true;
        QTest::newRow("type, Cancel at the question") << "type" << true;
    }
    void cancelAddsNothing()
    {
        QFETCH(QString, box);
        QFETCH(bool, atTheQuestion);
        GameFixture f;
        frmGames &w = openShown(f);
        ComboBox &combo = boxNamed(w, box);
        const QString path = f.path(fileOf(box));
        const QByteArray before = readBytes(path);
        const QStringList listed = items(combo);
        const QString shownBefore = combo.Text();
        QVERIFY(!shownBefore.isEmpty());
        w.lstGames.setTag(QStringLiteral("NEW"));
        if (atTheQuestion) {
            f.t.prompts().answerInput(QStringLiteral("Indoors"), promptOf(box));
            f.t.prompts().answerMsg(Answer::Cancel, QStringLiteral("OK To Add Indoors"));
        } else {
            f.t.prompts().answerInput(QString(), promptOf(box));
        }
        chooseNew(combo);
        QCOMPARE(readBytes(path), before);
        QCOMPARE(items(combo), listed);
        QCOMPARE(combo.Text(), shownBefore);
        QCOMPARE(w.cmdSaveGame.Caption(), SaveGame);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));
    }

    // The game saved after a "<New>" given up keeps its game type, field and weather.
    void saveAfterAGivenUpNewKeepsTheValues()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.lstGames.userClick(0);
        const QString header = linesOf(f.path(GameFile)).at(0);
        const QStringList stored = header.split(QLatin1Char('|')).mid(6, 3);
        QCOMPARE(stored, (QStringList{"Home Field", "Clear", "Season"}));
        for (const QString box : {QStringLiteral("type"), QStringLiteral("field"), QStringLiteral("weather")}) {
            f.t.prompts().answerInput(QString(), promptOf(box));
            chooseNew(boxNamed(w, box));
        }
        QCOMPARE(w.cmdSaveGame.Caption(), SaveGame);
        // The sample's scores draw the stat checks' notes as well.
        f.t.prompts().setLenient(true);
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Save Changes"));
        w.cmdSaveGame.userClick();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.cmdSaveGame.Caption(), QStringLiteral("&Add Game"));
        QCOMPARE(linesOf(f.path(GameFile)).at(0).split(QLatin1Char('|')).mid(6, 3), stored);
    }

    // Choosing a stored value asks nothing and marks the game; typing into the game type box
    // is refused with a hint, Enter goes on to the field box.
    void gameTypeBox()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.lstGames.setTag(QStringLiteral("NEW"));
        w.cmbGameType.userChoose(1);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Playoffs"));
        QCOMPARE(w.cmdSaveGame.Caption(), SaveGame);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));

        w.imgToolbar_Click(5);
        w.cmbGameType.SetFocus();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Select Game Type for stat sorting. Click down arrow for list."));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("Use the Down arrow on your keyboard to select from the current list"));
        w.cmbGameType.userType(QStringLiteral("x"));
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.cmbGameType.Text(), QStringLiteral("Playoffs"));
        w.cmbGameType.userType(QStringLiteral("\r"));
        QVERIFY(w.cmbField.widget()->hasFocus());
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Enter Field. Click down arrow for list."));
    }

    // Enter in the game type box, which stands in the header, reaches the field box of the
    // notes page whatever page is showing: the notes page comes up with it.
    void enterFromTheTypeBoxOnAnyPage_data()
    {
        QTest::addColumn<int>("page");
        for (int p = 0; p <= 5; ++p)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(p))) << p;
    }
    void enterFromTheTypeBoxOnAnyPage()
    {
        QFETCH(int, page);
        GameFixture f;
        frmGames &w = openShown(f);
        w.imgToolbar_Click(page);
        w.cmbGameType.SetFocus();
        w.cmbGameType.userType(QStringLiteral("\r"));
        QVERIFY(w.cmbField.widget()->hasFocus());
        QCOMPARE(w.lblStatType.Caption(), QStringLiteral("Notes"));
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Enter Field. Click down arrow for list."));
        // The next keys go into the field box the user now sees.
        const QString before = w.cmbField.Text();
        w.cmbField.userType(QStringLiteral(" North"));
        QCOMPARE(w.cmbField.Text(), before + QStringLiteral(" North"));
    }

    // Enter in the field and weather boxes of the notes page.
    void enterOnTheNotesPage_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QString>("to");
        QTest::newRow("field") << "field" << AddGame << false << "weather";
        QTest::newRow("weather, players to add") << "weather" << SaveGame << true << "lstAddPlayers";
        QTest::newRow("weather, a game to save") << "weather" << SaveGame << false << "cmdSaveGame";
        QTest::newRow("weather, nothing to save") << "weather" << AddGame << false << "lstGames";
    }
    void enterOnTheNotesPage()
    {
        QFETCH(QString, from);
        QFETCH(QString, caption);
        QFETCH(bool, adding);
        QFETCH(QString, to);
        GameFixture f;
        frmGames &w = openShown(f);
        w.imgToolbar_Click(5);
        w.cmdSaveGame.setCaption(caption);
        w.lstAddPlayers.setVisible(adding);
        w.lstGames.setVisible(!adding);
        ComboBox &box = boxNamed(w, from);
        box.SetFocus();
        box.userType(QStringLiteral("\r"));
        QWidget *target = to == QLatin1String("weather")         ? w.cmbWeather.widget()
                          : to == QLatin1String("lstAddPlayers") ? w.lstAddPlayers.widget()
                          : to == QLatin1String("cmdSaveGame")   ? w.cmdSaveGame.widget()
                                                                 : w.lstGames.widget();
        QVERIFY(target->hasFocus());
    }

    // The weather box is the user's own: the label's caption from the team's stat names
    // file names it in the prompt and the tip.
    void theWeatherLabelNamesTheBox()
    {
        GameFixture f;
        QStringList names{QStringLiteral("Crowd")};
        for (int k = 0; k < 21; ++k)
            names << QStringLiteral("Stat %1").arg(k);
        QVERIFY(TextFileWriter().writeLines(f.path(QStringLiteral("sample.def")), names));
        frmGames &w = openShown(f);
        QCOMPARE(w.lblWeather.Caption(), QStringLiteral("Crowd"));
        w.imgToolbar_Click(5);
        w.cmbWeather.SetFocus();
        QCOMPARE(w.lblStatus.Caption(), QStringLiteral("Select Crowd. Click down arrow for list."));
        f.t.prompts().answerInput(QString(), QStringLiteral("Enter value for Crowd"));
        chooseNew(w.cmbWeather);
        QCOMPARE(f.t.prompts().pending(), 0);
    }

    // A list file edited elsewhere may lack its last line end: the new value gets a line of
    // its own.
    void appendingAfterALastLineWithoutItsEnd()
    {
        GameFixture f;
        f.t.copyFixture(fixture("WEATHER.DAT"));
        frmGames &w = openShown(f);
        f.t.prompts().answerInput(QStringLiteral("Snow"));
        f.t.prompts().answerMsg(Answer::OK, QStringLiteral("OK To Add Snow"));
        chooseNew(w.cmbWeather);
        QCOMPARE(readBytes(f.path(QStringLiteral("WEATHER.DAT"))), QByteArray("Clear\r\nRain\r\nSnow\r\n"));
    }

    // Leaving the opponent box offers a new name for the opponent list. The name is taken
    // trimmed and without the stored separators, which a paste gets past the key filter, and
    // with the letters the files keep.
    void opponentCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // 0: no question
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("appended");
        QTest::newRow("listed") << "Lakeview" << 0 << "Lakeview" << QByteArray();
        QTest::newRow("listed once pasted clean") << "Lake|view~," << 0 << "Lakeview" << QByteArray();
        QTest::newRow("letter case differs") << "LAKEVIEW" << int(Answer::Yes) << "LAKEVIEW" << QByteArray("LAKEVIEW\r\n");
        QTest::newRow("new, Yes") << "  Eastside  " << int(Answer::Yes) << "Eastside" << QByteArray("Eastside\r\n");
        QTest::newRow("new and pasted, Yes") << "East|side, ~Jr" << int(Answer::Yes) << "Eastside Jr"
                                             << QByteArray("Eastside Jr\r\n");
        QTest::newRow("new, No") << "Eastside" << int(Answer::No) << "Eastside" << QByteArray();
        QTest::newRow("new, Cancel") << "Eastside" << int(Answer::Cancel) << "Eastside" << QByteArray();
        QTest::newRow("letters the list cannot hold, Yes")
            << QStringLiteral("\u0141\u00F3d\u017A Lions") << int(Answer::Yes) << QStringLiteral("?\u00F3d? Lions")
            << QByteArray("?\xF3" "d? Lions\r\n");
        QTest::newRow("an accent typed after its letter, Yes")
            << QStringLiteral("Rene\u0301e") << int(Answer::Yes) << QStringLiteral("Ren\u00E9e") << QByteArray("Ren\xE9" "e\r\n");
        QTest::newRow("empty, Yes") << "" << int(Answer::Yes) << "" << QByteArray();
        QTest::newRow("blanks, No") << "   " << int(Answer::No) << "" << QByteArray();
    }
    void opponentCheck()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(QByteArray, appended);
        GameFixture f;
        frmGames &w = openShown(f);
        const QStringList listed = items(w.txtTeam);
        w.txtRunsGiven[0]->SetFocus();
        w.txtTeam.setTextQuiet(typed);
        if (shown.isEmpty())
            f.t.prompts().answerMsg(Answer::OK, QStringLiteral(
                "Please enter an opponent's name by typing or selecting from the opponent list"));
        if (answer != 0)
            f.t.prompts().answerMsg(answer, QStringLiteral("OK To Add < ") + shown + QStringLiteral(" > to your opponent list ?"));
        w.txtTeam.onLostFocus();
        QCOMPARE(f.t.prompts().pending(), 0);
        QCOMPARE(w.txtTeam.Text(), shown);
        QCOMPARE(readBytes(f.path(QStringLiteral("opponent.dat"))), SampleOpponents + appended);
        QCOMPARE(items(w.txtTeam), appended.isEmpty() ? listed : listed + QStringList{shown});
        QCOMPARE(w.txtTeam.widget()->hasFocus(), answer == Answer::Cancel);
    }

    // The check runs as the focus leaves the box, and a new name then goes to whichever
    // opponent file the window names.
    void opponentCheckOnLeaving()
    {
        GameFixture f;
        frmGames &w = openShown(f);
        w.OpponentListFile = QStringLiteral("sample.opp");
        w.txtTeam.SetFocus();
        QCOMPARE(w.lblStatus.Caption(),
                 QStringLiteral("Enter the opposing team's name, Hint: Selected game in list box is the default"));
        w.txtTeam.setTextQuiet(QString());
        w.txtTeam.userType(QStringLiteral("West|field"));
        QCOMPARE(w.txtTeam.Text(), QStringLiteral("Westfield"));
        f.t.prompts().answerMsg(Answer::Yes, QStringLiteral("OK To Add < Westfield > to your opponent list ?"));
        w.txtTeam.userType(QStringLiteral("\r"));
        QVERIFY(w.txtRunsGiven[0]->widget()->hasFocus());
        QCOMPARE(readBytes(f.path(QStringLiteral("sample.opp"))), QByteArray("Westfield\r\n"));
        QCOMPARE(readBytes(f.path(QStringLiteral("opponent.dat"))), SampleOpponents);
    }

    // A double click leaves neither home nor away chosen and marks the game, unless a
    // player's line is pending.
    void homeOrAway_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing pending") << AddGame << SaveGame;
        QTest::newRow("a player pending") << SavePlayer << SavePlayer;
    }
    void homeOrAway()
    {
        QFETCH(QString, caption);
        QFETCH(QString, after);
        GameFixture f;
        frmGames &w = openShown(f);
        w.imgToolbar_Click(5);
        w.cmdSaveGame.setCaption(caption);
        w.OptHomeAway[1]->userClick();
        QVERIFY(w.OptHomeAway[1]->Value());
        QCOMPARE(w.cmdSaveGame.Caption(), after);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));

        w.cmdSaveGame.setCaption(caption);
        f.team().flags.GameChangedFlag = QStringLiteral("n");
        w.OptHomeAway[1]->userDblClick();
        QVERIFY(!w.OptHomeAway[0]->Value());
        QVERIFY(!w.OptHomeAway[1]->Value());
        QCOMPARE(w.cmdSaveGame.Caption(), after);
        QCOMPARE(f.team().flags.GameChangedFlag, QStringLiteral("O"));

        const QString tip = QStringLiteral("Select H For Home Game or A for Away.  Double click to clear");
        w.OptHomeAway[0]->SetFocus();
        QCOMPARE(w.lblStatus.Caption(), tip);
        w.lblStatus.setCaption(QString());
        f.t.app().mainmenu().Help3D1->setValueQuiet(true);
        w.OptHomeAway[1]->onMouseMove(0, 0, 0, 0);
        QCOMPARE(w.lblStatus.Caption(), tip);
    }
};

#include "testmain.h"
BRINDLE_TEST(TestPickLists)
#include "tst_picklists.moc"
