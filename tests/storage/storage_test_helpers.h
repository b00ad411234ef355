// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the storage tests. Files are prepared and inspected with QFile directly,
// never through the code under test, and UTF-16 bytes are spelled out by hand for the same reason.

#include "model/table_row.h"
#include "storage/text_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <optional>

namespace StorageTest {

inline bool WriteBytes(const QString &FileName, const QByteArray &Bytes)
{
    QFile File(FileName);
    return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Bytes) == Bytes.size();
}

// The file's bytes, or a null array when it cannot be read.
inline QByteArray ReadBytes(const QString &FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    QByteArray Bytes = File.readAll();
    if (Bytes.isNull())
        Bytes = QByteArray(""); // an empty file is not a missing one
    return Bytes;
}

enum class Endian { Little, Big };

// Text as UTF-16 code units with a leading byte order mark.
inline QByteArray Utf16WithMark(const QString &Text, Endian Order)
{
    QByteArray Bytes;
    auto Append = [&](char16_t Unit) {
        const char Low = char(Unit & 0xFF);
        const char High = char(Unit >> 8);
        if (Order == Endian::Little) {
            Bytes += Low;
            Bytes += High;
        } else {
            Bytes += High;
            Bytes += Low;
        }
    };
    Append(0xFEFF);
    for (const QChar C : Text)
        Append(C.unicode());
    return Bytes;
}

inline QStringList CellsOf(const Fodrina::TableRow &Row)
{
    QStringList Cells;
    for (int i = 0; i < Row.ColumnCount(); ++i)
        Cells.append(Row.Cell(i));
    return Cells;
}

template <typename Rows> QList<QStringList> CellsOfRows(const Rows &All)
{
    QList<QStringList> Cells;
    for (const Fodrina::TableRow &Row : All)
        Cells.append(CellsOf(Row));
    return Cells;
}

// The FileError that Action throws, or nothing when it throws none.
template <typename F> std::optional<Fodrina::FileError> FileErrorOf(F &&Action)
{
    try {
        Action();
    } catch (const Fodrina::FileError &Error) {
        return Error;
    }
    return std::nullopt;
}

// Names and contents of everything below Folder, to prove that a failed write left it alone.
inline QStringList Snapshot(const QString &Folder)
{
    QStringList Entries;
    const QDir Root(Folder);
    const QFileInfoList Infos =
        Root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &Info : Infos) {
        if (Info.isDir()) {
            Entries.append(Info.fileName() + QStringLiteral("/"));
            for (const QString &Inner : Snapshot(Info.filePath()))
                Entries.append(Info.fileName() + QStringLiteral("/") + Inner);
        } else {
            Entries.append(Info.fileName() + QStringLiteral(" = ") +
                           QString::fromLatin1(ReadBytes(Info.filePath()).toHex()));
        }
    }
    return Entries;
}

} // namespace StorageTest
