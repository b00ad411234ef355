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

// HOME ending in "/", or the temporary folder (TEMP, TMP, TMPDIR, else "/tmp/") when HOME is unset
// or empty.
QString UserHomeFolder();

// The folder two levels up from the executable (bin/ or Contents/MacOS/), with a trailing "/";
// empty when the path holds no "/".
QString ContentsFolderOf(const QString &ExecutablePath);

// Works out the names, makes the per-user folder with all missing parents and copies every shipped
// table whose per-user copy is missing (never over an existing file). Copy failures are silent:
// loading that table reports the missing file.
StorageLocations PrepareStorage(const QString &HomeFolder, const QString &ExecutablePath);

} // namespace Fodrina
