#pragma once

#include "platform/control.h"

#include <functional>

class QComboBox;

// An edit box with a drop-down list (DropDownCombo), or a drop-down list alone
// (DropDownList). Items, ItemData, ListIndex, Sorted and the index errors are as in ListBox.
//
// Click runs when an item is chosen, by the user (also the one already chosen) or by code
// changing ListIndex; choosing puts the item's text into the edit part without raising
// Change. Change runs when the edit part's text changes, typed or set by code (only on a real
// change); a typed or set text selects the item it equals, letter case ignored, or none.
// Clear empties the items and the text and raises nothing. Enter is no key of the box: it
// reaches KeyPress and no further.
class ComboBox : public Control {
public:
    enum Styles : int { DropDownCombo = 0, DropDownList = 2 };

    // A style other than the two raises 380.
    explicit ComboBox(QWidget *parent, int style = DropDownCombo);
    ~ComboBox() override;

    int Style() const { return m_style; }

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

    // Acting as the user: chooses item `index` from the list; drops the list down and closes it.
    void userChoose(int index);
    void userDropDown();

protected:
    bool filterEvent(QWidget *source, QEvent *event) override;
    bool passKey(const QKeyEvent *event) const override;

private:
    void checkItem(int index) const;
    int findExact(const QString &text) const;
    void showState();
    void userEdited(const QString &text);
    void userChose(int index);

    QComboBox *m_combo;
    int m_style;
    int m_listIndex = -1;
    QString m_text;
    bool m_sorted = false;
};
