#include "games/liveworksheetport.h"

#include "shell/app.h"

void LiveWorksheetStandIn::show()
{
    calls << QStringLiteral("show");
    m_open = true;
}

bool LiveWorksheetStandIn::close()
{
    calls << QStringLiteral("close");
    m_open = false;
    m_minimized = false;
    return true;
}

void LiveWorksheetStandIn::restore()
{
    calls << QStringLiteral("restore");
    m_minimized = false;
}

void LiveWorksheetStandIn::minimize()
{
    if (m_open)
        m_minimized = true;
}

LiveWorksheetPort &LiveWorksheet(App &app)
{
    if (LiveWorksheetPort *worksheet = app.service<LiveWorksheetPort>())
        return *worksheet;
    return app.record<LiveWorksheetStandIn>();
}
