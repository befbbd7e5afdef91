// The viewer's Export menu: each item names its format in the status line and saves through
// the Save As path. The web page commands and the e-mail belong to the web subsystem.

#include "reports/frmlistbox.h"

#include "reports/webpagesport.h"
#include "shell/app.h"

void frmListbox::mnuExport_Click(int index)
{
    struct Export {
        const char *status;
        SaveReportMode mode;
    };
    static constexpr Export exports[] = {
        {"Save stat report as ASCII text", SaveReportMode::Text},
        {"Save stat report as comma delimited format text", SaveReportMode::Comma},
        {"Save stat report as HTML for Web Browser", SaveReportMode::WebPage},
        {"Save stat report as a Score-it Roster file", SaveReportMode::Roster},
    };
    if (index < 0 || index > 3)
        return;
    setStatus(QString::fromLatin1(exports[index].status));
    SaveStatReport(exports[index].mode);
}

void frmListbox::mnuWebsite_Click(int index)
{
    if (WebPagesPort *web = m_app.service<WebPagesPort>())
        web->mnuWebsite_Click(*this, index);
}

void frmListbox::mnuEmail_Click()
{
    if (WebPagesPort *web = m_app.service<WebPagesPort>())
        web->mnuEmail_Click(*this);
}

void frmListbox::GroupPushHTML_Click(bool value)
{
    if (!value)
        mnuWebsite_Click(0);
    GroupPushHTML.setValue(false);
}
