// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shopping_list_dialog.h"

#include "document/row_table.h"
#include "i18n/display_format.h"
#include "i18n/texts.h"
#include "storage/diary_range.h"
#include "storage/dish_file.h"
#include "ui/dialogs.h"
#include "ui/string_grid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace Fodrina {

namespace {

// Column indexes into each shown row; ShoppingColumnCount is the width given to the RowTable and
// to every TableRow.
enum ShoppingColumn { Product, Amount, Grams, Days, ShoppingColumnCount };

// The shown list: one row per food, no object per cell.
class ShoppingTable : public RowTable
{
public:
    explicit ShoppingTable(QObject *Parent) : RowTable(ShoppingColumnCount, Parent) {}
    // Replaces every row in one call, so the view is reset once rather than once per row; each
    // QStringList from Rows() becomes one TableRow of four cells.
    void Show(const QList<QStringList> &Rows)
    {
        std::vector<TableRow> New;
        New.reserve(size_t(Rows.size()));
        for (const QStringList &Cells : Rows)
            New.emplace_back(Cells, ShoppingColumnCount);
        ReplaceRows(std::move(New));
    }
};

} // namespace

ShoppingListDialog::ShoppingListDialog(const Sources &From, QWidget *Parent) : QDialog(Parent), Source(From)
{
    setObjectName(QStringLiteral("ShoppingListDialog"));
    // The range starts as tomorrow through tomorrow plus six days, seven days in all; nothing is
    // read until ReadDays runs.
    const QDate Tomorrow = QDate::currentDate().addDays(1);
    const auto NewEdit = [this](const char *Name, const QDate &Day) {
        auto *Edit = new QDateEdit(Day, this);
        Edit->setObjectName(QString::fromLatin1(Name));
        Edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        Edit->setCalendarPopup(true);
        Edit->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
        return Edit;
    };
    FromEdit = NewEdit("ShoppingFromEdit", Tomorrow);
    ToEdit = NewEdit("ShoppingToEdit", Tomorrow.addDays(6));
    // ToEdit may not start before FromEdit; the dateChanged handler below moves this minimum along
    // with FromEdit, so the range is never reversed.
    ToEdit->setMinimumDate(Tomorrow);
    FromLabel = new QLabel(this);
    FromLabel->setBuddy(FromEdit);
    ToLabel = new QLabel(this);
    ToLabel->setBuddy(ToEdit);
    DishesBox = new QCheckBox(this);
    DishesBox->setObjectName(QStringLiteral("ShoppingDishesBox"));
    DishesBox->setChecked(true);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("ShoppingStatus"));
    Table = new ShoppingTable(this);
    Grid = new StringGrid(this);
    Grid->setObjectName(QStringLiteral("ShoppingGrid"));
    Grid->SetTable(Table);
    Grid->SetColWidths(Product, 260);
    Grid->SetColWidths(Amount, 200);
    // A width of 0 hides the grams column in the grid, but Rows() still fills it, so copy and
    // export carry it.
    Grid->SetColWidths(Grams, 0); // in the copy and the file, for spreadsheets
    Grid->SetColWidths(Days, 70);
    const auto NewButton = [this](const char *Name) {
        auto *Button = new QPushButton(this);
        Button->setObjectName(QString::fromLatin1(Name));
        Button->setAutoDefault(false);
        return Button;
    };
    CopyButton = NewButton("ShoppingCopyButton");
    ExportButton = NewButton("ShoppingExportButton");
    PrintButton = NewButton("ShoppingPrintButton");
    CloseButton = NewButton("ShoppingCloseButton");

    auto *Range = new QHBoxLayout;
    Range->addWidget(FromLabel);
    Range->addWidget(FromEdit);
    Range->addWidget(ToLabel);
    Range->addWidget(ToEdit);
    Range->addSpacing(12);
    Range->addWidget(DishesBox);
    Range->addStretch();
    auto *Buttons = new QHBoxLayout;
    for (QPushButton *Button : {CopyButton, ExportButton, PrintButton})
        Buttons->addWidget(Button);
    Buttons->addStretch();
    Buttons->addWidget(CloseButton);
    auto *Layout = new QVBoxLayout(this);
    Layout->addLayout(Range);
    Layout->addWidget(Grid, 1);
    Layout->addWidget(Status);
    Layout->addLayout(Buttons);
    resize(620, 480);

    // The watcher delivers finished on the dialog's thread, so ReadFinished may touch widgets and
    // members.
    Watcher = new QFutureWatcher<Reading_>(this);
    connect(Watcher, &QFutureWatcherBase::finished, this, &ShoppingListDialog::ReadFinished);
    connect(FromEdit, &QDateEdit::dateChanged, this, [this](const QDate &Day) {
        // Raising the minimum before reading lets a ToEdit that is now too early move up first, so
        // the read below sees the adjusted range.
        ToEdit->setMinimumDate(Day);
        ReadDays();
    });
    connect(ToEdit, &QDateEdit::dateChanged, this, &ShoppingListDialog::ReadDays);
    connect(DishesBox, &QCheckBox::toggled, this, &ShoppingListDialog::ReadDays);
    connect(CopyButton, &QPushButton::clicked, this, &ShoppingListDialog::CopyWanted);
    connect(ExportButton, &QPushButton::clicked, this, &ShoppingListDialog::ExportWanted);
    connect(PrintButton, &QPushButton::clicked, this, &ShoppingListDialog::PrintWanted);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    FromEdit->setFocus(Qt::OtherFocusReason);
}

