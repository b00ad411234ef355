// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the three shipped product tables from the food source files, sorted as the program sorts
// them:  fodrina_tablegen foods.csv recipes.csv other_names.csv nutrients.csv OUTPUT_FOLDER
//
// A food with a household measure is written "name;kcal;protein;fat;carbohydrate;measure;grams;",
// one without as the five fields alone. A food with other names gets them as one more field,
// "a, b", after the two measure fields (left empty when it has no measure). A dish of recipes.csv is
// worked out per 100 g as "Save the list as a product" works out a meal list. The nutrients beyond the
// macros (nutrients.csv for a food, worked out for a dish) follow as one field where any is known.

#include "i18n/texts.h"
#include "model/measures.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cstdio>

using namespace Fodrina;

namespace {

enum SourceColumn {
    NdbColumn,
    FirstNameColumn, // english, russian, lithuanian follow in this order
    KcalColumn = FirstNameColumn + 3,
    MeasureGramsColumn = KcalColumn + 4,
    MeasureFieldColumn,
    MeasureUsdaColumn,
    FirstMeasureNameColumn, // english, russian, lithuanian
    SourceColumnCount = FirstMeasureNameColumn + 3
};

// recipes.csv: a dish line, then one line per ingredient that starts with an empty field.
enum RecipeColumn {
    DishKeyColumn,
    FirstDishNameColumn, // english, russian, lithuanian
    DishWeightColumn = FirstDishNameColumn + 3,
    ServingGramsColumn,
    FirstServingNameColumn, // english, russian, lithuanian
    DishSourceColumn = FirstServingNameColumn + 3,
    DishColumnCount
};
enum IngredientColumn { IngredientKeyColumn = 1, IngredientGramsColumn, IngredientNameColumn, IngredientColumnCount };

const QString FoodsHeader = QStringLiteral("ndb_no;english;russian;lithuanian;kcal;protein;fat;carbohydrate;"
                                           "measure_grams;measure_field;measure_usda;"
                                           "measure_english;measure_russian;measure_lithuanian");
const QString RecipesHeader = QStringLiteral("key;english;russian;lithuanian;weight;serving_grams;"
                                             "serving_english;serving_russian;serving_lithuanian;source");
const QString OtherNamesHeader = QStringLiteral("key;english;russian;lithuanian");

// A mistake in a source file: the file, its line and what is wrong.
struct SourceError
{
    QString Where;
    QString What;
};

// One product of the tables: its names, "kcal;protein;fat;carbohydrate;", the measure and other names.
struct Product
{
    QString Names[3];
    QString Values;
    QString MeasureNames[3];
    QString MeasureGrams; // empty without a measure
    QString OtherNames[3];
    NutrientValues More; // per 100 g
};

// The grams as USDA writes them ("50.00", "118.30") without the zeros after the last digit that
// counts ("50", "118.3").
QString TrimmedGrams(QString Grams)
{
    if (Grams.contains(u'.')) {
        while (Grams.endsWith(u'0'))
            Grams.chop(1);
        if (Grams.endsWith(u'.'))
            Grams.chop(1);
    }
    return Grams;
}

// Returns what is wrong with the measure columns of one line, or an empty string.
QString MeasureProblem(const QStringList &Fields)
{
    static const QRegularExpression GramsPattern(QStringLiteral("^\\d+(\\.\\d+)?$"));
    bool AnyEmpty = false;
    bool AnyFilled = false;
    for (int Column = MeasureGramsColumn; Column < SourceColumnCount; ++Column)
        (Fields[Column].isEmpty() ? AnyEmpty : AnyFilled) = true;
    if (!AnyFilled)
        return {};
    if (AnyEmpty)
        return QStringLiteral("the measure columns must be all filled or all empty");
    if (!GramsPattern.match(Fields[MeasureGramsColumn]).hasMatch() || Fields[MeasureGramsColumn].toDouble() <= 0)
        return QStringLiteral("measure_grams must be a number above 0");
    return {};
}

// The data lines of a source file whose first line must be Header; throws FileError.
QStringList DataLines(const QString &FileName, const QString &Header)
{
    QStringList Lines = ReadTextLines(FileName);
    if (Lines.isEmpty() || Lines.first() != Header)
        throw SourceError{FileName + QStringLiteral(":1"), QStringLiteral("the first line must be: ") + Header};
    Lines.removeFirst();
    return Lines;
}

QString Where(const QString &FileName, qsizetype Index)
{
    return FileName + u':' + QString::number(Index + 2); // data lines start on line 2
}

// The foods of foods.csv by NDB number, in file order.
void ReadFoods(const QString &FileName, QList<QString> &Order, QHash<QString, Product> &Products)
{
    const QStringList Lines = DataLines(FileName, FoodsHeader);
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        if (Fields.size() != SourceColumnCount)
            throw SourceError{Where(FileName, i), QStringLiteral("expected %1 fields").arg(int(SourceColumnCount))};
        if (const QString Problem = MeasureProblem(Fields); !Problem.isEmpty())
            throw SourceError{Where(FileName, i), Problem};
        Product Food;
        Food.Values = Fields.mid(KcalColumn, 4).join(u';') + u';';
        for (int Language = 0; Language < 3; ++Language) {
            Food.Names[Language] = Fields[FirstNameColumn + Language];
            Food.MeasureNames[Language] = Fields[FirstMeasureNameColumn + Language];
        }
        Food.MeasureGrams = TrimmedGrams(Fields[MeasureGramsColumn]);
        Order.append(Fields[NdbColumn]);
        Products.insert(Fields[NdbColumn], Food);
    }
}

