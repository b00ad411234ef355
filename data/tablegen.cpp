// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the three shipped product tables from the food source file, sorted as the program sorts
// them:  fodrina_tablegen foods.csv OUTPUT_FOLDER
//
// A food with a household measure is written "name;kcal;protein;fat;carbohydrate;measure;grams;",
// one without as the five fields alone.

#include "i18n/texts.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() != 3) {
        std::fprintf(stderr, "usage: fodrina_tablegen foods.csv OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const QStringList Lines = ReadTextLines(Args[1]);
        const QString Header = QStringLiteral("ndb_no;english;russian;lithuanian;kcal;protein;fat;carbohydrate;"
                                              "measure_grams;measure_field;measure_usda;"
                                              "measure_english;measure_russian;measure_lithuanian");
        if (Lines.isEmpty() || Lines.first() != Header) {
            std::fprintf(stderr, "%s: the first line must be: %s\n", qPrintable(Args[1]), qPrintable(Header));
            return 1;
        }
        QStringList Tables[3];
        for (qsizetype i = 1; i < Lines.size(); ++i) {
            const QStringList Fields = Lines[i].split(u';');
            if (Fields.size() != SourceColumnCount) {
                std::fprintf(stderr, "%s:%lld: expected %d fields\n", qPrintable(Args[1]),
                             static_cast<long long>(i + 1), int(SourceColumnCount));
                return 1;
            }
            if (const QString Problem = MeasureProblem(Fields); !Problem.isEmpty()) {
                std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(Args[1]), static_cast<long long>(i + 1),
                             qPrintable(Problem));
                return 1;
            }
            const QString Values = Fields.mid(KcalColumn, 4).join(u';') + u';';
            const bool HasMeasure = !Fields[MeasureGramsColumn].isEmpty();
            const QString Grams = TrimmedGrams(Fields[MeasureGramsColumn]);
            for (int Language = 0; Language < 3; ++Language) {
                QString Line = Fields[FirstNameColumn + Language] + u';' + Values;
                if (HasMeasure)
                    Line += Fields[FirstMeasureNameColumn + Language] + u';' + Grams + u';';
                Tables[Language].append(Line);
            }
        }
        const char *Names[] = {"Fodrina_en.txt", "Fodrina_ru.txt", "Fodrina_lt.txt"};
        for (int Language = 0; Language < 3; ++Language)
            WriteProductTable(Args[2] + u'/' + QString::fromLatin1(Names[Language]), Tables[Language],
                              CollationLocale(Language + 1));
    } catch (const FileError &Error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Error.FileName), qPrintable(Error.Reason));
        return 1;
    }
    return 0;
}
