// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists of a range of days as the shopping list reads them, on any thread: the diary's files,
// with the days the window holds itself (the shown day, days not yet written) taken as it holds them.

#include "model/table_row.h"
#include "storage/text_file.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace Fodrina {

// The rows of every day From..To that has a list, in date order. Known days replace their files.
// Only the days whose file exists are read (the folder's names are listed once). A file that cannot
// be read is named in Unreadable and left out. Throws nothing but std::bad_alloc.
std::vector<std::vector<TableRow>> ReadDiaryRange(const QString &Folder, const QDate &From, const QDate &To,
                                                  LegacyCodePage CodePage,
                                                  const QMap<QDate, std::vector<TableRow>> &Known,
                                                  QStringList *Unreadable = nullptr);

} // namespace Fodrina
