// Checks data/foods.csv, the source of the three shipped product tables: its format, and that
// every food's four values equal the USDA SR21 record it names (when the USDA file is at hand).

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QTest>

namespace {

const QString kHeader = QStringLiteral("ndb_no;english;russian;lithuanian;kcal;protein;fat;carbohydrate");
constexpr int kFieldCount = 8;
constexpr int kFirstName = 1; // english, russian, lithuanian follow in this order
constexpr int kKcal = 4;
constexpr int kMinimumFoods = 400;

// Returns what is wrong with one data line of foods.csv, or an empty string when it is well formed.
QString lineProblem(const QString &line)
{
    static const QRegularExpression ndbPattern(QStringLiteral("^\\d{5}$"));
    static const QRegularExpression wholePattern(QStringLiteral("^\\d+$"));
    static const QRegularExpression decimalPattern(QStringLiteral("^\\d+(\\.\\d+)?$"));
    static const QStringList valueNames = {QStringLiteral("protein"), QStringLiteral("fat"),
                                           QStringLiteral("carbohydrate")};

    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() != kFieldCount)
        return QStringLiteral("has %1 fields instead of %2").arg(fields.size()).arg(kFieldCount);
    if (!ndbPattern.match(fields.at(0)).hasMatch())
        return QStringLiteral("ndb_no '%1' is not five digits").arg(fields.at(0));
    for (int i = kFirstName; i < kKcal; ++i) {
        const QString &name = fields.at(i);
        if (name.trimmed().isEmpty())
            return QStringLiteral("%1 name is empty").arg(kHeader.section(QLatin1Char(';'), i, i));
        if (name != name.simplified())
            return QStringLiteral("name '%1' has stray white space").arg(name);
    }
    if (!wholePattern.match(fields.at(kKcal)).hasMatch())
        return QStringLiteral("kcal '%1' is not a whole number").arg(fields.at(kKcal));
    for (int i = 0; i < valueNames.size(); ++i) {
        const QString &value = fields.at(kKcal + 1 + i);
        if (!decimalPattern.match(value).hasMatch())
            return QStringLiteral("%1 '%2' is not a number with a decimal point").arg(valueNames.at(i), value);
        if (value.toDouble() > 100.0)
            return QStringLiteral("%1 '%2' exceeds 100 g per 100 g").arg(valueNames.at(i), value);
    }
    return {};
}

// One USDA record: the four values foods.csv copies, as the text ABBREV.txt gives.
struct UsdaValues
{
    QString kcal, protein, fat, carbohydrate;
};

// Reads ABBREV.txt ('^'-separated, '~'-quoted text, CRLF): field 1 NDB_No, 4 Energ_Kcal, 5 Protein,
// 6 Lipid_Tot, 8 Carbohydrt (counted from 1).
QHash<QString, UsdaValues> readUsda(const QString &path, QString *error)
{
    QHash<QString, UsdaValues> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return records;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char('^'));
        if (f.size() < 8) {
            *error = QStringLiteral("short line in %1: %2").arg(path, line.left(60));
            return {};
        }
        QString ndb = f.at(0);
        ndb.remove(QLatin1Char('~'));
        records.insert(ndb, UsdaValues{f.at(3), f.at(4), f.at(5), f.at(7)});
    }
    return records;
}

// USDA leaves a value empty where it has none; foods.csv writes 0 then.
double usdaNumber(const QString &text)
{
    return text.isEmpty() ? 0.0 : text.toDouble();
}

} // namespace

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

private:
    QString m_header;
    QStringList m_lines;      // data lines, header excluded
    QList<int> m_lineNumbers; // their line numbers in the file, for messages
    QString m_usdaPath;
    bool m_usdaPresent = false;
    QString m_usdaError;
    QHash<QString, UsdaValues> m_usda;
};

void TestFoodSource::initTestCase()
{
    const QString path = QString::fromUtf8(FOODS_CSV);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("cannot read %1").arg(path)));
    // Keep a byte order mark as a character, so that the header check shows it.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(file.readAll());
    QVERIFY2(!decoder.hasError(), qPrintable(QStringLiteral("%1 is not valid UTF-8").arg(path)));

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
    if (m_usdaPresent)
        m_usda = readUsda(m_usdaPath, &m_usdaError);
}

