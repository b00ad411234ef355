// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/languages.h"

#include <array>

namespace Fodrina {

namespace {

// The codes run 1, 2, 3 in list order, keeping the rule that item i has code i + 1.
constexpr std::array<LanguageInfo, 3> List{{
    {1, "en", "English", QLocale::English, QLocale::UnitedStates, 1252, false},
    {2, "ru", "Русский", QLocale::Russian, QLocale::Russia, 1251, false},
    {3, "lt", "Lietuvių", QLocale::Lithuanian, QLocale::Lithuania, 1257, true},
}};

} // namespace

std::span<const LanguageInfo> Languages()
{
    return List;
}

const LanguageInfo *LanguageOf(int Code)
{
    for (const LanguageInfo &Language : List)
        if (Language.Code == Code)
            return &Language;
    return nullptr;
}

QLocale LocaleOf(int Code)
{
    const LanguageInfo *Language = LanguageOf(Code);
    // A code no entry has falls back to the first entry's locale.
    return Language ? QLocale(Language->Language, Language->Territory) : QLocale(List[0].Language, List[0].Territory);
}

} // namespace Fodrina
