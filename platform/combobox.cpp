/*
 * Wraps a Qt combo box, or an edit line over an open list, as a control in three styles. m_combo
 * holds the items, while m_listIndex and m_text hold the choice and the text; showState() copies
 * these two to the widgets. Calls from the program change them first, show them, and raise an
 * event last. Typing and picking arrive by Qt signals in userEdited() and userChose(). The signal
 * handlers do nothing while m_quiet is set, so that showing a state is not taken for the user's
 * doing.
 */
#include "platform/combobox.h"

#include "platform/runerror.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <algorithm>

namespace {
constexpr int DataRole = Qt::UserRole;

// The box tells before its list drops down.
class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> aboutToDrop;
    void showPopup() override
    {
        if (aboutToDrop)
            aboutToDrop();
        QComboBox::showPopup();
    }
};

// A simple combo box: the edit part over its open list, both handing the focus to the whole,
// which passes the focus and the keys on to the edit part (as QComboBox does with its line
// edit), so that moving between the parts is no change of focus. The items live in a hidden
// drop-down box whose model the list part shows.
class SimpleComboWidget : public QWidget {
public:
    explicit SimpleComboWidget(QWidget *parent)
        : QWidget(parent), store(new ComboWidget(this)), edit(new QLineEdit(this)), list(new QListView(this))
    {
        store->hide();
        store->setFocusPolicy(Qt::NoFocus);
        // One model serves both, so items changed through the store show in the list with no
        // copying.
        list->setModel(store->model());
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        list->setUniformItemSizes(true);
        edit->setFocusProxy(this);
        list->setFocusProxy(this);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        layoutParts();
    }

    ComboWidget *store;
    QLineEdit *edit;
    QListView *list;
    // Up (-1) or Down (+1) in the edit part.
    std::function<void(int step)> stepped;

    // The height, in pixels, at which the edit part and every item of the list show.
    int wholeListHeight() const
    {
        // An empty list counts as one row of text height. With an edit part of 24 pixels, five
        // rows of 18 and a frame of 1, the height is 24 + 90 + 2 = 116.
        const int rows = store->count();
        const int row = rows > 0 ? std::max(list->sizeHintForRow(0), list->fontMetrics().height())
                                 : list->fontMetrics().height();
        return edit->sizeHint().height() + std::max(1, rows) * row + 2 * list->frameWidth();
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override { return edit->inputMethodQuery(query); }

protected:
    void resizeEvent(QResizeEvent *) override { layoutParts(); }
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            layoutParts();
        QWidget::changeEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override { edit->event(event); }
    void focusOutEvent(QFocusEvent *event) override { edit->event(event); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // With Ctrl or Alt held, Up and Down go to the edit part like other keys; without, they do
        // not reach it, even when no step can be made.
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            if (stepped)
                stepped(event->key() == Qt::Key_Up ? -1 : 1);
            return;
        }
        edit->event(event);
    }
    void keyReleaseEvent(QKeyEvent *event) override { edit->event(event); }
    void inputMethodEvent(QInputMethodEvent *event) override { edit->event(event); }

private:
    // One line high shows the edit part alone; the list takes what is left once it has room
    // for one item.
    void layoutParts()
    {
        // With an edit part of 24 pixels, text of 16 and a frame of 1, the list needs 18: a height
        // of 42 opens it, while at 41 the edit part takes all 41.
        const int line = std::min(height(), edit->sizeHint().height());
        const int rest = height() - line;
        const bool open = rest >= list->fontMetrics().height() + 2 * list->frameWidth();
        edit->setGeometry(0, 0, width(), open ? line : height());
        list->setGeometry(0, line, width(), std::max(0, rest));
        list->setVisible(open);
    }
};

[[noreturn]] void fail(int number)
{
    switch (number) {
    case ControlError::InvalidArrayIndex: throw RunError(number, QStringLiteral("Invalid property array index"));
    case ControlError::InvalidCall: throw RunError(number, QStringLiteral("Invalid procedure call or argument"));
    case ControlError::ReadOnlyProperty: throw RunError(number, QStringLiteral("'Text' property is read-only"));
    default: throw RunError(number, QStringLiteral("Invalid property value"));
    }
}

// Runs before a widget is made, so a bad style throws with nothing to undo.
int checkedStyle(int style)
{
    if (style != ComboBox::DropDownCombo && style != ComboBox::SimpleCombo && style != ComboBox::DropDownList)
        fail(ControlError::InvalidPropertyValue);
    return style;
}

