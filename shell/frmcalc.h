#pragma once

#include "platform/commandbutton.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "shell/calculator.h"

#include <QWidget>
#include <array>
#include <memory>

class App;

// The calculator: a small four-function calculator in a modeless top-level window, worked
// with its keypad or the keyboard. Its state lives in the App (CalculatorState), so closing
// the window keeps the operands. While it is open, the Window menu shows its entry.
class frmCalc : public QWidget {
    Q_OBJECT
public:
    explicit frmCalc(App &app);
    ~frmCalc() override;

    // Resets the state but the operands, fixes the decimal sign, centres the window, writes
    // the exit hint into the general status line and shows the Window menu entry.
    void Form_Load();
    // Hides the Window menu entry and clears the general status line.
    void Form_Unload();

    // The keypad; each key ends with the focus back on the key trap.
    void cmdNumber_Click(int index);
    // 0 "+", 1 "-", 2 "*", 3 "/", 4 "=", 5 "+/-" (changes the sign of the number shown).
    void cmdOperator_Click(int index);
    void cmdDecimal_Click();
    void cmdPercent_Click();
    void cmdCancel_Click();
    void cmdCancelEntry_Click();
    void cmdExit_Click();
    // The key map of the typed character; other characters beep.
    void pctKeyTrap_KeyPress(int &keyAscii);

    PictureBox pctKeyTrap;
    Label lblReadout;
    std::array<std::unique_ptr<CommandButton>, 10> cmdNumber;
    std::array<std::unique_ptr<CommandButton>, 6> cmdOperator;
    CommandButton cmdDecimal;
    CommandButton cmdPercent;
    CommandButton cmdCancel;
    CommandButton cmdCancelEntry;
    CommandButton cmdExit;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs one key under the error guard, then shows the display and takes the focus back.
    template <class F> void key(F &&action);
    // Shows the display, its type made smaller as far as needed for the whole number to fit.
    void showReadout();

    App &m_app;
    Calculator m_calc;
};
