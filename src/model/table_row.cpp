// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/table_row.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace Fodrina {

namespace {
// Every cell in a block's text ends with this character, so the text's length is the cells'
// content plus one per column; CleanCellText turns ';' into ',' for text that goes into a cell.
constexpr QChar Separator = u';';
// The most characters a row's text holds, separators included, so that every end fits in 32 bits.
constexpr qsizetype MaxText = std::numeric_limits<qint32>::max() - 1;
// Of a line or a cell, with room left for every separator.
constexpr qsizetype MaxContent = MaxText - TableRow::MaxColumns;
// A row whose text is no longer than this keeps its cell ends in 16 bits (every product and meal
// row); a longer one (pasted megabytes) in 32.
constexpr qsizetype MostNarrowText = std::numeric_limits<quint16>::max();
} // namespace

// The block of a row: this header, the end of each cell (16 or 32 bits, by the text's length), the
// text (UTF-16, the cells each followed by its separator), then the nutrients' compact bytes. Never
// changed once shared; a change makes a new block.
struct TableRow::Block
{
    // The header is 16 bytes: the shared count, then Columns, Wide, a zero pad and the two sizes.
    // The cell ends right after it therefore start 4-byte aligned, and the text starts at an even
    // offset.
    alignas(4) int Ref;
    quint8 Columns;
    quint8 Wide;
    quint16 Unused;
    quint32 TextSize;
    quint32 NutrientSize;

    static Block *Make(int Columns, qsizetype TextSize, qsizetype NutrientSize)
    {
        // A text of 65535 characters still keeps 16-bit ends, because its last end is at most
        // 65534; one of 65536 characters switches to 32-bit ends.
        const bool IsWide = TextSize > MostNarrowText;
        const size_t Bytes =
            sizeof(Block) + size_t(Columns) * (IsWide ? 4 : 2) + size_t(TextSize) * 2 + size_t(NutrientSize);
        // Only the header is filled in here; every caller must write all the ends, the text and
        // the nutrient bytes before the block is read.
        auto *Made = static_cast<Block *>(std::malloc(Bytes));
        if (!Made)
            throw std::bad_alloc();
        Made->Ref = 1;
        Made->Columns = quint8(Columns);
        Made->Wide = IsWide;
        Made->Unused = 0;
        Made->TextSize = quint32(TextSize);
        Made->NutrientSize = quint32(NutrientSize);
        return Made;
    }
    static void Take(Block *B)
    {
        if (B)
            std::atomic_ref<int>(B->Ref).fetch_add(1, std::memory_order_relaxed);
    }
    static void Drop(Block *B)
    {
        if (B && std::atomic_ref<int>(B->Ref).fetch_sub(1, std::memory_order_acq_rel) == 1)
            std::free(B);
    }

    quint8 *EndBytes() { return reinterpret_cast<quint8 *>(this + 1); }
    const quint8 *EndBytes() const { return reinterpret_cast<const quint8 *>(this + 1); }
    qsizetype End(int Column) const
    {
        if (Wide)
            return reinterpret_cast<const quint32 *>(EndBytes())[Column];
        return reinterpret_cast<const quint16 *>(EndBytes())[Column];
    }
    void SetEnd(int Column, qsizetype End)
    {
        if (Wide)
            reinterpret_cast<quint32 *>(EndBytes())[Column] = quint32(End);
        else
            reinterpret_cast<quint16 *>(EndBytes())[Column] = quint16(End);
    }
    // A cell begins one past the previous cell's end, because that end is the index of its
    // separator.
    qsizetype Begin(int Column) const { return Column == 0 ? 0 : End(Column - 1) + 1; }
    char16_t *Text() { return reinterpret_cast<char16_t *>(EndBytes() + Columns * (Wide ? 4 : 2)); }
    const char16_t *Text() const { return reinterpret_cast<const char16_t *>(EndBytes() + Columns * (Wide ? 4 : 2)); }
    // The nutrient bytes follow the text directly, with no alignment, and are read only as a byte
    // view.
    quint8 *NutrientBytes() { return reinterpret_cast<quint8 *>(Text() + TextSize); }
    QByteArrayView Nutrients() const
    {
        return QByteArrayView(reinterpret_cast<const quint8 *>(Text() + TextSize), NutrientSize);
    }
};

TableRow::TableRow(const TableRow &Other) noexcept : Data(Other.Data)
{
    // A copy shares the block and only raises its count; no text is copied.
    Block::Take(Data);
}

TableRow &TableRow::operator=(const TableRow &Other) noexcept
{
    // Taking before dropping keeps the block alive when a row is assigned to itself, or to a row
    // that shares its block.
    Block::Take(Other.Data);
    Block::Drop(std::exchange(Data, Other.Data));
    return *this;
}

TableRow &TableRow::operator=(TableRow &&Other) noexcept
{
    // The moved-from row is left empty, with no block; moving a row onto itself leaves it
    // unchanged.
    if (this != &Other)
        Block::Drop(std::exchange(Data, std::exchange(Other.Data, nullptr)));
    return *this;
}

