#include "games/frmgames.h"

#include "games/gameheadersteps.h"
#include "platform/cp1252.h"
#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/textfile.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "team/teamfiles.h"
#include "team/teamstate.h"
#include "team/teamtext.h"

#include <QFile>

// The header: the opponent, game type, field and weather pick lists, home or away, and the
// entry of date, time, scores by period, possessions and time of possession.

namespace {

QString newItem()
{
    return QStringLiteral("<New>");
}

QString saveGameCaption()
{
    return QStringLiteral("&Save Game");
}

// What a missing list file is made with; the other lists start empty.
QStringList pickListDefaults(const QString &file)
{
    if (file == QLatin1String("types.dat"))
        return {QStringLiteral("Season"), QStringLiteral("Playoffs"), QStringLiteral("Pre Season"),
                QStringLiteral("Tournament"), QStringLiteral("Season Forfeit"), QStringLiteral("Playoffs Forfeit"),
                QStringLiteral("DELETED")};
    if (file == QLatin1String("weather.dat"))
        return {QStringLiteral("Sunny"), QStringLiteral("Cloudy"), QStringLiteral("Showers"), QStringLiteral("Cold")};
    return {};
}

// A line break or tab would split or garble a list's line.
QString withoutControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 32)
            out += c;
    return out;
}

// A paste gets past the key filter, so the name is cleaned again where it is taken: the
// separators of the stored files go, and the blanks around it.
QString cleanOpponent(const QString &name)
{
    // As the game list and the opponent list keep it (Windows-1252): a letter they cannot hold
    // shows as the "?" that every later reading of the game brings back.
    QString out = Cp1252::decode(Cp1252::encode(withoutControls(name)));
    out.remove(QLatin1Char('|'));
    out.remove(QLatin1Char('~'));
    out.remove(QLatin1Char(','));
    return trimBlanks(out);
}

bool listHolds(const ComboBox &box, const QString &text)
{
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text)
            return true;
    return false;
}

// The period 1 to 6 of a period box 3 to 14.
int periodOf(int index)
{
    return index % 2 != 0 ? (index - 1) / 2 : (index - 2) / 2;
}

// Visible as the user sees it: the control and every container it lies on.
bool shown(const Control &control)
{
    return control.Visible() && control.widget()->isVisible();
}

bool canTakeFocus(const Control &control)
{
    return shown(control) && control.Enabled() && control.widget()->isEnabled();
}

bool isPeriodBox(int index)
{
    return index >= 3 && index <= 14;
}

} // namespace

// ================================================================ wiring

