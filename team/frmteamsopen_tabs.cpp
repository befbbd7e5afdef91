#include "team/frmteamsopen.h"
#include "team/teamlineupview.h"
#include "team/teamplaybookview.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/saveteam.h"
#include "team/teamstate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

// The tabs, the field, the player order and the fonts.

namespace {

const QString Yes = QStringLiteral("Y");

// Tab bar and tabs, in twips.
constexpr int TabBarLeft = 60, TabBarWidth = 3000, TabBarHeight = 345;
constexpr int TabWidth = 990, TabHeight = 330;
// The status line stands to the right of the tab bar.
constexpr int StatusLineLeft = 3105;
// The roster list's panel: beside the player boxes on the Roster tab, below the line-up panel
// on the Line Up tab.
constexpr int RosterListTop = 1140, LineupListTop = 1650;

// The position boxes as designed: the offence formation, boxes 0 to 10 placed by their Left,
// 11 to 16 by their right edge (the boxes size themselves to their text).
struct DesignBox {
    const char *caption;
    int x, top;
    bool byRightEdge;
};
const DesignBox DesignBoxes[17] = {
    {"Center      ", 3465, 2475, false}, {"R Guard     ", 3465, 2870, false}, {"L Guard     ", 3465, 1990, false},
    {"R Tackle    ", 3465, 3230, false}, {"L Tackle    ", 3465, 1610, false}, {"R End       ", 3465, 3635, false},
    {"L End       ", 3465, 1250, false}, {"Receiver    ", 3465, 4175, false}, {"Wide Out    ", 3465, 4725, false},
    {"Receiver    ", 3465, 675, false},  {"Wide Out    ", 3465, 105, false},  {"          QB", 2885, 2700, true},
    {"Running Back", 1545, 3195, true},  {"Running Back", 1545, 1845, true},  {"Running Back", 1545, 2475, true},
    {" R Slot Back", 2670, 3870, true},  {" L Slot Back", 2670, 930, true},
};

FontChoice fontOf(const Control &c)
{
    FontChoice f;
    f.name = c.FontName();
    f.size = c.FontSize();
    f.bold = c.FontBold();
    f.italic = c.FontItalic();
    f.underline = c.FontUnderline();
    f.strikeout = c.widget()->font().strikeOut();
    f.color = c.ForeColor();
    return f;
}

void applyFont(Control &c, const FontChoice &f)
{
    // Strikethrough has no setter of its own; the setters below keep it.
    QFont font = c.widget()->font();
    font.setStrikeOut(f.strikeout);
    c.widget()->setFont(font);
    c.setFontName(f.name);
    c.setFontSize(f.size);
    c.setFontBold(f.bold);
    c.setFontItalic(f.italic);
    c.setFontUnderline(f.underline);
    c.setForeColor(f.color);
}

QImage blankImage(const QSize &pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A tab hanging below the page: the selected one in the page's colour and open to it, the
// others darker, shorter and closed off by the page's edge.
QImage tabPicture(bool selected, const QColor &page)
{
    QImage image = blankImage(QSize(twipsToPixels(TabWidth), twipsToPixels(TabHeight)));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    const qreal inset = selected ? 0.5 : 2.5, r = 4;
    const qreal left = inset, right = w - inset, bottom = h - inset;
    QPainterPath path;
    path.moveTo(left, 0);
    path.lineTo(left, bottom - r);
    path.quadTo(left, bottom, left + r, bottom);
    path.lineTo(right - r, bottom);
    path.quadTo(right, bottom, right, bottom - r);
    path.lineTo(right, 0);
    p.fillPath(path, selected ? page : page.darker(118));
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.drawPath(path);
    if (!selected)
        p.drawLine(QPointF(0, 0.5), QPointF(w, 0.5));
    return image;
}

// The Copy button's two looks: two pages for text, a page and a field for a field layout.
QPixmap copyPicture(bool layout)
{
    QPixmap pm(20, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    QPainterPath first;
    first.moveTo(2, 1);
    first.lineTo(7, 1);
    first.lineTo(11, 5);
    first.lineTo(11, 12);
    first.lineTo(2, 12);
    first.closeSubpath();
    p.fillPath(first, Qt::white);
    p.drawPath(first);
    if (layout) {
        const QRectF field(8, 6, 11, 11);
        p.fillRect(field, QColor(40, 140, 60));
        p.drawRect(field);
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(13.5, 6.5), QPointF(13.5, 16.5));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawEllipse(QPointF(11, 11.5), 1.5, 1.5);
        p.drawLine(QPointF(15, 10), QPointF(17, 13));
        p.drawLine(QPointF(17, 10), QPointF(15, 13));
    } else {
        QPainterPath second;
        second.moveTo(8, 5);
        second.lineTo(13, 5);
        second.lineTo(17, 9);
        second.lineTo(17, 17);
        second.lineTo(8, 17);
        second.closeSubpath();
        p.fillPath(second, Qt::white);
        p.drawPath(second);
    }
    return pm;
}

// The raised button on which the side switch stands.
QImage buttonPicture(int widthTwips, int heightTwips)
{
    QImage image = blankImage(QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips)));
    QPainter p(&image);
    const QRect r = image.rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, QColor(212, 208, 200));
    p.setPen(Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return image;
}

