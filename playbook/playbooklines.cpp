#include "playbook/playbooklines.h"

#include "platform/numtext.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "playbook/playbookoptions.h"
#include "playbook/playbookview.h"
#include "playbook/playpaths.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"
#include "team/frmteamsopen.h"
#include "team/teamlineupview.h"

#include <QPainter>

#include <cmath>

namespace {

const QString SaveQuestion = QStringLiteral("Do you want to save changes to the current play?");
const QString NotStandardSize = QStringLiteral(
    "The line display works best using the standard window size.  In this mode the lines will be erase as players "
    "are animated over them.  You will have to press the LINE button twice to refresh the display.  Normal "
    "operation will resume when the playbook window is restored to it's original size.");

// The largest field picture that still counts as the standard window size, in twips.
constexpr int StandardWidth = 6500, StandardHeight = 5400;
// A path this long or shorter (|dx| + |dy| summed over its moves) gets no end.
constexpr double ShortestEnded = 100;

// A Long colour as the sketch tools keep it: red + 256 x green + 65536 x blue.
qint64 longColor(const QColor &color)
{
    return color.red() + 256 * qint64(color.green()) + 65536 * qint64(color.blue());
}

// The sketch tools' pictures: three pens, the eraser, and the clear sheet.
QImage sketchPicture(int tool, int sideTwips)
{
    const int side = qMax(1, twipsToPixels(sideTwips));
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(3, 3, side - 6, side - 6);
    if (tool <= 2) {
        const QColor ink = tool == 0 ? QColor(0, 0, 0) : tool == 1 ? QColor(128, 0, 0) : QColor(0, 0, 128);
        // A pen drawn across the square, its nib in the ink's colour, and a stroke below it.
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left() + r.width() * 0.45, r.bottom() - 1));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(250, 210, 90));
        QPolygonF pen;
        pen << QPointF(r.right() - 3, r.top()) << QPointF(r.right(), r.top() + 3)
            << QPointF(r.left() + 5, r.bottom() - 3) << QPointF(r.left() + 2, r.bottom() - 6);
        p.drawPolygon(pen);
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.left() + 3, r.bottom() - 4), 2, 2);
    } else if (tool == 3) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(240, 150, 170));
        p.translate(r.center());
        p.rotate(-35);
        p.drawRoundedRect(QRectF(-r.width() * 0.45, -r.height() * 0.2, r.width() * 0.9, r.height() * 0.4), 2, 2);
        p.setBrush(QColor(120, 120, 200));
        p.drawRect(QRectF(-r.width() * 0.45, -r.height() * 0.2, r.width() * 0.3, r.height() * 0.4));
    } else {
        // A sheet of field with a cross over it.
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(24, 120, 50));
        p.drawRect(r.adjusted(1, 2, -1, -2));
        p.setPen(QPen(QColor(200, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.topLeft() + QPointF(4, 5), r.bottomRight() - QPointF(4, 5));
        p.drawLine(r.topRight() + QPointF(-4, 5), r.bottomLeft() + QPointF(4, -5));
    }
    return image;
}

QImage closePicture(int sideTwips)
{
    const int side = qMax(1, twipsToPixels(sideTwips));
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(QColor(236, 236, 236));
    QPainter p(&image);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(QRect(0, 0, side - 1, side - 1));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(3, 3), QPointF(side - 4, side - 4));
    p.drawLine(QPointF(side - 4, 3), QPointF(3, side - 4));
    return image;
}

QPointF toPixels(QPointF twips)
{
    return twips / double(TwipsPerPixel);
}

} // namespace

// The working values of one drawing.
struct PlaybookLines::Walk {
    SymbolPlaceTable before{};    // the places before the step was loaded
    SymbolPlaceTable after{};     // and after
    SymbolPlaceTable moveStart{}; // where each symbol's latest move began
    std::array<double, PlaySymbolCount> length{};
    std::array<bool, PlaySymbolCount> drawn{};
    int holderBefore = 0, holderAfter = 0;
};

