// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Days and weigh-ins brought in from the tables other trackers export, recognised by their header:
//  - a row per food (a day, a food name, an amount with its unit, energy and nutrient columns):
//    each row becomes a portion of its day with its grams and nutrients as given;
//  - a row per meal (a date, a meal, energy and nutrient totals, no foods): each row becomes one
//    row named after the meal;
//  - a date and a weight (kilograms, or pounds converted): weigh-ins for the weight log.
// Headers are matched in English, Russian and Lithuanian and by the usual export names; this
// program's own diary export reads back through the same path.
// A day that already holds exactly the rows a file gives for it is left alone, so a file imported
// twice changes nothing the second time.

#include "model/imported_values.h"
#include "model/nutrients.h"
#include "model/progress.h"
#include "model/table_row.h"
#include "storage/csv_reader.h"
#include "storage/text_file.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace Fodrina {

class WeightLog;

enum class HistoryLayout { Unknown, Foods, Meals, Weights };

// What the header of a table says it holds.
HistoryLayout HistoryLayoutOf(const QStringList &Header);

// The "/" dates of the table's date column, when their order is open: the order its dates allow,
// and the first date that could be read either way (empty: nothing to ask).
struct DateOrderQuestion
{
    SlashDateOrder Order = SlashDateOrder::Unknown;
    QString Example;
};
DateOrderQuestion DateOrderOfHistory(const CsvTable &Table);

enum class SkipReason { NoDate, NoName, NoEnergy, NoWeight, NotANumber, Absurd };
struct SkippedRow
{
    int Line = 0; // of the file, from 1
    SkipReason Reason = SkipReason::NoDate;
};

// The rows of one day in the meal list form, and the nutrients beyond the three of each.
struct HistoryDay
{
    std::vector<TableRow> Rows;
    std::vector<NutrientValues> Nutrients;
};

struct HistoryFile
{
    HistoryLayout Layout = HistoryLayout::Unknown;
    std::map<QDate, HistoryDay> Days;
    std::vector<WeighIn> WeighIns; // one per day, in the order of the days; a later row wins
    std::vector<SkippedRow> Skipped;
    int Portions() const;
};

// The table's rows read as its header says. MealSuffix follows a meal's name in the row made of a
// per-meal row (" (imported)"). Rows the program cannot take are listed in Skipped: no date, no
// name, no energy, text where a number belongs, an absurd value (more than 900 kcal per 100 g,
// a negative amount, a weight the log does not take).
HistoryFile ReadHistory(const CsvTable &Table, SlashDateOrder Order, const QString &MealSuffix);

// --- the diary ---

// A diary row as its file line; the nutrients beyond the three go in the field appended for them.
QString DiaryRowLine(const TableRow &Row, const NutrientValues &Nutrients);
// The nutrients beyond the three that a diary row carries.
NutrientValues NutrientsOfDiaryRow(const TableRow &Row);

// What the diary holds for the days of a file, read before anything is written.
struct HistoryPlan
{
    QList<QDate> NewDays;         // no list yet
    QList<QDate> DaysWithList;    // a list that does not hold the file's rows: asked about
    QList<QDate> AlreadyImported; // the list holds every row the file gives for the day
    QList<QDate> Unreadable;      // the day's file could not be read: left alone
    std::map<QDate, std::vector<TableRow>> Existing;
};
HistoryPlan PlanHistory(const QString &Folder, const HistoryFile &File, LegacyCodePage CodePage);

enum class ExistingDays { Append, Replace, Skip };
struct HistoryWritten
{
    int Days = 0, Portions = 0;
    QList<QDate> Written;
};
// Writes the new days and, as Existing says, the days with a list; Busy days (rows of the window
// that wait to be written) are left alone. Throws FileError at the first day that cannot be
// written; the days written before it stay written.
HistoryWritten WriteHistory(const QString &Folder, const HistoryFile &File, const HistoryPlan &Plan,
                            ExistingDays Existing, const QList<QDate> &Busy);

// --- the weight log ---

struct WeighInPlan
{
    std::vector<WeighIn> New;       // days without a weigh-in
    std::vector<WeighIn> Differing; // days whose weigh-in is another: asked about
    int Same = 0;                   // days that have this weigh-in already
};
WeighInPlan PlanWeighIns(const WeightLog &Log, const std::vector<WeighIn> &WeighIns);
// The new weigh-ins, and the differing ones when Replace, set in Log; how many.
int ApplyWeighIns(WeightLog &Log, const WeighInPlan &Plan, bool Replace);

// --- column headers, for other tables of foods ---

// What one column header names, as the history's rows read it: "Energy (kJ)" is energy with the
// factor 1 / 4.184 to kcal, "Sodium (g)" sodium with 1000 to its milligrams, "Salt, mg" salt with
// 0.001 to grams, "Protein (g)" protein with 1; Grams stands for an amount or a weight in grams.
enum class HeaderKind { None, Name, Energy, EnergyPer100g, Protein, Fat, Carbohydrate, Salt, Grams, Nutrient };
struct HeaderMatch
{
    HeaderKind Kind = HeaderKind::None;
    Nutrient Which = Nutrient::Fiber; // of a Nutrient
    double Factor = 1;                // from the header's unit to kcal, grams or the nutrient's own unit
};
HeaderMatch MatchHeader(const QString &Text);
// Grams per unit written in a header ("g" 1, "mg" 0.001, "мкг" 1e-6); 0 for no unit of mass.
double GramsPerHeaderUnit(const QString &Unit);

} // namespace Fodrina
