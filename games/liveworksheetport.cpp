#include "games/liveworksheetport.h"

#include "shell/app.h"

void LiveWorksheetStandIn::show()
{
    calls << QStringLiteral("show");
    m_open = true;
}

void LiveWorksheetStandIn::close()
{
    calls << QStringLiteral("close");
    m_open = false;
    m_minimised = false;
}

void LiveWorksheetStandIn::restore()
{
    calls << QStringLiteral("restore");
    m_minimised = false;
}

void LiveWorksheetStandIn::minimise()
{
    if (m_open)
        m_minimised = true;
}

LiveWorksheetPort &LiveWorksheet(App &app)
{
    if (LiveWorksheetPort *worksheet = app.service<LiveWorksheetPort>())
        return *worksheet;
    return app.record<LiveWorksheetStandIn>();
}