void TestFoodSource::lineCheckRejectsMalformedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wellFormed");

    QTest::newRow("valid") << QStringLiteral("09003;Apples, with skin;Яблоки;Obuoliai;52;0.26;0.17;13.81") << true;
    QTest::newRow("valid, whole grams") << QStringLiteral("14555;Water;Вода;Vanduo;0;0;0;0") << true;
    QTest::newRow("seven fields") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;0.17") << false;
    QTest::newRow("';' inside a name") << QStringLiteral("09003;Apples; raw;Яблоки;Obuoliai;52;0.26;0.17;13.81")
                                       << false;
    QTest::newRow("four-digit ndb_no") << QStringLiteral("9003;Apples;Яблоки;Obuoliai;52;0.26;0.17;13.81") << false;
    QTest::newRow("empty Russian name") << QStringLiteral("09003;Apples;;Obuoliai;52;0.26;0.17;13.81") << false;
    QTest::newRow("blank Lithuanian name") << QStringLiteral("09003;Apples;Яблоки; ;52;0.26;0.17;13.81") << false;
    QTest::newRow("padded English name") << QStringLiteral("09003; Apples;Яблоки;Obuoliai;52;0.26;0.17;13.81") << false;
    QTest::newRow("fractional kcal") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52.0;0.26;0.17;13.81") << false;
    QTest::newRow("decimal comma") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0,26;0.17;13.81") << false;
    QTest::newRow("empty value") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;;13.81") << false;
    QTest::newRow("negative value") << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;-0.17;13.81") << false;
    QTest::newRow("kcal in a gram column")
        << QStringLiteral("09003;Apples;Яблоки;Obuoliai;52;0.26;0.17;138.1") << false;
}

void TestFoodSource::lineCheckRejectsMalformedLines()
{
    QFETCH(QString, line);
    QFETCH(bool, wellFormed);
    const QString problem = lineProblem(line);
    QVERIFY2(problem.isEmpty() == wellFormed, qPrintable(problem.isEmpty() ? QStringLiteral("accepted") : problem));
}

void TestFoodSource::fileStartsWithTheExactHeader()
{
    QCOMPARE(m_header, kHeader);
}

void TestFoodSource::everyLineIsWellFormed()
{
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
        const QString previous = m_lines.at(i - 1).section(QLatin1Char(';'), 0, 0);
        const QString current = m_lines.at(i).section(QLatin1Char(';'), 0, 0);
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
    QHash<QString, int> firstLineOf; // case-folded name -> line number
    QStringList problems;
    for (int i = 0; i < m_lines.size(); ++i) {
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
    if (!m_usdaPresent)
        QSKIP(qPrintable(QStringLiteral("USDA SR21 ABBREV.txt not found at %1").arg(m_usdaPath)));
    QVERIFY2(m_usdaError.isEmpty(), qPrintable(m_usdaError));
    // The example the SR21 README gives: NDB 09003, apples raw with skin.
    QVERIFY(m_usda.contains(QStringLiteral("09003")));
    const UsdaValues apple = m_usda.value(QStringLiteral("09003"));
    QCOMPARE(apple.kcal, QStringLiteral("52"));
    QCOMPARE(apple.protein, QStringLiteral("0.26"));
    QCOMPARE(apple.fat, QStringLiteral("0.17"));
    QCOMPARE(apple.carbohydrate, QStringLiteral("13.81"));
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
        const auto record = m_usda.constFind(f.at(0));
        if (record == m_usda.constEnd()) {
            problems.append(
                QStringLiteral("line %1: ndb_no %2 is not in ABBREV.txt").arg(m_lineNumbers.at(i)).arg(f.at(0)));
            continue;
        }
        const QStringList expected = {record->kcal, record->protein, record->fat, record->carbohydrate};
        for (int c = 0; c < columns.size(); ++c) {
            bool ok = false;
            const double actual = f.at(kKcal + c).toDouble(&ok);
            if (!ok || actual != usdaNumber(expected.at(c)))
                problems.append(QStringLiteral("line %1 (%2): %3 is '%4', USDA gives '%5'")
                                    .arg(m_lineNumbers.at(i))
                                    .arg(f.at(0), columns.at(c), f.at(kKcal + c), expected.at(c)));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestFoodSource)
#include "test_food_source.moc"
