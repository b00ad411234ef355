// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Save a copy of all my files…" and "Restore from a copy…": the questions, the file dialogs and the
// messages around the archive of the per-user and diary folders.

#include "storage/backup_archive.h"

#include <functional>

class QWidget;

namespace Fodrina {

struct LanguageTexts;

// The folder below the per-user folder where the files as they were before a restore are kept; a
// copy leaves it out.
inline constexpr char CopiesFolderName[] = "copies";

// Asks where, then writes the archive atomically; reports what was done or what failed.
void SaveCopyOfAllFiles(QWidget *Parent, const BackupFolders &Folders, const LanguageTexts &Texts);

// Asks for an archive, checks it (a refused one is named with its reasons, and nothing changes),
// asks before putting it back, lets WriteNow write what the window holds (false stops it), keeps
// the present files as a copy in the copies folder, then puts the archive's files back. True when
// they are back: the window must then close without writing anything over them.
bool RestoreFromCopy(QWidget *Parent, const BackupFolders &Folders, const LanguageTexts &Texts,
                     const std::function<bool()> &WriteNow);

} // namespace Fodrina
