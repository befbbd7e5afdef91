/*
 * Puts one symbol's caption, line style, end, colour and thickness into controls, and writes what
 * the user changes back through ScaleHost. The controls are the working copy: showStyleSelector
 * fills them from the host's row, ApplySymbolStyle gathers them into a row again, and cmdOk_Click
 * also hands over the symbol size and presses the host's save. The tag of cmdOk gates this path,
 * so that filling the controls is not taken for editing. The same window carries the organizer and
 * the formation selector. All three layouts are built once in the constructor, showLayout switches
 * between them, and runModal waits on the modal ones until setVisible(false) ends the loop.
 */
#include "playbook/frmscale.h"

#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/modalrun.h"
#include "platform/numtext.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "playbook/playpaths.h"
#include "shell/app.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <exception>

namespace {

// The fill marks the eight icons put into the caption, pctLineUp(2) to (9).
const char *const FillMarks[8] = {"[", "]", "*", "-", "s[", "s]", "s*", "s-"};

constexpr int IconSide = 255;

QString styleHelpText()
{
    return QStringLiteral("Enter a caption for printouts only.  It can be a number or abbreviation like QB.")
           + QLatin1Char('\r')
           + QStringLiteral("Special Characters for printing only: Click the icons or enter * for filled circle, [ for "
                            "filled left side, ] for filled right side, - for midline.  (add an s in front for square "
                            "symbol)")
           + QStringLiteral("\r\r")
           + QStringLiteral("Position: The position box is use to modify the player position in one or more steps. "
                            "Reset will reset the players position in all steps.  You can then start over with step "
                            "one and make changes to a players path. Prev/Next will align player with its location "
                            "in Previous or Next step.  If you continue to press Prev/Next the player will move back "
                            "or forward to its position in the next step.")
           + QStringLiteral("\r\r")
           + QStringLiteral("Arrow/Line styles will be shown after the Line button is pressed or when the play is "
                            "printed.  Arrows or blocks are always perpendicular to the direction of line in last "
                            "step");
}

// A fill icon: the player disk (or square) with the part the mark fills drawn solid.
QImage fillIcon(int mark)
{
    // The icon measures are in twips and the image is in pixels, so the side is converted before
    // anything is drawn.
    const int side = twipsToPixels(IconSide);
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The mark is an index into FillMarks: 0 to 3 are the round marks and 4 to 7 the same fills in
    // a square. Mark 5, for example, is square with 5 % 4 = 1, the right half, which matches "s]".
    // Reordering FillMarks means changing this arithmetic too.
    const bool square = mark >= 4;
    const QRectF box(1.5, 1.5, side - 3, side - 3);
    QPainterPath shape;
    if (square)
        shape.addRect(box);
    else
        shape.addEllipse(box);
    p.fillPath(shape, Qt::white);
    // The fills below are plain rectangles; the clip gives them the round edge of the disk.
    p.setClipPath(shape);
    switch (mark % 4) {
    case 0: p.fillRect(QRectF(0, 0, side / 2.0, side), Qt::black); break;
    case 1: p.fillRect(QRectF(side / 2.0, 0, side / 2.0, side), Qt::black); break;
    case 2: p.fillRect(image.rect(), Qt::black); break;
    default: p.fillRect(QRectF(0, side / 2.0 - 1, side, 2), Qt::black); break;
    }
    // The outline is drawn without the clip, which would cut away the outer half of its pen.
    p.setClipping(false);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(shape);
    return image;
}

// The stored colour has red in the low byte and blue in the third, the reverse of the usual RGB
// order: 255 is pure red and 0xFF0000 pure blue.
QColor colorOfLong(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of colorOfLong. Alpha is dropped, so the result stays within 0 to 0xFFFFFF, the
// range showStyleSelector accepts when it reads a colour back.
int longOfColor(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

// The whole number a stored text leads with, within [low, high]; `fallback` when it has none
// or lies outside.
int storedNumber(const QString &text, int low, int high, int fallback)
{
    const double value = NumText::Val(text);
    // Written as a negated range test so that a value that is not a number also takes the
    // fallback. It comes before the cast because converting a double outside the range of int is
    // undefined.
    if (!(value >= low && value <= high))
        return fallback;
    // The cast cuts off the fraction: 3.7 gives 3.
    return int(value);
}

} // namespace

// The sample line LineColor: the symbol's line in its colour, thickness and style.
class frmScale::LineSample : public QWidget {
public:
    // The fields below are changed directly by the dialog, which must call update() afterwards for
    // the change to be painted.
    explicit LineSample(QWidget *parent) : QWidget(parent) {}
    int color = 0;
    int thickness = 1;
    int style = 1; // 1 solid, 2 dash, 3 dot

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Drawn as the field draws it: a thick line is always solid.
        const PathPen pen = pathPen(LineCode{style - 1, 0}, thickness);
        QPen qpen(colorOfLong(color), thickness);
        qpen.setStyle(pen == PathPen::Dashed ? Qt::DashLine : pen == PathPen::Dotted ? Qt::DotLine : Qt::SolidLine);
        qpen.setCapStyle(Qt::FlatCap);
        p.setPen(qpen);
        p.drawLine(QPointF(4, height() / 2.0), QPointF(width() - 4, height() / 2.0));
    }
};

// The small drawing of a line end beside each arrow option.
class frmScale::EndSample : public QWidget {
public:
    EndSample(QWidget *parent, int endKind) : QWidget(parent), m_end(endKind) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The end's arithmetic works in twips of the field.
        p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
        // Under the scale above, a pen of TwipsPerPixel units comes out one pixel wide.
        p.setPen(QPen(Qt::black, TwipsPerPixel));
        // The widget's size is in pixels and has to be brought to twips, the unit the painter now
        // works in.
        const double w = width() * TwipsPerPixel, mid = height() * TwipsPerPixel / 2.0;
        const QPointF from(60, mid), to(w - 90, mid);
        p.drawLine(from, to);
        // The end kind is the index of the option beside the drawing, the same number
        // ApplySymbolStyle writes as the end of a line code.
        for (const QLineF &line : pathEnd(from, to, m_end))
            p.drawLine(line);
    }

private:
    int m_end;
};

