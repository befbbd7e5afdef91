/*
 * Shows the matching files of one folder. Each change of folder or pattern reads the folder again
 * in fill(), and its event follows only once the list is new and only if the value differs.
 */
#include "shell/filelistbox.h"

#include "platform/runerror.h"
#include "shell/folderlisting.h"

#include <QDir>
#include <QFileInfo>

FileListBox::FileListBox(QWidget *parent) : ListBox(parent) {}

void FileListBox::setPath(const QString &folder)
{
    const QString before = m_path;
    setPathQuiet(folder);
    if (m_path != before)
        raise(onPathChange);
}

void FileListBox::setPathQuiet(const QString &folder)
{
    // openableFolder throws before m_path is touched, so a failed move leaves path and list in
    // step.
    const QString clean = FolderListing::openableFolder(folder);
    m_path = clean;
    fill();
}

void FileListBox::setPattern(const QString &pattern)
{
    const bool changed = pattern != m_pattern;
    m_pattern = pattern;
    fill();
    if (changed)
        raise(onPatternChange);
}

void FileListBox::setFileName(const QString &name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QString file = name.mid(slash + 1);
    // For "/x.tm" the slash is at 0 and the part before it is empty, which resolve would take as
    // the current folder.
    if (slash >= 0)
        setPath(FolderListing::resolve(m_path, slash == 0 ? QStringLiteral("/") : name.left(slash)));
    if (FolderListing::hasWildcard(file)) {
        setPattern(file);
        return;
    }
    if (file.isEmpty())
        return;
    for (int i = 0; i < ListCount(); ++i) {
        if (List(i).compare(file, Qt::CaseInsensitive) == 0) {
            raise(onDblClick);
            return;
        }
    }
}

void FileListBox::Refresh()
{
    fill();
}

void FileListBox::fill()
{
    Clear();
    if (m_path.isEmpty())
        return;
    for (const QString &name : FolderListing::files(m_path, m_pattern))
        AddItem(name);
}
