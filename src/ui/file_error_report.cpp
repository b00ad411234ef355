// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_error_report.h"

#include "ui/dialogs.h"

#include <cerrno>

namespace Fodrina {

namespace {

// The reason for a system error number, or null for a number the program has no words for.
const QString *SystemReasonOf(int Number, const FileReasonTexts &T)
{
    // Several system numbers share one sentence; a number with no case here gives null, and the
    // caller falls back to showing the number.
    switch (Number) {
    case EACCES:
    case EPERM: return &T.AccessDenied;
    case ENOENT: return &T.NotFound;
    case ENOSPC: return &T.NoSpace;
    case EDQUOT: return &T.QuotaExceeded;
    case EROFS: return &T.ReadOnlyDisk;
    case EISDIR: return &T.IsFolder;
    case ENOTDIR: return &T.NotFolder;
    case EEXIST:
    case ENOTEMPTY: return &T.AlreadyExists;
    case EMFILE:
    case ENFILE: return &T.TooManyOpenFiles;
    case EIO: return &T.InputOutput;
    case ENAMETOOLONG: return &T.NameTooLong;
    case ELOOP: return &T.TooManyLinks;
    case EBUSY:
    case ETXTBSY: return &T.InUse;
    case EFBIG:
    case EOVERFLOW: return &T.TooLarge;
    case ENOMEM: return &T.NoMemory;
    default: return nullptr;
    }
}

// What Qt reported when the system gave no number.
const QString &DeviceReasonOf(QFileDevice::FileError Error, FileError::Operation Op, const FileReasonTexts &T)
{
    switch (Error) {
    case QFileDevice::OpenError: return T.OpenFailed;
    case QFileDevice::ReadError: return T.ReadFailed;
    case QFileDevice::WriteError: return T.WriteFailed;
    case QFileDevice::RenameError:
    case QFileDevice::CopyError: return T.RenameFailed;
    case QFileDevice::RemoveError: return T.RemoveFailed;
    case QFileDevice::ResourceError: return T.ResourceFailed;
    // Qt gave no error code, so the direction of the operation picks between the read and the
    // write sentence.
    case QFileDevice::NoError: return Op == FileError::Operation::Read ? T.ReadFailed : T.WriteFailed;
    default: return T.UnknownFailure;
    }
}

QString SystemFailureReason(const FileError &Error, const FileReasonTexts &T)
{
    // A system error number, when there is one, is used before Qt's code.
    if (Error.ErrorNumber != 0) {
        if (const QString *Known = SystemReasonOf(Error.ErrorNumber, T))
            return *Known;
        // A number with no words of its own is shown as the number, followed by Error.Reason as
        // the detail.
        return T.WithDetail.arg(T.SystemError.arg(Error.ErrorNumber), Error.Reason);
    }
    // Here there is no system number, so Qt's device error code gives the sentence.
    const QString &Reason = DeviceReasonOf(Error.DeviceError, Error.Op, T);
    // Qt says "Unknown error" when it knows no more than that something failed.
    if (Error.Reason.isEmpty() || Error.Reason == QLatin1String("Unknown error"))
        return Reason;
    // Qt's own text follows as a detail only when it says more than the sentence chosen.
    return T.WithDetail.arg(Reason, Error.Reason);
}

} // namespace

QString FileFailureReason(const FileError &Error, const LanguageTexts &Texts)
{
    const FileReasonTexts &T = Texts.FileReasons;
    using P = FileError::Problem;
    // Each kind of problem maps to exactly one sentence; only System, FolderNotMade and
    // ArchiveNotMade look at the system's or the archive library's own data.
    switch (Error.Kind) {
    case P::System: return SystemFailureReason(Error, T);
    case P::NotRegularFile: return Texts.NotRegularFileReason;
    case P::NotText: return Texts.NotTextFileReason;
    case P::KeptChangedFile: return Texts.ChangedFileKeptReason;
    case P::NoFileName: return T.NoFileName;
    case P::FolderNotMade: {
        // The system's cause, when it gave one, says more than that the folder is not there.
        const QString *Known = SystemReasonOf(Error.ErrorNumber, T);
        // ErrorNumber 0 or a number with no words gives the general sentence that the folder was
        // not made.
        return Known ? *Known : T.FolderNotMade;
    }
    case P::NoDiaryFile: return T.NoDiaryFile;
    // Error.Argument is filled into the sentence's placeholder.
    case P::OriginalBytesNotKept: return T.OriginalBytesNotKept.arg(Error.Argument);
    case P::NotInCopy: return T.NotInCopy;
    case P::OutsideFolder: return T.OutsideFolder;
    case P::IsLink: return T.IsLink;
    case P::LinkInPlace: return T.LinkInPlace;
    // The archive library's reason is always appended as the detail, even when it is empty.
    case P::ArchiveNotMade: return T.WithDetail.arg(T.ArchiveNotMade, Error.Reason);
    case P::InsideMovedFolder: return T.InsideMovedFolder;
    case P::LinkNotMade: return T.LinkNotMade;
    case P::CopyDiffers: return T.CopyDiffers;
    case P::PlaceTaken: return T.PlaceTaken;
    }
    // Reached only by a Kind value that none of the cases above names.
    return T.UnknownFailure;
}

QString FileErrorText(const FileError &Error, const LanguageTexts &T)
{
    // The operation picks the sentence; the file name fills its first placeholder and the reason
    // its second.
    const QString &Text = Error.Op == FileError::Operation::Read ? T.CannotReadFile : T.CannotWriteFile;
    return Text.arg(Error.FileName, FileFailureReason(Error, T));
}

void ShowFileError(QWidget *Parent, const FileError &Error, const LanguageTexts &Texts)
{
    // Every other kind of problem opens an error box.
    if (Error.Kind != FileError::Problem::KeptChangedFile)
        Dialogs::ShowError(Parent, FileErrorText(Error, Texts));
}

} // namespace Fodrina
