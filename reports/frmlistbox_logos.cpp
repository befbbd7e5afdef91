// The viewer's report logos: the picture left of the heading (slot 0, printed with the first
// page) and a hidden one (slot 1); each slot's tag is the file its picture came from.

#include "reports/frmlistbox.h"

#include "platform/filenames.h"
#include "platform/prompts.h"
#include "platform/runerror.h"
#include "shell/app.h"
#include "team/teamstate.h"

#include <QFileInfo>

bool frmListbox::showLogo(int index, const QString &path)
{
    try {
        Image1[index]->LoadPicture(path);
        return true;
    } catch (const RunError &) {
        // A failed load leaves the old picture; the slot must not show what it no longer names.
        Image1[index]->setPicture(QImage());
        return false;
    }
}

void frmListbox::loadLogo(int index, const QString &path)
{
    if (index < 0 || index > 1)
        return;
    Image1[index]->setPicture(QImage());
    Image1[index]->setTag(path);
    if (path.isEmpty())
        return;
    // A logo on a folder that is away for now comes back once the file is there again.
    const QString found = FileNames::findPath(path);
    if (found.isEmpty() || !QFileInfo(found).isFile())
        return;
    if (!showLogo(index, found))
        Image1[index]->setTag(QString());
}

void frmListbox::Image1_DblClick(int index)
{
    if (index < 0 || index > 1)
        return;
    Picturebox1[index]->setBorderStyle(0);
    if (m_app.prompts().msgBox(QStringLiteral("Ok to replace the image?"), Mb::YesNo) != Answer::Yes)
        return;
    // From here a cancelled or failed choice leaves the slot empty: that is how a logo goes.
    Image1[index]->setPicture(QImage());
    Image1[index]->setTag(QString());

    // The system's file dialog, offering the three kinds of picture, JPEG first.
    FileDialogRequest request;
    request.title = QStringLiteral("Select Image");
    request.filter = QStringLiteral("JPEG (*.jpg)|*.jpg|Bitmap(*.bmp)|*.bmp|Gif (*.gif)|*.gif");
    request.filterIndex = 1;
    request.folder = m_team.DataFolder;
    const FileDialogResult chosen = m_app.prompts().openFile(request);
    if (chosen.cancelled || chosen.path.isEmpty())
        return;
    const QString path = FileNames::findPath(chosen.path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    if (showLogo(index, path))
        Image1[index]->setTag(path);
}

void frmListbox::Image1_MouseMove(int index)
{
    if (index < 0 || index > 1)
        return;
    Picturebox1[index]->setBorderStyle(1);
}
