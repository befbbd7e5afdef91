#pragma once

#include "platform/checkbox.h"
#include "platform/commandbutton.h"
#include "platform/frame.h"
#include "platform/label.h"
#include "platform/optionbutton.h"
#include "platform/optiongroup.h"
#include "platform/picturebox.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"

#include <QDialog>
#include <QString>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class App;
class QEventLoop;
class frmPageSet;
struct PageSetup;

// Plays the user's part while the page setup waits modally (tests fill it): each showing takes
// the next step; a step that leaves the dialog shown counts as its close box.
struct PageSetupScript {
    std::deque<std::function<void(frmPageSet &)>> steps;
};

// The page setup dialog "Page Setup": the header choice, the four margins, the leader count, the
// sort minimums, the printed grid width, the four print options and the team report heading.
//
// The App's PageSetup record holds the values; the dialog shows them and writes every change
// into it at once, so readers never need the dialog. OK keeps every edit and writes PAGESET.INF;
// Cancel puts back the header and the margins it was shown with, and keeps the other edits.
// Closing the window writes the file too.
class frmPageSet : public QDialog {
    Q_OBJECT
public:
    // The dialog's face, in twips.
    static constexpr int FaceWidth = 6540, FaceHeight = 4200;

    explicit frmPageSet(App &app);
    ~frmPageSet() override;

    // Shows the dialog modally; returns once it is hidden or closed.
    void showModal();

    OptionGroup headerGroup;
    Frame fraHeader, fraMargins, fraPrintOptions, fraSortMinimums, fraHeading;
    std::array<std::unique_ptr<OptionButton>, 4> optHeader;
    // 0-3 the margins, 4 the leader count, 5 and 6 the sort minimums, 7 the grid width.
    std::array<std::unique_ptr<TextBox>, 8> txtMargins;
    std::array<std::unique_ptr<ScrollBar>, 8> VScroll1;
    std::array<std::unique_ptr<Label>, 8> lblMargins;
    // The ">" before each sort minimum.
    std::array<std::unique_ptr<Label>, 2> lblAbove;
    TextBox txtHeading;
    CommandButton Command1;
    CheckBox chkPageBreak, chkPaperMiser;
    std::array<std::unique_ptr<CheckBox>, 2> chkHeadings;
    PictureBox imgGlintwise;
    CommandButton cmdOpenOK, cmdOpenCancel;

    // The tip text of the tip icon.
    static QString tipText();

    void Form_Activate();
    void cmdOpenOK_Click();
    void cmdOpenCancel_Click();
    void Command1_Click();
    void chkPageBreak_Click();
    void txtMargins_Change(int index);
    void VScroll1_Change(int index);
    void imgGlintwise_Click();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void setVisible(bool visible) override;

private:
    void build();
    void wire();
    // The record's values into the controls, without their handlers (the record passed its
    // checks already); the count spinners follow their boxes.
    void showRecord();
    // A hover tip into the stat viewer's status line, while Auto Help is on and the viewer is
    // the window in front.
    void hover(const QString &text);
    // The printer's unprintable border in inches cut to hundredths: x for left and right, y for
    // top and bottom; 0 without a printer.
    double marginFloor(int side) const;
    void writeFile();

    App &m_app;
    PageSetup &m_setup;
    // Kept at activation for Cancel.
    int m_keptHeader = 0;
    std::array<QString, 4> m_keptMargins;
    QEventLoop *m_loop = nullptr;
};
