/*
 * Asks whether one file may replace another and turns the answer into a bool. ConfirmReplace takes
 * the window from the App, resets it, fills in the caller's texts, runs showModal and reads the
 * tag of Command1[0], where "Cancel" means No. The window is reused, so the reset must come before
 * the new texts, and showModal must come after the reset because it puts "Cancel" into the tag
 * that the reset empties. Both buttons and the close box go through Command1_Click, whose hide()
 * reaches setVisible and ends the waiting loop. The pictures are painted in code when the window
 * is built.
 */
#include "team/frmconfirmreplace.h"

#include "platform/controlnames.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/mainmenu.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
// Each colour serves both a path label and the lines on the page picture beside it, so that the
// eye can pair them.
const QColor ExistingPathColor(0, 0, 192);
const QColor IncomingPathColor(128, 0, 0);

QImage blankImage(int widthTwips, int heightTwips)
{
    QImage image(twipsToPixels(widthTwips), twipsToPixels(heightTwips), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before anything is painted over
    // part of it.
    image.fill(Qt::transparent);
    return image;
}

// A page with a folded corner and a few lines of text in the accent colour.
void paintPage(QPainter &p, const QRectF &page, const QColor &accent)
{
    const qreal fold = page.width() * 0.3;
    // The outline cuts off the top right corner by the fold, 30% of the page width; the grey
    // triangle painted afterwards is the flap turned down into that cut.
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    p.drawPath(outline);

    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(210, 210, 210));
    p.drawPath(corner);

    p.setPen(QPen(accent, 1.5));
    const qreal left = page.left() + page.width() * 0.18;
    const qreal right = page.right() - page.width() * 0.18;
    // Lines start 4 pixels below the fold and stop short of the bottom edge. In a 32 by 39 image
    // from pagePicture the fold is about 7.3, which gives five lines, at about 12.8, 17.3, 21.8,
    // 26.3 and 30.8.
    for (qreal y = page.top() + fold + 4; y < page.bottom() - 3; y += 4.5)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

// The heading's picture: an open folder with a team sheet standing in it.
QImage folderPicture(int widthTwips, int heightTwips)
{
    QImage image = blankImage(widthTwips, heightTwips);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    const QColor folderBack(214, 160, 40), folderFront(246, 200, 72), edge(120, 84, 16);

    QPainterPath back;
    back.moveTo(1.5, h * 0.30);
    back.lineTo(w * 0.38, h * 0.30);
    back.lineTo(w * 0.46, h * 0.20);
    back.lineTo(w - 1.5, h * 0.20);
    back.lineTo(w - 1.5, h - 1.5);
    back.lineTo(1.5, h - 1.5);
    back.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(folderBack);
    p.drawPath(back);

    // The painting order makes the sheet stand in the folder: back, sheet, front. The sheet
    // reaches down to about 62% of the height and the front starts at 50%, so its lower part is
    // covered.
    paintPage(p, QRectF(w * 0.22, 1.5, w * 0.56, h * 0.62), ExistingPathColor);

    QPainterPath front;
    front.moveTo(1.5, h * 0.50);
    front.lineTo(w - 1.5, h * 0.50);
    front.lineTo(w - 1.5, h - 1.5);
    front.lineTo(1.5, h - 1.5);
    front.closeSubpath();
    // paintPage leaves its own pen and brush on the painter, so both are set again for the front.
    p.setPen(QPen(edge, 1));
    p.setBrush(folderFront);
    p.drawPath(front);
    return image;
}

// A file's picture: a page whose lines carry the colour of its path.
QImage pagePicture(int widthTwips, int heightTwips, const QColor &accent)
{
    QImage image = blankImage(widthTwips, heightTwips);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    paintPage(p, QRectF(w * 0.12, 1.5, w * 0.76, h - 3), accent);
    return image;
}
} // namespace

frmConfirmReplace::frmConfirmReplace(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      Image1(this),
      Image2(this),
      Image3(this),
      Label1(this),
      Label2(this),
      Label3(this),
      Label4(this),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Confirm Team File Replace"));
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(FormHeight));
    // Plain captions: in bold the fixed texts outgrow their design widths in the stand-in
    // face.
    QFont font;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);

    // They show team and file names, which may hold an "&" of their own.
    for (auto &label : lblHeading) {
        label = std::make_unique<Label>(this);
        label->setUseMnemonic(false);
    }
    for (auto &label : lblPath) {
        label = std::make_unique<Label>(this);
        label->setUseMnemonic(false);
    }
    Command1[0] = std::make_unique<CommandButton>(this, QStringLiteral("Yes"));
    Command1[1] = std::make_unique<CommandButton>(this, QStringLiteral("No"));

    Image1.Move(210, 210, 510, 540);
    // Painted at the same twip size as the control was given by Move; change the two together.
    Image1.setPicture(folderPicture(510, 540));
    lblHeading[0]->Move(930, 180, 4875, 495);
    Label1.Move(1560, 540, 3435, 285);
    Image2.Move(810, 870, 480, 585);
    Image2.setPicture(pagePicture(480, 585, ExistingPathColor));
    lblPath[1]->Move(1560, 840, 4155, 525);
    lblPath[1]->setForeColor(ExistingPathColor);
    Label3.Move(1530, 1350, 1395, 315);
    lblHeading[1]->Move(3150, 1350, 2865, 315);
    Label2.Move(1590, 1770, 1065, 285);
    Image3.Move(840, 2190, 480, 585);
    Image3.setPicture(pagePicture(480, 585, IncomingPathColor));
    lblPath[2]->Move(1560, 2190, 4155, 495);
    lblPath[2]->setForeColor(IncomingPathColor);
    Label4.Move(1560, 2670, 1485, 315);
    lblHeading[2]->Move(3150, 2700, 2475, 345);
    Command1[0]->Move(3570, 3060, 1125, 405);
    Command1[1]->Move(4830, 3060, 1125, 405);
    // Index 0 has no use here, but it keeps 1 and 2 in step with lblHeading, where they also mean
    // existing and incoming.
    lblPath[0]->Move(0, 0, 0, 0);
    lblPath[0]->setVisible(false);

    // Heading and paths may run longer than one line.
    lblHeading[0]->setFontBold(true);
    lblHeading[0]->setWordWrap(true);
    lblPath[1]->setWordWrap(true);
    lblPath[2]->setWordWrap(true);

    // Enter answers Yes; no button takes Escape.
    Command1[0]->setDefault(true);
    Command1[0]->onClick = [this] { Command1_Click(0); };
    Command1[1]->onClick = [this] { Command1_Click(1); };

    // Needs the labels and buttons created above, since it writes through their pointers.
    resetToDesign();

    nameControls({NAMED(Image1), NAMED(Image2), NAMED(Image3), NAMED(lblHeading), NAMED(lblPath), NAMED(Label1),
                  NAMED(Label2), NAMED(Label3), NAMED(Label4), NAMED(Command1)});

    Form_Load();
}

