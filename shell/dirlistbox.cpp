/*
 * Shows the way from the root down to the current folder, then its subfolders, and moves there on
 * a double click. Every move ends in fill, which rebuilds the entries and their full paths in
 * step, so an entry's index finds its folder.
 */
#include "shell/dirlistbox.h"

#include "platform/runerror.h"
#include "shell/folderlisting.h"

#include <QDir>
#include <QFileInfo>

DirListBox::DirListBox(QWidget *parent) : ListBox(parent)
{
    onDblClick = [this] {
        const QString folder = EntryPath(ListIndex());
        if (folder.isEmpty())
            return;
        try {
            setPath(folder);
        } catch (const RunError &e) {
            raise(onOpenFailed, e.number());
        }
    };
}

void DirListBox::setPath(const QString &folder)
{
    const QString before = m_path;
    setPathQuiet(folder);
    if (m_path != before)
        raise(onChange);
}

void DirListBox::setPathQuiet(const QString &folder)
{
    // Checked before fill changes anything, so an error raised here leaves the path and entries
    // alone.
    const QString clean = FolderListing::openableFolder(folder);
    fill(clean);
}

void DirListBox::Refresh()
{
    // fill climbs until it meets "/", so it must not start from an empty path.
    if (!m_path.isEmpty())
        fill(m_path);
}

void DirListBox::fill(const QString &folder)
{
    m_path = folder;
    QStringList chain; // root first
    for (QString f = folder;; f = FolderListing::parentOf(f)) {
        chain.prepend(f);
        if (f == QLatin1String("/"))
            break;
    }
    Clear();
    m_paths.clear();
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString &f = chain.at(depth);
        // For "/srv/data" the entries are "/", "srv" indented by 2 and "data" by 4; its subfolders
        // get 6.
        const QString name = depth == 0 ? f : f.mid(f.lastIndexOf(QLatin1Char('/')) + 1);
        AddItem(QString(depth * 2, QLatin1Char(' ')) + name);
        m_paths << f;
    }
    const int current = int(chain.size()) - 1;
    const QString indent(chain.size() * 2, QLatin1Char(' '));
    const QString base = folder == QLatin1String("/") ? QString() : folder;
    for (const QString &name : FolderListing::subfolders(folder)) {
        AddItem(indent + name);
        m_paths << base + QLatin1Char('/') + name;
    }
    setListIndexQuiet(current);
}

QString DirListBox::HighlightedPath() const
{
    const QString highlighted = EntryPath(ListIndex());
    return highlighted.isEmpty() ? m_path : highlighted;
}