PlaybookLines::PlaybookLines(App &app, PlaybookView &view, frmTeamsOpen &window)
    : QObject(&view), m_app(app), m_view(view), m_window(window)
{
    buildControls();
    wire();
}

PlaybookLines::~PlaybookLines() = default;

void PlaybookLines::buildControls()
{
    // The kept picture lies right above the field picture, under everything else on the field.
    picLines = std::make_unique<PictureBox>(m_window.panelField->widget());
    picLines->setName(QStringLiteral("picLines"));
    picLines->setStretch(true);
    picLines->setVisible(false);
    picLines->widget()->lower();
    m_window.Image1->widget()->lower();

    // The line controls take the notes' place while the lines are shown; the close box
    // uncovers the notes and leaves the lines.
    Panel &panel = *m_view.panelLineControl;
    panel.Move(90, 3690, 2610, 1605);
    QWidget *box = panel.widget();
    box->setAutoFillBackground(true);
    m_view.optLines[0]->Move(90, 150, 1230, 225);
    m_view.optLines[1]->Move(1380, 150, 1110, 225);
    m_view.chkQuiz[3]->Move(90, 420, 2400, 225);
    Image6 = std::make_unique<PictureBox>(box);
    Image6->setName(QStringLiteral("Image6"));
    Image6->Move(2610 - 255, 45, 195, 195);
    Image6->setPicture(closePicture(195));
    Image6->setToolTipText(QStringLiteral("Close"));
    const char *const tips[5] = {"Draw Black", "Draw Red", "Draw Blue", "Eraser", "Clear the entire court"};
    for (int j = 0; j < 5; ++j) {
        SSSketch[std::size_t(j)] = std::make_unique<PictureBox>(box);
        PictureBox &tool = *SSSketch[std::size_t(j)];
        tool.setName(QStringLiteral("SSSketch(%1)").arg(j));
        tool.Move(150 + j * 480, 1110, 390, 390);
        tool.setPicture(sketchPicture(j, 360));
        tool.setToolTipText(QLatin1String(tips[j]));
    }
}

void PlaybookLines::wire()
{
    App &app = m_app;
    m_view.linesPressed = [this] { cmdSave2_Click(); };
    Image6->onClick = [&app, this] { guardedRun(app, [this] { m_view.Image6_Click(); }); };
    for (int j = 0; j < 5; ++j)
        SSSketch[std::size_t(j)]->onClick = [&app, this, j] { guardedRun(app, [&] { SSSketch_Click(j); }); };
    auto move = [&app, this](int button, int, int x, int y) {
        guardedRun(app, [&] { panelField_MouseMove(button, x, y); });
    };
    auto up = [&app, this](int, int, int, int) { guardedRun(app, [this] { panelField_MouseUp(); }); };
    // The kept picture covers the panel at its top-left corner: its points are the panel's.
    m_window.panelField->onMouseMove = move;
    m_window.panelField->onMouseUp = up;
    // Over the field picture the tool icons' raised borders go down first.
    picLines->onMouseMove = [this, move](int button, int shift, int x, int y) {
        if (TeamLineupView *lineup = m_window.lineupView())
            lineup->lowerFieldToolIcons();
        move(button, shift, x, y);
    };
    picLines->onMouseUp = up;
}

// --- the press ---

void PlaybookLines::cmdSave2_Click()
{
    // The caption as pressed decides: a save answered below redraws the lines itself, which
    // must not turn a redraw into a turn-off.
    const QString caption = m_view.cmdSave[2]->Caption();
    if (m_view.playDirty()) {
        const int answer = m_app.prompts().msgBox(SaveQuestion, Mb::YesNoCancel);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes)
            m_view.SavePendingStep();
    }
    if (caption == QLatin1String("Lines"))
        showStep(0);
    if (caption == QLatin1String("Off")) {
        turnOff();
        return;
    }
    draw();
}

