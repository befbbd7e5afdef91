/*
 * Keeps a list's selection in m_listIndex and makes the QListWidget follow it. Code changes update
 * m_listIndex and call showSelection, with Quiet guards on m_quiet, the flag the signal handlers
 * test before they act. User input takes the other way: filterEvent sees the mouse event first,
 * then Qt's signals reach userCurrentChanged, userClicked and userSelectionChanged, which update
 * the index and raise Click. With several columns, layoutColumns recomputes the grid when the box
 * or its texts change.
 */
#include "platform/listbox.h"

#include "platform/runerror.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace {
constexpr int DataRole = Qt::UserRole;

// Qt makes the first item current when a list without one gets the focus; the list selects
// nothing by getting the focus.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    // True while Qt handles the focus event, so that the currentRowChanged handler does not take
    // Qt's choice of a first item for the user's.
    bool focusing = false;
    std::function<void()> focused;
    // The box's size or font changed.
    std::function<void()> resized;

    // The height of one item row in the box's font.
    int rowHeight()
    {
        // Asks the style for the size of a sample item, so the height is known even when the list
        // is empty.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("Xg");
        return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QListWidget::resizeEvent(event);
        if (resized)
            resized();
    }
    void changeEvent(QEvent *event) override
    {
        QListWidget::changeEvent(event);
        // A style change counts as well, since the row height comes from the style.
        if (resized && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
            resized();
    }

    void focusInEvent(QFocusEvent *event) override
    {
        focusing = true;
        QListWidget::focusInEvent(event);
        focusing = false;
        // Runs after Qt's handling. In a list with ListIndex -1, Qt may have made row 0 current by
        // now; the callback's showSelection sets it back to none.
        if (focused)
            focused();
    }
};

[[noreturn]] void fail(int number)
{
    throw RunError(number, number == ControlError::InvalidArrayIndex ? QStringLiteral("Invalid property array index")
                           : number == ControlError::InvalidCall   ? QStringLiteral("Invalid procedure call or argument")
                                                                   : QStringLiteral("Invalid property value"));
}
} // namespace

ListBox::ListBox(QWidget *parent) : Control(new ListWidget(parent)), m_list(static_cast<QListWidget *>(widget()))
{
    auto *list = static_cast<ListWidget *>(m_list);
    list->focused = [this] {
        if (!m_quiet)
            showSelection();
    };
    list->resized = [this] {
        // layoutColumns divides by m_columns, so it must not run while that is 0.
        if (m_columns > 0)
            layoutColumns();
    };
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_list->setUniformItemSizes(true);
    // Mouse events go to the viewport, not to the list widget around it, so filterEvent must watch
    // the viewport.
    watch(m_list->viewport());
    QObject::connect(m_list, &QListWidget::currentRowChanged, m_list, [this, list](int row) {
        if (!m_quiet && !list->focusing)
            userCurrentChanged(row);
    });
    QObject::connect(m_list, &QListWidget::clicked, m_list, [this](const QModelIndex &index) {
        if (!m_quiet)
            userClicked(index);
    });
    QObject::connect(m_list, &QListWidget::doubleClicked, m_list, [this](const QModelIndex &) {
        if (!m_quiet)
            raise(onDblClick);
    });
    QObject::connect(m_list, &QListWidget::itemSelectionChanged, m_list, [this] {
        if (!m_quiet)
            userSelectionChanged();
    });
}

ListBox::~ListBox() = default;

void ListBox::checkItem(int index) const
{
    if (index < 0 || index >= m_list->count())
        fail(ControlError::InvalidArrayIndex);
}

