#include "storage/ini_file.h"

#include <QFileInfo>

namespace Fodrina {

namespace {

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
    DecodedText Decoded = DecodeText(Bytes);
    Encoding = Decoded.Encoding;
    Lines = SplitLines(Decoded.Text);
    IsChanged = false;
}

IniFile::Position IniFile::Find(const QString &Section, const QString &Key) const
{
    Position Result;
    bool InSection = false;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (const auto Name = SectionName(Lines[i])) {
            if (InSection)
                break; // only the first section of that name counts
            InSection = EqualsIgnoringAsciiCase(*Name, Section);
            if (InSection)
                Result.SectionLine = i;
            continue;
        }
        if (!InSection)
            continue;
        if (const auto Name = KeyName(Lines[i])) {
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
    const QString &Line = Lines[Found.KeyLine];
    return Line.sliced(Line.indexOf(u'=') + 1).trimmed();
}

void IniFile::SetValue(const QString &Section, const QString &Key, const QString &Value)
{
    const Position Found = Find(Section, Key);
    if (Found.KeyLine >= 0) {
        // Keep the key as the file spells it, with its indentation.
        QString &Line = Lines[Found.KeyLine];
        QStringView KeyPart = QStringView(Line).first(Line.indexOf(u'='));
        while (!KeyPart.isEmpty() && KeyPart.back().isSpace())
            KeyPart.chop(1);
        Line = KeyPart.toString() + u'=' + Value;
    } else if (Found.SectionLine >= 0) {
        const qsizetype After = Found.LastKeyLine >= 0 ? Found.LastKeyLine : Found.SectionLine;
        Lines.insert(After + 1, Key + u'=' + Value);
    } else {
        Lines.append(u'[' + Section + u']');
        Lines.append(Key + u'=' + Value);
    }
    IsChanged = true;
}

QByteArray IniFile::ToBytes() const
{
    QString Text;
    for (const QString &Line : Lines) {
        Text += Line;
        Text += u'\n';
    }
    return EncodeText(Text, Encoding);
}

void IniFile::Save()
{
    if (!IsChanged)
        return;
    if (ReadError)
        throw *ReadError;
    WriteFileAtomically(FileName, ToBytes());
    IsChanged = false;
}

} // namespace Fodrina
