// The viewer's saving.

#include "reports/frmlistbox.h"

#include "reports/reportpagefile.h"
#include "shell/app.h"
#include "shell/reportrunerror.h"

#include <QDir>

// Until the save area stands: mode 1 writes an edited page on screen back to its file in the
// page layout; the dialog modes and the exports do nothing.
void frmListbox::SaveStatReport(int mode)
{
    if (mode != 1 || !ReportEdited() || m_tag.contains(QLatin1String("report1")))
        return;
    const QString path = ReportFileName();
    if (!QDir::isAbsolutePath(path))
        return;
    const GridModel &grid = GridStats.model();
    QList<QStringList> rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << (r == 0 && c < cmbSort.ListCount() ? cmbSort.List(c) : grid.textMatrix(r, c));
        rows << cells;
    }
    QStringList heading = currentHeadingBox().Text().split(QStringLiteral("\r\n"));
    if (!heading.isEmpty() && heading.last().isEmpty())
        heading.removeLast();
    m_tag = path;
    ReportPageFile file;
    if (!file.write(path, ReportPageFile::pageLayout(cmbPlayers.Text(), heading, rows, true, txtHeadings.Text()))) {
        ReportRunError(m_app, file.errorNumber());
        MarkReportEdited();
    }
}
void frmListbox::mnuSave_Click(int index)
{
    if (index == 1 || index == 2)
        SaveStatReport(index);
}