// The window has no parent, so whoever makes it must destroy it. The order of the body matters:
// the three build methods create the controls held by pointer, which nameControls, showLayout and
// Form_Load then use.
frmScale::frmScale(App &app, ScaleHost &host)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      fraSymbols(this, QStringLiteral("Symbols")),
      lblSize(fraSymbols.widget(), QStringLiteral("Size")),
      VScroll1(fraSymbols.widget()),
      imgInfielder(fraSymbols.widget()),
      lblIndex(fraSymbols.widget()),
      lblCaption(fraSymbols.widget(), QStringLiteral("Number/ Caption")),
      txtCaption(fraSymbols.widget()),
      fraPosition(this, QStringLiteral("Position")),
      fraArrow(this, QStringLiteral("Arrow Style")),
      fraLine(this, QStringLiteral("Line Style")),
      lblThickness(fraLine.widget(), QStringLiteral("Thickness")),
      VScrollThick(fraLine.widget()),
      cmdColor(fraLine.widget(), QStringLiteral("Color")),
      cmdOk(this, QStringLiteral("Save")),
      cmdCancel(this, QStringLiteral("Close")),
      panelPlays(this),
      lblPlayName(panelPlays.widget(), QStringLiteral("Play Name")),
      txtPlayName(panelPlays.widget()),
      lblPlayList(panelPlays.widget(), QStringLiteral("Play List")),
      lstPlays(panelPlays.widget()),
      lblIndexCaption(panelPlays.widget(), QStringLiteral("Index")),
      lblDescription(panelPlays.widget(), QStringLiteral("Play File Description")),
      txtPlayFileDescription(panelPlays.widget()),
      panelFormation(this),
      fraOffense(panelFormation.widget(), QStringLiteral("Offensive Formation")),
      fraDefense(panelFormation.widget(), QStringLiteral("Defensive Formation")),
      chkRotate(panelFormation.widget(), QStringLiteral("Rotate 90 deg.")),
      chkAddtoNotes(panelFormation.widget(), QStringLiteral("Add Formations to Notes")),
      m_app(app),
      m_host(host)
{
    setWindowTitle(QStringLiteral("Style Selector"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    applyDialogGrey(*this);

    buildStyle();
    buildOrganizer();
    buildFormation();

    nameControls({NAMED(fraSymbols), NAMED(pctLineUp), NAMED(lblSize), NAMED(VScroll1), NAMED(imgInfielder),
                  NAMED(lblIndex), NAMED(lblCaption), NAMED(txtCaption), NAMED(fraPosition), NAMED(cmdPosition),
                  NAMED(fraArrow), NAMED(Option3D1), NAMED(fraLine), NAMED(optLine), NAMED(lblThickness),
                  NAMED(VScrollThick), NAMED(cmdColor), NAMED(cmdOk), NAMED(cmdCancel), NAMED(panelPlays),
                  NAMED(lblPlayName), NAMED(txtPlayName), NAMED(lblPlayList), NAMED(lstPlays), NAMED(lblOrder),
                  NAMED(lblIndexCaption), NAMED(cmdPlaybook), NAMED(lblDescription), NAMED(txtPlayFileDescription),
                  NAMED(panelFormation), NAMED(fraOffense), NAMED(fraDefense), NAMED(Label2),
                  NAMED(cmbExistingPlays), NAMED(Picture1), NAMED(lblDefensePos), NAMED(chkRotate),
                  NAMED(chkAddtoNotes), NAMED(cmdOkFormation)});
    m_lineSample->setObjectName(QStringLiteral("LineColor"));

    // Needs buildOrganizer and buildFormation to have run, as it dereferences the Cancel buttons
    // of both layouts.
    showLayout(Layout::Style);
    // Form_Load centres the window by its current size, so the full design size is set first,
    // replacing the narrower one of the style layout. Each later showLayout call sets the size
    // anew.
    setFixedSize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));
    Form_Load();
}

