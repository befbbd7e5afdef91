/*
 * Holds plain pointers to buttons it does not own; each button adds itself when constructed and
 * removes itself when destroyed.
 */
#include "platform/ribbongroup.h"

#include "platform/ribbonbutton.h"

#include <algorithm>

RibbonGroup::~RibbonGroup()
{
    // Buttons outliving the group become lone toggles and won't call remove() on it.
    for (RibbonButton *button : m_buttons)
        button->m_group = nullptr;
}

RibbonButton *RibbonGroup::down() const
{
    for (RibbonButton *button : m_buttons)
        if (button->Value())
            return button;
    return nullptr;
}

void RibbonGroup::add(RibbonButton *button)
{
    m_buttons.push_back(button);
}

void RibbonGroup::remove(RibbonButton *button)
{
    m_buttons.erase(std::remove(m_buttons.begin(), m_buttons.end(), button), m_buttons.end());
}