int ListBox::AddItem(const QString &text, int index)
{
    const int count = m_list->count();
    // An index equal to the count is valid and appends. A given index is used as it stands, even
    // when Sorted is on.
    if (index < -1 || index > count)
        fail(ControlError::InvalidCall);
    int at = index;
    if (at < 0) {
        at = count;
        if (m_sorted) {
            // After the items that sort equal.
            at = 0;
            // With "Ant", "Bee" and "Cow" in the list, adding "bee" passes the first two and stops
            // at 2. The search relies on the items being in order already.
            while (at < count && compareItems(m_list->item(at)->text(), text) <= 0)
                ++at;
        }
    }
    {
        Quiet quiet(m_quiet);
        auto *item = new QListWidgetItem(text);
        item->setData(DataRole, 0);
        m_list->insertItem(at, item);
    }
    // An insertion at or above the selected item pushes it down: with ListIndex 2, adding at 2
    // makes it 3. With no selection the index stays -1, because `at` is never negative.
    if (m_listIndex >= at)
        ++m_listIndex;
    showSelection();
    if (m_columns > 0)
        layoutColumns();
    return at;
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= m_list->count())
        fail(ControlError::InvalidCall);
    {
        Quiet quiet(m_quiet);
        // takeItem hands the item over to the caller, so it must be deleted here.
        delete m_list->takeItem(index);
    }
    // With ListIndex 4, removing item 1 makes it 3, and removing item 4 makes it -1. showSelection
    // then overrides any neighbour Qt made current in the meantime.
    if (index == m_listIndex)
        m_listIndex = -1;
    else if (index < m_listIndex)
        --m_listIndex;
    showSelection();
}

void ListBox::Clear()
{
    {
        Quiet quiet(m_quiet);
        m_list->clear();
    }
    m_listIndex = -1;
    showSelection();
}

int ListBox::ListCount() const
{
    return m_list->count();
}

QString ListBox::List(int index) const
{
    // Text() relies on this: with ListIndex -1 it gets an empty string instead of an error.
    if (index < 0 || index >= m_list->count())
        return QString();
    return m_list->item(index)->text();
}

void ListBox::setList(int index, const QString &text)
{
    checkItem(index);
    {
        Quiet quiet(m_quiet);
        m_list->item(index)->setText(text);
    }
    // The new text may be wider than the present columns.
    if (m_columns > 0)
        layoutColumns();
}

int ListBox::ItemData(int index) const
{
    checkItem(index);
    return m_list->item(index)->data(DataRole).toInt();
}

void ListBox::setItemData(int index, int data)
{
    checkItem(index);
    Quiet quiet(m_quiet);
    m_list->item(index)->setData(DataRole, data);
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= m_list->count())
        fail(ControlError::InvalidPropertyValue);
    if (index == m_listIndex)
        return;
    // The index is in place before Click runs, so a handler reading ListIndex gets the new value.
    setListIndexQuiet(index);
    raise(onClick);
}

void ListBox::setListIndexQuiet(int index)
{
    if (index < -1 || index >= m_list->count())
        fail(ControlError::InvalidPropertyValue);
    m_listIndex = index;
    showSelection();
    // With -1 there is no item to scroll to.
    if (index >= 0) {
        Quiet quiet(m_quiet);
        m_list->scrollToItem(m_list->item(index));
    }
}

QString ListBox::Text() const
{
    return List(m_listIndex);
}

// Turning sorting off leaves the items in their present order. Turning it on rebuilds the list
// from copies, carrying each item's number, selection and focus to its new place, and raises
// nothing.
void ListBox::setSorted(bool on)
{
    m_sorted = on;
    const int count = m_list->count();
    if (!on || count < 2)
        return;
    struct Entry {
        QString text;
        QVariant data;
        bool selected;
        bool current;
    };
    // Copies are needed because clear() below deletes the items.
    std::vector<Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QListWidgetItem *item = m_list->item(i);
        entries.push_back({item->text(), item->data(DataRole), item->isSelected(), i == m_listIndex});
    }
    // A stable sort keeps items that compare equal in their earlier order, as AddItem does by
    // inserting after them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return compareItems(a.text, b.text) < 0; });
    {
        Quiet quiet(m_quiet);
        m_list->clear();
        m_listIndex = -1;
        for (int i = 0; i < count; ++i) {
            auto *item = new QListWidgetItem(entries[i].text);
            item->setData(DataRole, entries[i].data);
            m_list->addItem(item);
            // In a single-selection list the highlight is left to showSelection, which derives it
            // from m_listIndex.
            item->setSelected(entries[i].selected && m_multiSelect != SingleSelect);
            // Finds the selected item again by its mark: with "b" selected above "a", ListIndex
            // goes from 0 to 1.
            if (entries[i].current)
                m_listIndex = i;
        }
    }
    showSelection();
}

