// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shopping list of a range of days: the range (tomorrow and the six days after it at first),
// the foods with their amounts and the days they appear in, dishes as their ingredients if wanted,
// and the buttons that copy, export and print it. The days are read on another thread; a read made
// stale by a new range is dropped by its generation number.

#include "model/measures.h"
#include "model/shopping_list.h"
#include "storage/text_file.h"

#include <QDate>
#include <QDialog>
#include <QFutureWatcher>
#include <QLocale>
#include <QMap>
#include <functional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace Fodrina {

class StringGrid;
class RowTable;
struct LanguageTexts;

class ShoppingListDialog : public QDialog
{
    Q_OBJECT
public:
    // Where the days come from.
    struct Sources
    {
        QString DiaryFolder;
        LegacyCodePage CodePage = LegacyCodePage::Windows1252;
        QString DishFile;
        // The days the window holds itself (the shown day, days not yet written), asked at each read.
        std::function<QMap<QDate, std::vector<TableRow>>()> KnownDays;
        // The household measures of the products of these names in the shown table.
        std::function<QHash<QString, Measure>(const QStringList &Names)> MeasuresOf;
        QLocale Collation;
    };

    ShoppingListDialog(const Sources &From, QWidget *Parent = nullptr);
    ~ShoppingListDialog() override;

    void SetLanguage(int Language, const LanguageTexts &Texts);
    // Reads the days of the range shown in the two date edits again.
    void ReadDays();
    // From the start of a read until its list is shown.
    bool Reading() const;

    // The list as shown: product, amount, grams, days; the column titles first.
    QList<QStringList> Rows() const;
    QDate FirstDay() const;
    QDate LastDay() const;

Q_SIGNALS:
    void CopyWanted();
    void ExportWanted();
    void PrintWanted();
    // A read has been shown.
    void ListShown();

private:
    struct Reading_
    {
        std::vector<ShoppingItem> Items;
        QStringList Unreadable;
        quint64 Generation = 0;
    };
    static Reading_ Read(QString Folder, LegacyCodePage CodePage, QDate From, QDate To,
                         QMap<QDate, std::vector<TableRow>> Known, QString DishFile, bool Dishes, QLocale Collation,
                         quint64 Generation);
    void ReadFinished();
    void ShowItems();

    Sources Source;
    const LanguageTexts *Texts = nullptr;
    QDateEdit *FromEdit = nullptr;
    QDateEdit *ToEdit = nullptr;
    QCheckBox *DishesBox = nullptr;
    QLabel *FromLabel = nullptr;
    QLabel *ToLabel = nullptr;
    QLabel *Status = nullptr;
    StringGrid *Grid = nullptr;
    RowTable *Table = nullptr;
    QPushButton *CopyButton = nullptr;
    QPushButton *ExportButton = nullptr;
    QPushButton *PrintButton = nullptr;
    QPushButton *CloseButton = nullptr;
    QFutureWatcher<Reading_> *Watcher = nullptr;
    quint64 Generation = 0;
    bool Pending = false; // a read waits for the running one to end
    bool Waiting = false; // from a read's start until its list is shown
    std::vector<ShoppingItem> Items;
    QStringList Unreadable;
};

} // namespace Fodrina
