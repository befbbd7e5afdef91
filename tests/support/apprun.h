#pragma once

#include "faultsweep.h"
#include "testapp.h"

// A sweep run over a fresh App whose prompts are lenient: a box or dialog nobody scripted is
// a message to the user (and answered Cancel).
class AppRun : public FaultSweep::Run {
public:
    AppRun() { m_t.prompts().setLenient(true); }
    QStringList failureMessages() const override { return m_t.prompts().unscripted(); }

protected:
    mutable TestApp m_t;
};
