// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/product_nutrients_dialog.h"

#include "i18n/texts.h"
#include "model/number_text.h"
#include "ui/dialogs.h"
#include "ui/key_codes.h"

#include <QAbstractTableModel>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace Fodrina {

// One row per nutrient over the values being edited: no object per cell.
class ProductNutrientsModel : public QAbstractTableModel
{
public:
    // The values arrive by value and are moved in, so the model edits its own copy; the dialog's
    // caller sees the edits only through Held(). Texts is kept by reference and must outlive the
    // model.
    ProductNutrientsModel(const LanguageTexts &Texts, NutrientValues Values, QObject *Parent)
        : QAbstractTableModel(Parent), Texts(Texts), Values(std::move(Values))
    {
    }

    // Told of a refused text; it runs inside the view's commit, so it must not show a dialog itself.
    std::function<void(Nutrient Which, const QString &Text, AmountFault Fault)> Refused;

    // Gives the values as edited so far; a refused text never reaches them, so they keep the last
    // accepted amount of each nutrient.
    const NutrientValues &Held() const { return Values; }

    // A flat table: one row per nutrient, and no children under any valid index.
    int rowCount(const QModelIndex &Parent = {}) const override { return Parent.isValid() ? 0 : NutrientCount; }
    int columnCount(const QModelIndex &Parent = {}) const override
    {
        return Parent.isValid() ? 0 : ProductNutrientsColumn::Count;
    }

    QVariant data(const QModelIndex &Index, int Role) const override
    {
        if (!checkIndex(Index, CheckIndexOption::IndexIsValid))
            return {};
        // The row number is taken as the nutrient itself, so the rows follow the order of the
        // Nutrient values from 0 to NutrientCount - 1.
        const auto Which = static_cast<Nutrient>(Index.row());
        const NutrientInfo &Info = InfoOf(Which);
        // Alignment is answered before the role filter below, which lets the Amount column align
        // its figures right.
        if (Role == Qt::TextAlignmentRole && Index.column() == ProductNutrientsColumn::Amount)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (Role != Qt::DisplayRole && Role != Qt::EditRole)
            return {};
        switch (Index.column()) {
        case ProductNutrientsColumn::Name: return Texts.NutrientNames[size_t(Index.row())];
        // Display and Edit give the same text, so an editor opened with F2 or a double click
        // starts from the amount as it is shown.
        case ProductNutrientsColumn::Amount: return AmountEditText(Values.Value(Which));
        case ProductNutrientsColumn::Unit: return Texts.NutrientUnits[size_t(Info.Unit)];
        }
        return {};
    }

    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override
    {
        // Vertical headers, other roles and out-of-range sections fall back to the base class.
        if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
            Section >= ProductNutrientsColumn::Count)
            return QAbstractTableModel::headerData(Section, Orientation, Role);
        // The titles are indexed by column, so Titles must hold at least Count entries.
        return Texts.ProductDetails.Titles[size_t(Section)];
    }

    Qt::ItemFlags flags(const QModelIndex &Index) const override
    {
        const Qt::ItemFlags Flags = QAbstractTableModel::flags(Index);
        // Only the Amount column can be edited; Name and Unit keep the base flags.
        return Index.column() == ProductNutrientsColumn::Amount ? Flags | Qt::ItemIsEditable : Flags;
    }

    bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override
    {
        // Returning false leaves the cell and the held values as they were.
        if (Role != Qt::EditRole || Index.column() != ProductNutrientsColumn::Amount ||
            !checkIndex(Index, CheckIndexOption::IndexIsValid))
            return false;
        const auto Which = static_cast<Nutrient>(Index.row());
        const QString Text = Value.toString();
        // The unit of the nutrient guides the reading. Any fault hands the trimmed text to Refused
        // and keeps the old amount.
        const TypedAmount Typed = ReadAmountPer100g(Text, InfoOf(Which).Unit);
        if (Typed.Fault != AmountFault::None) {
            if (Refused)
                Refused(Which, Text.trimmed(), Typed.Fault);
            return false;
        }
        // A text that reads without a fault but gives no value clears the nutrient instead of
        // storing 0.
        if (Typed.Value)
            Values.Set(Which, *Typed.Value);
        else
            Values.Clear(Which);
        // Only this one cell is repainted, because no other cell depends on it.
        Q_EMIT dataChanged(Index, Index);
        return true;
    }

private:
    const LanguageTexts &Texts;
    NutrientValues Values;
};

namespace {

// The editor of an amount takes digits and one point or comma, typed, pasted or dropped alike.
class AmountDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *Parent, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // Only a line edit gets the typing rule; any other editor the base delegate makes is
        // returned as it is.
        QWidget *Editor = QStyledItemDelegate::createEditor(Parent, Option, Index);
        if (auto *Line = qobject_cast<QLineEdit *>(Editor)) {
            Line->setObjectName(QStringLiteral("ProductNutrientsAmountEditor"));
            ApplyTypingRule(Line, TypingRule::MeasureGrams(15)); // digits and one point or comma
        }
        return Editor;
    }
};

} // namespace

