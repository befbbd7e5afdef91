#include "reports/frmstatorder.h"
#include "platform/controlnames.h"
#include "platform/modalrun.h"

#include "platform/filenames.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "platform/screenfit.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "reports/statorderfile.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "stats/statcatalogue.h"
#include "team/teamstate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPointer>
#include <QScrollArea>
#include <initializer_list>

namespace {

// A row of a group's table: its caption and the codes under the table's column heads.
struct TableRow {
    const char *caption;
    std::initializer_list<int> codes;
};

// One framed stat group: an optional table by down (or distance, or kind), then captioned
// boxes in two columns.
struct Group {
    const char *heading;
    std::initializer_list<const char *> columnHeads;
    std::initializer_list<TableRow> rows;
    std::initializer_list<int> list;
};

// Every box appears once, grouped as on the game window's stat pages.
const Group Groups[12] = {
    {"Rushing ", {"1st", "2nd", "3rd", "4th", "PAT"},
     {{"Carries", {199, 1, 2, 3, 4}}, {"+Yards", {5, 6, 7, 8, 9}}, {"-Yards", {10, 11, 12, 13, 14}}},
     {15, 16, 17, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212}},
    {"Receiving", {"1st", "2nd", "3rd", "4th", "PAT"},
     {{"Attempts", {18, 19, 20, 21, 22}}, {"Catches", {23, 24, 25, 26, 27}}, {"+Yards", {28, 29, 30, 31, 32}},
      {"-Yards", {33, 34, 35, 36, 37}}},
     {38, 39, 40, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227}},
    {"Passes", {}, {}, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 228, 229, 230}},
    {"Returns", {"Kick", "Punt"},
     {{"Returns", {59, 64}}, {"Yards", {60, 65}}, {"Longest", {61, 66}}, {"Fair Catch", {62, 67}},
      {"TD", {63, 68}}, {"Average", {231, 232}}},
     {}},
    {"Field Goals", {"<15", "<25", "<35", "<45", ">45"},
     {{"Attempts", {69, 70, 71, 72, 73}}, {"Made", {74, 75, 76, 77, 78}}, {"Percent", {235, 236, 237, 238, 239}}},
     {79, 80, 81, 233, 234, 240}},
    {"Kickoffs", {}, {}, {85, 86, 87, 88, 89, 90, 91, 92, 242}},
    {"Extra Points", {}, {}, {82, 83, 84, 241}},
    {"Punts", {}, {}, {93, 94, 95, 96, 97, 98, 99, 100, 243}},
    {"Defensive", {}, {},
     {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 244, 245, 246,
      247, 248}},
    {"Penalities", {"Off", "Def", "FG", "Punt", "Kick", "PAT"},
     {{"Number", {119, 120, 121, 122, 123, 124}}, {"Yards", {125, 126, 127, 128, 129, 130}},
      {"Per Game", {249, 250, 251, 252, 253, 254}}},
     {255, 256, 257}},
    {"Individual Penality Totals", {}, {}, {131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144}},
    {"All", {}, {}, {258, 259, 260}},
};

// The groups of each column of the dialog, top to bottom: three columns, so that the dialog
// fits on a screen 1024 pixels wide.
const std::initializer_list<int> Columns[3] = {{0, 1, 6, 11}, {2, 3, 4, 9}, {5, 7, 8, 10}};

// Geometry in twips.
constexpr int Margin = 90;
constexpr int GroupWidth = 4380, GroupGap = 60;
constexpr int GroupHeadHeight = 240, GroupFoot = 90, Inset = 90;
constexpr int LinePitch = 255, BoxWidth = 450, BoxHeight = 240;
constexpr int RowCaptionWidth = 900, TableColumnPitch = 540;
constexpr int ItemPitch = 2100, ItemCaptionWidth = ItemPitch - BoxWidth - 60;
constexpr int ButtonWidth = 1200, ButtonHeight = 360, ButtonGap = 240;
constexpr int StatusHeight = 285;

// The code whose caption is the fifth user stat name per game.
constexpr int FifthUserPerGame = 248;
constexpr int PerGameCaptionIndex = 79;
// The user stat name that this dialog does not show from the names file.
constexpr int LastUserStat = 20;

const QString StartHint = QStringLiteral("Click on any stat # box to start ordering from.  Double click to set to 1.");

int listRows(const Group &g)
{
    return int((g.list.size() + 1) / 2);
}

int groupLines(const Group &g)
{
    const int table = g.rows.size() ? int(g.rows.size()) + 1 : 0;
    return table + listRows(g);
}

