/*
 * Builds the line-up tab's controls on a team window that already exists, wires their mouse
 * events, and moves players between the roster list, the position boxes and the bench by drag and
 * drop. The controls themselves hold the state: a box's Caption is the text shown and its Tag the
 * player's key, while the tags of Image1 and pctInnings hold the last mouse place on the layout
 * bar. A press sets m_drag and frames the field, startQtDrag runs the Qt drag, and eventFilter
 * routes the drop to a box, the bench or the open field, whose handlers end the drag state.
 * SwitchLineupLayout stores the side and note of the shown layout before it fills the boxes from
 * another. The same class runs the tool icons, some of which act on the playbook view, and that
 * view may be absent.
 */
#include "lineups/lineupview.h"

#include "lineups/frmlineup.h"

#include "lineups/lineupdiagram.h"
#include "lineups/lineupnotes.h"
#include "platform/listbox.h"
#include "platform/menuitem.h"
#include "platform/numtext.h"
#include "platform/panel.h"
#include "platform/ribbonbutton.h"
#include "platform/scrollbar.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/reportrunerror.h"
#include "team/frmteamsopen.h"
#include "team/teamplaybookview.h"
#include "team/teamstate.h"

#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Five blanks rather than an empty text: setBoxCaption trims them to nothing and hides the symbol,
// yet the box, which sizes itself to its text, keeps some width to drop a player on. As a Tag they
// count as blank too, since the code trims tags before testing them.
const QString EmptyCaption = QStringLiteral("     ");
// A format of the program's own, so that dragSourceOf can turn away text or files dragged in from
// elsewhere.
const char *const DragMime = "application/x-brindlecap-lineup";

const QColor Grey(0x80, 0x80, 0x80);

// The tool icons this view makes, with their design places (twips) and who holds them.
struct IconPlace {
    // The slot in pctLineUp, and also the number that iconPicture, toolIconTip and pctLineUp_Click
    // switch on. A new number needs its case in those functions as well.
    int index;
    // Measured from the top left of the parent named below, so a change of parent needs new
    // places.
    int left, top, width, height;
    // The state at building time; tabShown and the click handlers change it for several icons
    // later.
    bool shown;
    enum Parent { Body, LineupPanel, Field, PlaybookPanel } parent;
};
// Icons that take turns share a place: 0 and 1 lie exactly on each other, and 8, 9 and 10 have the
// same left and top. The rows cover the numbers 0 to 17 once each. A row taken out leaves a null
// pointer in pctLineUp, and tabShown and placeToolIcons use several slots without testing them.
const IconPlace IconPlaces[] = {
    {0, 2010, 4740, 600, 570, false, IconPlace::Body},     {1, 2010, 4740, 600, 570, false, IconPlace::Body},
    {2, 300, 4770, 600, 570, false, IconPlace::Body},      {3, 1200, 4770, 600, 570, false, IconPlace::Body},
    {4, 2880, 4590, 585, 570, false, IconPlace::Body},     {5, 2940, 4590, 600, 570, false, IconPlace::Body},
    {11, 150, 4215, 1230, 1005, false, IconPlace::Field}, {12, 120, 0, 240, 285, true, IconPlace::LineupPanel},
    {13, 120, 1260, 240, 270, true, IconPlace::LineupPanel},
    {6, 120, 30, 240, 285, true, IconPlace::PlaybookPanel},    {7, 120, 60, 240, 285, true, IconPlace::PlaybookPanel},
    {8, 1980, 2475, 495, 225, true, IconPlace::PlaybookPanel}, {9, 1980, 2475, 465, 240, false, IconPlace::PlaybookPanel},
    {10, 1980, 2475, 465, 240, false, IconPlace::PlaybookPanel}, {14, 2010, 1890, 600, 375, true, IconPlace::PlaybookPanel},
    {15, 90, 1890, 600, 375, true, IconPlace::PlaybookPanel},  {16, 0, 4770, 300, 405, true, IconPlace::PlaybookPanel},
    {17, 1650, 450, 240, 285, true, IconPlace::PlaybookPanel},
};

// The hover tool tips some icons carry besides their status-line tips.
QString iconToolTip(int index)
{
    switch (index) {
    case 8: return QStringLiteral("Animate all steps");
    case 14: return QStringLiteral("One step forward");
    case 15: return QStringLiteral("One step back");
    case 17: return QStringLiteral("Delete, rename or reorder plays");
    default: return QString();
    }
}

// --- the pictures ---

QImage canvas(int widthTwips, int heightTwips)
{
    // At least one pixel each way, because a QImage of zero width or height is null and a QPainter
    // cannot draw on it.
    QImage image(qMax(1, twipsToPixels(widthTwips)), qMax(1, twipsToPixels(heightTwips)), QImage::Format_ARGB32);
    // A new QImage holds whatever was in its memory, so it must be filled before anything is drawn
    // over it.
    image.fill(Qt::transparent);
    return image;
}

// The symbols beside the boxes, 12 by 11 pixels: 0 the centre's (a circle with a cross), 1 an
// offensive player (a filled circle), 2 a defensive player (a cross).
QImage symbolPicture(int kind)
{
    QImage image(12, 11, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0, 160, 60);
    if (kind == 2) {
        p.setPen(QPen(Qt::black, 2.2));
        p.drawLine(QPointF(2, 1.5), QPointF(10, 9.5));
        p.drawLine(QPointF(10, 1.5), QPointF(2, 9.5));
        return image;
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(green);
    p.drawEllipse(QRectF(1, 0.5, 10, 10));
    // The two lines run through the circle's middle at (6, 5.5), which turns the plain player's
    // symbol into the centre's.
    if (kind == 0) {
        p.drawLine(QPointF(6, 1), QPointF(6, 10));
        p.drawLine(QPointF(1.5, 5.5), QPointF(10.5, 5.5));
    }
    return image;
}

// The layout bar: ten numbered cells.
QImage barPicture()
{
    // The same size in twips as buildControls gives pctInningBar, so the picture needs no scaling
    // to fit the control.
    QImage image = canvas(2715, 315);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(qMax(8, image.height() - 9));
    font.setBold(true);
    p.setFont(font);
    // The cell width must stay the 270 twips that pctInningBar_MouseMove divides by, or the number
    // clicked would not be the number drawn. Ten cells take 2700 of the 2715 twips; the rest
    // leaves room for the last border.
    const double cell = twipsToPixels(270);
    for (int n = 1; n <= 10; ++n) {
        // One pixel less than the image, because a one-pixel outline is drawn along the far edge
        // of its rectangle and the bottom line would otherwise fall outside.
        const QRectF r((n - 1) * cell, 0, cell, image.height() - 1);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(r);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, QString::number(n));
    }
    return image;
}

// The marker that lies over one cell of the bar. Its fill is opaque and hides the number drawn
// beneath, which is why buildControls puts a label with the layout number into it.
QImage highlightPicture()
{
    QImage image = canvas(270, 285);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(255, 255, 160));
    p.setPen(QPen(Qt::red, 2));
    // Drawn one pixel in, so that the whole width of the two-pixel pen stays inside the image.
    p.drawRect(image.rect().adjusted(1, 1, -1, -1));
    return image;
}

// The arrow beside the note box: down offers to enlarge the note, up to shrink it. The corners are
// fractions of the image size, so the shape follows the canvas.
QImage arrowPicture(bool down)
{
    QImage image = canvas(240, 255);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    QPolygonF arrow;
    if (down)
        arrow << QPointF(w * 0.2, h * 0.3) << QPointF(w * 0.8, h * 0.3) << QPointF(w * 0.5, h * 0.75);
    else
        arrow << QPointF(w * 0.2, h * 0.7) << QPointF(w * 0.8, h * 0.7) << QPointF(w * 0.5, h * 0.25);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    return image;
}

