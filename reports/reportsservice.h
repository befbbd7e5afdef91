#pragma once

#include "shell/ports.h"

class App;

// The report commands as the other windows reach them: the stat filter dialog and the compile
// with its dialog, viewer and progress box around the compiler.
class ReportsService : public ReportsPort {
public:
    App *app = nullptr;

    QString showStatFilter(const QString &subject, int nameColumnWidth) override;
    void hideStatFilter() override;
    bool closeStatFilter() override;
    bool closeStatOrder() override;
    void CompileStats(QString &subject, const QString &mode, const QString &filter) override;
    CompileEnd lastCompileEnd() const override { return m_lastEnd; }
    void setFilterStatusLine(const QString &text) override;
    void clearFilterAsked() override;

private:
    CompileEnd m_lastEnd = CompileEnd::Failed;
};

// Provides the report service (ReportsPort).
void installReportSubsystem(App &app);