void PlaybookLines::turnOff()
{
    m_canvas = QImage();
    picLines->setPicture(QImage());
    picLines->setVisible(false);
    m_window.Image1->setVisible(true);
    m_view.cmdSave[2]->setCaption(QStringLiteral("Lines"));
    m_view.panelLineControl->setVisible(false);
    m_view.cmdSave[0]->setEnabled(true);
    m_view.cmdSave[1]->setEnabled(true);
}

void PlaybookLines::showStep(int index)
{
    ComboBox &steps = *m_view.Combo2[0];
    if (index != steps.ListIndex()) {
        // A step past the play's last is no entry: the one selected stays.
        bool moved = true;
        PassOver([&] {
            moved = false;
            steps.setListIndexQuiet(index);
            moved = true;
        });
        if (moved) {
            m_view.Combo2_Click(0);
            return;
        }
    }
    // The step selected already: it is shown as stored, without its click handling, which
    // would put the options back to the stored ones.
    if (!reloadShownStep())
        return;
    for (int s = 0; s <= MaxSymbol; ++s) {
        if (std::size_t(s) < m_window.SymbolPlaces.size()) {
            const auto &row = m_window.SymbolPlaces[std::size_t(s)];
            m_view.imgInfielder[std::size_t(s)]->Move(qRound(row[1]), qRound(row[2]));
        }
    }
}

bool PlaybookLines::reloadShownStep()
{
    const int play = m_view.selectedPlayNumber();
    const int step = m_view.Combo2[0]->ListIndex();
    if (play < 0 || step < 0)
        return false;
    m_view.loadStep(play, step);
    m_view.setLoadedTags(step);
    return true;
}

SymbolPlaceTable PlaybookLines::imagePlaces() const
{
    SymbolPlaceTable places;
    for (int s = 0; s <= MaxSymbol; ++s) {
        const PictureBox &symbol = *m_view.imgInfielder[std::size_t(s)];
        places[s] = {float(symbol.Left()), float(symbol.Top())};
    }
    return places;
}

QPointF PlaybookLines::centre(int s, const SymbolPlace &place) const
{
    const PictureBox &symbol = *m_view.imgInfielder[std::size_t(s)];
    return {place.left + symbol.Width() / 2.0, place.top + symbol.Height() / 2.0};
}

void PlaybookLines::noticeOnce()
{
    if (!m_view.cmdSave[2]->Tag().isEmpty())
        return;
    m_app.prompts().msgBox(NotStandardSize);
    m_view.cmdSave[2]->setTag(QStringLiteral("Y"));
}