// The tool icons' pictures: small drawings of what each does.
QImage iconPicture(int index, int widthTwips, int heightTwips)
{
    QImage image = canvas(widthTwips, heightTwips);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A margin of two pixels keeps the pen strokes at the edge of the drawings from being cut off.
    const QRectF r = QRectF(image.rect()).adjusted(2, 2, -2, -2);
    const double w = r.width(), h = r.height();
    // Turns fractions of the inner rectangle into pixels: at(0, 0) is its top left, at(0.5, 0.5)
    // its middle, at(1, 1) its bottom right. The drawings below use it so that they scale with the
    // icon's size in the table.
    auto at = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };
    switch (index) {
    case 0:
    case 1: { // a clipboard with lines: the line-up card; greyed while a run works
        const QColor board = index == 0 ? QColor(160, 110, 50) : QColor(150, 150, 150);
        p.setPen(Qt::black);
        p.setBrush(board);
        p.drawRoundedRect(QRectF(at(0.15, 0.08), at(0.85, 0.95)), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.25, 0.2), at(0.75, 0.88)));
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(QRectF(at(0.38, 0.02), at(0.62, 0.14)));
        p.setPen(QPen(index == 0 ? Qt::blue : Qt::gray, 1));
        for (int k = 0; k < 4; ++k)
            p.drawLine(at(0.32, 0.34 + k * 0.14), at(0.68, 0.34 + k * 0.14));
        break;
    }
    case 2: { // an eraser
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 120, 150));
        QPolygonF eraser;
        eraser << at(0.1, 0.65) << at(0.5, 0.2) << at(0.9, 0.45) << at(0.5, 0.9);
        p.drawPolygon(eraser);
        p.setBrush(QColor(90, 120, 200));
        QPolygonF band;
        band << at(0.1, 0.65) << at(0.3, 0.43) << at(0.7, 0.68) << at(0.5, 0.9);
        p.drawPolygon(band);
        break;
    }
    case 3: { // the font: "Aa"
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(qMax(6, int(h * 0.7)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::darkBlue);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Aa"));
        break;
    }
    case 4:
    case 5: { // player symbols on a patch of field; crossed out on the icon that hides them
        p.fillRect(QRectF(at(0.05, 0.15), at(0.95, 0.85)), QColor(24, 120, 50));
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 200, 80));
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QRectF(at(0.15 + k * 0.27, 0.38), QSizeF(w * 0.18, h * 0.24)));
        if (index == 4) {
            p.setPen(QPen(Qt::red, 2));
            p.drawLine(at(0.1, 0.2), at(0.9, 0.8));
        }
        break;
    }
    case 11: { // the bench
        p.setPen(Qt::black);
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(at(0.05, 0.35), at(0.95, 0.55)));
        p.drawRect(QRectF(at(0.12, 0.55), at(0.2, 0.85)));
        p.drawRect(QRectF(at(0.8, 0.55), at(0.88, 0.85)));
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(qMax(6, int(h * 0.22)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(at(0, 0), at(1, 0.33)), Qt::AlignCenter, QStringLiteral("Bench"));
        break;
    }
    case 6:
    case 12: { // the playbook's and the line-up's tips: a question mark
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 150));
        p.drawEllipse(r);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(qMax(6, int(h * 0.8)));
        font.setBold(true);
        p.setFont(font);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 8:
    case 9:
    case 10: { // a play arrow; greyed while an animation runs, a square to complete it
        const QColor colour = index == 9 ? QColor(150, 150, 150) : QColor(0, 120, 0);
        p.setPen(Qt::black);
        p.setBrush(colour);
        if (index == 10) {
            p.drawRect(QRectF(at(0.3, 0.15), at(0.7, 0.85)));
        } else {
            QPolygonF play;
            play << at(0.25, 0.1) << at(0.8, 0.5) << at(0.25, 0.9);
            p.drawPolygon(play);
        }
        break;
    }
    case 14:
    case 15: { // footsteps forward or back
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 60, 30));
        const bool forward = index == 14;
        for (int k = 0; k < 2; ++k) {
            // The lower foot is k = 0 and the upper one k = 1. Forward puts them at 0.15 and 0.55,
            // so the steps climb to the right. Back gives 0.85 - 0.25 = 0.60 and then 0.20, the
            // mirror image; the 0.25 taken off is the width of a foot, as x is its left edge.
            const double x = forward ? 0.15 + k * 0.4 : 0.85 - k * 0.4 - 0.25;
            p.drawEllipse(QRectF(at(x, k == 0 ? 0.45 : 0.15), QSizeF(w * 0.25, h * 0.4)));
        }
        break;
    }
    case 16: { // the alignment crosshair
        p.setPen(QPen(Qt::red, 1.5));
        p.drawLine(at(0.5, 0.05), at(0.5, 0.95));
        p.drawLine(at(0.05, 0.5), at(0.95, 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(at(0.25, 0.3), at(0.75, 0.7)));
        break;
    }
    case 17: { // pencil and eraser: the organizer
        p.setPen(Qt::black);
        p.setBrush(QColor(240, 200, 60));
        QPolygonF pencil;
        pencil << at(0.15, 0.85) << at(0.25, 0.6) << at(0.8, 0.05) << at(0.95, 0.2) << at(0.4, 0.75);
        p.drawPolygon(pencil);
        p.setBrush(QColor(230, 120, 150));
        p.drawRect(QRectF(at(0.55, 0.7), at(0.95, 0.95)));
        break;
    }
    case 13: { // career stats: a small bar chart
        p.setPen(Qt::black);
        p.setBrush(QColor(60, 90, 200));
        p.drawRect(QRectF(at(0.1, 0.5), at(0.35, 0.95)));
        p.drawRect(QRectF(at(0.4, 0.2), at(0.65, 0.95)));
        p.drawRect(QRectF(at(0.7, 0.4), at(0.95, 0.95)));
        break;
    }
    // A number without a drawing leaves the transparent canvas as it is.
    default:
        break;
    }
    return image;
}

// Writes the source of a drag as text for the mime data: box 3 becomes "box:3", symbol 12 becomes
// "symbol:12". dragSourceOf reads it back and skips the prefixes by their lengths, 4 and 7, so the
// two functions must change together.
QString dragText(const LineupDragSource &source)
{
    if (source.kind == LineupDragSource::Box)
        return QStringLiteral("box:") + QString::number(source.index);
    if (source.kind == LineupDragSource::PlaySymbol)
        return QStringLiteral("symbol:") + QString::number(source.index);
    return QStringLiteral("roster");
}

// The reverse of dragText. Missing data, another format or an unknown text gives a source of kind
// None, on which eventFilter leaves the event alone. The index is not checked against the number
// of boxes here; the drop handlers do that with validBox before they use it.
LineupDragSource dragSourceOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(QLatin1String(DragMime)))
        return {};
    const QString text = QString::fromLatin1(data->data(QLatin1String(DragMime)));
    if (text == QLatin1String("roster"))
        return LineupDragSource::roster();
    if (text.startsWith(QLatin1String("box:")))
        return LineupDragSource::box(text.mid(4).toInt());
    if (text.startsWith(QLatin1String("symbol:")))
        return {LineupDragSource::PlaySymbol, text.mid(7).toInt()};
    return {};
}

// The handlers call this before they index lblFieldPosition or imgSymbol, because box numbers also
// reach them from drag text and from the playbook's icons.
bool validBox(int index)
{
    return index >= 0 && index < LineupPositions;
}

} // namespace

// The window is both the QObject parent and the owner of most of the controls used here, so the
// view must not be used once the window has gone. buildControls has to come first, since wire
// hangs its handlers on the controls it makes.
LineupView::LineupView(App &app, frmTeamsOpen &window)
    : QObject(&window), m_app(app), m_window(window), m_team(app.record<TeamState>())
{
    buildControls();
    wire();
}

LineupView::~LineupView() = default;

