#pragma once

#include "platform/listbox.h"

#include <QStringList>
#include <functional>

// The list of folders: the folders from the root down to the current one (Path), then the
// folders inside it, indented by depth. A click highlights an entry; a double click opens it.
//
// Change runs when Path changes, opened by the user or set by code. The list's own DblClick
// belongs to the control.
class DirListBox : public ListBox {
public:
    explicit DirListBox(QWidget *parent);

    QString Path() const { return m_path; }
    // Moves to the folder (absolute) and re-reads it; raises Change on a real change. A folder
    // that is not there raises 76, one that cannot be read 70; the list then stays as it was.
    void setPath(const QString &folder);
    void setPathQuiet(const QString &folder);
    // Re-reads the folders inside the current one.
    void Refresh();

    // The folder of entry `index`; "" outside the list.
    QString EntryPath(int index) const { return m_paths.value(index); }
    // The highlighted entry's folder: the current folder unless the user clicked another.
    QString HighlightedPath() const;

    std::function<void()> onChange;
    // A folder the user's double click could not open (gone, unreadable), with the error
    // number; the list stays where it was.
    std::function<void(int number)> onOpenFailed;

private:
    void fill(const QString &folder);

    QString m_path;
    QStringList m_paths; // one per entry
};