frmScale::~frmScale()
{
    // If the dialog is destroyed while a modal wait is running, the wait has to end, or its loop
    // would go on with no window to close.
    if (m_loop)
        m_loop->quit();
}

void frmScale::buildStyle()
{
    fraSymbols.Move(StyleFrameLeft, 30, 2610, 1635);
    for (int k = 0; k < 10; ++k) {
        // Icon 1 belongs to the formation selector; it is made there.
        if (k == 1)
            continue;
        auto &icon = pctLineUp[size_t(k)];
        icon = std::make_unique<PictureBox>(fraSymbols.widget());
        // Icon k shows mark k - 2, the same offset pctLineUp_Click uses to find the text in
        // FillMarks.
        icon->setPicture(k == 0 ? PictureBox::tipIcon(IconSide) : fillIcon(k - 2));
        // The help icon sits alone at the top right. The marks form a row 300 twips apart, from
        // 135 for icon 2 to 2235 for icon 9, whose right edge at 2490 still fits the frame's 2610.
        if (k == 0)
            icon->Move(2250, 225, IconSide, IconSide);
        else
            icon->Move(135 + (k - 2) * 300, 1260, IconSide, IconSide);
    }
    lblSize.Move(120, 300, 480, 255);
    VScroll1.Move(600, 180, 255, 495);
    imgInfielder.Move(1005, 240, 300, 300);
    imgInfielder.setStretch(true);
    lblIndex.Move(1680, 300, 450, 255);
    lblCaption.Move(120, 780, 1140, 420);
    lblCaption.setWordWrap(true);
    txtCaption.Move(1260, 810, 1215, 315);

    fraPosition.Move(StyleFrameLeft, 1695, 2610, 600);
    static const char *const positions[4] = {"Reset", "Prev", "Next", "Undo"};
    for (int k = 0; k < 4; ++k) {
        cmdPosition[size_t(k)] = std::make_unique<CommandButton>(fraPosition.widget(), QLatin1String(positions[k]));
        cmdPosition[size_t(k)]->Move(90 + k * 615, 225, 585, 315);
    }

    fraArrow.Move(StyleFrameLeft, 2325, 2610, 975);
    // The order is part of the stored data: an option's index becomes the units digit of the line
    // code.
    static const char *const arrows[3] = {"Direction", "Block", "No End"};
    for (int k = 0; k < 3; ++k) {
        Option3D1[size_t(k)] = std::make_unique<OptionButton>(fraArrow.widget(), &arrowGroup, QLatin1String(arrows[k]));
        Option3D1[size_t(k)]->Move(90, 225 + k * 240, 1095, 240);
        // The frame's widget is the Qt parent and deletes the drawing, so no member keeps it.
        auto *drawing = new EndSample(fraArrow.widget(), k);
        drawing->setObjectName(controlnames::indexed(QStringLiteral("imgEnd"), k));
        drawing->setGeometry(twipsToPixels(1230), twipsToPixels(225 + k * 240), twipsToPixels(1200),
                             twipsToPixels(240));
    }

    fraLine.Move(StyleFrameLeft, 3330, 2610, 1215);
    // The index of the option becomes the tens digit of the line code, so these cannot be
    // reordered without changing the meaning of stored plays.
    static const char *const lines[4] = {"Solid", "Dashed", "Dotted", "No Line"};
    for (int k = 0; k < 4; ++k) {
        optLine[size_t(k)] = std::make_unique<OptionButton>(fraLine.widget(), &lineGroup, QLatin1String(lines[k]));
        optLine[size_t(k)]->Move(90, 240 + k * 225, 1050, 225);
    }
    lblThickness.Move(1230, 270, 780, 255);
    VScrollThick.Move(2055, 195, 255, 420);
    // Owned by its Qt parent; m_lineSample only points to it and must not be deleted separately.
    m_lineSample = new LineSample(fraLine.widget());
    m_lineSample->setGeometry(twipsToPixels(1230), twipsToPixels(630), twipsToPixels(1260), twipsToPixels(210));
    cmdColor.Move(1230, 840, 1260, 315);

    cmdOk.Move(StyleSaveLeft, 4605, 1215, 330);
    cmdCancel.Move(StyleCloseLeft, 4605, 1215, 330);

    for (int k = 0; k < 10; ++k) {
        // Icon 1 has not been created at this point, so its pointer is still null and must not be
        // dereferenced.
        if (k == 1)
            continue;
        pctLineUp[size_t(k)]->onClick = [this, k] { pctLineUp_Click(k); };
        pctLineUp[size_t(k)]->onMouseMove = [this, k](int, int, int, int) { pctLineUp_MouseMove(k); };
    }
    for (int k = 0; k < 4; ++k) {
        cmdPosition[size_t(k)]->onClick = [this, k] { cmdPosition_Click(k); };
        cmdPosition[size_t(k)]->onMouseMove = [this, k](int, int, int, int) { cmdPosition_MouseMove(k); };
        optLine[size_t(k)]->onClick = [this, k] { optLine_Click(k); };
    }
    for (int k = 0; k < 3; ++k)
        Option3D1[size_t(k)]->onClick = [this, k] { Option3D1_Click(k); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    VScrollThick.onChange = [this] { VScrollThick_Change(); };
    txtCaption.onChange = [this] { txtCaption_Change(); };
    // "|" separates the fields of the playbook file.
    txtCaption.onKeyPress = [](int &key) {
        if (key == '|')
            key = 0;
    };
    cmdOk.onClick = [this] { cmdOk_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    cmdColor.onClick = [this] { cmdColor_Click(); };
}

void frmScale::Form_Load()
{
    // Symbol 1 stands in for all the players, whose size is set as one. showStyleSelector replaces
    // the picture with that of its own symbol but leaves this size.
    imgInfielder.setPicture(m_host.symbolPicture(1));
    const QSize size = m_host.symbolSize(1);
    imgInfielder.setWidth(size.width());
    imgInfielder.setHeight(size.height());

    for (ScrollBar *spin : {&VScroll1, &VScrollThick}) {
        // Up gives +1 and down -1; the spin rests at 0.
        spin->setMax(-1);
        spin->setMin(1);
        spin->setValueQuiet(0);
    }

    // Over the middle of the field.
    const QRect field = m_host.fieldFrame();
    move(field.center().x() - width() / 2, field.center().y() - height() / 2);

    // The formation preview's marks start out where the step loaded last has the symbols.
    for (int s = 0; s < int(lblDefensePos.size()); ++s)
        showPreviewMark(s, m_host.symbolPlace(s));
}

void frmScale::showLayout(Layout layout)
{
    m_layout = layout;
    panelPlays.setVisible(layout == Layout::Organizer);
    panelFormation.setVisible(layout == Layout::Formation);
    int width = DesignWidth;
    // The organizer has no width of its own and keeps DesignWidth.
    switch (layout) {
    case Layout::Style:
        width = StyleWidth;
        setWindowTitle(QStringLiteral("Style Selector"));
        break;
    case Layout::Organizer:
        setWindowTitle(QStringLiteral("The Playbook Organizer"));
        break;
    case Layout::Formation:
        width = FormationWidth;
        setWindowTitle(QStringLiteral("Formation Selector"));
        break;
    }
    // The style column alone was narrower than its title bar needs ("Style... ctor"): the
    // window is made that wide, the column in its middle.
    int shown = twipsToPixels(width);
    // Half the extra width, in twips, goes to the left of the column. If the title needs 40 pixels
    // more than the column has, the controls move right by 20 pixels.
    int shift = 0;
    if (layout == Layout::Style) {
        shown = std::max(shown, titleBarWidth(*this, windowTitle()));
        shift = pixelsToTwips((shown - twipsToPixels(StyleWidth)) / 2);
    }
    // The positions are computed from the design constants, not from the current ones, so repeated
    // calls do not add up and another layout, with a shift of 0, puts the controls back.
    for (Frame *frame : {&fraSymbols, &fraPosition, &fraArrow, &fraLine})
        frame->setLeft(StyleFrameLeft + shift);
    cmdOk.setLeft(StyleSaveLeft + shift);
    cmdCancel.setLeft(StyleCloseLeft + shift);
    // Esc is the Cancel (Close) of the layout shown; one key per window, or none would act.
    cmdCancel.setCancel(layout == Layout::Style);
    cmdPlaybook[4]->setCancel(layout == Layout::Organizer);
    cmdOkFormation[1]->setCancel(layout == Layout::Formation);
    setFixedSize(shown, twipsToPixels(DesignHeight));
}

// Shows the window and returns only when it has been answered. The opener must have chosen the
// layout through showLayout first, since both the focus and the Cancel used below depend on it.
void frmScale::runModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    if (m_layout == Layout::Organizer) {
        txtPlayName.setSelStart(int(txtPlayName.Text().size()));
        try {
            txtPlayName.SetFocus();
        } catch (const std::exception &) {
            // A window the platform does not show yet takes no focus; the caret is placed.
        }
    }
    // A true result means a scripted step left the dialog open, which is answered with the Cancel
    // of the layout. The else branch can assume the formation selector, because the style selector
    // is shown without a modal wait.
    if (RunModal(*this, m_app.record<ScaleDialogScript>(), m_loop)) {
        if (m_layout == Layout::Organizer)
            cmdPlaybook_Click(4);
        else
            cmdOkFormation_Click(1);
    }
}

// hide() also arrives here, so any handler that hides the dialog ends a running modal wait without
// knowing about the loop. The window is hidden before the loop is told to quit.
void frmScale::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void frmScale::closeEvent(QCloseEvent *event)
{
    // The dialog stays loaded: the opener decides when it goes.
    event->ignore();
    // Going through the button's own handler keeps its side effects; in the style layout, for
    // instance, the highlight on the field is taken off.
    switch (m_layout) {
    case Layout::Style: cmdCancel_Click(); break;
    case Layout::Organizer: cmdPlaybook_Click(4); break;
    case Layout::Formation: cmdOkFormation_Click(1); break;
    }
}

// --- the style selector ---

void frmScale::placeBesideTeamWindow()
{
    const QRect team = m_host.teamWindowFrame();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a window at 100 that
    // is 800 wide has right() 899, and the gap starts at 900.
    QPoint at(team.right() + 1 + twipsToPixels(120), team.top());
    // Null when the centre of the team window lies on no screen; the primary screen then serves,
    // and if there is none the position is used unclamped.
    const QScreen *screen = QGuiApplication::screenAt(team.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // Pulls the dialog back onto the screen: with room from 0 to 1919 and a frame 200 wide, a
        // wish for 1800 becomes 1720. The left limit is applied last, so a dialog wider than the
        // screen keeps its left edge visible.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frameGeometry().width())));
    }
    move(at);
}

// Can be called again for another symbol while the dialog is open. The controls are refilled
// between clearing the tag and setting it to "Y"; a control filled outside that span could be
// saved as if the user had changed it.
void frmScale::showStyleSelector(int s)
{
    m_host.MarkFieldPosition(s);
    showLayout(Layout::Style);
    // A dialog shown before keeps its place.
    if (cmdOk.Tag().isEmpty())
        placeBesideTeamWindow();
    // From here the option and caption handlers write nothing. Without this, filling the first
    // control would store a mix of the new symbol's settings and the previous one's.
    cmdOk.setTag(QString());
    setStepOffset(0);
    // ApplySymbolStyle takes its target row from this label, so it has to name the new symbol
    // before the tag allows writing again.
    lblIndex.setCaption(QString::number(s));

    const SymbolLineSetting row = m_host.lineSetting(s);
    const LineCode code = parseLineCode(row.code.trimmed());
    // A code outside the options leaves none chosen, and so is kept as it is.
    for (auto &option : Option3D1)
        option->setValueQuiet(false);
    for (auto &option : optLine)
        option->setValueQuiet(false);
    // The look the sample keeps if the code names none of the line options.
    setLineSample(1, true);
    // The parsed numbers come from stored text and are used as array indexes, so both ends of the
    // range are checked.
    if (code.end >= 0 && code.end < int(Option3D1.size()))
        Option3D1[size_t(code.end)]->setValue(true);
    if (code.style >= 0 && code.style < int(optLine.size()))
        optLine[size_t(code.style)]->setValue(true);
    txtCaption.setText(row.caption);
    m_lineSample->color = storedNumber(row.color, 0, 0xFFFFFF, 0);
    // A thickness outside the range falls back to 1 and is not clamped: a stored 25 shows as 1,
    // not as 20.
    m_lineSample->thickness = storedNumber(row.width, 1, MaxThickness, 1);
    m_lineSample->update();
    cmdOk.setTag(QStringLiteral("Y"));

    imgInfielder.setPicture(m_host.symbolPicture(s));
    setWindowModality(Qt::NonModal);
    show();
}

int frmScale::lineColor() const
{
    return m_lineSample->color;
}

int frmScale::lineThickness() const
{
    return m_lineSample->thickness;
}

int frmScale::lineStyle() const
{
    return m_lineSample->style;
}

bool frmScale::lineShown() const
{
    // Asks whether the sample itself was hidden. isVisible() would also be false whenever the
    // dialog around it is not on the screen.
    return !m_lineSample->isHidden();
}

void frmScale::setLineSample(int style, bool shown)
{
    m_lineSample->style = style;
    m_lineSample->setVisible(shown);
    m_lineSample->update();
}

void frmScale::ApplySymbolStyle()
{
    bool ok = false;
    // The label is empty until a symbol has been shown; an empty text fails the conversion and
    // nothing is written.
    const int s = lblIndex.Caption().toInt(&ok);
    if (!ok || s < 0 || s > MaxSymbol)
        return;
    // Starts from the stored row, so anything the controls do not cover is carried over.
    SymbolLineSetting row = m_host.lineSetting(s);
    // The end is written first because it replaces the whole code; the style loop then adds its
    // tens. With "Block" and "Dotted" chosen, the code becomes "1" and then 1 + 20, "21". In the
    // other order the end would wipe out the style.
    for (int k = 0; k < int(Option3D1.size()); ++k)
        if (Option3D1[size_t(k)]->Value())
            row.code = QString::number(k);
    for (int k = 0; k < int(optLine.size()); ++k)
        if (optLine[size_t(k)]->Value())
            row.code = QString::number(storedInt(NumText::Val(row.code)) + 10 * k);
    row.caption = txtCaption.Text();
    row.color = QString::number(lineColor());
    row.width = QString::number(lineThickness());
    m_host.setLineSetting(s, row);
    // Warns only after the row is stored, so the choice of dashes or dots is not lost and takes
    // effect once the thickness is 1 again.
    if ((optLine[1]->Value() || optLine[2]->Value()) && lineThickness() > 1)
        m_app.prompts().msgBox(QStringLiteral("You cannot display dashed or dotted lines if the line thickness is "
                                              "greater than 1.  The line will be drawn as a solid line until the "
                                              "linewidth is set back to 1."));
}

void frmScale::cmdOk_Click()
{
    // The size spin changes just the sample, so this is where a new size reaches the players. Size
    // and row are handed over before the save is pressed, so that it finds both.
    m_host.setPlayerSymbolSize(QSize(imgInfielder.Width(), imgInfielder.Height()));
    ApplySymbolStyle();
    m_host.pressSave();
}

void frmScale::cmdCancel_Click()
{
    // Only the highlight is taken off. Settings already written to the host, such as a caption
    // while it was typed, are not taken back.
    m_host.MarkFieldPosition(0);
    hide();
}

void frmScale::cmdColor_Click()
{
    std::optional<QColor> chosen;
    try {
        chosen = m_app.prompts().chooseColor(colorOfLong(lineColor()));
    } catch (const std::exception &) {
        m_app.prompts().msgBox(QStringLiteral("The color dialog box could not be displayed"));
        return;
    }
    // An empty result leaves the colour as it was and saves nothing.
    if (!chosen || !chosen->isValid())
        return;
    m_lineSample->color = longOfColor(*chosen);
    m_lineSample->update();
    // A chosen colour is saved at once, together with everything else the controls hold.
    cmdOk_Click();
}

void frmScale::Option3D1_Click(int)
{
    if (cmdOk.Tag() == QLatin1String("Y"))
        cmdOk_Click();
}

void frmScale::optLine_Click(int index)
{
    // Saving reads the option buttons and not the sample's style, so it does not matter that the
    // sample is updated afterwards.
    if (cmdOk.Tag() == QLatin1String("Y"))
        cmdOk_Click();
    // Outside the tag test, so the sample follows the option even while the controls are being
    // filled. "Dotted", index 2, gives style 3; "No Line", index 3, hides the sample.
    setLineSample(index + 1, index != 3);
}

void frmScale::txtCaption_Change()
{
    // Runs for each change of the text, so it stores the row but does not press the host's save as
    // the option buttons do.
    if (cmdOk.Tag() == QLatin1String("Y"))
        ApplySymbolStyle();
}

void frmScale::VScroll1_Change()
{
    const int step = VScroll1.Value();
    // Setting the spin back to rest at the end can raise another change; this test stops it there.
    if (step == 0)
        return;
    if (step > 0) {
        imgInfielder.setWidth(imgInfielder.Width() + 25);
        imgInfielder.setHeight(imgInfielder.Height() + 25);
    } else if (imgInfielder.Width() >= 30) {
        imgInfielder.setWidth(imgInfielder.Width() - 25);
        // The branch tests only the width, which can go from 30 down to 5, so the height gets its
        // own floor: 20 becomes 0 and not -5.
        imgInfielder.setHeight(std::max(0, imgInfielder.Height() - 25));
    }
    // Back to rest, so that the next press in either direction counts as a step of one again.
    VScroll1.setValue(0);
}

void frmScale::VScrollThick_Change()
{
    const int step = VScrollThick.Value();
    if (step == 0)
        return;
    // The limits are the range showStyleSelector accepts, 1 to MaxThickness, so a thickness set
    // here reads back unchanged. It reaches the row with the next ApplySymbolStyle.
    if (step > 0 && m_lineSample->thickness < MaxThickness)
        ++m_lineSample->thickness;
    else if (step < 0 && m_lineSample->thickness > 1)
        --m_lineSample->thickness;
    m_lineSample->update();
    VScrollThick.setValue(0);
}

void frmScale::pctLineUp_Click(int index)
{
    if (index == 0) {
        m_app.prompts().msgBox(styleHelpText());
    } else if (index == 1) {
        m_app.prompts().msgBox(QStringLiteral(
            "Choose an existing play to copy the starting offensive and defensive formations for the current play.  "
            "Brindlecap maintains an offensive and defensive file for storing common formations.  You can optionally "
            "choose a starting formation from either of these files.  To edit your formation files use the pulldown "
            "list above the Playbook Listbox."));
    } else if (index >= 2 && index <= 9) {
        // Replaces the whole caption and does not insert at the caret. Icon 6, for example, takes
        // FillMarks[4], "s[".
        txtCaption.setText(QLatin1String(FillMarks[index - 2]));
    }
}

void frmScale::pctLineUp_MouseMove(int index)
{
    static const char *const tips[6] = {"Click for help", "Click for help", "Set left fill",
                                        "Set right fill", "Set solid fill", "Set midline fill"};
    // There are six tips for ten icons; the bound keeps the square marks, 6 to 9, from reading
    // past the table.
    if (index >= 0 && index < 6)
        m_host.setStatusLine(QLatin1String(tips[index]));
}
