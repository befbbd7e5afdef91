#pragma once

#include "platform/control.h"

#include <functional>

class QListWidget;
class QModelIndex;

// A list of text items, each with a whole number (ItemData), one of them selected
// (ListIndex, -1 for none).
//
// Click runs whenever the selection changes, by the user or by code (setting ListIndex to the
// index it already has raises nothing; set -1 first to force it), and on every click of the
// user on an item, the selected one included. Adding, removing and clearing items keep the
// selected item selected where it still exists and raise nothing: removing it leaves no
// selection. Reading List(i) outside the list gives ""; other bad indexes raise 381 (items),
// 380 (ListIndex, TopIndex) or 5 (AddItem, RemoveItem).
class ListBox : public Control {
public:
    enum MultiSelectMode : int { SingleSelect = 0, SimpleSelect = 1, ExtendedSelect = 2 };

    explicit ListBox(QWidget *parent);
    ~ListBox() override;

    // Adds the item at `index`, or at the end (in its sorted place when Sorted); returns
    // where it went. Its ItemData is 0.
    int AddItem(const QString &text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString &text);
    int ItemData(int index) const;
    void setItemData(int index, int data);

    int ListIndex() const { return m_listIndex; }
    // Raises Click when the index changes.
    void setListIndex(int index);
    // Changes the index without raising anything.
    void setListIndexQuiet(int index);
    // The selected item's text, "" with none.
    QString Text() const;

    // When on, AddItem without an index keeps the items in order, ignoring letter case;
    // turning it on sorts the items there are.
    bool Sorted() const { return m_sorted; }
    void setSorted(bool on);

    // The first item shown.
    int TopIndex() const;
    void setTopIndex(int index);

    // Several items may be selected at once (Selected, SelCount); ListIndex is then the item
    // with the focus.
    int MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(int mode);
    bool Selected(int index) const;
    // Raises Click when the item's state changes (in a single-selection list, when ListIndex
    // changes).
    void setSelected(int index, bool on);
    int SelCount() const;

    // 0: one column that scrolls up and down. n > 0: n columns across the box, filled top to
    // bottom and then left to right, scrolling sideways when the items do not fit. Below 0
    // raises 380.
    int Columns() const { return m_columns; }
    void setColumns(int columns);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // Acting as the user: clicks or double-clicks item `index` (scrolled into view first).
    void userClick(int index, Qt::MouseButton button = Qt::LeftButton);
    void userDblClick(int index);

protected:
    bool filterEvent(QWidget *source, QEvent *event) override;

private:
    void checkItem(int index) const;
    void showSelection();
    void userCurrentChanged(int row);
    void userClicked(const QModelIndex &index);
    void userSelectionChanged();
    QPoint itemPoint(int index);
    void layoutColumns();

    QListWidget *m_list;
    int m_listIndex = -1;
    bool m_sorted = false;
    int m_multiSelect = SingleSelect;
    int m_columns = 0;
    // Whether the selection moved since the last mouse press: a click that did not move it
    // raises Click when it is released.
    bool m_movedSincePress = true;
};