// A field seen from the side, play running left to right: the whole field with both end
// zones, or the half from midfield to one end zone.
void drawField(QPainter &p, const QSizeF &size, bool full)
{
    const qreal w = size.width(), h = size.height();
    const int yards = full ? 120 : 60;
    const qreal perYard = w / yards;
    const int goalFrom = full ? 10 : -1000, goalTo = full ? 110 : 50; // goal lines, in yards
    const QColor grass(46, 139, 60), stripe(56, 152, 68), endZone(30, 104, 48);

    for (int y = 0; y < yards; y += 5) {
        const QRectF band(y * perYard, 0, 5 * perYard + 0.5, h);
        const bool inEndZone = (full && (y < 10 || y >= 110)) || (!full && y >= 50);
        p.fillRect(band, inEndZone ? endZone : ((y / 5) % 2 ? stripe : grass));
    }

    const qreal lineWidth = qMax<qreal>(1.0, h / 250);
    p.setPen(QPen(Qt::white, lineWidth));
    for (int y = 0; y <= yards; y += 5) {
        const bool goal = y == goalFrom || y == goalTo;
        if ((full && (y < 10 || y > 110)) || (!full && y > 50))
            continue;
        const qreal x = y * perYard;
        p.setPen(QPen(Qt::white, goal ? lineWidth * 2.5 : (y == (full ? 60 : 0) ? lineWidth * 1.6 : lineWidth)));
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    // Hash marks every yard, along both sidelines and the two rows between them.
    p.setPen(QPen(Qt::white, lineWidth));
    const qreal tick = h / 40;
    for (int y = full ? 11 : 1; y < goalTo; ++y) {
        if (y % 5 == 0)
            continue;
        const qreal x = y * perYard;
        for (qreal at : {0.0, h / 3, 2 * h / 3, h - tick})
            p.drawLine(QPointF(x, at), QPointF(x, at + tick));
    }
    // The yard numbers, read from the near sideline.
    QFont numbers(QStringLiteral("DejaVu Sans"));
    numbers.setBold(true);
    // At most half the ten yards between two numbers wide, so that the whole field's numbers
    // stand apart rather than run into one another.
    int numberPixels = qMax(6, int(h / 14));
    numbers.setPixelSize(numberPixels);
    while (numberPixels > 6 && QFontMetricsF(numbers).horizontalAdvance(QStringLiteral("50")) > perYard * 5)
        numbers.setPixelSize(--numberPixels);
    p.setFont(numbers);
    p.setPen(QColor(255, 255, 255, 230));
    for (int y = full ? 20 : 10; y < goalTo; y += 10) {
        const int distance = full ? (y <= 60 ? y - 10 : 110 - y) : 50 - y;
        const QString text = QString::number(distance);
        const qreal x = y * perYard;
        for (qreal centre : {h * 0.14, h * 0.86})
            p.drawText(QRectF(x - perYard * 5, centre - h / 12, perYard * 10, h / 6), Qt::AlignCenter, text);
    }
    p.setPen(QPen(Qt::white, lineWidth * 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(lineWidth, lineWidth, w - 2 * lineWidth, h - 2 * lineWidth));
}

} // namespace

// --- building ---

void frmTeamsOpen::buildTabs()
{
    QWidget *page = Picture1.widget();
    lblStatusLine.setLeft(StatusLineLeft);

    // The abbreviations first, so that the playbook panel lies over them.
    for (auto &label : lblOrder) {
        label = std::make_unique<Label>(page);
        label->Move(60, LineupListTop, 405, 195);
        label->setAlignment(Label::AlignCenter);
        label->setVisible(false);
    }

    // The side panels, each shown on its own tab in the place of the player boxes.
    panelSituations[1] = std::make_unique<Panel>(page, QStringLiteral("Line Up Creator"));
    panelSituations[1]->Move(45, 45, 2820, 1590);
    panelSituations[1]->setVisible(false);
    // The layout bar that holds it comes with the line-up view.
    lblSelectedInning = std::make_unique<Label>(panelSituations[1]->widget(), QStringLiteral("0"));
    lblSelectedInning->setVisible(false);
    panelSituations[0] = std::make_unique<Panel>(page);
    panelSituations[0]->Move(45, 45, 2790, DesignHeight - 800);
    panelSituations[0]->setVisible(false);

    // The field.
    panelField = std::make_unique<Panel>(page);
    panelField->setBevelOuter(Panel::None);
    panelField->Move(2855, 45, DesignWidth - 3000, DesignHeight - 1000);
    panelField->setBackColor(QColor(24, 80, 36));
    panelField->setVisible(false);
    QWidget *field = panelField->widget();
    Image1 = std::make_unique<PictureBox>(field);
    Image1->setStretch(true);
    Image1->Move(0, 0, FieldDesignWidth, FieldDesignHeight);
    Image7[0] = std::make_unique<PictureBox>(field);
    Image7[0]->Move(5007, 4835, 1065, 255);
    Image7[0]->setPicture(buttonPicture(1065, 255));
    lblOfense = std::make_unique<Label>(field, QStringLiteral("Off/Def"));
    lblOfense->Move(5150, 4835, 780, 195);
    lblOfense->setAlignment(Label::AlignCenter);
    lblOfense->setForeColor(Qt::black);
    for (int p = 0; p < 17; ++p) {
        const DesignBox &d = DesignBoxes[p];
        auto box = std::make_unique<Label>(field, QLatin1String(d.caption));
        box->setBackColor(Qt::white);
        box->setUseMnemonic(false); // a player's name shows as typed: "Smith & Sons"
        applyFont(*box, positionFont);
        box->setAutoSize(true);
        box->Move(d.byRightEdge ? d.x - box->Width() : d.x, d.top);
        lblFieldPosition[p] = std::move(box);
    }
    CopyLayout = std::make_unique<Label>(field);
    CopyLayout->Move(997, 2235, 4335, 765);
    CopyLayout->setAlignment(Label::AlignCenter);
    CopyLayout->setWordWrap(true);
    CopyLayout->setForeColor(Qt::red);
    CopyLayout->setBackColor(Qt::white);
    CopyLayout->setVisible(false);
    // The bench: a clear drop target over the bench corner of the field; its picture shows
    // only while a drag is over it.
    lblBench = std::make_unique<Label>(field);
    lblBench->Move(105, 4395, 1095, 735);
    for (int k = 0; k < 2; ++k) {
        lblPlenk[k] = std::make_unique<Label>(field, QStringLiteral("Brindlecap Software"));
        lblPlenk[k]->setFontBold(true);
        lblPlenk[k]->setFontSize(9.75);
        lblPlenk[k]->setAutoSize(true);
        lblPlenk[k]->setVisible(false);
    }
    // Logo 0 is the shadow of logo 1.
    lblPlenk[0]->setForeColor(QColor(20, 50, 25));
    lblPlenk[1]->setForeColor(QColor(250, 230, 120));
    lblPlenk[0]->Move(FieldDesignWidth - 150 - lblPlenk[0]->Width(), 75);
    lblPlenk[1]->Move(lblPlenk[0]->Left() - 10, 60);

    // The field's reference points, unscaled, as designed. Rows 17 and 20 on (the playbook's
    // icon and symbols) stay 0 until the playbook view places its own controls.
    for (int p = 0; p < 17; ++p) {
        const Label &box = *lblFieldPosition[p];
        FieldPoints[p][1] = qint16(NumText::roundHalfEven(box.Left() + box.Width() / 2.0));
        FieldPoints[p][2] = qint16(box.Top());
    }
    FieldPoints[18][1] = qint16(NumText::roundHalfEven(CopyLayout->Left() + CopyLayout->Width() / 2.0));
    FieldPoints[18][2] = qint16(CopyLayout->Top());
    FieldPoints[19][1] = qint16(lblBench->Left());
    FieldPoints[19][2] = qint16(lblBench->Top());
    for (int row = 0; row <= 35; ++row)
        FieldPointsSaved[row] = FieldPoints[row];
    SymbolPlaces.assign(MaxSymbol + 21, {});
    SymbolLineSettings.assign(MaxSymbol + 21, {});

    // The tab bar, below the page.
    panelTabs = std::make_unique<Panel>(this);
    panelTabs->setBevelOuter(Panel::None);
    panelTabs->Move(TabBarLeft, DesignHeight - 900 - 45, TabBarWidth, TabBarHeight);
    QWidget *bar = panelTabs->widget();
    const QColor pageColour = page->palette().color(QPalette::Window);
    imgTab[0] = std::make_unique<PictureBox>(bar);
    imgTab[0]->setPicture(tabPicture(true, pageColour));
    imgTab[0]->setVisible(false);
    imgTab[5] = std::make_unique<PictureBox>(bar);
    imgTab[5]->setPicture(tabPicture(false, pageColour));
    imgTab[5]->setVisible(false);
    const char *const captions[4] = {"", "Roster", "Line Up", "Playbook"};
    for (int i = 1; i <= 3; ++i) {
        imgTab[i] = std::make_unique<PictureBox>(bar);
        imgTab[i]->Move(15 + (i - 1) * TabWidth, 0, TabWidth, TabHeight);
        imgTab[i]->onClick = [this, i] { guardedRun(m_app, [&] { imgTab_Click(i); }); };
        lblTabs[i] = std::make_unique<Label>(bar, QLatin1String(captions[i]));
        lblTabs[i]->Move(imgTab[i]->Left() + 45, 45, TabWidth - 90, 210);
        lblTabs[i]->setAlignment(Label::AlignCenter);
        lblTabs[i]->onClick = [this, i] { guardedRun(m_app, [&] { lblTabs_Click(i); }); };
        lblTabs[i]->onMouseMove = [this, i](int, int, int, int) { guardedRun(m_app, [&] { lblTabs_MouseMove(i); }); };
    }
    // The tab captions take no focus: Ctrl+Page Down shows the next tab and Ctrl+Page Up the one
    // before. Ctrl+Tab stays the frame's key to the next window.
    addTabStepKeys(*this, [this](int by) { guardedRun(m_app, [&] { stepTab(by); }); }, TabStepKeys::PageKeysOnly);
    // The window opens on the Roster tab, whatever the last team window left on the Copy button.
    for (int i = 1; i <= 3; ++i)
        drawTab(i, i == 1);
    m_app.mainmenu().GroupEdit3D1[1]->setPicture(copyPicture(false));

    // The field caption editor.
    txtHeadings = std::make_unique<TextBox>(page);
    txtHeadings->setVisible(false);
    txtHeadings->onChange = [this] { guardedRun(m_app, [this] { txtHeadings_Change(); }); };
    txtHeadings->onKeyPress = [this](int &k) { guardedRun(m_app, [&] { txtHeadings_KeyPress(k); }); };
    txtHeadings->onLostFocus = [this] { guardedRun(m_app, [this] { txtHeadings_LostFocus(); }); };
    for (int i = 0; i < 15; ++i) {
        lblTeam[i]->onClick = [this, i] { guardedRun(m_app, [&] { lblTeam_Click(i); }); };
        lblTeam[i]->onMouseMove = [this, i](int, int, int, int) { guardedRun(m_app, [&] { lblTeam_MouseMove(i); }); };
    }
    for (int k = 0; k < 6; ++k)
        lblTeamStats[k]->onMouseMove = [this, k](int, int, int, int) {
            guardedRun(m_app, [&] { lblTeamStats_MouseMove(k); });
        };

    // The player order.
    VScrollG.onChange = [this] { guardedRun(m_app, [this] { VScrollG_Change(); }); };
    lstPlayers.onKeyDown = [this](int &key, int shift) { guardedRun(m_app, [&] { lstPlayers_KeyDown(key, shift); }); };
    lstPlayers.onKeyUp = [this](int &key, int shift) { guardedRun(m_app, [&] { lstPlayers_KeyUp(key, shift); }); };
    lblPlayerNumber.onMouseDown = [this](int, int, int, int) {
        guardedRun(m_app, [this] { lblPlayerNumber_MouseDown(); });
    };
    lblPlayerNumber.onMouseUp = [this](int, int, int, int) {
        guardedRun(m_app, [this] { lblPlayerNumber_MouseUp(); });
    };
    lblPlayerNumber.onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { lblPlayerNumber_MouseMove(); });
    };
    Picture2.onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { Picture2_MouseMove(); }); };
}

