// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/meal_list_file.h"

#include "storage/text_file.h"

namespace Fodrina {

QString MealListFileName(const QString &ChosenName)
{
    const qsizetype NameStart = ChosenName.lastIndexOf(u'/') + 1;
    const qsizetype Dot = ChosenName.lastIndexOf(u'.');
    if (Dot >= NameStart)
        return ChosenName.first(Dot) + QStringLiteral(".ca");
    return ChosenName + QStringLiteral(".ca");
}

std::vector<TableRow> ReadMealList(const QString &FileName, LegacyCodePage CodePage, int FieldCount, int ColumnCount)
{
    const QStringList Lines = ReadTextLines(FileName, CodePage);
    std::vector<TableRow> Rows;
    Rows.reserve(Lines.size());
    for (const QString &Line : Lines)
        Rows.push_back(TableRow::FromLine(Line, FieldCount, ColumnCount));
    return Rows;
}

void WriteMealList(const QString &FileName, const QStringList &Lines)
{
    WriteFileAtomically(FileName, LinesToBytes(Lines));
}

} // namespace Fodrina
