// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file: reading and writing back must not change a file that is already in the written
// form, and any sequence of values set must read back after the file is written and read again.
//
// Input: the bytes of an existing file, optionally followed by the line "=== set ===" and one
// "Section|Key|Value" line per value to set.

#include "fuzz_input.h"
#include "storage/ini_file.h"
#include "storage/text_file.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QStringList>
#include <cstddef>
#include <cstdint>

using namespace Fodrina;
using namespace FodrinaFuzz;

namespace {

struct Assignment
{
    QString Section;
    QString Key;
    QString Value;
};

bool HasLineBreak(const QString &Text)
{
    return Text.contains(u'\n') || Text.contains(u'\r');
}

// Section and key names as the program uses them: one line each, no surrounding blanks, a section
// name without "]", a key without "=" that does not read as a comment or a section header.
bool IsUsableAssignment(const Assignment &A)
{
    if (HasLineBreak(A.Section) || HasLineBreak(A.Key) || HasLineBreak(A.Value))
        return false;
    if (A.Section != A.Section.trimmed() || A.Section.contains(u']'))
        return false;
    if (A.Key.isEmpty() || A.Key != A.Key.trimmed() || A.Key.contains(u'='))
        return false;
    return !A.Key.startsWith(u';') && !A.Key.startsWith(u'#') && !A.Key.startsWith(u'[');
}

QString AsciiLower(const QString &Text)
{
    QString Lower = Text;
    for (QChar &C : Lower)
        if (C >= u'A' && C <= u'Z')
            C = QChar(C.unicode() + (u'a' - u'A'));
    return Lower;
}

// Already in the form ToBytes writes: every line ends in LF, no CR, and the encoding gives back the
// very same bytes.
bool IsInWrittenForm(const QByteArray &Bytes)
{
    const DecodedText Decoded = DecodeText(Bytes);
    if (Decoded.Text.contains(u'\r'))
        return false;
    if (!Decoded.Text.isEmpty() && !Decoded.Text.endsWith(u'\n'))
        return false;
    return EncodeText(Decoded.Text, Decoded.Encoding) == Bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArray Input(reinterpret_cast<const char *>(Data), qsizetype(Size));
    static const QByteArray Marker("\n=== set ===\n");
    const qsizetype At = Input.indexOf(Marker);
    const QByteArray FileBytes = At < 0 ? Input : Input.first(At);

    // Reading and writing back.
    IniFile Original;
    Original.LoadFromBytes(FileBytes);
    const QByteArray Written = Original.ToBytes();
    if (IsInWrittenForm(FileBytes))
        Require(Written == FileBytes, "a file in written form is written back unchanged",
                QStringLiteral("in:  %1\nout: %2").arg(Escaped(FileBytes), Escaped(Written)));
    IniFile Again;
    Again.LoadFromBytes(Written);
    const QByteArray WrittenAgain = Again.ToBytes();
    Require(WrittenAgain == Written, "writing back is stable after one round",
            QStringLiteral("first:  %1\nsecond: %2").arg(Escaped(Written), Escaped(WrittenAgain)));

    if (At < 0)
        return 0;

    // Setting values.
    QList<Assignment> Assignments;
    const QStringList ScriptLines = QString::fromUtf8(Input.sliced(At + Marker.size())).split(u'\n');
    for (const QString &Line : ScriptLines) {
        const QStringList Parts = Line.split(u'|');
        if (Parts.size() != 3)
            continue;
        const Assignment A{Parts[0], Parts[1], Parts[2]};
        if (IsUsableAssignment(A))
            Assignments.append(A);
    }
    IniFile Edited;
    Edited.LoadFromBytes(FileBytes);
    QHash<QString, QString> Expected; // last value per section and key, ASCII letter case ignored
    for (const Assignment &A : Assignments) {
        Edited.SetValue(A.Section, A.Key, A.Value);
        Expected.insert(AsciiLower(A.Section) + u'\n' + AsciiLower(A.Key), A.Value.trimmed());
    }
    const QByteArray EditedBytes = Edited.ToBytes();
    IniFile Reloaded;
    Reloaded.LoadFromBytes(EditedBytes);
    for (const Assignment &A : Assignments) {
        const QString Wanted = Expected.value(AsciiLower(A.Section) + u'\n' + AsciiLower(A.Key));
        const std::optional<QString> Got = Reloaded.Value(A.Section, A.Key);
        Require(Got && *Got == Wanted, "every value set reads back after writing and reading the file",
                QStringLiteral("[%1] %2 wanted \"%3\" got %4\nfile: %5")
                    .arg(Escaped(A.Section), Escaped(A.Key), Escaped(Wanted),
                         Got ? u'"' + Escaped(*Got) + u'"' : QStringLiteral("nothing"), Escaped(EditedBytes)));
    }
    return 0;
}
