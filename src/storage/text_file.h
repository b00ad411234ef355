// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file text reading and atomic writing, shared by every file the program keeps.

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace Fodrina {

// A file that could not be read or written: its name and why. Thrown by storage, caught at the edge
// of the window's handler and told there in the current language: storage holds no user text, only
// the cause (Kind, and for a system failure the error number or Qt's error code).
class FileError : public std::runtime_error
{
public:
    enum class Operation { Read, Write };
    // System: the system refused; ErrorNumber (errno) says why, or when the system set none,
    // DeviceError (what QFile or QSaveFile reported). The others are the program's own causes.
    // KeptChangedFile: not written because another program changed the file since it was read and
    // the user chose to keep that version.
    enum class Problem {
        System,
        NotRegularFile,
        NotText,
        KeptChangedFile,
        NoFileName,
        FolderNotMade,
        NoDiaryFile,
        OriginalBytesNotKept, // Argument: the first name a copy of a day's legacy bytes could have
        NotInCopy,            // an archive entry that belongs to neither folder of a copy
        OutsideFolder,        // an archive entry that would land outside its folder
        IsLink,               // a folder on the way is a symbolic link
        LinkInPlace,          // a symbolic link stands where the file goes and cannot be removed
        ArchiveNotMade,       // the archive library failed; Reason holds its text
        InsideMovedFolder,    // the new per-user folder lies inside the older one
        LinkNotMade,          // a symbolic link could not be made again in the new folder
        CopyDiffers,          // a copied file does not read back as the original
        PlaceTaken,           // a file, or a link or folder of another user, is where a folder must go
    };
    // Reason is the system's, Qt's or the library's own text (English), or an English account of
    // the program's own cause: a detail for the message and for logs, never the sentence shown.
    FileError(Operation Op, const QString &FileName, const QString &Reason, Problem Kind = Problem::System);
    // The system's error number Number (errno) and its text.
    static FileError OfSystem(Operation Op, const QString &FileName, int Number);
    // What File reported after a failed call, with errno as it was right after that call (set to
    // 0 before it): the number is kept only when it is the one Qt's text speaks of, or Qt has
    // reported no error of its own.
    static FileError OfDevice(Operation Op, const QString &FileName, const QFileDevice &File, int Number);
    Operation Op;
    QString FileName;
    QString Reason;
    Problem Kind = Problem::System;
    int ErrorNumber = 0; // errno; 0 when the system set none
    QFileDevice::FileError DeviceError = QFileDevice::NoError;
    QString Argument; // what the cause speaks of, where it needs one (see Problem)
};

// Legacy is text that was not valid UTF-8 and was read in a legacy code page; it is written back
// as UTF-8.
enum class TextEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Legacy };

// The single-byte code pages that older editors on Windows save in, one per language of the program.
enum class LegacyCodePage { Windows1252, Windows1251, Windows1257 };

// The code page of Language's entry in the list of languages (English (1) Windows-1252, Russian (2)
// Windows-1251, Lithuanian (3) Windows-1257); Windows-1252 for a code page without a decoder here
// and for any other number.
LegacyCodePage LegacyCodePageOf(int Language);

struct DecodedText
{
    QString Text;
    TextEncoding Encoding = TextEncoding::Utf8;
};

// A UTF-8 byte order mark is skipped, UTF-16 with its mark (either byte order) is decoded as such,
// valid UTF-8 is taken as UTF-8, and anything else is read in CodePage: every byte gives a
// character, none becomes U+FFFD.
DecodedText DecodeText(const QByteArray &Bytes, LegacyCodePage CodePage = LegacyCodePage::Windows1252);
QByteArray EncodeText(const QString &Text, TextEncoding Encoding);

// Line feed, carriage return and the two in either order end a line; a line end at the very end
// adds no empty line.
QStringList SplitLines(const QString &Text);
// The same lines as views into Text, valid while Text lives: no copy of any line.
std::vector<QStringView> SplitLineViews(QStringView Text);
// The same split over bytes (the settings file keeps the bytes of the lines it does not change).
std::vector<QByteArrayView> SplitLineViews(QByteArrayView Bytes);

// Every line followed by a line feed, UTF-8 without byte order mark; only when the first line
// begins with U+FEFF does a mark go first, so that reading gives that character back.
QByteArray LinesToBytes(const QStringList &Lines);

// What a file held when it was read, to tell later whether someone else changed it since.
struct FileStamp
{
    bool Exists = false;   // false: the file was missing (a default stamp)
    qint64 Size = 0;       // of the bytes read
    qint64 ModifiedMs = 0; // modification time of the file those bytes came from, ms since 1970
    QByteArray Hash;       // two 64-bit hashes of the bytes read
};

// The whole file. Throws FileError when it cannot be opened or read, or when it is not a regular
// file (a folder, a pipe, a device: a pipe would block the program forever). Stamp, when given,
// gets the stamp of the bytes returned.
QByteArray ReadFileBytes(const QString &FileName, FileStamp *Stamp = nullptr);
// Lines of the file decoded as DecodeText does. Throws FileError as ReadFileBytes does, and with
// Problem::NotText when the text holds a NUL character (a binary file, not a table).
QStringList ReadTextLines(const QString &FileName, LegacyCodePage CodePage = LegacyCodePage::Windows1252);
// Throws that NotText error when Text holds U+0000.
void RequireText(const QString &FileName, QStringView Text);

// True when the file is not what Stamp says was read: missing now though it existed, there now
// though it was missing, another size or other bytes. A file that can no longer be read counts as
// changed. Only its bytes count: a new modification time over the same bytes is no change.
bool FileChangedSince(const QString &FileName, const FileStamp &Stamp);

// Makes Folder with every missing parent, unless it is a folder already. Throws FileError
// (Problem::FolderNotMade, with the system's error number when it gave one).
void MakeFolder(const QString &Folder);

// Replaces the file in one step (QSaveFile: written beside it, then renamed over it), so a crash or
// a full disk never leaves a half-written file. Throws FileError.
void WriteFileAtomically(const QString &FileName, const QByteArray &Bytes);

} // namespace Fodrina
