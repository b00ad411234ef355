// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/day_journal.h"

#include "model/day_sum.h"
#include "storage/diary.h"
#include "storage/meal_list_file.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QUndoStack>
#include <utility>

namespace Fodrina {

// One change of the shown day's list: the rows before it and after it. Redo makes the change (the
// first time too), undo puts the rows before it back; both write the day.
class DayListStep : public QUndoCommand
{
public:
    DayListStep(DayJournal *Journal, std::vector<TableRow> Before, std::vector<TableRow> After, DayChange How)
        : Journal(Journal), Before(std::move(Before)), After(std::move(After)), How(How)
    {
    }
    void redo() override
    {
        // The first time a re-read version is shown it is what the file already holds.
        const bool Write = !(How == DayChange::Reread && First);
        Journal->ApplyRows(After, std::exchange(First, false) ? How : DayChange::Undone, Write,
                           How == DayChange::Cleared);
    }
    void undo() override { Journal->ApplyRows(Before, DayChange::Undone, true); }

private:
    DayJournal *Journal;
    std::vector<TableRow> Before, After;
    DayChange How;
    bool First = true;
};

DayJournal::DayJournal(QObject *Parent) : QObject(Parent), Steps(new QUndoStack(this))
{
    Steps->setObjectName(QStringLiteral("DayHistory"));
}

DayJournal::~DayJournal() = default;

bool DayJournal::Open(const QDate &Day)
{
    if (!DiaryDateAllowed(Day))
        return false;
    Q_EMIT AboutToChange();
    Shown = Day;
    Steps->clear();
    Unread = Declined = false;
    if (const auto Waiting = Unwritten.constFind(Day); Waiting != Unwritten.constEnd()) {
        List.SetRows(Waiting->Rows);
        Stamp = Waiting->Stamp;
        Unread = Waiting->Unread;
    } else {
        Read();
    }
    Watch();
    Q_EMIT Changed(DayChange::Opened);
    return true;
}

void DayJournal::Read()
{
    std::vector<TableRow> Rows;
    Unread = false;
    try {
        Rows = ReadDiaryDay(Folder_, Shown, CodePage, &Stamp);
    } catch (const FileError &Error) {
        // Shown empty; the file is written only after a question.
        Unread = true;
        Stamp = FileStamp{};
        if (Questions)
            Questions->DayUnreadable(Error);
    }
    List.Replace(std::move(Rows), NutrientsOf);
}

void DayJournal::Push(std::vector<TableRow> After, DayChange How)
{
    Steps->push(new DayListStep(this, List.AllRows(), std::move(After), How));
}

void DayJournal::ApplyRows(const std::vector<TableRow> &Rows, DayChange How, bool WriteIt, bool KeepCleared)
{
    Q_EMIT AboutToChange();
    if (KeepCleared && !List.AllRows().empty() && !Folder_.isEmpty()) {
        // Kept beside the day until it gets rows again: "Clear all" and a close would otherwise lose
        // the list for good. Failing to keep it stops nothing; the history still holds it.
        try {
            WriteMealList(ClearedFile(Shown), List.FileLines());
        } catch (const FileError &) {
        }
    }
    List.ChangeRowsTo(Rows);
    // Declined in favour of another program's version: what is shown is that version.
    const bool Kept = !WriteIt || Write();
    Q_EMIT Changed(Kept ? How : DayChange::Reread);
}

std::optional<Portion> DayJournal::AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                              const QString &EnergyText, const MealList::Nutrients &Per100g,
                                              const AmountWords &Words)
{
    auto Made = MealList::PortionRow(Name, Kg, G, Quantity, EnergyText, Per100g, Words);
    if (!Made)
        return std::nullopt;
    std::vector<TableRow> After = List.AllRows();
    After.push_back(std::move(Made->second));
    Push(std::move(After), DayChange::Edited);
    return Made->first;
}

void DayJournal::DeleteRow(int Row)
{
    if (Row < 1 || Row >= List.RowCount())
        return;
    std::vector<TableRow> After = List.AllRows();
    After.erase(After.begin() + (Row - 1));
    Push(std::move(After), DayChange::Edited);
}

void DayJournal::Clear()
{
    if (!List.AllRows().empty())
        return Push({}, DayChange::Cleared);
    // Nothing to undo; whoever shows the list still says it was cleared.
    Q_EMIT AboutToChange();
    Q_EMIT Changed(DayChange::Cleared);
}

void DayJournal::Append(std::vector<TableRow> Rows)
{
    if (Rows.empty())
        return;
    std::vector<TableRow> After = List.AllRows();
    for (TableRow &R : MealList::WithNutrients(std::move(Rows), NutrientsOf))
        After.push_back(std::move(R));
    Push(std::move(After), DayChange::Edited);
}

void DayJournal::AppendFile(const QString &FileName)
{
    Append(ReadMealList(FileName, CodePage));
}

std::vector<TableRow> DayJournal::RowsOf(const QDate &Day) const
{
    if (const auto Waiting = Unwritten.constFind(Day); Waiting != Unwritten.constEnd())
        return Waiting->Rows;
    if (Day == Shown)
        return List.AllRows();
    return ReadDiaryDay(Folder_, Day, CodePage);
}

QString DayJournal::ClearedFile(const QDate &Day) const
{
    const QString File = DiaryDayFile(Folder_, Day);
    return File.isEmpty() ? QString() : File + QStringLiteral(".cleared");
}

bool DayJournal::CanBringBackCleared() const
{
    if (!Shown.isValid() || !List.AllRows().empty())
        return false;
    const QString File = ClearedFile(Shown);
    return !File.isEmpty() && QFileInfo(File).isFile();
}