TableRow::~TableRow()
{
    Block::Drop(Data);
}

TableRow::TableRow(int ColumnCount)
{
    // Column counts are clamped to 0..MaxColumns; zero columns means an empty row with no block.
    const int Columns = std::clamp(ColumnCount, 0, MaxColumns);
    if (Columns == 0)
        return;
    // The text is one separator per column and end i sits at i: three columns give ";;;" with ends
    // 0, 1, 2.
    Data = Block::Make(Columns, Columns, 0);
    std::fill_n(Data->Text(), Columns, Separator.unicode());
    for (int i = 0; i < Columns; ++i)
        Data->SetEnd(i, i);
}

TableRow::TableRow(const QStringList &Cells, int ColumnCount)
{
    const int Columns = std::clamp(ColumnCount, 0, MaxColumns);
    if (Columns == 0)
        return;
    std::array<QStringView, MaxColumns> Taken{};
    qsizetype Size = 0;
    for (int i = 0; i < Columns; ++i) {
        if (i < Cells.size())
            Taken[i] = QStringView(Cells[i]).first(std::clamp(MaxContent - Size, qsizetype(0), Cells[i].size()));
        Size += Taken[i].size() + 1;
    }
    Data = Block::Make(Columns, Size, 0);
    char16_t *Out = Data->Text();
    for (int i = 0; i < Columns; ++i) {
        Out = std::copy(Taken[i].utf16(), Taken[i].utf16() + Taken[i].size(), Out);
        // The recorded end is the index of the separator that follows the cell.
        Data->SetEnd(i, Out - Data->Text());
        *Out++ = Separator.unicode();
    }
}

TableRow TableRow::FromLine(QStringView Line, int FieldCount, int ColumnCount)
{
    const int Columns = std::clamp(ColumnCount, 0, MaxColumns);
    FieldCount = std::clamp(FieldCount, 0, Columns);
    if (Columns == 0)
        return {};
    if (Line.size() > MaxContent)
        Line = Line.first(MaxContent); // no text file line is that long; a broken file may be
    std::array<qsizetype, MaxColumns> Ends{};
    qsizetype Start = 0;
    int Field = 0;
    for (; Field < FieldCount; ++Field) {
        // Separator positions found in the line are used as cell ends unchanged, because the
        // block's text is copied from the start of the line.
        const qsizetype End = Line.indexOf(Separator, Start);
        if (End < 0)
            break;
        Ends[Field] = End;
        Start = End + 1;
    }
    // A last field without its ";" is the rest of the line.
    const QStringView Rest = Line.sliced(Start);
    // Example: "Milk;42" with FieldCount 3 and 4 columns finds one ";" at 4, so Rest is "42". The
    // text becomes "Milk;42;;;" with ends 4, 7, 8, 9 and size 7 + 1 + 2 = 10.
    const bool Unended = Field < FieldCount && !Rest.isEmpty();
    // Room for the empty cells still to come; none for the text after the last field (a line of a
    // newer version may carry much there, read by the caller).
    const QStringView Kept = Unended ? Line : Line.first(Start);
    // When every field ended with ";", Kept stops after the last one, so any text beyond it is not
    // stored in the row.
    if (Unended)
        Ends[Field++] = Line.size();
    const qsizetype Size = Kept.size() + (Unended ? 1 : 0) + (Columns - Field);
    TableRow Row(Block::Make(Columns, Size, 0));
    char16_t *Out = std::copy(Kept.utf16(), Kept.utf16() + Kept.size(), Row.Data->Text());
    if (Unended)
        *Out++ = Separator.unicode();
    for (int i = 0; i < Field; ++i)
        Row.Data->SetEnd(i, Ends[i]);
    for (int i = Field; i < Columns; ++i) {
        Row.Data->SetEnd(i, Out - Row.Data->Text());
        *Out++ = Separator.unicode();
    }
    return Row;
}

int TableRow::ColumnCount() const
{
    return Data ? Data->Columns : 0;
}

QStringView TableRow::CellView(int Column) const
{
    // An out-of-range column reads as an empty cell, just like an empty one.
    if (!Data || Column < 0 || Column >= Data->Columns)
        return {};
    const qsizetype Begin = Data->Begin(Column);
    // The view points into the block, so it stays valid only while some row still holds that
    // block; SetCell or SetNutrients on the only holder frees it.
    return QStringView(Data->Text() + Begin, Data->End(Column) - Begin);
}