QWidget *makeWidget(QWidget *parent, int style)
{
    if (style == ComboBox::SimpleCombo)
        return new SimpleComboWidget(parent);
    return new ComboWidget(parent);
}

QComboBox *itemStoreOf(QWidget *widget, int style)
{
    if (style == ComboBox::SimpleCombo)
        return static_cast<SimpleComboWidget *>(widget)->store;
    return static_cast<QComboBox *>(widget);
}
} // namespace

ComboBox::ComboBox(QWidget *parent, int style)
    : Control(makeWidget(parent, checkedStyle(style))), m_combo(itemStoreOf(widget(), style)), m_style(style)
{
    auto *combo = static_cast<ComboWidget *>(m_combo);
    combo->aboutToDrop = [this] {
        if (!m_quiet)
            raise(onDropDown);
    };
    // By default, Enter in an editable box would add the typed text to the list.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setDuplicatesEnabled(true);
    if (m_style == DropDownCombo) {
        m_combo->setEditable(true);
        // Qt's completer would fill in letters the user did not type.
        m_combo->setCompleter(nullptr);
        m_edit = m_combo->lineEdit();
        watch(m_edit);
        // textEdited comes from the user's editing and not from setText(), unlike textChanged.
        QObject::connect(m_edit, &QLineEdit::textEdited, m_combo, [this](const QString &text) {
            if (!m_quiet)
                userEdited(text);
        });
    } else if (m_style == SimpleCombo) {
        auto *simple = static_cast<SimpleComboWidget *>(widget());
        m_edit = simple->edit;
        m_listPart = simple->list;
        watch(m_edit);
        watch(m_listPart->viewport());
        QObject::connect(m_edit, &QLineEdit::textEdited, m_edit, [this](const QString &text) {
            if (!m_quiet)
                userEdited(text);
        });
        QObject::connect(m_listPart, &QListView::clicked, m_listPart, [this](const QModelIndex &index) {
            if (!m_quiet)
                userChose(index.row());
        });
        // As the drop-down box's edit part: the item above or below is chosen, none past the ends.
        simple->stepped = [this](int step) {
            // With nothing chosen the index is -1, so Down leads to 0; in a list of three, Down
            // from 2 gives 3 and is refused.
            const int to = m_listIndex + step;
            if (!m_quiet && !(m_listIndex < 0 && step < 0) && to >= 0 && to < m_combo->count())
                userChose(to);
        };
    }
    // activated is sent for a user's pick, also of the item already chosen, but not by
    // setCurrentIndex().
    QObject::connect(m_combo, &QComboBox::activated, m_combo, [this](int index) {
        if (!m_quiet)
            userChose(index);
    });
    showState();
}

ComboBox::~ComboBox() = default;

void ComboBox::checkItem(int index) const
{
    if (index < 0 || index >= m_combo->count())
        fail(ControlError::InvalidArrayIndex);
}

int ComboBox::findExact(const QString &text) const
{
    for (int i = 0; i < m_combo->count(); ++i)
        if (compareItems(m_combo->itemText(i), text) == 0)
            return i;
    return -1;
}

void ComboBox::showState()
{
    Quiet quiet(m_quiet);
    const QString shown = m_edit ? m_edit->text() : QString();
    // Must come before the text: in an editable box this call also writes the item's text, or none
    // for -1, into the edit part, and m_text is then put back where it differs.
    m_combo->setCurrentIndex(m_listIndex);
    if (m_style == DropDownCombo && m_combo->currentText() != m_text)
        m_combo->setEditText(m_text);
    if (m_style == SimpleCombo) {
        if (m_edit->text() != m_text)
            m_edit->setText(m_text);
        showListChoice();
    }
    // A text put in by the program shows from its start, as in a text box: the edit part leaves
    // the caret at the end, which in a narrow box showed "nsive Cornerback" for "Defensive
    // Cornerback". The box the user types in keeps its caret.
    if (m_edit && m_edit->text() != shown && !m_edit->hasFocus()) {
        m_edit->setCursorPosition(0);
        // Tells filterEvent() that the caret stands at the start only for showing.
        m_shownFromStart = true;
    }
}