void frmGames::wireHeader()
{
    // The spinner rests at 0 between its upper end 1 and lower end -1; set before it is hooked
    // so that the range raises nothing.
    ScrollBar &bar = *vscrollRunsGiven[0];
    bar.setMax(-1);
    bar.setMin(1);
    bar.onChange = [this] { guardedRun(m_app, [this] { vscrollRunsGiven_Change(0); }); };

    for (int k = 0; k < 19; ++k) {
        TextBox &box = *txtRunsGiven[k];
        box.onChange = [this, k] { guardedRun(m_app, [&] { txtRunsGiven_Change(k); }); };
        box.onKeyPress = [this, k](int &key) { guardedRun(m_app, [&] { txtRunsGiven_KeyPress(k, key); }); };
        box.onKeyUp = [this, k](int &code, int shift) {
            guardedRun(m_app, [&] { txtRunsGiven_KeyUp(k, code, shift); });
        };
        box.onMouseMove = [this, k](int, int, int, int) { guardedRun(m_app, [&] { txtRunsGiven_MouseMove(k); }); };
        box.onGotFocus = [this, k] { guardedRun(m_app, [&] { txtRunsGiven_GotFocus(k); }); };
        box.onLostFocus = [this, k] { guardedRun(m_app, [&] { txtRunsGiven_LostFocus(k); }); };
    }
    txtRunsScored.onMouseUp = [this](int button, int, int, int) {
        if (button == MouseButton::Left)
            guardedRun(m_app, [this] { txtRunsScored_Click(); });
    };
    txtRunsScored.onGotFocus = [this] { guardedRun(m_app, [this] { txtRunsScored_GotFocus(); }); };
    txtRunsScored.onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { txtRunsScored_MouseMove(); });
    };

    txtTeam.onChange = [this] { guardedRun(m_app, [this] { txtTeam_Change(); }); };
    txtTeam.onClick = [this] { guardedRun(m_app, [this] { txtTeam_Click(); }); };
    txtTeam.onGotFocus = [this] { guardedRun(m_app, [this] { txtTeam_GotFocus(); }); };
    txtTeam.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { txtTeam_KeyPress(key); }); };
    txtTeam.onLostFocus = [this] { guardedRun(m_app, [this] { txtTeam_LostFocus(); }); };

    cmbGameType.onChange = [this] { guardedRun(m_app, [this] { cmbGameType_Change(); }); };
    cmbGameType.onClick = [this] { guardedRun(m_app, [this] { cmbGameType_Click(); }); };
    cmbGameType.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { cmbGameType_KeyPress(key); }); };
    cmbGameType.onGotFocus = [this] { guardedRun(m_app, [this] { cmbGameType_GotFocus(); }); };
    cmbField.onChange = [this] { guardedRun(m_app, [this] { cmbField_Change(); }); };
    cmbField.onClick = [this] { guardedRun(m_app, [this] { cmbField_Click(); }); };
    cmbField.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { cmbField_KeyPress(key); }); };
    cmbField.onGotFocus = [this] { guardedRun(m_app, [this] { cmbField_GotFocus(); }); };
    cmbWeather.onChange = [this] { guardedRun(m_app, [this] { cmbWeather_Change(); }); };
    cmbWeather.onClick = [this] { guardedRun(m_app, [this] { cmbWeather_Click(); }); };
    cmbWeather.onKeyPress = [this](int &key) { guardedRun(m_app, [&] { cmbWeather_KeyPress(key); }); };
    cmbWeather.onGotFocus = [this] { guardedRun(m_app, [this] { cmbWeather_GotFocus(); }); };

    for (int k = 0; k < 2; ++k) {
        OptionButton &option = *OptHomeAway[k];
        option.onClick = [this, k] { guardedRun(m_app, [&] { OptHomeAway_Click(k); }); };
        option.onDblClick = [this, k] { guardedRun(m_app, [&] { OptHomeAway_DblClick(k); }); };
        option.onGotFocus = [this, k] { guardedRun(m_app, [&] { OptHomeAway_GotFocus(k); }); };
        option.onMouseMove = [this, k](int, int, int, int) { guardedRun(m_app, [&] { OptHomeAway_MouseMove(k); }); };
    }
}

// ================================================================ pick lists

ComboBox &frmGames::pickBox(PickList list)
{
    switch (list) {
    case PickList::Opponents: return txtTeam;
    case PickList::GameTypes: return cmbGameType;
    case PickList::Fields: return cmbField;
    case PickList::Weather: break;
    }
    return cmbWeather;
}

QString frmGames::pickListFile(PickList list) const
{
    switch (list) {
    case PickList::Opponents: return OpponentListFile;
    case PickList::GameTypes: return QStringLiteral("types.dat");
    case PickList::Fields: return QStringLiteral("fields.dat");
    case PickList::Weather: break;
    }
    return QStringLiteral("weather.dat");
}

int frmGames::readPickList(PickList list)
{
    const QString folder = FileNames::withSlash(m_team.DataFolder);
    const QString name = pickListFile(list);
    const QStringList defaults = list == PickList::Opponents ? QStringList() : pickListDefaults(name);
    ComboBox &box = pickBox(list);
    box.Clear();

    QStringList lines;
    int error = 0;
    if (folder.isEmpty() || !FileNames::isPlainFileName(name)) {
        error = RunError::BadFileName;
    } else {
        if (!FileNames::existsNoCase(folder, name)) {
            TextFileWriter writer;
            if (!writer.writeLines(FileNames::find(folder, name), defaults))
                error = writer.errorNumber();
        }
        TextFileReader reader;
        if (error == 0 && !reader.readAll(FileNames::find(folder, name), lines))
            error = reader.errorNumber();
    }
    // A list whose file can be neither read nor made still offers its defaults for this
    // session; the caller reports the failure once.
    if (error != 0)
        lines = defaults;
    for (const QString &line : lines)
        box.AddItem(trimBlanks(line));
    if (list != PickList::Opponents)
        box.AddItem(newItem());
    return error;
}

