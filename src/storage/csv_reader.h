// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading tables that other programs wrote as CSV or TSV: the delimiter (",", ";" or a tab) is found
// from the first lines, fields may be quoted with "" for a quote inside and line breaks within, and
// the text may be UTF-8 (with or without a byte order mark), UTF-16 (with or without one) or a legacy
// code page. Whatever the bytes, the reader ends, and its memory is bounded by the size of the input:
// a field longer than MaxCsvFieldLength is cut, fields beyond MaxCsvFields in a row are dropped.

#include "storage/text_file.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace Fodrina {

inline constexpr qsizetype MaxCsvFieldLength = 4096;
inline constexpr int MaxCsvFields = 512;

struct CsvTable
{
    QChar Delimiter = u',';
    TextEncoding Encoding = TextEncoding::Utf8;
    // Rows that hold anything; a line with nothing on it is no row.
    std::vector<QStringList> Rows;
    // The line (from 1) each row begins on, for messages about a row.
    std::vector<int> Lines;
    bool Cut = false; // some field or row was cut to the limits above
};

// The delimiter among ",", ";" and tab that splits the first lines most alike, the header first;
// "," when none splits anything.
QChar DetectCsvDelimiter(QStringView Text);

// The rows of Text split at Delimiter.
CsvTable ParseCsv(QStringView Text, QChar Delimiter);

// The text of Bytes decoded (UTF-16 is recognised without a mark by its zero bytes too; text that is
// not UTF-8 is read in CodePage), its delimiter detected, its rows split.
CsvTable CsvTableOfBytes(const QByteArray &Bytes, LegacyCodePage CodePage = LegacyCodePage::Windows1252);

// The same for a file. Throws FileError when it cannot be read (or is no regular file).
CsvTable ReadCsvFile(const QString &FileName, LegacyCodePage CodePage = LegacyCodePage::Windows1252);

} // namespace Fodrina
