#pragma once

#include <vector>

class OptionButton;

// The option buttons of which at most one is chosen. A group outlives its buttons or
// forgets them when it goes.
class OptionGroup {
public:
    OptionGroup() = default;
    ~OptionGroup();
    OptionGroup(const OptionGroup &) = delete;
    OptionGroup &operator=(const OptionGroup &) = delete;

    const std::vector<OptionButton *> &buttons() const { return m_buttons; }
    // The chosen button, or none.
    OptionButton *chosen() const;

private:
    friend class OptionButton;
    void add(OptionButton *button);
    void remove(OptionButton *button);

    std::vector<OptionButton *> m_buttons;
};
