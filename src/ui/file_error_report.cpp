// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_error_report.h"

#include "ui/dialogs.h"

namespace Fodrina {

QString FileErrorText(const FileError &Error, const LanguageTexts &T)
{
    const QString &Text = Error.Op == FileError::Operation::Read ? T.CannotReadFile : T.CannotWriteFile;
    switch (Error.Kind) {
    case FileError::Problem::NotRegularFile: return Text.arg(Error.FileName, T.NotRegularFileReason);
    case FileError::Problem::NotText: return Text.arg(Error.FileName, T.NotTextFileReason);
    case FileError::Problem::KeptChangedFile: return Text.arg(Error.FileName, T.ChangedFileKeptReason);
    case FileError::Problem::System: break;
    }
    return Text.arg(Error.FileName, Error.Reason);
}

void ShowFileError(QWidget *Parent, const FileError &Error, const LanguageTexts &Texts)
{
    if (Error.Kind != FileError::Problem::KeptChangedFile)
        Dialogs::ShowError(Parent, FileErrorText(Error, Texts));
}

} // namespace Fodrina
