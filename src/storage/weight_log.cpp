// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/weight_log.h"

#include "model/number_text.h"

#include <QFileInfo>
#include <cmath>
#include <map>

namespace Fodrina {

// isfinite rejects NaN and both infinities, so the NaN that WeighInOfLine passes to TextToFloat as
// its fallback fails here, just as 0, negative weights and anything above HeaviestWeighIn (500)
// do.
bool WeighInAllowed(double Kg)
{
    return std::isfinite(Kg) && Kg > 0 && Kg <= HeaviestWeighIn;
}

std::optional<WeighIn> WeighInOfLine(QByteArrayView Line)
{
    // The first ';' must stand at index 10, just after a "YYYY-MM-DD" date: "2026-12-17;70.4;"
    // passes, while "2026-1-7;70;" (';' at 8) and a line with no ';' (-1) are not weigh-ins.
    const qsizetype First = Line.indexOf(';');
    if (First != 10)
        return std::nullopt;
    // A second ';' must close the weight, and anything after it is ignored, so "2026-12-17;70.4;x"
    // gives 70.4, but "2026-12-17;70.4" is not a weigh-in.
    const qsizetype Second = Line.indexOf(';', First + 1);
    if (Second < 0)
        return std::nullopt;
    const QDate Day = QDate::fromString(QString::fromLatin1(Line.first(10)), Qt::ISODate);
    // Years before 1900 or after 9999 are rejected even when QDate would accept the date.
    if (!Day.isValid() || Day.year() < 1900 || Day.year() > 9999)
        return std::nullopt;
    const QString KgText = QString::fromLatin1(Line.sliced(First + 1, Second - First - 1));
    const double Kg = TextToFloat(KgText, std::nan(""));
    // Padding around the number, as in "2026-12-17; 70.4;", makes the line a left-out line rather
    // than a weigh-in.
    if (KgText.trimmed() != KgText || !WeighInAllowed(Kg))
        return std::nullopt;
    return WeighIn{Day, Kg};
}

QByteArray WeighInLine(const WeighIn &Entry)
{
    return Entry.Day.toString(Qt::ISODate).toLatin1() + ';' + FloatToText(Entry.Kg).toLatin1() + ';';
}

// The lines and counts are built in locals and assigned only at the end, so a FileError from
// ReadFileBytes or the NUL check leaves the previous log untouched.
void WeightLog::Read(const QString &FileName, FileStamp *Stamp)
{
    std::vector<Line> Read;
    int BadNumber = 0, BadCount = 0;
    // A dangling symbolic link fails exists() but passes isSymLink(), so it reaches ReadFileBytes
    // and throws rather than reading as an empty log.
    if (QFileInfo::exists(FileName) || QFileInfo(FileName).isSymLink()) {
        QByteArray Bytes = ReadFileBytes(FileName, Stamp);
        // Removing the mark lets the first line's date start at index 0; Write does not put the
        // mark back.
        if (Bytes.startsWith("\xEF\xBB\xBF"))
            Bytes.remove(0, 3);
        if (Bytes.contains('\0'))
            throw FileError(FileError::Operation::Read, FileName, QStringLiteral("not a text file"),
                            FileError::Problem::NotText);
        int Number = 0;
        for (QByteArrayView View : SplitLineViews(QByteArrayView(Bytes))) {
            ++Number;
            Line L{View.toByteArray(), WeighInOfLine(View)};
            // Blank or whitespace-only lines are kept but not counted as bad. For example, lines
            // "note", "", "2026-12-17;70.4;", "x" give BadNumber 1 and BadCount 2.
            if (!L.Entry && !View.trimmed().isEmpty()) {
                BadNumber = BadNumber ? BadNumber : Number;
                ++BadCount;
            }
            Read.push_back(std::move(L));
        }
    } else if (Stamp) {
        *Stamp = FileStamp{};
    }
    Lines = std::move(Read);
    BadLineNumber = BadNumber;
    BadLineCount = BadCount;
}

void WeightLog::Write(const QString &FileName) const
{
    QByteArray Bytes;
    // Every kept line, left-out ones included, is followed by '\n', so CR or CRLF line ends read
    // from the file come back as LF.
    for (const Line &L : Lines)
        Bytes += L.Bytes + '\n';
    WriteFileAtomically(FileName, Bytes);
}

std::vector<WeighIn> WeightLog::WeighIns() const
{
    // A std::map keyed by day sorts the result, and assigning in line order lets a later line of
    // the same day overwrite an earlier one.
    std::map<QDate, double> ByDay;
    for (const Line &L : Lines)
        if (L.Entry)
            ByDay[L.Entry->Day] = L.Entry->Kg;
    std::vector<WeighIn> Result;
    Result.reserve(ByDay.size());
    for (const auto &[Day, Kg] : ByDay)
        Result.push_back({Day, Kg});
    return Result;
}

void WeightLog::Set(const WeighIn &Entry)
{
    Line New{WeighInLine(Entry), Entry};
    // The day's first line takes the new weight; any other line of that day would win over it.
    auto Same =
        std::find_if(Lines.begin(), Lines.end(), [&](const Line &L) { return L.Entry && L.Entry->Day == Entry.Day; });
    if (Same != Lines.end()) {
        *Same = New;
        const auto Kept = Same - Lines.begin();
        for (auto It = Lines.begin() + Kept + 1; It != Lines.end();)
            It = It->Entry && It->Entry->Day == Entry.Day ? Lines.erase(It) : It + 1;
        return;
    }
    // Before the first later day; a file out of order keeps its order otherwise.
    auto Later =
        std::find_if(Lines.begin(), Lines.end(), [&](const Line &L) { return L.Entry && L.Entry->Day > Entry.Day; });
    if (Later == Lines.end()) {
        // After the last weigh-in, but before blank lines at the end.
        while (Later != Lines.begin() && std::prev(Later)->Bytes.trimmed().isEmpty())
            --Later;
    }
    Lines.insert(Later, New);
}

bool WeightLog::Remove(QDate Day)
{
    const auto Before = Lines.size();
    // Lines without an Entry never match, so notes and bad lines survive; the size comparison
    // reports whether at least one line went.
    std::erase_if(Lines, [&](const Line &L) { return L.Entry && L.Entry->Day == Day; });
    return Lines.size() != Before;
}

} // namespace Fodrina
