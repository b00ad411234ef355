// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/display_format.h"

#include "i18n/texts.h"
#include "model/languages.h"

namespace Fodrina {

int LanguageOfTexts(const LanguageTexts &Texts)
{
    // Compares addresses with the tables TextsFor keeps for the program's life, so only a
    // reference into one of them matches. A copy of a table gives 0 even when its texts are equal.
    for (const int Language : {English, Russian, Lithuanian})
        if (TextsFor(Language) == &Texts)
            return Language;
    return 0;
}

NumberStyle NumberStyleOf(int Language)
{
    // An unknown language gets the default NumberStyle, the plain form.
    if (!LanguageOf(Language))
        return {};
    // The decimal mark of the language's locale: a comma in Russian and Lithuanian.
    const QString Mark = LocaleOf(Language).decimalPoint();
    // A decimal mark longer than one character falls back to a point.
    return {Mark.size() == 1 ? Mark.front() : QChar(u'.'), QString(DigitGroupSeparator)};
}

QString DisplayNumber(int Language, double Value, int Decimals)
{
    return StyledNumber(Value, Decimals, NumberStyleOf(Language));
}

QString DisplayFigure(int Language, QStringView PlainText)
{
    return StyledNumberText(PlainText, NumberStyleOf(Language));
}

QString DisplayPercent(int Language, double Value, int Decimals)
{
    const LanguageTexts *Texts = TextsFor(Language);
    // Any space before the sign comes from the translated PercentSign. Without a table for the
    // language, a bare % follows the number.
    return DisplayNumber(Language, Value, Decimals) + (Texts ? Texts->Everyday.PercentSign : QStringLiteral("%"));
}

QLocale DateLocaleOf(int Language)
{
    return CollationLocale(Language);
}

QString DateFormatOf(int Language, DateForm Form)
{
    const LanguageInfo *Info = LanguageOf(Language);
    const bool YearFirst = Info && Info->DatesYearFirst;
    switch (Form) {
    case DateForm::LongWithWeekday:
        // Only this form takes a translated format. Without a table it falls back to the locale's
        // long format, as Long does.
        if (const LanguageTexts *Texts = TextsFor(Language))
            return Texts->Diary.DateFormat;
        return DateLocaleOf(Language).dateFormat(QLocale::LongFormat);
    case DateForm::Long: return DateLocaleOf(Language).dateFormat(QLocale::LongFormat);
    case DateForm::Day: return YearFirst ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("d MMM yyyy");
    case DateForm::AxisDay: return YearFirst ? QStringLiteral("MM-dd") : QStringLiteral("d MMM");
    case DateForm::AxisMonth: return YearFirst ? QStringLiteral("yyyy-MM") : QStringLiteral("MMM yyyy");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("yyyy-MM-dd");
}

QString DisplayDate(int Language, QDate Day, DateForm Form)
{
    return DateLocaleOf(Language).toString(Day, DateFormatOf(Language, Form));
}

} // namespace Fodrina