void LineupView::buildControls()
{
    QWidget *panel = m_window.panelSituations[1]->widget();
    QWidget *field = m_window.panelField->widget();
    QWidget *body = m_window.Picture1.widget();

    pctInningBar = std::make_unique<PictureBox>(panel);
    pctInningBar->Move(90, 315, 2715, 315);
    pctInningBar->setPicture(barPicture());
    // A child of the bar, so its Left and Top are measured from the bar's corner. The mouse
    // handler in wire relies on that when it adds them to turn a place on the marker into a place
    // on the bar.
    pctInnings = std::make_unique<PictureBox>(pctInningBar->widget());
    pctInnings->Move(0, 15, 270, 285);
    pctInnings->setPicture(highlightPicture());
    // The layout number stands in the highlight box; the box passes the bar's mouse on.
    Label &selected = *m_window.lblSelectedInning;
    // Qt hides a widget when it is given a new parent, so the setVisible(true) further down is
    // needed for the number to appear.
    selected.widget()->setParent(pctInnings->widget());
    selected.Move(0, 30, 270, 225);
    selected.setAlignment(Label::AlignCenter);
    selected.setFontBold(true);
    selected.setVisible(true);
    // The marker takes its own mouse events instead of letting them fall through; wire passes them
    // on to the bar's handlers with the marker's offset added.
    pctInnings->widget()->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    txtPositionNotes = std::make_unique<TextBox>(panel, true);
    txtPositionNotes->Move(90, 675, 2445, 465);
    // The arrows are a pair of which one shows at a time: the down arrow, number 0, while the note
    // box is small, and the up arrow, number 1, while it is tall. txtPositionNotes_DblClick swaps
    // them.
    for (int k = 0; k < 2; ++k) {
        imgEnlargeNote[k] = std::make_unique<PictureBox>(panel);
        imgEnlargeNote[k]->Move(2565, k == 0 ? 900 : 675, 240, 255);
        imgEnlargeNote[k]->setPicture(arrowPicture(k == 0));
        imgEnlargeNote[k]->setVisible(k == 0);
    }
    Label9 = std::make_unique<Label>(panel, QStringLiteral("Set Lineup"));
    Label9->Move(390, 1290, 1500, 195);

    for (int i = 0; i < LineupPositions; ++i) {
        imgSymbol[i] = std::make_unique<PictureBox>(field);
        imgSymbol[i]->Move(0, 0, 180, 165);
        imgSymbol[i]->setStretch(true);
        imgSymbol[i]->setPicture(symbolPicture(i == 0 ? 0 : 1));
        imgSymbol[i]->setVisible(false);
        // The Tag remembers whether the symbol belongs on the field, "-1" for yes and "0" for no,
        // apart from whether it is visible now. A drag shows the whole set for a while, and
        // hideBlankSymbols uses the tags to put away those that were not there before.
        imgSymbol[i]->setTag(QStringLiteral("0"));
        imgSymbol[i]->setName(QStringLiteral("imgSymbol(%1)").arg(i));
    }

    for (const IconPlace &place : IconPlaces) {
        // The line-up panel is the last choice, taken by a row whose parent is none of the three
        // named before it.
        QWidget *parent = place.parent == IconPlace::Body            ? body
                          : place.parent == IconPlace::Field         ? field
                          : place.parent == IconPlace::PlaybookPanel ? m_window.panelSituations[0]->widget()
                                                                     : panel;
        auto icon = std::make_unique<PictureBox>(parent);
        icon->Move(place.left, place.top, place.width, place.height);
        icon->setStretch(true);
        icon->setPicture(iconPicture(place.index, place.width, place.height));
        icon->setVisible(place.shown);
        icon->setName(QStringLiteral("pctLineUp(%1)").arg(place.index));
        icon->setToolTipText(iconToolTip(place.index));
        pctLineUp[std::size_t(place.index)] = std::move(icon);
    }
    pctLineUp[11]->setEnabled(false);
    // The bench's picture shows over the bench while a drag is there; the drop still goes to
    // the bench under it.
    pctLineUp[11]->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    pctLineUp[9]->setEnabled(false);

    pctInningBar->setName(QStringLiteral("pctInningBar"));
    pctInnings->setName(QStringLiteral("pctInnings"));
    txtPositionNotes->setName(QStringLiteral("txtPositionNotes"));
    imgEnlargeNote[0]->setName(QStringLiteral("imgEnlargeNote(0)"));
    imgEnlargeNote[1]->setName(QStringLiteral("imgEnlargeNote(1)"));
    Label9->setName(QStringLiteral("Label9"));

    // The drop targets.
    for (auto &box : m_window.lblFieldPosition) {
        // Both calls are needed: without setAcceptDrops Qt sends the widget no drag events, and
        // without the filter they would not reach eventFilter.
        box->widget()->setAcceptDrops(true);
        box->widget()->installEventFilter(this);
    }
    for (auto &symbol : imgSymbol) {
        symbol->widget()->setAcceptDrops(true);
        symbol->widget()->installEventFilter(this);
    }
    for (QWidget *target : {m_window.lblBench->widget(), m_window.Image1->widget()}) {
        target->setAcceptDrops(true);
        target->installEventFilter(this);
    }
    // The symbols icons lie over the bench's corner; a drop there is a drop on the bench.
    for (int k : {4, 5}) {
        pctLineUp[std::size_t(k)]->widget()->setAcceptDrops(true);
        pctLineUp[std::size_t(k)]->widget()->installEventFilter(this);
    }
    // The filter goes on the list and on its viewport, the inner widget to which a Qt scroll
    // area's mouse events are delivered. With the list alone, the moves that start a roster drag
    // would be missed.
    m_window.lstPlayers.widget()->installEventFilter(this);
    if (auto *list = m_window.lstPlayers.widget()->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")))
        list->installEventFilter(this);
}

void LineupView::wire()
{
    App &app = m_app;
    // Wraps a step so that it runs under guardedRun when the event comes. The closure refers to
    // the App object itself, not to the local name, so it stays good after wire returns for as
    // long as App lives.
    auto run = [&app](auto step) { return [&app, step] { guardedRun(app, step); }; };
    // The bar's click handler gets no coordinates. It works from the tags that this move handler
    // leaves behind, so the moves have to be recorded even when no tip is wanted.
    pctInningBar->onMouseMove = [this](int, int, int x, int y) {
        guardedRun(m_app, [&] { pctInningBar_MouseMove(x, y); });
    };
    pctInningBar->onClick = run([this] { pctInningBar_Click(); });
    // A click on the highlight box is a click on the bar at that place.
    pctInnings->onMouseMove = [this](int, int, int x, int y) {
        guardedRun(m_app, [&] { pctInningBar_MouseMove(x + pctInnings->Left(), y + pctInnings->Top()); });
    };
    pctInnings->onClick = run([this] { pctInningBar_Click(); });
    m_window.lblSelectedInning->onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { lblSelectedInning_MouseMove(); });
    };
    m_window.lblSelectedInning->onClick = run([this] { pctInningBar_Click(); });
    m_window.lblOfense->onClick = run([this] { lblOfense_Click(); });
    m_window.Image7[0]->onClick = run([this] { lblOfense_Click(); });
    m_window.lblOfense->onChange = run([this] { lblOfense_Change(); });
    m_window.lblOfense->onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { lblOfense_MouseMove(); }); };
    // The banner serves the playbook too: a click on it calls off the copying here, and in
    // playbook mode the playbook view is told so that it drops its own pending step copy.
    m_window.CopyLayout->onClick = run([this] {
        CopyLayout_Click();
        if (m_window.playbookMode())
            if (TeamPlaybookView *playbook = m_window.playbookView())
                playbook->stepCopyCancelled();
    });
    for (int k = 0; k < 2; ++k) {
        imgEnlargeNote[k]->onClick = run([this, k] { imgEnlargeNote_Click(k); });
        imgEnlargeNote[k]->onMouseMove = [this](int, int, int, int) {
            guardedRun(m_app, [this] { imgEnlargeNote_MouseMove(); });
        };
    }
    txtPositionNotes->onDblClick = run([this] { txtPositionNotes_DblClick(); });
    txtPositionNotes->onMouseMove = [this](int, int, int, int) {
        guardedRun(m_app, [this] { txtPositionNotes_MouseMove(); });
    };

    for (int i = 0; i < LineupPositions; ++i) {
        Label &box = *m_window.lblFieldPosition[i];
        // A press is recorded here, and the drag starts only once the mouse has moved far enough.
        // m_pressWidget is set before lblFieldPosition_MouseDown is called because that handler
        // clears it again for the right button, which must not lead to a drag.
        box.onMouseDown = [this, i](int button, int, int, int) {
            guardedRun(m_app, [&] {
                m_pressWidget = m_window.lblFieldPosition[i]->widget();
                m_pressSource = LineupDragSource::box(i);
                m_pressPoint = QCursor::pos();
                lblFieldPosition_MouseDown(i, button);
            });
        };
        box.onMouseUp = [this](int, int, int, int) {
            // A press that never became a drag: the field goes back as it was.
            if (m_pressWidget && m_drag.kind != LineupDragSource::None && !m_dropped)
                guardedRun(m_app, [this] { Image1_DragDrop(m_drag); });
            m_pressWidget = nullptr;
        };
        box.onDblClick = run([this, i] { lblFieldPosition_DblClick(i); });
        // The distance is taken from the global cursor, in pixels, as the sum of both directions:
        // 3 across and 1 down makes 4 and starts the drag, 2 and 1 does not. This keeps a shaky
        // click or double click from carrying the player off.
        box.onMouseMove = [this](int button, int, int, int) {
            if (button & MouseButton::Left && m_pressWidget &&
                (QCursor::pos() - m_pressPoint).manhattanLength() >= 4)
                startQtDrag(m_pressWidget, m_pressSource);
            else
                guardedRun(m_app, [this] { lblFieldPosition_MouseMove(); });
        };
        imgSymbol[i]->onDblClick = run([this, i] { imgSymbol_DblClick(i); });
    }
    m_window.lblBench->onMouseMove = [this](int, int, int, int) { guardedRun(m_app, [this] { lblBench_MouseMove(); }); };

    for (const IconPlace &place : IconPlaces) {
        const int i = place.index;
        PictureBox &icon = *pctLineUp[std::size_t(i)];
        icon.onClick = run([this, i] { pctLineUp_Click(i); });
        icon.onMouseMove = [this, i](int, int, int, int) { guardedRun(m_app, [&] { pctLineUp_MouseMove(i); }); };
    }
    // The body panel lowers the icons' raised borders; whatever it did before still runs.
    auto before = m_window.Picture1.onMouseMove;
    m_window.Picture1.onMouseMove = [this, before](int b, int s, int x, int y) {
        if (before)
            before(b, s, x, y);
        guardedRun(m_app, [this] { Picture1_MouseMove(); });
    };
    // "Copy Existing Layout" presses the Copy button.
    m_app.mainmenu().menuLineup[4]->onClick = [&app] { guardedRun(app, [&app] { app.mainmenu().GroupEdit3D1_Click(1, true); }); };
}

// --- state read from the controls ---

QString LineupView::LayoutPointerX() const
{
    // The last x on the layout bar, in twips, as text. pctInningBar_MouseMove writes it, and
    // selectLayout does the same for a layout chosen by the program; SwitchLineupLayout passes it
    // on as the choice of layout.
    return m_window.Image1->Tag();
}

QString LineupView::LayoutPointerY() const
{
    return pctInnings->Tag();
}

int LineupView::shownLayout() const
{
    // The highlight's caption is the one record of which layout is showing; there is no field
    // beside it. Whoever changes the caption also changes the layout to which writeShownNote
    // saves. The leading :: picks the free function, as the plain name would call this method
    // again.
    return ::shownLayout(m_window.lblSelectedInning->Caption());
}

bool LineupView::copyMode() const
{
    // Copy mode has no flag of its own: it lasts as long as the banner is visible.
    return m_window.CopyLayout->Visible();
}

bool LineupView::autoHelp() const
{
    // Decides whether hovering writes tips to the status line; the mouse-move handlers ask it each
    // time, so a change takes effect at once.
    return m_app.mainmenu().Help3D1->Value();
}

void LineupView::setStatus(const QString &text)
{
    m_window.lblStatusLine.setCaption(text);
}

// The side used for the tips and for the abbreviations beside the roster. The boxes' places and
// position names take theirs from placingSide instead, so the two readings of the caption should
// not be mixed.
LineupSide LineupView::tipSide() const
{
    return abbreviationSide(m_window.lblOfense->Caption());
}

// Besides building the path it brings m_team.TeamStem up to date from the team's file name, so
// calling it changes the shared team record.
QString LineupView::notesPath()
{
    m_team.TeamStem = lineupTeamStem(m_team.TeamFileName, m_team.TeamStem);
    return lineupNotesFileName(m_team.DataFolder, m_team.TeamStem);
}

// --- the boxes and their symbols ---