// --- the tabs ---

void frmTeamsOpen::drawTab(int index, bool selected)
{
    imgTab[index]->setPicture(imgTab[selected ? 0 : 5]->Picture());
    lblTabs[index]->setTop(selected ? 60 : 45);
}

void frmTeamsOpen::imgTab_Click(int index)
{
    lblTabs_Click(index);
}

void frmTeamsOpen::stepTab(int step)
{
    const int shown = playbookMode() ? 3 : fieldLayoutShown() ? 2 : 1;
    const int next = (shown - 1 + step + 3) % 3 + 1;
    lblTabs_Click(next);
    const int now = playbookMode() ? 3 : fieldLayoutShown() ? 2 : 1;
    if (now != next)
        return; // refused: the message said why
    QWidget *first = nullptr;
    if (lstPlayers.Visible()) {
        first = lstPlayers.widget();
    } else {
        QWidget *side = panelSituations[0]->widget();
        for (QWidget *w = side->nextInFocusChain(); w != side && !first; w = w->nextInFocusChain())
            if (side->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                first = w;
    }
    if (first)
        first->setFocus(Qt::ShortcutFocusReason);
}

void frmTeamsOpen::focusShownTab()
{
    if (!coveredControl(QApplication::focusWidget()))
        return;
    if (lstPlayers.Visible())
        lstPlayers.widget()->setFocus();
    else
        focusNextPrevChild(true);
}

void frmTeamsOpen::storeShownLineup()
{
    bool ok = false;
    const int layout = NumText::CInt(NumText::Val(lblSelectedInning->Caption()), &ok);
    if (!ok || layout < 0 || layout > 10)
        return;
    auto &row = m_team.lines.FieldLineups[std::size_t(layout)];
    for (int p = 0; p < 17; ++p) {
        const qint16 key = NumText::CInt(NumText::Val(lblFieldPosition[p]->Tag()), &ok);
        // A number beyond the range names no player.
        row[std::size_t(p + 1)] = ok ? key : 0;
    }
}

void frmTeamsOpen::showFieldPicture(const QString &name)
{
    const QImage picture = fieldPicture(name, Image1->widget()->size());
    // A picture that cannot be had leaves the field as it was.
    if (picture.isNull())
        return;
    m_fieldPictureName = name;
    Image1->setPicture(picture);
}

void frmTeamsOpen::lblTabs_Click(int index)
{
    if (index < 1 || index > 3)
        return;
    Mainmenu &main = m_app.mainmenu();
    auto setCaption = [this](const QString &caption) {
        setWindowTitle(caption);
        if (QMdiSubWindow *sub = subWindow())
            sub->setWindowTitle(caption);
    };
    setCaption(QStringLiteral("Team Form"));
    // The line-up print options dialog comes with the line-up printing.
    for (int i = 1; i <= 3; ++i)
        drawTab(i, false);
    if (m_team.flags.PlayerEditedFlag == Yes && index != 1) {
        m_app.prompts().msgBox(QStringLiteral("Please Save player changes first by pressing the <SAVE> button"));
        return;
    }

    if (index == 1)
        panelField->setVisible(false);
    if (index != 3)
        panelSituations[0]->setVisible(false);
    if (index != 2)
        panelSituations[1]->setVisible(false);
    if (index != 1) {
        Image3.setVisible(false);
        Panel3D1.setVisible(false);
        panelCareer.setVisible(false);
    }
    if (m_lineupView)
        m_lineupView->leaveLayout();
    if (m_playbookView)
        m_playbookView->leavePlaybook();
    CopyLayout->setVisible(false);
    for (auto &logo : lblPlenk)
        logo->setVisible(index == 3);
    PassOver([this] { storeShownLineup(); });

    QPixmap copyLook = copyPicture(index != 1);
    if (index == 1) {
        PassOver([this] { VScrollG.Move(120, 1190); });
        for (auto &label : lblOrder)
            label->setVisible(false);
        // An enlarged line-up note hides the roster list: it is made small first. The Playbook
        // tab hides the list too, with the note small: the note stays so.
        if (!lstPlayers.Visible() && m_lineupView && m_lineupView->noteEnlarged())
            txtPositionNotes_DblClick();
        PassOver([this] { panelListPlayer.setTop(RosterListTop); });
        if (!txtAddress.Visible())
            ShowRosterDetails(-1, -1);
        main.menuFile[2]->setEnabled(false);
        PassOver([this] { Form_Resize(); });
        main.menuFile[2]->setEnabled(false);
        main.GroupEdit3D1[1]->setPicture(copyLook);
        PassOver([this] { panelCareer.setLeft(2700); });
    } else if (index == 2) {
        for (auto &box : lblFieldPosition)
            box->setVisible(false);
        Image7[0]->setVisible(true);
        lblOfense->setVisible(true);
        VScrollG.setVisible(true);
        PassOver([this] { VScrollG.Move(2565, 1680); });
        // The playbook's line drawing, which this would end, comes with the playbook view.
        PassOver([this] { panelCareer.setLeft(2700); });
        showFieldPicture(QStringLiteral("half.bmp"));
        panelSituations[1]->setVisible(true);
        panelSituations[1]->widget()->raise();
        if (lstPlayers.ListCount() > 1)
            PassOver([this] { lstPlayers.setListIndex(0); });
        panelField->setVisible(true);
        // Over whatever else lies on the page.
        panelField->widget()->raise();
        // The last choice of symbols, applied again.
        if (m_lineupView)
            m_lineupView->reapplySymbolChoice();
        lblOfense_Change();
        SwitchLineupLayout();
        for (auto &box : lblFieldPosition)
            box->setVisible(true);
        ShowRosterDetails(0, -1);
        PassOver([this] { panelListPlayer.setTop(LineupListTop); });
        placeOrderLabels();
        for (auto &label : lblOrder)
            label->setVisible(true);
        main.menuFile[2]->setEnabled(true);
        main.GroupEdit3D1[1]->setPicture(copyLook);
        ShowLineupAbbreviations();
    } else {
        Image7[0]->setVisible(false);
        lblOfense->setVisible(false);
        SymbolPlaces.assign(MaxSymbol + 21, {});
        // Coming back keeps the shown play's captions, line styles, colours and widths: the
        // step shown again reads none of them, so a save would store the play without them.
        if (!m_playbookVisited)
            SymbolLineSettings.assign(MaxSymbol + 21, {});
        VScrollG.setVisible(false);
        panelField->setVisible(true);
        panelSituations[0]->setVisible(true);
        panelField->widget()->raise();
        panelSituations[0]->widget()->raise();
        for (int k = 0; k <= 2; ++k)
            main.menuOpenSituation[k]->setEnabled(true);
        if (!main.menuLineup[6]->Checked() && m_lineupView)
            m_lineupView->showSymbolsForPlaybook();
        // The picture the playbook's options "End Zone" and "Rotate 90" choose.
        showFieldPicture(m_playbookView ? m_playbookView->fieldPictureName() : playbookFieldPicture(false, false));
        for (auto &box : lblFieldPosition)
            box->setVisible(false);
        main.menuLineup[4]->setChecked(false);
        ShowPlaySymbols(0);
        ShowPlaySymbols(1);
        if (!m_playbookVisited) {
            // The step, lines and count lists that the first visit fills come with the
            // playbook view; the first visit names the playbook file.
            m_playbookVisited = true;
            const QString &name = m_app.record<ShellState>().PlaybookName;
            if (!name.isEmpty())
                lblPlenk[1]->setTag(name);
            try {
                LoadPlaybookFile();
            } catch (const RunError &) {
                lblPlenk[1]->setTag(QStringLiteral("plays"));
            }
        } else if (m_playbookView) {
            m_playbookView->showStepAgain();
        }
        ShowRosterDetails(0, 0);
        main.menuFile[2]->setEnabled(true);
        main.GroupEdit3D1[1]->setPicture(copyLook);
        setCaption(QStringLiteral("Current Playbook File: ") + lblPlenk[1]->Tag() + QStringLiteral(".sit"));
    }
    drawTab(index, true);
    if (m_lineupView)
        m_lineupView->tabShown(index);
    focusShownTab();
}

void frmTeamsOpen::placeOrderLabels()
{
    // One label beside each of the first 13 rows of the list.
    auto *list = qobject_cast<QListWidget *>(lstPlayers.widget());
    int rowPixels = list ? list->fontMetrics().height() + 2 : 16;
    if (list && list->count() > 0)
        rowPixels = qMax(1, list->visualItemRect(list->item(0)).height());
    const int firstTop = panelListPlayer.Top() + lstPlayers.Top() + 15;
    for (int k = 0; k < 13; ++k)
        lblOrder[k]->setTop(firstTop + pixelsToTwips(k * rowPixels));
}

void frmTeamsOpen::lblTabs_MouseMove(int index)
{
    if (!autoHelp())
        return;
    const char *const tips[4] = {"", "Edit/Add player names, addresses, phone number and notes",
                                 "Create defensive lineups and print lineup cards", "View and edit animated playbook"};
    if (index >= 1 && index <= 3)
        lblStatusLine.setCaption(QLatin1String(tips[index]));
}

bool frmTeamsOpen::fieldLayoutShown() const
{
    return panelField->Visible() && panelSituations[1]->Visible();
}

bool frmTeamsOpen::playbookMode() const
{
    return panelSituations[0]->Visible();
}

QString frmTeamsOpen::playbookFieldPicture(bool topToBottom, bool fullField)
{
    if (topToBottom)
        return fullField ? QStringLiteral("fullr.bmp") : QStringLiteral("halfr.bmp");
    return fullField ? QStringLiteral("full.bmp") : QStringLiteral("half.bmp");
}

QImage frmTeamsOpen::fieldPicture(const QString &name, const QSize &pixels)
{
    const QString n = name.toLower();
    const bool full = n == QLatin1String("full.bmp") || n == QLatin1String("fullr.bmp");
    const bool rotated = n == QLatin1String("halfr.bmp") || n == QLatin1String("fullr.bmp");
    if (!full && !rotated && n != QLatin1String("half.bmp"))
        return QImage();
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return QImage();
    // The top-to-bottom pictures are the side views turned a quarter to the right.
    const QSize drawn = rotated ? pixels.transposed() : pixels;
    QImage image(drawn, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawField(p, QSizeF(drawn), full);
    }
    return rotated ? image.transformed(QTransform().rotate(90)) : image;
}

// --- the field caption editor and the tips ---

void frmTeamsOpen::lblTeam_Click(int index)
{
    const Label &label = *lblTeam[index];
    TextBox &editor = *txtHeadings;
    editor.setVisible(false);
    editor.Move(label.Left(), label.Top() - 50, label.Width(), 300);
    editor.setText(label.Caption());
    editor.setVisible(true);
    editor.widget()->raise();
    lblTeam[1]->setTag(QString::number(index));
    moveFocus(editor);
}

void frmTeamsOpen::txtHeadings_Change()
{
    if (!txtHeadings->Visible())
        return;
    bool ok = false;
    const int index = NumText::CInt(NumText::Val(lblTeam[1]->Tag()), &ok);
    if (!ok || index < 0 || index > 14)
        return;
    // The captions are kept one a line: a pasted line break would shift fonts.dat.
    QString caption = txtHeadings->Text();
    caption.remove(QLatin1Char('\r'));
    caption.remove(QLatin1Char('\n'));
    lblTeam[index]->setCaption(caption);
}

void frmTeamsOpen::txtHeadings_KeyPress(int &keyAscii)
{
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        txtHeadings->setVisible(false);
    }
}