ShoppingListDialog::~ShoppingListDialog()
{
    // A read still running finishes on its own thread; its result goes nowhere.
    Watcher->disconnect(this);
    // Read works only on copies of its arguments, but the watcher is destroyed with the dialog, so
    // the running task is awaited first.
    Watcher->waitForFinished();
}

void ShoppingListDialog::SetLanguage(int, const LanguageTexts &T)
{
    // Only the pointer is kept, so T must outlive the dialog or be replaced by a later SetLanguage
    // call; the rows are rebuilt at once in the new words.
    Texts = &T;
    const PlanWeekTexts &P = T.PlanWeek;
    setWindowTitle(P.ShoppingTitle);
    FromLabel->setText(P.RangeFrom);
    ToLabel->setText(P.RangeTo);
    DishesBox->setText(P.BreakDishes);
    Table->SetTitles(QStringList(P.ShoppingColumns.begin(), P.ShoppingColumns.end()));
    Grid->setAccessibleName(P.ShoppingTitle);
    CopyButton->setText(T.Share.MenuItemCopy);
    ExportButton->setText(T.Share.MenuItemExport);
    PrintButton->setText(T.Share.MenuItemPrint);
    CloseButton->setText(P.Close);
    ShowItems();
}

bool ShoppingListDialog::Reading() const
{
    return Waiting;
}

void ShoppingListDialog::ReadDays()
{
    // Every request gets a new number, even one that only sets Pending. This is how ReadFinished
    // recognises a result that belongs to an older range.
    ++Generation;
    Waiting = true;
    if (Watcher->isRunning()) {
        // Example: two date changes during read 1 raise Generation to 3; when read 1 ends,
        // ReadFinished sees Pending and calls ReadDays, which reads the dates shown at that
        // moment.
        Pending = true; // read again once the running read is done
        return;
    }
    Pending = false;
    if (Texts)
        Status->setText(Texts->PlanWeek.ReadingDays);
    // KnownDays is asked here on the dialog's thread, and its copy is moved into the task, so the
    // worker never touches window state.
    QMap<QDate, std::vector<TableRow>> Known =
        Source.KnownDays ? Source.KnownDays() : QMap<QDate, std::vector<TableRow>>();
    Watcher->setFuture(QtConcurrent::run(&ShoppingListDialog::Read, Source.DiaryFolder, Source.CodePage,
                                         FromEdit->date(), ToEdit->date(), std::move(Known), Source.DishFile,
                                         DishesBox->isChecked(), Source.Collation, Generation));
}