void LineupView::setBoxCaption(int index, const QString &caption)
{
    // The boxes size themselves to their text and take their places by their new widths.
    m_window.lblFieldPosition[index]->setCaption(caption);
    // One new text can change a box's width, and the places depend on the widths, so the boxes are
    // laid out again after each caption.
    placeBoxes();
    setSymbolShown(index, !caption.trimmed().isEmpty());
}

// Sets the visibility and the remembered Tag together. Code that hides a symbol just for the
// moment, as leaveLayout does, calls setVisible alone and leaves the Tag.
void LineupView::setSymbolShown(int index, bool shown)
{
    imgSymbol[index]->setVisible(shown);
    imgSymbol[index]->setTag(shown ? QStringLiteral("-1") : QStringLiteral("0"));
}

// Shows where a player can be dropped: symbols and frames appear for the empty boxes too. The
// symbols' tags stay untouched, which is what lets hideBlankSymbols undo this afterwards.
void LineupView::showDragState()
{
    for (int i = 0; i < LineupPositions; ++i) {
        imgSymbol[i]->setVisible(true);
        m_window.lblFieldPosition[i]->setBorderStyle(1);
    }
}

// Hides symbols and shows none, so it is the second half of showDragState and no way to bring back
// a symbol hidden elsewhere.
void LineupView::hideBlankSymbols()
{
    for (auto &symbol : imgSymbol) {
        if (symbol->Tag() != QLatin1String("-1"))
            symbol->setVisible(false);
    }
}

// Forgets the source and the press but leaves m_dropped alone, because startQtDrag still reads it
// after the drop handler has returned.
void LineupView::endDragState()
{
    m_drag = {};
    m_pressWidget = nullptr;
}

// --- the side and the places ---

void LineupView::lblOfense_Change()
{
    // Runs when the side's caption changes, and SwitchLineupLayout also calls it directly when the
    // side stays the same. On defence the symbols become crosses; otherwise box 0 gets the
    // centre's symbol and the rest the plain circle.
    placeBoxes();
    const bool defence = placingSide(m_window.lblOfense->Caption()) == LineupSide::Defence;
    for (int i = 0; i < LineupPositions; ++i)
        imgSymbol[i]->setPicture(symbolPicture(defence ? 2 : i == 0 ? 0 : 1));
}

// Measures the boxes as they stand, lets lineupFieldView work out the places for the side shown,
// and moves boxes and symbols there. A frame widens a box, so the handlers that take frames off
// after a drop on a box or the bench call this afterwards.
void LineupView::placeBoxes()
{
    const QString side = m_window.lblOfense->Caption();
    LineupFieldMetrics metrics;
    metrics.fieldScaleX = m_window.FieldScaleX;
    metrics.fieldScaleY = m_window.FieldScaleY;
    std::array<QString, LineupPositions> captions;
    std::array<int, LineupPositions> widths{};
    for (int i = 0; i < LineupPositions; ++i) {
        captions[i] = m_window.lblFieldPosition[i]->Caption();
        widths[i] = m_window.lblFieldPosition[i]->Width();
    }
    // Each box by its own width, whatever its caption.
    int next = 0;
    // The text asked about is ignored and the widths are handed out in turn. This holds only while
    // lineupFieldView asks once for each box, in index order; another order would give boxes their
    // neighbours' widths, and more calls would run past the end of the array.
    metrics.captionWidth = [&](const QString &) { return double(widths[std::size_t(next++)]); };
    const LineupFieldView view = lineupFieldView(0, side, QString(), captions, metrics);
    for (int i = 0; i < LineupPositions; ++i) {
        const LineupFieldBox &b = view.boxes[std::size_t(i)];
        // The view keeps every box on the field, its symbol beside it.
        m_window.lblFieldPosition[i]->Move(qRound(b.left), qRound(b.top));
        // On offence the quarterback's symbol keeps its scaled place above his box.
        imgSymbol[i]->Move(qRound(b.symbolLeft), qRound(b.symbolTop));
    }
}

// Gives each box the name of its position on the side shown and an empty Tag, which means that no
// player stands there.
void LineupView::ResetPositionCaptions()
{
    const LineupSide side = placingSide(m_window.lblOfense->Caption());
    for (int i = 0; i < LineupPositions; ++i) {
        setBoxCaption(i, lineupPosition(side, i).name);
        m_window.lblFieldPosition[i]->setTag(QString());
    }
}

// Writes the position's abbreviation beside the roster lines that have a label. It clears the
// labels first, then looks for the box whose Tag equals the player's key and takes the first one
// found. Handlers that change a box's Tag call it last, as it reads the finished tags.
void LineupView::ShowLineupAbbreviations()
{
    ListBox &list = m_window.lstPlayers;
    // The roster selection stands as it was when the abbreviations are done.
    const int selected = list.ListIndex();
    for (auto &label : m_window.lblOrder)
        label->setCaption(QString());
    const LineupSide side = tipSide();
    // The shorter of the two counts: with 30 players and 12 labels the loop covers 12 players, and
    // with 5 players the other labels stay blank.
    const int count = qMin(list.ListCount(), int(m_window.lblOrder.size()));
    for (int i = 0; i < count; ++i) {
        const QString name = list.List(i);
        Label &label = *m_window.lblOrder[std::size_t(i)];
        label.setForeColor(Grey);
        if (name.isEmpty())
            continue;
        // A box holds a player by his key: two players of one name (or one whose name is part
        // of another's) are told apart, and only the one placed shows the box's position.
        const int line = i + 3;
        const QString key = line <= m_team.lines.limit() ? m_team.lines.key(line).trimmed() : QString();
        // A blank key has to be skipped here: boxes that were cleared or reset have blank tags,
        // and the comparison below would take them for this player's box.
        if (key.isEmpty())
            continue;
        for (int b = 0; b < LineupPositions; ++b) {
            if (m_window.lblFieldPosition[b]->Tag().trimmed() == key) {
                label.setCaption(lineupPosition(side, b).abbreviation);
                label.setForeColor(Qt::black);
                break;
            }
        }
    }
    if (list.ListIndex() != selected)
        list.setListIndex(selected);
}

// --- the layout bar ---

void LineupView::pctInningBar_MouseMove(int x, int y)
{
    // Both places are kept as trimmed text in the tags of two controls, for the click that may
    // follow and that brings no coordinates.
    m_window.Image1->setTag(NumText::Str(x).trimmed());
    pctInnings->setTag(NumText::Str(y).trimmed());
    // The whole-number division finds the cell: x from 0 to 269 gives layout 1, and x = 700 gives
    // 700 / 270 = 2, plus 1, layout 3.
    if (autoHelp())
        setStatus(QStringLiteral("Click here to set the positions for layout number ") + NumText::Str(x / 270 + 1));
}

void LineupView::pctInningBar_Click()
{
    SwitchLineupLayout();
}

// Lets the program choose a layout by setting the tags as a mouse move would and then clicking.
// The switch therefore saves the note, and copies if copying is on, just as it does for the user.
void LineupView::selectLayout(int layout)
{
    pctInnings->setTag(QStringLiteral("10"));
    m_window.Image1->setTag(layoutPointerX(layout));
    pctInningBar_Click();
    // Paints at once instead of waiting for the event loop, so the new layout is on the screen
    // before the caller goes on.
    m_window.repaint();
}

void LineupView::reportNotesFailure(const QString &what)
{
    // Once per team window: the switch goes on, and the other layouts' notes are untouched.
    if (m_notesFailureTold)
        return;
    // Set before the message goes up, so that a failure met while it is waiting for its answer
    // does not bring up a second one.
    m_notesFailureTold = true;
    m_app.prompts().msgBox(QStringLiteral("The line-up notes file could not be ") + what + QStringLiteral(":\r") +
                               notesPath() + QStringLiteral("\r\rThe notes of the layouts are kept as they were."),
                           Mb::OK | Mb::Exclamation);
}

void LineupView::reportNoteNotSaved(int layout, const FileStatus &status)
{
    // Said every time: the side or note typed is not in the file, only on the tab.
    m_app.prompts().msgBox(QStringLiteral("The side and note of layout ") + QString::number(layout) +
                               QStringLiteral(" could not be saved:\r") + status.text +
                               QStringLiteral("\r\rThey are kept on the Line Up tab; choose a layout to try again."),
                           Mb::OK | Mb::Exclamation);
}