void frmTeamsOpen::txtHeadings_LostFocus()
{
    txtHeadings->setVisible(false);
}

void frmTeamsOpen::lblTeam_MouseMove(int index)
{
    lblStatusLine.setCaption(QStringLiteral("Double Click to change this caption from ") + lblTeam[index]->Caption());
}

void frmTeamsOpen::lblTeamStats_MouseMove(int index)
{
    if (!autoHelp() || index < 0 || index > 5)
        return;
    const QString season = QStringLiteral(" for all games played this season");
    const QString tips[6] = {
        QStringLiteral("Displays number of players on the team. Maximum is 100"),
        QStringLiteral("Displays the total number of wins") + season,
        QStringLiteral("Displays the total number of losses") + season,
        QStringLiteral("Displays the total number of ties") + season,
        QStringLiteral("Displays the total points scored by ") + m_team.TeamFileName + season,
        QStringLiteral("Displays the total points given up by ") + m_team.TeamFileName + season,
    };
    lblStatusLine.setCaption(tips[index]);
}

void frmTeamsOpen::Label11_DblClick(int)
{
    const QString answer = m_app.prompts().inputBox(
        QStringLiteral("Testing: How many players do you want to automatically add?"),
        QStringLiteral("Test routine to automatically add players"));
    if (!(NumText::Val(answer) > 0))
        return;
    m_app.prompts().msgBox(answer);
    bool ok = false;
    const int count = NumText::CInt(NumText::Val(answer), &ok);
    if (!ok)
        throw RunError(6, QStringLiteral("Overflow"));
    const TeamLines &lines = m_team.lines;
    for (int n = 1; n <= count; ++n) {
        cmdAddPlayer_Click();
        // An add that was refused leaves no new entry: filling the boxes now would rename the
        // player shown.
        if (m_team.CurrentPlayerLine != lines.TeamLineCount + 1 || lstPlayers.ListIndex() != -1)
            break;
        txtName.setText(NumText::Str(n));
        SavePlayerRecord(m_app);
    }
}

