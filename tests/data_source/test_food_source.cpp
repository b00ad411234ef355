// SPDX-License-Identifier: GPL-3.0-or-later
// Checks data/foods.csv, the source of the three shipped product tables: its format, and that
// every food's four values and household measure equal the USDA SR21 record it names (when the
// USDA file is at hand).

#include "model/nutrients.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QTest>

namespace {

// The exact first line foods.csv must start with; fileStartsWithTheExactHeader compares it whole,
// and lineProblem takes a column's caption from it by index (section 2 gives "russian") so that
// its messages name the column.
const QString kHeader = QStringLiteral("ndb_no;english;russian;lithuanian;kcal;protein;fat;carbohydrate;"
                                       "measure_grams;measure_field;measure_usda;"
                                       "measure_english;measure_russian;measure_lithuanian");
// Equals the fourteen captions of kHeader; a data line split on ';' must give exactly this many
// fields, empty ones included.
constexpr int kFieldCount = 14;
constexpr int kFirstName = 1; // english, russian, lithuanian follow in this order
// Protein, fat and carbohydrate sit at kKcal + 1 to kKcal + 3 (5 to 7), which is how lineProblem
// and valuesEqualTheirUsdaRecords index them.
constexpr int kKcal = 4;
// The six measure columns run from here to the end (8 to 13), so kFieldCount - kMeasureGrams is 6,
// the count measureProblem demands once any of them is filled.
constexpr int kMeasureGrams = 8;
constexpr int kMeasureField = 9;      // 1 or 2: GmWt_1/GmWt_Desc1 or GmWt_2/GmWt_Desc2
constexpr int kMeasureUsda = 10;      // the GmWt_Desc text of that field
constexpr int kFirstMeasureName = 11; // english, russian, lithuanian
// A lower bound on data lines that tableHasEnoughFoods enforces; a shortened file would still pass
// every per-line check.
constexpr int kMinimumFoods = 1000;
// The foods that have a household measure, as data/README.md states.
constexpr int kFoodsWithMeasure = 812;

// Returns what is wrong with the household measure columns of one line: all empty, or all filled
// with grams above 0, the SR21 field 1 or 2, its description and the three names.
QString measureProblem(const QStringList &fields)
{
    // Digits with an optional point and more digits: "46.00" passes, "50,00" and "-1" fail; "0.00"
    // passes the pattern but fails the test against 0 below.
    static const QRegularExpression gramsPattern(QStringLiteral("^\\d+(\\.\\d+)?$"));
    // Counts the non-empty measure columns so that a partly filled group can be told apart from
    // none at all.
    int filled = 0;
    for (int i = kMeasureGrams; i < kFieldCount; ++i) {
        if (!fields.at(i).isEmpty())
            ++filled;
    }
    // A food without a household measure leaves all six empty, which is well formed.
    if (filled == 0)
        return {};
    // Any partial fill is rejected: a measure whose Russian name is empty gives "has 5 of the 6
    // measure columns filled".
    if (filled != kFieldCount - kMeasureGrams)
        return QStringLiteral("has %1 of the %2 measure columns filled").arg(filled).arg(kFieldCount - kMeasureGrams);
    const QString &grams = fields.at(kMeasureGrams);
    if (!gramsPattern.match(grams).hasMatch() || grams.toDouble() <= 0.0)
        return QStringLiteral("measure_grams '%1' is not a number above 0 with a decimal point").arg(grams);
    const QString &field = fields.at(kMeasureField);
    // Compared as text, so only "1" or "2" exactly; the digit picks which of the two USDA measures
    // measuresEqualTheirUsdaRecords compares against.
    if (field != QLatin1String("1") && field != QLatin1String("2"))
        return QStringLiteral("measure_field '%1' is neither 1 nor 2").arg(field);
    // Only the three names from kFirstMeasureName on are checked for white space; the USDA
    // description at kMeasureUsda is left as SR21 writes it, double spaces included.
    for (int i = kFirstMeasureName; i < kFieldCount; ++i) {
        const QString &name = fields.at(i);
        if (name != name.simplified())
            return QStringLiteral("measure name '%1' has stray white space").arg(name);
    }
    return {};
}

// Returns what is wrong with one data line of foods.csv, or an empty string when it is well formed.
QString lineProblem(const QString &line)
{
    // Exactly five digits with leading zeros kept, which is also what lets
    // ndbNumbersAscendWithoutRepeats compare the numbers as text.
    static const QRegularExpression ndbPattern(QStringLiteral("^\\d{5}$"));
    // kcal must be a whole number written without a point: "52.0" is rejected.
    static const QRegularExpression wholePattern(QStringLiteral("^\\d+$"));
    // No sign, exponent or decimal comma; a value without a point, such as "0", still passes.
    static const QRegularExpression decimalPattern(QStringLiteral("^\\d+(\\.\\d+)?$"));
    static const QStringList valueNames = {QStringLiteral("protein"), QStringLiteral("fat"),
                                           QStringLiteral("carbohydrate")};

    // split keeps empty fields, so a line without a measure still has its six empty trailing
    // fields, and a ';' inside a name adds a field that the count check below catches.
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() != kFieldCount)
        return QStringLiteral("has %1 fields instead of %2").arg(fields.size()).arg(kFieldCount);
    if (!ndbPattern.match(fields.at(0)).hasMatch())
        return QStringLiteral("ndb_no '%1' is not five digits").arg(fields.at(0));
    // Columns 1 to 3, the three food names; the first failing check returns, so at most one
    // problem is reported per line.
    for (int i = kFirstName; i < kKcal; ++i) {
        const QString &name = fields.at(i);
        // trimmed() first, so a name of spaces alone is reported as empty rather than as stray
        // white space.
        if (name.trimmed().isEmpty())
            return QStringLiteral("%1 name is empty").arg(kHeader.section(QLatin1Char(';'), i, i));
        // simplified() strips both ends and collapses inner runs to one space, so any difference
        // means leading, trailing or repeated white space.
        if (name != name.simplified())
            return QStringLiteral("name '%1' has stray white space").arg(name);
    }
    if (!wholePattern.match(fields.at(kKcal)).hasMatch())
        return QStringLiteral("kcal '%1' is not a whole number").arg(fields.at(kKcal));
    // Index i walks protein, fat and carbohydrate at kKcal + 1 + i, with valueNames giving each
    // its caption for the message.
    for (int i = 0; i < valueNames.size(); ++i) {
        const QString &value = fields.at(kKcal + 1 + i);
        if (!decimalPattern.match(value).hasMatch())
            return QStringLiteral("%1 '%2' is not a number with a decimal point").arg(valueNames.at(i), value);
        // More than 100 g in 100 g cannot be; this catches a kcal figure typed into a gram column,
        // such as 138.1 under carbohydrate.
        if (value.toDouble() > 100.0)
            return QStringLiteral("%1 '%2' exceeds 100 g per 100 g").arg(valueNames.at(i), value);
    }
    // The measure columns are checked only once everything before them has passed.
    return measureProblem(fields);
}