void LineupView::SwitchLineupLayout()
{
    // Everything the switch needs is read from the controls before any of them changes: the tags,
    // side and note of the layout being left, the place clicked, and whether this is a copy.
    LineupSwitchRequest request;
    request.notesPath = notesPath();
    request.shownLayout = shownLayout();
    for (int i = 0; i < LineupPositions; ++i)
        request.boxTags[std::size_t(i)] = m_window.lblFieldPosition[i]->Tag();
    request.side = m_window.lblOfense->Caption();
    request.note = txtPositionNotes->Text();
    request.pointerX = LayoutPointerX();
    request.copyMode = copyMode();

    const LineupSwitchResult result = switchLineupLayout(request, m_team.lines.FieldLineups);
    // The side and note of the layout being left could not be stored, so nothing on the tab is
    // changed. Going on would replace the typed note with another layout's and lose it.
    if (result.noteNotWritten) {
        // The pointer names the layout still shown, which the next showing of the tab keeps.
        m_window.Image1->setTag(layoutPointerX(request.shownLayout));
        reportNoteNotSaved(request.shownLayout, result.status);
        return;
    }
    if (!result.switched)
        return;
    // From here on shownLayout reports the new layout. The caption must not change earlier, while
    // the controls still hold the old layout's side and note.
    m_window.lblSelectedInning->setCaption(currentLayoutCaption(result.layout));
    pctInnings->setLeft(layoutHighlightLeft(result.layout));

    // After a copy the boxes already show what was copied, so they are not filled again. The
    // banner goes, which ends copy mode, and the team is marked as changed.
    if (result.copied) {
        m_window.CopyLayout->setVisible(false);
        m_team.flags.TeamChangedFlag = QStringLiteral("Y");
    } else {
        const std::array<QString, LineupPositions> captions = lineupCaptions(m_team.lines, result.layout);
        for (int i = 0; i < LineupPositions; ++i) {
            Label &box = *m_window.lblFieldPosition[i];
            box.setTag(result.boxTags[std::size_t(i)]);
            setBoxCaption(i, captions[std::size_t(i)]);
        }
    }
    // The note goes in after the caption has changed, so that text and layout number belong
    // together when writeShownNote next reads them.
    txtPositionNotes->setText(result.note);
    // Setting a different caption fires onChange, which runs lblOfense_Change. With the same side,
    // or none given, no change comes, so it is called directly; either way the boxes are placed
    // and the symbols redrawn.
    if (result.side && *result.side != m_window.lblOfense->Caption())
        m_window.lblOfense->setCaption(*result.side);
    else
        lblOfense_Change();
    // A box without a player shows its position's name, on the side now shown, so that the coach
    // sees where to drop players; its Tag (a deleted player's key among them) stays as it is.
    const std::array<QString, LineupPositions> players = lineupCaptions(m_team.lines, result.layout);
    // Read again after the side was set above; an earlier reading would put the other side's
    // position names into the empty boxes.
    const LineupSide side = placingSide(m_window.lblOfense->Caption());
    for (int i = 0; i < LineupPositions; ++i) {
        if (players[std::size_t(i)].trimmed().isEmpty())
            setBoxCaption(i, lineupPosition(side, i).name);
    }
    // Reported after the boxes and the note are in place, so the message stands over a finished
    // layout.
    if (!result.status.ok())
        reportNotesFailure(QStringLiteral("read or written"));
    ShowLineupAbbreviations();
}

void LineupView::writeShownNote(bool reportFailure)
{
    const int shown = shownLayout();
    // A number outside 1 to LineupLayouts means that no layout is showing, and there is nothing to
    // save.
    if (shown < 1 || shown > LineupLayouts)
        return;
    const LineupNoteWrite written =
        writeLineupNote(notesPath(), shown, m_window.lblOfense->Caption(), txtPositionNotes->Text());
    // With reportFailure false a failed write passes in silence, for callers that must not raise a
    // message.
    if (written.status.ok() || !reportFailure)
        return;
    // Text that was changed and did not reach the file is reported each time, as it could be lost.
    // Otherwise the general message is enough, and that appears once per window.
    if (written.changed)
        reportNoteNotSaved(shown, written.status);
    else
        reportNotesFailure(QStringLiteral("written"));
}

void LineupView::leaveLayout()
{
    // A play being animated stops at its next frame.
    m_stopAnimation = true;
    // The player symbols go with the boxes: left shown they would stand on the playbook's field,
    // even while its first questions are up. Their tags stay; the next layout shown sets them.
    for (auto &symbol : imgSymbol)
        symbol->setVisible(false);
    keepLayout();
}

void LineupView::closePrintDialog()
{
    // Its unloading keeps its choices in its settings files.
    UnloadLineupDialog(m_app);
}

// Leaves the tab in a settled state: the print dialog is closed, a copy still waiting for its
// number is called off, and the side and note are written. Were the banner left up, the next
// number clicked would be copied onto instead of shown.
void LineupView::keepLayout()
{
    closePrintDialog();
    // The note and side typed since the last switch would otherwise be lost.
    if (m_window.CopyLayout->Visible())
        CopyLayout_Click();
    writeShownNote(true);
}

void LineupView::lblOfense_Click()
{
    Label &side = *m_window.lblOfense;
    // Any caption other than "Offense" turns into "Offense", so the toggle finds its way back from
    // an unexpected text as well.
    const QString next = side.Caption() == QLatin1String("Offense") ? QStringLiteral("Defense") : QStringLiteral("Offense");
    // A box that holds no player names its position: on the other side it names that side's
    // position, so that no "QB" stands at a linebacker's place. Players and blanks stay.
    const LineupSide from = placingSide(side.Caption());
    const LineupSide to = placingSide(next);
    for (int i = 0; i < LineupPositions; ++i) {
        if (from != to && m_window.lblFieldPosition[i]->Caption() == lineupPosition(from, i).name)
            setBoxCaption(i, lineupPosition(to, i).name);
    }
    // The new side places the boxes by their new widths.
    side.setCaption(next);
}

// Ends copy mode by hiding the banner, and puts its standard text back so that the next copy
// starts with these words whatever the banner said last.
void LineupView::CopyLayout_Click()
{
    m_window.CopyLayout->setVisible(false);
    m_window.CopyLayout->setCaption(
        QStringLiteral("SELECT ANY NUMBER TO COPY THIS POSITION LAYOUT TO OR CLICK HERE TO CANCEL COPY"));
}

void LineupView::imgEnlargeNote_Click(int)
{
    txtPositionNotes_DblClick();
}

void LineupView::txtPositionNotes_DblClick()
{
    // Both are flipped, which keeps exactly one visible as long as they start out different.
    imgEnlargeNote[0]->setVisible(!imgEnlargeNote[0]->Visible());
    imgEnlargeNote[1]->setVisible(!imgEnlargeNote[1]->Visible());
    const int height = pixelsToTwips(m_window.height());
    // The height of the box itself tells its state: 465 as built and 510 as restored both count as
    // small. In a window 9000 twips high the box grows to 6500 and its panel to 7200.
    if (txtPositionNotes->Height() < 700) {
        txtPositionNotes->setHeight(qMax(510, height - 2500));
        // What is visible is noted before anything is hidden. The restoring branch reads these
        // four by position, so the order here and there must match.
        m_hiddenByNote = {m_window.Picture2.Visible(), m_window.VScrollG.Visible(), m_window.lstPlayers.Visible(),
                          m_window.panelListPlayer.Visible()};
        m_window.lstPlayers.setVisible(false);
        m_window.panelListPlayer.setVisible(false);
        m_window.VScrollG.setVisible(false);
        m_window.Picture2.setVisible(false);
        for (auto &label : m_window.lblOrder)
            label->setVisible(false);
        // The panel has to grow with the box, because Qt cuts a child widget off at its parent's
        // edge.
        m_window.panelSituations[1]->setHeight(qMax(1590, height - 1800));
        // The tall box lies over the panel's label and career icon, and takes the clicks there.
        txtPositionNotes->widget()->raise();
        // Raised after the box, which would otherwise cover them and leave no arrow to click.
        for (auto &arrow : imgEnlargeNote)
            arrow->widget()->raise();
    } else {
        // Only what the tall box hid comes back: the tab keeps the roster's counter hidden.
        m_window.Picture2.setVisible(m_hiddenByNote[0]);
        m_window.VScrollG.setVisible(m_hiddenByNote[1]);
        m_window.lstPlayers.setVisible(m_hiddenByNote[2]);
        m_window.panelListPlayer.setVisible(m_hiddenByNote[3]);
        if (m_window.fieldLayoutShown()) {
            for (auto &label : m_window.lblOrder)
                label->setVisible(true);
        }
        m_window.panelSituations[1]->setHeight(1590);
        txtPositionNotes->setHeight(510);
    }
    // The arrows stay at the note box's bottom right.
    imgEnlargeNote[0]->setTop(txtPositionNotes->Top() + txtPositionNotes->Height() - imgEnlargeNote[0]->Height());
}

void LineupView::lblSelectedInning_MouseMove()
{
    if (autoHelp())
        setStatus(QStringLiteral("The current layout is ") + m_window.lblSelectedInning->Caption());
}

void LineupView::lblOfense_MouseMove()
{
    if (autoHelp())
        setStatus(QStringLiteral("Click here to toggle between offensive and defensive field layouts"));
}

void LineupView::imgEnlargeNote_MouseMove()
{
    if (autoHelp())
        setStatus(QStringLiteral("Click to minimize or maximize this note area for each field layout"));
}

void LineupView::txtPositionNotes_MouseMove()
{
    if (autoHelp())
        setStatus(QStringLiteral("Double click to minimize or maximize this note area for each field layout"));
}

// --- placing players ---

void LineupView::lstPlayers_MouseDown(int button)
{
    // The button is a set of bits, hence the test with & rather than a comparison.
    if (!(button & MouseButton::Left))
        return;
    // The press only gets the drag ready and frames the field; eventFilter starts the Qt drag at
    // the first move with the button held. A release without a move is turned into Image1_DragDrop
    // there, which takes the frames off again.
    m_drag = LineupDragSource::roster();
    m_dropped = false;
    showDragState();
}

void LineupView::lblFieldPosition_MouseDown(int index, int button)
{
    if (!validBox(index))
        return;
    // Takes the selection off the roster, so that no roster player stays chosen while the player
    // in a box is being moved.
    m_window.lstPlayers.setListIndex(-1);
    if (button & MouseButton::Right) {
        // The Line Up menu takes the release: no drag follows, so the field is not left framed
        // for a drop that never comes once the menu has gone.
        m_pressWidget = nullptr;
        if (QMenu *menu = m_app.mainmenu().menuFile[2]->submenu())
            menu->popup(QCursor::pos());
        return;
    }
    m_drag = LineupDragSource::box(index);
    m_dropped = false;
    showDragState();
}