void frmGames::appendPickListLine(PickList list, const QString &value)
{
    const QString folder = FileNames::withSlash(m_team.DataFolder);
    const QString name = pickListFile(list);
    if (folder.isEmpty() || !FileNames::isPlainFileName(name))
        throw RunError(RunError::BadFileName, QStringLiteral("Bad file name: ") + name);
    // A file edited elsewhere may lack its last line end; the new value must not run on to
    // the old last value.
    TextFileWriter::appendListLinesOrThrow(FileNames::find(folder, name), {value});
}

void frmGames::readOpponentList()
{
    m_opponentFileReported = false;
    if (const int error = readPickList(PickList::Opponents)) {
        m_opponentFileReported = true;
        ReportRunError(m_app, error);
    }
}

void frmGames::addOpponentFromGameList(const QString &name)
{
    // Compared as the list shows its items, trimmed and clean, so that a stored name with
    // blanks or a comma is added once and not again at every loading.
    const QString opponent = cleanOpponent(name);
    if (listHolds(txtTeam, opponent))
        return;
    txtTeam.AddItem(opponent);
    try {
        appendPickListLine(PickList::Opponents, opponent);
    } catch (const RunError &e) {
        // One report for the loading, however many opponents miss the file.
        if (!m_opponentFileReported) {
            m_opponentFileReported = true;
            ReportRunError(m_app, e.number());
        }
    }
}

void frmGames::readGameTypeFieldWeatherLists()
{
    int first = 0;
    for (PickList list : {PickList::GameTypes, PickList::Fields, PickList::Weather}) {
        const int error = readPickList(list);
        if (first == 0)
            first = error;
    }
    if (first != 0)
        ReportRunError(m_app, first);
}

void frmGames::notePickShown(PickList list)
{
    const QString text = pickBox(list).Text();
    if (text != newItem())
        m_pickShown[size_t(list)] = text;
}

void frmGames::AddPickListValue(PickList list)
{
    ComboBox &box = pickBox(list);
    notePickShown(list);
    if (box.Text() == newItem()) {
        bool added = false;
        QString prompt;
        switch (list) {
        case PickList::GameTypes: prompt = QStringLiteral("Enter Game Type"); break;
        case PickList::Fields: prompt = QStringLiteral("Enter Field Name"); break;
        default: prompt = QStringLiteral("Enter value for ") + lblWeather.Caption(); break;
        }
        Prompts &prompts = m_app.prompts();
        for (;;) {
            const QString answer = withoutControls(prompts.inputBox(prompt, QString(), QString()));
            if (answer.isEmpty())
                break;
            if (answer.contains(QLatin1Char('|'))) {
                prompts.msgBox(QStringLiteral("You cannot use the <|> symbol"), Mb::OK, QStringLiteral("Warning"));
                continue;
            }
            if (answer.contains(QLatin1Char(','))) {
                prompts.msgBox(QStringLiteral("You cannot use the <,> character"), Mb::OK,
                               QStringLiteral("Warning"));
                continue;
            }
            if (prompts.msgBox(QStringLiteral("OK To Add ") + answer, Mb::OKCancel) == Answer::OK) {
                // The file keeps the value as typed; the list shows it trimmed, as it will
                // read it back at the next loading.
                guardedRun(m_app, [&] { appendPickListLine(list, answer); });
                const QString value = trimBlanks(answer);
                box.AddItem(value);
                box.setText(value);
                added = true;
            }
            break;
        }
        // Nothing was added: the game keeps the value the box held, not "<New>".
        if (!added)
            box.setText(m_pickShown[size_t(list)]);
    }
    cmdSaveGame.setCaption(saveGameCaption());
    m_team.flags.GameChangedFlag = QStringLiteral("O");
}

// ================================================================ opponent

void frmGames::txtTeam_Change()
{
    MarkGameEdited();
}

void frmGames::txtTeam_Click()
{
    MarkGameEdited();
}

void frmGames::txtTeam_GotFocus()
{
    setStatus(QStringLiteral("Enter the opposing team's name, Hint: Selected game in list box is the default"));
    txtTeam.setSelStart(0);
    txtTeam.setSelLength(int(txtTeam.Text().size()));
    vscrollRunsGiven[0]->setVisible(false);
}

void frmGames::txtTeam_KeyPress(int &keyAscii)
{
    const int key = keyAscii;
    if (key == '|' || key == '~' || key == ',') {
        keyAscii = 0;
    } else if (key == KeyCode::Return) {
        keyAscii = 0;
        FocusIfShown(*txtRunsGiven[0]);
    }
}

