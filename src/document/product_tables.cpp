// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/product_tables.h"

namespace Fodrina {

ProductTables::ProductTables(QObject *Parent) : QObject(Parent)
{
    for (ProductTable *Table : {&English, &Russian, &Lithuanian}) {
        connect(Table, &RowTable::CellEdited, this, &ProductTables::CellEdited);
        connect(Table, &ProductTable::MeasureRejected, this, &ProductTables::MeasureRejected);
    }
}

void ProductTables::SetFile(int Language, const QString &FileName, const QLocale &Collation)
{
    if (Language >= 1 && Language <= 3)
        Of(Language).SetFile(FileName, Collation, LegacyCodePageOf(Language));
}

ProductTable &ProductTables::Of(int Language)
{
    switch (Language) {
    case 1: return English;
    case 2: return Russian;
    case 3: return Lithuanian;
    default: return None;
    }
}

const ProductTable &ProductTables::Of(int Language) const
{
    return const_cast<ProductTables *>(this)->Of(Language);
}

void ProductTables::SetLanguage(int Language)
{
    Language_ = Language;
    // Only one table is shown at a time. One whose changes could not be written keeps them until
    // they are.
    for (ProductTable *Other : {&English, &Russian, &Lithuanian})
        if (Other != &Current() && !Other->Changed())
            Other->Unload();
}

bool ProductTables::LoadCurrent()
{
    return Current().Load();
}

void ProductTables::SaveChanged()
{
    for (ProductTable *Table : {&English, &Russian, &Lithuanian}) {
        if (!Table->Changed())
            continue;
        // Another program (or another window) changed the file since it was read: replace it only
        // when the user says so; otherwise the table stays unsaved, as after a failed write.
        if (!Table->ReadError() && Table->ChangedOnDisk() &&
            !(ReplaceChangedFile && ReplaceChangedFile(Table->FileName())))
            throw FileError(FileError::Operation::Write, Table->FileName(),
                            QStringLiteral("Changed by another program; kept"), FileError::Problem::KeptChangedFile);
        Table->Save();
    }
}

void ProductTables::DropUnreadChanges(const std::function<void(const QString &FileName)> &Told)
{
    // Such a table is never written (it holds none of the file's products); kept, it would hold the
    // window in its language for good, as every switch writes the changed tables first.
    for (ProductTable *Table : {&English, &Russian, &Lithuanian}) {
        if (!Table->Changed() || !Table->ReadError())
            continue;
        if (Told)
            Told(Table->FileName());
        Table->DropChanges();
    }
}

void ProductTables::SetTitles(const QStringList &Titles)
{
    for (ProductTable *Table : All())
        Table->SetTitles(Titles);
}

void ProductTables::SetNotUnderstoodTip(const QString &Tip)
{
    for (ProductTable *Table : {&English, &Russian, &Lithuanian})
        Table->SetNotUnderstoodTip(Tip);
}

} // namespace Fodrina
