#pragma once
// Meal list files: one meal row per line, five fields each ended by ";", extension ".ca".

#include "model/columns.h"
#include "model/table_row.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// The name with whatever follows the last dot of its file-name part replaced by "ca", or ".ca"
// appended when that part has no dot: lunch.txt -> lunch.ca, day.1 -> day.ca, menu -> menu.ca.
QString MealListFileName(const QString &ChosenName);

// Every line split into five cells; malformed lines are split as they come, never rejected.
// Throws FileError.
std::vector<TableRow> ReadMealList(const QString &FileName);

// Lines already in file form, written atomically; no lines give a file of 0 bytes. Throws FileError.
void WriteMealList(const QString &FileName, const QStringList &Lines);

} // namespace Fodrina
