// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's files live: the per-user folder with the settings file and the three
// editable product tables, and the shipped tables beside the program.

#include <QString>

namespace Fodrina {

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
};

// The home folder of the current user in the system's user database (getpwuid_r), empty when it
// has none.
QString UserDatabaseHomeFolder();

// HOME ending in "/"; when HOME is unset or empty, DatabaseHome (UserDatabaseHomeFolder() for the
// first form); when that is empty too, the temporary folder (TEMP, TMP, TMPDIR, else "/tmp/").
QString UserHomeFolder();
QString UserHomeFolder(const QString &DatabaseHome);

// The folder two levels up from the executable (bin/ or Contents/MacOS/), with a trailing "/";
// empty when the path holds no "/".
QString ContentsFolderOf(const QString &ExecutablePath);

// Works out the names, makes the per-user folder with all missing parents and copies every shipped
// table whose per-user copy is missing (never over an existing file). Copy failures are silent:
// loading that table reports the missing file.
// Nothing is written through what another user may have planted below HomeFolder (a shared
// temporary folder, say): a symbolic link there that is not the current user's, or a folder or
// file that is not the current user's in a folder everyone may write to, leaves the per-user
// names empty, as a folder that cannot be made does.
StorageLocations PrepareStorage(const QString &HomeFolder, const QString &ExecutablePath);

} // namespace Fodrina
