#pragma once

#include <QString>

// The calculator's state. It outlives the calculator window: closing the window keeps the
// operands, and loading it again resets the rest (Calculator::load).
struct CalculatorState {
    QString display = QStringLiteral("0"); // as typed or computed, in the user's decimal sign
    double FirstOperand = 0;               // the left operand, and the running result
    double SecondOperand = 0;              // the right operand of the last operation
    bool PointEntered = false;             // the number being typed has its decimal sign
    int OperandCount = 0;                  // operands taken since the last clear, 0 to 2
    QString LastKeyKind = QStringLiteral("NONE"); // "NONE", "NUMS", "OPS" or "CE"
    QString PendingOperator;               // "+", "-", "*", "/", "=" or ""
    QString DecimalSign = QStringLiteral(".");
};
