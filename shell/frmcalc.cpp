/*
 * Lays out the calculator window and turns clicks and typed characters into calls on the
 * arithmetic in m_calc. A typed character is mapped to a key and passed to the same click handler
 * its button uses, so both ways share one path. The number, operator, decimal, percent and clear
 * handlers go through key(), which runs the step, redraws the readout from the App's
 * CalculatorState and returns the focus to pctKeyTrap. The constructor builds the buttons before
 * it calls Form_Load, which writes the decimal sign on one of them. Closing runs Form_Unload,
 * which takes back what Form_Load showed outside the window.
 */
#include "shell/frmcalc.h"

#include "platform/controlnames.h"
#include "platform/dialoglook.h"
#include "platform/runerror.h"
#include "platform/twips.h"
#include "shell/app.h"
#include "shell/calculatorhost.h"
#include "shell/frmstatus.h"
#include "shell/reportrunerror.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QFontMetrics>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {
// The window's face in twips.
constexpr int FaceWidth = 2430;
// Has to hold the exit button below the key rows: its top is 540 + 4 * 465 + 75 = 2475, and with
// its height of 330 it ends at 2805.
constexpr int FaceHeight = 2835;
constexpr int KeySize = 405;
// The step includes the key itself, so 476 - 405 = 71 twips stay free between columns. The fifth
// column ends at 60 + 4 * 476 + 405 = 2369, inside the face's 2430.
constexpr int KeyLeft = 60, KeyStepX = 476;
constexpr int KeyTop = 540, KeyStepY = 465;

// The position is the index cmdOperator_Click receives, and OperatorPlaces follows the same order.
// The first five texts are also passed to the calculator as its operators, so changing a caption
// changes the operator sent.
const char *const OperatorCaptions[] = {"+", "-", "*", "/", "=", "+/-"};

// Where each key of the four rows of five stands: row, column.
struct Place {
    int row, col;
};
// Indexed by the digit. Digit 5 is at row 1, column 1, which placeKey turns into left 60 + 476 =
// 536 and top 540 + 465 = 1005.
constexpr Place NumberPlaces[10] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0},
                                    {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
// Together with the ten digits this leaves four of the twenty cells, which the constructor gives
// to the decimal, percent, C and CE keys.
constexpr Place OperatorPlaces[6] = {{3, 3}, {2, 3}, {1, 3}, {0, 3}, {3, 4}, {3, 1}};

void placeKey(CommandButton &button, Place place)
{
    button.Move(KeyLeft + place.col * KeyStepX, KeyTop + place.row * KeyStepY, KeySize, KeySize);
    // The key trap keeps the keyboard; a click leaves the focus where it was.
    button.widget()->setFocusPolicy(Qt::NoFocus);
}
} // namespace

// pctKeyTrap is declared before the other controls in the class and is therefore built first. The
// others take its widget as their parent, so the declaration order must stay.
frmCalc::frmCalc(App &app)
    : QWidget(nullptr), pctKeyTrap(this), lblReadout(pctKeyTrap.widget()),
      cmdDecimal(pctKeyTrap.widget(), QStringLiteral(".")), cmdPercent(pctKeyTrap.widget(), QStringLiteral("%")),
      cmdCancel(pctKeyTrap.widget(), QStringLiteral("C")), cmdCancelEntry(pctKeyTrap.widget(), QStringLiteral("CE")),
      cmdExit(pctKeyTrap.widget(), QStringLiteral("&Exit Calculator")), m_app(app),
      m_calc(app.record<CalculatorState>())
{
    // A top-level window of its own, a fixed single border, no maximize box.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Calculator"));
    // Wide enough for the title bar to show "Calculator" whole beside its buttons, which cut
    // it to "Cal... tor" on a window of the face's width; the face stands in the middle.
    const int width = std::max(twipsToPixels(FaceWidth), titleBarWidth(*this, windowTitle()));
    setFixedSize(width, twipsToPixels(FaceHeight));

    // Half of any extra window width goes to the left of the face: 600 spare twips move it 300 to
    // the right. The max keeps rounding between pixels and twips from giving a negative left edge.
    pctKeyTrap.Move(std::max(0, pixelsToTwips(width) - FaceWidth) / 2, 0, FaceWidth, FaceHeight);
    pctKeyTrap.widget()->setFocusPolicy(Qt::StrongFocus);
    pctKeyTrap.onKeyPress = [this](int &keyAscii) { pctKeyTrap_KeyPress(keyAscii); };

    lblReadout.Move(60, 60, 2310, 360);
    lblReadout.setAlignment(Label::AlignRight);
    lblReadout.setBorderStyle(1);
    lblReadout.setBackColor(Qt::white);
    lblReadout.setFontSize(9.75);
    lblReadout.setFontBold(true);

    for (int i = 0; i < 10; ++i) {
        cmdNumber[i] = std::make_unique<CommandButton>(pctKeyTrap.widget(), QString::number(i));
        placeKey(*cmdNumber[i], NumberPlaces[i]);
        cmdNumber[i]->onClick = [this, i] { cmdNumber_Click(i); };
    }
    for (int i = 0; i < 6; ++i) {
        cmdOperator[i] = std::make_unique<CommandButton>(pctKeyTrap.widget(), QString::fromLatin1(OperatorCaptions[i]));
        placeKey(*cmdOperator[i], OperatorPlaces[i]);
        cmdOperator[i]->onClick = [this, i] { cmdOperator_Click(i); };
    }
    placeKey(cmdDecimal, {3, 2});
    cmdDecimal.onClick = [this] { cmdDecimal_Click(); };
    placeKey(cmdPercent, {2, 4});
    cmdPercent.onClick = [this] { cmdPercent_Click(); };
    placeKey(cmdCancel, {1, 4});
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    placeKey(cmdCancelEntry, {0, 4});
    cmdCancelEntry.onClick = [this] { cmdCancelEntry_Click(); };

    cmdExit.Move(60, KeyTop + 4 * KeyStepY + 75, 2310, 330);
    cmdExit.widget()->setFocusPolicy(Qt::NoFocus);
    cmdExit.onClick = [this] { cmdExit_Click(); };

    // Enter is "=" both as the default button and through the key map. Esc is the key map's
    // "C"; the window closes by its button, its close box or Ctrl+F4.
    cmdOperator[4]->setDefault(true);
    auto *closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    nameControls({NAMED(pctKeyTrap), NAMED(lblReadout), NAMED(cmdNumber), NAMED(cmdOperator), NAMED(cmdDecimal),
                  NAMED(cmdPercent), NAMED(cmdCancel), NAMED(cmdCancelEntry), NAMED(cmdExit)});

    Form_Load();
}