// One USDA record: the four values and the two household measures foods.csv copies, as the text
// ABBREV.txt gives.
struct UsdaValues
{
    // Kept as the file's text so that tests can compare exact spelling; usdaNumber turns them into
    // numbers where a numeric comparison is wanted.
    QString kcal, protein, fat, carbohydrate;
    // Index 0 holds the first measure and 1 the second, so a foods.csv measure_field of n reads
    // index n - 1.
    QString measureGrams[2];       // GmWt_1, GmWt_2
    QString measureDescription[2]; // GmWt_Desc1, GmWt_Desc2
};

// Reads ABBREV.txt ('^'-separated, '~'-quoted text, CRLF): field 1 NDB_No, 4 Energ_Kcal, 5 Protein,
// 6 Lipid_Tot, 8 Carbohydrt, 47 GmWt_1, 48 GmWt_Desc1, 49 GmWt_2, 50 GmWt_Desc2 (counted from 1).
QHash<QString, UsdaValues> readUsda(const QString &path, QString *error)
{
    QHash<QString, UsdaValues> records;
    QFile file(path);
    // On failure the error is set and an empty hash returned; initTestCase keeps the error for the
    // USDA tests to report.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return records;
    }
    while (!file.atEnd()) {
        // Latin-1 maps every byte to a character, so the read cannot fail on encoding.
        QString line = QString::fromLatin1(file.readLine());
        // Strips the CR LF ending, however many of either trail the line.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('^'));
        // The highest index read is 49 (field 50), so a shorter line abandons the whole read with
        // an empty hash and an error quoting the line's first 60 characters.
        if (f.size() < 50) {
            *error = QStringLiteral("short line in %1: %2").arg(path, line.left(60));
            return {};
        }
        // Removes the '~' quotes only when both ends carry one; a numeric field is taken as it
        // stands.
        const auto text = [&f](int i) {
            QString value = f.at(i);
            if (value.size() >= 2 && value.startsWith(QLatin1Char('~')) && value.endsWith(QLatin1Char('~')))
                value = value.mid(1, value.size() - 2);
            return value;
        };
        // Zero-based indices of the fields counted from 1 above: 3 is field 4 Energ_Kcal, 46 and
        // 48 the two GmWt grams, 47 and 49 their descriptions; an empty field stays an empty
        // string.
        UsdaValues values{f.at(3), f.at(4), f.at(5), f.at(7), {f.at(46), f.at(48)}, {text(47), text(49)}};
        // Keyed by the unquoted NDB number, "~09003~" becoming "09003" as foods.csv writes it; a
        // repeated number replaces the earlier record.
        records.insert(text(0), values);
    }
    return records;
}

