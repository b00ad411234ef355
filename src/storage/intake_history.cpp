// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/intake_history.h"

#include "model/columns.h"
#include "model/meal_totals.h"
#include "model/number_text.h"
#include "storage/meal_list_file.h"

#include <QDir>
#include <QFileInfo>

namespace Fodrina {

QDate DiaryDayOfFileName(const QString &FileName)
{
    if (FileName.size() != 13 || !FileName.endsWith(QLatin1String(".ca")))
        return {};
    const QDate Day = QDate::fromString(FileName.first(10), Qt::ISODate);
    return Day.isValid() && Day.year() >= 1900 && Day.year() <= 9999 ? Day : QDate();
}

DayIntake IntakeOfList(const QString &FileName, LegacyCodePage CodePage)
{
    DayIntake Day;
    std::vector<std::array<QString, 3>> Nutrients;
    const std::vector<TableRow> Rows = ReadMealList(FileName, CodePage);
    Nutrients.reserve(Rows.size());
    long double Kcal = 0;
    for (const TableRow &Row : Rows) {
        if (Row.CellView(MealColumn::Name).trimmed().isEmpty() && Row.CellView(MealColumn::Kcal).trimmed().isEmpty())
            continue; // a blank line
        ++Day.Rows;
        Kcal += TextToFloat(Row.Cell(MealColumn::Kcal), 0);
        Nutrients.push_back(
            {Row.Cell(MealColumn::Protein), Row.Cell(MealColumn::Fat), Row.Cell(MealColumn::Carbohydrate)});
    }
    const NutrientTotals Totals = NutrientTotalsOf(Nutrients);
    Day.Kcal = HoldFinite(Kcal);
    Day.Grams = Totals.Grams;
    Day.UnknownNutrientRows = Totals.Unknown;
    return Day;
}

void IntakeHistory::SetFolder(const QString &Folder)
{
    if (Folder == DiaryFolder)
        return;
    DiaryFolder = Folder;
    Files.clear();
    Intake.clear();
    ReadCount = 0;
}

void IntakeHistory::Refresh(LegacyCodePage CodePage, QStringList *Unreadable)
{
    if (DiaryFolder.isEmpty())
        return;
    const QDir Dir(DiaryFolder);
    std::map<QDate, Seen> Now;
    for (const QFileInfo &Info : Dir.entryInfoList({QStringLiteral("*.ca")}, QDir::Files | QDir::Readable)) {
        const QDate Day = DiaryDayOfFileName(Info.fileName());
        if (!Day.isValid())
            continue;
        const Seen Stamp{Info.size(), Info.lastModified().toMSecsSinceEpoch()};
        Now[Day] = Stamp;
        const auto Known = Files.find(Day);
        if (Known != Files.end() && Known->second.Size == Stamp.Size && Known->second.ModifiedMs == Stamp.ModifiedMs)
            continue;
        ++ReadCount;
        try {
            const DayIntake Read = IntakeOfList(Info.filePath(), CodePage);
            // A list with no rows is no list.
            if (Read.Rows > 0)
                Intake[Day] = Read;
            else
                Intake.erase(Day);
        } catch (const FileError &Error) {
            Intake.erase(Day);
            if (Unreadable)
                Unreadable->append(Error.FileName);
        }
    }
    for (const auto &[Day, Stamp] : Files)
        if (!Now.count(Day))
            Intake.erase(Day);
    Files = std::move(Now);
}

} // namespace Fodrina
