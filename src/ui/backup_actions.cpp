// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backup_actions.h"

#include "i18n/texts.h"
#include "ui/dialogs.h"
#include "ui/file_error_report.h"

#include <QDateTime>
#include <QDir>

namespace Fodrina {

namespace {

// Both the save and the open dialog select files by this mask; the user sees only the description
// beside it.
const QString ArchiveMask = QStringLiteral("*.zip");

QString Stamp()
{
    // The stamp is taken to the second, so restores a second or more apart keep their copies under
    // different names.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

// The files of the two folders as one archive, written atomically. Throws FileError.
qsizetype WriteCopy(const QString &FileName, const BackupFolders &Folders)
{
    // The files are gathered once, so the count returned below is the number of files that went
    // into the archive.
    const std::vector<ArchiveFile> Files = CollectBackupFiles(Folders);
    QByteArray Bytes;
    try {
        Bytes = MakeArchive(Files);
    } catch (const std::runtime_error &Error) {
        throw FileError(FileError::Operation::Write, FileName, QString::fromUtf8(Error.what()),
                        FileError::Problem::ArchiveNotMade);
    }
    // The file is written only after the whole archive exists in memory, so a failed build leaves
    // any file of that name untouched.
    WriteFileAtomically(FileName, Bytes);
    return qsizetype(Files.size());
}

// Builds the refusal message. For unsafe entries it lists each refused entry with its reason, then
// a line for those not listed; the other kinds have one sentence each. Any detail follows in
// parentheses.
QString RefusalText(const ArchiveError &Error, const LanguageTexts &T)
{
    QString Why;
    switch (Error.Kind) {
    case ArchiveError::Problem::UnsafeEntries: {
        QStringList Lines{T.CopyUnsafe};
        for (const RefusedEntry &Entry : Error.Refused)
            Lines.append(Entry.Name + QStringLiteral(": ") + T.CopyEntries.Problems[std::size_t(Entry.Why)]);
        if (Error.MoreRefused > 0)
            Lines.append(T.CopyEntries.More(Error.MoreRefused));
        Why = Lines.join(u'\n');
        break;
    }
    case ArchiveError::Problem::TooLarge: Why = T.CopyTooLarge; break;
    case ArchiveError::Problem::NotACopy: Why = T.CopyNotACopy; break;
    case ArchiveError::Problem::Unreadable:
    case ArchiveError::Problem::Damaged: Why = T.CopyDamaged; break;
    }
    // The detail goes on a line of its own after the reason, e.g. "\n(…)".
    if (!Error.Detail.isEmpty())
        Why += QStringLiteral("\n(") + Error.Detail + u')';
    return T.CopyRefused.arg(QDir::toNativeSeparators(Error.FileName), Why);
}

} // namespace

void SaveCopyOfAllFiles(QWidget *Parent, const BackupFolders &Folders, const LanguageTexts &T)
{
    const QString FileName =
        Dialogs::GetSaveFileName(Parent, T.CopyFileDescription, ArchiveMask, QStringLiteral("zip"));
    if (FileName.isEmpty())
        return;
    qsizetype Count = 0;
    // The saved message, with the path and the number of files, appears only when ReportFileError
    // gives true for the write.
    if (ReportFileError(Parent, T, [&] { Count = WriteCopy(FileName, Folders); }))
        Dialogs::ShowMessage(Parent, T.CopySaved.arg(QDir::toNativeSeparators(FileName)).arg(Count));
}

bool RestoreFromCopy(QWidget *Parent, const BackupFolders &Folders, const LanguageTexts &T,
                     const std::function<bool()> &WriteNow)
{
    const QString FileName = Dialogs::GetOpenFileName(Parent, T.CopyFileDescription, ArchiveMask);
    if (FileName.isEmpty())
        return false;
    std::vector<ArchiveFile> Files;
    try {
        // The archive is read and checked before anything is asked, so a refused or unreadable one
        // is reported and the function gives false with no file changed.
        Files = ReadArchiveFile(FileName);
    } catch (const ArchiveError &Error) {
        Dialogs::ShowError(Parent, RefusalText(Error, T));
        return false;
    } catch (const FileError &Error) {
        ShowFileError(Parent, Error, T);
        return false;
    }
    // cleanPath folds a doubled separator, for instance when UserFolder already ends in '/'. The
    // name carries the stamp, so earlier before-restore copies are not overwritten.
    const QString Kept = QDir::cleanPath(Folders.UserFolder + u'/' + QLatin1StringView(CopiesFolderName) +
                                         QStringLiteral("/before-restore-") + Stamp() + QStringLiteral(".zip"));
    // The question names the archive, how many files it holds and where the present files will be
    // kept. This is why Kept is worked out before asking.
    if (!Dialogs::Confirm(Parent, T.RestoreQuestion.arg(QDir::toNativeSeparators(FileName))
                                      .arg(Files.size())
                                      .arg(QDir::toNativeSeparators(Kept))))
        return false;
    // WriteNow runs only after the user agreed, and its false ends the restore before anything on
    // disk changes.
    if (!WriteNow())
        return false;
    // Nothing is lost: the files as they are now go into a copy of their own before any is replaced.
    if (!ReportFileError(Parent, T, [&] {
            // The copies folder may not exist yet, and the copy is written into it.
            MakeFolder(QFileInfo(Kept).path());
            WriteCopy(Kept, Folders);
        }))
        return false;
    // If putting the files back fails, the copy at Kept still holds the files as they were.
    if (!ReportFileError(Parent, T, [&] { PutBackFiles(Files, Folders); })) {
        // Some files may be back and some not: the window must not write its own over them either.
        return true;
    }
    Dialogs::ShowMessage(Parent, T.RestoreDone.arg(QDir::toNativeSeparators(Kept)));
    return true;
}

} // namespace Fodrina
