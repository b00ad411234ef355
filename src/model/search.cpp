#include "model/search.h"

namespace Fodrina {

QString SearchFormOf(QStringView Text)
{
    // One pass into one new string: this runs for every name of a table as it loads.
    QString Lowered(Text.size(), Qt::Uninitialized);
    QChar *Out = Lowered.data();
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar C = Text[i];
        if (C.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) {
            const char32_t Lower = QChar::toLower(QChar::surrogateToUcs4(C, Text[i + 1]));
            *Out++ = QChar(QChar::highSurrogate(Lower));
            *Out++ = QChar(QChar::lowSurrogate(Lower));
            ++i;
        } else {
            *Out++ = C.toLower();
        }
    }
    return Lowered;
}

namespace {

bool Matches(const QStringList &Entries, const QString &Needle, int Row, SearchResult &Result)
{
    Result.MatchPosition = int(Entries[Row].indexOf(Needle)) + 1;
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