int ListBox::TopIndex() const
{
    // Takes the item under a point just inside the viewport's top left corner. An empty list has
    // none there and gives 0.
    const QModelIndex top = m_list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ListBox::setTopIndex(int index)
{
    if (index < 0 || index >= m_list->count())
        fail(ControlError::InvalidPropertyValue);
    Quiet quiet(m_quiet);
    // An item near the end may stay below the top, because scrolling stops at the end of the list;
    // TopIndex then gives a smaller number.
    m_list->scrollToItem(m_list->item(index), QAbstractItemView::PositionAtTop);
}

void ListBox::setMultiSelect(int mode)
{
    if (mode < SingleSelect || mode > ExtendedSelect)
        fail(ControlError::InvalidPropertyValue);
    m_multiSelect = mode;
    {
        Quiet quiet(m_quiet);
        m_list->setSelectionMode(mode == SingleSelect   ? QAbstractItemView::SingleSelection
                                 : mode == SimpleSelect ? QAbstractItemView::MultiSelection
                                                        : QAbstractItemView::ExtendedSelection);
    }
    // Back in SingleSelect, this leaves just the ListIndex item highlighted, or none at -1. In the
    // other modes the highlights stay.
    showSelection();
}

bool ListBox::Selected(int index) const
{
    checkItem(index);
    // The index decides here, not Qt's highlight, which can differ for a moment during a click.
    if (m_multiSelect == SingleSelect)
        return index == m_listIndex;
    return m_list->item(index)->isSelected();
}

void ListBox::setSelected(int index, bool on)
{
    checkItem(index);
    // A single-selection list goes through setListIndex, which raises Click itself. Deselecting an
    // item that is not selected does nothing.
    if (m_multiSelect == SingleSelect) {
        if (on)
            setListIndex(index);
        else if (index == m_listIndex)
            setListIndex(-1);
        return;
    }
    QListWidgetItem *item = m_list->item(index);
    if (item->isSelected() == on)
        return;
    {
        Quiet quiet(m_quiet);
        item->setSelected(on);
    }
    raise(onClick);
}

int ListBox::SelCount() const
{
    if (m_multiSelect == SingleSelect)
        return m_listIndex >= 0 ? 1 : 0;
    return int(m_list->selectedItems().size());
}

void ListBox::showSelection()
{
    // Without the guard, the changes below would come back through the signals as if the user had
    // made them.
    Quiet quiet(m_quiet);
    if (m_multiSelect != SingleSelect) {
        // NoUpdate moves the focus item without touching which items are selected.
        m_list->setCurrentRow(m_listIndex, QItemSelectionModel::NoUpdate);
        return;
    }
    if (m_listIndex < 0) {
        m_list->setCurrentRow(-1, QItemSelectionModel::Clear);
        m_list->clearSelection();
    } else {
        m_list->setCurrentRow(m_listIndex, QItemSelectionModel::ClearAndSelect);
    }
}

void ListBox::userCurrentChanged(int row)
{
    m_movedSincePress = true;
    // With several items selectable, moving the focus only records the row; Click comes from
    // userSelectionChanged if the selection changes too.
    if (m_multiSelect != SingleSelect) {
        m_listIndex = row;
        return;
    }
    if (row == m_listIndex)
        return;
    m_listIndex = row;
    showSelection();
    raise(onClick);
}

void ListBox::userClicked(const QModelIndex &index)
{
    if (m_multiSelect != SingleSelect)
        return;
    // With ListIndex 2, a click on item 2 moves nothing and raises Click here, on release. A click
    // on item 5 has already raised it from userCurrentChanged at the press, so the flag stops a
    // second one.
    const bool again = !m_movedSincePress && index.row() == m_listIndex;
    m_movedSincePress = true;
    if (again)
        raise(onClick);
}

void ListBox::userSelectionChanged()
{
    if (m_multiSelect == SingleSelect) {
        // Qt may take the highlight off the item (a click beside the items, Ctrl with a
        // click), or put it on the item pressed after the click's handler put the selection
        // back where it was (a game that may not be left yet); the list keeps its selection.
        // A selection moving to another item is followed by the move of the current item,
        // which does the rest.
        if (m_listIndex >= 0 && m_list->currentRow() == m_listIndex) {
            const QList<QListWidgetItem *> selected = m_list->selectedItems();
            // The highlight must be on exactly the ListIndex item; otherwise it is put back
            // without raising Click.
            if (selected.size() != 1 || m_list->row(selected.first()) != m_listIndex)
                showSelection();
        }
        return;
    }
    raise(onClick);
}

bool ListBox::filterEvent(QWidget *source, QEvent *event)
{
    if (source != m_list->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        // Only the left button selects; the others raise their mouse hooks and no more.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return true;
        // Only a single press clears the flag. The second press of a double-click leaves it set,
        // so its release raises no further Click.
        if (event->type() == QEvent::MouseButtonPress)
            m_movedSincePress = false;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // The release is withheld like its press, so the list does not see half a click.
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return true;
    }
    return false;
}

QPoint ListBox::itemPoint(int index)
{
    checkItem(index);
    QListWidgetItem *item = m_list->item(index);
    {
        Quiet quiet(m_quiet);
        // Scrolling comes first, because visualItemRect is in viewport coordinates and changes
        // with the scroll position.
        m_list->scrollToItem(item);
    }
    return m_list->visualItemRect(item).center();
}

void ListBox::userClick(int index, Qt::MouseButton button)
{
    // The click goes through filterEvent and Qt's own handling like a real one, so a button other
    // than the left selects nothing.
    sendClick(m_list->viewport(), itemPoint(index), button);
}

void ListBox::userDblClick(int index)
{
    sendDoubleClick(m_list->viewport(), itemPoint(index));
}

void ListBox::setColumns(int columns)
{
    if (columns < 0)
        fail(ControlError::InvalidPropertyValue);
    if (columns == m_columns)
        return;
    m_columns = columns;
    Quiet quiet(m_quiet);
    if (columns == 0) {
        m_list->setWrapping(false);
        m_list->setResizeMode(QListView::Fixed);
        // An invalid size turns the grid off, and the items get their natural size again.
        m_list->setGridSize(QSize());
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return;
    }
    // The items wrap into columns, so only the sideways bar is ever needed.
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layoutColumns();
}

void ListBox::layoutColumns()
{
    // The columns share the box's inner width, but each is wide enough for the widest item:
    // a cut name cannot be read, and the sideways bar shows what no longer fits.
    int widest = 0;
    const QFontMetrics metrics = m_list->fontMetrics();
    for (int i = 0; i < m_list->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(m_list->item(i)->text()));
    // With a viewport 300 wide and 3 columns, the share is 100. A widest text of 120 and an
    // average character of 7 need 134, so the columns become 134 wide and scroll sideways. The 1
    // keeps the width positive in a box with no room.
    const int width = std::max({1, m_list->viewport()->width() / m_columns, widest + 2 * metrics.averageCharWidth()});
    const QSize grid(width, static_cast<ListWidget *>(m_list)->rowHeight());
    // Setting the grid makes the view lay out its items again, so an unchanged size is skipped;
    // this runs for every resize and added item.
    if (m_list->gridSize() != grid) {
        Quiet quiet(m_quiet);
        m_list->setGridSize(grid);
    }
}
