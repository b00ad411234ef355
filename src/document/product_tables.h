// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The product tables of the three languages as one document: each language's file, the table of the
// interface's language (the one with rows), loading it, and writing back every changed table before a
// switch or a close, with the question another program's change of a file calls for. Knows no window.

#include "document/product_table.h"

#include <QLocale>
#include <array>
#include <functional>

namespace Fodrina {

class ProductTables : public QObject
{
    Q_OBJECT

public:
    explicit ProductTables(QObject *Parent = nullptr);

    // The file of a language (1 English, 2 Russian, 3 Lithuanian) and the collation of its names.
    void SetFile(int Language, const QString &FileName, const QLocale &Collation);
    // The table of a language; an empty one without a file outside 1..3.
    ProductTable &Of(int Language);
    const ProductTable &Of(int Language) const;
    ProductTable &Current() { return Of(Language_); }
    const ProductTable &Current() const { return Of(Language_); }
    int Language() const { return Language_; }
    // The tables of the three languages, the empty one of other languages last.
    std::array<ProductTable *, 4> All() { return {&English, &Russian, &Lithuanian, &None}; }

    // Another language's table is the current one; the other tables give their rows back unless they
    // hold changes not yet written. Reads nothing.
    void SetLanguage(int Language);
    // Reads the current table's file; false when it is missing. Throws FileError.
    bool LoadCurrent();

    // Asked before a file that another program changed since it was read is replaced.
    std::function<bool(const QString &FileName)> ReplaceChangedFile;
    // Writes every table that changed; throws the first FileError (a file kept because the user chose
    // so included), the other tables still marked as changed.
    void SaveChanged();
    // A table whose file could not be read cannot keep products added since: they are dropped, and
    // Told names each such file.
    void DropUnreadChanges(const std::function<void(const QString &FileName)> &Told);

    void SetTitles(const QStringList &Titles);
    void SetNotUnderstoodTip(const QString &Tip);

Q_SIGNALS:
    // A cell of any language's table was edited by the user.
    void CellEdited(int Col, int Row);
    // A language's table refused a measure typed into a cell.
    void MeasureRejected(int Row, const QString &Text);

private:
    ProductTable English, Russian, Lithuanian;
    ProductTable None; // stands for the current table while the language is not one of the three
    int Language_ = 1;
};

} // namespace Fodrina