// USDA leaves a value empty where it has none; foods.csv writes 0 then.
double usdaNumber(const QString &text)
{
    // This makes a foods.csv "0" equal to an empty USDA field in valuesEqualTheirUsdaRecords.
    return text.isEmpty() ? 0.0 : text.toDouble();
}

} // namespace

// QTest runs these slots in the order declared, after initTestCase; that fills the members below,
// which every other test reads, and a failure there stops the run before any test.
class TestFoodSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void lineCheckRejectsMalformedLines_data();
    void lineCheckRejectsMalformedLines();
    void fileStartsWithTheExactHeader();
    void everyLineIsWellFormed();
    void ndbNumbersAscendWithoutRepeats();
    void tableHasEnoughFoods();
    void namesAreUniqueWithinEachLanguage_data();
    void namesAreUniqueWithinEachLanguage();
    void usdaReaderTakesTheDocumentedFields();
    void valuesEqualTheirUsdaRecords();
    void measuresEqualTheirUsdaRecords();
    void foodsWithMeasureAreCounted();
    void nutrientsFileListsEveryFoodInOrder();
    void nutrientsEqualTheirUsdaRecords();

private:
    QString m_header;
    // Index i here pairs with m_lineNumbers[i], so messages can name the file line.
    QStringList m_lines;      // data lines, header excluded
    QList<int> m_lineNumbers; // their line numbers in the file, for messages
    QString m_usdaPath;
    // The USDA file is optional: without it the tests that need it skip rather than fail.
    bool m_usdaPresent = false;
    // Set by readUsda; each USDA test checks it first, so a bad ABBREV.txt fails those tests
    // rather than initTestCase.
    QString m_usdaError;
    QHash<QString, UsdaValues> m_usda;
};

