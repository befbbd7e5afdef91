#pragma once

#include <vector>

class RibbonButton;

// Ribbon buttons of which at most one is down: pressing one brings the one that was down up.
// With AllowAllUp the user may also click the button that is down up; without, that click
// does nothing (code may still set it up).
class RibbonGroup {
public:
    explicit RibbonGroup(bool allowAllUp = true) : m_allowAllUp(allowAllUp) {}
    ~RibbonGroup();
    RibbonGroup(const RibbonGroup &) = delete;
    RibbonGroup &operator=(const RibbonGroup &) = delete;

    bool AllowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool on) { m_allowAllUp = on; }

    const std::vector<RibbonButton *> &buttons() const { return m_buttons; }
    // The button that is down, or none.
    RibbonButton *down() const;

private:
    friend class RibbonButton;
    void add(RibbonButton *button);
    void remove(RibbonButton *button);

    std::vector<RibbonButton *> m_buttons;
    bool m_allowAllUp;
};
