/*
 * Holds one drawn report page and shows it modally until the user answers. A job calls
 * PreparePreviewPage, which clears the page, takes its size from the layout printer and fits the
 * window to the screen. The caller then draws through picture(), and showPage waits until the
 * window is hidden, returning true for Next. The answer travels in the tag of the first button,
 * which Command1_Click writes before hiding the window. Scrolling only moves the page picture
 * beneath the bars, and saving writes the same page image out as a bitmap.
 */
#include "printing/dialogs/frmprintpreview.h"

#include "platform/controlnames.h"
#include "platform/durablefile.h"
#include "platform/filenames.h"
#include "platform/modalrun.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/filechooser.h"
#include "shell/mainmenu.h"
#include "shell/ports.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"
#include "shell/shellstate.h"
#include "team/frmteamsopen.h"
#include "team/teamfiles.h"
#include "team/teamplaybookview.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {

// In twips, like the paper width it is added to; Form_Resize converts it where it compares pixels.
constexpr int ScrollBarWidth = 240;

// The page picture: the surface's current page, white before anything is drawn.
class PagePicture : public QWidget {
public:
    // Keeps only a reference to the window and asks it for the page at each paint, so after a
    // change to the page an update() is enough.
    PagePicture(QWidget *parent, const frmPrintPreview &window) : QWidget(parent), m_window(window)
    {
        // Qt no longer erases the background of this widget, so paintEvent has to cover the whole
        // rectangle itself; the white fill must stay even when a page is drawn over it.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QImage page = m_window.pageImage();
        if (!page.isNull())
            p.drawImage(0, 0, page);
    }

private:
    const frmPrintPreview &m_window;
};

// A small diskette for the save button.
QIcon saveIcon()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(2, 2, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 8, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(5, 10, 8, 6);
    return QIcon(pm);
}

// Rounds to the nearest pixel and gives at least 1, so a zero measure still makes a picture with a
// size.
int pixels(double twips)
{
    return std::max(1, int(std::lround(twips / TwipsPerPixel)));
}

} // namespace

frmPrintPreview::frmPrintPreview(App &app)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      VScroll1(this),
      HScroll1(this, Qt::Horizontal),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(twipsToPixels(DesignWidth), twipsToPixels(DesignHeight));

    // A child of the window, which therefore deletes it.
    Picture1 = new PagePicture(this, *this);
    Picture1->setGeometry(0, 0, twipsToPixels(10995), twipsToPixels(7170));
    Command1[0] = std::make_unique<CommandButton>(this, QStringLiteral("Next"));
    Command1[1] = std::make_unique<CommandButton>(this, QStringLiteral("Cancel"));
    Command1[0]->Move(45, 45, 960, 420);
    Command1[1]->Move(1035, 45, 960, 420);
    Command1[0]->setDefault(true);
    Command1[1]->setCancel(true);
    Command2 = std::make_unique<CommandButton>(this);
    Command2->Move(2025, 45, 375, 400);
    Command2->setToolTipText(QStringLiteral("Save as a Bitmap Image"));
    if (auto *button = qobject_cast<QPushButton *>(Command2->widget()))
        button->setIcon(saveIcon());
    // The buttons stand over the page's top left corner.
    for (auto *c : {Command1[0].get(), Command1[1].get(), Command2.get()})
        c->widget()->raise();
    // The bars were constructed in the initialiser list, before the picture, so without this the
    // picture would lie over them.
    VScroll1.widget()->raise();
    HScroll1.widget()->raise();
    HScroll1.setVisible(false);

    for (int k = 0; k < 2; ++k)
        Command1[std::size_t(k)]->onClick = [this, k] { Command1_Click(k); };
    Command2->onClick = [this] { guardedRun(m_app, [this] { Command2_Click(); }); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    HScroll1.onChange = [this] { HScroll1_Change(); };

    nameControls({NAMED(Command1), NAMED(Command2), NAMED(VScroll1), NAMED(HScroll1)});
    Picture1->setObjectName(QStringLiteral("Picture1"));

    Form_Load();
}

