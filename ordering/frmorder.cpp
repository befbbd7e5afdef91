/*
 * Runs the order form: the customer fills in the fields, picks an edition and a quantity, sees the
 * price worked out and prints a mail-in sheet. Changes of quantity, state or edition all lead to
 * txtQuantity_Change, which fills the price labels and notes the quantity they stand for; printing
 * is refused unless that matches the field. Form_Load fills the controls from the order file and
 * Form_Unload writes them back once. Events still run while a sheet prints, so m_printing holds
 * off a close or a second print, and m_closeHeld remembers the close until printing has ended.
 */
#include "ordering/frmorder.h"

#include "platform/controlnames.h"
#include "platform/modalrun.h"
#include "platform/numtext.h"
#include "platform/tabkeys.h"
#include "platform/twips.h"
#include "platform/waitpointer.h"
#include "shell/app.h"
#include "shell/frmstatus.h"
#include "shell/mainmenu.h"
#include "shell/printer.h"
#include "shell/reportrunerror.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {

const QColor DarkRed(0x80, 0x00, 0x00);
const QColor DarkBlue(0x00, 0x00, 0x80);

// The form's face inside its frame and caption bar, in twips.
constexpr int FaceWidth = frmOrder::FormWidth - 90;
constexpr int FaceHeight = frmOrder::FormHeight - 390;

// The left half's column and the price panel's place.
constexpr int FieldLeft = 120;
constexpr int FieldWidth = 4500;
// The left column ends at 120 + 4500 = 4620, which leaves 135 twips before the panel; widening the
// column means moving the panel.
constexpr int PanelLeft = 4755;
constexpr int PanelWidth = 4215;

// The order file keeps the chosen text, not its place in the list, so reordering these does not
// disturb a stored order. Names that occur twice, such as "College", cannot be told apart once
// stored.
const char *const PlayLevels[20] = {"Little League", "High School", "College", "Semi Pro", "Pro",
                                    "Little League", "High School", "College", "USSA", "ASA",
                                    "Senior", "Men's 18+", "Men's 35+", "Men's 50+", "Men's 60+",
                                    "Woman's 18+", "Woman's 35+", "Woman's 50+", "Co-Ed", "Other (type in)"};

// The place in this array is the index of the tick in Check3D1. showFeatureTicks relies on the
// last two being the playbook (8) and live scoring (9).
const char *const FeatureCaptions[10] = {"Special Teams", "Penalities", "Offensive", "Defensive",
                                         "Pie Charting", "Career Stats", "League Import", "HTML Export",
                                         "Animated Playbook", "Live Game Scoring"};

QString zeroMessage() { return QStringLiteral("Value entered is not greater than zero"); }

// The accepted ways of paying: four cards and a cheque, drawn so that no picture file is needed.
QImage paymentMethods()
{
    QImage image(twipsToPixels(4650), twipsToPixels(570), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = image.height() - 4;
    // At 15 twips to the pixel the image is 310 by 38, so h is 34 and w is 54. Four cards with
    // their gaps bring x to 252, and the cheque takes the remaining 54 pixels before the right
    // margin.
    const int w = h * 8 / 5;
    const QColor cards[4] = {QColor(0x1a, 0x1f, 0x71), QColor(0xeb, 0x00, 0x1b), QColor(0x2e, 0x77, 0xbb),
                             QColor(0xf7, 0x98, 0x1d)};
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(8, h / 3));
    font.setBold(true);
    p.setFont(font);
    int x = 4;
    for (int k = 0; k < 4; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(cards[k]);
        p.drawRoundedRect(QRect(x, 2, w, h), 4, 4);
        p.setBrush(QColor(0xe8, 0xc8, 0x60));
        p.drawRect(QRect(x + w / 8, 2 + h / 3, w / 5, h / 4));
        p.setPen(Qt::white);
        p.drawText(QRect(x, 2 + h / 2, w - 4, h / 2), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("CARD"));
        x += w + 8;
    }
    const QRect cheque(x, 2, image.width() - x - 4, h);
    p.setPen(QColor(0x40, 0x60, 0x40));
    p.setBrush(QColor(0xe6, 0xf2, 0xe0));
    p.drawRect(cheque);
    p.drawLine(cheque.left() + 8, cheque.bottom() - h / 4, cheque.right() - 8, cheque.bottom() - h / 4);
    p.drawText(cheque.adjusted(8, 0, -8, -h / 3), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CHECK"));
    return image;
}

} // namespace