void ComboBox::showListChoice()
{
    if (!m_listPart)
        return;
    Quiet quiet(m_quiet);
    QItemSelectionModel *selection = m_listPart->selectionModel();
    if (m_listIndex < 0) {
        // Takes away the current item as well as the selection.
        selection->clear();
        return;
    }
    const QModelIndex item = m_combo->model()->index(m_listIndex, m_combo->modelColumn());
    selection->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    m_listPart->scrollTo(item);
}

// Without an index the item goes to the end, or in a sorted box before the first greater item, so
// equal items keep the order they came in. A given index is used as it is, even in a sorted box.
int ComboBox::AddItem(const QString &text, int index)
{
    const int count = m_combo->count();
    if (index < -1 || index > count)
        fail(ControlError::InvalidCall);
    int at = index;
    if (at < 0) {
        at = count;
        if (m_sorted) {
            at = 0;
            while (at < count && compareItems(m_combo->itemText(at), text) <= 0)
                ++at;
        }
    }
    {
        Quiet quiet(m_quiet);
        // Qt makes the first item put into an empty box current; showState() below sets the index
        // back.
        m_combo->insertItem(at, text, 0);
    }
    // The chosen item stays chosen: with index 2, an insert at 2 makes it 3, and one at 3 leaves
    // it.
    if (m_listIndex >= at)
        ++m_listIndex;
    showState();
    return at;
}

void ComboBox::RemoveItem(int index)
{
    if (index < 0 || index >= m_combo->count())
        fail(ControlError::InvalidCall);
    {
        Quiet quiet(m_quiet);
        m_combo->removeItem(index);
    }
    // Losing the chosen item leaves no choice, but m_text stays, so the styles with an edit part
    // keep their text. With item 3 chosen, removing 1 makes the index 2.
    if (index == m_listIndex)
        m_listIndex = -1;
    else if (index < m_listIndex)
        --m_listIndex;
    showState();
}

void ComboBox::Clear()
{
    {
        Quiet quiet(m_quiet);
        m_combo->clear();
    }
    m_listIndex = -1;
    m_text.clear();
    showState();
}

int ComboBox::ListCount() const
{
    return m_combo->count();
}

QString ComboBox::List(int index) const
{
    // No error here, unlike setList() and ItemData(): setListIndexQuiet() and Text() rely on index
    // -1 giving an empty text.
    if (index < 0 || index >= m_combo->count())
        return QString();
    return m_combo->itemText(index);
}

void ComboBox::setList(int index, const QString &text)
{
    checkItem(index);
    {
        Quiet quiet(m_quiet);
        m_combo->setItemText(index, text);
    }
    // m_text is not touched: a drop-down list reports the new wording of its chosen item, since
    // Text() reads the item, while the other styles keep the old text.
    showState();
}

int ComboBox::ItemData(int index) const
{
    checkItem(index);
    return m_combo->itemData(index, DataRole).toInt();
}

void ComboBox::setItemData(int index, int data)
{
    checkItem(index);
    Quiet quiet(m_quiet);
    m_combo->setItemData(index, data, DataRole);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= m_combo->count())
        fail(ControlError::InvalidPropertyValue);
    if (index == m_listIndex)
        return;
    setListIndexQuiet(index);
    raise(onClick);
}

// Index and text change together; -1 takes both the choice and the text away.
void ComboBox::setListIndexQuiet(int index)
{
    if (index < -1 || index >= m_combo->count())
        fail(ControlError::InvalidPropertyValue);
    m_listIndex = index;
    m_text = List(index);
    showState();
}

QString ComboBox::Text() const
{
    return m_style == DropDownList ? List(m_listIndex) : m_text;
}

// In a drop-down list only the text of an item is accepted, and setting it chooses that item, so
// Click is raised if the index changes. The other styles take any text and raise Change.
void ComboBox::setText(const QString &text)
{
    if (m_style == DropDownList) {
        const int index = findExact(text);
        if (index < 0)
            fail(ControlError::ReadOnlyProperty);
        setListIndex(index);
        return;
    }
    if (text == m_text)
        return;
    setTextQuiet(text);
    raise(onChange);
}

void ComboBox::setTextQuiet(const QString &text)
{
    if (m_style == DropDownList) {
        const int index = findExact(text);
        if (index < 0)
            fail(ControlError::ReadOnlyProperty);
        setListIndexQuiet(index);
        return;
    }
    m_text = text;
    // A text that equals an item also chooses it, without a Click; any other leaves -1.
    m_listIndex = findExact(text);
    showState();
}

