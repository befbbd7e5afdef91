/*
 * Brings message texts to one form of line break and plays scripted answers in place of a user. A
 * message is recorded first and then takes the answer at the front of the queue, so answers must
 * be queued in the order the messages will come.
 */
#include "platform/asker.h"

QString Asker::normalizeBreaks(const QString &text)
{
    QString t = text;
    // The pair goes first; otherwise CR LF would end up as two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void ScriptedAsker::answerMsg(int answer, const QString &expect)
{
    m_queue.push_back(Queued{answer, expect});
}

QStringList ScriptedAsker::messages() const
{
    QStringList texts;
    for (const Shown &s : m_shown)
        texts << s.text;
    return texts;
}

int ScriptedAsker::showMessage(const QString &text, int style, const QString &title)
{
    const QString shownText = normalizeBreaks(text);
    m_shown.append(Shown{shownText, title.isEmpty() ? programName() : title, style});
    if (m_queue.empty()) {
        fail(QStringLiteral("unscripted message: \"%1\"").arg(shownText));
        return Answer::Cancel;
    }
    const Queued q = m_queue.front();
    m_queue.pop_front();
    // A wrong text is reported, but its answer is used up and returned all the same.
    if (!q.expect.isEmpty() && !shownText.contains(normalizeBreaks(q.expect)))
        fail(QStringLiteral("message \"%1\" does not say \"%2\"").arg(shownText, q.expect));
    return q.answer;
}

void ScriptedAsker::fail(const QString &why)
{
    if (onFailure)
        onFailure(why);
}
