// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's files live: the per-user folder with the settings file and the three
// editable product tables, and the shipped tables beside the program. On Linux the per-user folder
// is in the XDG data folder; a folder left by an older version in ~/Library is moved there once.

#include "storage/text_file.h"

#include <QString>
#include <optional>

namespace Fodrina {

// The one-time move of an older version's per-user folder to the new place.
struct FolderMove
{
    enum class Outcome {
        NothingToMove, // no older folder, or the new one was there already (the older one is left alone)
        Moved,         // everything is in the new place; the older place holds only a note
        Failed,        // the older folder is whole and stays in use; Failure says why
    };
    Outcome Result = Outcome::NothingToMove;
    QString From, To;
    QString Reason;                   // the file and why, in English, for logs
    std::optional<FileError> Failure; // the file and the cause, for the window to tell
};

struct StorageLocations
{
    QString UserDataFolder;
    QString EnglishBundleProductTableFileName;
    QString RussianBundleProductTableFileName;
    QString LithuanianBundleProductTableFileName;
    // Empty when the per-user folder could not be made.
    QString IniFileName;
    QString EnglishProductTableFileName;
    QString RussianProductTableFileName;
    QString LithuanianProductTableFileName;
    FolderMove Move;
};

// The home folder of the current user in the system's user database (getpwuid_r), empty when it
// has none.
QString UserDatabaseHomeFolder();

// HOME ending in "/"; when HOME is unset or empty, DatabaseHome (UserDatabaseHomeFolder() for the
// first form); when that is empty too, the temporary folder (TEMP, TMP, TMPDIR, else "/tmp/").
QString UserHomeFolder();
QString UserHomeFolder(const QString &DatabaseHome);

// The per-user folder for a home folder, ending in "/": on Linux $XDG_DATA_HOME/Brevane/Fodrina/,
// or HOME/.local/share/Brevane/Fodrina/ when XDG_DATA_HOME (the second form's XdgDataHome) is
// unset, empty or not absolute; on macOS HOME/Library/Application Support/Brevane/Fodrina/.
QString UserDataFolderFor(const QString &HomeFolder);
QString UserDataFolderFor(const QString &HomeFolder, const QString &XdgDataHome);
// The per-user folder of older versions on Linux: HOME/Library/Application Support/Brevane/Fodrina/.
QString LegacyUserDataFolderFor(const QString &HomeFolder);

// Moves the folder From to To, which must not exist: a rename where one file system allows it (or
// when AllowRename is false, as tests ask), else a copy of every file and folder into a staging
// folder beside To, each copy read back and compared, the staging folder renamed to To, and only
// then From removed. Either way From is then made again holding one note file that names To.
// A failure at any step before To exists leaves From as it was and To missing. A To inside From
// (links resolved) is refused before anything is made.
FolderMove MoveUserFolder(const QString &From, const QString &To, bool AllowRename = true);

// The folder two levels up from the executable (bin/ or Contents/MacOS/), with a trailing "/";
// empty when the path holds no "/".
QString ContentsFolderOf(const QString &ExecutablePath);

// Works out the names, moves an older version's folder to the new place when only the older one
// exists (using the older one for this run when that fails), makes the per-user folder with all
// missing parents and copies every shipped
// table whose per-user copy is missing (never over an existing file). Copy failures are silent:
// loading that table reports the missing file. Staging folders that a move cut short left beside
// the new place ("Fodrina.moving-" and six letters or digits) are removed first; while another
// start is moving the folder, this one waits for it.
// Nothing is written through what another user may have planted below HomeFolder (a shared
// temporary folder, say): a symbolic link there that is not the current user's, or a folder or
// file that is not the current user's in a folder everyone may write to, leaves the per-user
// names empty, as a folder that cannot be made does.
StorageLocations PrepareStorage(const QString &HomeFolder, const QString &ExecutablePath);

} // namespace Fodrina
