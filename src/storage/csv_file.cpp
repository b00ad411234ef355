// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/csv_file.h"

#include "model/share_text.h"
#include "storage/text_file.h"

#include <QFileInfo>

namespace Fodrina {

QString CsvFileName(const QString &ChosenName)
{
    // suffix() is the text after the last dot, so "Week.CSV" is kept, while "diet 1.5kg" has
    // suffix "5kg" and gets ".csv".
    if (QFileInfo(ChosenName).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return ChosenName;
    return ChosenName + QStringLiteral(".csv");
}

CsvStyle CsvStyleFor(const NumberStyle &Numbers)
{
    // With a decimal comma, ',' cannot also part fields, since "3,5" would split into two cells.
    return Numbers.DecimalMark == u',' ? CsvStyle{u';', true} : CsvStyle{u',', false};
}

QByteArray CsvFileBytes(const QList<QStringList> &Rows, CsvStyle Style)
{
    // Rows pass through WithDecimalComma only when Style asks for it; the byte order mark comes
    // before the UTF-8 text of the rows.
    return QByteArrayLiteral("\xEF\xBB\xBF") +
           CsvText(Style.DecimalComma ? WithDecimalComma(Rows) : Rows, Style.Delimiter).toUtf8();
}

void WriteCsvFile(const QString &FileName, const QList<QStringList> &Rows, CsvStyle Style)
{
    WriteFileAtomically(FileName, CsvFileBytes(Rows, Style));
}

} // namespace Fodrina