void frmGames::txtTeam_LostFocus()
{
    // Each step goes on after a failure of the one before; only a failed write is told.
    QString name = cleanOpponent(txtTeam.Text());
    PassOver([&] { txtTeam.setText(name); });
    name = txtTeam.Text();
    if (listHolds(txtTeam, name))
        return;
    Prompts &prompts = m_app.prompts();
    if (name.isEmpty())
        prompts.msgBox(QStringLiteral("Please enter an opponent's name by typing or selecting from the opponent list"));
    const int answer =
        prompts.msgBox(QStringLiteral("OK To Add < ") + name + QStringLiteral(" > to your opponent list ?"), Mb::YesNoCancel);
    if (answer == Answer::Cancel)
        FocusIfShown(txtTeam);
    if (!name.isEmpty() && answer == Answer::Yes) {
        guardedRun(m_app, [&] { appendPickListLine(PickList::Opponents, name); });
        PassOver([&] {
            txtTeam.AddItem(name);
            txtTeam.setText(name);
        });
    }
}

// ================================================================ game type, field, weather

void frmGames::cmbGameType_Change()
{
    notePickShown(PickList::GameTypes);
    MarkGameEdited();
    if (cmbGameType.Text() == newItem())
        cmbGameType_Click();
}

void frmGames::cmbGameType_Click()
{
    AddPickListValue(PickList::GameTypes);
}

void frmGames::cmbGameType_KeyPress(int &keyAscii)
{
    // Only the list's own values: nothing is typed here.
    const int key = keyAscii;
    keyAscii = 0;
    if (key == KeyCode::Return) {
        // The type box stands in the header, the field box on the notes page: Enter brings
        // that page up when another one is showing, so the key always reaches the field box.
        if (!shown(cmbField))
            imgToolbar_Click(5);
        FocusIfShown(cmbField);
    } else
        m_app.prompts().msgBox(QStringLiteral("Use the Down arrow on your keyboard to select from the current list"));
}

void frmGames::cmbGameType_GotFocus()
{
    setStatus(QStringLiteral("Select Game Type for stat sorting. Click down arrow for list."));
}

void frmGames::cmbField_Change()
{
    notePickShown(PickList::Fields);
    MarkGameEdited();
}

void frmGames::cmbField_Click()
{
    AddPickListValue(PickList::Fields);
}

void frmGames::cmbField_KeyPress(int &keyAscii)
{
    const int key = keyAscii;
    if (key == '|' || key == ',') {
        keyAscii = 0;
    } else if (key == KeyCode::Return) {
        keyAscii = 0;
        if (shown(cmbWeather))
            FocusIfShown(cmbWeather);
        else if (shown(lstGames))
            FocusIfShown(lstGames);
    }
}

void frmGames::cmbField_GotFocus()
{
    setStatus(QStringLiteral("Enter Field. Click down arrow for list."));
}

void frmGames::cmbWeather_Change()
{
    notePickShown(PickList::Weather);
    MarkGameEdited();
}

void frmGames::cmbWeather_Click()
{
    AddPickListValue(PickList::Weather);
}

void frmGames::cmbWeather_KeyPress(int &keyAscii)
{
    const int key = keyAscii;
    if (key == '|' || key == ',') {
        keyAscii = 0;
    } else if (key == KeyCode::Return) {
        keyAscii = 0;
        if (shown(lstAddPlayers))
            FocusIfShown(lstAddPlayers);
        else if (cmdSaveGame.Caption() == saveGameCaption())
            FocusIfShown(cmdSaveGame);
        else if (shown(lstGames))
            FocusIfShown(lstGames);
    }
}

void frmGames::cmbWeather_GotFocus()
{
    setStatus(QStringLiteral("Select ") + lblWeather.Caption() + QStringLiteral(". Click down arrow for list."));
}

// ================================================================ home or away

namespace {
QString homeAwayTip()
{
    return QStringLiteral("Select H For Home Game or A for Away.  Double click to clear");
}
} // namespace

void frmGames::OptHomeAway_Click(int)
{
    MarkGameEdited();
}

void frmGames::OptHomeAway_DblClick(int)
{
    OptHomeAway[0]->setValue(false);
    OptHomeAway[1]->setValue(false);
    MarkGameEdited();
}

void frmGames::OptHomeAway_GotFocus(int)
{
    setStatus(homeAwayTip());
}