int ComboBox::SelStart() const
{
    if (m_style == DropDownList)
        return 0;
    const QLineEdit *edit = m_edit;
    // After selecting to the right the caret stands at the selection's end: from position 2 to 5
    // it is at 5, while the start is 2.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int ComboBox::SelLength() const
{
    return m_style == DropDownList ? 0 : int(m_edit->selectedText().size());
}

QString ComboBox::SelText() const
{
    return m_style == DropDownList ? QString() : m_edit->selectedText();
}

void ComboBox::setSelStart(int start)
{
    if (start < 0)
        fail(ControlError::InvalidPropertyValue);
    if (m_style == DropDownList)
        return;
    Quiet quiet(m_quiet);
    // Keeps filterEvent() from moving a caret the program has placed.
    m_shownFromStart = false;
    m_edit->setCursorPosition(std::min(start, int(m_text.size())));
}

void ComboBox::setSelLength(int length)
{
    if (length < 0)
        fail(ControlError::InvalidPropertyValue);
    if (m_style == DropDownList)
        return;
    const int start = SelStart();
    Quiet quiet(m_quiet);
    m_shownFromStart = false;
    // The length is cut to what follows the start: with 10 characters and start 7, a length of 9
    // becomes 3.
    m_edit->setSelection(start, std::max(0, std::min(length, int(m_text.size()) - start)));
}

void ComboBox::setSelText(const QString &text)
{
    if (m_style == DropDownList)
        return;
    // Read before the text is set, which can move the caret. Putting Right over the first four
    // letters of Left Guard gives Right Guard, with the caret at 5.
    const int start = SelStart();
    const QString replaced = m_text.left(start) + text + m_text.mid(start + SelLength());
    const bool changed = replaced != m_text;
    setTextQuiet(replaced);
    {
        Quiet quiet(m_quiet);
        m_edit->setCursorPosition(start + int(text.size()));
    }
    if (changed)
        raise(onChange);
}

void ComboBox::userEdited(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_listIndex = findExact(text);
    // Not showState(), which could rewrite the edit part and move the caret under the user's
    // typing.
    showListChoice();
    raise(onChange);
}

// Picking the item already chosen raises Click too, unlike setListIndex().
void ComboBox::userChose(int index)
{
    if (index < 0 || index >= m_combo->count())
        return;
    m_listIndex = index;
    m_text = m_combo->itemText(index);
    showState();
    raise(onClick);
}

bool ComboBox::filterEvent(QWidget *source, QEvent *event)
{
    // Given the focus by the program, the box takes the next keys after its text, as before the
    // caret was put at the start for showing; a click puts the caret where it points, Tab
    // selects the whole text, and a caret the program placed stays.
    if (event->type() == QEvent::FocusIn && source == widget() && m_shownFromStart) {
        // Used up by the first focus, however it came.
        m_shownFromStart = false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            m_edit->setCursorPosition(int(m_edit->text().size()));
    }
    // The wheel over a closed box would walk through the items; an open list scrolls.
    return event->type() == QEvent::Wheel && !(m_listPart && source == m_listPart->viewport());
}

bool ComboBox::passKey(const QKeyEvent *event) const
{
    return event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter;
}

void ComboBox::userChoose(int index)
{
    checkItem(index);
    if (m_style == SimpleCombo) {
        // Where the list shows, the entry is clicked; a closed one is chosen as a click would.
        if (m_listPart->isVisible()) {
            const QModelIndex item = m_combo->model()->index(index, m_combo->modelColumn());
            // Scrolled first, because visualRect() gives the place in the view as it is now, and a
            // click outside it would miss.
            m_listPart->scrollTo(item);
            sendClick(m_listPart->viewport(), m_listPart->visualRect(item).center());
        } else if (!m_quiet) {
            userChose(index);
        }
        return;
    }
    m_combo->setCurrentIndex(index);
    // setCurrentIndex() does not send activated, so it is sent here as after a real pick.
    emit m_combo->activated(index);
}

void ComboBox::userDropDown()
{
    if (m_style == SimpleCombo)
        return;
    // Opening runs aboutToDrop and so raises onDropDown; the popup is closed again at once.
    m_combo->showPopup();
    m_combo->hidePopup();
}

int ComboBox::wholeListHeight() const
{
    if (m_style != SimpleCombo)
        return Height();
    return pixelsToTwips(static_cast<const SimpleComboWidget *>(widget())->wholeListHeight());
}
