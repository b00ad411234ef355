// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search.h"

#include <QChar>
#include <array>
#include <atomic>
#include <mutex>

namespace Fodrina {

namespace {

// A search form of 0 drops the character (a combining diacritical mark).
constexpr char16_t Dropped = 0;

bool IsCombiningDiacritic(char32_t C)
{
    return (C >= 0x0300 && C <= 0x036F) || (C >= 0x1AB0 && C <= 0x1AFF) || (C >= 0x1DC0 && C <= 0x1DFF) ||
           (C >= 0x20D0 && C <= 0x20FF) || (C >= 0xFE20 && C <= 0xFE2F);
}

// The base letter of C's full canonical decomposition, or C when that is not one character of the
// basic plane followed by marks only (a Hangul syllable, a letter without decomposition).
char16_t BaseLetterOf(char16_t C)
{
    QString Decomposed = QString(QChar(C));
    while (QChar::decompositionTag(Decomposed.front().unicode()) == QChar::Canonical)
        Decomposed.replace(0, 1, QChar::decomposition(Decomposed.front().unicode()));
    if (Decomposed.size() < 1 || Decomposed.front().isSurrogate())
        return C;
    for (qsizetype i = 1; i < Decomposed.size(); ++i) {
        if (!Decomposed[i].isMark())
            return C;
    }
    return Decomposed.front().unicode();
}

char16_t FoldedOf(char16_t C)
{
    if (IsCombiningDiacritic(C))
        return Dropped;
    if (QChar::isSurrogate(C))
        return C; // pairs are handled by the caller, a lone half stays as it is
    const char32_t Lower = QChar::toLower(char32_t(C));
    if (Lower > 0xFFFF)
        return C;
    const char16_t Base = BaseLetterOf(char16_t(Lower));
    // A base that is a capital ("K" of the Kelvin sign) is lowered again.
    const char32_t LowerBase = QChar::toLower(char32_t(Base));
    return LowerBase > 0xFFFF ? Base : char16_t(LowerBase);
}

// The search form of every character of the basic plane, worked out one block of 256 at a time on
// first use: a keystroke and a table load then cost one look-up per character, and a program that
// only ever meets Latin and Cyrillic never builds the other blocks.
class FoldTable
{
public:
    ~FoldTable()
    {
        for (auto &Block : Blocks)
            delete Block.load();
    }

    char16_t operator()(char16_t C)
    {
        const Block *Found = Blocks[C >> 8].load(std::memory_order_acquire);
        if (!Found)
            Found = Build(C >> 8);
        return (*Found)[C & 0xFF];
    }

private:
    using Block = std::array<char16_t, 256>;

    const Block *Build(unsigned Index)
    {
        const std::lock_guard Lock(Building);
        if (const Block *Done = Blocks[Index].load(std::memory_order_acquire))
            return Done;
        auto *Made = new Block;
        for (unsigned i = 0; i < 256; ++i)
            (*Made)[i] = FoldedOf(char16_t((Index << 8) | i));
        Blocks[Index].store(Made, std::memory_order_release);
        return Made;
    }

    std::mutex Building;
    std::array<std::atomic<const Block *>, 256> Blocks{};
};

FoldTable &Folds()
{
    static FoldTable Table;
    return Table;
}

} // namespace

QString SearchFormOf(QStringView Text)
{
    // One pass into one new string: this runs for every name of a table as it loads.
    QString Folded(Text.size(), Qt::Uninitialized);
    QChar *const Begin = Folded.data();
    QChar *Out = Begin;
    FoldTable *Table = nullptr;
    const qsizetype Size = Text.size();
    const QChar *In = Text.data();
    for (qsizetype i = 0; i < Size; ++i) {
        const char16_t C = In[i].unicode();
        if (C < 0x80) {
            *Out++ = QChar(C >= u'A' && C <= u'Z' ? char16_t(C + 32) : C);
        } else if (QChar::isHighSurrogate(C) && i + 1 < Size && In[i + 1].isLowSurrogate()) {
            const char32_t Lower = QChar::toLower(QChar::surrogateToUcs4(C, In[i + 1].unicode()));
            *Out++ = QChar(QChar::highSurrogate(Lower));
            *Out++ = QChar(QChar::lowSurrogate(Lower));
            ++i;
        } else {
            if (!Table)
                Table = &Folds();
            const char16_t F = (*Table)(C);
            if (F != Dropped)
                *Out++ = QChar(F);
        }
    }
    if (Out - Begin != Size)
        Folded.truncate(Out - Begin);
    return Folded;
}

bool WithinOneSlip(QStringView A, QStringView B)
{
    const qsizetype SizeA = A.size(), SizeB = B.size();
    if (SizeA - SizeB > 1 || SizeB - SizeA > 1)
        return false;
    qsizetype i = 0;
    while (i < SizeA && i < SizeB && A[i] == B[i])
        ++i;
    if (i == SizeA && i == SizeB)
        return true;
    if (SizeA == SizeB) // a letter wrong, or two neighbours swapped
        return A.sliced(i + 1) == B.sliced(i + 1) ||
               (i + 1 < SizeA && A[i] == B[i + 1] && A[i + 1] == B[i] && A.sliced(i + 2) == B.sliced(i + 2));
    // A letter missing or extra: the rest of the longer word after it is the rest of the shorter.
    return SizeA > SizeB ? A.sliced(i + 1) == B.sliced(i) : A.sliced(i) == B.sliced(i + 1);
}

namespace {

bool Matches(const QStringList &Entries, const QString &Needle, int Row, SearchResult &Result)
{
    Result.MatchPosition = int(Entries[Row].indexOf(Needle)) + 1;
    if (Result.MatchPosition > 0)
        Result.Match = SearchMatch::Exact;
    return Result.MatchPosition > 0;
}

} // namespace

SearchResult FindFirst(const QStringList &Entries, const QString &Needle)
{
    SearchResult Result;
    for (int Row = 1; Row < Entries.size(); ++Row) {
        if (Matches(Entries, Needle, Row, Result)) {
            Result.Row = Row;
            break;
        }
    }
    return Result;
}

SearchResult FindNext(const QStringList &Entries, const QString &Needle, int CurrentRow)
{
    SearchResult Result;
    const int Last = int(Entries.size()) - 1;
    if (Last < 1)
        return Result;
    int Row = CurrentRow + 1;
    while (Result.WrapCount < 2) {
        if (Row > Last) {
            ++Result.WrapCount;
            Row = 1;
            continue;
        }
        if (Row >= 1 && Matches(Entries, Needle, Row, Result)) {
            Result.Row = Row;
            break;
        }
        ++Row;
    }
    return Result;
}

SearchResult FindPrevious(const QStringList &Entries, const QString &Needle, int CurrentRow)
{
    SearchResult Result;
    const int Last = int(Entries.size()) - 1;
    if (Last < 1)
        return Result;
    int Row = CurrentRow - 1;
    while (Result.WrapCount < 2) {
        if (Row < 1) {
            ++Result.WrapCount;
            Row = Last;
            continue;
        }
        if (Row <= Last && Matches(Entries, Needle, Row, Result)) {
            Result.Row = Row;
            break;
        }
        --Row;
    }
    return Result;
}

} // namespace Fodrina
