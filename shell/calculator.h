#pragma once

#include "shell/calculatorstate.h"

#include <QLocale>
#include <QString>

// The calculator's arithmetic and keys: four functions chained left to right without
// precedence, percent, clear and clear entry, over a CalculatorState. A result beyond the
// range of a double throws RunError 6 and leaves the state as it was before the key.
class Calculator {
public:
    // What a typed character does.
    struct KeyAction {
        enum Kind { Digit, Decimal, Operator, Percent, Clear, ClearEntry, Beep };
        Kind kind = Beep;
        int digit = 0;    // for Digit
        QString op;       // for Operator: "+", "-", "*", "/" or "="
    };

    // What an operator key asks of the window besides the display.
    enum class Outcome { Done, DivideByZero };

    explicit Calculator(CalculatorState &state) : m_state(state) {}

    // The decimal sign of the user's number settings: "," when 1.5 is written with one.
    static QString decimalSignFor(const QLocale &locale);
    // Resets everything but the operands, as the window does on every load.
    void load(const QString &decimalSign);

    // The keypad. Leading zeros stay, and there is no length limit.
    void digit(int d);
    // A second decimal sign in one number is ignored.
    void decimal();
    // "+", "-", "*", "/" or "="; DivideByZero when a division by 0 was refused, the running
    // result then unchanged.
    Outcome operatorKey(const QString &op);
    // The display times the running result over 100; nothing else changes.
    void percent();
    // Changes the sign of the number shown and makes it the number being typed.
    void changeSign();
    // "C": display 0, no pending operator, no operands taken; the operands keep their values.
    void clear();
    // "CE": display 0; the pending calculation stays.
    void clearEntry();

    // The key map: digits, Backspace (CE), Enter and "=" (=), Esc (C), "%", the four
    // operators, "," and "." (the decimal key); anything else beeps.
    static KeyAction keyFor(int keyAscii);

    // The number the display holds: its leading number, 0 when none.
    double displayValue() const;
    // A number as the display shows it: plain decimals of up to 15 significant digits, no
    // zero before the point (".5", "-.5"), exponent form for very large or small magnitudes
    // ("1E+20"), and "." written as the decimal sign.
    static QString resultText(double value, const QString &decimalSign = QStringLiteral("."));

    // The number of the error an overflow raises.
    static constexpr int OverflowError = 6;

private:
    CalculatorState &m_state;
};
