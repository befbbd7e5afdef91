/*
 * Offers the drives for choice and remembers a folder for each. A user's pick or setDrive raises
 * onChange only when the drive differs.
 */
#include "shell/drivelistbox.h"

#include "shell/folderlisting.h"

DriveListBox::DriveListBox(QWidget *parent) : ComboBox(parent, DropDownList)
{
    onClick = [this] {
        const QString picked = List(ListIndex());
        if (picked.isEmpty() || picked == m_drive)
            return;
        m_drive = picked;
        raise(onChange);
    };
    Refresh();
}

void DriveListBox::Refresh()
{
    m_drives = FolderListing::drives();
    Clear();
    for (const QString &drive : m_drives)
        AddItem(drive);
    // choose adds the drive again if the new list lacks it, so the selection survives an unmount.
    if (!m_drive.isEmpty())
        choose(m_drive);
}

void DriveListBox::choose(const QString &drive)
{
    m_drive = drive;
    int index = int(m_drives.indexOf(drive));
    if (index < 0) {
        // A drive mounted since the list was read.
        m_drives << drive;
        index = AddItem(drive);
    }
    setListIndexQuiet(index);
}

void DriveListBox::setDrive(const QString &folder)
{
    const QString before = m_drive;
    setDriveQuiet(folder);
    if (m_drive != before)
        raise(onChange);
}

void DriveListBox::setDriveQuiet(const QString &folder)
{
    const QString clean = FolderListing::cleanFolder(folder);
    const QString drive = FolderListing::driveOf(clean, m_drives);
    // Stored even when the drive stays the same: going from /srv/a to /srv/b on "/" raises no
    // Change, but CurrentFolder("/") becomes /srv/b.
    m_current.insert(drive, clean);
    choose(drive);
}
