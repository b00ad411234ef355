// SPDX-License-Identifier: GPL-3.0-or-later
// Figures and dates as each language shows them: the decimal comma of Russian and Lithuanian, digit
// groups from five digits on, the per cent sign, Lithuanian dates year first; and the plain form of
// the files, which none of this may touch.

#include "i18n/display_format.h"
#include "i18n/texts.h"

#include <QTest>
#include <limits>

using namespace Fodrina;
using namespace Qt::StringLiterals;

// Registers DateForm with the meta-type system so that it can be a QTest data column and be read
// back with QFETCH. Languages travel as plain int columns, which need no such step.
Q_DECLARE_METATYPE(Fodrina::DateForm)

class TestDisplayFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls each _data slot to fill a row table before its partner slot runs, then runs the
    // partner once per row. A failure is reported under the name of the row that caused it.
    void number_asEachLanguageWritesIt_data();
    void number_asEachLanguageWritesIt();
    void figureText_keepsWhatIsNoNumber_data();
    void figureText_keepsWhatIsNoNumber();
    void percent_takesTheLanguagesSign();
    void date_asEachLanguageWritesIt_data();
    void date_asEachLanguageWritesIt();
    void plainStyle_isTheFileForm();
    void languageOfTexts_knowsTheThreeTables();
};

namespace {
const QString G = QString(QChar(0x202F)); // the narrow no-break space between digit groups
}

void TestDisplayFormat::number_asEachLanguageWritesIt_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<double>("Value");
    QTest::addColumn<int>("Decimals");
    QTest::addColumn<QString>("Text");
    // Rounded to one place, 81.55 shows as 81.6. The Russian and Lithuanian rows differ from the
    // English one only in the decimal mark.
    QTest::newRow("en trend") << int(English) << 81.55 << 1 << u"81.6"_s;
    QTest::newRow("ru trend") << int(Russian) << 81.55 << 1 << u"81,6"_s;
    QTest::newRow("lt trend") << int(Lithuanian) << 81.55 << 1 << u"81,6"_s;
    // Decimals is an upper limit, not a fixed width: 1.55 asked for three places comes out as
    // 1,55, with no trailing zero.
    QTest::newRow("ru factor") << int(Russian) << 1.55 << 3 << u"1,55"_s;
    QTest::newRow("lt grams") << int(Lithuanian) << 82.184 << 2 << u"82,18"_s;
    // At one place 81.96 rounds to 82.0. The zero place is dropped, and the comma goes with it.
    QTest::newRow("ru whole drops the comma") << int(Russian) << 81.96 << 1 << u"82"_s;
    // Grouping begins at five integer digits, so 1234 and the rounded 9999.4 stay in one piece.
    QTest::newRow("en four digits stay whole") << int(English) << 1234.0 << 0 << u"1234"_s;
    QTest::newRow("ru four digits stay whole") << int(Russian) << 9999.4 << 0 << u"9999"_s;
    QTest::newRow("en five digits grouped") << int(English) << 12345.0 << 0 << u"12"_s + G + u"345"_s;
    QTest::newRow("ru five digits and decimals") << int(Russian) << 12345.67 << 1 << u"12"_s + G + u"345,7"_s;
    // The minus sign stays in front of the first group, so -1234567 splits into 1, 234 and 567.
    QTest::newRow("lt seven digits") << int(Lithuanian) << -1234567.0 << 0 << u"-1"_s + G + u"234"_s + G + u"567"_s;
    // At two places, 0.125 is an exact tie and comes out as 0,12, the even neighbour.
    QTest::newRow("ru rounds half to even") << int(Russian) << 0.125 << 2 << u"0,12"_s;
    // A value that is not a number is shown as 0, not as a NaN text.
    QTest::newRow("lt not a number") << int(Lithuanian) << std::numeric_limits<double>::quiet_NaN() << 1 << u"0"_s;
    // Language 9 matches none of the three tables and gets the plain form: a point and no groups.
    QTest::newRow("other language: plain") << 9 << 12345.5 << 1 << u"12345.5"_s;
}

void TestDisplayFormat::number_asEachLanguageWritesIt()
{
    QFETCH(int, Language);
    QFETCH(double, Value);
    QFETCH(int, Decimals);
    QFETCH(QString, Text);
    QCOMPARE(DisplayNumber(Language, Value, Decimals), Text);
}

// DisplayFigure takes a figure already written in the plain file form and rewrites it for a
// language. Any text that does not read as one number is returned as it came.
void TestDisplayFormat::figureText_keepsWhatIsNoNumber_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Plain");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("ru cell figure") << int(Russian) << u"172.5"_s << u"172,5"_s;
    // In the exponent form only the point changes; the E and the signed exponent stay.
    QTest::newRow("lt exponent") << int(Lithuanian) << u"1.5E-6"_s << u"1,5E-6"_s;
    QTest::newRow("en large total") << int(English) << u"104000"_s << u"104"_s + G + u"000"_s;
    // A mix of digits, blanks and units is not a single figure, so it stays as it is. The empty
    // text and a text with two points stay unchanged too.
    QTest::newRow("ru text stays") << int(Russian) << u"1 kg 250 g"_s << u"1 kg 250 g"_s;
    QTest::newRow("ru empty stays") << int(Russian) << QString() << QString();
    QTest::newRow("lt two points stay") << int(Lithuanian) << u"1.2.3"_s << u"1.2.3"_s;
}