int groupHeight(const Group &g)
{
    return GroupHeadHeight + groupLines(g) * LinePitch + GroupFoot;
}

// The shade of the box that has the focus.
const QColor FocusedBoxColour(255, 255, 192);

} // namespace

frmStatOrder::frmStatOrder(App &app) : QWidget(nullptr), lblStatusLine(this), m_app(app)
{
    setWindowTitle(QStringLiteral("Stat Order"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));

    buildGroups();

    const char *const captions[4] = {"OK", "Cancel", "Reset", "Select"};
    const int buttonsLeft = (FormWidth - 4 * ButtonWidth - 3 * ButtonGap) / 2;
    const int buttonTop = FormHeight - Margin - StatusHeight - 90 - ButtonHeight;
    for (int i = 0; i < 4; ++i) {
        Command1[size_t(i)] = std::make_unique<CommandButton>(this, QLatin1String(captions[i]));
        Command1[size_t(i)]->Move(buttonsLeft + i * (ButtonWidth + ButtonGap), buttonTop, ButtonWidth, ButtonHeight);
        Command1[size_t(i)]->onClick = [this, i] { Command1_Click(i); };
    }
    // Escape is Cancel, with its question before the changes are dropped.
    Command1[1]->setCancel(true);
    lblStatusLine.Move(Margin, FormHeight - Margin - StatusHeight, FormWidth - 2 * Margin, StatusHeight);
    lblStatusLine.setBorderStyle(1);

    nameControls({NAMED(fraStats), NAMED(txtOptStatsNo), NAMED(lblUserDef), NAMED(lblOptStats), NAMED(Command1),
                  NAMED(lblStatusLine)});

    Form_Load();
}

frmStatOrder::~frmStatOrder() = default;

