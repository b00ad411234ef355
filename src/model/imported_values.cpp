// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/imported_values.h"

#include "model/number_text.h"

#include <QRegularExpression>
#include <cmath>

namespace Fodrina {

namespace {

// The blanks taken as thousands separators: space, no-break space (U+00A0), narrow no-break space
// (U+202F) and the apostrophe.
bool IsGroupSeparatorBlank(QChar C)
{
    return C == u' ' || C == u'\u00A0' || C == u'\u202F' || C == u'\'';
}

// Every group after the first of Text split at Separator has exactly three digits, the first one
// to three.
bool GroupsOfThree(const QString &Text, QChar Separator)
{
    // Only the group lengths are checked. "1,234,567" splits into "1", "234", "567" and passes.
    // "1234,567" fails on its four-digit first group, and a text without the separator gives a
    // single group and fails.
    const QStringList Groups = Text.split(Separator);
    if (Groups.size() < 2 || Groups.front().isEmpty() || Groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < Groups.size(); ++i)
        if (Groups[i].size() != 3)
            return false;
    return true;
}

// The three numbers in written order, with the digit counts of the first and third, which tell
// where the year stands and whether it has two digits.
struct DateParts
{
    int First = 0, Second = 0, Third = 0;
    int FirstDigits = 0, ThirdDigits = 0;
    QChar Separator;
};

std::optional<DateParts> PartsOf(QStringView Text)
{
    // The \2 forces both separators to match, so "2024-01/05" is no date. A trailing point
    // ("5.1.2024.") and anything after a blank or "T" ("2024-01-05T10:00") are allowed.
    static const QRegularExpression Pattern(
        QStringLiteral(R"(^\s*(\d{1,4})([-/.])(\d{1,2})\2(\d{1,4})\.?(?:[ T].*)?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch Match = Pattern.match(Text);
    if (!Match.hasMatch())
        return std::nullopt;
    DateParts Parts;
    Parts.First = Match.capturedView(1).toInt();
    Parts.FirstDigits = int(Match.capturedLength(1));
    Parts.Separator = Match.capturedView(2).front();
    Parts.Second = Match.capturedView(3).toInt();
    Parts.Third = Match.capturedView(4).toInt();
    Parts.ThirdDigits = int(Match.capturedLength(4));
    return Parts;
}

// "2024/01/05" has a four-digit first part, so it is read year first and neither casts nor needs a
// day/month vote.
bool IsSlashDate(const DateParts &Parts)
{
    return Parts.Separator == u'/' && Parts.FirstDigits <= 2;
}

// "24" gives 2024, "69" gives 2069 and "70" gives 1970; three or four digits are kept as written.
int FullYear(int Year, int Digits)
{
    if (Digits > 2)
        return Year;
    return Year < 70 ? 2000 + Year : 1900 + Year;
}

} // namespace

// Grouping blanks are dropped first, then the sign. Then the comma and point are sorted into
// decimal and grouping separators, and the text is rewritten with at most one point before it goes
// to TextToFloat.
std::optional<double> ImportedNumber(QStringView Text, bool DecimalComma)
{
    QString Plain;
    Plain.reserve(Text.size());
    const QStringView Trimmed = Text.trimmed();
    for (qsizetype i = 0; i < Trimmed.size(); ++i) {
        const QChar C = Trimmed[i];
        // A blank between digits groups them; any other blank makes it no number.
        if (IsGroupSeparatorBlank(C)) {
            // "1 000" gives "1000"; "- 5" or "1 k" make no number.
            if (i == 0 || i + 1 == Trimmed.size() || !Trimmed[i - 1].isDigit() || !Trimmed[i + 1].isDigit())
                return std::nullopt;
            continue;
        }
        Plain += C;
    }
    if (Plain.isEmpty())
        return std::nullopt;
    QString Sign;
    // The sign comes off before the group checks: "-123,456" would otherwise have a four-character
    // first group and fail.
    if (Plain.front() == u'-' || Plain.front() == u'+') {
        Sign = Plain.front();
        Plain.remove(0, 1);
    }
    const qsizetype LastComma = Plain.lastIndexOf(u','), LastPoint = Plain.lastIndexOf(u'.');
    // "1.234,56" makes the comma decimal with At 5. "1.234" groups cleanly, giving "1234.56".
    // "1,2.3" fails because its group "2" is not three digits long.
    if (LastComma >= 0 && LastPoint >= 0) {
        const QChar Decimal = LastComma > LastPoint ? u',' : u'.';
        const QChar Group = Decimal == u',' ? u'.' : u',';
        const qsizetype At = std::max(LastComma, LastPoint);
        if (Plain.count(Decimal) != 1 || !GroupsOfThree(Plain.first(At), Group))
            return std::nullopt;
        Plain = Plain.first(At).remove(Group) + u'.' + Plain.sliced(At + 1);
    } else if (LastComma >= 0) {
        // Several commas are always grouping ("1,234,567"). A single comma is grouping only
        // without DecimalComma and when it groups in threes ("1,000" gives 1000); otherwise it is
        // decimal ("0,5" gives 0.5).
        if (Plain.count(u',') > 1 || (!DecimalComma && GroupsOfThree(Plain, u','))) {
            if (!GroupsOfThree(Plain, u','))
                return std::nullopt;
            Plain.remove(u',');
        } else {
            Plain.replace(u',', u'.');
        }
    } else if (LastPoint >= 0 && Plain.count(u'.') > 1) {
        if (!GroupsOfThree(Plain, u'.'))
            return std::nullopt;
        Plain.remove(u'.');
    }
    // NaN is passed as the fallback, and any NaN result gives nothing.
    const double Value = TextToFloat(Sign + Plain, std::nan(""));
    if (std::isnan(Value))
        return std::nullopt;
    return Value;
}

// Every number-and-unit match is converted to grams and added: "1 kg 250 g" gives 1000 + 250 =
// 1250. The lookahead stops a unit inside a word, so "2 glasses" has no mass.
std::optional<double> GramsOfAmount(QStringView Amount)
{
    static const QRegularExpression Mass(
        QStringLiteral(
            R"((\d+(?:[.,]\d+)?)\s*(kg|kilograms?|g|gr|grams?|oz|ounces?|lbs?|pounds?|ml|кг|г|гр|грамм[а-я]*|мл)(?![\p{L}\p{N}]))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const qsizetype Dash = Amount.lastIndexOf(QStringLiteral(" - "));
    const QStringView Looked = Dash >= 0 ? Amount.sliced(Dash + 3) : Amount;
    double Grams = 0;
    bool Found = false;
    for (QRegularExpressionMatchIterator It = Mass.globalMatch(Looked); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        // The decimal comma is always on here, so "1,5 kg" is 1500 g and "1,500 g" is 1.5 g.
        const std::optional<double> Number = ImportedNumber(Match.capturedView(1), true);
        if (!Number)
            continue;
        const QString Unit = Match.captured(2).toLower();
        double Factor = 1;
        // Units starting with "k" or "кг" multiply by 1000, ounces and pounds use their gram
        // factors, and every other unit (g, ml, г, мл, грамм…) counts as 1.
        if (Unit.startsWith(u'k') || Unit == QStringLiteral(u"кг"))
            Factor = 1000;
        else if (Unit.startsWith(QStringLiteral("oz")) || Unit.startsWith(QStringLiteral("ounce")))
            Factor = 28.349523125;
        else if (Unit.startsWith(QStringLiteral("lb")) || Unit.startsWith(QStringLiteral("pound")))
            Factor = 453.59237;
        Grams += *Number * Factor;
        Found = true;
    }
    if (!Found)
        return std::nullopt;
    return Grams;
}

// "25/12/2024" sets DayFirst and "12/25/2024" sets MonthFirst. "13/14/2024" sets neither, and
// seeing both votes gives Unknown.
SlashDateOrder SlashDateOrderOf(const QStringList &Texts)
{
    bool DayFirst = false, MonthFirst = false;
    for (const QString &Text : Texts) {
        const std::optional<DateParts> Parts = PartsOf(Text);
        if (!Parts || !IsSlashDate(*Parts))
            continue;
        DayFirst = DayFirst || (Parts->First > 12 && Parts->Second <= 12);
        MonthFirst = MonthFirst || (Parts->Second > 12 && Parts->First <= 12);
    }
    if (DayFirst == MonthFirst)
        return SlashDateOrder::Unknown;
    return DayFirst ? SlashDateOrder::DayFirst : SlashDateOrder::MonthFirst;
}

// "05/01/2024" is returned. "05/05/2024" reads the same either way and is skipped.
QString AmbiguousSlashDate(const QStringList &Texts, SlashDateOrder Order)
{
    if (Order != SlashDateOrder::Unknown)
        return {};
    for (const QString &Text : Texts) {
        const std::optional<DateParts> Parts = PartsOf(Text);
        if (Parts && IsSlashDate(*Parts) && Parts->First <= 12 && Parts->Second <= 12 && Parts->First != Parts->Second)
            return Text.trimmed();
    }
    return {};
}

// A four-digit first part means year-month-day. Otherwise the year comes last: "/" is read month
// first unless DayFirst, and "-" or "." day first. Out-of-range parts ("31/02/2024") give QDate's
// invalid date.
QDate ImportedDate(QStringView Text, SlashDateOrder Order)
{
    const std::optional<DateParts> Parts = PartsOf(Text);
    if (!Parts)
        return {};
    if (Parts->FirstDigits == 4)
        return Parts->ThirdDigits <= 2 ? QDate(Parts->First, Parts->Second, Parts->Third) : QDate();
    if (Parts->FirstDigits == 3 || Parts->ThirdDigits == 3)
        return {};
    const int Year = FullYear(Parts->Third, Parts->ThirdDigits);
    if (Parts->Separator == u'/' && Order != SlashDateOrder::DayFirst)
        return QDate(Year, Parts->First, Parts->Second);
    return QDate(Year, Parts->Second, Parts->First);
}

} // namespace Fodrina
