// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line-preserving INI file: sections and keys are matched without regard to ASCII letter case,
// and rewriting changes only the lines of the keys that were set. Comments, other sections and
// keys, the byte order mark and the encoding of an existing file survive; lines end in LF. In a
// UTF-8 file, and in one that is not valid UTF-8 (an older editor's code page), every line that
// was not set keeps its bytes exactly.

#include "storage/text_file.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Fodrina {

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString &FileName);

    // Reads the file. A missing file, or an empty file name, is an empty file. A file that exists
    // but cannot be read also reads as empty; Save then refuses to write over it (throwing the read
    // error), so a file we could not read is never replaced by a few keys of ours.
    void Load(const QString &FileName);
    void LoadFromBytes(const QByteArray &Bytes);

    std::optional<QString> Value(const QString &Section, const QString &Key) const;
    void SetValue(const QString &Section, const QString &Key, const QString &Value);

    bool Changed() const { return IsChanged; }
    QByteArray ToBytes() const;

    // Writes the file atomically when something was set since loading. Throws FileError.
    void Save();

private:
    struct Position
    {
        qsizetype SectionLine = -1; // header line of the section, -1 when missing
        qsizetype KeyLine = -1;     // the key's line, -1 when missing
        qsizetype LastKeyLine = -1; // the last key line of the section
    };
    Position Find(const QString &Section, const QString &Key) const;

    struct Line
    {
        QString Text;
        QByteArray Bytes;  // as read, without its line end, when Kept
        bool Kept = false; // false for a line set or added, and in a UTF-16 file
    };

    QString FileName;
    std::vector<Line> Lines;
    TextEncoding Encoding = TextEncoding::Utf8;
    std::optional<FileError> ReadError;
    bool IsChanged = false;
};

} // namespace Fodrina
