#pragma once

#include "platform/control.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QListView;

// An edit box with a drop-down list (DropDownCombo), an edit box with its list open beneath it
// (SimpleCombo), or a drop-down list alone (DropDownList). Items, ItemData, ListIndex, Sorted
// and the index errors are as in ListBox.
//
// A SimpleCombo's height decides how much of its list shows: one line high it is the edit part
// alone, taller it shows the list beneath, filling the rest. Its edit part and list part are one
// control to the focus hooks; Up and Down in the edit part choose the item above or below.
//
// Click runs when an item is chosen, by the user (also the one already chosen) or by code
// changing ListIndex; choosing puts the item's text into the edit part without raising
// Change. Change runs when the edit part's text changes, typed or set by code (only on a real
// change); a typed or set text selects the item it equals, letter case ignored, or none.
// Clear empties the items and the text and raises nothing. Enter is no key of the box: it
// reaches KeyPress and no further.
class ComboBox : public Control {
public:
    enum Styles : int { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };

    // A style other than the three raises 380.
    explicit ComboBox(QWidget *parent, int style = DropDownCombo);
    ~ComboBox() override;

    int Style() const { return m_style; }
    // A SimpleCombo: the height (twips) at which its edit part and its whole list show. Others:
    // their height.
    int wholeListHeight() const;

    int AddItem(const QString &text, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString &text);
    int ItemData(int index) const;
    void setItemData(int index, int data);
    bool Sorted() const { return m_sorted; }
    // Applies to the items added afterwards.
    void setSorted(bool on) { m_sorted = on; }

    int ListIndex() const { return m_listIndex; }
    // Raises Click when the index changes; the text becomes the item's ("" for -1).
    void setListIndex(int index);
    void setListIndexQuiet(int index);

    // The edit part's text; in a drop-down list, the chosen item's text.
    QString Text() const;
    // Raises Change on a real change. A drop-down list takes only the text of one of its
    // items (raising Click when it selects another) and raises 383 for any other.
    void setText(const QString &text);
    void setTextQuiet(const QString &text);

    // The selection in the edit part (0 in a drop-down list).
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int start);
    void setSelLength(int length);
    // Replaces the selected text, raising Change.
    void setSelText(const QString &text);

    std::function<void()> onClick;
    std::function<void()> onChange;
    // Before the list drops down.
    std::function<void()> onDropDown;
    // A double click on the box (in a simple combo box, on its edit or list part).
    std::function<void()> onDblClick;

    // Acting as the user: chooses item `index` from the list (clicking it where a SimpleCombo's
    // list shows); drops the list down and closes it (nothing in a SimpleCombo).
    void userChoose(int index);
    void userDropDown();

protected:
    bool filterEvent(QWidget *source, QEvent *event) override;
    void mouseDoubleClicked() override { raise(onDblClick); }
    bool passKey(const QKeyEvent *event) const override;

private:
    void checkItem(int index) const;
    int findExact(const QString &text) const;
    void showState();
    void userEdited(const QString &text);
    void userChose(int index);
    void showListChoice();

    // Holds the items; a SimpleCombo keeps it hidden and shows them in m_listPart.
    QComboBox *m_combo;
    // The edit part, none in a drop-down list.
    QLineEdit *m_edit = nullptr;
    QListView *m_listPart = nullptr;
    int m_style;
    int m_listIndex = -1;
    QString m_text;
    bool m_sorted = false;
    // The caret was put at the start to show a text set by the program (see showState).
    bool m_shownFromStart = false;
};