// Members are constructed in the order of their declaration, not of this list, so pctOrder,
// fraDiscount and panelAddress must be declared ahead of the controls that take their widgets as
// parent.
frmOrder::frmOrder(App &app)
    : QWidget(nullptr),
      txtName(this),
      txtAddress(this),
      txtCity(this),
      txtState(this),
      txtZip(this),
      txtPhone(this),
      Combo1(this),
      fraVersion(this, QStringLiteral("Version")),
      Image2(this),
      cmdPrint(this, QStringLiteral("&Print")),
      cmdCancel(this, QStringLiteral("&Cancel")),
      cmdComments(this, QStringLiteral(" &Add Comments")),
      cmdSupportLine(this, QStringLiteral("&Support Line")),
      frmDisk(this, QStringLiteral("Disk Type")),
      Frame3D3(this, QStringLiteral("Operating System")),
      pctOrder(this),
      txtQuantity(pctOrder.widget()),
      fraDiscount(pctOrder.widget(), QStringLiteral("Discount")),
      lblPrice(pctOrder.widget(), QStringLiteral("0")),
      lblSubTotal(pctOrder.widget(), QStringLiteral("0")),
      lblPercent(fraDiscount.widget(), QStringLiteral("0")),
      lblDiscount(fraDiscount.widget(), QStringLiteral("0")),
      lblShipping(pctOrder.widget(), QStringLiteral("0")),
      lblTax(pctOrder.widget(), QStringLiteral("0")),
      lblTotal(pctOrder.widget(), QStringLiteral("0")),
      panelAddress(pctOrder.widget()),
      addressLines(panelAddress.widget()),
      fraFeatures(pctOrder.widget(), QStringLiteral("Feature Summary")),
      Label6(pctOrder.widget()),
      lblComments(this, QStringLiteral("Enter any questions / comments:")),
      Text1(this, true),
      m_app(app)
{
    setWindowTitle(QStringLiteral("Brindlecap Order and Registration Form"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(FaceWidth), twipsToPixels(FaceHeight));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Has to come before build(), which takes the edition captions and the other-products line
    // from it; Form_Load takes the seller's address.
    m_contact = SellerContact::read(m_app.settings());

    build();
    // build() creates the option buttons and the ticks, so wiring and naming them can only follow
    // it. Form_Load comes last, since the values it sets are meant to reach the handlers wired
    // here.
    wire();
    nameControls({NAMED(txtName), NAMED(txtAddress), NAMED(txtCity), NAMED(txtState), NAMED(txtZip),
                  NAMED(txtPhone), NAMED(Combo1), NAMED(fraVersion), NAMED(chkPlayer), NAMED(Image2),
                  NAMED(cmdPrint), NAMED(cmdCancel), NAMED(cmdComments), NAMED(cmdSupportLine), NAMED(frmDisk),
                  NAMED(chkDiskType), NAMED(Frame3D3), NAMED(Option3D1), NAMED(pctOrder), NAMED(txtQuantity),
                  NAMED(lblPrice), NAMED(lblSubTotal), NAMED(lblPercent), NAMED(lblDiscount), NAMED(lblShipping),
                  NAMED(lblTax), NAMED(lblTotal), NAMED(fraDiscount), NAMED(panelAddress), NAMED(addressLines),
                  NAMED(fraFeatures),
                  NAMED(Check3D1), NAMED(Label6), NAMED(lblComments), NAMED(Text1)});
    Form_Load();
}

// A form destroyed while it is shown modally ends its own loop, so that showModal does not go on
// waiting for a window that is gone.
frmOrder::~frmOrder()
{
    if (m_loop)
        m_loop->quit();
}

// ---------------------------------------------------------------- the controls

Label &frmOrder::caption(QWidget *parent, const QString &text, int left, int top, int width, int alignment)
{
    // Each label is held by its own pointer, so the reference returned stays good when the vector
    // grows; the form owns the labels until it is destroyed.
    m_captions.push_back(std::make_unique<Label>(parent, text));
    Label &label = *m_captions.back();
    label.Move(left, top, width, 210);
    label.setAlignment(alignment);
    return label;
}

// Stacks a caption 210 twips high, a sunken well below it and the field 30 twips inside the well
// on each side. For the name at top 60, the well starts at 270 and the field at 300. The height
// given is that of the well.
void frmOrder::fieldAt(Control &field, const QString &text, int left, int top, int width, int height)
{
    caption(this, text, left, top, width);
    m_wells.push_back(std::make_unique<Panel>(this));
    Panel &well = *m_wells.back();
    well.setBevelOuter(Panel::Inset);
    well.Move(left, top + 210, width, height);
    // The well is created after the field, and Qt puts a newer sibling on top; without this it
    // would cover the field and take its clicks.
    well.widget()->lower();
    field.Move(left + 30, top + 240, width - 60, height - 60);
    // The well already draws the border, so a line edit's own frame would show as a second one.
    // Controls that are not line edits are left as they are.
    if (auto *edit = qobject_cast<QLineEdit *>(field.widget()))
        edit->setFrame(false);
}

void frmOrder::build()
{
    // The customer's fields, in the order of the Enter chain.
    constexpr int row = 540;
    // y is the running top of the left column, and each block adds its height and gap. The rows
    // start at 60, 600, 1140 and 1680, the edition frame at 2310, the payment picture at 3420 and
    // the buttons at 4080, so a taller block pushes down what follows it.
    int y = 60;
    fieldAt(txtName, QStringLiteral("Name"), FieldLeft, y, FieldWidth);
    y += row;
    fieldAt(txtAddress, QStringLiteral("Address"), FieldLeft, y, FieldWidth);
    y += row;
    fieldAt(txtCity, QStringLiteral("City"), FieldLeft, y, 2340);
    // City, state and zip share one row with 90 twips between them: the city ends at 2340 and the
    // state starts at 2430, ends at 3120, and the zip code starts at 3210.
    fieldAt(txtState, QStringLiteral("State"), FieldLeft + 2430, y, 690);
    fieldAt(txtZip, QStringLiteral("Zip Code"), FieldLeft + 3210, y, FieldWidth - 3210);
    y += row;
    fieldAt(txtPhone, QStringLiteral("Phone"), FieldLeft, y, 2100);
    caption(this, QStringLiteral("Play Level"), FieldLeft + 2190, y, FieldWidth - 2190);
    Combo1.Move(FieldLeft + 2190, y + 210, FieldWidth - 2190, 315);
    for (const char *level : PlayLevels)
        Combo1.AddItem(QLatin1String(level));
    y += row + 90;

    // Top to bottom by rising price.
    fraVersion.Move(FieldLeft, y, FieldWidth, 1020);
    for (int k = 0; k < 3; ++k)
        chkPlayer[size_t(k)] = std::make_unique<OptionButton>(fraVersion.widget(), &editionGroup,
                                                               m_contact.EditionCaptions[size_t(k)]);
    // Only the places are shuffled: edition 2 stands in the middle and edition 1 at the bottom.
    // The index itself must stay, because the price, the feature ticks and the number in the order
    // file all go by it.
    const int order[3] = {0, 2, 1};
    for (int k = 0; k < 3; ++k)
        chkPlayer[size_t(order[k])]->Move(180, 240 + k * 240, FieldWidth - 360, 240);
    // The first edition is chosen until order.inf names another, so the form never prices an
    // order of no edition at all.
    chkPlayer[0]->setValueQuiet(true);
    // The click handlers are not wired yet, so the price, its label and the tab stop are set here
    // by hand; buildPricePanel sets the ticks.
    m_unitCents = OrderPrice::unitPriceCents(0);
    lblPrice.setCaption(OrderPrice::formatDollars(m_unitCents));
    editionTabStop();
    y += 1020 + 90;

    Image2.Move(FieldLeft, y, 4650 - 150, 570);
    Image2.setStretch(true);
    Image2.setPicture(paymentMethods());
    y += 570 + 90;

    CommandButton *buttons[4] = {&cmdPrint, &cmdCancel, &cmdComments, &cmdSupportLine};
    const int widths[4] = {900, 900, 1320, 1200};
    for (int k = 0, x = FieldLeft; k < 4; x += widths[k] + 60, ++k) {
        buttons[k]->Move(x, y, widths[k], 375);
        buttons[k]->setFontBold(false);
    }
    // The button that answers Esc is this one, so Esc swaps the comments and the price panel
    // rather than closing the form.
    cmdComments.setCancel(true);

    // Stored and printed, never shown.
    frmDisk.Move(FieldLeft, 0, 1200, 700);
    // Hiding the frame hides the buttons in it as well, yet they keep their values for
    // fieldsForFile and orderSheet to read.
    frmDisk.setVisible(false);
    chkDiskType[0] = std::make_unique<OptionButton>(frmDisk.widget(), &diskGroup, QStringLiteral("3 .5"));
    chkDiskType[1] = std::make_unique<OptionButton>(frmDisk.widget(), &diskGroup, QStringLiteral("5.25"));
    Frame3D3.Move(FieldLeft, 0, 1200, 700);
    Frame3D3.setVisible(false);
    Option3D1[0] = std::make_unique<OptionButton>(Frame3D3.widget(), &systemGroup, QStringLiteral("DOS"));
    Option3D1[1] = std::make_unique<OptionButton>(Frame3D3.widget(), &systemGroup, QStringLiteral("Windows"));
    for (int k = 0; k < 2; ++k) {
        chkDiskType[size_t(k)]->Move(120, 210 + k * 240, 960, 240);
        Option3D1[size_t(k)]->Move(120, 210 + k * 240, 960, 240);
    }

    // Must follow the creation of the edition buttons, as it ends up in showFeatureTicks, which
    // looks at them.
    buildPricePanel();

    // The comments take the price panel's place.
    lblComments.Move(PanelLeft, 60, PanelWidth, 240);
    Text1.Move(PanelLeft, 300, PanelWidth, FaceHeight - 360);
    Text1.setScrollBars(TextBox::Vertical);
    lblComments.setVisible(false);
    Text1.setVisible(false);
}

void frmOrder::buildPricePanel()
{
    pctOrder.Move(PanelLeft, 30, PanelWidth, FaceHeight - 60);
    pctOrder.setBorderStyle(1);
    pctOrder.setBackColor(Qt::white);
    QWidget *panel = pctOrder.widget();

    // Captions on the left, amounts right-aligned in the middle, the signs after them.
    constexpr int captionLeft = 120, amountLeft = 2100, amountWidth = 1500, signLeft = 3690;
    // Lays out one line of the price panel: caption, amount and, unless it is empty, a sign. It
    // uses panel coordinates, so the lines inside the discount frame are placed separately.
    const auto amountRow = [&](Label &amount, const QString &text, int top, const QString &sign) {
        caption(panel, text, captionLeft, top, amountLeft - captionLeft);
        amount.Move(amountLeft, top, amountWidth, 210);
        amount.setAlignment(Label::AlignRight);
        if (!sign.isEmpty())
            caption(panel, sign, signLeft, top, 300);
    };
    caption(panel, QStringLiteral("Quantity "), captionLeft, 120, amountLeft - captionLeft);
    txtQuantity.Move(amountLeft + 600, 75, amountWidth - 600, 285);
    txtQuantity.setAlignment(TextBox::AlignCenter);
    txtQuantity.setText(QStringLiteral("1"));
    caption(panel, QStringLiteral("x"), signLeft, 120, 300);
    amountRow(lblPrice, QStringLiteral("Unit Price"), 435, QStringLiteral("="));
    amountRow(lblSubTotal, QStringLiteral("Net Price"), 690, QString());

    fraDiscount.Move(60, 930, PanelWidth - 180, 810);
    QWidget *discount = fraDiscount.widget();
    caption(discount, QStringLiteral("Qty"), 120, 210, 900);
    caption(discount, QStringLiteral("Discount"), 1020, 210, 900);
    // This table is plain text. The percentage applied comes from OrderPrice::compute, so a change
    // of the rates has to be made in both places.
    caption(discount, QStringLiteral("  2 -  9     25%"), 120, 405, 1800);
    caption(discount, QStringLiteral("10 -  UP  50%"), 120, 585, 1800);
    // The discount frame starts 60 twips into the panel, so 60 is taken off to keep the column: 60
    // + 2040 = 2100, where the other amounts begin.
    lblPercent.Move(amountLeft - 60, 300, amountWidth, 210);
    lblPercent.setAlignment(Label::AlignRight);
    caption(discount, QStringLiteral("-"), signLeft - 60, 300, 240);
    lblDiscount.Move(amountLeft - 60, 540, amountWidth, 210);
    lblDiscount.setAlignment(Label::AlignRight);
    lblDiscount.setForeColor(DarkRed);

    amountRow(lblShipping, QStringLiteral("Shipping and Handling"), 1815, QString());
    amountRow(lblTax, QStringLiteral("Sales Tax "), 2070, QString());
    caption(panel, QStringLiteral("TOTAL"), captionLeft, 2340, amountLeft - captionLeft).setForeColor(DarkBlue);
    lblTotal.Move(amountLeft - 300, 2310, amountWidth + 300, 270);
    lblTotal.setAlignment(Label::AlignRight);
    lblTotal.setFontSize(9.75);
    lblTotal.setFontBold(true);
    lblTotal.setForeColor(DarkBlue);

    panelAddress.Move(120, 2640, PanelWidth - 240, 660);
    panelAddress.setBevelOuter(Panel::Inset);
    addressLines.Move(30, 15, PanelWidth - 300, 630);
    addressLines.setAlignment(Label::AlignCenter);

    fraFeatures.Move(60, 3330, PanelWidth - 180, 1320);
    const int column[10] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    // Ticks 8 and 9 trade rows, which puts live scoring above the playbook on the screen while
    // their indices stay as showFeatureTicks expects.
    const int place[10] = {0, 1, 2, 3, 4, 0, 1, 2, 4, 3};
    for (int k = 0; k < 10; ++k) {
        Check3D1[size_t(k)] = std::make_unique<CheckBox>(fraFeatures.widget(), QLatin1String(FeatureCaptions[k]));
        Check3D1[size_t(k)]->Move(120 + column[k] * 1950, 210 + place[k] * 210, 1890, 210);
    }
    showFeatureTicks();
    Label6.Move(60, 4680, PanelWidth - 180, 240);
    Label6.setAlignment(Label::AlignCenter);
    Label6.setFontSize(7.5);
    Label6.setCaption(m_contact.OtherProductsLine);
}

// A null control is allowed and does nothing: the group's chosen() can give none, and the Enter
// chain passes its answer straight in.
void frmOrder::focus(Control *control)
{
    if (control)
        PassOver([control] { control->SetFocus(); });
}

// The target is a function, not a control, because for the option groups it is known only when
// Enter is pressed. Setting the key to 0 uses it up. This fills the control's single onKeyPress,
// so a control that needs other key handling must treat Enter itself, as txtState does.
void frmOrder::enterMovesTo(Control &from, std::function<Control *()> next)
{
    from.onKeyPress = [this, next](int &keyAscii) {
        if (keyAscii != KeyCode::Return)
            return;
        keyAscii = 0;
        focus(next());
    };
}

void frmOrder::wire()
{
    // Asks the group at the moment of the key press, so Enter lands on whichever button is chosen
    // then.
    const auto chosen = [](OptionGroup &group) -> Control * { return group.chosen(); };
    enterMovesTo(txtName, [this] { return &txtAddress; });
    enterMovesTo(txtAddress, [this] { return &txtCity; });
    enterMovesTo(txtCity, [this] { return &txtState; });
    enterMovesTo(txtZip, [this] { return &txtPhone; });
    enterMovesTo(txtPhone, [this] { return &Combo1; });
    // The disk type that would come next is never shown: on to the edition.
    enterMovesTo(Combo1, [this, chosen] { return chosen(editionGroup); });
    enterMovesTo(txtQuantity, [this] { return &cmdPrint; });
    for (int k = 0; k < 3; ++k) {
        enterMovesTo(*chkPlayer[size_t(k)], [this] { return &txtQuantity; });
        chkPlayer[size_t(k)]->onClick = [this, k] { chkPlayer_Click(k); };
    }
    for (int k = 0; k < 2; ++k) {
        enterMovesTo(*chkDiskType[size_t(k)], [this, chosen] { return chosen(systemGroup); });
        enterMovesTo(*Option3D1[size_t(k)], [this, chosen] { return chosen(editionGroup); });
        chkDiskType[size_t(k)]->onClick = [this, k] { chkDiskType_Click(k); };
    }
    for (int k = 0; k < 10; ++k) {
        Check3D1[size_t(k)]->onGotFocus = [this, k] { Check3D1_GotFocus(k); };
        // The ticks show the edition; a click on one changes nothing.
        Check3D1[size_t(k)]->onClick = [this] { showFeatureTicks(); };
    }

    // The state field is left out of the Enter chain above because this handler both filters the
    // letters and moves on to the zip code.
    txtState.onKeyPress = [this](int &keyAscii) { txtState_KeyPress(keyAscii); };
    txtState.onChange = [this] { txtState_Change(); };
    txtQuantity.onChange = [this] { txtQuantity_Change(); };
    cmdComments.onClick = [this] { cmdComments_Click(); };
    Image2.onClick = [this] { Image2_Click(); };
    cmdSupportLine.onClick = [this] { cmdSupportLine_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
    cmdPrint.onClick = [this] { cmdPrint_Click(); };
    // Enter on a focused button presses it: the Enter chain ends on Print, so an order is filled
    // in and printed with the Enter key alone.
    const std::pair<CommandButton *, void (frmOrder::*)()> buttons[] = {
        {&cmdPrint, &frmOrder::cmdPrint_Click},
        {&cmdCancel, &frmOrder::cmdCancel_Click},
        {&cmdComments, &frmOrder::cmdComments_Click},
        {&cmdSupportLine, &frmOrder::cmdSupportLine_Click}};
    for (const auto &[button, handler] : buttons)
        button->onKeyPress = [this, handler](int &keyAscii) {
            if (keyAscii != KeyCode::Return)
                return;
            // Used up before the handler runs: keyAscii refers to the caller's variable, and a
            // handler such as Print runs events during which the form may go away.
            keyAscii = 0;
            (this->*handler)();
        };

    // Tab follows the Enter chain, then the price panel and the buttons.
    QWidget *chain[] = {txtName.widget(), txtAddress.widget(), txtCity.widget(), txtState.widget(),
                        txtZip.widget(), txtPhone.widget(), Combo1.widget(), chkPlayer[0]->widget(), chkPlayer[2]->widget(),
                        chkPlayer[1]->widget(), txtQuantity.widget(), cmdPrint.widget(), cmdCancel.widget(), cmdComments.widget(),
                        cmdSupportLine.widget(), Check3D1[0]->widget(), Text1.widget()};
    // The editions are listed in their order on the screen, 0, 2, 1, and of the ten ticks only the
    // first is named.
    setTabChain(chain);
}

// ---------------------------------------------------------------- loading and unloading

void frmOrder::Form_Load()
{
    // Setting the edition or the state prices the order at once, with the quantity from the file.
    // While this is true, a bad stored quantity brings up no message.
    m_loading = true;
    OrderFormRead read;
    try {
        // Centred across the main window, 1130 twips below its top, kept on the screen.
        if (Mainmenu *main = m_app.existing<Mainmenu>()) {
            const QRect over = main->frameGeometry();
            QPoint place(over.x() + (over.width() - twipsToPixels(FormWidth)) / 2, over.y() + twipsToPixels(1130));
            if (QScreen *s = main->screen()) {
                const QRect avail = s->availableGeometry();
                // std::clamp needs its upper limit at or above the lower one. On a screen narrower
                // than the form, right minus width falls below left; std::max then pins the form
                // to the left edge, and the next line does the same for the top.
                place.setX(std::clamp(place.x(), avail.left(), std::max(avail.left(), avail.right() - width())));
                place.setY(std::clamp(place.y(), avail.top(), std::max(avail.top(), avail.bottom() - height())));
            }
            move(place);
        }
        addressLines.setCaption(Asker::programName() + QLatin1Char('\n') + m_contact.SellerAddress[0]
                                + QLatin1Char('\n') + m_contact.SellerAddress[1]);
        read = OrderFormFile::read(QDir(m_app.launchFolder()).filePath(OrderFormFile::fileName()));
    } catch (const RunError &) {
        read = OrderFormFile::read(QString());
    }
    const OrderFormFields &f = read.fields;
    PassOver([&] {
        txtName.setText(f.name);
        txtAddress.setText(f.address);
        txtCity.setText(f.city);
        txtZip.setText(f.zip);
        txtPhone.setText(f.phone);
        // The form opens with one copy whatever the file says (below).
        txtQuantity.setTextQuiet(f.quantity);
    });
    PassOver([&] { chkDiskType[OrderFormFile::firstDiskType(f.diskType) ? 0 : 1]->setValue(true); });
    // The second system is chosen whatever the file holds; the stored operating system is not read
    // back here.
    PassOver([&] { Option3D1[1]->setValue(true); });
    PassOver([&] {
        // The file counts editions from 1, the buttons from 0, so "3" selects chkPlayer[2]. Any
        // other text gives -1 and leaves the first edition, chosen in build(), in place.
        const int edition = f.edition == QLatin1String("1")   ? 0
                            : f.edition == QLatin1String("2") ? 1
                            : f.edition == QLatin1String("3") ? 2
                                                              : -1;
        if (edition >= 0)
            chkPlayer[size_t(edition)]->setValue(true);
    });
    PassOver([&] { txtState.setText(f.state); });
    PassOver([&] { Text1.setText(f.comments); });
    PassOver([&] {
        SetGeneralStatusLine(m_app, QStringLiteral("Use the <Tab> key or the mouse to move between fields"));
    });
    // Cleared before the quantity is set to "1", so from here on the quantity is checked with its
    // messages as when the user types.
    m_loading = false;
    PassOver([&] { txtQuantity.setText(QStringLiteral("1")); });
    PassOver([&] { Combo1.setText(f.playLevel); });
    PassOver([&] {
        if (Mainmenu *main = m_app.existing<Mainmenu>())
            main->menuChangeWindow[6]->setVisible(true);
    });
    // Prices the order once more with all fields in place, whatever the steps above set off, so
    // that the labels and m_computedQuantity agree when the form appears.
    PassOver([&] { txtQuantity_Change(); });
}

// Must write the forms that Form_Load understands: the edition as its index plus one, the disk
// type as the truth value of the first button. With no button of a group chosen, the edition or
// system is left as an empty text.
OrderFormFields frmOrder::fieldsForFile() const
{
    OrderFormFields f;
    f.name = txtName.Text();
    f.address = txtAddress.Text();
    f.city = txtCity.Text();
    f.state = txtState.Text();
    f.zip = txtZip.Text();
    f.phone = txtPhone.Text();
    f.quantity = txtQuantity.Text();
    f.operatingSystem = Option3D1[1]->Value()   ? QStringLiteral("2")
                        : Option3D1[0]->Value() ? QStringLiteral("1")
                                                : QString();
    f.edition = chkPlayer[2]->Value()   ? QStringLiteral("3")
                : chkPlayer[1]->Value() ? QStringLiteral("2")
                : chkPlayer[0]->Value() ? QStringLiteral("1")
                                        : QString();
    f.diskType = NumText::BoolText(chkDiskType[0]->Value());
    f.playLevel = Combo1.Text();
    f.comments = Text1.Text();
    return f;
}

void frmOrder::Form_Unload()
{
    // More than one way of closing leads here: Cancel calls it and hides the form, and a later
    // close() comes back through closeEvent. The flag has the file written and the menu entry
    // hidden just once.
    if (m_unloaded)
        return;
    // Set before the writing, since reporting a failed write can show a message, and a close
    // arriving meanwhile must not start a second one.
    m_unloaded = true;
    const FileStatus written =
        OrderFormFile::write(QDir(m_app.launchFolder()).filePath(OrderFormFile::fileName()), fieldsForFile());
    // A failed write is reported but does not keep the form open; the status line and the menu are
    // still put back.
    if (!written)
        ReportRunError(m_app, written.number);
    SetGeneralStatusLine(m_app, QStringLiteral("Please make a selection using mouse or by pressing the <ALT> key"));
    if (Mainmenu *main = m_app.existing<Mainmenu>())
        main->menuChangeWindow[6]->setVisible(false);
}

// Deletes the form, so the caller must not touch it afterwards, and it must have been made with
// new. The delete happens even while a sheet prints, when closeEvent refuses the close; the print
// code watches for that with a QPointer.
void frmOrder::unload()
{
    Form_Unload();
    close();
    delete this;
}

void frmOrder::showModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    focus(&txtName);
    // Waits here until m_loop is quit, by hiding the form or by destroying it. close() uses the
    // form, so a true result must mean that the form still exists.
    if (RunModal(*this, m_app.record<OrderScript>(), m_loop))
        close();
}

void frmOrder::restore()
{
    showNormal();
    raise();
    activateWindow();
}

// hide() arrives here as setVisible(false), so hiding the form is enough to end the modal wait.
// The loop is quit only after the window has been hidden.
void frmOrder::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_loop)
        m_loop->quit();
}

