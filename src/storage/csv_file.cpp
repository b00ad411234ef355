// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/csv_file.h"

#include "model/share_text.h"
#include "storage/text_file.h"

#include <QFileInfo>

namespace Fodrina {

QString CsvFileName(const QString &ChosenName)
{
    if (QFileInfo(ChosenName).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        return ChosenName;
    return ChosenName + QStringLiteral(".csv");
}

QByteArray CsvFileBytes(const QList<QStringList> &Rows)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + CsvText(Rows).toUtf8();
}

void WriteCsvFile(const QString &FileName, const QList<QStringList> &Rows)
{
    WriteFileAtomically(FileName, CsvFileBytes(Rows));
}

} // namespace Fodrina
