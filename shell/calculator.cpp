/*
 * Turns key presses into edits of one display string and, when an operator arrives, into
 * arithmetic on the shared CalculatorState. Typing keys change only text; operatorKey reads that
 * text back through displayValue, applies the operator left pending by the previous press, and
 * writes the answer with resultText. LastKeyKind ties the keys together: it decides whether a
 * digit extends the number or starts a new one, and whether an operator counts a fresh operand.
 * Because load sets the decimal sign that both conversions use, it comes before any typing.
 */
#include "shell/calculator.h"

#include "platform/numtext.h"
#include "platform/runerror.h"

#include <cmath>

namespace {
const QString Nums = QStringLiteral("NUMS");

// Infinity and NaN both raise the error. Callers wrap each result before storing it, so the throw
// comes ahead of the assignment.
double checked(double value)
{
    if (!std::isfinite(value))
        throw RunError(Calculator::OverflowError, QStringLiteral("Overflow"));
    return value;
}
} // namespace

QString Calculator::decimalSignFor(const QLocale &locale)
{
    // 1.5 as the user's settings write it; only the sign between the digits matters.
    const QString written = locale.toString(1.5, 'f', 1);
    // Any sign other than a comma falls back to a point, so the rest of the code handles just two
    // cases.
    return written.contains(QLatin1Char(',')) ? QStringLiteral(",") : QStringLiteral(".");
}

void Calculator::load(const QString &decimalSign)
{
    const double first = m_state.FirstOperand;
    const double second = m_state.SecondOperand;
    m_state = CalculatorState();
    m_state.FirstOperand = first;
    m_state.SecondOperand = second;
    m_state.DecimalSign = decimalSign;
}

void Calculator::digit(int d)
{
    // After an operator, CE or a fresh load the text shown is a finished value, so the first digit
    // replaces it.
    if (m_state.LastKeyKind != Nums) {
        m_state.display.clear();
        m_state.PointEntered = false;
    }
    m_state.display.append(QChar(u'0' + d));
    m_state.LastKeyKind = Nums;
}

void Calculator::decimal()
{
    if (m_state.LastKeyKind != Nums)
        m_state.display = QStringLiteral("0") + m_state.DecimalSign;
    else if (!m_state.PointEntered)
        m_state.display.append(m_state.DecimalSign);
    m_state.PointEntered = true;
    m_state.LastKeyKind = Nums;
}

Calculator::Outcome Calculator::operatorKey(const QString &op)
{
    // Worked on a copy, so an overflow leaves the state as it was.
    CalculatorState next = m_state;
    Outcome outcome = Outcome::Done;
    // Only a newly typed number counts as an operand. Pressing "+" and then "*" leaves the count
    // at 1, so nothing is computed and "*" merely replaces the pending "+".
    if (next.LastKeyKind == Nums)
        ++next.OperandCount;
    const double value = displayValue();
    if (next.OperandCount == 1)
        next.FirstOperand = value;
    if (next.OperandCount == 2) {
        next.SecondOperand = value;
        // This is a reference into next, so PendingOperator must not be overwritten until the
        // chain below is done. For 5 + 3 =, the "=" press finds "+" here and stores 8; a number
        // typed after that finds "=" and simply replaces the 8.
        const QString &pending = next.PendingOperator;
        if (pending == QLatin1String("+"))
            next.FirstOperand = checked(next.FirstOperand + next.SecondOperand);
        else if (pending == QLatin1String("-"))
            next.FirstOperand = checked(next.FirstOperand - next.SecondOperand);
        else if (pending == QLatin1String("*"))
            next.FirstOperand = checked(next.FirstOperand * next.SecondOperand);
        else if (pending == QLatin1String("/")) {
            if (next.SecondOperand != 0)
                next.FirstOperand = checked(next.FirstOperand / next.SecondOperand);
            else
                outcome = Outcome::DivideByZero;
        } else if (pending == QLatin1String("="))
            next.FirstOperand = next.SecondOperand;
        next.display = resultText(next.FirstOperand, next.DecimalSign);
        // The result now serves as the left operand, so the next typed number brings the count to
        // 2 again.
        next.OperandCount = 1;
    }
    next.LastKeyKind = QStringLiteral("OPS");
    next.PendingOperator = op;
    m_state = next;
    return outcome;
}

void Calculator::percent()
{
    // LastKeyKind stays as it was, so the result still counts as typed: 200 + 10 % shows 20, and
    // "=" then gives 220.
    m_state.display = resultText(checked(displayValue() * m_state.FirstOperand / 100), m_state.DecimalSign);
}

void Calculator::changeSign()
{
    if (m_state.LastKeyKind == Nums) {
        // The number being typed keeps its form: only its sign changes.
        if (m_state.display.startsWith(QLatin1Char('-')))
            m_state.display.remove(0, 1);
        else if (displayValue() != 0)
            m_state.display.prepend(QLatin1Char('-'));
        return;
    }
    m_state.display = resultText(-displayValue(), m_state.DecimalSign);
    // The computed text may already hold a decimal sign, and a second one must be refused once
    // typing continues.
    m_state.PointEntered = m_state.display.contains(m_state.DecimalSign);
    m_state.LastKeyKind = Nums;
}

void Calculator::clear()
{
    m_state.display = QStringLiteral("0");
    m_state.PointEntered = false;
    m_state.OperandCount = 0;
    m_state.LastKeyKind = QStringLiteral("NONE");
    m_state.PendingOperator.clear();
}

void Calculator::clearEntry()
{
    m_state.display = QStringLiteral("0");
    m_state.PointEntered = false;
    // OperandCount and PendingOperator survive, so 5 + 9 CE 3 = gives 8.
    m_state.LastKeyKind = QStringLiteral("CE");
}

Calculator::KeyAction Calculator::keyFor(int keyAscii)
{
    KeyAction action;
    if (keyAscii >= '0' && keyAscii <= '9') {
        action.kind = KeyAction::Digit;
        action.digit = keyAscii - '0';
        return action;
    }
    switch (keyAscii) {
    case 8: action.kind = KeyAction::ClearEntry; break;
    case 13:
    case '=': action.kind = KeyAction::Operator; action.op = QStringLiteral("="); break;
    case 27: action.kind = KeyAction::Clear; break;
    case '%': action.kind = KeyAction::Percent; break;
    case '*':
    case '+':
    case '-':
    case '/': action.kind = KeyAction::Operator; action.op = QString(QChar(keyAscii)); break;
    case ',':
    case '.': action.kind = KeyAction::Decimal; break;
    default: action.kind = KeyAction::Beep; break;
    }
    return action;
}

double Calculator::displayValue() const
{
    QString text = m_state.display;
    // Works on a copy, since the display itself must keep the user's comma.
    if (m_state.DecimalSign == QLatin1String(",")) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text[comma] = QLatin1Char('.');
    }
    return NumText::Val(text);
}

QString Calculator::resultText(double value, const QString &decimalSign)
{
    QString text = NumText::Str(value).trimmed();
    if (decimalSign == QLatin1String(",")) {
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (point >= 0)
            text[point] = QLatin1Char(',');
    }
    return text;
}