frmConfirmReplace::~frmConfirmReplace()
{
    // Lets a wait in showModal return when the window is destroyed during it; the loop lives on
    // that method's stack and so outlasts the window.
    if (m_loop)
        m_loop->quit();
}

void frmConfirmReplace::Form_Load()
{
    const QRect main = m_app.mainmenu().frameGeometry();
    // Half the difference in width and height goes on each side: a main window at left 100, 800
    // wide, puts a window 405 wide at 297.
    move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
}

void frmConfirmReplace::Command1_Click(int index)
{
    Command1[0]->setTag(index == 1 ? QStringLiteral("Cancel") : QString());
    hide();
}

void frmConfirmReplace::resetToDesign()
{
    for (auto &label : lblHeading)
        label->setCaptionQuiet(QString());
    for (auto &label : lblPath)
        label->setCaptionQuiet(QString());
    Label1.setCaptionQuiet(QStringLiteral("Would you like to replace the existing file"));
    Label2.setCaptionQuiet(QStringLiteral("with this one?"));
    Label3.setCaptionQuiet(QStringLiteral("Last Modified on:"));
    Label4.setCaptionQuiet(QStringLiteral("Last Modified on:"));
    // An earlier use with showDates false has hidden these two, so the reset must show them again.
    Label3.setVisible(true);
    Label4.setVisible(true);
    Command1[0]->setTag(QString());
}

void frmConfirmReplace::showModal()
{
    // From here on only Command1_Click(0) empties the tag, and so only it can produce a Yes.
    Command1[0]->setTag(QStringLiteral("Cancel"));
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    auto &script = m_app.record<ConfirmReplaceScript>();
    if (!script.steps.empty()) {
        // The step is taken off the queue before it runs, so a step that opens this question again
        // gets the next one and not itself.
        const auto step = std::move(script.steps.front());
        script.steps.pop_front();
        step(*this);
        if (isVisible())
            Command1_Click(1);
        return;
    }
    // If the window was hidden while being shown, m_loop was still null and nothing was quit; a
    // loop started now would have no hide left to end it.
    if (!isVisible())
        return;
    QEventLoop loop;
    m_loop = &loop;
    const QPointer<frmConfirmReplace> self(this);
    loop.exec(QEventLoop::DialogExec);
    // The App may have destroyed every window meanwhile (the program ending).
    if (self)
        m_loop = nullptr;
}

void frmConfirmReplace::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // hide() arrives here too, so hiding by whatever route ends the wait.
    if (!visible && m_loop)
        m_loop->quit();
}

void frmConfirmReplace::closeEvent(QCloseEvent *event)
{
    // The window stays loaded; closing it is a No, never a Yes.
    event->ignore();
    Command1_Click(1);
}

bool ConfirmReplace(App &app, const ConfirmReplaceTexts &texts)
{
    frmConfirmReplace &window = app.window<frmConfirmReplace>();
    window.resetToDesign();
    window.lblHeading[0]->setCaption(texts.heading);
    // An empty caption is skipped, which leaves the text set by resetToDesign; this is why the
    // reset cannot be dropped.
    if (!texts.existingCaption.isEmpty())
        window.Label1.setCaption(texts.existingCaption);
    window.lblPath[1]->setCaption(texts.existingPath);
    window.lblHeading[1]->setCaption(texts.existingDate);
    if (!texts.incomingCaption.isEmpty())
        window.Label2.setCaption(texts.incomingCaption);
    window.lblPath[2]->setCaption(texts.incomingPath);
    window.lblHeading[2]->setCaption(texts.incomingDate);
    // Switches only the two "Last Modified on:" captions; the date labels themselves stay visible
    // with whatever text was given.
    window.Label3.setVisible(texts.showDates);
    window.Label4.setVisible(texts.showDates);

    const QPointer<frmConfirmReplace> alive(&window);
    window.showModal();
    // A window destroyed during the wait leaves the pointer null and counts as No. Otherwise an
    // empty tag gives true and "Cancel" gives false.
    return alive && alive->Command1[0]->Tag() != QLatin1String("Cancel");
}