void frmGames::OptHomeAway_MouseMove(int)
{
    mouseTip(homeAwayTip());
}

// ================================================================ header boxes

void frmGames::txtRunsGiven_Change(int index)
{
    using S = GameHeaderSteps;
    TextBox &box = *txtRunsGiven[index];
    MarkGameEdited();
    if (index == 0 && S::boxValue(box.Text()) < 0)
        box.setText(QStringLiteral("0"));
    if (isPeriodBox(index) && GrpGameMode.Value()) {
        // The tag holds what the final score already counts of this box. A value below 0
        // counts as the 0 it is floored to, and the tag is settled before the floor's own
        // change runs, so a step down from 0 leaves the final score alone.
        const qint64 value = S::boxValue(box.Text());
        const qint64 change = qMax<qint64>(value, 0) - S::boxValue(box.Tag());
        TextBox &score = index % 2 == 0 ? txtRunsScored : *txtRunsGiven[0];
        score.setText(QString::number(qMax<qint64>(0, S::boxValue(score.Text()) + change)));
        box.setTag(value < 0 ? QStringLiteral("0") : box.Text());
        if (value < 0)
            box.setText(QStringLiteral("0"));
    }
}

void frmGames::txtRunsGiven_KeyPress(int index, int &keyAscii)
{
    const int key = keyAscii;
    if (key == '|' || key == '~' || key == ',' || key == 10) {
        keyAscii = 0;
        return;
    }
    if (key == KeyCode::Return) {
        keyAscii = 0;
        enterFromHeaderBox(index);
        return;
    }
    if (index == 1 || index == 2)
        return;
    const bool digit = key >= '0' && key <= '9';
    const bool colon = key == ':' && index >= 15;
    if (!digit && !colon && key != KeyCode::Back && key != 127)
        keyAscii = 0;
}

void frmGames::enterFromHeaderBox(int index)
{
    switch (index) {
    case 0:
        if (cmdSaveGame.Caption() == QLatin1String("&Save Player"))
            lblAtbats_Click(0);
        else
            FocusIfShown(*txtRunsGiven[15]);
        return;
    case 1: {
        const QString weekday = GameHeaderSteps::weekdayOf(txtRunsGiven[1]->Text());
        if (weekday.isEmpty()) {
            m_app.prompts().msgBox(QStringLiteral("Bad Date Entered"));
            return;
        }
        lblDate.setCaption(weekday);
        FocusIfShown(*txtRunsGiven[2]);
        return;
    }
    case 2:
        FocusIfShown(txtTeam);
        return;
    case 14:
        if (canTakeFocus(*txtAtBats[0]))
            FocusIfShown(*txtAtBats[0]);
        else if (canTakeFocus(lstAddPlayers))
            FocusIfShown(lstAddPlayers);
        else
            FocusIfShown(*txtRunsGiven[3]);
        return;
    case 18:
        FocusIfShown(*txtRunsGiven[3]);
        return;
    default:
        FocusIfShown(*txtRunsGiven[index + 1]);
        return;
    }
}

void frmGames::stepDateOrTime(int index, int direction)
{
    TextBox &box = *txtRunsGiven[index];
    if (index == 1) {
        // No date to step: the text and the weekday stay as they are.
        if (!GameHeaderSteps::readDate(box.Text()))
            return;
        const QString after = GameHeaderSteps::dateStep(box.Text(), direction);
        box.setText(after);
        lblDate.setCaption(GameHeaderSteps::weekdayOf(after));
    } else {
        box.setText(GameHeaderSteps::timeStep(box.Text(), direction));
    }
}

void frmGames::txtRunsGiven_KeyUp(int index, int &keyCode, int)
{
    using S = GameHeaderSteps;
    const int direction = keyCode == KeyCode::Up ? 1 : keyCode == KeyCode::Down ? -1 : 0;
    TextBox &box = *txtRunsGiven[index];
    if (index == 1 || index == 2) {
        if (direction != 0)
            stepDateOrTime(index, direction);
    } else if (index == 17 || index == 18) {
        if (direction != 0)
            box.setText(S::possessionMinuteStep(box.Text(), direction));
    } else {
        if (direction != 0)
            box.setText(S::countStep(box.Text(), direction, true));
        if (index >= 3 && S::boxValue(box.Text()) < 0)
            box.setText(QStringLiteral("0"));
    }
}