void DayJournal::BringBackCleared()
{
    if (!CanBringBackCleared())
        return;
    std::vector<TableRow> Rows;
    try {
        Rows = ReadMealList(ClearedFile(Shown), CodePage);
    } catch (const FileError &Error) {
        if (Questions)
            Questions->DayUnreadable(Error);
        return;
    }
    Append(std::move(Rows));
}

void DayJournal::ForgetCleared()
{
    if (const QString File = ClearedFile(Shown); !File.isEmpty() && QFileInfo::exists(File))
        QFile::remove(File);
}

void DayJournal::Watch()
{
    if (Folder_.isEmpty())
        return;
    if (!Watcher) {
        Watcher = new QFileSystemWatcher(this);
        Watcher->setObjectName(QStringLiteral("DiaryWatcher"));
        connect(Watcher, &QFileSystemWatcher::fileChanged, this, &DayJournal::CheckFile);
        connect(Watcher, &QFileSystemWatcher::directoryChanged, this, &DayJournal::CheckFile);
    }
    // The folder tells of a file replaced or made (a sync tool writes a new file and renames it);
    // the file tells of a change in place. A replaced file is a new one to watch.
    if (const QStringList Files = Watcher->files(); !Files.isEmpty())
        Watcher->removePaths(Files);
    if (Watcher->directories().isEmpty() && QFileInfo(Folder_).isDir())
        Watcher->addPath(Folder_);
    if (const QString File = DiaryDayFile(Folder_, Shown); QFileInfo::exists(File))
        Watcher->addPath(File);
}

void DayJournal::CheckFile()
{
    // A question's dialog runs events: the change it asks about is decided by its answer.
    if (Folder_.isEmpty() || !Shown.isValid() || Asking)
        return;
    // Rows waiting to be written are never dropped for another version; writing them asks first.
    if (!Unwritten.contains(Shown) && !Unread && FileChangedSince(DiaryDayFile(Folder_, Shown), Stamp)) {
        std::vector<TableRow> Rows;
        FileStamp Read;
        try {
            Rows = MealList::WithNutrients(ReadDiaryDay(Folder_, Shown, CodePage, &Read), NutrientsOf);
        } catch (const FileError &) {
            // Half-written by a tool that does not replace files whole: its next change tells again.
            return Watch();
        }
        Stamp = Read;
        // One step: undo puts back the list as it was here (and writes it).
        Push(std::move(Rows), DayChange::Reread);
    }
    Watch();
}

bool DayJournal::Write()
{
    if (Folder_.isEmpty() || !Shown.isValid())
        return true;
    const QString File = DiaryDayFile(Folder_, Shown);
    const auto KeepUnwritten = [this] {
        Unwritten.insert(Shown, {List.AllRows(), Stamp, Unread});
        return true;
    };
    const auto Ask = [this](bool (JournalQuestions::*Question)(const QString &), const QString &File) {
        const QScopedValueRollback Asked(Asking, true);
        return Questions && (Questions->*Question)(File);
    };
    if (Unread) {
        // What the file holds was never shown: replacing it could lose a day, so ask, once.
        if (Declined || !Ask(&JournalQuestions::ReplaceUnreadDay, File)) {
            Declined = true;
            return KeepUnwritten();
        }
        Unread = false;
    } else if (FileChangedSince(File, Stamp) && !Ask(&JournalQuestions::ReplaceChangedDay, File)) {
        // The other program's version stays and is shown; the change made here is dropped, and so
        // is the history (cleared once the step running now, if any, has returned).
        Unwritten.remove(Shown);
        QMetaObject::invokeMethod(Steps, &QUndoStack::clear, Qt::QueuedConnection);
        Read();
        Watch();
        return false;
    }
    try {
        WriteDiaryDay(Folder_, Shown, List.FileLines(), &Stamp);
        Unwritten.remove(Shown);
        ErrorTold = false;
        if (!List.AllRows().empty())
            ForgetCleared();
    } catch (const FileError &Error) {
        KeepUnwritten();
        if (!std::exchange(ErrorTold, true) && Questions)
            Questions->DiaryUnwritable(Folder_, Error);
    }
    Watch();
    return true;
}

QMap<QDate, double> DayJournal::Month(int Year, int MonthNumber) const
{
    QMap<QDate, double> Days = DiaryMonth(Folder_, Year, MonthNumber, CodePage);
    for (auto It = Unwritten.constBegin(); It != Unwritten.constEnd(); ++It) {
        if (It.key().year() != Year || It.key().month() != MonthNumber)
            continue;
        if (const DaySum Sum = DaySumOf(It->Rows); Sum.Rows == 0)
            Days.remove(It.key());
        else
            Days.insert(It.key(), Sum.Kcal);
    }
    return Days;
}

bool DayJournal::Close()
{
    // One more try for every day whose rows wait (the folder may be writable again), but never
    // over a file that could not be read or that another program changed meanwhile.
    for (auto It = Unwritten.begin(); It != Unwritten.end();) {
        const QString File = DiaryDayFile(Folder_, It.key());
        bool Written = false;
        if (!It->Unread && !FileChangedSince(File, It->Stamp)) {
            QStringList Lines;
            for (const TableRow &R : It->Rows)
                Lines.append(MealLine(R));
            try {
                WriteDiaryDay(Folder_, It.key(), Lines);
                Written = true;
            } catch (const FileError &) {
            }
        }
        It = Written ? Unwritten.erase(It) : std::next(It);
    }
    if (Unwritten.isEmpty())
        return true;
    return Questions && Questions->CloseWithUnwrittenDays(Folder_);
}

} // namespace Fodrina
