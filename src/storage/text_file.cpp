#include "storage/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Fodrina {

FileError::FileError(Operation Op, const QString &FileName, const QString &Reason)
    : std::runtime_error((FileName + QStringLiteral(": ") + Reason).toStdString()), Op(Op), FileName(FileName),
      Reason(Reason)
{
}

DecodedText DecodeText(const QByteArray &Bytes)
{
    // Only the one mark is skipped: Qt's decoders would drop a second one, which is then text (a
    // first line that begins with U+FEFF), and every save would lose one more.
    const auto Decode = [&](QStringDecoder::Encoding From, qsizetype MarkSize) {
        QStringDecoder Decoder(From, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return QString(Decoder.decode(QByteArrayView(Bytes).sliced(MarkSize)));
    };
    DecodedText Result;
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        Result.Encoding = TextEncoding::Utf8WithMark;
        Result.Text = Decode(QStringDecoder::Utf8, 3);
    } else if (Bytes.startsWith("\xFF\xFE")) {
        Result.Encoding = TextEncoding::Utf16LE;
        Result.Text = Decode(QStringDecoder::Utf16LE, 2);
    } else if (Bytes.startsWith("\xFE\xFF")) {
        Result.Encoding = TextEncoding::Utf16BE;
        Result.Text = Decode(QStringDecoder::Utf16BE, 2);
    } else {
        Result.Text = QString::fromUtf8(Bytes);
    }
    return Result;
}

QByteArray EncodeText(const QString &Text, TextEncoding Encoding)
{
    switch (Encoding) {
    case TextEncoding::Utf8WithMark:
        return QByteArray("\xEF\xBB\xBF") + Text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder Encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return Encoder.encode(Text);
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder Encoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        return Encoder.encode(Text);
    }
    case TextEncoding::Utf8:
        break;
    }
    return Text.toUtf8();
}

std::vector<QStringView> SplitLineViews(QStringView Text)
{
    std::vector<QStringView> Lines;
    const qsizetype Size = Text.size();
    qsizetype Start = 0;
    qsizetype i = 0;
    while (i < Size) {
        const QChar c = Text[i];
        if (c != u'\n' && c != u'\r') {
            ++i;
            continue;
        }
        Lines.push_back(Text.sliced(Start, i - Start));
        ++i;
        // CR LF and LF CR are one line end each.
        if (i < Size && (Text[i] == u'\n' || Text[i] == u'\r') && Text[i] != c)
            ++i;
        Start = i;
    }
    if (Start < Size)
        Lines.push_back(Text.sliced(Start));
    return Lines;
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

QByteArray ReadFileBytes(const QString &FileName)
{
    QFile File(FileName);
    // Qt opens a folder "successfully"; reading it then yields nothing. Name it for what it is.
    if (QFileInfo(FileName).isDir())
        throw FileError(FileError::Operation::Read, FileName, QStringLiteral("Is a directory"));
    if (!File.open(QIODevice::ReadOnly))
        throw FileError(FileError::Operation::Read, FileName, File.errorString());
    QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError)
        throw FileError(FileError::Operation::Read, FileName, File.errorString());
    return Bytes;
}

QStringList ReadTextLines(const QString &FileName)
{
    return SplitLines(DecodeText(ReadFileBytes(FileName)).Text);
}

void WriteFileAtomically(const QString &FileName, const QByteArray &Bytes)
{
    if (FileName.isEmpty())
        throw FileError(FileError::Operation::Write, FileName, QStringLiteral("No file name"));
    if (QFileInfo(FileName).isDir())
        throw FileError(FileError::Operation::Write, FileName, QStringLiteral("Is a directory"));
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly))
        throw FileError(FileError::Operation::Write, FileName, File.errorString());
    if (File.write(Bytes) != Bytes.size() || !File.flush()) {
        const QString Reason = File.errorString();
        File.cancelWriting();
        throw FileError(FileError::Operation::Write, FileName, Reason);
    }
    if (!File.commit())
        throw FileError(FileError::Operation::Write, FileName, File.errorString());
}

} // namespace Fodrina