void PlaybookLines::prepareCanvas()
{
    // The field picture becomes the kept picture (wiping what was drawn before) and the paths
    // go into it. At any size the drawing stays under the symbols; beyond the standard size
    // the user is still told once that it works best there.
    PictureBox &field = *m_window.Image1;
    picLines->Move(field.Left(), field.Top(), field.Width(), field.Height());
    const QSize pixels = picLines->widget()->size();
    QImage picture = field.Picture();
    if (picture.isNull()) {
        picture = QImage(pixels, QImage::Format_RGB32);
        picture.fill(m_window.panelField->BackColor());
    } else if (picture.size() != pixels && !pixels.isEmpty()) {
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    m_canvas = picture.convertToFormat(QImage::Format_RGB32);
    picLines->setPicture(m_canvas);
    picLines->setVisible(true);
    field.setVisible(false);
    if (field.Height() > StandardHeight || field.Width() > StandardWidth)
        noticeOnce();
}

void PlaybookLines::drawLine(QPointF from, QPointF to, Qt::PenStyle style)
{
    if (m_canvas.isNull())
        return;
    QPainter p(&m_canvas);
    QPen pen(m_penColor, m_penWidth, style, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    const QPointF a = toPixels(from), b = toPixels(to);
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
}

void PlaybookLines::drawSegment(Walk &walk, int s, bool lastStep)
{
    const QPointF end = centre(s, walk.after[s]);
    const QPointF start = centre(s, walk.before[s]);
    walk.length[s] += std::fabs(start.x() - end.x()) + std::fabs(start.y() - end.y());

    static const std::array<QString, 5> noSettings;
    const auto &row = std::size_t(s) < m_window.SymbolLineSettings.size() ? m_window.SymbolLineSettings[std::size_t(s)]
                                                                         : noSettings;
    const LineCode code = parseLineCode(row[1]);
    // A width or colour the pen cannot take leaves the last one in force.
    if (const std::optional<int> width = pathPenWidth(row[4]))
        m_penWidth = *width;
    if (const std::optional<QColor> color = pathColor(row[3]))
        m_penColor = *color;
    const PathPen pen = pathPen(code, m_penWidth);
    if (pen == PathPen::NoLine)
        return;
    const Qt::PenStyle style = pen == PathPen::Dashed   ? Qt::DashLine
                               : pen == PathPen::Dotted ? Qt::DotLine
                                                        : Qt::SolidLine;
    // A carried ball leaves no trace; a passed or handed-off one does.
    const bool ballChanged = walk.holderBefore != walk.holderAfter;
    if (s != 0 || ballChanged)
        drawLine(start, end, style);
    if (!lastStep || walk.length[s] <= ShortestEnded || (s == 0 && !ballChanged))
        return;
    for (const QLineF &line : pathEnd(centre(s, walk.moveStart[s]), end, code.end))
        drawLine(line.p1(), line.p2(), Qt::SolidLine);
}

void PlaybookLines::draw()
{
    reloadShownStep();
    prepareCanvas();
    m_view.cmdSave[1]->setEnabled(false);
    m_view.panelLineControl->setVisible(true);
    m_view.panelLineControl->widget()->raise();

    const int steps = m_view.Combo2[0]->ListCount();
    const int shown = m_view.Combo2[0]->ListIndex();
    const bool oneStep = m_view.optLines[0]->Value();
    const int first = oneStep ? shown + 1 : 1;
    const int last = oneStep ? shown + 2 : steps;
    m_view.cmdSave[2]->setCaption(QStringLiteral("Off"));
    if (first == 1 && last == 1) {
        if (m_view.Combo2[2]->Text() == QLatin1String("Click <NEW> to create"))
            m_app.prompts().msgBox(QStringLiteral("Press <New> to create your first play.  Press the yellow ? icon "
                                                  "for help creating plays"),
                                   Mb::OK, QStringLiteral("Create a New Play First"));
        else
            m_app.prompts().msgBox(
                QStringLiteral("Select a step or press <Add> to add additional STEPS to this play.  With each step "
                               "move the players to their desired locations and then press <SAVE>.  All Players and "
                               "the ball can move in a straight line only.  Simulate an arc with multiple steps.  "
                               "During the animation players will move from their current positions in the previous "
                               "step to the positions you set in the next step."),
                Mb::OK, QStringLiteral("Additional Steps Required"));
    }

    Walk walk;
    const bool defence = m_view.chkQuiz[3]->Value() != CheckBox::Unchecked;
    for (int s = 0; s <= MaxSymbol; ++s) {
        const bool visible = m_view.imgInfielder[std::size_t(s)]->Visible();
        walk.drawn[s] = s <= PlayersPerSide ? visible : s < FirstCone ? visible && defence : false;
    }
    walk.moveStart = imagePlaces();
    for (int step = first; step <= last; ++step) {
        walk.before = imagePlaces();
        walk.holderBefore = ballHolder(walk.before, MaxSymbol - 11);
        // A step past the play's last loads the one shown in its place: nothing moves.
        showStep(step - 1);
        for (int s = 0; s <= MaxSymbol; ++s)
            m_view.imgInfielder[std::size_t(s)]->setVisible(false);
        reloadShownStep();
        walk.after = imagePlaces();
        for (int s = 0; s <= MaxSymbol; ++s) {
            if (!(walk.after[s] == walk.before[s]))
                walk.moveStart[s] = walk.before[s];
        }
        walk.holderAfter = ballHolder(walk.after, MaxSymbol - 10);
        if (step == first)
            continue;
        for (int s = 0; s <= MaxSymbol; ++s) {
            if (walk.drawn[s])
                drawSegment(walk, s, step == last);
        }
    }

    showStep(shown);
    m_view.imgInfielder[0]->setVisible(true);
    m_view.ShowPlaySymbols(0);
    m_view.ShowPlaySymbols(1);
    picLines->setPicture(m_canvas);
}

// --- the sketch tools ---

void PlaybookLines::SSSketch_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    QWidget *field = m_window.panelField->widget();
    field->unsetCursor();
    picLines->widget()->unsetCursor();
    for (int j = 0; j < 5; ++j) {
        PictureBox &tool = *SSSketch[std::size_t(j)];
        if (tool.BorderStyle() == 1) {
            tool.setBorderStyle(0);
            SSSketch[0]->setTag(QString());
            // A second click on the chosen tool only releases it.
            if (j == index)
                return;
        }
        tool.setBorderStyle(0);
    }
    SSSketch[std::size_t(index)]->setBorderStyle(1);
    field->setCursor(Qt::UpArrowCursor);
    picLines->widget()->setCursor(Qt::UpArrowCursor);
    m_window.Image1->setVisible(false);
    switch (index) {
    case 0: SSSketch[0]->setTag(QStringLiteral("0")); break;
    case 1: SSSketch[0]->setTag(QString::number(longColor(QColor(128, 0, 0)))); break;
    case 2: SSSketch[0]->setTag(QString::number(longColor(QColor(0, 0, 128)))); break;
    case 3: SSSketch[0]->setTag(QString::number(longColor(m_window.panelField->BackColor()))); break;
    default:
        // The layout pass finds the field picture hidden and turns the lines off, which wipes
        // the drawing.
        m_window.Form_Resize();
        SSSketch[4]->setBorderStyle(0);
        SSSketch[0]->setTag(QString());
        field->unsetCursor();
        picLines->widget()->unsetCursor();
        break;
    }
}

void PlaybookLines::panelField_MouseMove(int button, int x, int y)
{
    const QString tag = SSSketch[0]->Tag();
    if (tag.isEmpty())
        return;
    const QColor back = m_window.panelField->BackColor();
    const qint64 value = qint64(NumText::Val(tag));
    if (button & MouseButton::Left) {
        m_penWidth = value == longColor(back) ? 12 : 6;
        m_penColor = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    } else if (button & MouseButton::Right) {
        m_penWidth = 10;
        m_penColor = back;
    } else {
        return;
    }
    // Dots go into the kept picture; without one shown there is nothing to paint on.
    if (m_canvas.isNull() || !picLines->Visible())
        return;
    {
        QPainter p(&m_canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(m_penColor, m_penWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(toPixels(QPointF(x, y)));
    }
    picLines->setPicture(m_canvas);
}

void PlaybookLines::panelField_MouseUp()
{
    m_penWidth = 1;
}

// --- installing ---

void installLinesAndOptions(App &app, PlaybookView &view)
{
    auto *window = qobject_cast<frmTeamsOpen *>(view.parent());
    if (!window)
        return;
    new PlaybookLines(app, view, *window);
    auto *options = new PlaybookOptions(app, view, *window);
    view.optionChanged = [options](int index) { options->chkQuiz_Click(index); };
    for (int k = 0; k < 6; ++k) {
        view.chkQuiz[std::size_t(k)]->onMouseMove = [&app, options, k](int, int, int, int) {
            guardedRun(app, [&] { options->chkQuiz_Event14(k); });
        };
    }
}
