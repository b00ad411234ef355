// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day as a document: the day the meal list shows, its rows, and the diary behind it. Every
// change of the list is one step of the undo history, made by a command that does the change (redo
// does it again), and is written to the day's file at once, so that a kill loses nothing. The
// journal watches the file for another program's changes, keeps the rows of days that could not be
// written until they can be, and keeps a cleared list beside the day so that it can be brought back
// after a restart. Questions for the user go through JournalQuestions; the journal knows no window.

#include "document/meal_list.h"
#include "storage/text_file.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <optional>
#include <vector>

class QFileSystemWatcher;
class QUndoStack;

namespace Fodrina {

// What the journal asks or tells the person using it; the window answers with its dialogs, a test
// with its own answers.
class JournalQuestions
{
public:
    virtual ~JournalQuestions() = default;
    // The day's file could not be read, so what it holds was never shown: replace it?
    virtual bool ReplaceUnreadDay(const QString &File) = 0;
    // Another program changed the day's file since it was read: replace it with the list shown?
    virtual bool ReplaceChangedDay(const QString &File) = 0;
    // Some days could not be written: close and lose them?
    virtual bool CloseWithUnwrittenDays(const QString &Folder) = 0;
    // The shown day's file could not be read; the list is shown empty.
    virtual void DayUnreadable(const FileError &Error) = 0;
    // The diary refused a write; said once until a write succeeds again.
    virtual void DiaryUnwritable(const QString &Folder, const FileError &Error) = 0;
};

// How the shown list came to change, for whoever shows it.
enum class DayChange {
    Opened,  // another day is shown (or the same day opened again)
    Edited,  // a portion added, a row deleted, another day's or a file's rows added, a list brought back
    Cleared, // "Clear all"
    Undone,  // undo or redo
    Reread,  // another program changed the day's file and it was read again
};

class DayJournal : public QObject
{
    Q_OBJECT

public:
    explicit DayJournal(QObject *Parent = nullptr);
    ~DayJournal() override;

    MealList &Meals() { return List; }
    const MealList &Meals() const { return List; }
    QUndoStack &History() { return *Steps; }

    void SetQuestions(JournalQuestions *Asked) { Questions = Asked; }
    // Empty: no diary (the per-user folder is unusable); the list is kept in memory only.
    void SetFolder(const QString &DiaryFolder) { Folder_ = DiaryFolder; }
    const QString &Folder() const { return Folder_; }
    // The code page of text that is not UTF-8 (that of the interface's language).
    void SetCodePage(LegacyCodePage Page) { CodePage = Page; }
    // Rows read without nutrients take them from the product table of the interface's language.
    void SetNutrientLookup(MealList::NutrientLookup Lookup) { NutrientsOf = std::move(Lookup); }

    // Shows Day's list (its file, or its rows that wait to be written); the undo history ends. False
    // for a date the diary has no file for (before 1900, after 9999): nothing changes.
    bool Open(const QDate &Day);
    QDate Day() const { return Shown; }

    // --- changes of the shown list, each one step of the history, written at once ---
    // Nothing is added, and nothing returned, when the weight cannot be held.
    std::optional<Portion> AddPortion(const QString &Name, qint32 Kg, qint32 G, double Quantity,
                                      const QString &EnergyText, const MealList::Nutrients &Per100g,
                                      const AmountWords &Words);
    // Row 1.. as the grid numbers them; another number changes nothing.
    void DeleteRow(int Row);
    // The rows are kept beside the day until it gets rows again. An empty list is no step, but it is
    // told as cleared.
    void Clear();
    // Rows of another day or of a meal list file added after the shown ones (no step when empty).
    void Append(std::vector<TableRow> Rows);
    // A meal list file's rows added. Throws FileError; the list is then unchanged.
    void AppendFile(const QString &FileName);
    // The rows changed in place (the amounts fitted to the targets): one step, none when nothing
    // changes.
    void ChangeRows(std::vector<TableRow> Rows);
    // The list of a day as it stands (the shown one, one waiting to be written, or its file).
    // Throws FileError.
    std::vector<TableRow> RowsOf(const QDate &Day) const;

