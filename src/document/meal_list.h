#pragma once
// The meal list as a document: its rows (product, weight, energy per 100 g, grams, kcal), adding a
// portion, deleting, clearing, appending a file, saving, and the totals against a daily target.
// Knows no window.

#include "document/row_table.h"
#include "model/columns.h"
#include "model/meal_totals.h"
#include "model/portions.h"

#include <optional>

namespace Fodrina {

class MealList : public RowTable
{
    Q_OBJECT

public:
    explicit MealList(QObject *Parent = nullptr);

    // One portion of Quantity times Kg kg G g of a product as last row. Nothing is added, and nothing
    // is returned, when the weight cannot be held (the caller reports it).
    std::optional<Portion> AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                      const QString &EnergyText, const AmountWords &Words);
    void Delete(int Row);
    void Clear();

    // Appends the rows of a meal list file. Throws FileError; the list is then unchanged.
    void AppendFile(const QString &FileName);
    // Writes the rows to FileName as it is given, atomically. Throws FileError.
    void Save(const QString &FileName) const;

    MealTotals Totals(double DailyTarget, const ForecastWords &Words) const;
};

} // namespace Fodrina
