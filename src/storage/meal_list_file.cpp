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

namespace {

std::vector<TableRow> RowsOfBytes(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage,
                                  int FieldCount, int ColumnCount)
{
    const QString Text = DecodeText(Bytes, CodePage).Text;
    RequireText(FileName, Text);
    const std::vector<QStringView> Lines = SplitLineViews(Text);
    std::vector<TableRow> Rows;
    Rows.reserve(Lines.size());
    for (QStringView Line : Lines)
        Rows.push_back(TableRow::FromLine(Line, FieldCount, ColumnCount));
    return Rows;
}

std::vector<TableRow> ReadRows(const QString &FileName, LegacyCodePage CodePage, int FieldCount, int ColumnCount,
                               FileStamp *Stamp)
{
    return RowsOfBytes(FileName, ReadFileBytes(FileName, Stamp), CodePage, FieldCount, ColumnCount);
}

} // namespace

std::vector<TableRow> MealListRowsOfBytes(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage)
{
    return RowsOfBytes(FileName, Bytes, CodePage, MealFieldCount, MealColumnCount);
}

std::vector<TableRow> ReadMealList(const QString &FileName, LegacyCodePage CodePage, int FieldCount, int ColumnCount)
{
    return ReadRows(FileName, CodePage, FieldCount, ColumnCount, nullptr);
}

std::vector<TableRow> ReadMealList(const QString &FileName, LegacyCodePage CodePage, FileStamp *Stamp)
{
    return ReadRows(FileName, CodePage, MealFieldCount, MealColumnCount, Stamp);
}

void WriteMealList(const QString &FileName, const QStringList &Lines)
{
    WriteFileAtomically(FileName, LinesToBytes(Lines));
}

} // namespace Fodrina
