#pragma once

#include "platform/control.h"
#include "platform/gridview.h"
#include "platform/menuitem.h"

#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

// Names a window's controls after its members, so tests and screenshots find them by the
// names the program gives them. A window lists its control members once, after it has built
// them: nameControls({NAMED(txtName), NAMED(lblAtbats), ...}). An element of a control array
// is named after the array with its index, "lblAtbats(3)"; elements not made are skipped.
namespace controlnames {

// The name of element `index` of the control array `name`.
inline QString indexed(const QString &name, long long index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

inline void nameOne(const QString &name, Control &control) { control.setName(name); }
inline void nameOne(const QString &name, MenuItem &item) { item.setName(name); }
inline void nameOne(const QString &name, GridView &grid) { grid.setObjectName(name); }

template <class T> void nameOne(const QString &name, const std::unique_ptr<T> &control)
{
    if (control)
        nameOne(name, *control);
}

template <class T, std::size_t N> void nameOne(const QString &name, std::array<std::unique_ptr<T>, N> &controls)
{
    for (std::size_t k = 0; k < N; ++k)
        if (controls[k])
            nameOne(indexed(name, static_cast<long long>(k)), *controls[k]);
}

template <class T> void nameOne(const QString &name, std::vector<std::unique_ptr<T>> &controls)
{
    for (std::size_t k = 0; k < controls.size(); ++k)
        if (controls[k])
            nameOne(indexed(name, static_cast<long long>(k)), *controls[k]);
}

template <class T> void nameOne(const QString &name, std::map<int, std::unique_ptr<T>> &controls)
{
    for (auto &[index, control] : controls)
        if (control)
            nameOne(indexed(name, index), *control);
}

} // namespace controlnames

// One entry of a window's naming table: a control member (a control, a menu item, a grid, a
// pointer to one, or an array, vector or map of them) and its name.
class NamedControl {
public:
    template <class T>
    NamedControl(const char *name, T &member)
        : m_apply([name, &member] { controlnames::nameOne(QLatin1String(name), member); })
    {
    }
    void apply() const { m_apply(); }

private:
    std::function<void()> m_apply;
};

// Names every control of the table; call it again after controls were made anew.
inline void nameControls(std::initializer_list<NamedControl> table)
{
    for (const NamedControl &entry : table)
        entry.apply();
}

// A table entry named as the member is spelled.
#define NAMED(member) NamedControl(#member, member)
