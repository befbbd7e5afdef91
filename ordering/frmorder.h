#pragma once

#include "ordering/orderformfile.h"
#include "ordering/orderprice.h"
#include "ordering/ordersheet.h"
#include "ordering/sellercontact.h"
#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"

#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class App;
class QEventLoop;
class frmOrder;

// Plays the user's part while the order form waits modally (tests fill it): each showing takes
// the next step; a step that leaves the form shown counts as its close box.
struct OrderScript {
    std::deque<std::function<void(frmOrder &)>> steps;
};

// The order form "Brindlecap Order and Registration Form": the customer's name and address,
// the play level, the edition and the quantity on the left; the price panel (or the comments)
// on the right, worked out again on every change. Loading reads order.inf from the launch
// folder; unloading, whichever way the form closes, writes it.
class frmOrder : public QWidget {
    Q_OBJECT
public:
    // The window's size, in twips.
    static constexpr int FormWidth = 9165, FormHeight = 5415;

    explicit frmOrder(App &app);
    ~frmOrder() override;

    // Shows the form modally; returns once it is closed (it is then unloaded).
    void showModal();
    // Writes order.inf and destroys the form.
    void unload();
    // Brings the form back to its normal size, in front.
    void restore();
    // True while the mail-in sheet is being laid out.
    bool printing() const { return m_printing; }

    // ---------------------------------------------------------------- controls

    TextBox txtName, txtAddress, txtCity, txtState, txtZip, txtPhone;
    ComboBox Combo1;
    Frame fraVersion;
    OptionGroup editionGroup;
    std::array<std::unique_ptr<OptionButton>, 3> chkPlayer;
    PictureBox Image2;
    CommandButton cmdPrint, cmdCancel, cmdComments, cmdSupportLine;
    // Stored and printed, never shown.
    Frame frmDisk;
    OptionGroup diskGroup;
    std::array<std::unique_ptr<OptionButton>, 2> chkDiskType;
    Frame Frame3D3;
    OptionGroup systemGroup;
    std::array<std::unique_ptr<OptionButton>, 2> Option3D1;

    // The price panel.
    PictureBox pctOrder;
    TextBox txtQuantity;
    Frame fraDiscount;
    Label lblPrice, lblSubTotal, lblPercent, lblDiscount, lblShipping, lblTax, lblTotal;
    Panel panelAddress;
    // The seller's name and address on the panel, a line each (a panel's caption is one line).
    Label addressLines;
    Frame fraFeatures;
    std::array<std::unique_ptr<CheckBox>, 10> Check3D1;
    Label Label6;

    // The comments, in the price panel's place.
    Label lblComments;
    TextBox Text1;

    // ---------------------------------------------------------------- handlers

    void txtQuantity_Change();
    void txtState_Change();
    void txtState_KeyPress(int &keyAscii);
    void chkPlayer_Click(int index);
    void chkDiskType_Click(int index);
    void Check3D1_GotFocus(int index);
    void cmdComments_Click();
    void Image2_Click();
    void cmdSupportLine_Click();
    void cmdCancel_Click();
    void cmdPrint_Click();

    // The sheet that Print would send, from the controls as they are.
    OrderSheet orderSheet() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void setVisible(bool visible) override;

private:
    void build();
    void buildPricePanel();
    void wire();
    void Form_Load();
    void Form_Unload();
    // Enter moves the focus on to `next` instead of reaching the control.
    void enterMovesTo(Control &from, std::function<Control *()> next);
    void focus(Control *control);
    // The order fields as order.inf keeps them.
    OrderFormFields fieldsForFile() const;
    // The printing steps of cmdPrint_Click.
    void printSheet();
    void noPrinterInstructions();
    // The feature ticks of the chosen edition.
    void showFeatureTicks();
    // Only the chosen edition takes the focus from the Tab key.
    void editionTabStop();
    bool quantityComputed() const;

    // A caption over a field, and the sunken well the field sits in.
    void fieldAt(Control &field, const QString &caption, int left, int top, int width, int height = 285);
    Label &caption(QWidget *parent, const QString &text, int left, int top, int width, int alignment = 0);

    App &m_app;
    std::vector<std::unique_ptr<Label>> m_captions;
    std::vector<std::unique_ptr<Panel>> m_wells;
    SellerContact m_contact;
    qint64 m_unitCents = 0;
    // The quantity the amounts on show were worked out for; 0 when the box holds none.
    qint64 m_computedQuantity = 0;
    bool m_loading = false;
    bool m_unloaded = false;
    bool m_printing = false;
    bool m_closeHeld = false;
    QEventLoop *m_loop = nullptr;
};