// --- the player order ---

void frmTeamsOpen::VScrollG_Change()
{
    const int step = VScrollG.Value();
    try {
        if (step != 0)
            movePlayer(step);
    } catch (...) {
        // The arrows must come back to rest, or the next click would not register.
        VScrollG.setValueQuiet(0);
        throw;
    }
    ShowLineupAbbreviations();
    // Back to rest; that change runs this handler once more, with 0.
    if (VScrollG.Value() != 0)
        VScrollG.setValue(0);
}

void frmTeamsOpen::movePlayer(int step)
{
    TeamLines &lines = m_team.lines;
    ChangeFlags &flags = m_team.flags;
    const int line = m_team.CurrentPlayerLine;
    // The first player cannot go up, nor the last (or one not stored yet) down.
    if (step < 0 ? line <= 3 : (line < 3 || line >= lines.TeamLineCount))
        return;
    if (lstPlayers.ListIndex() < 0) {
        m_app.prompts().msgBox(QStringLiteral("Please select the player you wish to move first"));
        return;
    }
    // The move shows the player again from the team: edits not stored yet are offered for
    // saving first, and Cancel keeps them where they are.
    if (flags.PlayerEditedFlag == Yes) {
        const int answer = m_app.prompts().msgBox(
            QStringLiteral("Ok to save changes to ") + txtName.Text() + QStringLiteral("?"), Mb::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes) {
            cmdSavePlayer_Click();
            if (flags.PlayerEditedFlag == Yes)
                return; // nothing was stored: the edits stay
        }
    }
    const int from = m_team.CurrentPlayerLine;
    const int to = from + (step < 0 ? -1 : 1);
    // Only two stored players trade places.
    const int last = qMin(lines.TeamLineCount, lstPlayers.ListCount() + 2);
    if (from < 3 || to < 3 || from > last || to > last)
        return;

    const QString item = lstPlayers.List(from - 3);
    lstPlayers.RemoveItem(from - 3);
    lstPlayers.AddItem(item, to - 3);
    const auto f = std::size_t(from), t = std::size_t(to);
    std::swap(lines.PlayerNames[f], lines.PlayerNames[t]);
    std::swap(lines.PlayerKeys[f], lines.PlayerKeys[t]);
    std::swap(lines.PlayerAddressInfo[f], lines.PlayerAddressInfo[t]);
    std::swap(lines.PlayerRosterInfo[f], lines.PlayerRosterInfo[t]);
    std::swap(lines.CareerLines[1][f], lines.CareerLines[1][t]);
    std::swap(lines.CareerLines[2][f], lines.CareerLines[2][t]);
    flags.PlayerEditedFlag = QStringLiteral("N");
    flags.TeamChangedFlag = Yes;
    lblTeamStats[0]->setCaption(NumText::Str(lines.TeamLineCount - 2));
    m_team.CurrentPlayerLine = to;
    // Selected afresh, so that the moved player is loaded again whatever was highlighted.
    lstPlayers.setListIndexQuiet(-1);
    lstPlayers.setListIndex(to - 3);
}

