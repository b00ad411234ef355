// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// History in and out: the meal list's pop-up items "Import history…" (the tables other trackers
// export: a row per food, a row per meal, or weigh-ins) and "Export the diary…" (a range of days as
// portions and as daily totals, and the weigh-ins, for a spreadsheet of the interface's language).
// Questions go through ui/dialogs; days are written through the diary and the shown day is read
// again when the import changed it.

#include "document/day_journal.h"

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace Fodrina {

struct HistoryFile;
class MealListPanel;
class WeightLogAccess;
struct LanguageTexts;

class HistoryTransfer : public QObject
{
    Q_OBJECT

public:
    // Window: where the dialogs stand. Weights: the weight log the weigh-ins go to and come from.
    HistoryTransfer(QWidget &Window, DayJournal &Journal, MealListPanel &Meals, WeightLogAccess &Weights);

    // The words, the date format, the code page of text that is not UTF-8, the separators of the
    // export; nullptr outside the three languages (English words then).
    void SetLanguage(int Language, const LanguageTexts *Texts);

    void MenuItemImportHistoryClick();
    void MenuItemExportDiaryClick();

private:
    const LanguageTexts &Words() const;
    QString DateText(const QDate &Day) const;
    void ImportWeighIns(const QString &FileName, const HistoryFile &File);
    void ImportDays(const QString &FileName, const HistoryFile &File);

    QWidget &Window;
    DayJournal &Journal;
    MealListPanel &Meals;
    WeightLogAccess &Weights;
    QAction *ImportHistory = nullptr, *ExportDiary = nullptr;
    int Language = 1;
    const LanguageTexts *Texts = nullptr;
};

} // namespace Fodrina
