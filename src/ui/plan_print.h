// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's plan on paper: one function paints it on any paged device, the printer that the print
// dialog set up or a PDF writer. The window gathers the texts; this file only lays them out.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QPagedPaintDevice;

namespace Fodrina {

struct PlanSheet
{
    QString Title;                  // the heading with the date
    QString TargetsTitle;           // "Daily targets"
    QStringList TargetLines;        // maintain, lose 0.5 kg, lose 1 kg a week
    QStringList ColumnTitles;       // product, grams, kcal, protein, fat, carbohydrate (with units)
    QList<QStringList> Rows;        // one per meal row, cells in the order of the titles
    QStringList TotalRow;           // the same columns for the whole list
    QString PercentLine;            // the total against the daily target
    QString SplitTitle;             // "Energy split"
    std::array<double, 3> Shares{}; // percent of the energy from protein, fat, carbohydrate
    QString SplitLine;              // the shares in words
    QString ForecastTitle;          // "Weekly forecast"
    QString Forecast;
    QString PageWords; // "Page %1 of %2"
    // The day's other nutrients on a page of their own after the rest: a name and an amount with
    // its unit per line, only those some row knows; none known, no page.
    QString NutrientsTitle;
    QList<QStringList> NutrientRows;
    QString NutrientsNote; // what "≥" means, where an amount has it
    // Another table on the same pages (the shopping list): its columns' parts of the page width
    // (empty: the plan's six), and no summary after the rows (nor a total row when it is empty).
    std::vector<double> ColumnParts;
    bool WithSummary = true;
};

// Paints the plan, continuing the rows on further pages with the column titles repeated, then the
// nutrients, and gives the number of pages. The device must be ready to paint (a printer that was set up, a PDF
// writer).
int PaintPlan(QPagedPaintDevice &Device, const PlanSheet &Sheet);

} // namespace Fodrina
