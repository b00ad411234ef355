// Writes the three shipped product tables from the food source file, sorted as the program sorts
// them:  fodrina_tablegen foods.csv OUTPUT_FOLDER

#include "i18n/texts.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

using namespace Fodrina;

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
        const QString Header = QStringLiteral("ndb_no;english;russian;lithuanian;kcal;protein;fat;carbohydrate");
        if (Lines.isEmpty() || Lines.first() != Header) {
            std::fprintf(stderr, "%s: the first line must be: %s\n", qPrintable(Args[1]), qPrintable(Header));
            return 1;
        }
        QStringList Tables[3];
        for (qsizetype i = 1; i < Lines.size(); ++i) {
            const QStringList Fields = Lines[i].split(u';');
            if (Fields.size() != 8) {
                std::fprintf(stderr, "%s:%lld: expected 8 fields\n", qPrintable(Args[1]), static_cast<long long>(i + 1));
                return 1;
            }
            const QString Values = Fields.mid(4).join(u';') + u';';
            for (int Language = 0; Language < 3; ++Language)
                Tables[Language].append(Fields[1 + Language] + u';' + Values);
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
