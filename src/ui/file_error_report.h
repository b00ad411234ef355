// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed file operation told to the user: the file's name and why, in the language of the texts
// given. Every page reports its file errors through these, so no exception reaches the event loop.

#include "i18n/texts.h"
#include "storage/text_file.h"

class QWidget;

namespace Fodrina {

// Why Error happened, in the language of Texts: the one place a cause (the program's own, the
// system's error number, or Qt's error code) becomes a sentence. The system's, Qt's or the archive
// library's own words follow only as a detail in parentheses, where the cause alone says too little.
QString FileFailureReason(const FileError &Error, const LanguageTexts &Texts);
// CannotReadFile or CannotWriteFile with the file's name and FileFailureReason.
QString FileErrorText(const FileError &Error, const LanguageTexts &Texts);
// The user chose to keep another program's version: that needs no error box.
void ShowFileError(QWidget *Parent, const FileError &Error, const LanguageTexts &Texts);

// Runs a file operation; a FileError it throws is shown and gives false.
template <typename F> bool ReportFileError(QWidget *Parent, const LanguageTexts &Texts, F &&Operation)
{
    try {
        Operation();
        return true;
    } catch (const FileError &Error) {
        ShowFileError(Parent, Error, Texts);
        return false;
    }
}

} // namespace Fodrina
