#pragma once

#include "planner/plandocument.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// The sheets each plan type starts with: captions, default notes, column headings and widths.
struct PlanColumn {
    QString heading;
    int width = 0; // twips
};

struct SheetLayout {
    QString caption;
    QString notes; // the type's default notes; empty ones take the caption
    QList<PlanColumn> columns;
};

struct PlanLayout {
    PlanType type = PlanType::Practice;
    QString boxText;  // the plan-type box's entry
    QString planName; // the default plan title
    std::array<SheetLayout, PlanDocument::SheetCount> sheets;
};

// The layout of a plan type.
const PlanLayout &planLayout(PlanType type);

// A fresh plan of `type` as the plan-type switch lays it out: the title, captions and notes,
// each sheet with its headings in row 0 and one data row holding the type's defaults ("1" and
// "12:00 PM" on a practice plan; "1" and `today` as "mm/dd/yy" on a team schedule's Game and
// Combined sheets). Untitled (`workFolder` followed by "untitled.pln") and not edited.
PlanDocument layOutPlan(PlanType type, const QDate &today, const QString &workFolder = QString());

// Puts the layout's captions, title and sheets into `plan` in place, keeping its name; for the
// file reader, which lays out the type its file names.
void applyLayout(PlanDocument &plan, PlanType type, const QDate &today);
