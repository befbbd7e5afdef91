#pragma once

#include "platform/checkbox.h"
#include "platform/combobox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/gridview.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/panel.h"
#include "platform/picturebox.h"
#include "platform/ribbonbutton.h"
#include "platform/ribbongroup.h"
#include "platform/textbox.h"
#include "web/htmloptions.h"

#include <QDialog>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class frmHTML;

// Plays the user's part while the HTML options wait modally (tests fill it): each showing takes
// the next step; a step that leaves the dialog shown counts as its close box.
struct HtmlOptionsScript {
    std::deque<std::function<void(frmHTML &)>> steps;
};

// The HTML options dialog "HTML Options": the look of the page label, the heading row and the
// stat rows, the tables' borders, the back link, the page file's name, the link options and the
// switches. Loading reads html.dat from the launch folder, unloading writes it, whichever way
// the dialog ended.
//
// The options record holds the values; every control writes its change into it at once, so
// callers read options() after the dialog returns. The result is the tag of Command1(0): "1"
// after Export, "0" after Cancel and after the close box.
class frmHTML : public QDialog {
    Q_OBJECT
public:
    // The dialog's face, in twips.
    static constexpr int FaceWidth = 6945, FaceHeight = 6645;

    explicit frmHTML(App &app);
    ~frmHTML() override;

    // Shows the dialog modally; returns the result once it is hidden or closed.
    QString showModal();
    // Writes html.dat and destroys the dialog; the next use loads it afresh.
    void unload();

    const HtmlOptions &options() const { return m_options; }
    // What the toolbar changes: "Label", "0" the stat sample, "1" the heading sample.
    const QString &editingTarget() const { return m_target; }

    // ---------------------------------------------------------------- controls

    std::array<std::unique_ptr<ComboBox>, 2> cmbFonts; // 0 font names, 1 sizes
    RibbonButton FontBold3D1, FontUnderline3D1, FontItalic3D1;
    RibbonGroup alignGroup;
    std::array<std::unique_ptr<RibbonButton>, 3> Align3D1; // 0 left, 1 right, 2 centre
    std::array<std::unique_ptr<RibbonButton>, 2> GroupColor; // 0 text colour, 1 back colour
    Label lblSampleOutput;
    PictureBox picSample;
    std::array<std::unique_ptr<PictureBox>, 2> imgGlintwise; // (1) the tips icon
    Label Label3;
    Label lblFont;
    std::array<std::unique_ptr<Label>, 2> Label1;      // 0 "Stats", 1 "Headings"
    std::array<std::unique_ptr<GridView>, 2> Grid1;    // 0 the stat sample, 1 the heading sample
    PictureBox Image1;
    TextBox txtHyperlink, txtLink;
    Frame fraBorder;
    Panel BorderColor;
    Label lblBorderColor;
    std::array<std::unique_ptr<TextBox>, 3> txtBorder;
    std::array<std::unique_ptr<Label>, 3> lblBorder;
    Frame fraSettings;
    Label lblFileName;
    TextBox txtFileName;
    CommandButton Command2;
    OptionGroup linkGroup;
    std::array<std::unique_ptr<OptionButton>, 3> chkHyperLink;
    CheckBox chkPlayers, chkAllReports, chkStatDescriptions;
    Label lblNoWebsite;
    CheckBox chkAllowBlank;
    std::array<std::unique_ptr<CommandButton>, 2> Command1; // 0 Export, 1 Cancel
    CheckBox chkClass, chkSort;
    Panel panelStatus;
    Label lblStatus;

    // The seven paragraphs of the tips icon.
    static QString helpText();

    // ---------------------------------------------------------------- handlers

    void selectLabel();
    void selectGrid(int index);
    void Grid1_Click(int index);
    void cmbFonts_Click(int index);
    void FontBold3D1_Click(bool value);
    void FontItalic3D1_Click(bool value);
    void FontUnderline3D1_Click(bool value);
    void Align3D1_Click(int index, bool value);
    void GroupColor_Click(int index, bool value);
    void BorderColor_Click();
    void txtBorder_Change(int index);
    void txtHyperlink_DblClick();
    void txtLink_DblClick();
    void Image1_Click();
    void Command2_Click();
    void chkSort_Click();
    void Command1_Click(int index);
    void imgGlintwise_Click(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void setVisible(bool visible) override;

private:
    void build();
    void wire();
    void Form_Load();
    void Form_Unload();
    // Steps of a complete load: the file name rule, the samples from the viewer.
    void applyFileNameRule();
    void fillSamples();
    // The controls from the record, without their handlers.
    void showRecord();
    void showSample(int grid);
    void showLabel();
    // The toolbar from the element being edited.
    void showToolbar(const HtmlSample &sample, int alignment);
    HtmlSample &target();
    void setTarget(const QString &target);
    // The hover help line.
    void hover(const QString &text);

    App &m_app;
    HtmlOptions m_options;
    // The tag of Grid1(1) in the system: not stored, "1" until a complete load selects the label.
    QString m_target = QStringLiteral("1");
    bool m_unloaded = false;
    QEventLoop *m_loop = nullptr;
};

// The colour a colour value stands for on the screen: RGB with red in the low byte, or the
// window (white) and window-text (black) system colours.
QColor screenColor(qint32 value);
// A colour chosen in the colour dialog as a colour value.
qint32 colorValue(const QColor &color);