void LineupView::lblFieldPosition_DragOver(int index, const LineupDragSource &, int state)
{
    // Leaving a box does not take its frame off: the boxes stay framed for the length of the drag,
    // and the drop handlers clear them together.
    if (!validBox(index) || state == DragState::Leave)
        return;
    m_window.lblFieldPosition[index]->setBorderStyle(1);
    if (autoHelp())
        setStatus(QStringLiteral("Drop player here to change position to ") + lineupPosition(tipSide(), index).tip);
}

void LineupView::lblFieldPosition_DragDrop(int index, const LineupDragSource &source)
{
    if (!validBox(index))
        return;
    // Set even when the drop changes nothing, for example a box dropped on itself. Otherwise
    // startQtDrag would take the drag for abandoned and run Image1_DragDrop afterwards.
    m_dropped = true;
    hideBlankSymbols();
    m_team.flags.TeamChangedFlag = QStringLiteral("Y");
    Label &target = *m_window.lblFieldPosition[index];
    // A player from the roster goes the way of a click: lblFieldPosition_Click takes the name,
    // number and key from the window's controls and refuses a player who is already placed.
    if (source.kind == LineupDragSource::Roster) {
        lblFieldPosition_Click(index);
    } else if (source.kind == LineupDragSource::Box && validBox(source.index) && source.index != index) {
        // This is a move, not a swap: the key and text go to the target, whatever stood there is
        // overwritten, and the source box is emptied.
        Label &from = *m_window.lblFieldPosition[source.index];
        // With equal captions, such as two blank boxes, there is nothing to move.
        if (from.Caption() != target.Caption()) {
            // A box that names its position holds no player: moved, it leaves both boxes
            // without one, each naming its own position, not the other's.
            const LineupSide side = placingSide(m_window.lblOfense->Caption());
            const bool noPlayer = from.Caption() == lineupPosition(side, source.index).name;
            target.setTag(from.Tag());
            setBoxCaption(index, noPlayer ? lineupPosition(side, index).name : from.Caption());
            target.setBorderStyle(0);
            // "N" marks a box emptied by hand. It matches no blank test, unlike the empty or blank
            // tags that clearOrResetPositions leaves.
            from.setTag(QStringLiteral("N"));
            setBoxCaption(source.index, noPlayer ? lineupPosition(side, source.index).name : EmptyCaption);
        }
    }
    for (auto &box : m_window.lblFieldPosition)
        box->setBorderStyle(0);
    // Without their drag frames the boxes are narrower: a box changed takes its place by its width.
    placeBoxes();
    endDragState();
    ShowLineupAbbreviations();
}

void LineupView::lblFieldPosition_Click(int index)
{
    // Without a chosen roster line there is no player to place, so a plain click on a box does
    // nothing.
    if (!validBox(index) || m_window.lstPlayers.ListIndex() < 0)
        return;
    const QString name = m_window.txtName.Text();
    // Number, blank, name: "12" and a name make the caption "12 " followed by the name. The search
    // below compares this whole text, so players with the same name but different numbers can both
    // be on the field. The target box is searched as well, so dropping a player where he already
    // stands also brings the message.
    const QString text = m_window.txtNumber.Text() + QLatin1Char(' ') + name;
    for (auto &box : m_window.lblFieldPosition) {
        if (box->Caption() == text) {
            m_app.prompts().msgBox(name + QStringLiteral(" is already on the field"));
            return;
        }
    }
    Label &box = *m_window.lblFieldPosition[index];
    setBoxCaption(index, text);
    // The player's key, which ShowLineupAbbreviations compares with the keys of the team's lines;
    // the caption is just for reading.
    box.setTag(m_window.lblPlayerNumber.Tag());
    box.setBorderStyle(0);
    m_team.flags.TeamChangedFlag = QStringLiteral("Y");
    // Done after the name, number and key were taken from the controls. It also keeps a second
    // click on another box from placing the same player again.
    m_window.lstPlayers.setListIndex(-1);
    ShowLineupAbbreviations();
}

void LineupView::lblFieldPosition_DblClick(int index)
{
    if (!validBox(index))
        return;
    Label &box = *m_window.lblFieldPosition[index];
    // Leaves the box empty rather than naming its position; the name comes back when the layout is
    // next shown and SwitchLineupLayout finds no player for it.
    setBoxCaption(index, QString());
    box.setTag(QStringLiteral("N"));
    box.setBorderStyle(0);
    // Emptying a box changes the layout as much as a drag to the bench does.
    m_team.flags.TeamChangedFlag = QStringLiteral("Y");
    ShowLineupAbbreviations();
}

void LineupView::lblFieldPosition_MouseMove()
{
    if (autoHelp())
        setStatus(QStringLiteral("Drag player to any position or Double click to clear position"));
}

void LineupView::imgSymbol_DblClick(int index)
{
    // Hides the symbol but leaves its Tag, so the symbol of a filled box comes back with the next
    // drag and then stays.
    if (validBox(index))
        imgSymbol[index]->setVisible(false);
}

void LineupView::lblBench_DragOver(const LineupDragSource &, int state)
{
    PictureBox &picture = *pctLineUp[11];
    if (state == DragState::Leave) {
        m_window.lblBench->setBorderStyle(0);
        picture.setVisible(false);
        return;
    }
    if (autoHelp())
        setStatus(QStringLiteral("Drop player here to remove from the field"));
    // Drag events keep coming while the mouse is over the bench, so the picture is shown and
    // raised just once, when it first appears.
    if (!picture.Visible()) {
        picture.setVisible(true);
        picture.widget()->raise();
    }
}

void LineupView::lblBench_DragDrop(const LineupDragSource &source)
{
    m_dropped = true;
    // A player dragged from a box is taken off the field. One from the roster was not on it, so
    // such a drop changes no box and does not mark the team.
    if (source.kind == LineupDragSource::Box && validBox(source.index)) {
        setBoxCaption(source.index, QString());
        m_window.lblFieldPosition[source.index]->setTag(QStringLiteral("N"));
        m_team.flags.TeamChangedFlag = QStringLiteral("Y");
    }
    hideBlankSymbols();
    for (auto &box : m_window.lblFieldPosition)
        box->setBorderStyle(0);
    m_window.lblBench->setBorderStyle(0);
    placeBoxes();
    pctLineUp[11]->setVisible(false);
    endDragState();
    ShowLineupAbbreviations();
}

void LineupView::lblBench_MouseMove()
{
    if (autoHelp())
        setStatus(QStringLiteral("Drop player on the bench to remove from the field"));
}

// The common end for a drag that changes nothing: a drop on the open field, Esc, a drop elsewhere,
// or a press released without a move. It puts the frames and symbols back and does not touch the
// players or the changed flag.
void LineupView::Image1_DragDrop(const LineupDragSource &)
{
    m_dropped = true;
    for (auto &box : m_window.lblFieldPosition)
        box->setBorderStyle(0);
    hideBlankSymbols();
    pctLineUp[11]->setVisible(false);
    endDragState();
}

// One icon with two steps. If a box holds text or a Tag, the boxes are cleared after a question;
// if they are blank already, a further click offers to put the position names back. A box emptied
// by double click still carries "N" and so counts as filled, which means the clearing comes first.
void LineupView::clearOrResetPositions()
{
    bool blank = true;
    for (auto &box : m_window.lblFieldPosition) {
        if (!box->Caption().trimmed().isEmpty() || !box->Tag().trimmed().isEmpty())
            blank = false;
    }
    if (!blank) {
        if (m_app.prompts().msgBox(QStringLiteral("OK to clear all positions ?"), Mb::OKCancel) != Answer::OK)
            return;
        for (int i = 0; i < LineupPositions; ++i) {
            setBoxCaption(i, EmptyCaption);
            // The five blanks trim to nothing, so the next click finds the boxes blank and goes on
            // to the reset.
            m_window.lblFieldPosition[i]->setTag(EmptyCaption);
        }
    } else {
        if (m_app.prompts().msgBox(QStringLiteral("OK to reset all positions ?"), Mb::OKCancel) != Answer::OK)
            return;
        ResetPositionCaptions();
    }
    // The boxes reach the team at the next store: the team has changed.
    m_team.flags.TeamChangedFlag = QStringLiteral("Y");
    ShowLineupAbbreviations();
    // The reset is saved at once, while a clearing just leaves the team marked as changed.
    if (blank)
        m_window.cmdSave_Click(1);
}

// --- the Qt drag ---

void LineupView::startQtDrag(QWidget *from, const LineupDragSource &source)
{
    // Cleared before the drag begins: exec runs an event loop of its own, and a mouse move handled
    // there must not start a second drag from the same press.
    m_pressWidget = nullptr;
    if (!from)
        return;
    // The window may be closed while exec is running, and this view would go with it. The pointer
    // then turns null, and the lines after exec must not touch any member without testing it.
    QPointer<LineupView> self(this);
    // Made with new and not deleted here, because Qt disposes of a QDrag after its exec; the mime
    // data passes to the drag through setMimeData.
    auto *drag = new QDrag(from);
    auto *data = new QMimeData;
    data->setData(QLatin1String(DragMime), dragText(source).toLatin1());
    drag->setMimeData(data);
    // Cleared just before exec, inside which the drop handlers run and set it. Still false
    // afterwards, it means that no target here took the player.
    m_dropped = false;
    drag->exec(Qt::MoveAction);
    // Dropped elsewhere, or Esc: the field goes back as it was.
    if (self && !m_dropped)
        guardedRun(m_app, [&] { Image1_DragDrop(source); });
}