void TableRow::SetCell(int Column, const QString &Value)
{
    if (!Data || Column < 0 || Column >= Data->Columns)
        return;
    const qsizetype Begin = Data->Begin(Column);
    const qsizetype OldLength = Data->End(Column) - Begin;
    const qsizetype OldSize = Data->TextSize;
    // The new value is cut so the row's whole text stays within MaxText.
    const QStringView New = QStringView(Value).first(std::min(Value.size(), MaxText - (OldSize - OldLength)));
    const char16_t *Old = Data->Text();
    // An unchanged value keeps the current block, which other rows may share.
    if (New == QStringView(Old + Begin, OldLength))
        return;
    const int Columns = Data->Columns;
    const qsizetype Size = OldSize - OldLength + New.size();
    // A change always builds a new block, leaving other holders of the old one untouched. The new
    // size decides whether the ends are 16 or 32 bits wide, so they are rewritten one by one
    // through SetEnd.
    Block *Made = Block::Make(Columns, Size, Data->NutrientSize);
    char16_t *Out = std::copy(Old, Old + Begin, Made->Text());
    Out = std::copy(New.utf16(), New.utf16() + New.size(), Out);
    std::copy(Old + Begin + OldLength, Old + OldSize, Out);
    const qsizetype Shift = New.size() - OldLength;
    for (int i = 0; i < Columns; ++i)
        Made->SetEnd(i, Data->End(i) + (i >= Column ? Shift : 0));
    if (Data->NutrientSize)
        std::memcpy(Made->NutrientBytes(), Data->Nutrients().data(), Data->NutrientSize);
    Block::Drop(std::exchange(Data, Made));
}

NutrientValues TableRow::Nutrients() const
{
    return Data ? NutrientValues::FromPacked(Data->Nutrients()) : NutrientValues();
}

std::optional<double> TableRow::NutrientValue(Nutrient Which) const
{
    return Data ? NutrientValues::ValueInPacked(Data->Nutrients(), Which) : std::nullopt;
}

void TableRow::SetNutrients(const NutrientValues &Values)
{
    const QByteArrayView Bytes = Values.Packed();
    // A row with no block and no nutrients stays as it is.
    if (!Data && Bytes.isEmpty())
        return;
    const int Columns = Data ? Data->Columns : 0;
    // A row without columns keeps a block only for nutrients; when it loses them, it goes back to
    // having no block.
    if (Columns == 0 && Bytes.isEmpty()) {
        Block::Drop(std::exchange(Data, nullptr));
        return;
    }
    const qsizetype Size = Data ? Data->TextSize : 0;
    Block *Made = Block::Make(Columns, Size, Bytes.size());
    if (Data) {
        // The text size is unchanged, so the new block has the same end width and the ends can be
        // copied as raw bytes.
        std::memcpy(Made->EndBytes(), Data->EndBytes(), size_t(Columns) * (Data->Wide ? 4 : 2));
        std::copy(Data->Text(), Data->Text() + Size, Made->Text());
    }
    if (!Bytes.isEmpty())
        std::memcpy(Made->NutrientBytes(), Bytes.data(), size_t(Bytes.size()));
    Block::Drop(std::exchange(Data, Made));
}

bool operator==(const TableRow &A, const TableRow &B)
{
    // The same block, or two rows without one, are equal.
    if (A.Data == B.Data)
        return true;
    if (!A.Data || !B.Data)
        return false;
    // The layout follows from the content alone, so equal rows are equal bytes after the count.
    const auto Payload = [](const TableRow::Block *R) {
        // The comparison starts at Columns so the shared counts are left out; Unused is always 0,
        // and the end width follows from TextSize, so equal content gives equal bytes.
        return sizeof(TableRow::Block) - offsetof(TableRow::Block, Columns) + size_t(R->Columns) * (R->Wide ? 4 : 2) +
               size_t(R->TextSize) * 2 + R->NutrientSize;
    };
    const size_t Size = Payload(A.Data);
    return Size == Payload(B.Data) && std::memcmp(&A.Data->Columns, &B.Data->Columns, Size) == 0;
}

QString CleanCellText(const QString &Text)
{
    QString Clean = Text;
    // CRLF is replaced first, so that one line break becomes one blank rather than two.
    Clean.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &C : Clean) {
        // A ';' inside a cell would be read as a cell boundary when the row's line is split again.
        if (C == u';')
            C = u',';
        else if (C == u'\n' || C == u'\r')
            C = u' ';
    }
    return Clean;
}

QString TableRow::Line(int Count) const
{
    Count = std::clamp(Count, 0, ColumnCount());
    if (Count == 0)
        return {};
    // The first Count cells, each with its separator: "Milk;42;" for Count 2.
    return QString(reinterpret_cast<const QChar *>(Data->Text()), Data->End(Count - 1) + 1);
}

QString TableRow::Line(int Count, int RequiredCount) const
{
    Count = std::clamp(Count, 0, ColumnCount());
    RequiredCount = std::clamp(RequiredCount, 0, Count);
    // Trailing empty cells beyond RequiredCount are dropped: cells "Milk", "", "" with Count 3 and
    // RequiredCount 1 give "Milk;".
    while (Count > RequiredCount && CellView(Count - 1).isEmpty())
        --Count;
    return Line(Count);
}

} // namespace Fodrina