void TestFoodSource::initTestCase()
{
    // FOODS_CSV is a path the build defines.
    const QString path = QString::fromUtf8(FOODS_CSV);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("cannot read %1").arg(path)));
    // Keep a byte order mark as a character, so that the header check shows it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(file.readAll());
    // Invalid UTF-8 stops the whole run here.
    QVERIFY2(!decoder.hasError(), qPrintable(QStringLiteral("%1 is not valid UTF-8").arg(path)));

    // Split on LF alone; the empty piece after a final break is dropped, and trailing CRs are
    // stripped below so a CR LF file reads the same.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the final line break
    QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("%1 is empty").arg(path)));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    m_header = lines.takeFirst();
    for (int i = 0; i < lines.size(); ++i) {
        m_lines.append(lines.at(i));
        m_lineNumbers.append(i + 2);
    }

    m_usdaPath = QString::fromUtf8(USDA_ABBREV);
    m_usdaPresent = QFile::exists(m_usdaPath);
    // Read once here and shared by the three tests that compare with USDA.
    if (m_usdaPresent)
        m_usda = readUsda(m_usdaPath, &m_usdaError);
}

void TestFoodSource::lineCheckRejectsMalformedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wellFormed");

    // A food with no measure: eight values, then six empty fields, fourteen in all.
    QTest::newRow("valid") << QStringLiteral("09003;Apples, with skin;Яблоки;Obuoliai;52;0.26;0.17;13.81;;;;;;")
                           << true;
    // Whole numbers pass the decimal pattern of the gram columns too.
    QTest::newRow("valid, whole grams") << QStringLiteral("14555;Water;Вода;Vanduo;0;0;0;0;;;;;;") << true;
    QTest::newRow("thirteen fields") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;0.17;13.81;;;;;") << false;
    // The extra ';' makes fifteen fields.
    QTest::newRow("';' inside a name") << QStringLiteral("09003;Apples; raw;Яблоки;Obuoliai;52;0.26;0.17;13.81;;;;;;")
                                       << false;
    QTest::newRow("four-digit ndb_no") << QStringLiteral("9003;Apples;Яблоки;Obuoliai;52;0.26;0.17;13.81;;;;;;")
                                       << false;
    QTest::newRow("empty Russian name") << QStringLiteral("09003;Apples;;Obuoliai;52;0.26;0.17;13.81;;;;;;") << false;
    QTest::newRow("blank Lithuanian name") << QStringLiteral("09003;Apples;Яблоки; ;52;0.26;0.17;13.81;;;;;;") << false;
    QTest::newRow("padded English name") << QStringLiteral("09003; Apples;Яблоки;Obuoliai;52;0.26;0.17;13.81;;;;;;")
                                         << false;
    QTest::newRow("fractional kcal") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52.0;0.26;0.17;13.81;;;;;;")
                                     << false;
    QTest::newRow("decimal comma") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0,26;0.17;13.81;;;;;;") << false;
    QTest::newRow("empty value") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;;13.81;;;;;;") << false;
    QTest::newRow("negative value") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;-0.17;13.81;;;;;;")
                                    << false;
    // 138.1 exceeds 100 g per 100 g.
    QTest::newRow("kcal in a gram column")
        << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;0.17;138.1;;;;;;") << false;

    // Ends with ';', so appending the six measure fields gives fourteen.
    const QString food = QStringLiteral("01128;Egg, fried;Яичница-глазунья;Kiaušinis, keptas;196;13.63;15.31;0.88;");
    QTest::newRow("with a measure") << food + QStringLiteral("46.00;1;1 large;1 large;1 крупное;1 didelis") << true;
    // Passes because the USDA description column is not checked for white space.
    QTest::newRow("measure description keeps USDA's spaces")
        << food + QStringLiteral("245.00;1;1 cup,  (8 fl oz);1 cup;1 стакан;1 stiklinė") << true;
    // chopped(1) drops the final ';', leaving eight fields.
    QTest::newRow("eight fields, no measure columns") << food.chopped(1) << false;
    // Five of the six measure columns filled.
    QTest::newRow("measure without Russian name")
        << food + QStringLiteral("50.00;1;1 large;1 large;;1 didelis") << false;
    QTest::newRow("measure names without grams")
        << food + QStringLiteral(";1;1 large;1 large;1 крупное;1 didelis") << false;
    QTest::newRow("measure without its USDA field")
        << food + QStringLiteral("50.00;;1 large;1 large;1 крупное;1 didelis") << false;
    QTest::newRow("USDA field 3") << food + QStringLiteral("50.00;3;1 large;1 large;1 крупное;1 didelis") << false;
    QTest::newRow("zero grams") << food + QStringLiteral("0.00;1;1 large;1 large;1 крупное;1 didelis") << false;
    QTest::newRow("grams with a decimal comma")
        << food + QStringLiteral("50,00;1;1 large;1 large;1 крупное;1 didelis") << false;
    // The ';' splits the English measure name in two, giving fifteen fields.
    QTest::newRow("';' inside a measure name")
        << food + QStringLiteral("50.00;1;1 large;1 large; or 2;1 крупное;1 didelis") << false;
    QTest::newRow("padded measure name") << food + QStringLiteral("50.00;1;1 large;1 large;1 крупное ;1 didelis")
                                         << false;
}