void frmTeamsOpen::lstPlayers_KeyDown(int &keyCode, int shift)
{
    // Alt with an arrow moves the player; the list must not move its selection as well.
    if (shift == ShiftMask::Alt && (keyCode == KeyCode::Up || keyCode == KeyCode::Down))
        keyCode = 0;
}

void frmTeamsOpen::lstPlayers_KeyUp(int &keyCode, int shift)
{
    if (shift != ShiftMask::Alt || (keyCode != KeyCode::Up && keyCode != KeyCode::Down))
        return;
    const int step = keyCode == KeyCode::Up ? -1 : 1;
    keyCode = 0;
    VScrollG.setValue(step);
}

void frmTeamsOpen::lblPlayerNumber_MouseDown()
{
    m_placeCaption = lblPlayerNumber.Caption();
    m_placeStatus = lblStatusLine.Caption();
    const TeamLines &lines = m_team.lines;
    const int line = lstPlayers.ListIndex() + 3;
    const QString key = line >= 0 && line <= lines.limit() ? lines.key(line) : QString();
    lblPlayerNumber.setCaption(key);
    const QString stem = m_team.TeamFileName.section(QLatin1Char('.'), 0, 0).toUpper();
    lblStatusLine.setCaption(QStringLiteral("This player's team file is ") + stem + QLatin1Char('.') + key);
}

