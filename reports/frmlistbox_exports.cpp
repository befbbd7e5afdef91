// The viewer's Export menu: each item names its format in the status line and saves through
// the Save As path.

#include "reports/frmlistbox.h"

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