// Sees the events of the watched widgets before they do, and returns true to keep an event from
// them. It first deals with moves that start a drag, from the roster and then from a pressed box
// or playbook icon, and after that sorts drag events by target: a box, the bench or the open
// field.
bool LineupView::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    const QEvent::Type type = event->type();
    if (!widget)
        return false;
    // The roster list: a press begins the player's drag, a move carries it off.
    if (widget == m_window.lstPlayers.widget() || widget->parentWidget() == m_window.lstPlayers.widget()) {
        // m_drag is set to the roster by lstPlayers_MouseDown, so a move without that press, or on
        // a tab without the field, is left to the list.
        if (type == QEvent::MouseMove && m_drag.kind == LineupDragSource::Roster && m_window.fieldLayoutShown()) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton && m_window.lstPlayers.ListIndex() >= 0) {
                startQtDrag(m_window.lstPlayers.widget(), LineupDragSource::roster());
                // The move is kept from the list, which might otherwise change its selection while
                // the player is being carried.
                return true;
            }
        }
        // The button came up without a drag having started, so the frames are taken off. The event
        // still goes on to the list, which needs the release to finish its own click.
        if (type == QEvent::MouseButtonRelease && m_drag.kind == LineupDragSource::Roster)
            guardedRun(m_app, [this] { Image1_DragDrop(m_drag); });
        return false;
    }
    // A playbook field icon pressed on the Line Up tab carries its box's player off.
    if (type == QEvent::MouseMove && widget == m_pressWidget && m_drag.kind == LineupDragSource::Box) {
        // The position boxes are watched by this filter too, so a press on one of them meets the
        // same 4-pixel test here.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->buttons() & Qt::LeftButton && (QCursor::pos() - m_pressPoint).manhattanLength() >= 4) {
            startQtDrag(m_pressWidget, m_pressSource);
            return true;
        }
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave && type != QEvent::Drop)
        return false;

    // A position has up to three widgets: its box, its symbol and, if the playbook view is there,
    // the playbook's icon. Each counts as the same box number, so a player may be dropped on any
    // of them.
    int box = -1;
    TeamPlaybookView *playbook = m_window.playbookView();
    for (int i = 0; i < LineupPositions; ++i) {
        PictureBox *icon = playbook ? playbook->playSymbol(i) : nullptr;
        if (widget == m_window.lblFieldPosition[i]->widget() || widget == imgSymbol[i]->widget() ||
            (icon && widget == icon->widget()))
            box = i;
    }
    QWidget *benchWidget = m_window.lblBench->widget();
    bool bench = widget == benchWidget;
    const bool symbolsIcon = widget == pctLineUp[4]->widget() || widget == pctLineUp[5]->widget();
    const bool fieldPicture = widget == m_window.Image1->widget();
    // A leave event carries no mime data, so for that case the source noted at the press has to
    // do.
    LineupDragSource source = m_drag;
    if (type != QEvent::DragLeave) {
        // In Qt the enter and move events are kinds of QDropEvent, so one cast serves for all
        // three. A leave event is not, which is why it is kept out of this branch.
        auto *drop = static_cast<QDropEvent *>(event);
        const LineupDragSource carried = dragSourceOf(drop->mimeData());
        // Something dragged in from elsewhere: the event is left to the widget and no handler
        // runs.
        if (carried.kind == LineupDragSource::None)
            return false;
        source = carried;
        if (symbolsIcon || fieldPicture) {
            // The bench's picture, shown while a player is over the bench, is larger than the
            // bench, and the symbols icon lies in front of its corner: a player let go anywhere
            // on the bench as its picture shows it goes to the bench.
            const QPoint global = widget->mapToGlobal(drop->position().toPoint());
            QWidget *picture = pctLineUp[11]->widget();
            // The pointer is tested against the bench and against the bench picture's rectangle,
            // both through global coordinates because the widget under the mouse is a different
            // one. With the bench hidden neither counts.
            bench = benchWidget->isVisible() &&
                    (benchWidget->rect().contains(benchWidget->mapFromGlobal(global)) ||
                     picture->rect().contains(picture->mapFromGlobal(global)));
            // The mouse can move off the bench while staying over the same field picture, and Qt
            // then sends no leave event for the bench. The leave is made up here so that the
            // bench's picture goes away.
            if (!bench && type != QEvent::Drop && picture->isVisible())
                guardedRun(m_app, [&] { lblBench_DragOver(source, DragState::Leave); });
            // Away from the bench, a symbols icon is no place to drop. Ignoring the event refuses
            // the drop, and returning true ends the handling.
            if (!bench && symbolsIcon) {
                drop->ignore();
                return true;
            }
        }
        // Qt delivers the moves and the drop only if the enter event was accepted, so this must
        // happen for the earlier events too and not just for the drop itself.
        drop->acceptProposedAction();
    } else if (symbolsIcon || fieldPicture) {
        // Leaving the icon or the field picture may also mean leaving the bench in front of it, so
        // the bench's leave handling runs; if its picture was not showing, that does no harm.
        bench = true;
    }
    const int state = type == QEvent::DragEnter ? DragState::Enter : type == QEvent::DragLeave ? DragState::Leave
                                                                                               : DragState::Over;
    // A box comes before the bench and the bench before the open field. While the mouse is still
    // moving over open field no handler runs, as there is nothing there to mark.
    guardedRun(m_app, [&] {
        if (type == QEvent::Drop) {
            if (box >= 0)
                lblFieldPosition_DragDrop(box, source);
            else if (bench)
                lblBench_DragDrop(source);
            else
                Image1_DragDrop(source);
        } else if (box >= 0) {
            lblFieldPosition_DragOver(box, source, state);
        } else if (bench) {
            lblBench_DragOver(source, state);
        }
    });
    return true;
}

// --- the tool icons ---

QString LineupView::toolIconTip(int index)
{
    switch (index) {
    case 0: return QStringLiteral("Create line-up cards, positional diagrams");
    case 2: return QStringLiteral("Clear/Reset the current field layout");
    case 3: return QStringLiteral("Click to set the font style for the field layout names");
    case 4: return QStringLiteral("Click to turn OFF the display of players or symbols on the field");
    case 5: return QStringLiteral("Click to turn ON the display of symbols players on the field");
    case 6: return QStringLiteral("Click here for TIPS on how to use the Play Editor");
    case 8: return QStringLiteral("Click to fully animate the current play.");
    case 10: return QStringLiteral("Click to complete the animation");
    case 11: return QStringLiteral("Copy the current field layout");
    case 13: return QStringLiteral("Click to Display Career Stats");
    case 14: return QStringLiteral("Click to animate the next step.");
    case 15: return QStringLiteral("Click to animate the last step.");
    case 16: return QStringLiteral("Click to turn on/off the alignment crosshair tool.");
    case 17: return QStringLiteral("Click to reorder, rename or delete plays");
    // An empty tip makes pctLineUp_MouseMove leave the status line as it is.
    default: return QString();
    }
}

QString LineupView::lineupTipsText()
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("The Brindlecap Line Up Creator allows you to create up to 10 different offensive/defensive "
                          "layouts. Just click the player's name in the list box and, while holding down the left mouse "
                          "button, drag the player over the field.  As you drag across the field you will see the "
                          "position boxes highlight.  Let the mouse button go to drop the player onto the position.  "
                          "Double click any position to clear it. ") +
           cr + cr + QStringLiteral("To switch between layouts click on the numbers 1-10 on the selection bar.") + cr +
           cr +
           QStringLiteral("To copy a layout click the icon on the main icon bar that looks like 2 overlaping fields.  "
                          "Next simply click the number you wish to copy to.") +
           cr +
           QStringLiteral("Setup a lineup by selecting a player in the player list and then by clicking the small "
                          "scroll bar to move a player up or down in the lineup.") +
           cr + cr +
           QStringLiteral("Print Lineup cards after you have set your layouts by clicking on the lineup card icon "
                          "below ( right most icon that looks like a clipboard ).") +
           cr + cr +
           QStringLiteral("Extra players (depth charts) can be created by dragging players to the areas below each "
                          "position") +
           cr + cr +
           QStringLiteral("Note: only the top 12 players will have abbreviations next to their names.  All others will "
                          "print correctly when a lineup card is created.  The symbols are stationary and will not "
                          "scroll up or down with the player list");
}

QString LineupView::playbookTipsText()
{
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("The Brindlecap play Editor allows you to create unlimited animated plays.  Each play is made "
                          "up of a series of steps.  In each step one or more players (and the ball) can move in a "
                          "straight line in any direction.  Arcs can be simulated by a series of small steps.  Each "
                          "play can be made up of up to 1000 steps.") +
           cr + cr +
           QStringLiteral("Creating Plays:  Just Click <New> to create a play.  You can choose offensive and defensive "
                          "formations to start with.  Next drag n drop the players into their starting positions and "
                          "press <Save>.") +
           cr +
           QStringLiteral("Click <Add> to add another step to the play.  Drag players into their new positions and "
                          "press <SAVE> again.  Continue adding steps until the entire play is simulated.  Click the "
                          "footstep icons to animate forward or back one step and the Animate icon to animate the "
                          "entire play.") +
           cr + cr + QStringLiteral("Pause a play during playback by pressing the spacebar.") + cr + cr +
           QStringLiteral("Change to end zone view by clicking the End Zone checkbox") + cr + cr +
           QStringLiteral("You can rename, delete and reorder plays by clicking on the pencil & eraser icon.") + cr +
           cr + QStringLiteral("You can create unlimited playbook files using the File > New Playbook menu.") + cr +
           cr +
           QStringLiteral("Double click on any symbol to set the line types, position names or numbers, arrow styles, "
                          "etc.  Use [X] Auto update to during editing to automatically translate player position "
                          "changes between steps.  Edit the lowest step and press SAVE.  All following steps where the "
                          "player occupies the same X,Y location will reflect the new positioning.");
}