// The nutrients of nutrients.csv: one line per food of foods.csv in the same order, its NDB number
// and one column per nutrient, headed by its key; an empty field is an amount SR21 does not give.
void ReadNutrients(const QString &FileName, const QList<QString> &Foods, QHash<QString, Product> &Products)
{
    static const QRegularExpression AmountPattern(QStringLiteral("^(\\d+(\\.\\d+)?)?$"));
    QStringList Header{QStringLiteral("ndb_no")};
    for (int I = 0; I < NutrientCount; ++I)
        Header.append(QString::fromLatin1(InfoOf(static_cast<Nutrient>(I)).Key));
    const QStringList Lines = DataLines(FileName, Header.join(u';'));
    if (Lines.size() != Foods.size())
        throw SourceError{FileName, QStringLiteral("expected one line per food of foods.csv, in its order")};
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        if (Fields.size() != Header.size() || Fields[0] != Foods[i])
            throw SourceError{Where(FileName, i),
                              QStringLiteral("expected %1 fields for food %2").arg(Header.size()).arg(Foods[i])};
        QStringList Pairs;
        for (int I = 0; I < NutrientCount; ++I) {
            const QString &Amount = Fields[1 + I];
            if (!AmountPattern.match(Amount).hasMatch())
                throw SourceError{Where(FileName, i), QStringLiteral("%1 is no amount").arg(Header[1 + I])};
            if (!Amount.isEmpty())
                Pairs.append(Header[1 + I] + u'=' + Amount);
        }
        Products[Foods[i]].More = NutrientValues::FromFieldText(Pairs.join(u' '));
    }
}

// The dishes of recipes.csv, each worked out from its ingredients: foods of foods.csv by NDB number
// or dishes listed before it by key. Lines starting with "#" are notes.
void ReadRecipes(const QString &FileName, QList<QString> &Order, QHash<QString, Product> &Products)
{
    static const QRegularExpression KeyPattern(QStringLiteral("^[a-z][a-z_]*$"));
    static const QRegularExpression WholePattern(QStringLiteral("^[1-9]\\d{0,6}$"));
    const QStringList Lines = DataLines(FileName, RecipesHeader);
    QString Key;
    QStringList Dish;
    std::vector<DishRow> Rows;
    qsizetype DishLine = 0;
    const auto Finish = [&]() {
        if (Key.isEmpty())
            return;
        if (Rows.empty())
            throw SourceError{Where(FileName, DishLine), QStringLiteral("the dish has no ingredients")};
        const Fodrina::Dish Made = DishOf(Rows, Dish[FirstDishNameColumn], Dish[DishWeightColumn], QString());
        if (Made.Problem != DishProblem::None || Made.Protein.isEmpty() || Made.Fat.isEmpty() ||
            Made.Carbohydrate.isEmpty())
            throw SourceError{Where(FileName, DishLine), QStringLiteral("the dish cannot be worked out")};
        Product Food;
        Food.Values = QStringList{Made.Energy, Made.Protein, Made.Fat, Made.Carbohydrate}.join(u';') + u';';
        Food.More = Made.More;
        for (int Language = 0; Language < 3; ++Language) {
            Food.Names[Language] = Dish[FirstDishNameColumn + Language];
            Food.MeasureNames[Language] = Dish[FirstServingNameColumn + Language];
        }
        Food.MeasureGrams = MeasureGramsText(Dish[ServingGramsColumn]);
        Order.append(Key);
        Products.insert(Key, Food);
        Key.clear();
        Rows.clear();
    };
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (Lines[i].startsWith(u'#'))
            continue;
        const QStringList Fields = Lines[i].split(u';');
        if (!Fields[0].isEmpty()) {
            Finish();
            if (Fields.size() != DishColumnCount)
                throw SourceError{Where(FileName, i), QStringLiteral("a dish has %1 fields").arg(int(DishColumnCount))};
            for (const QString &Field : Fields)
                if (Field.isEmpty() || Field != Field.simplified())
                    throw SourceError{Where(FileName, i), QStringLiteral("a field is empty or has stray blanks")};
            if (!KeyPattern.match(Fields[DishKeyColumn]).hasMatch() || Products.contains(Fields[DishKeyColumn]))
                throw SourceError{Where(FileName, i), QStringLiteral("the key must be new and of letters a-z and _")};
            if (!WholePattern.match(Fields[DishWeightColumn]).hasMatch() ||
                MeasureGramsText(Fields[ServingGramsColumn]).isEmpty())
                throw SourceError{Where(FileName, i),
                                  QStringLiteral("the weight must be whole grams and the serving above 0 g")};
            Key = Fields[DishKeyColumn];
            Dish = Fields;
            DishLine = i;
            continue;
        }
        if (Key.isEmpty() || Fields.size() != IngredientColumnCount)
            throw SourceError{
                Where(FileName, i),
                QStringLiteral("an ingredient follows its dish and has %1 fields").arg(int(IngredientColumnCount))};
        const auto Found = Products.constFind(Fields[IngredientKeyColumn]);
        if (Found == Products.constEnd() || Found->Names[0] != Fields[IngredientNameColumn])
            throw SourceError{Where(FileName, i), QStringLiteral("no food or earlier dish %1 named \"%2\"")
                                                      .arg(Fields[IngredientKeyColumn], Fields[IngredientNameColumn])};
        if (!WholePattern.match(Fields[IngredientGramsColumn]).hasMatch())
            throw SourceError{Where(FileName, i), QStringLiteral("the grams must be whole and above 0")};
        const QStringList Values = Found->Values.split(u';');
        const auto Row = IngredientRow(Fields[IngredientGramsColumn].toInt(), Values[0],
                                       {Values[1], Values[2], Values[3]}, Found->More);
        if (!Row)
            throw SourceError{Where(FileName, i), QStringLiteral("the grams cannot be held")};
        Rows.push_back(*Row);
    }
    Finish();
}

