// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weight log, "Weight.txt" in the per-user folder: one line per day, "2026-12-17;70.4;", in
// the order of the days. A line that is not a day and a weight (a note typed by hand, a weight
// below or at 0 or above 500 kg, a date that does not exist) stays in the file as it was and is
// left out of the log.

#include "model/progress.h"
#include "storage/text_file.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace Fodrina {

inline constexpr double HeaviestWeighIn = 500;

// A weight the log takes: above 0 and at most 500 kg, a real number.
bool WeighInAllowed(double Kg);
// The day and weight of a line, or nothing when the line is not one. Fields after the weight are
// allowed (a later version may add some) and ignored.
std::optional<WeighIn> WeighInOfLine(QByteArrayView Line);
// "2026-12-17;70.4;"
QByteArray WeighInLine(const WeighIn &Entry);

class WeightLog
{
public:
    // Reads the file; a missing file is an empty log. Throws FileError (and leaves the log as it was).
    void Read(const QString &FileName, FileStamp *Stamp = nullptr);
    // Writes every line, the ones left out included, atomically. Throws FileError.
    void Write(const QString &FileName) const;

    // One weigh-in per day, sorted by day; of two lines for one day the later one counts.
    std::vector<WeighIn> WeighIns() const;
    // The weight of a day: its line is replaced, or a new line goes in its place among the days.
    void Set(const WeighIn &Entry);
    // Every line of the day goes; false when it had none.
    bool Remove(QDate Day);

    // The number (from 1) of the first line left out, and how many were; 0 when none.
    int FirstBadLine() const { return BadLineNumber; }
    int BadLines() const { return BadLineCount; }

private:
    struct Line
    {
        QByteArray Bytes;
        std::optional<WeighIn> Entry;
    };
    std::vector<Line> Lines;
    int BadLineNumber = 0;
    int BadLineCount = 0;
};

} // namespace Fodrina
