#pragma once
// Whole-file text reading and atomic writing, shared by every file the program keeps.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace Fodrina {

// A file that could not be read or written: its name and the system's reason. Thrown by storage,
// caught at the edge of the window's handler and shown there in the current language.
class FileError : public std::runtime_error
{
public:
    enum class Operation { Read, Write };
    FileError(Operation Op, const QString &FileName, const QString &Reason);
    Operation Op;
    QString FileName;
    QString Reason;
};

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE };

struct DecodedText
{
    QString Text;
    TextEncoding Encoding = TextEncoding::Utf8;
};

// A UTF-8 byte order mark is skipped, UTF-16 with its mark (either byte order) is decoded as such,
// anything else is taken as UTF-8.
DecodedText DecodeText(const QByteArray &Bytes);
QByteArray EncodeText(const QString &Text, TextEncoding Encoding);

// Line feed, carriage return and the two in either order end a line; a line end at the very end
// adds no empty line.
QStringList SplitLines(const QString &Text);
// The same lines as views into Text, valid while Text lives: no copy of any line.
std::vector<QStringView> SplitLineViews(QStringView Text);

// Every line followed by a line feed, UTF-8 without byte order mark; only when the first line
// begins with U+FEFF does a mark go first, so that reading gives that character back.
QByteArray LinesToBytes(const QStringList &Lines);

// The whole file. Throws FileError when it cannot be opened or read.
QByteArray ReadFileBytes(const QString &FileName);
QStringList ReadTextLines(const QString &FileName);

// Replaces the file in one step (QSaveFile: written beside it, then renamed over it), so a crash or
// a full disk never leaves a half-written file. Throws FileError.
void WriteFileAtomically(const QString &FileName, const QByteArray &Bytes);

} // namespace Fodrina
