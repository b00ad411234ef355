// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/meal_list_file.h"

#include "storage/text_file.h"

namespace Fodrina {

QString MealListFileName(const QString &ChosenName)
{
    // lastIndexOf gives -1 without a slash, so NameStart is then 0; a dot in a folder part lies
    // before NameStart and is passed over, as in "a.b/menu" -> "a.b/menu.ca".
    const qsizetype NameStart = ChosenName.lastIndexOf(u'/') + 1;
    const qsizetype Dot = ChosenName.lastIndexOf(u'.');
    if (Dot >= NameStart)
        return ChosenName.first(Dot) + QStringLiteral(".ca");
    return ChosenName + QStringLiteral(".ca");
}

AmountWords MealListWeightWords(int Language)
{
    if (Language == 2)
        return {QString(), QStringLiteral(u" кг "), QStringLiteral(u" г")};
    return {QString(), QStringLiteral(" kg "), QStringLiteral(" g")};
}

TableRow MealRowFromLine(QStringView Line)
{
    TableRow Row = TableRow::FromLine(Line, MealFieldCount, MealColumnCount);
    // The row begins with the line's fields as they stand when every one was ended: the nutrients
    // field starts after them.
    const QStringView First = Row.CellView(0), Last = Row.CellView(MealFieldCount - 1);
    // Offset just past the ";" that ends the last field: in "a;b;c;d;e;P;" the fifth cell sits at
    // 8, so Start is 8 + 1 + 1 = 10, where "P" begins.
    const qsizetype Start = (Last.data() - First.data()) + Last.size() + 1;
    // A line that stops at the fifth field, or whose last field had no ";" to end it, carries no
    // nutrients and keeps the plain row.
    if (Start >= Line.size() || Line[Start - 1] != u';')
        return Row;
    QStringView Field = Line.sliced(Start);
    // The nutrients field runs only to the next ";"; any text after it is dropped, and a missing
    // final ";" still takes the rest of the line.
    if (const qsizetype End = Field.indexOf(u';'); End >= 0)
        Field = Field.first(End);
    Row.SetNutrients(NutrientValues::FromFieldText(Field));
    return Row;
}

QString MealLine(const TableRow &Row)
{
    const QString Nutrients = Row.Nutrients().FieldText();
    if (Nutrients.isEmpty())
        return Row.Line(MealFieldCount, MealBaseFieldCount); // the five fields as ever
    return Row.Line(MealFieldCount) + Nutrients + u';';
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
    // Only the meal list's own counts read the nutrients field; any other FieldCount or
    // ColumnCount splits the line without it.
    for (QStringView Line : Lines)
        Rows.push_back(FieldCount == MealFieldCount && ColumnCount == MealColumnCount
                           ? MealRowFromLine(Line)
                           : TableRow::FromLine(Line, FieldCount, ColumnCount));
    return Rows;
}

std::vector<TableRow> ReadRows(const QString &FileName, LegacyCodePage CodePage, int FieldCount, int ColumnCount,
                               FileStamp *Stamp)
{
    // Stamp, when not null, is filled by ReadFileBytes with the stamp of exactly the bytes decoded
    // here.
    return RowsOfBytes(FileName, ReadFileBytes(FileName, Stamp), CodePage, FieldCount, ColumnCount);
}

} // namespace

std::vector<TableRow> MealListRowsOfBytes(const QString &FileName, const QByteArray &Bytes, LegacyCodePage CodePage)
{
    return RowsOfBytes(FileName, Bytes, CodePage, MealFieldCount, MealColumnCount);
}

std::vector<TableRow> ReadMealList(const QString &FileName, LegacyCodePage CodePage, int FieldCount, int ColumnCount)
{
    // No stamp is wanted here, so none is passed on.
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
