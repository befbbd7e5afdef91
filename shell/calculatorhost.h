#pragma once

// What the calculator asks of the main window: to show its entry in the Window menu's list
// of open windows while it is open. The App provides it (`App::provide`) once the main
// window stands; while nothing provides it, the calculator works without the entry.
class CalculatorHost {
public:
    virtual ~CalculatorHost() = default;
    // Shows or hides entry `index` of the list; the calculator's is 4, "Ca&lculator".
    virtual void setOpenFormsEntry(int index, bool visible) = 0;
};
