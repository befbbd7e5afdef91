#pragma once

#include <QString>

// The "Forms" chooser of the entry panel: the playbook's style dialog, shown as the Formation
// Selector over the worksheet. The playbook provides it (App::provide); without the playbook
// (some tests) the button does nothing.

// Where the selector goes, in twips on the screen: centred on the worksheet, its top a third of
// its own height above `anchorTop`.
struct FormationSelectorPlace {
    int worksheetLeft = 0;
    int worksheetWidth = 0;
    int anchorTop = 0;
};

// The texts of the selector's formation and defense lists when it returned: "No Change", "Use
// Above" or "" for no choice; both "" after a cancel.
struct FormationChoice {
    QString formation;
    QString defense;
};

class FormationSelector {
public:
    virtual ~FormationSelector() = default;
    // Shows the selector modally, filled from the playbook's formation and defense files.
    virtual FormationChoice chooseFormation(const FormationSelectorPlace &place) = 0;
};
