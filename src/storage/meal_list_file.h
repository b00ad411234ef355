// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Meal list files: one meal row per line, five fields each ended by ";", extension ".ca"; then the
// grams of protein, fat and carbohydrate where they are known, and after them the other nutrients of
// the portion ("Fiber_TD=3.6 Calcium=9", see model/nutrients.h) where any is known.

#include "model/columns.h"
#include "model/portions.h"
#include "model/table_row.h"
#include "storage/text_file.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// The name with whatever follows the last dot of its file-name part replaced by "ca", or ".ca"
// appended when that part has no dot: lunch.txt -> lunch.ca, day.1 -> day.ca, menu -> menu.ca.
QString MealListFileName(const QString &ChosenName);

// The words of a portion's weight ("1 kg 250 g", "250 г") in the Weight field, by the language the
// portion was added in: " kg " and " g", in Russian (2) " кг " and " г". They are file data like any
// other field, kept here rather than among the interface texts so that no translation can change
// what meal list and day files hold. Any number but 2 gives the English words; Unlimited is empty.
AmountWords MealListWeightWords(int Language);

// One line of a meal list file as a row of MealColumnCount cells and its nutrients, and the line a
// row is written as: a row without nutrients beyond the five fields as older versions wrote it.
TableRow MealRowFromLine(QStringView Line);
QString MealLine(const TableRow &Row);

// Every line split into up to FieldCount fields, padded to ColumnCount cells; malformed lines are
// split as they come, never rejected. Text that is not UTF-8 is read in CodePage (that of the
// interface's language). Throws FileError, also for a file that is not a regular file or holds
// NUL characters.
std::vector<TableRow> ReadMealList(const QString &FileName, LegacyCodePage CodePage = LegacyCodePage::Windows1252,
                                   int FieldCount = MealFieldCount, int ColumnCount = MealColumnCount);
// The same, and Stamp gets the stamp of the bytes read (to tell later whether another program
// changed the file).
std::vector<TableRow> ReadMealList(const QString &FileName, LegacyCodePage CodePage, FileStamp *Stamp);

// The rows of a meal list file's bytes, as ReadMealList reads them (FileName names it in an error).
std::vector<TableRow> MealListRowsOfBytes(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage);

// Lines already in file form, written atomically; no lines give a file of 0 bytes. Throws FileError.
void WriteMealList(const QString &FileName, const QStringList &Lines);

} // namespace Fodrina