// The model is parented to the dialog and works on its own copy of Values, so Cancel leaves the
// caller's values untouched.
ProductNutrientsDialog::ProductNutrientsDialog(const LanguageTexts &Texts, const QString &ProductName,
                                               const NutrientValues &Values, QWidget *Parent)
    : QDialog(Parent), Texts(Texts), Model(new ProductNutrientsModel(Texts, Values, this))
{
    const ProductDetailsTexts &T = Texts.ProductDetails;
    setObjectName(QStringLiteral("ProductNutrientsDialog"));
    setWindowTitle(T.Title.arg(ProductName));
    auto *Layout = new QVBoxLayout(this);

    Table = new QTableView(this);
    Table->setObjectName(QStringLiteral("ProductNutrientsTable"));
    Table->setAccessibleName(T.TableName);
    Table->setModel(Model);
    // The delegate is parented to the table and is used only for the Amount column. Name and Unit
    // are never edited, so they need no delegate.
    Table->setItemDelegateForColumn(ProductNutrientsColumn::Amount, new AmountDelegate(Table));
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    // Typing a figure on an amount starts its editor; F2 and a double click open it as it stands.
    Table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows one font line plus 8 pixels high give every nutrient the same height whatever its
    // text.
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);
    Table->horizontalHeader()->setSectionResizeMode(ProductNutrientsColumn::Name, QHeaderView::Stretch);
    Table->horizontalHeader()->setSectionResizeMode(ProductNutrientsColumn::Amount, QHeaderView::Interactive);
    Table->horizontalHeader()->setSectionResizeMode(ProductNutrientsColumn::Unit, QHeaderView::ResizeToContents);
    // Amount starts 110 pixels wide; because the column is Interactive, the user can still drag it
    // wider or narrower.
    Table->setColumnWidth(ProductNutrientsColumn::Amount, 110);
    Layout->addWidget(Table);

    auto *Hint = new QLabel(T.Hint, this);
    Hint->setObjectName(QStringLiteral("ProductNutrientsHint"));
    Hint->setWordWrap(true);
    Layout->addWidget(Hint);

    auto *Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->setObjectName(QStringLiteral("ProductNutrientsButtons"));
    Buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ProductNutrientsOkButton"));
    Buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ProductNutrientsCancelButton"));
    Dialogs::PutButtonWords(*Buttons);
    Layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The hook is set before the dialog is shown, so it is in place before any cell can be edited.
    // The queued call runs ShowRefused from the event loop with the dialog as its context, once
    // setData has returned and the editor has closed.
    Model->Refused = [this](Nutrient Which, const QString &Text, AmountFault Fault) {
        // The view is inside its commit: the message waits until the editor has closed.
        QMetaObject::invokeMethod(
            this, [this, Which, Text, Fault] { ShowRefused(Which, Text, Fault); }, Qt::QueuedConnection);
    };

    // The first nutrient's amount is current, so typing a figure at once starts editing it.
    Table->setCurrentIndex(Model->index(0, ProductNutrientsColumn::Amount));
    Table->setFocus(Qt::OtherFocusReason);
    resize(460, 560);
}

ProductNutrientsDialog::~ProductNutrientsDialog() = default;

const NutrientValues &ProductNutrientsDialog::Values() const
{
    return Model->Held();
}

// Turns a fault into a message with the nutrient's name. For MoreThanWhole the message gets the
// refused text followed by a space and the unit's word.
void ProductNutrientsDialog::ShowRefused(Nutrient Which, const QString &Text, AmountFault Fault)
{
    const ProductDetailsTexts &T = Texts.ProductDetails;
    const QString &Name = Texts.NutrientNames[size_t(Which)];
    const NutrientUnit Unit = InfoOf(Which).Unit;
    QString Said;
    switch (Fault) {
    case AmountFault::NotANumber: Said = T.NotANumber.arg(Text, Name); break;
    case AmountFault::Negative: Said = T.Negative.arg(Name); break;
    case AmountFault::MoreThanWhole:
        Said = T.MoreThanWhole.arg(Text + u' ' + Texts.NutrientUnits[size_t(Unit)], Name);
        break;
    // None is no refusal at all: nothing is said and the focus is left where it is.
    case AmountFault::None: return;
    }
    Dialogs::ShowMessage(this, Said);
    // Back on the refused amount, ready for the right one.
    Table->setCurrentIndex(Model->index(int(Which), ProductNutrientsColumn::Amount));
    Table->setFocus(Qt::OtherFocusReason);
}

} // namespace Fodrina
