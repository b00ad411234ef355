// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/diary_range.h"

#include "storage/diary.h"

namespace Fodrina {

std::vector<std::vector<TableRow>> ReadDiaryRange(const QString &Folder, const QDate &From, const QDate &To,
                                                  LegacyCodePage CodePage,
                                                  const QMap<QDate, std::vector<TableRow>> &Known,
                                                  QStringList *Unreadable)
{
    // A map keyed by date keeps the days in date order and once each. The Known days are inserted
    // after the files, so true replaces false for a held day that also has a file.
    QMap<QDate, bool> Days; // the days to take, and whether the window holds them
    if (!Folder.isEmpty())
        for (const QDate &Day : DiaryDays(Folder))
            if (Day >= From && Day <= To)
                Days.insert(Day, false);
    for (auto It = Known.constBegin(); It != Known.constEnd(); ++It)
        if (It.key() >= From && It.key() <= To)
            Days.insert(It.key(), true);
    std::vector<std::vector<TableRow>> Lists;
    Lists.reserve(size_t(Days.size()));
    for (auto It = Days.constBegin(); It != Days.constEnd(); ++It) {
        // A day the window holds is taken from Known as it is, without reading its file.
        if (It.value()) {
            Lists.push_back(Known.value(It.key()));
            continue;
        }
        try {
            // An unreadable day is named in Unreadable and gets no list, so the result may hold
            // fewer lists than there are days.
            Lists.push_back(ReadDiaryDay(Folder, It.key(), CodePage));
        } catch (const FileError &Error) {
            if (Unreadable)
                Unreadable->append(Error.FileName);
        }
    }
    return Lists;
}

} // namespace Fodrina
