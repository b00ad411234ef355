// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ini_file.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace Fodrina {

namespace {

// Folds only A to Z, so letters outside ASCII must match exactly; views of different length never
// match.
bool EqualsIgnoringAsciiCase(QStringView A, QStringView B)
{
    if (A.size() != B.size())
        return false;
    for (qsizetype i = 0; i < A.size(); ++i) {
        char16_t a = A[i].unicode();
        char16_t b = B[i].unicode();
        if (a >= u'A' && a <= u'Z')
            a += u'a' - u'A';
        if (b >= u'A' && b <= u'Z')
            b += u'a' - u'A';
        if (a != b)
            return false;
    }
    return true;
}

bool IsComment(QStringView Trimmed)
{
    return Trimmed.startsWith(u';') || Trimmed.startsWith(u'#');
}

// The name of a section header line "[Name]", or nothing.
std::optional<QStringView> SectionName(QStringView Line)
{
    // Takes the text between the opening bracket and the first closing one, trimmed, and ignores
    // anything after it: "[ Main ] x" gives "Main", and "[]" gives an empty name.
    const QStringView Trimmed = Line.trimmed();
    if (!Trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype Close = Trimmed.indexOf(u']');
    if (Close < 0)
        return std::nullopt;
    return Trimmed.sliced(1, Close - 1).trimmed();
}

// The key of a "key=value" line, or nothing.
std::optional<QStringView> KeyName(QStringView Line)
{
    const QStringView Trimmed = Line.trimmed();
    if (Trimmed.isEmpty() || IsComment(Trimmed))
        return std::nullopt;
    // Searched on the untrimmed line, and at its first "=", so a value may itself hold "=".
    const qsizetype Equals = Line.indexOf(u'=');
    if (Equals < 0)
        return std::nullopt;
    return Line.first(Equals).trimmed();
}

} // namespace

IniFile::IniFile(const QString &FileName)
{
    Load(FileName);
}

// Every field is reset first, so a missing file or an empty name leaves an empty UTF-8 file with
// no error. A read failure is kept in ReadError instead of thrown, and Save rethrows it.
void IniFile::Load(const QString &Name)
{
    FileName = Name;
    Lines.clear();
    Encoding = TextEncoding::Utf8;
    ReadError.reset();
    IsChanged = false;
    if (FileName.isEmpty() || !QFileInfo::exists(FileName))
        return;
    try {
        LoadFromBytes(ReadFileBytes(FileName));
    } catch (const FileError &Error) {
        ReadError = Error;
    }
}

void IniFile::LoadFromBytes(const QByteArray &Bytes)
{
    Lines.clear();
    IsChanged = false;
    // A UTF-16 file is decoded whole, and its lines keep no bytes, so ToBytes re-encodes all of
    // its text.
    if (Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        const DecodedText Decoded = DecodeText(Bytes);
        Encoding = Decoded.Encoding;
        for (QString &Text : SplitLines(Decoded.Text))
            Lines.push_back({std::move(Text), QByteArray(), false});
        return;
    }
    // UTF-8 or a code page we cannot know for sure: keep each line's bytes. Keys and values are
    // ASCII, which every one of those encodings spells the same, so the text of a line only needs
    // to be right where it is ASCII.
    Encoding = Bytes.startsWith("\xEF\xBB\xBF") ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
    // The three mark bytes are cut off so that the first line's kept bytes never hold them;
    // ToBytes writes the mark back.
    const qsizetype MarkSize = Encoding == TextEncoding::Utf8WithMark ? 3 : 0;
    for (const QByteArrayView Line : SplitLineViews(QByteArrayView(Bytes).sliced(MarkSize))) {
        // A U+FEFF that begins a line is text, as anywhere else in the file: not skipped as a mark.
        QStringDecoder Decoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // The decoded text serves the lookups. Kept marks the line so that ToBytes writes its
        // original bytes unchanged, which keeps lines in another code page intact across a save.
        Lines.push_back({Decoder.decode(Line), Line.toByteArray(), true});
    }
}

// Lines before any section header are never searched. KeyLine is the first key of that name.
// LastKeyLine is the last key line of any name in the section, so trailing comments and blank
// lines are not counted in it.
IniFile::Position IniFile::Find(const QString &Section, const QString &Key) const
{
    Position Result;
    bool InSection = false;
    for (qsizetype i = 0; i < qsizetype(Lines.size()); ++i) {
        const QString &Line = Lines[size_t(i)].Text;
        if (const auto Name = SectionName(Line)) {
            if (InSection)
                break; // only the first section of that name counts
            InSection = EqualsIgnoringAsciiCase(*Name, Section);
            if (InSection)
                Result.SectionLine = i;
            continue;
        }
        if (!InSection)
            continue;
        if (const auto Name = KeyName(Line)) {
            Result.LastKeyLine = i;
            if (Result.KeyLine < 0 && EqualsIgnoringAsciiCase(*Name, Key))
                Result.KeyLine = i;
        }
    }
    return Result;
}

std::optional<QString> IniFile::Value(const QString &Section, const QString &Key) const
{
    const Position Found = Find(Section, Key);
    if (Found.KeyLine < 0)
        return std::nullopt;
    const QString &Line = Lines[size_t(Found.KeyLine)].Text;
    // Everything after the first "=", trimmed: "a = b=c" gives "b=c".
    return Line.sliced(Line.indexOf(u'=') + 1).trimmed();
}

void IniFile::SetValue(const QString &Section, const QString &Key, const QString &Value)
{
    const Position Found = Find(Section, Key);
    if (Found.KeyLine >= 0) {
        // Keep the key as the file spells it, with its indentation.
        Line &Changed = Lines[size_t(Found.KeyLine)];
        // Leading indentation stays and spaces before "=" are dropped, so "  Key = x" becomes "
        // Key=new". The line loses its kept bytes and is written as UTF-8.
        QStringView KeyPart = QStringView(Changed.Text).first(Changed.Text.indexOf(u'='));
        while (!KeyPart.isEmpty() && KeyPart.back().isSpace())
            KeyPart.chop(1);
        Changed = {KeyPart.toString() + u'=' + Value, QByteArray(), false};
    } else if (Found.SectionLine >= 0) {
        // The new key goes right after the section's last key, or right after its header when it
        // has none, so comments that follow the keys stay below.
        const qsizetype After = Found.LastKeyLine >= 0 ? Found.LastKeyLine : Found.SectionLine;
        Lines.insert(Lines.begin() + After + 1, Line{Key + u'=' + Value, QByteArray(), false});
    } else {
        // With no such section, a new header and the key are appended at the end of the file.
        Lines.push_back({u'[' + Section + u']', QByteArray(), false});
        Lines.push_back({Key + u'=' + Value, QByteArray(), false});
    }
    IsChanged = true;
}

QByteArray IniFile::ToBytes() const
{
    // Each line, the last included, gets a "\n", so a file without a final line break gains one on
    // saving.
    if (Encoding == TextEncoding::Utf16LE || Encoding == TextEncoding::Utf16BE) {
        QString Text;
        for (const Line &L : Lines) {
            Text += L.Text;
            Text += u'\n';
        }
        return EncodeText(Text, Encoding);
    }
    QByteArray Bytes;
    if (Encoding == TextEncoding::Utf8WithMark)
        Bytes += "\xEF\xBB\xBF";
    for (const Line &L : Lines) {
        Bytes += L.Kept ? L.Bytes : L.Text.toUtf8();
        Bytes += '\n';
    }
    return Bytes;
}

void IniFile::Save()
{
    // An unchanged file is never written. A file that failed to read throws instead of being
    // overwritten, and IsChanged stays true.
    if (!IsChanged)
        return;
    if (ReadError)
        throw *ReadError;
    WriteFileAtomically(FileName, ToBytes());
    IsChanged = false;
}

} // namespace Fodrina