void TestFoodSource::lineCheckRejectsMalformedLines()
{
    QFETCH(QString, line);
    QFETCH(bool, wellFormed);
    // Fails both ways: a malformed line accepted (shown as "accepted") or a good line rejected
    // (its problem shown).
    const QString problem = lineProblem(line);
    QVERIFY2(problem.isEmpty() == wellFormed, qPrintable(problem.isEmpty() ? QStringLiteral("accepted") : problem));
}

void TestFoodSource::fileStartsWithTheExactHeader()
{
    // Compared whole, so a byte order mark, a CR or a changed caption all fail here.
    QCOMPARE(m_header, kHeader);
}

void TestFoodSource::everyLineIsWellFormed()
{
    // Collects every bad line before failing, so one run lists all of them by file line number.
    QStringList problems;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString problem = lineProblem(m_lines.at(i));
        if (!problem.isEmpty())
            problems.append(QStringLiteral("line %1 %2").arg(m_lineNumbers.at(i)).arg(problem));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestFoodSource::ndbNumbersAscendWithoutRepeats()
{
    QStringList problems;
    for (int i = 1; i < m_lines.size(); ++i) {
        // The first field of each neighbouring pair; because lineProblem requires five digits,
        // text order equals numeric order, e.g. "09003" before "10001".
        const QString previous = m_lines.at(i - 1).section(QLatin1Char(';'), 0, 0);
        const QString current = m_lines.at(i).section(QLatin1Char(';'), 0, 0);
        // With ascending order required, every repeat sits next to its twin, so comparing
        // neighbours finds them all.
        if (current == previous)
            problems.append(QStringLiteral("line %1 repeats ndb_no %2").arg(m_lineNumbers.at(i)).arg(current));
        else if (current < previous)
            problems.append(
                QStringLiteral("line %1: ndb_no %2 comes after %3").arg(m_lineNumbers.at(i)).arg(current, previous));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestFoodSource::tableHasEnoughFoods()
{
    QVERIFY2(m_lines.size() >= kMinimumFoods,
             qPrintable(QStringLiteral("%1 foods, at least %2 needed").arg(m_lines.size()).arg(kMinimumFoods)));
}

void TestFoodSource::namesAreUniqueWithinEachLanguage_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("english") << kFirstName;
    QTest::newRow("russian") << kFirstName + 1;
    QTest::newRow("lithuanian") << kFirstName + 2;
}

void TestFoodSource::namesAreUniqueWithinEachLanguage()
{
    QFETCH(int, column);
    // Case folding makes "Apples" and "apples" collide; the stored line is the first occurrence,
    // so the message names both lines.
    QHash<QString, int> firstLineOf; // case-folded name -> line number
    QStringList problems;
    for (int i = 0; i < m_lines.size(); ++i) {
        // section returns an empty string on a short line, so a malformed line shows up here as an
        // empty name.
        const QString name = m_lines.at(i).section(QLatin1Char(';'), column, column);
        const QString key = name.toCaseFolded();
        const auto seen = firstLineOf.constFind(key);
        if (seen != firstLineOf.constEnd())
            problems.append(
                QStringLiteral("line %1 repeats '%2' of line %3").arg(m_lineNumbers.at(i)).arg(name).arg(seen.value()));
        else
            firstLineOf.insert(key, m_lineNumbers.at(i));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestFoodSource::usdaReaderTakesTheDocumentedFields()
{
    // Without ABBREV.txt this and the other USDA tests skip rather than fail.
    if (!m_usdaPresent)
        QSKIP(qPrintable(QStringLiteral("USDA SR21 ABBREV.txt not found at %1").arg(m_usdaPath)));
    QVERIFY2(m_usdaError.isEmpty(), qPrintable(m_usdaError));
    // The example the SR21 README gives: NDB 09003, apples raw with skin.
    QVERIFY(m_usda.contains(QStringLiteral("09003")));
    // The apple's values each come from a different index of the record, so a shifted index shows
    // as a wrong value.
    const UsdaValues apple = m_usda.value(QStringLiteral("09003"));
    QCOMPARE(apple.kcal, QStringLiteral("52"));
    QCOMPARE(apple.protein, QStringLiteral("0.26"));
    QCOMPARE(apple.fat, QStringLiteral("0.17"));
    QCOMPARE(apple.carbohydrate, QStringLiteral("13.81"));
    QCOMPARE(apple.measureGrams[0], QStringLiteral("125.00"));
    QCOMPARE(apple.measureDescription[0], QStringLiteral("1 cup, quartered or chopped"));
    // The second pair must come from fields 49 and 50, not repeat the first.
    QCOMPARE(apple.measureGrams[1], QStringLiteral("108.76"));
    QCOMPARE(apple.measureDescription[1], QStringLiteral("1 cup, slices"));
    // A record with a single measure leaves the second one empty.
    const UsdaValues friedEgg = m_usda.value(QStringLiteral("01128"));
    // value() returns an empty record if 01128 is absent, which then fails this comparison.
    QCOMPARE(friedEgg.measureGrams[0], QStringLiteral("46.00"));
    QCOMPARE(friedEgg.measureDescription[0], QStringLiteral("1 large"));
    // An empty SR21 field reads as an empty string.
    QCOMPARE(friedEgg.measureGrams[1], QString());
    QCOMPARE(friedEgg.measureDescription[1], QString());
}

void TestFoodSource::valuesEqualTheirUsdaRecords()
{
    if (!m_usdaPresent)
        QSKIP(qPrintable(QStringLiteral("USDA SR21 ABBREV.txt not found at %1").arg(m_usdaPath)));
    QVERIFY2(m_usdaError.isEmpty(), qPrintable(m_usdaError));

    static const QStringList columns = {QStringLiteral("kcal"), QStringLiteral("protein"), QStringLiteral("fat"),
                                        QStringLiteral("carbohydrate")};
    QStringList problems;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringList f = m_lines.at(i).split(QLatin1Char(';'));
        if (f.size() != kFieldCount)
            continue; // reported by everyLineIsWellFormed
        // Every food must name an ABBREV.txt record.
        const auto record = m_usda.constFind(f.at(0));
        if (record == m_usda.constEnd()) {
            problems.append(
                QStringLiteral("line %1: ndb_no %2 is not in ABBREV.txt").arg(m_lineNumbers.at(i)).arg(f.at(0)));
            continue;
        }
        // In the order of columns, which matches the kcal, protein, fat and carbohydrate columns
        // of foods.csv.
        const QStringList expected = {record->kcal, record->protein, record->fat, record->carbohydrate};
        for (int c = 0; c < columns.size(); ++c) {
            bool ok = false;
            // Compared as numbers, so "0.260" equals USDA's "0.26" and an empty USDA field equals
            // 0; a text that does not parse fails.
            const double actual = f.at(kKcal + c).toDouble(&ok);
            if (!ok || actual != usdaNumber(expected.at(c)))
                problems.append(QStringLiteral("line %1 (%2): %3 is '%4', USDA gives '%5'")
                                    .arg(m_lineNumbers.at(i))
                                    .arg(f.at(0), columns.at(c), f.at(kKcal + c), expected.at(c)));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestFoodSource::measuresEqualTheirUsdaRecords()
{
    if (!m_usdaPresent)
        QSKIP(qPrintable(QStringLiteral("USDA SR21 ABBREV.txt not found at %1").arg(m_usdaPath)));
    QVERIFY2(m_usdaError.isEmpty(), qPrintable(m_usdaError));

    QStringList problems;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QStringList f = m_lines.at(i).split(QLatin1Char(';'));
        if (f.size() != kFieldCount || f.at(kMeasureGrams).isEmpty())
            continue; // malformed lines are reported by everyLineIsWellFormed
        const auto record = m_usda.constFind(f.at(0));
        if (record == m_usda.constEnd())
            continue; // reported by valuesEqualTheirUsdaRecords
        // toInt gives 0 for a non-number, which the check below skips.
        const int field = f.at(kMeasureField).toInt();
        if (field != 1 && field != 2)
            continue; // reported by everyLineIsWellFormed
        // measure_field 1 reads index 0, 2 reads index 1.
        const QString &grams = record->measureGrams[field - 1];
        const QString &description = record->measureDescription[field - 1];
        // Compared as exact text, unlike the values: "46.0" does not equal USDA's "46.00", and the
        // description must keep SR21's spacing.
        if (f.at(kMeasureGrams) != grams || f.at(kMeasureUsda) != description)
            problems.append(QStringLiteral("line %1 (%2): measure '%3' of %4 g, USDA GmWt_%5 is '%6' of %7 g")
                                .arg(m_lineNumbers.at(i))
                                .arg(f.at(0), f.at(kMeasureUsda), f.at(kMeasureGrams))
                                .arg(field)
                                .arg(description, grams));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestFoodSource::foodsWithMeasureAreCounted()
{
    int count = 0;
    // Counts by column 8 alone, so a line with too few fields counts as having no measure.
    for (const QString &line : std::as_const(m_lines)) {
        if (!line.section(QLatin1Char(';'), kMeasureGrams, kMeasureGrams).isEmpty())
            ++count;
    }
    // Equals the figure data/README.md states, so adding or removing a measure means changing that
    // figure in both places.
    QCOMPARE(count, kFoodsWithMeasure);
}

namespace {

// data/nutrients.csv: its header and data lines.
QStringList nutrientLines(QString *error)
{
    // NUTRIENTS_CSV is a path the build defines.
    QFile file(QString::fromUtf8(NUTRIENTS_CSV));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return {};
    }
    // The empty piece after the final line break is dropped, as in initTestCase.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QString nutrientHeader()
{
    // "ndb_no", then each nutrient's Key in enum order, so a new nutrient changes the expected
    // header and needs its column in nutrients.csv.
    QStringList header{QStringLiteral("ndb_no")};
    for (int i = 0; i < Fodrina::NutrientCount; ++i)
        header.append(QString::fromLatin1(Fodrina::InfoOf(static_cast<Fodrina::Nutrient>(i)).Key));
    return header.join(QLatin1Char(';'));
}

} // namespace

// One line per food of foods.csv in the same order, one column per nutrient headed by its key, and
// each amount empty (SR21 gives none) or a plain decimal number.
void TestFoodSource::nutrientsFileListsEveryFoodInOrder()
{
    QString error;
    const QStringList lines = nutrientLines(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), nutrientHeader());
    // One line per food of foods.csv plus the header.
    QCOMPARE(lines.size() - 1, m_lines.size());
    // Either empty, for an amount SR21 does not give, or digits with an optional decimal part; no
    // sign or comma.
    static const QRegularExpression amount(QStringLiteral("^(\\d+(\\.\\d+)?)?$"));
    QStringList problems;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        // lines keeps its header while m_lines does not, so line i of nutrients.csv must carry the
        // ndb_no of m_lines[i - 1]; i + 1 in the message is the file line.
        if (f.size() != 1 + Fodrina::NutrientCount || f.at(0) != m_lines.at(i - 1).section(QLatin1Char(';'), 0, 0)) {
            problems.append(QStringLiteral("nutrients.csv line %1: not the food of foods.csv line %1 with %2 amounts")
                                .arg(i + 1)
                                .arg(Fodrina::NutrientCount));
            continue;
        }
        // Column 0 is the ndb_no; the amounts start at 1.
        for (int c = 1; c < f.size(); ++c)
            if (!amount.match(f.at(c)).hasMatch())
                problems.append(QStringLiteral("nutrients.csv line %1: '%2' is no amount").arg(i + 1).arg(f.at(c)));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Every amount is SR21's text of its field in ABBREV.txt, an empty field staying empty (unknown).
void TestFoodSource::nutrientsEqualTheirUsdaRecords()
{
    if (!m_usdaPresent)
        QSKIP(qPrintable(QStringLiteral("USDA SR21 ABBREV.txt not found at %1").arg(m_usdaPath)));
    // Read again here in full: readUsda keeps only a few fields, while this test needs whichever
    // field each nutrient names.
    QFile usda(m_usdaPath);
    QVERIFY(usda.open(QIODevice::ReadOnly));
    QHash<QString, QStringList> records;
    for (const QByteArray &raw : usda.readAll().split('\n')) {
        // trimmed() drops the CR of each CR LF line.
        const QString line = QString::fromLatin1(raw).trimmed();
        // Keyed by field 1 with its '~' quotes removed; the value keeps every field of the record.
        if (!line.isEmpty())
            records.insert(line.section(QLatin1Char('^'), 0, 0).remove(QLatin1Char('~')), line.split(QLatin1Char('^')));
    }
    QString error;
    const QStringList lines = nutrientLines(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList problems;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines.at(i).split(QLatin1Char(';'));
        const auto record = records.constFind(f.at(0));
        // A food without a record, or with the wrong field count, is reported once and its amounts
        // skipped.
        if (record == records.constEnd() || f.size() != 1 + Fodrina::NutrientCount) {
            problems.append(QStringLiteral("nutrients.csv line %1: %2 has no record").arg(i + 1).arg(f.at(0)));
            continue;
        }
        for (int n = 0; n < Fodrina::NutrientCount; ++n) {
            const Fodrina::NutrientInfo &info = Fodrina::InfoOf(static_cast<Fodrina::Nutrient>(n));
            // AbbrevField counts from 1, so field n is index n - 1; value() gives an empty string
            // past the end of the record.
            const QString expected = record->value(info.AbbrevField - 1);
            // Compared as exact text, so nutrients.csv must copy SR21's spelling and an empty
            // field stays empty rather than becoming 0.
            if (f.at(1 + n) != expected)
                problems.append(QStringLiteral("nutrients.csv line %1 (%2): %3 is '%4', USDA gives '%5'")
                                    .arg(i + 1)
                                    .arg(f.at(0), QString::fromLatin1(info.Key), f.at(1 + n), expected));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestFoodSource)
#include "test_food_source.moc"
