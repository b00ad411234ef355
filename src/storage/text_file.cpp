// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/text_file.h"

#include "model/languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <type_traits>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fodrina {

namespace {

// Bytes 0x80 to 0xFF of each code page, as Windows maps them; the few bytes a code page leaves
// undefined give the character of the same number, so that no byte turns into U+FFFD.
// clang-format off
constexpr char16_t Windows1252Upper[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF
};

constexpr char16_t Windows1251Upper[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F
};

constexpr char16_t Windows1257Upper[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x008A, 0x2039, 0x008C, 0x00A8, 0x02C7, 0x00B8,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x009A, 0x203A, 0x009C, 0x00AF, 0x02DB, 0x009F,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6,
    0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112,
    0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B,
    0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7,
    0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF,
    0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113,
    0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C,
    0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7,
    0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9
};

// clang-format on

const char16_t *UpperHalfOf(LegacyCodePage CodePage)
{
    switch (CodePage) {
    case LegacyCodePage::Windows1251: return Windows1251Upper;
    case LegacyCodePage::Windows1257: return Windows1257Upper;
    case LegacyCodePage::Windows1252: break;
    }
    return Windows1252Upper;
}

QString DecodeLegacy(QByteArrayView Bytes, LegacyCodePage CodePage)
{
    const char16_t *Upper = UpperHalfOf(CodePage);
    QString Text(Bytes.size(), Qt::Uninitialized);
    QChar *Out = Text.data();
    for (const char Byte : Bytes) {
        const auto Code = static_cast<unsigned char>(Byte);
        *Out++ = QChar(Code < 0x80 ? char16_t(Code) : Upper[Code - 0x80]);
    }
    return Text;
}

} // namespace

FileError::FileError(Operation Op, const QString &FileName, const QString &Reason, Problem Kind)
    : std::runtime_error((FileName + QStringLiteral(": ") + Reason).toStdString()), Op(Op), FileName(FileName),
      Reason(Reason), Kind(Kind)
{
}

FileError FileError::OfSystem(Operation Op, const QString &FileName, int Number)
{
    FileError Error(Op, FileName, QString::fromLocal8Bit(std::strerror(Number)));
    Error.ErrorNumber = Number;
    return Error;
}

FileError FileError::OfDevice(Operation Op, const QString &FileName, const QFileDevice &File, int Number)
{
    FileError Error(Op, FileName, File.errorString());
    Error.DeviceError = File.error();
    // Qt words the number it failed on with qt_error_string; a number it does not speak of was left
    // by some other call and would give a wrong reason. A short write leaves Qt without an error of
    // its own: then the number is the failed write's.
    if (Number != 0 && (File.error() == QFileDevice::NoError || Error.Reason.contains(qt_error_string(Number))))
        Error.ErrorNumber = Number;
    return Error;
}

LegacyCodePage LegacyCodePageOf(int Language)
{
    const LanguageInfo *Info = LanguageOf(Language);
    switch (Info ? Info->LegacyCodePage : 1252) {
    case 1251: return LegacyCodePage::Windows1251;
    case 1257: return LegacyCodePage::Windows1257;
    default: return LegacyCodePage::Windows1252;
    }
}