frmPrintPreview::~frmPrintPreview()
{
    // If the window goes away during the modal wait, the loop is told to quit so that showPage can
    // return; it then finds its guarded pointer null and answers false.
    if (m_loop)
        m_loop->quit();
}

void frmPrintPreview::Form_Load()
{
    Command1[0]->setTag(QStringLiteral("1"));
}

QImage frmPrintPreview::pageImage() const
{
    return m_page.pages().isEmpty() ? QImage() : m_page.pages().last();
}

void frmPrintPreview::PreparePreviewPage()
{
    // Whatever the last job left is gone; the next drawing starts a fresh page.
    m_page.EndDoc();
    m_page.Cls();
    PrintSurface &printer = PageLayoutPrinter(m_app);
    const double width = printer.Width(), height = printer.Height();
    m_page.setPageSize(width, height);
    m_page.setScaleSize(printer.ScaleWidth(), printer.ScaleHeight());
    Picture1->resize(pixels(width), pixels(height));
    // Asks for the paper's width plus the vertical bar, because Form_Resize takes the bar's width
    // off again before it decides whether the page must scroll across.
    fitToScreen(int(std::lround(width)) + ScrollBarWidth, int(std::lround(height)));
    // A hidden window hears of its new size only when shown.
    Form_Resize();
    Picture1->update();
}

void frmPrintPreview::fitToScreen(int widthTwips, int heightTwips)
{
    QScreen *screen = this->screen();
    // The main window's screen is preferred, so on several monitors the preview opens where the
    // program is.
    if (Mainmenu *main = m_app.existing<Mainmenu>(); main && main->screen())
        screen = main->screen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The frame's title bar and borders, as the window system last drew them (a guess before).
    QSize frame = frameGeometry().size() - geometry().size();
    if (!isVisible() || frame.height() <= 0)
        frame = QSize(8, 32);
    // resize() sets the inner size, so the frame comes off first: on a 1024 by 768 area with a
    // frame of 8 by 32, the inner size is at most 1016 by 736, and scrolling covers the rest.
    const int w = std::min(twipsToPixels(widthTwips), avail.width() - frame.width());
    const int h = std::min(twipsToPixels(heightTwips), avail.height() - frame.height());
    resize(std::max(w, 1), std::max(h, 1));

    // Centred across the main window, 300 twips below its middle, and kept on the screen.
    QRect over = avail;
    if (Mainmenu *main = m_app.existing<Mainmenu>(); main && main->isVisible())
        over = main->frameGeometry();
    const int outerW = width() + frame.width(), outerH = height() + frame.height();
    int left = over.x() + (over.width() - outerW) / 2;
    int top = over.y() + (over.height() - outerH) / 2 + twipsToPixels(300);
    // std::clamp needs its upper bound no lower than its lower one, hence the inner max for a
    // window larger than the screen, which then starts at the left edge. QRect's right() is the
    // last pixel inside: an area 1024 wide from 0 has right() 1023, so a window 900 wide may start
    // at 124 at most.
    left = std::clamp(left, avail.left(), std::max(avail.left(), avail.right() + 1 - outerW));
    top = std::clamp(top, avail.top(), std::max(avail.top(), avail.bottom() + 1 - outerH));
    move(left, top);
}

void frmPrintPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPrintPreview::Form_Resize()
{
    // The scroll range is how much of the page lies below the window; a page that fits does
    // not scroll.
    // A page wider than the window beside the vertical bar (landscape on a small screen)
    // scrolls across too, so its right-hand columns and header can be seen. Scrolled to the
    // foot, the bar across lies over the paper's bottom margin, where nothing is printed.
    const int barPixels = twipsToPixels(ScrollBarWidth);
    // For example, a page 1000 pixels wide in a window of 900 with a bar of 16 leaves 1000 - 884 =
    // 116 pixels to scroll, kept in twips.
    const int across = std::max(0, pixelsToTwips(Picture1->width() - (width() - barPixels)));
    PassOver([&] { HScroll1.setMin(0); });
    PassOver([&] { HScroll1.setMax(across); });
    PassOver([&] { HScroll1.setValue(0); });
    PassOver([&] { HScroll1.setLargeChange(std::max(1, across)); });
    // A fifth of the range, rounded: 1234 gives 247. The steps are held to at least 1 for a range
    // of 0.
    PassOver([&] { HScroll1.setSmallChange(std::max(1, int(std::lround(across / 5.0)))); });
    // Ends one bar width short of the right edge, where the vertical bar stands.
    HScroll1.Move(0, pixelsToTwips(height()) - ScrollBarWidth, pixelsToTwips(width()) - ScrollBarWidth,
                  ScrollBarWidth);
    HScroll1.setVisible(across > 0);
    const int range = std::max(0, pixelsToTwips(Picture1->height() - height()));
    PassOver([&] { VScroll1.setMin(0); });
    PassOver([&] { VScroll1.setMax(range); });
    PassOver([&] { VScroll1.setValue(0); });
    PassOver([&] { VScroll1.setLargeChange(std::max(1, range)); });
    PassOver([&] { VScroll1.setSmallChange(std::max(1, int(std::lround(range / 5.0)))); });
    VScroll1.Move(pixelsToTwips(width()) - ScrollBarWidth, 0, ScrollBarWidth, pixelsToTwips(height()));
    // Unlike the bar across, this one stays in view when the page fits and is only disabled, so
    // its width is always taken off the room for the page.
    VScroll1.setEnabled(range > 0);
    // Both bars are back at 0, so this returns the picture to its top left corner; a resize does
    // not keep the scroll position.
    VScroll1_Change();
}

void frmPrintPreview::VScroll1_Change()
{
    // move() sets both coordinates at once, so both bars are read here whichever one changed.
    Picture1->move(-twipsToPixels(HScroll1.Value()), -twipsToPixels(VScroll1.Value()));
}

void frmPrintPreview::HScroll1_Change()
{
    VScroll1_Change();
}

bool frmPrintPreview::showPage()
{
    // Emptied so that the answer to the page before cannot be taken for this one's. A window
    // hidden without an answer leaves it empty, which counts as not Next.
    Command1[0]->setTag(QString());
    Picture1->update();
    // The job's hourglass gives way to the arrow while the user looks at the page.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    // Qt stacks override cursors: the arrow goes on top of the hourglass, and the restore below
    // takes off only the arrow. Both depend on the same flag to keep the stack balanced.
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // Must come before show(), as Qt does not apply a change of modality to a window already
    // visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // The window can be destroyed during the wait, so its members are used afterwards only while
    // this pointer still holds.
    const QPointer<frmPrintPreview> self(this);
    if (RunModal(*this, m_app.record<PreviewScript>(), m_loop) && self)
        close();
    if (waiting)
        QApplication::restoreOverrideCursor();
    if (!self)
        return false;
    const bool next = PreviewAnswer() == QLatin1String("0");
    m_page.Cls();
    Picture1->update();
    return next;
}