    // --- several days at once, the whole range one step of the history ---
    // What becomes of a day of the range that already has a list when the shown day is repeated.
    enum class DayWithList { Append, Replace, Skip };
    // The days From..To (in either order) that have a list; the shown day as shown.
    QList<QDate> DaysWithLists(const QDate &From, const QDate &To) const;
    // The shown day's list copied to every day From..To but the shown day itself. Days whose file
    // cannot be read are left alone and told once. False when nothing changed.
    bool RepeatShownDay(const QDate &From, const QDate &To, DayWithList Their);
    // Every list From..To emptied (the shown day's as "Clear all" does it). False when none had one.
    bool ClearDays(const QDate &From, const QDate &To);

    // The shown day is empty and a list cleared from it is kept.
    bool CanBringBackCleared() const;
    void BringBackCleared();

    // Another program may have changed the shown day's file: it is read again unless rows here wait
    // to be written. The watcher calls it; so may anyone who knows of a change.
    void CheckFile();

    // The days of one month that have a list, with their total kcal; rows that wait to be written
    // count as shown.
    QMap<QDate, double> Month(int Year, int Month) const;

    // One more try for every day whose rows wait; false when some still could not be written and
    // the user chose to stay.
    bool Close();
    QList<QDate> UnwrittenDays() const { return Unwritten.keys(); }

Q_SIGNALS:
    // The rows are about to change: a view remembers its current row.
    void AboutToChange();
    // The rows changed (or another day is shown).
    void Changed(Fodrina::DayChange How);
    // Days that are not shown changed too (a range of days repeated or cleared, or that undone):
    // the calendar's marks follow.
    void DaysChanged();

private:
    friend class DayListStep;
    friend class DaysStep;
    // A day that is not shown written as Rows (none: its file goes); kept to be written later when
    // the diary refuses it.
    void WriteOtherDay(const QDate &Day, const std::vector<TableRow> &Rows);
    // The lists of the days From..To as they stand; a day whose file cannot be read is left out and
    // the first such error is kept in Unreadable, and so is a day whose file was never read.
    QMap<QDate, std::vector<TableRow>> ListsOf(const QDate &From, const QDate &To,
                                               std::optional<FileError> &Unreadable) const;
    // One step changing the days of Changes (day -> rows before, rows after); the shown day among
    // them changes as a step of its own inside it. False when there is no day to change.
    using DayRows = std::pair<std::vector<TableRow>, std::vector<TableRow>>;
    bool PushDays(QMap<QDate, DayRows> Changes, DayChange ShownHow);
    // The days From..To in date order, at most the diary's range.
    static QList<QDate> DaysOf(QDate From, QDate To);
    // Puts Rows in place of the shown day's and, when Write, writes them; KeepCleared keeps the rows
    // that leave beside the day first.
    void ApplyRows(const std::vector<TableRow> &Rows, DayChange How, bool Write, bool KeepCleared = false);
    void Push(std::vector<TableRow> After, DayChange How);
    void Read();
    // False when the user kept another program's version, which is then shown.
    bool Write();
    void Watch();
    QString ClearedFile(const QDate &Day) const;
    void ForgetCleared();

    struct WaitingDay
    {
        std::vector<TableRow> Rows;
        FileStamp Stamp;     // of the file as read before the rows changed
        bool Unread = false; // the file could not be read: written only after a question
    };

    MealList List;
    QUndoStack *Steps = nullptr;
    JournalQuestions *Questions = nullptr;
    QString Folder_;
    LegacyCodePage CodePage = LegacyCodePage::Windows1252;
    MealList::NutrientLookup NutrientsOf;
    QDate Shown;
    FileStamp Stamp;
    bool Unread = false;   // the shown day's file could not be read
    bool Declined = false; // ... and the user chose not to replace it
    bool ErrorTold = false;
    bool Asking = false; // a question is open: a change on disk waits for its answer
    QMap<QDate, WaitingDay> Unwritten;
    QFileSystemWatcher *Watcher = nullptr;
};

} // namespace Fodrina
