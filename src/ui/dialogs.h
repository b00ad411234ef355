// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal message box and file dialog of the window goes through here. The program shows the
// real Qt dialogs; tests switch to test mode, queue the answers and file names the next dialogs
// give, and read the messages that would have been shown.

#include <QDate>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Fodrina {
struct EverydayTexts;
struct MeasureTexts;
class SaveListAsProductDialog;
} // namespace Fodrina

class QDialog;
class QDialogButtonBox;
class QCalendarWidget;
class QPrinter;
class QWidget;

namespace Fodrina::Dialogs {

// The interface's language for what Qt itself writes: Qt's own Russian texts (file and print
// dialogs, edit menus) are loaded for Russian and dropped for the other languages, and the words of
// the standard buttons (Qt has none in Lithuanian) are put on every box and dialog shown here.
void SetLanguage(int Language, const EverydayTexts &Texts);

// Every message box's text goes through here, so that no box is taller or wider than the screen:
// a word too wide for the box (a long path) is cut in its middle, and the lines beyond half the
// screen's height are left out; the whole text is then under the box's "Show details".
void SetBoxText(QMessageBox &Box, const QString &Text);

// A plain message box with OK, for wrong input.
void ShowMessage(QWidget *Parent, const QString &Text);
// The standard error box, for files that could not be read or written.
void ShowError(QWidget *Parent, const QString &Text);
// A confirmation with Yes and No; true unless the answer is No.
bool Confirm(QWidget *Parent, const QString &Text);
// A message box centred over OverWindow and kept on top; gives the button pressed.
int ShowCenteredMessageDialog(const QString &Text, QMessageBox::Icon DialogType, QMessageBox::StandardButtons Buttons,
                              QWidget *OverWindow);

// Standard save and open dialogs with one filter: Description is shown, Mask selects the files.
// Empty when cancelled. DefaultSuffix (without the dot) is added to a name that has no dot, before
// the dialog asks whether to replace an existing file, so its question is about the file written.
QString GetSaveFileName(QWidget *Parent, const QString &Description, const QString &Mask,
                        const QString &DefaultSuffix = {});
QString GetOpenFileName(QWidget *Parent, const QString &Description, const QString &Mask);

// The system's print dialog for Printer; true when the user chose to print ("Print to file" makes a
// PDF). In test mode a queued file name stands for the choice: the printer then writes that PDF.
bool Print(QWidget *Parent, QPrinter &Printer);

// The name, weight and servings of a meal list saved as a product, as typed; nothing when cancelled.
struct DishAnswer
{
    QString Name, Weight, Servings;
};
enum class DishField { Name, Weight, Servings };
// Looks at the answer when the user presses OK: reports what it refuses (through the functions
// here, over Parent) and names the edit to correct, or gives nothing to take the answer.
using DishCheck = std::function<std::optional<DishField>(QWidget *Parent, const DishAnswer &Answer)>;
// The dialog stays open on a refused answer, with the edit to correct selected.
std::optional<DishAnswer> AskDish(QWidget *Parent, const MeasureTexts &Texts, const QString &DefaultWeight,
                                  const DishCheck &Check);
// The standard buttons of a dialog of the program's own in the interface's language.
void PutButtonWords(QDialogButtonBox &Buttons);

// A day chosen in a calendar: Title over it, Preselected chosen at first, Mark called for the
// calendar's month whenever it shows another (the diary's marks). Nothing when cancelled.
// OkText and CancelText are the buttons' captions.
using MonthMarker = std::function<void(QCalendarWidget *Calendar, int Year, int Month)>;
std::optional<QDate> AskDay(QWidget *Parent, const QString &Title, const QString &OkText, const QString &CancelText,
                            const QDate &Preselected, const MonthMarker &Mark);

// A range of days in two date edits, From and To (To never before From); Return takes it. Nothing
// when cancelled.
struct DayRange
{
    QDate From, To;
};
std::optional<DayRange> AskDayRange(QWidget *Parent, const QString &Title, const QString &FromLabel,
                                    const QString &ToLabel, const DayRange &Preselected);
// A question whose answers are the buttons Choices (the first one the default); the index of the
// answer, -1 when the box was closed without one.
int Choose(QWidget *Parent, const QString &Text, const QStringList &Choices);
// A dialog of the program's own (already built) run modally; true when it was accepted.
bool RunDialog(QDialog &Dialog);

// Test seam.
enum class DialogKind { Message, Error, Question, Centred, Print, Dish, Day, DayRange, Choice };
struct Shown
{
    DialogKind Kind;
    QString Text;
};
void SetTestMode(bool On);
// In test mode, message boxes (plain, error, question, centred) also open for real: modal, taking
// the focus and running their own event loop as the user sees them, and answered (with the queued
// answer) as soon as they are the active window. A test sees what a box does to the window below.
void SetRealModalBoxes(bool On);
void QueueAnswer(QMessageBox::StandardButton Answer); // for Confirm and centred boxes; default Yes/Ok
void QueueFileName(const QString &Name);              // for the file dialogs; default cancel
QList<Shown> TakeShown();
// For AskDish, which records the default weight it offered; default cancel. An answer its check
// refuses is followed by the next one queued, as the user corrects the dialog.
void QueueDishAnswer(const std::optional<DishAnswer> &Answer);
// For AskDish: the real dialog is shown and Drive plays the user's keys on it; a dialog still open
// when Drive returns is cancelled.
void QueueDishKeys(const std::function<void(SaveListAsProductDialog &)> &Drive);
// For AskDay, which records the day it preselected (ISO form); default cancel.
void QueueDay(const std::optional<QDate> &Day);
// For AskDay: the real dialog is shown and Drive plays the user's keys on it; a dialog still open
// when Drive returns is cancelled.
void QueueDayKeys(const std::function<void(QDialog &)> &Drive);
// For AskDayRange, which records the range it preselected ("From/To", ISO form); default cancel.
void QueueDayRange(const std::optional<DayRange> &Range);
// For AskDayRange: the real dialog is shown and Drive plays the user's keys on it.
void QueueDayRangeKeys(const std::function<void(QDialog &)> &Drive);
// For Choose, which records its text; default -1.
void QueueChoice(int Index);
// For RunDialog: the real dialog is shown and Drive plays the user's keys on it; a dialog still
// open when Drive returns is cancelled, and one with nothing queued is cancelled at once.
void QueueDialogKeys(const std::function<void(QDialog &)> &Drive);

} // namespace Fodrina::Dialogs