void frmStatOrder::buildGroups()
{
    auto caption = [this](QWidget *parent, const QString &text, int left, int top, int width,
                          int alignment = Label::AlignLeft) {
        lblOptStats.push_back(std::make_unique<Label>(parent, text));
        Label &l = *lblOptStats.back();
        l.Move(left, top + (BoxHeight - 210) / 2, width, 210);
        l.setAlignment(alignment);
        return &l;
    };
    auto box = [this](QWidget *parent, int code, int left, int top) {
        const int b = StatOrderFile::boxOfCode(code);
        Q_ASSERT(b >= 0 && !txtOptStatsNo[size_t(b)]);
        txtOptStatsNo[size_t(b)] = std::make_unique<Label>(parent);
        Label &l = *txtOptStatsNo[size_t(b)];
        l.Move(left, top, BoxWidth, BoxHeight);
        l.setBorderStyle(1);
        l.setAlignment(Label::AlignCenter);
        l.setBackColor(Qt::white);
        const QString tip = StatCatalogue::longHeading(code);
        if (!tip.isEmpty())
            l.setToolTipText(tip);
        l.onClick = [this, b] { txtOptStatsNo_Click(b); };
        l.onDblClick = [this, b] { txtOptStatsNo_DblClick(b); };
        l.onMouseMove = [this, b](int, int, int, int) { txtOptStatsNo_MouseMove(b); };
        // From the keyboard: Tab walks the boxes, the one with the focus shaded; Space numbers it
        // as a click does and Enter sets it to 1 as a double click does.
        l.widget()->setFocusPolicy(Qt::StrongFocus);
        l.onKeyPress = [this, b](int &key) {
            if (key != KeyCode::Space && key != KeyCode::Return)
                return;
            if (key == KeyCode::Space)
                txtOptStatsNo_Click(b);
            else
                txtOptStatsNo_DblClick(b);
            key = 0;
            txtOptStatsNo_MouseMove(b);
        };
        l.onGotFocus = [this, b] {
            txtOptStatsNo[size_t(b)]->setBackColor(FocusedBoxColour);
            txtOptStatsNo_MouseMove(b);
        };
        l.onLostFocus = [this, b] { txtOptStatsNo[size_t(b)]->setBackColor(Qt::white); };
    };
    // The caption beside a listed box: the team's name for a user stat, else the long heading
    // where it fits and the short one where it does not.
    Label *perGame = nullptr;
    auto itemCaption = [&](QWidget *parent, int code, int left, int top) {
        const int user = StatCatalogue::userStatNumber(code);
        if (user >= 0 && user < LastUserStat) {
            lblUserDef[size_t(user)] = std::make_unique<Label>(parent, QStringLiteral("User Defined"));
            lblUserDef[size_t(user)]->Move(left, top + (BoxHeight - 210) / 2, ItemCaptionWidth, 210);
            lblUserDef[size_t(user)]->setForeColor(QColor(192, 0, 0));
            return;
        }
        if (user == LastUserStat) {
            caption(parent, QStringLiteral("User Def"), left, top, ItemCaptionWidth)->setForeColor(QColor(192, 0, 0));
            return;
        }
        if (code == FifthUserPerGame) {
            perGame = caption(parent, QStringLiteral("User Def/G"), left, top, ItemCaptionWidth);
            perGame->setForeColor(QColor(192, 0, 0));
            return;
        }
        QString text = StatCatalogue::longHeading(code);
        const QFontMetrics metrics(parent->font());
        if (metrics.horizontalAdvance(text) > twipsToPixels(ItemCaptionWidth))
            text = StatCatalogue::shortHeading(code).trimmed();
        caption(parent, text, left, top, ItemCaptionWidth);
    };

    int column = 0;
    for (const auto &groups : Columns) {
        const int left = Margin + column * (GroupWidth + GroupGap);
        int top = Margin;
        for (int index : groups) {
            const Group &g = Groups[index];
            fraStats[size_t(index)] = std::make_unique<Frame>(this, QLatin1String(g.heading));
            Frame &frame = *fraStats[size_t(index)];
            frame.Move(left, top, GroupWidth, groupHeight(g));
            QWidget *inside = frame.widget();
            int line = 0;
            auto lineTop = [&line] { return GroupHeadHeight + line * LinePitch; };
            if (g.rows.size()) {
                int c = 0;
                for (const char *head : g.columnHeads) {
                    const int x = Inset + RowCaptionWidth + c++ * TableColumnPitch;
                    caption(inside, QLatin1String(head), x - 45, lineTop(), TableColumnPitch, Label::AlignCenter);
                }
                ++line;
                for (const TableRow &row : g.rows) {
                    caption(inside, QLatin1String(row.caption), Inset, lineTop(), RowCaptionWidth);
                    int k = 0;
                    for (int code : row.codes)
                        box(inside, code, Inset + RowCaptionWidth + k++ * TableColumnPitch, lineTop());
                    ++line;
                }
            }
            // Down the left column first, then the right.
            const int rows = listRows(g);
            int i = 0;
            for (int code : g.list) {
                const int x = Inset + (i / rows) * ItemPitch;
                const int y = GroupHeadHeight + (line + i % rows) * LinePitch;
                itemCaption(inside, code, x, y);
                box(inside, code, x + ItemCaptionWidth, y);
                ++i;
            }
            top += groupHeight(g) + GroupGap;
        }
        ++column;
    }
    // The per-game caption of the fifth user stat keeps its place in the captions.
    Q_ASSERT(perGame && lblOptStats.size() > size_t(PerGameCaptionIndex));
    for (auto &l : lblOptStats)
        if (l.get() == perGame) {
            std::swap(l, lblOptStats[PerGameCaptionIndex]);
            break;
        }
#ifndef NDEBUG
    for (const auto &b : txtOptStatsNo)
        Q_ASSERT(b);
    for (const auto &u : lblUserDef)
        Q_ASSERT(u);
#endif
}

QString frmStatOrder::orderFolder() const
{
    const QString folder = m_app.record<ShellState>().LaunchFolder;
    return folder.isEmpty() ? m_app.launchFolder() : folder;
}

void frmStatOrder::Form_Load()
{
    m_order = StatOrderFile::designedOrder();
    m_next.reset();
    // A missing or unreadable file leaves the designed order, or what was read of it.
    StatOrderFile file;
    file.read(orderFolder(), m_order);
    m_loadedOrder = m_order;
    refreshCaptions();
    readUserStatNames();
    lblStatusLine.setCaption(StartHint);
}

void frmStatOrder::readUserStatNames()
{
    const TeamState &team = m_app.record<TeamState>();
    if (team.TeamFileName.isEmpty() || team.DataFolder.isEmpty())
        return;
    const QString stem = team.TeamFileName.section(QLatin1Char('.'), 0, 0);
    const QString name = stem + QStringLiteral(".def");
    if (!FileNames::isPlainFileName(name))
        return;
    QStringList lines;
    TextFileReader reader;
    reader.readAll(FileNames::findPath(FileNames::join(team.DataFolder, name)), lines);
    // Line 1 is the weather label's; the names follow. Lines the file lacks keep their design.
    for (int n = 0; n < int(lblUserDef.size()) && n + 1 < lines.size(); ++n)
        lblUserDef[size_t(n)]->setCaption(lines.at(n + 1));
    if (lines.size() > 5)
        lblOptStats[PerGameCaptionIndex]->setCaption(lblUserDef[4]->Caption() + QStringLiteral("/G"));
}