void frmPrintPreview::setVisible(bool visible)
{
    // hide() arrives here too, so hiding the window by either call ends the modal wait.
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void frmPrintPreview::closeEvent(QCloseEvent *event)
{
    // The close box answers as Cancel; the window stays loaded with its last folder.
    event->ignore();
    Command1_Click(1);
}

void frmPrintPreview::Command1_Click(int index)
{
    Command1[0]->setTag(QString::number(index));
    hide();
}

// Separators go first because taking them out can bring dots together, as "./." becomes "..".
// "../Trips/Right" turns into "..TripsRight", then "TripsRight", and comes back as
// "TripsRight.bmp".
QString frmPrintPreview::defaultBitmapName(const QString &playName)
{
    QString name = playName;
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    while (name.contains(QLatin1String("..")))
        name.replace(QLatin1String(".."), QString());
    // Nor a hidden file.
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.trimmed();
    return name.isEmpty() ? QString() : name + QStringLiteral(".bmp");
}

bool frmPrintPreview::numericExtension(const QString &name)
{
    // "Stats.101" and "Stats.GAM" are refused, "Play.bmp" is not; a name without a dot passes
    // whatever its ending.
    if (!name.contains(QLatin1Char('.')))
        return false;
    const QString last3 = name.right(3);
    return last3 == QLatin1String("GAM") || (!last3.isEmpty() && last3[0] >= QLatin1Char('1') && last3[0] <= QLatin1Char('9'));
}

QString frmPrintPreview::shownPlayName() const
{
    const frmTeamsOpen *team = LiveTeamWindow(m_app);
    const TeamPlaybookView *playbook = team ? team->playbookView() : nullptr;
    return playbook ? playbook->playListText() : QString();
}

void frmPrintPreview::Command2_Click()
{
    ShellState &shell = m_app.record<ShellState>();
    QString folder = BitmapFolder().trimmed();
    if (folder.isEmpty()) {
        // The first save has no remembered folder; without the team files service the App's
        // initial data folder is used.
        const TeamFilesPort *files = m_app.service<TeamFilesPort>();
        folder = FileNames::withSlash(files ? files->DataFolder() : m_app.initialDataFolder())
                 + QStringLiteral("My Graphs");
    }
    // A folder that cannot be made shows up in the dialog.
    QDir().mkpath(folder);

    QString name = defaultBitmapName(shownPlayName());
    // Goes round again only after a refused extension, starting from the name and folder the user
    // last gave.
    for (;;) {
        FileChooserRequest request;
        request.FileName = name;
        request.Folder = folder;
        request.Pattern = QStringLiteral("*.bmp");
        request.Title = QStringLiteral("Save a Copy of the Graph as");
        request.ButtonColor = shell.ColorOption2;
        ShowSaveAsDialog(m_app, request);
        if (request.Cancelled == -1)
            return;
        name = request.FileName;
        folder = request.Folder;
        // The closing slash matters, as the path of a new file is made by plain joining.
        shell.WorkFolder = FileNames::withSlash(folder);
        if (numericExtension(name)) {
            m_app.prompts().msgBox(
                QStringLiteral("You cannot use numeric file extentions or <.GAM> since you could overwrite existing stats"),
                Mb::OK, QStringLiteral("Warning"));
            continue;
        }
        break;
    }
    // Whatever the user typed, the file is a bitmap in the folder chosen.
    const QString stem = defaultBitmapName(name.section(QLatin1Char('.'), 0, 0));
    // Text from the first dot on was dropped, so "Trips.left.png" is saved as "Trips.bmp". A name
    // beginning with a dot has nothing left, and the untouched pattern comes back as "*.bmp"; both
    // are refused.
    if (stem.isEmpty() || stem == QLatin1String("*.bmp")) {
        m_app.prompts().msgBox(QStringLiteral("Please enter a valid file name for saving"));
        return;
    }
    name = stem;
    const QString workFolder = shell.WorkFolder;
    if (FileNames::existsNoCase(workFolder, name)
        && m_app.prompts().msgBox(name + QStringLiteral(" already exists \r\rOK to Replace"), Mb::OKCancel) != Answer::OK)
        return;
    Command2->setTag(workFolder);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage page = pageImage();
    // With nothing drawn, a white page of the picture's size is saved, as the window shows it.
    if (page.isNull()) {
        page = QImage(Picture1->size(), QImage::Format_RGB32);
        page.fill(Qt::white);
    }
    DurableFile out;
    // A file already found there is written under its own path; only an empty result makes a new
    // one.
    QString path = FileNames::find(workFolder, name);
    if (path.isEmpty())
        path = workFolder + name;
    // The bitmap is encoded in memory first, and the chain stops at the first failure, so the file
    // is not opened when the encoding fails.
    if (!page.save(&buffer, "BMP") || !out.open(path) || !out.write(bytes) || !out.commit())
        m_app.prompts().msgBox(QStringLiteral("Problem writing to directory ") + workFolder);
}

PreviewTarget &ThePreview(App &app)
{
    return app.window<frmPrintPreview>();
}
