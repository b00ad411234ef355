// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages of the interface, in the order of the language list. What differs by language beyond
// its texts is here: a new language is one entry below and its translation file
// translations/fodrina_<FileCode>.ts (its texts, and Qt's own where Qt ships none).

#include <QLocale>
#include <QString>
#include <span>

namespace Fodrina {

struct LanguageInfo
{
    int Code;             // the number the settings file keeps: 1 English, 2 Russian, 3 Lithuanian
    const char *FileCode; // "ru": its translation is translations/fodrina_ru.ts
    const char *Name;     // UTF-8, as the language list shows it, in the language itself
    QLocale::Language Language;
    QLocale::Territory Territory; // with Language: numbers, dates and the order of names
    int LegacyCodePage;           // the Windows code page older editors save its files in
    bool DatesYearFirst;          // short dates as 2026-12-17 and 12-18, not 17 Dec 2026 and 17 Dec
};

// Every language, in the order of the language list (item i is the language of code i + 1).
std::span<const LanguageInfo> Languages();

// The entry of Code, or nullptr for a code no language has.
const LanguageInfo *LanguageOf(int Code);

// The locale of Code: its numbers, dates and collation (English's for a code no language has).
QLocale LocaleOf(int Code);

} // namespace Fodrina