void frmOrder::closeEvent(QCloseEvent *event)
{
    // The sheet being drawn reads this form; it closes once the print has ended.
    if (m_printing) {
        m_closeHeld = true;
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

// ---------------------------------------------------------------- the order

bool frmOrder::quantityComputed() const
{
    // Compared as text, so the amounts count only for exactly what stands in the field. After
    // pricing 5 and clearing the field, m_computedQuantity is still 5 but the text is empty, and
    // the answer is false.
    return m_computedQuantity > 0 && txtQuantity.Text() == QString::number(m_computedQuantity);
}

void frmOrder::txtQuantity_Change()
{
    using Kind = OrderPrice::QuantityReading::Kind;
    const OrderPrice::QuantityReading reading = OrderPrice::readQuantity(txtQuantity.Text());
    // An emptied field is normal in the middle of typing, so there is no message and the old
    // amounts stay on show; quantityComputed() then keeps them from being printed.
    if (reading.kind == Kind::Empty)
        return;
    if (!reading.rewritten.isEmpty() && reading.rewritten != txtQuantity.Text()) {
        // Set quietly, because a normal change would call this handler again from within itself.
        // Replacing the text moves the caret, so it is put back at the end, where typing goes on.
        txtQuantity.setTextQuiet(reading.rewritten);
        txtQuantity.setSelStart(int(reading.rewritten.size()));
    }
    if (reading.kind != Kind::Whole) {
        // Zero marks the amounts on show as not belonging to the field, which blocks printing. It
        // is set before the message, so it already holds while the box is open.
        m_computedQuantity = 0;
        if (!m_loading)
            m_app.prompts().msgBox(reading.kind == Kind::TooLarge
                                       ? QStringLiteral("The quantity entered is too large for an order")
                                       : zeroMessage());
        return;
    }
    // The state is read afresh each time, as it decides whether tax is added. When no amounts come
    // back, the labels keep their old figures without a message, and the zero set below blocks
    // printing.
    const auto amounts = OrderPrice::compute(m_unitCents, reading.quantity, OrderPrice::isTaxedState(txtState.Text()));
    if (!amounts) {
        m_computedQuantity = 0;
        return;
    }
    lblPercent.setCaption(QLatin1Char('%') + QString::number(amounts->ratePercent));
    lblDiscount.setCaption(OrderPrice::formatDollars(amounts->discount));
    lblSubTotal.setCaption(OrderPrice::formatDollars(amounts->net));
    lblTax.setCaption(OrderPrice::formatDollars(amounts->tax));
    lblShipping.setCaption(OrderPrice::formatDollars(amounts->shipping));
    lblTotal.setCaption(OrderPrice::formatDollars(amounts->total));
    // Set last, when the labels it vouches for are all filled. From here quantityComputed() is
    // true as long as the text stays the same.
    m_computedQuantity = amounts->quantity;
}

// The tax depends on the state, so a change of state prices the whole order again through the
// quantity.
void frmOrder::txtState_Change()
{
    txtQuantity_Change();
}

void frmOrder::txtState_KeyPress(int &keyAscii)
{
    // Deleting keys pass untouched; the letter test below would refuse them.
    if (keyAscii == KeyCode::Back || keyAscii == 127)
        return;
    if (keyAscii == KeyCode::Return) {
        keyAscii = 0;
        focus(&txtZip);
        return;
    }
    const QString upper = QString(QChar(keyAscii)).toUpper();
    // Upper case can be longer than the letter typed: "ß" becomes "SS", two characters, which
    // gives code 0 and is refused. A "j" becomes "J" and passes as 74. Accented letters fall
    // outside A to Z and are refused too.
    const int code = upper.size() == 1 ? upper[0].unicode() : 0;
    if (code < 'A' || code > 'Z') {
        // The key is dropped before the message box opens, so the refused character does not reach
        // the field.
        keyAscii = 0;
        const QString warning = QString(16, QLatin1Char(' ')) + QStringLiteral("Only Text is allowed in this field\r")
                                + QStringLiteral("Please enter State in Abreviated format. Example NJ for New Jersey");
        m_app.prompts().msgBox(warning, Mb::OK, QStringLiteral("Warning"));
        return;
    }
    keyAscii = code;
}

void frmOrder::editionTabStop()
{
    // The editions are one stop of the Tab key, the chosen one, as an option group is on any
    // desktop: Tab from it goes on to the quantity, not through the other editions into the
    // feature ticks; the arrow keys go from edition to edition.
    const OptionButton *chosen = editionGroup.chosen();
    // With no edition chosen, every button stays a tab stop; otherwise the Tab key could not reach
    // the group at all.
    for (const auto &option : chkPlayer)
        option->widget()->setFocusPolicy(option.get() == chosen || !chosen ? Qt::StrongFocus : Qt::ClickFocus);
}

// The new unit price must be stored before the last call, which multiplies it out. A quantity that
// is empty or not valid leaves the old amounts, and only the unit price changes.
void frmOrder::chkPlayer_Click(int index)
{
    m_unitCents = OrderPrice::unitPriceCents(index);
    editionTabStop();
    showFeatureTicks();
    lblPrice.setCaption(OrderPrice::formatDollars(m_unitCents));
    txtQuantity_Change();
}

// This is also the click handler of the ticks, so a click is undone at once. The values are set
// quietly, since a normal set could raise the click again and come back here.
void frmOrder::showFeatureTicks()
{
    // The first eight come with every edition; the playbook with the third, live scoring with
    // the second and the third.
    const OptionButton *chosen = editionGroup.chosen();
    const bool second = chosen == chkPlayer[1].get(), third = chosen == chkPlayer[2].get();
    for (int k = 0; k < 8; ++k)
        Check3D1[size_t(k)]->setValueQuiet(CheckBox::Checked);
    Check3D1[8]->setValueQuiet(third ? CheckBox::Checked : CheckBox::Unchecked);
    Check3D1[9]->setValueQuiet(second || third ? CheckBox::Checked : CheckBox::Unchecked);
}

// Keeps one of the two disk types chosen: when the button clicked has ended up off, the other one,
// 1 - index, is switched on.
void frmOrder::chkDiskType_Click(int index)
{
    if (!chkDiskType[size_t(index)]->Value())
        chkDiskType[size_t(1 - index)]->setValue(true);
}

// Any tick that gets the focus shows the same message and hands the focus to the name, so the
// focus does not rest on a display-only box.
void frmOrder::Check3D1_GotFocus(int)
{
    m_app.prompts().msgBox(QStringLiteral("Get everything for one low price!"));
    focus(&txtName);
}

void frmOrder::cmdComments_Click()
{
    // Whether the price panel is visible is the only record of which view is up. Both views fill
    // the same place, so one has to be hidden whenever the other is shown, and the button's
    // caption names the view it leads to.
    const bool toComments = pctOrder.Visible();
    pctOrder.setVisible(!toComments);
    lblComments.setVisible(toComments);
    Text1.setVisible(toComments);
    cmdSupportLine.setVisible(true);
    cmdComments.setCaption(toComments ? QStringLiteral("&Order form") : QStringLiteral("&Add Comments"));
}

void frmOrder::Image2_Click()
{
    cmdComments_Click();
}

void frmOrder::cmdSupportLine_Click()
{
    m_app.prompts().msgBox(m_contact.supportLineText(), Mb::OK | Mb::Information,
                           QStringLiteral("Technical Support Line"));
}

void frmOrder::cmdCancel_Click()
{
    // During a print the close is only noted, as in closeEvent; cmdPrint_Click carries it out
    // afterwards.
    if (m_printing) {
        m_closeHeld = true;
        return;
    }
    // Writes the file before hide(), because hiding ends the modal wait and lets the code that
    // opened the form go on.
    Form_Unload();
    hide();
}

// ---------------------------------------------------------------- the mail-in sheet

OrderSheet frmOrder::orderSheet() const
{
    // Copies everything into a value of its own, so the drawing does not depend on the controls.
    // The amounts are taken as the texts of the labels, which is why printSheet first insists on
    // quantityComputed().
    OrderSheet s;
    s.name = txtName.Text();
    s.address = txtAddress.Text();
    s.city = txtCity.Text();
    s.state = txtState.Text();
    s.zip = txtZip.Text();
    s.phone = txtPhone.Text();
    s.quantity = txtQuantity.Text();
    s.diskFormat = chkDiskType[0]->Value() ? QStringLiteral("3 1/2")
                   : chkDiskType[1]->Value() ? QStringLiteral("5 1/4")
                                             : QString();
    for (const auto &option : Option3D1)
        if (option->Value())
            s.operatingSystem = option->Caption();
    for (const auto &option : chkPlayer)
        if (option->Value())
            s.edition = option->Caption();
    s.unitPrice = lblPrice.Caption();
    s.netPrice = lblSubTotal.Caption();
    s.discount = lblDiscount.Caption();
    s.shipping = lblShipping.Caption();
    s.tax = lblTax.Caption();
    s.total = lblTotal.Caption();
    s.playLevel = Combo1.Text();
    s.comments = Text1.Text();
    s.orderDate = NumText::generalDate(m_app.clock().now());
    s.recipient = {Asker::programName(), m_contact.SellerAddress[0], m_contact.SellerAddress[1]};
    // Measured on the screen in the form's own font, as the fold labels have always been placed.
    s.foldHereWidth = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("fold here")) * TwipsPerPixel;
    return s;
}

// Shown when no sheet comes out because the printer choice was declined or failed, the page was
// landscape, or the user stopped the print.
void frmOrder::noPrinterInstructions()
{
    m_app.prompts().msgBox(m_contact.noPrinterInstructions(), Mb::OK,
                           QStringLiteral("No Printer Mailing Instructions"));
}

void frmOrder::cmdPrint_Click()
{
    // Pressed again while the comments are drawn: the sheet already being made is the one.
    if (m_printing)
        return;
    m_printing = true;
    // printSheet runs events and shows messages, during which the form may be deleted. The pointer
    // then turns null, and no member may be touched after that, not even m_printing.
    const QPointer<frmOrder> alive(this);
    printSheet();
    if (!alive)
        return;
    m_printing = false;
    // A close asked for during the print is done now, in the same way as Cancel. m_printing is
    // already false, so nothing holds it back again.
    if (m_closeHeld) {
        m_closeHeld = false;
        Form_Unload();
        hide();
    }
}

// Each stage can end the print: the printer object, the completeness check, the printer dialog,
// the printer's resolution and the drawing itself. The checks come first, so an incomplete order
// does not get as far as the dialog.
void frmOrder::printSheet()
{
    PrintSurface *printer = nullptr;
    try {
        printer = &ThePrinter(m_app);
    } catch (const RunError &e) {
        ReportRunError(m_app, e.number());
        return;
    }
    // A field of blanks counts as empty. The phone, the play level and the comments are not tested
    // below and may be left out.
    const auto blank = [](const QString &s) { return s.trimmed().isEmpty(); };
    // Only a whole quantity of 1 or more, with its amounts on show, makes an order.
    if (blank(txtName.Text()) || blank(txtAddress.Text()) || blank(txtCity.Text()) || blank(txtState.Text())
        || blank(txtZip.Text()) || blank(txtQuantity.Text()) || !quantityComputed()) {
        m_app.prompts().msgBox(QStringLiteral("Incomplete form.  Please fill out completely"));
        return;
    }
    // The disk buttons are hidden, so this choice comes from the stored order; the message tells
    // the user of a setting the form does not show.
    if (chkDiskType[1]->Value())
        m_app.prompts().msgBox(QStringLiteral("You have selected the 5 1/4 floppy disk format"));

    const QPointer<frmOrder> alive(this);
    try {
        // The printer may be changed only between documents: a report's page held in it goes
        // out, and the signs of it with it.
        PrinterForOwnSheets(m_app);
        if (!m_app.prompts().printerSetup(m_app.record<SystemPrinter>().dialogPrinter())) {
            noPrinterInstructions();
            return;
        }
        printer->EndDoc();
    } catch (const RunError &) {
        noPrinterInstructions();
        return;
    }
    // The printer is read once it is chosen: on a computer without a printer of its own the
    // dialog is where a PDF file is picked, so a printer not set up yet is no reason to refuse.
    try {
        // The results are dropped on purpose: the calls are made for the RunError they raise when
        // the chosen printer cannot be used, so that it is reported before any drawing starts.
        printer->TwipsPerPixelX();
        printer->TwipsPerPixelY();
    } catch (const RunError &e) {
        ReportRunError(m_app, e.number());
        return;
    }

    // The form may be gone once events have run; the App outlives it.
    App &app = m_app;
    OrderSheetOutcome outcome = OrderSheetOutcome::Printed;
    // Taken before the first event runs below, so typing in the form or losing it during the print
    // does not alter the sheet.
    const OrderSheet sheet = orderSheet();
    try {
        // Lives only inside the try block, so it is destroyed before the error report in the catch
        // and before the messages about the outcome.
        WaitPointer hourglass;
        // No percentage equals -1, so the first call shows the progress box even at 0 percent.
        int shownPercent = -1;
        const auto stop = [&](int done, int count) {
            // Whole percentages only: 1 of 3 gives 33, and the box is updated only when the figure
            // changes. With a count of 0 it is taken as finished, which also avoids dividing by
            // zero.
            const int percent = count > 0 ? done * 100 / count : 100;
            if (percent != shownPercent) {
                shownPercent = percent;
                ShowProgress(app, percent, 1, QStringLiteral("Printing the order form"));
                // The box must take its Cancel click while this form is modal.
                if (frmStatus *box = app.existing<frmStatus>()) {
                    if (QWindow *own = windowHandle(); own && box->windowHandle())
                        box->windowHandle()->setTransientParent(own);
                }
            }
            // Lets clicks through while the sheet is drawn, among them Cancel in the progress box.
            // It can also close or delete the form, hence the test that follows.
            QCoreApplication::processEvents();
            // True tells the drawing to stop. Beyond this point the lambda uses app rather than
            // m_app, as the member would be gone with the form.
            if (!alive)
                return true;
            if (!CancelRequested(app))
                return false;
            const int answer = app.prompts().msgBox(QStringLiteral("Ok to Cancel"), Mb::YesNo);
            // Cleared whatever the answer: after a No the print goes on, and a request left
            // standing would ask again at the next step.
            ClearCancelRequest(app);
            // The form can also go while the question is open, and then the answer no longer
            // matters.
            return answer == Answer::Yes || !alive;
        };
        outcome = printOrderSheet(*printer, sheet, stop);
        ShowProgress(app, 101, 0, QString());
    } catch (const RunError &e) {
        ShowProgress(app, 101, 0, QString());
        ReportRunError(app, e.number());
        return;
    }
    // Everything below uses m_app and the form's methods, so a form that went away during the
    // drawing ends here without any closing message.
    if (!alive)
        return;
    switch (outcome) {
    case OrderSheetOutcome::Landscape:
        m_app.prompts().msgBox(QStringLiteral("Please put your printer in Portrait mode prior to printing this order "
                                              "form.  See Printer > Setup."),
                               Mb::OK | Mb::Critical, QStringLiteral("Printer Configuration Problem"));
        printer->EndDoc();
        noPrinterInstructions();
        return;
    case OrderSheetOutcome::Stopped:
        noPrinterInstructions();
        return;
    case OrderSheetOutcome::Printed:
        break;
    }
    // Goes by the quantity that was printed, not by the field, which may have been changed while
    // events ran.
    if (NumText::Val(sheet.quantity) > 1)
        m_app.prompts().msgBox(QStringLiteral("For multiple orders please fill out the names and addresses of each "
                                              "user.\rNotice: Multi order disks are marked NOT FOR RESALE"),
                               Mb::OK | Mb::Information, QStringLiteral("Multi Order Instructions"));
    m_app.prompts().msgBox(QStringLiteral("  Please fold printout and secure your check or money order\r\r"
                                          "( Payable to Brindlecap ) inside using tape on both sides.\r\r"
                                          "        Or you can also use your own business envelope\r\r"
                                          "                     Thank you for your order"),
                           Mb::OK | Mb::Information, QStringLiteral("Mailing Instructions"));
}