// Static, and given only values, so it shares nothing with the dialog while it runs on a pool
// thread.
ShoppingListDialog::Reading_ ShoppingListDialog::Read(QString Folder, LegacyCodePage CodePage, QDate From, QDate To,
                                                      QMap<QDate, std::vector<TableRow>> Known, QString DishFile,
                                                      bool Dishes, QLocale Collation, quint64 Generation)
{
    Reading_ Result;
    Result.Generation = Generation;
    try {
        Recipes Book;
        if (Dishes && !DishFile.isEmpty()) {
            try {
                Book = ReadDishes(DishFile);
            } catch (const FileError &Error) {
                // Reading goes on without recipes: an empty Book is passed on, and the file name
                // joins the names reported in the status line.
                Result.Unreadable.append(Error.FileName); // dishes are then listed as themselves
            }
        }
        const std::vector<std::vector<TableRow>> Lists =
            ReadDiaryRange(Folder, From, To, CodePage, Known, &Result.Unreadable);
        // A null book tells ShoppingListOf not to break dishes into ingredients; with Dishes on
        // but no dish file, an empty book is passed instead.
        Result.Items = ShoppingListOf(Lists, Dishes ? &Book : nullptr, Collation);
    } catch (...) {
        // Nothing leaves the thread: an empty list, said as such.
        Result.Items.clear();
    }
    return Result;
}

void ShoppingListDialog::ReadFinished()
{
    Reading_ Result = Watcher->result();
    // A stale result is thrown away, and Waiting stays true until a result for the current range
    // and box state arrives.
    if (Pending || Result.Generation != Generation) {
        ReadDays();
        return;
    }
    Items = std::move(Result.Items);
    Unreadable = std::move(Result.Unreadable);
    Waiting = false;
    ShowItems();
    // ListShown is emitted only for a result that is current.
    Q_EMIT ListShown();
}

QList<QStringList> ShoppingListDialog::Rows() const
{
    QList<QStringList> Result;
    // Without texts no amount can be worded, so no rows are built.
    if (!Texts)
        return Result;
    QStringList Names;
    Names.reserve(qsizetype(Items.size()));
    for (const ShoppingItem &Item : Items)
        Names.append(Item.Name);
    // The measures are asked once, for all names together, rather than once per row.
    const QHash<QString, Measure> Measures = Source.MeasuresOf ? Source.MeasuresOf(Names) : QHash<QString, Measure>();
    const QString &Gram = Texts->PerDayWords.Gram;
    for (const ShoppingItem &Item : Items)
        Result.append({Item.Name,
                       ShoppingAmountText(Item.Grams, Measures.value(Item.Name), Texts->PlanWeek.MeasureCount, Gram,
                                          NumberStyleOf(LanguageOfTexts(*Texts))),
                       ShoppingAmountText(Item.Grams, {}, {}, QString()), QString::number(Item.Days)});
    return Result;
}

void ShoppingListDialog::ShowItems()
{
    if (!Texts)
        return;
    // Table is always the ShoppingTable made in the constructor, so the cast matches its real
    // type.
    static_cast<ShoppingTable *>(Table)->Show(Rows());
    QString Said;
    if (Items.empty() && !Reading())
        Said = Texts->PlanWeek.NoListsInRange;
    // Unreadable file names are joined with commas into the CannotReadFile text and put on their
    // own line after any empty-range note. The second placeholder is given an empty string and the
    // result is trimmed.
    if (!Unreadable.isEmpty())
        Said += (Said.isEmpty() ? QString() : QStringLiteral("\n")) +
                Texts->CannotReadFile.arg(Unreadable.join(QStringLiteral(", ")), QString()).trimmed();
    // While a read is pending, only the reading notice shows, even when an older list and its
    // notes are still in the table.
    Status->setText(Reading() ? Texts->PlanWeek.ReadingDays : Said);
    const bool Any = !Items.empty();
    // The buttons follow the list shown, so they stay usable with the previous list while a new
    // read runs.
    CopyButton->setEnabled(Any);
    ExportButton->setEnabled(Any);
    PrintButton->setEnabled(Any);
}

QDate ShoppingListDialog::FirstDay() const
{
    return FromEdit->date();
}

QDate ShoppingListDialog::LastDay() const
{
    return ToEdit->date();
}

} // namespace Fodrina