void frmGames::placeSpinner(int index)
{
    ScrollBar &bar = *vscrollRunsGiven[0];
    const TextBox &box = *txtRunsGiven[index];
    // At the box's right edge, whatever the box's width.
    bar.Move(box.Left() + box.Width() - bar.Width(), box.Top(), bar.Width(), box.Height());
    bar.setTag(QString::number(index));
    bar.setVisible(true);
    bar.widget()->raise();
}

QString frmGames::headerBoxTip(int index) const
{
    const QString opponent = txtTeam.Text();
    const QString own = txtYourTeam.Text();
    switch (index) {
    case 0: return QStringLiteral("Enter the opposing team's score ( your score will be automatically calculated)");
    case 1: return QStringLiteral("Enter the Date ( in MM/DD/YY format )");
    case 2: return QStringLiteral("Enter the time ( in HH:MM AM/PM format ) ");
    case 15:
    case 16:
        return QStringLiteral("Enter total <Offensive Possessions> for ") + (index == 15 ? opponent : own)
               + QStringLiteral(" for the game ( type or use up/dwn arrows )");
    case 17:
    case 18:
        return QStringLiteral("Enter total <Time of Possession> for ") + (index == 17 ? opponent : own)
               + QStringLiteral(" (Scroll Bars-Sec. Up/Dwn arrows-Minutes)");
    default:
        return QStringLiteral("Enter total points for ") + (index % 2 != 0 ? opponent : own)
               + QStringLiteral(" for quarter ") + NumText::Str(periodOf(index))
               + QStringLiteral(" ( type, scroll bars or use up/dwn arrows )");
    }
}

void frmGames::txtRunsGiven_MouseMove(int index)
{
    placeSpinner(index);
    mouseTip(headerBoxTip(index));
}

void frmGames::txtRunsGiven_GotFocus(int index)
{
    placeSpinner(index);
    setStatus(headerBoxTip(index));
    if (!isPeriodBox(index))
        return;
    for (auto &heading : Label27)
        heading->setBackColor(QColor(0, 128, 0));
    if (GrpGameMode.Value())
        Label27[periodOf(index) - 1]->setBackColor(QColor(128, 0, 0));
}

void frmGames::txtRunsGiven_LostFocus(int index)
{
    vscrollRunsGiven[0]->setVisible(false);
    // A date typed and left with Tab or a click names its day, as Enter does; left as it was,
    // the label named the old day of a game moved to another. A text that is no date leaves
    // the label: the save says "Bad Date Entered".
    if (index == 1) {
        if (const QString weekday = GameHeaderSteps::weekdayOf(txtRunsGiven[1]->Text()); !weekday.isEmpty())
            lblDate.setCaption(weekday);
    }
}

void frmGames::vscrollRunsGiven_Change(int)
{
    using S = GameHeaderSteps;
    ScrollBar &bar = *vscrollRunsGiven[0];
    bool ok = false;
    const int index = bar.Tag().toInt(&ok);
    if (!ok || index < 0 || index > 18)
        return;
    TextBox &box = *txtRunsGiven[index];
    const int step = bar.Value();
    if (index == 1 || index == 2) {
        if (step != 0)
            stepDateOrTime(index, step);
    } else if (index == 17 || index == 18) {
        if (step != 0)
            box.setText(S::possessionSecondStep(box.Text(), step));
        else if (S::boxValue(box.Text()) < 0)
            box.setText(S::possessionFloor());
    } else {
        if (step != 0)
            box.setText(S::countStep(box.Text(), step, true));
        else if (S::boxValue(box.Text()) < 0)
            box.setText(QStringLiteral("0"));
    }
    // Back to rest; that change runs this handler once more with no step.
    bar.setValue(0);
    FocusIfShown(box);
}

// ================================================================ own final score

void frmGames::txtRunsScored_Click()
{
    m_app.prompts().msgBox(QStringLiteral(
        "The total number of points scored for your team will be automatically calculated based on the total "
        "touchdowns, field goals, safetys and extra points for all your players in the game.  You can manually "
        "enter the total points if you turn Stat Checking off (See Utilities > Stat Checking).  Then you will be "
        "prompted when you are saving the game to enter the final score."));
}

void frmGames::txtRunsScored_GotFocus()
{
    FocusIfShown(txtTeam);
}

void frmGames::txtRunsScored_MouseMove()
{
    mouseTip(QStringLiteral("Your score will be automatically calculated if stat checking is on"));
}