// Adds the other names of other_names.csv, each a ","-separated list per language, to the products
// they name by NDB number or dish key.
void ReadOtherNames(const QString &FileName, QHash<QString, Product> &Products)
{
    const QStringList Lines = DataLines(FileName, OtherNamesHeader);
    QSet<QString> Seen;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        if (Fields.size() != 4)
            throw SourceError{Where(FileName, i), QStringLiteral("expected 4 fields")};
        const auto Found = Products.find(Fields[0]);
        if (Found == Products.end() || Seen.contains(Fields[0]))
            throw SourceError{Where(FileName, i), QStringLiteral("no food or dish %1, or listed twice").arg(Fields[0])};
        Seen.insert(Fields[0]);
        for (int Language = 0; Language < 3; ++Language) {
            if (Fields[1 + Language].isEmpty())
                continue;
            QStringList Names = Fields[1 + Language].split(u',');
            for (QString &Name : Names) {
                Name = Name.trimmed();
                if (Name.isEmpty() || Name != Name.simplified())
                    throw SourceError{Where(FileName, i), QStringLiteral("an empty name or stray blanks")};
            }
            Found->OtherNames[Language] = Names.join(QStringLiteral(", "));
        }
    }
}

// The table line of a product, written by the one product-line writer of the program: five fields,
// the measure's two where it has a measure or other names, and the other names where it has them.
QString TableLine(const Product &Food, int Language)
{
    TableRow Row = ProductRowFromLine(Food.Names[Language] + u';' + Food.Values);
    if (!Food.MeasureGrams.isEmpty()) {
        Row.SetCell(ProductColumn::MeasureName, Food.MeasureNames[Language]);
        Row.SetCell(ProductColumn::MeasureGrams, Food.MeasureGrams);
    }
    Row.SetCell(ProductColumn::OtherNames, Food.OtherNames[Language]);
    Row.SetNutrients(Food.More);
    return ProductLine(Row);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() != 6) {
        std::fprintf(stderr,
                     "usage: fodrina_tablegen foods.csv recipes.csv other_names.csv nutrients.csv OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        QList<QString> Order;
        QHash<QString, Product> Products;
        ReadFoods(Args[1], Order, Products);
        ReadNutrients(Args[4], Order, Products);
        ReadRecipes(Args[2], Order, Products);
        ReadOtherNames(Args[3], Products);
        QStringList Tables[3];
        for (const QString &Key : std::as_const(Order))
            for (int Language = 0; Language < 3; ++Language)
                Tables[Language].append(TableLine(Products[Key], Language));
        const char *Names[] = {"Fodrina_en.txt", "Fodrina_ru.txt", "Fodrina_lt.txt"};
        for (int Language = 0; Language < 3; ++Language)
            WriteProductTable(Args[5] + u'/' + QString::fromLatin1(Names[Language]), Tables[Language],
                              CollationLocale(Language + 1));
    } catch (const FileError &Error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Error.FileName), qPrintable(Error.Reason));
        return 1;
    } catch (const SourceError &Error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Error.Where), qPrintable(Error.What));
        return 1;
    }
    return 0;
}