DecodedText DecodeText(const QByteArray &Bytes, LegacyCodePage CodePage)
{
    // Only the one mark is skipped: Qt's decoders would drop a second one, which is then text (a
    // first line that begins with U+FEFF), and every save would lose one more.
    bool Invalid = false;
    const auto Decode = [&](QStringDecoder::Encoding From, qsizetype MarkSize) {
        QStringDecoder Decoder(From, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString Text = Decoder.decode(QByteArrayView(Bytes).sliced(MarkSize));
        Invalid = Decoder.hasError();
        return Text;
    };
    DecodedText Result;
    if (Bytes.startsWith("\xFF\xFE")) {
        Result.Encoding = TextEncoding::Utf16LE;
        Result.Text = Decode(QStringDecoder::Utf16LE, 2);
    } else if (Bytes.startsWith("\xFE\xFF")) {
        Result.Encoding = TextEncoding::Utf16BE;
        Result.Text = Decode(QStringDecoder::Utf16BE, 2);
    } else {
        const qsizetype MarkSize = Bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        Result.Encoding = MarkSize > 0 ? TextEncoding::Utf8WithMark : TextEncoding::Utf8;
        Result.Text = Decode(QStringDecoder::Utf8, MarkSize);
        // Not UTF-8: an older editor's code page. Decoded as UTF-8 every such letter would become
        // U+FFFD, and the next save would write that over it.
        if (Invalid) {
            Result.Encoding = TextEncoding::Legacy;
            Result.Text = DecodeLegacy(QByteArrayView(Bytes).sliced(MarkSize), CodePage);
        }
    }
    return Result;
}

QByteArray EncodeText(const QString &Text, TextEncoding Encoding)
{
    switch (Encoding) {
    case TextEncoding::Utf8WithMark: return QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder Encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return Encoder.encode(Text);
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder Encoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return Encoder.encode(Text);
    }
    case TextEncoding::Utf8:
    case TextEncoding::Legacy: break;
    }
    return Text.toUtf8();
}

namespace {

// Lines of a text or of bytes: LF, CR, CRLF and LFCR end a line; a line end at the very end adds no
// empty line.
template <typename View> std::vector<View> SplitLinesOf(View Text)
{
    using Unit = std::decay_t<decltype(Text[0])>;
    const Unit Lf = Unit(char16_t(u'\n')), Cr = Unit(char16_t(u'\r'));
    std::vector<View> Lines;
    const qsizetype Size = Text.size();
    qsizetype Start = 0;
    qsizetype i = 0;
    while (i < Size) {
        const Unit c = Text[i];
        if (c != Lf && c != Cr) {
            ++i;
            continue;
        }
        Lines.push_back(Text.sliced(Start, i - Start));
        ++i;
        // CR LF and LF CR are one line end each.
        if (i < Size && (Text[i] == Lf || Text[i] == Cr) && Text[i] != c)
            ++i;
        Start = i;
    }
    if (Start < Size)
        Lines.push_back(Text.sliced(Start));
    return Lines;
}

} // namespace

std::vector<QStringView> SplitLineViews(QStringView Text)
{
    return SplitLinesOf(Text);
}

std::vector<QByteArrayView> SplitLineViews(QByteArrayView Bytes)
{
    return SplitLinesOf(Bytes);
}

QStringList SplitLines(const QString &Text)
{
    QStringList Lines;
    const std::vector<QStringView> Views = SplitLineViews(Text);
    Lines.reserve(qsizetype(Views.size()));
    for (const QStringView Line : Views)
        Lines.append(Line.toString());
    return Lines;
}

QByteArray LinesToBytes(const QStringList &Lines)
{
    QByteArray Bytes;
    qsizetype Size = 0;
    for (const QString &Line : Lines)
        Size += Line.size() + 1;
    Bytes.reserve(Size + Size / 4);
    // Text that begins with U+FEFF would read back as a byte order mark and lose that character; a
    // mark in front keeps it.
    if (!Lines.isEmpty() && Lines.front().startsWith(u'\uFEFF'))
        Bytes += "\xEF\xBB\xBF";
    for (const QString &Line : Lines) {
        Bytes += Line.toUtf8();
        Bytes += '\n';
    }
    return Bytes;
}