// Carries out the icon with this number. Code calls it as well as the mouse: reapplySymbolChoice
// and showSymbolsForPlaybook use cases 4 and 5 to set the symbols, the menu tick and the pair of
// icons in one go.
void LineupView::pctLineUp_Click(int index)
{
    Mainmenu &main = m_app.mainmenu();
    switch (index) {
    case 0:
        runLineupPrinting();
        break;
    case 2:
        clearOrResetPositions();
        break;
    case 3:
        m_window.ChooseTeamFormFonts(TeamFormFonts::PositionBoxes);
        break;
    case 4:
        main.menuLineup[6]->setChecked(false);
        m_symbolsOn = false;
        pctLineUp[5]->setVisible(true);
        pctLineUp[4]->setVisible(false);
        // Hides the whole range, symbol 0 included; in playbook mode symbol 0 is then brought
        // back, so there it stays visible whichever icon is clicked.
        showPlaySymbols(0, MaxPlaySymbol, false);
        if (m_window.playbookMode())
            showPlaySymbols(0, 0, true);
        break;
    case 5:
        main.menuLineup[6]->setChecked(true);
        m_symbolsOn = true;
        pctLineUp[5]->setVisible(false);
        pctLineUp[4]->setVisible(true);
        // Shows fewer symbols than case 4 hides: numbers above this limit stay as they are, so
        // switching off and on again does not bring those back.
        showPlaySymbols(1, (MaxPlaySymbol - 10) / 2, true);
        if (m_window.playbookMode())
            showPlaySymbols(0, 0, true);
        break;
    case 6:
        m_app.prompts().msgBox(playbookTipsText(), Mb::OK, QStringLiteral("Glintwise: Using the Playbook Editor"));
        break;
    case 11:
        main.GroupEdit3D1_Click(1, true);
        break;
    case 12:
        m_app.prompts().msgBox(lineupTipsText(), Mb::OK, QStringLiteral("Glintwise: Using the Line Up Creator"));
        break;
    case 8:
    case 9:
    case 10:
    case 14:
    case 15:
        // The five icons share one routine, which gets the icon's number and so knows which was
        // clicked.
        AnimatePlay(index);
        break;
    case 13:
        m_window.cmdCareer_Click();
        break;
    case 16:
        if (TeamPlaybookView *playbook = m_window.playbookView()) {
            // Symbol 35 of the playbook view is the crosshair; the icon turns it on and off, and
            // does nothing when the view or the symbol is missing.
            if (PictureBox *crosshair = playbook->playSymbol(35)) {
                crosshair->setVisible(!crosshair->Visible());
                // Over the players it is dragged onto.
                if (crosshair->Visible())
                    crosshair->widget()->raise();
            }
        }
        break;
    case 17:
        if (TeamPlaybookView *playbook = m_window.playbookView()) {
            playbook->MarkFieldPosition(0);
            playbook->showOrganizer();
        }
        pctLineUp[17]->setBorderStyle(0);
        break;
    default:
        break;
    }
}

void LineupView::reapplySymbolChoice()
{
    // Icon 4 is visible while the symbols are on, since it offers to turn them off. Seeing it
    // therefore means "on", and icon 5 is clicked to apply that again; otherwise icon 4 is clicked
    // to hide them again.
    pctLineUp_Click(pctLineUp[4]->Visible() ? 5 : 4);
}

// Clicking icon 5 shows the symbols and ticks the menu, but then the pair of icons and m_symbolsOn
// are put back to "off". The symbols are on the field while the remembered choice is off, so
// tabShown goes on offering icon 5, and reapplySymbolChoice would hide them.
void LineupView::showSymbolsForPlaybook()
{
    pctLineUp_Click(5);
    m_symbolsOn = false;
    pctLineUp[5]->setVisible(true);
    pctLineUp[4]->setVisible(false);
}

void LineupView::pctLineUp_MouseMove(int index)
{
    // One raised border at a time: the other icons are lowered before this one is raised. Icon 1
    // is passed over, and empty slots are skipped.
    for (std::size_t k = 0; k < pctLineUp.size(); ++k) {
        if (pctLineUp[k] && int(k) != index && k != 1)
            pctLineUp[k]->setBorderStyle(0);
    }
    const QString tip = toolIconTip(index);
    if (autoHelp() && !tip.isEmpty())
        setStatus(tip);
    if (index >= 0 && index < int(pctLineUp.size()) && pctLineUp[std::size_t(index)])
        pctLineUp[std::size_t(index)]->setBorderStyle(1);
}

void LineupView::Picture1_MouseMove()
{
    // Covers icons 0 to 13 and touches just the raised ones, as this runs for every mouse move
    // over the body panel.
    for (int k = 0; k <= 13; ++k) {
        if (pctLineUp[std::size_t(k)] && pctLineUp[std::size_t(k)]->BorderStyle() == 1)
            pctLineUp[std::size_t(k)]->setBorderStyle(0);
    }
}

// Both ends of the range are included. Without a playbook view nothing happens, and numbers that
// have no symbol are skipped.
void LineupView::showPlaySymbols(int first, int last, bool shown)
{
    TeamPlaybookView *playbook = m_window.playbookView();
    if (!playbook)
        return;
    for (int s = first; s <= last; ++s) {
        if (PictureBox *symbol = playbook->playSymbol(s))
            symbol->setVisible(shown);
    }
}

void LineupView::lowerFieldToolIcons()
{
    for (int k = 0; k <= 10; ++k) {
        if (pctLineUp[std::size_t(k)] && pctLineUp[std::size_t(k)]->BorderStyle() != 0)
            pctLineUp[std::size_t(k)]->setBorderStyle(0);
    }
}

// Keeps the icons at the window's lower edge when its height changes. For 9000 twips, icons 0 to 5
// get the top 9000 - 1700 = 7300, and icon 16, at its height of 405, gets 9000 - 405 - 1100 =
// 7495. The bench's picture is moved onto the bench, wherever that stands now.
void LineupView::placeToolIcons(int windowHeightTwips)
{
    for (int k = 0; k <= 5; ++k)
        pctLineUp[std::size_t(k)]->setTop(windowHeightTwips - 1700);
    pctLineUp[16]->setTop(windowHeightTwips - pctLineUp[16]->Height() - 1100);
    pctLineUp[11]->Move(m_window.lblBench->Left(), m_window.lblBench->Top());
}

// Makes the playbook's field icons drop targets, once. The view may not exist yet at an early
// call; the flag then stays unset, and the next tab change tries again.
void LineupView::watchFieldIcons()
{
    TeamPlaybookView *playbook = m_window.playbookView();
    if (m_watchingFieldIcons || !playbook)
        return;
    m_watchingFieldIcons = true;
    for (int i = 0; i < LineupPositions; ++i) {
        if (PictureBox *icon = playbook->playSymbol(i)) {
            icon->widget()->setAcceptDrops(true);
            icon->widget()->installEventFilter(this);
        }
    }
}

void LineupView::fieldIconPressed(int index, int button)
{
    TeamPlaybookView *playbook = m_window.playbookView();
    PictureBox *icon = playbook ? playbook->playSymbol(index) : nullptr;
    if (!validBox(index) || !icon)
        return;
    // The same record that a press on a position box leaves, with the icon as the widget the drag
    // starts from. It is made before lblFieldPosition_MouseDown, which clears it again for the
    // right button.
    m_pressWidget = icon->widget();
    m_pressSource = LineupDragSource::box(index);
    m_pressPoint = QCursor::pos();
    lblFieldPosition_MouseDown(index, button);
}

// Sets which icons show for the tab chosen, where 2 is the Line Up tab and 3 the playbook. It
// decides from the tab and from m_symbolsOn rather than from what was visible before, so it can be
// called again for the same tab.
void LineupView::tabShown(int index)
{
    watchFieldIcons();
    // An animation stops at its next frame once its tab is left.
    if (index != 3)
        m_stopAnimation = true;
    // Icons 0 to 3 belong to the Line Up tab; the symbol pair to both field tabs. On the Roster
    // tab the player buttons lie where they stand.
    const bool field = index == 2 || index == 3;
    for (int k : {0, 2, 3}) {
        pctLineUp[std::size_t(k)]->setVisible(index == 2);
        pctLineUp[std::size_t(k)]->widget()->raise();
    }
    // Icon 1 lies on the same spot as icon 0, and is put away here in case it was still showing
    // when the tab was left.
    if (index != 2)
        pctLineUp[1]->setVisible(false);
    // On the two field tabs exactly one of the pair shows, picked by m_symbolsOn; on the other
    // tabs neither does.
    pctLineUp[4]->setVisible(field && m_symbolsOn);
    pctLineUp[5]->setVisible(field && !m_symbolsOn);
    pctLineUp[4]->widget()->raise();
    pctLineUp[5]->widget()->raise();
    // The playbook panel's icons lie over whatever the playbook view laid on its panel.
    if (index == 3) {
        for (int k : {6, 7, 8, 9, 10, 14, 15, 16, 17})
            pctLineUp[std::size_t(k)]->widget()->raise();
    }
}

// Registers how a team window gets its line-up view. The window's side sees it as a TeamLineupView
// and the caller of make owns it, so the code that opens teams need not know this class. It has to
// run before a window asks for its view.
void installLineupSubsystem(App &app)
{
    app.record<TeamLineupViews>().make = [](App &a, frmTeamsOpen &window) -> std::unique_ptr<TeamLineupView> {
        return std::make_unique<LineupView>(a, window);
    };
}