int frmStatOrder::positionOf(int box) const
{
    return StatOrderFile::positionOf(m_order, box);
}

void frmStatOrder::refreshCaptions()
{
    for (int position = 1; position <= m_order.size(); ++position)
        txtOptStatsNo[size_t(m_order.at(position - 1))]->setCaption(NumText::CStr(position));
}

void frmStatOrder::txtOptStatsNo_Click(int box)
{
    if (box < 0 || box >= BoxCount)
        return;
    const int position = positionOf(box);
    int next = m_next.value_or(position - 1);
    if (next > BoxCount - 1)
        next = BoxCount - 1;
    // Either way the box lands right after the one numbered last.
    StatOrderFile::moveBox(m_order, box, next <= position ? next + 1 : next);
    m_next = positionOf(box);
    refreshCaptions();
}

void frmStatOrder::txtOptStatsNo_DblClick(int box)
{
    if (box < 0 || box >= BoxCount)
        return;
    StatOrderFile::moveBox(m_order, box, 1);
    m_next.reset();
    txtOptStatsNo_Click(box);
}

void frmStatOrder::txtOptStatsNo_MouseMove(int)
{
    QString hint;
    if (!m_next)
        hint = StartHint;
    else if (*m_next < 203)
        hint = QStringLiteral("Click on any stat # for next position ") + NumText::Str(*m_next + 1)
               + QStringLiteral(".  Double click to set to 1. Press [Select] to reselect");
    else
        hint = QStringLiteral("Click on any stat # for next position 203.  Double click to set to 1. Exit form to "
                              "reselect");
    lblStatusLine.setCaption(hint);
}

void frmStatOrder::Command1_Click(int index)
{
    StatOrderFile file;
    switch (index) {
    case 0:
        if (!file.write(orderFolder(), m_order)) {
            // The old file is untouched; the order stays on screen to be saved again or dropped.
            ReportRunError(m_app, file.errorNumber());
            return;
        }
        closeByButton();
        break;
    case 1:
        if (confirmLeavingUnsaved())
            closeByButton();
        break;
    case 2:
        if (m_app.prompts().msgBox(QStringLiteral("Are you sure you want to reset the stat order ?"), Mb::OKCancel)
            != Answer::OK)
            break;
        // A file that stays is shown again by the fresh dialog, so what it shows is still true.
        if (!file.remove(orderFolder()))
            ReportRunError(m_app, file.errorNumber());
        m_resetAsked = true;
        closeByButton();
        break;
    case 3:
        m_next.reset();
        break;
    default:
        break;
    }
}

bool frmStatOrder::confirmLeavingUnsaved()
{
    return m_app.prompts().msgBox(QStringLiteral("Are you sure you want to exit without saving changes ?"),
                                  Mb::OKCancel)
           == Answer::OK;
}

void frmStatOrder::closeByButton()
{
    m_closingByButton = true;
    close();
}

void frmStatOrder::closeEvent(QCloseEvent *event)
{
    // The close box drops the boxes as Cancel does; renumbered boxes are not dropped unasked.
    if (!m_closingByButton && isVisible() && m_order != m_loadedOrder && !confirmLeavingUnsaved()) {
        event->ignore();
        return;
    }
    m_closingByButton = false;
    QWidget::closeEvent(event);
}

void frmStatOrder::focusOk()
{
    // A dialog not on screen has no focus to give.
    PassOver([&] {
        Command1[0]->SetFocus();
    });
}

void frmStatOrder::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    focusOk();
    if (RunModal(*this, m_app.record<StatOrderScript>(), m_loop))
        close();
}

void frmStatOrder::fitToScreen()
{
    m_scroll = fitFaceToScreen(*this, QSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight)), m_scroll);
}

void frmStatOrder::setVisible(bool visible)
{
    if (visible)
        fitToScreen();
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void ShowStatOrder(App &app)
{
    for (;;) {
        QPointer<frmStatOrder> dialog = &app.window<frmStatOrder>();
        dialog->showModal();
        const bool again = dialog && dialog->resetAsked();
        // Closed, or about to be: gone before the next showing, which must start afresh.
        if (dialog)
            delete dialog.data();
        if (!again)
            return;
    }
}