QByteArray ReadFileBytes(const QString &FileName, FileStamp *Stamp)
{
    const auto Fail = [&](int Number) { return FileError::OfSystem(FileError::Operation::Read, FileName, Number); };
    // Opened without blocking and its type checked on the open descriptor: opening a pipe for
    // reading waits for a writer forever, and a file could be swapped for one between a check by
    // name and the open.
    const QByteArray LocalName = QFile::encodeName(FileName);
    const int Descriptor = ::open(LocalName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Descriptor < 0)
        throw Fail(errno);
    struct stat Status = {};
    if (::fstat(Descriptor, &Status) != 0) {
        const int Error = errno;
        ::close(Descriptor);
        throw Fail(Error);
    }
    if (!S_ISREG(Status.st_mode)) {
        ::close(Descriptor);
        if (S_ISDIR(Status.st_mode))
            throw Fail(EISDIR);
        throw FileError(FileError::Operation::Read, FileName, QStringLiteral("Not a regular file"),
                        FileError::Problem::NotRegularFile);
    }
    // A regular file reads the same with or without O_NONBLOCK; QFile takes the descriptor over.
    QFile File;
    errno = 0;
    if (!File.open(Descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int Error = errno;
        ::close(Descriptor);
        throw FileError::OfDevice(FileError::Operation::Read, FileName, File, Error);
    }
    errno = 0;
    QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError)
        throw FileError::OfDevice(FileError::Operation::Read, FileName, File, errno);
    if (Stamp) {
        Stamp->Exists = true;
        Stamp->Size = Bytes.size();
        Stamp->ModifiedMs = qint64(Status.st_mtim.tv_sec) * 1000 + Status.st_mtim.tv_nsec / 1000000;
        // A fast 64-bit hash is enough to tell another program's change (not an attacker's) and
        // keeps the stamp off the load's critical path; two seeds make a chance match rarer still.
        Stamp->Hash = QByteArray::number(quint64(qHashBits(Bytes.constData(), size_t(Bytes.size()), 0)), 16) + ':' +
                      QByteArray::number(quint64(qHashBits(Bytes.constData(), size_t(Bytes.size()), 0x9e3779b9)), 16);
    }
    return Bytes;
}

void RequireText(const QString &FileName, QStringView Text)
{
    if (Text.contains(QChar(u'\0')))
        throw FileError(FileError::Operation::Read, FileName,
                        QStringLiteral("Not a text file (it holds NUL characters)"), FileError::Problem::NotText);
}

QStringList ReadTextLines(const QString &FileName, LegacyCodePage CodePage)
{
    const QString Text = DecodeText(ReadFileBytes(FileName), CodePage).Text;
    RequireText(FileName, Text);
    return SplitLines(Text);
}

bool FileChangedSince(const QString &FileName, const FileStamp &Stamp)
{
    struct stat Status = {};
    const bool Exists = ::stat(QFile::encodeName(FileName).constData(), &Status) == 0;
    if (!Stamp.Exists)
        return Exists;
    if (!Exists || !S_ISREG(Status.st_mode) || qint64(Status.st_size) != Stamp.Size)
        return true;
    // Same size: only the bytes tell. A time stamp alone would miss a change within the file
    // system's clock tick, and call a mere touch a change.
    try {
        FileStamp Now;
        ReadFileBytes(FileName, &Now);
        return Now.Size != Stamp.Size || Now.Hash != Stamp.Hash;
    } catch (const FileError &) {
        return true;
    }
}

void MakeFolder(const QString &Folder)
{
    errno = 0;
    if (QFileInfo(Folder).isDir() || QDir().mkpath(Folder))
        return;
    const int Number = errno;
    FileError Error(FileError::Operation::Write, Folder, QStringLiteral("The folder cannot be made"),
                    FileError::Problem::FolderNotMade);
    if (Number != 0) {
        Error.ErrorNumber = Number;
        Error.Reason += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(Number));
    }
    throw Error;
}

void WriteFileAtomically(const QString &FileName, const QByteArray &Bytes)
{
    const auto Fail = [&FileName](const QSaveFile &File, int Number) {
        return FileError::OfDevice(FileError::Operation::Write, FileName, File, Number);
    };
    if (FileName.isEmpty())
        throw FileError(FileError::Operation::Write, FileName, QStringLiteral("No file name"),
                        FileError::Problem::NoFileName);
    if (QFileInfo(FileName).isDir())
        throw FileError::OfSystem(FileError::Operation::Write, FileName, EISDIR);
    QSaveFile File(FileName);
    errno = 0;
    if (!File.open(QIODevice::WriteOnly))
        throw Fail(File, errno);
    errno = 0;
    if (File.write(Bytes) != Bytes.size() || !File.flush()) {
        const FileError Error = Fail(File, errno);
        File.cancelWriting();
        throw Error;
    }
    errno = 0;
    if (!File.commit())
        throw Fail(File, errno);
}

} // namespace Fodrina
