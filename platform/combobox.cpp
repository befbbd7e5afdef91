#include "platform/combobox.h"

#include "platform/runerror.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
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

[[noreturn]] void fail(int number)
{
    switch (number) {
    case ControlError::InvalidArrayIndex: throw RunError(number, QStringLiteral("Invalid property array index"));
    case ControlError::InvalidCall: throw RunError(number, QStringLiteral("Invalid procedure call or argument"));
    case ControlError::ReadOnlyProperty: throw RunError(number, QStringLiteral("'Text' property is read-only"));
    default: throw RunError(number, QStringLiteral("Invalid property value"));
    }
}

int checkedStyle(int style)
{
    if (style != ComboBox::DropDownCombo && style != ComboBox::DropDownList)
        fail(ControlError::InvalidPropertyValue);
    return style;
}
} // namespace

ComboBox::ComboBox(QWidget *parent, int style)
    : Control(new ComboWidget(parent)), m_combo(static_cast<QComboBox *>(widget())), m_style(checkedStyle(style))
{
    auto *combo = static_cast<ComboWidget *>(m_combo);
    combo->aboutToDrop = [this] {
        if (!m_quiet)
            raise(onDropDown);
    };
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setDuplicatesEnabled(true);
    if (m_style == DropDownCombo) {
        m_combo->setEditable(true);
        m_combo->setCompleter(nullptr);
        watch(m_combo->lineEdit());
        QObject::connect(m_combo->lineEdit(), &QLineEdit::textEdited, m_combo, [this](const QString &text) {
            if (!m_quiet)
                userEdited(text);
        });
    }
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
    m_combo->setCurrentIndex(m_listIndex);
    if (m_style == DropDownCombo && m_combo->currentText() != m_text)
        m_combo->setEditText(m_text);
}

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
        m_combo->insertItem(at, text, 0);
    }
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
    m_listIndex = findExact(text);
    showState();
}

int ComboBox::SelStart() const
{
    if (m_style == DropDownList)
        return 0;
    const QLineEdit *edit = m_combo->lineEdit();
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int ComboBox::SelLength() const
{
    return m_style == DropDownList ? 0 : int(m_combo->lineEdit()->selectedText().size());
}

QString ComboBox::SelText() const
{
    return m_style == DropDownList ? QString() : m_combo->lineEdit()->selectedText();
}

void ComboBox::setSelStart(int start)
{
    if (start < 0)
        fail(ControlError::InvalidPropertyValue);
    if (m_style == DropDownList)
        return;
    Quiet quiet(m_quiet);
    m_combo->lineEdit()->setCursorPosition(std::min(start, int(m_text.size())));
}

void ComboBox::setSelLength(int length)
{
    if (length < 0)
        fail(ControlError::InvalidPropertyValue);
    if (m_style == DropDownList)
        return;
    const int start = SelStart();
    Quiet quiet(m_quiet);
    m_combo->lineEdit()->setSelection(start, std::max(0, std::min(length, int(m_text.size()) - start)));
}

void ComboBox::setSelText(const QString &text)
{
    if (m_style == DropDownList)
        return;
    const int start = SelStart();
    const QString replaced = m_text.left(start) + text + m_text.mid(start + SelLength());
    const bool changed = replaced != m_text;
    setTextQuiet(replaced);
    {
        Quiet quiet(m_quiet);
        m_combo->lineEdit()->setCursorPosition(start + int(text.size()));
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
    raise(onChange);
}

void ComboBox::userChose(int index)
{
    if (index < 0 || index >= m_combo->count())
        return;
    m_listIndex = index;
    m_text = m_combo->itemText(index);
    showState();
    raise(onClick);
}

bool ComboBox::filterEvent(QWidget *, QEvent *event)
{
    // The wheel over a closed box would walk through the items.
    return event->type() == QEvent::Wheel;
}

bool ComboBox::passKey(const QKeyEvent *event) const
{
    return event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter;
}

void ComboBox::userChoose(int index)
{
    checkItem(index);
    m_combo->setCurrentIndex(index);
    emit m_combo->activated(index);
}

void ComboBox::userDropDown()
{
    m_combo->showPopup();
    m_combo->hidePopup();
}
