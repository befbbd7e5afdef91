/*
 * Passes the shell's planner requests on to the planner window, and does nothing when window()
 * gives none.
 */
#include "planner/plannerservice.h"

#include "planner/frmplanner.h"
#include "shell/app.h"
#include "shell/childwindow.h"
#include "shell/ports.h"

namespace {

class PlannerService : public ChildWindowService<PlannerPort, frmPlanner> {
public:
    void setStatusLine(const QString &text) override
    {
        if (frmPlanner *w = window())
            w->setStatusLine(text);
    }
    void selectPlanType(int type) override
    {
        if (frmPlanner *w = window()) {
            // An index outside the list, -1 included, leaves the current selection as it was.
            if (type >= 0 && type < w->cmbType.ListCount())
                w->cmbType.setListIndex(type);
        }
    }
    void printDocument() override
    {
        if (frmPlanner *w = window())
            w->GroupPush3D1[4]->setValue(true);
    }
};

} // namespace

void installPlannerSubsystem(App &app)
{
    app.record<PlannerService>().app = &app;
    // The lambda captures nothing: it finds the service through the App it is handed.
    app.provide<PlannerPort>([](App &a) -> PlannerPort & { return a.record<PlannerService>(); });
}