void frmTeamsOpen::lblPlayerNumber_MouseUp()
{
    lblPlayerNumber.setCaption(m_placeCaption);
    lblStatusLine.setCaption(m_placeStatus);
}

void frmTeamsOpen::lblPlayerNumber_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral(
            "Displays the player position in the default player order. Press mouse to display player's filename"));
}

void frmTeamsOpen::Picture2_MouseMove()
{
    if (autoHelp())
        lblStatusLine.setCaption(QStringLiteral(
            "Select a player and click up or down to change that player's position in the default player order"));
}

// --- layout of the tab bar, the side panels and the field ---

void frmTeamsOpen::layoutTabBar(int W, int H)
{
    if (!panelTabs)
        return;
    PassOver([&] { panelTabs->setTop(Picture1.Height() - 45); });
    PassOver([&] { panelSituations[0]->setHeight(H - 800); });
    PassOver([&] { lblPlenk[0]->setLeft(W - lblPlenk[0]->Width() - 3150); });
    PassOver([&] { lblPlenk[1]->setLeft(lblPlenk[0]->Left() - 10); });
}

void frmTeamsOpen::layoutField(int W, int H)
{
    if (!panelField)
        return;
    if (W > 2800) {
        PassOver([&] { panelField->setWidth(W - 3000); });
        PassOver([&] { Image1->setWidth(W - 3000); });
        PassOver([&] { panelField->setHeight(H - 1000); });
        PassOver([&] { Image1->setHeight(panelField->Height() - 10); });
    }
    auto designSize = [this] {
        FieldScaleX = FieldScaleY = 1.0f;
        PassOver([this] {
            Image1->setWidth(FieldDesignWidth);
            Image1->setHeight(FieldDesignHeight);
        });
    };
    FieldScaleX = float(Image1->Width()) / FieldDesignWidth;
    FieldScaleY = float(Image1->Height()) / FieldDesignHeight;
    // Close to the design size it is the design size.
    if (std::fabs(FieldScaleX - 1.0f) < 0.05f && std::fabs(FieldScaleY - 1.0f) < 0.05f)
        designSize();
    // Close proportions are kept; far apart the picture is stretched over the panel.
    if (std::fabs(FieldScaleY - FieldScaleX) < 0.1f) {
        FieldScaleX = FieldScaleY = std::min(FieldScaleX, FieldScaleY);
        PassOver([this] {
            Image1->setWidth(qRound(FieldDesignWidth * FieldScaleX));
            Image1->setHeight(qRound(FieldDesignHeight * FieldScaleY));
        });
    }
    if (!Image1->Visible())
        cmdSave_Click(2);
    if (W == DesignWidth && H == DesignHeight)
        designSize();

    lblOfense_Change();
    PassOver([this] { lblOfense->Move(Image1->Width() - 400 - lblOfense->Width(), Image1->Height() - 400); });
    PassOver([this] {
        Image7[0]->Move(lblOfense->Left() + (lblOfense->Width() - Image7[0]->Width()) / 2, lblOfense->Top());
    });
    PassOver([this] {
        CopyLayout->Move(qRound(FieldPoints[18][1] * FieldScaleX - CopyLayout->Width() / 2.0),
                         qRound(FieldPoints[18][2] * FieldScaleY));
    });
    if (panelSituations[0]->Visible() && m_playbookView)
        m_playbookView->showStepAgain();
    PassOver([this] {
        lblBench->Move(qRound(FieldPoints[19][1] * FieldScaleX), qRound(FieldPoints[19][2] * FieldScaleY));
    });
    if (!m_fieldPictureName.isEmpty())
        showFieldPicture(m_fieldPictureName);
}

// --- the fonts ---

FontChoice frmTeamsOpen::positionBoxFont() const
{
    return fontOf(*lblFieldPosition[0]);
}

void frmTeamsOpen::setPositionFont(const FontChoice &font)
{
    applyFont(*lblFieldPosition[0], font);
    positionFont = fontOf(*lblFieldPosition[0]);
}

