// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every nutrient of a product beyond the macros, per 100 g, in one table: its name, its amount and
// its unit. The amounts are edited in place (an empty cell is an amount not known, never 0; a comma
// or a point separates the decimals); a text that is no amount is refused and said in words. OK
// gives the values as they stand; Cancel and Escape change nothing.

#include "model/nutrient_entry.h"
#include "model/nutrients.h"

#include <QDialog>

class QTableView;

namespace Fodrina {

struct LanguageTexts;
class ProductNutrientsModel;

// The columns of the dialog's table.
struct ProductNutrientsColumn
{
    enum : int { Name, Amount, Unit, Count };
};

class ProductNutrientsDialog : public QDialog
{
    Q_OBJECT
public:
    ProductNutrientsDialog(const LanguageTexts &Texts, const QString &ProductName, const NutrientValues &Values,
                           QWidget *Parent = nullptr);
    ~ProductNutrientsDialog() override;

    // The values as the table holds them now (pairs of keys this version does not know kept).
    const NutrientValues &Values() const;

private:
    // A typed text the table refused, said after the cell's editor has closed.
    void ShowRefused(Nutrient Which, const QString &Text, AmountFault Fault);

    const LanguageTexts &Texts;
    ProductNutrientsModel *Model = nullptr;
    QTableView *Table = nullptr;
};

} // namespace Fodrina