frmCalc::~frmCalc() = default;

void frmCalc::Form_Load()
{
    // The calculator and the key's caption get the same sign, so the key shows what the readout
    // will contain. It replaces the "." the button was built with.
    const QString sign = Calculator::decimalSignFor(QLocale());
    m_calc.load(sign);
    cmdDecimal.setCaption(sign);
    showReadout();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    SetGeneralStatusLine(m_app, QStringLiteral("To exit calculator click on the small square or hit <ctrl><F4>"));
    if (CalculatorHost *host = m_app.service<CalculatorHost>())
        host->setOpenFormsEntry(4, true);
}

void frmCalc::Form_Unload()
{
    if (CalculatorHost *host = m_app.service<CalculatorHost>())
        host->setOpenFormsEntry(4, false);
    SetGeneralStatusLine(m_app, QString());
}

void frmCalc::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmCalc::showReadout()
{
    const QString text = m_app.record<CalculatorState>().display;
    QWidget *shown = lblReadout.widget();
    const int room = shown->contentsRect().width() - 4;
    double size = 9.75;
    // Tries 9.75, 9, 8.25 and so on in steps of 0.75 until the text fits. At 6 points the loop
    // ends whether it fits or not, so a very long number cannot keep it running.
    for (;;) {
        QFont font = shown->font();
        font.setPointSizeF(size);
        if (size <= 6 || QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
        size -= 0.75;
    }
    lblReadout.setFontSize(size);
    lblReadout.setCaption(text);
}

template <class F> void frmCalc::key(F &&action)
{
    // The readout is redrawn after the guarded step, so it shows the state that step left behind.
    // The focus is moved only while the key trap is visible.
    guardedRun(m_app, action);
    showReadout();
    if (pctKeyTrap.widget()->isVisible())
        pctKeyTrap.SetFocus();
}

void frmCalc::cmdNumber_Click(int index)
{
    key([&] { m_calc.digit(index); });
}

void frmCalc::cmdOperator_Click(int index)
{
    key([&] {
        // The sign key acts on the number shown and is no operator for the calculator, so its
        // caption must not reach operatorKey.
        if (index == 5) {
            m_calc.changeSign();
            return;
        }
        if (m_calc.operatorKey(QString::fromLatin1(OperatorCaptions[index])) == Calculator::Outcome::DivideByZero)
            m_app.prompts().msgBox(QStringLiteral("Can't divide by zero"), Mb::OK, QStringLiteral("Calculator"));
    });
}

void frmCalc::cmdDecimal_Click()
{
    key([&] { m_calc.decimal(); });
}

void frmCalc::cmdPercent_Click()
{
    key([&] { m_calc.percent(); });
}

void frmCalc::cmdCancel_Click()
{
    key([&] { m_calc.clear(); });
}

void frmCalc::cmdCancelEntry_Click()
{
    key([&] { m_calc.clearEntry(); });
}

void frmCalc::cmdExit_Click()
{
    close();
}

void frmCalc::pctKeyTrap_KeyPress(int &keyAscii)
{
    const Calculator::KeyAction action = Calculator::keyFor(keyAscii);
    // Cleared only after keyFor has read it, so that the character counts as used up here.
    keyAscii = 0;
    switch (action.kind) {
    case Calculator::KeyAction::Digit: cmdNumber_Click(action.digit); break;
    case Calculator::KeyAction::Decimal: cmdDecimal_Click(); break;
    case Calculator::KeyAction::Operator: {
        // Repeats the first five OperatorCaptions in the same order, because the position found
        // becomes the button index: "*" gives 2.
        static const QStringList ops{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                     QStringLiteral("/"), QStringLiteral("=")};
        cmdOperator_Click(int(ops.indexOf(action.op)));
        break;
    }
    case Calculator::KeyAction::Percent: cmdPercent_Click(); break;
    case Calculator::KeyAction::Clear: cmdCancel_Click(); break;
    case Calculator::KeyAction::ClearEntry: cmdCancelEntry_Click(); break;
    case Calculator::KeyAction::Beep: m_app.prompts().beep(); break;
    }
}