void frmTeamsOpen::ChooseTeamFormFonts(TeamFormFonts mode)
{
    if (mode != TeamFormFonts::Reapply && mode != TeamFormFonts::TextBoxes)
        mode = TeamFormFonts::PositionBoxes;
    QString &formFont = m_app.record<ShellState>().TeamFormFont;
    try {
        if (mode == TeamFormFonts::PositionBoxes) {
            std::optional<FontChoice> chosen = m_app.prompts().chooseFont(positionBoxFont());
            if (!chosen)
                return;
            // The font dialog has no colour of its own: the text colour is asked next, and
            // Cancel there cancels the whole choice.
            const std::optional<QColor> colour = m_app.prompts().chooseColor(lblFieldPosition[0]->ForeColor());
            if (!colour)
                return;
            chosen->color = *colour;
            setPositionFont(*chosen);
        } else if (mode == TeamFormFonts::TextBoxes) {
            if (formFont.isEmpty())
                formFont = txtTeam.FontName();
            const std::optional<FontChoice> chosen = m_app.prompts().chooseFont(fontOf(txtTeam));
            if (!chosen)
                return;
            // Only the name: the boxes keep their designed size, style and colour.
            formFont = chosen->name;
        }

        const FontChoice master = positionBoxFont();
        for (int p = 1; p < 17; ++p)
            applyFont(*lblFieldPosition[p], master);
        if (formFont.isEmpty())
            formFont = txtTeam.FontName();
        // The line-up's and the play's notes come with their views (none in some tests).
        TextBox *const boxes[] = {&txtAddress,
                                  &txtAge,
                                  txtBats[0].get(),
                                  txtBats[1].get(),
                                  &txtCity,
                                  &txtDoB,
                                  &txtGrade,
                                  txtHeadings.get(),
                                  &txtHeight,
                                  &txtHelp,
                                  &txtInnings,
                                  &txtInnings1,
                                  &txtName,
                                  &txtNotes,
                                  &txtNumber,
                                  &txtPhone,
                                  m_lineupView ? m_lineupView->notesBox() : nullptr,
                                  m_playbookView ? m_playbookView->notesBox() : nullptr,
                                  &txtState,
                                  txtStatGrid.get(),
                                  &txtTeam,
                                  &txtTeamYear,
                                  &txtZip};
        for (TextBox *box : boxes) {
            if (box)
                box->setFontName(formFont);
        }
        // The boxes size themselves to a newly chosen font; placed again, those by their
        // symbol's left keep their right edge there, as at the window's load.
        if (mode == TeamFormFonts::PositionBoxes)
            lblOfense_Change();
    } catch (const RunError &) {
        // Re-applying is part of the window's load, which decides; a chosen font that cannot
        // be applied leaves what was applied already.
        if (mode == TeamFormFonts::Reapply)
            throw;
    }
}

void frmTeamsOpen::ChooseTextBoxFontUnopened(App &app)
{
    // The name is kept for the team window that opens next; the dialog starts from the team
    // name box as that window will show it.
    QString &formFont = app.record<ShellState>().TeamFormFont;
    FontChoice initial;
    initial.name = formFont.isEmpty() ? QStringLiteral("MS Sans Serif") : formFont;
    initial.size = 8.25;
    initial.bold = true;
    initial.color = Qt::black;
    if (const std::optional<FontChoice> chosen = app.prompts().chooseFont(initial))
        formFont = chosen->name;
}

// --- what the line-up view does, and what the playbook view will do ---

void frmTeamsOpen::lblOfense_Change()
{
    if (m_lineupView)
        m_lineupView->lblOfense_Change();
}

void frmTeamsOpen::SwitchLineupLayout()
{
    if (m_lineupView)
        m_lineupView->SwitchLineupLayout();
}

void frmTeamsOpen::ShowLineupAbbreviations()
{
    if (m_lineupView)
        m_lineupView->ShowLineupAbbreviations();
}

void frmTeamsOpen::txtPositionNotes_DblClick()
{
    if (m_lineupView)
        m_lineupView->txtPositionNotes_DblClick();
}

void frmTeamsOpen::pctLineUp_Click(int index)
{
    if (m_lineupView)
        m_lineupView->pctLineUp_Click(index);
}

bool frmTeamsOpen::offerToSavePlayStep()
{
    if (!m_playbookView || !m_playbookView->playDirty())
        return true;
    // Without a play, or with no step of it chosen, there is nothing to store the field in:
    // asking would only lead to "Press <NEW> first" and keep the team open.
    if (!m_playbookView->hasStepToStore())
        return true;
    const int answer =
        m_app.prompts().msgBox(QStringLiteral("Do you want to save changes to the current play?"), Mb::YesNoCancel);
    if (answer == Answer::Cancel)
        return false;
    return answer == Answer::No || m_playbookView->saveLoadedStep();
}

void frmTeamsOpen::keepShownLineup()
{
    // A demonstration running on the Playbook tab ends with the team.
    if (m_playbookView)
        m_playbookView->leavePlaybook();
    if (m_lineupView)
        m_lineupView->closePrintDialog();
    if (!fieldLayoutShown())
        return;
    if (m_lineupView)
        m_lineupView->keepLayout();
    PassOver([this] { storeShownLineup(); });
}

void frmTeamsOpen::keepLineupForSave()
{
    if (!fieldLayoutShown())
        return;
    if (m_lineupView)
        m_lineupView->keepShownNote();
    PassOver([this] { storeShownLineup(); });
}

void frmTeamsOpen::LoadPlaybookFile()
{
    if (m_playbookView)
        m_playbookView->LoadPlaybookFile();
}

void frmTeamsOpen::ShowPlaySymbols(int kind)
{
    if (m_playbookView)
        m_playbookView->ShowPlaySymbols(kind);
}

void frmTeamsOpen::Combo2_Click(int index)
{
    if (m_playbookView)
        m_playbookView->Combo2_Click(index);
}

void frmTeamsOpen::cmdSave_Click(int index)
{
    if (m_playbookView)
        m_playbookView->cmdSave_Click(index);
}
