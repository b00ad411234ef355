// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/csv_reader.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <optional>

namespace Fodrina {

namespace {

// The order matters on a full tie in DetectCsvDelimiter: the comparison there is strict, so an
// earlier delimiter keeps its place over a later one with the same score.
const std::array<QChar, 3> Delimiters = {u',', u';', u'\t'};
// Only this many lines that hold text are counted per delimiter, which bounds the detection's work
// however long the file is.
constexpr int LinesLooked = 20;

// UTF-16 without a mark: text of Latin letters has a zero byte in every other place. Some zeros in
// the even or the odd places, and none in the others, are taken as such.
std::optional<QStringDecoder::Encoding> MarklessUtf16(const QByteArray &Bytes)
{
    // Two bytes per unit means an odd size cannot be UTF-16, and fewer than 4 bytes give too
    // little to judge.
    if (Bytes.size() < 4 || Bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype Even = 0, Odd = 0;
    // At most the first 4096 bytes are sampled; the limit and any size accepted above are even, so
    // the even and odd places pair up as whole units.
    const qsizetype Looked = std::min<qsizetype>(Bytes.size(), 4096);
    for (qsizetype i = 0; i < Looked; ++i)
        if (Bytes[i] == '\0')
            ++(i % 2 == 0 ? Even : Odd);
    // More than an eighth of the sample must be zeros on one side, and not a single zero on the
    // other; for 4096 bytes that is at least 513 zeros at odd places and none at even places for
    // little-endian, where the high byte of a Latin letter follows.
    if (Odd > Looked / 8 && Even == 0)
        return QStringDecoder::Utf16LE;
    if (Even > Looked / 8 && Odd == 0)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

// How many times Delimiter splits each of the first lines that hold anything, quoted text not
// counted.
std::vector<int> CountsPerLine(QStringView Text, QChar Delimiter)
{
    std::vector<int> Counts;
    int Count = 0;
    bool Quoted = false, LineHasText = false;
    // The loop stops once LinesLooked counts are collected, so the rest of the text is never
    // scanned.
    for (qsizetype i = 0; i < Text.size() && int(Counts.size()) < LinesLooked; ++i) {
        const QChar C = Text[i];
        // A line end inside quotes belongs to the field; the empty gap between "\r" and "\n" is
        // dropped because LineHasText is still false there.
        if (!Quoted && (C == u'\n' || C == u'\r')) {
            if (LineHasText)
                Counts.push_back(Count);
            Count = 0;
            LineHasText = false;
            continue;
        }
        LineHasText = true;
        // Every quote flips the state, so a doubled quote inside quoted text flips twice and stays
        // quoted.
        if (C == u'"')
            Quoted = !Quoted;
        else if (!Quoted && C == Delimiter)
            ++Count;
    }
    // The last line counts too when the text ends without a line break.
    if (LineHasText && int(Counts.size()) < LinesLooked)
        Counts.push_back(Count);
    return Counts;
}

} // namespace

QChar DetectCsvDelimiter(QStringView Text)
{
    // Starts at -1 so that the first delimiter whose header it splits at all wins over the default
    // ",".
    QChar Best = u',';
    int BestAlike = -1, BestCount = 0;
    for (const QChar Delimiter : Delimiters) {
        const std::vector<int> Counts = CountsPerLine(Text, Delimiter);
        const int Header = Counts.empty() ? 0 : Counts.front();
        // A delimiter absent from the header cannot be the table's, whatever the other lines hold.
        if (Header == 0)
            continue;
        int Alike = 0;
        for (const int Count : Counts)
            Alike += Count == Header ? 1 : 0;
        // The header counts as alike to itself. For "a;b\n1,5;2\n", ";" gives counts 1 and 1 (2
        // alike) and "," gives 0 for the header and is skipped, so ";" is chosen. A tie in lines
        // alike goes to the delimiter splitting the header more often.
        if (Alike > BestAlike || (Alike == BestAlike && Header > BestCount)) {
            Best = Delimiter;
            BestAlike = Alike;
            BestCount = Header;
        }
    }
    return Best;
}

CsvTable ParseCsv(QStringView Text, QChar Delimiter)
{
    CsvTable Table;
    Table.Delimiter = Delimiter;
    QStringList Row;
    QString Field;
    bool Quoted = false;    // inside quotes
    bool WasQuoted = false; // the field began with a quote
    bool RowHasText = false;
    int Line = 1, RowLine = 1;

    // Fields past MaxCsvFields are dropped but still count toward RowHasText. An empty quoted
    // field makes the row count, while a line of bare delimiters such as ";;" gives no row.
    const auto EndField = [&] {
        if (Row.size() < MaxCsvFields)
            Row.append(Field);
        else
            Table.Cut = true;
        if (!Field.isEmpty() || WasQuoted)
            RowHasText = true;
        Field.clear();
        WasQuoted = false;
    };
    // Rows and Lines are pushed together, so they stay the same length and Lines[i] is the line
    // Rows[i] began on.
    const auto EndRow = [&] {
        EndField();
        if (RowHasText) {
            Table.Rows.push_back(Row);
            Table.Lines.push_back(RowLine);
        }
        Row.clear();
        RowHasText = false;
    };
    // Characters past MaxCsvFieldLength are dropped and the rest of the field is still scanned, so
    // the field ends at the right delimiter.
    const auto Take = [&](QChar C) {
        if (Field.size() < MaxCsvFieldLength)
            Field.append(C);
        else
            Table.Cut = true;
    };

    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar C = Text[i];
        const bool LineEnd = C == u'\n' || C == u'\r';
        // A "\r\n" pair is taken as one line end by skipping the "\n"; C stays "\r", so LineEnd
        // holds for the pair.
        if (LineEnd && C == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n')
            ++i;
        if (Quoted) {
            if (C == u'"') {
                // A doubled quote inside quotes is one literal quote; a single quote ends the
                // quoted part.
                if (i + 1 < Text.size() && Text[i + 1] == u'"') {
                    Take(C);
                    ++i;
                } else {
                    Quoted = false;
                }
            } else {
                // Any line end inside quotes is stored as "\n", and Line still advances, so later
                // rows get the right starting line.
                Take(LineEnd ? QChar(u'\n') : C);
                if (LineEnd)
                    ++Line;
            }
            continue;
        }
        if (C == Delimiter) {
            EndField();
        } else if (LineEnd) {
            EndRow();
            ++Line;
            RowLine = Line;
        } else if (C == u'"' && Field.isEmpty() && !WasQuoted) {
            Quoted = WasQuoted = true;
        } else {
            // A quote inside an unquoted field, or text after a closing quote, is kept as it comes.
            Take(C);
        }
    }
    // Closes a last row that has no line break after it. Empty text leaves one empty unquoted
    // field, so no row is added.
    EndRow();
    return Table;
}

CsvTable CsvTableOfBytes(const QByteArray &Bytes, LegacyCodePage CodePage)
{
    DecodedText Decoded;
    // The markless UTF-16 test runs before DecodeText is consulted.
    if (const auto Utf16 = MarklessUtf16(Bytes)) {
        QStringDecoder Decoder(*Utf16, QStringDecoder::Flag::Stateless);
        Decoded.Text = Decoder.decode(Bytes);
        Decoded.Encoding = *Utf16 == QStringDecoder::Utf16LE ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    } else {
        Decoded = DecodeText(Bytes, CodePage);
    }
    // The delimiter is detected on the decoded text, so multi-byte encodings are compared as
    // characters.
    CsvTable Table = ParseCsv(Decoded.Text, DetectCsvDelimiter(Decoded.Text));
    Table.Encoding = Decoded.Encoding;
    return Table;
}

CsvTable ReadCsvFile(const QString &FileName, LegacyCodePage CodePage)
{
    // Nothing is caught here, so a failure to read the file passes to the caller.
    return CsvTableOfBytes(ReadFileBytes(FileName), CodePage);
}

} // namespace Fodrina
