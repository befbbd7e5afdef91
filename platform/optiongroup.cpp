/*
 * Keeps a list of buttons it does not own; the destructor clears each one's back pointer, so that
 * a button outliving its group is left without a group.
 */
#include "platform/optiongroup.h"

#include "platform/optionbutton.h"

#include <algorithm>

OptionGroup::~OptionGroup()
{
    for (OptionButton *button : m_buttons)
        button->m_group = nullptr;
}

OptionButton *OptionGroup::chosen() const
{
    for (OptionButton *button : m_buttons)
        if (button->Value())
            return button;
    return nullptr;
}

void OptionGroup::add(OptionButton *button)
{
    m_buttons.push_back(button);
}

void OptionGroup::remove(OptionButton *button)
{
    m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), button), m_buttons.end());
}