void TestDisplayFormat::figureText_keepsWhatIsNoNumber()
{
    QFETCH(int, Language);
    QFETCH(QString, Plain);
    QFETCH(QString, Shown);
    QCOMPARE(DisplayFigure(Language, Plain), Shown);
}

void TestDisplayFormat::percent_takesTheLanguagesSign()
{
    // The sign, and any blank before it, come from the language's own table. The two-argument call
    // rounds 55.5 to the whole 56.
    for (const int Language : {English, Russian, Lithuanian})
        QCOMPARE(DisplayPercent(Language, 55.5), u"56"_s + TextsFor(Language)->Everyday.PercentSign);
    // At one place the tie 12.25 gives 12.2 in both languages. Russian puts a blank before the
    // sign; English does not.
    QCOMPARE(DisplayPercent(Russian, 12.25, 1), u"12,2 %"_s);
    QCOMPARE(DisplayPercent(English, 12.25, 1), u"12.2%"_s);
}

void TestDisplayFormat::date_asEachLanguageWritesIt_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<DateForm>("Form");
    QTest::addColumn<QString>("Text");
    // Every row formats the same fixed day. Lithuanian writes it year first in figures only; the
    // other two use a month name.
    QTest::newRow("en day") << int(English) << DateForm::Day << u"17 Dec 2026"_s;
    QTest::newRow("ru day") << int(Russian) << DateForm::Day << u"17 дек. 2026"_s;
    QTest::newRow("lt day") << int(Lithuanian) << DateForm::Day << u"2026-12-17"_s;
    QTest::newRow("en axis") << int(English) << DateForm::AxisDay << u"17 Dec"_s;
    // The axis forms shorten the date: AxisDay drops the year and AxisMonth drops the day.
    QTest::newRow("lt axis") << int(Lithuanian) << DateForm::AxisDay << u"12-17"_s;
    QTest::newRow("en axis month") << int(English) << DateForm::AxisMonth << u"Dec 2026"_s;
    QTest::newRow("lt axis month") << int(Lithuanian) << DateForm::AxisMonth << u"2026-12"_s;
    QTest::newRow("en with weekday") << int(English) << DateForm::LongWithWeekday << u"Thursday, 17 December 2026"_s;
    QTest::newRow("ru with weekday") << int(Russian) << DateForm::LongWithWeekday << u"четверг, 17 декабря 2026 г."_s;
    QTest::newRow("lt with weekday") << int(Lithuanian) << DateForm::LongWithWeekday
                                     << u"2026 m. gruodžio 17 d., ketvirtadienis"_s;
    // For Lithuanian, Long gives the same text as LongWithWeekday, weekday included.
    QTest::newRow("lt long") << int(Lithuanian) << DateForm::Long << u"2026 m. gruodžio 17 d., ketvirtadienis"_s;
}

void TestDisplayFormat::date_asEachLanguageWritesIt()
{
    QFETCH(int, Language);
    QFETCH(DateForm, Form);
    QFETCH(QString, Text);
    QCOMPARE(DisplayDate(Language, QDate(2026, 12, 17), Form), Text);
}

// The default style is the form of the files and edits: whatever the window shows, a file written
// with it keeps the point and no grouping.
void TestDisplayFormat::plainStyle_isTheFileForm()
{
    // For each value, including the very small 1e-7 and the very large 2e15, the default
    // NumberStyle must hand FloatToText's text back unchanged.
    for (const double Value : {81.55, 12345.678, -0.5, 1e-7, 2e15})
        QCOMPARE(StyledNumberText(FloatToText(Value), NumberStyle{}), FloatToText(Value));
    // With the default style, 12345.678 at two places becomes 12345.68, with a point and no
    // groups.
    QCOMPARE(StyledNumber(12345.678, 2, NumberStyle{}), u"12345.68"_s);
}

void TestDisplayFormat::languageOfTexts_knowsTheThreeTables()
{
    for (const int Language : {English, Russian, Lithuanian})
        QCOMPARE(LanguageOfTexts(*TextsFor(Language)), Language);
    const LanguageTexts Copy = *TextsFor(Russian);
    // The copy holds the same texts but is a different object, and LanguageOfTexts gives 0 for it.
    // So the answer depends on which table object is passed, not on its wording.
    QCOMPARE(LanguageOfTexts(Copy), 0);
}

// Runs the tests under a core application with no window system. The moc include below is needed
// because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "test_display_format.moc"
