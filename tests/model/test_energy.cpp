#include "model/energy.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace Fodrina;

Q_DECLARE_METATYPE(Fodrina::Sex)

namespace {

DailyTargetWords EnglishWords()
{
    return {QStringLiteral(" kcalc (100 %)"), QStringLiteral(" kcalc ("), QStringLiteral("%)")};
}

DailyTargetWords RussianWords()
{
    return {QStringLiteral(" ккал (100 %)"), QStringLiteral(" ккал ("), QStringLiteral("%)")};
}

const QRegularExpression NotANumberWord(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);

} // namespace

class TestEnergy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void personalData_givesTargetAndTexts_data();
    void personalData_givesTargetAndTexts();
    void activityFactor_coversSixLevelsOnly_data();
    void activityFactor_coversSixLevelsOnly();
    void dailyTarget_keepsPresentTarget_data();
    void dailyTarget_keepsPresentTarget();
    void targetTexts_followTheTarget_data();
    void targetTexts_followTheTarget();
    void hostileTargets_neverReadNanOrInf_data();
    void hostileTargets_neverReadNanOrInf();
};

void TestEnergy::personalData_givesTargetAndTexts_data()
{
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("age");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("basalRate");
    QTest::addColumn<double>("target");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("maleSedentary") << Sex::Male << 70.0 << 170.0 << 40.0 << 1 << 1567.5 << 1881.0
                                   << QStringList{QStringLiteral("1881 kcalc (100 %)"),
                                                  QStringLiteral("1381 kcalc (73%)"),
                                                  QStringLiteral("881 kcalc (47%)")};
    QTest::newRow("maleBasalHalfRoundsUpToEven")
        << Sex::Male << 70.0 << 170.0 << 40.0 << 0 << 1567.5 << 1568.0
        << QStringList{QStringLiteral("1568 kcalc (100 %)"), QStringLiteral("1068 kcalc (68%)"),
                       QStringLiteral("568 kcalc (36%)")};
    QTest::newRow("femaleModerate") << Sex::Female << 60.0 << 165.0 << 30.0 << 3 << 1320.25 << 2046.0
                                    << QStringList{QStringLiteral("2046 kcalc (100 %)"),
                                                   QStringLiteral("1546 kcalc (76%)"),
                                                   QStringLiteral("1046 kcalc (51%)")};
    QTest::newRow("maleBasalHalfRoundsDownToEven")
        << Sex::Male << 70.0 << 174.0 << 40.0 << 0 << 1592.5 << 1592.0
        << QStringList{QStringLiteral("1592 kcalc (100 %)"), QStringLiteral("1092 kcalc (69%)"),
                       QStringLiteral("592 kcalc (37%)")};
    QTest::newRow("femaleAllZeroIsNegative")
        << Sex::Female << 0.0 << 0.0 << 0.0 << 0 << -161.0 << -161.0
        << QStringList{QStringLiteral("-161 kcalc (100 %)"), QStringLiteral("-661 kcalc (411%)"),
                       QStringLiteral("-1161 kcalc (721%)")};
    QTest::newRow("maleTargetZero") << Sex::Male << 0.0 << 0.0 << 1.0 << 0 << 0.0 << 0.0
                                    << QStringList{QStringLiteral("0 kcalc (100 %)"), QStringLiteral("-500 kcalc (0%)"),
                                                   QStringLiteral("-1000 kcalc (0%)")};
    QTest::newRow("extraActive") << Sex::Male << 80.0 << 180.0 << 25.0 << 5 << 1805.0 << 3430.0
                                 << QStringList{QStringLiteral("3430 kcalc (100 %)"),
                                                QStringLiteral("2930 kcalc (85%)"), QStringLiteral("2430 kcalc (71%)")};
}

void TestEnergy::personalData_givesTargetAndTexts()
{
    QFETCH(Sex, sex);
    QFETCH(double, weight);
    QFETCH(double, height);
    QFETCH(double, age);
    QFETCH(int, activity);
    QFETCH(double, basalRate);
    QFETCH(double, target);
    QFETCH(QStringList, texts);

    const double Rate = BasalMetabolicRate(sex, weight, height, age);
    QCOMPARE(Rate, basalRate);
    const double Target = DailyTarget(Rate, activity, 2000);
    QCOMPARE(Target, target);
    const DailyTargetTexts Texts = DailyTargetTextsOf(Target, EnglishWords());
    QCOMPARE((QStringList{Texts.Maintain, Texts.Lose05, Texts.Lose1}), texts);
}

void TestEnergy::activityFactor_coversSixLevelsOnly_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("factor");

    QTest::newRow("belowRange") << -1 << 0.0;
    QTest::newRow("basal") << 0 << 1.0;
    QTest::newRow("sedentary") << 1 << 1.2;
    QTest::newRow("light") << 2 << 1.375;
    QTest::newRow("moderate") << 3 << 1.55;
    QTest::newRow("veryActive") << 4 << 1.725;
    QTest::newRow("extraActive") << 5 << 1.9;
    QTest::newRow("aboveRange") << 6 << 0.0;
}

void TestEnergy::activityFactor_coversSixLevelsOnly()
{
    QFETCH(int, activity);
    QFETCH(double, factor);
    QCOMPARE(ActivityFactor(activity), factor);
}

void TestEnergy::dailyTarget_keepsPresentTarget_data()
{
    QTest::addColumn<double>("basalRate");
    QTest::addColumn<int>("activity");
    QTest::addColumn<double>("present");
    QTest::addColumn<double>("target");

    QTest::newRow("activityAboveRange") << 1567.5 << 6 << 1881.0 << 1881.0;
    QTest::newRow("activityBelowRange") << 1567.5 << -1 << 1881.0 << 1881.0;
    QTest::newRow("keptTargetIsRoundedAgain") << 1567.5 << 6 << 2000.5 << 2000.0;
    QTest::newRow("overflowingProduct") << 1e308 << 5 << 1881.0 << 1881.0;
    QTest::newRow("negativeOverflowingProduct") << -1e308 << 5 << 1881.0 << 1881.0;
}

void TestEnergy::dailyTarget_keepsPresentTarget()
{
    QFETCH(double, basalRate);
    QFETCH(int, activity);
    QFETCH(double, present);
    QFETCH(double, target);
    QCOMPARE(DailyTarget(basalRate, activity, present), target);
}

void TestEnergy::targetTexts_followTheTarget_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("russianWords") << 1881.0 << true
                                  << QStringList{QStringLiteral("1881 ккал (100 %)"), QStringLiteral("1381 ккал (73%)"),
                                                 QStringLiteral("881 ккал (47%)")};
    QTest::newRow("targetOf1000ReachesZero")
        << 1000.0 << false
        << QStringList{QStringLiteral("1000 kcalc (100 %)"), QStringLiteral("500 kcalc (50%)"),
                       QStringLiteral("0 kcalc (0%)")};
    // Between 500 and 1000 the second share is slightly negative and must not read "-0".
    QTest::newRow("smallNegativeShareReadsZero")
        << 999.0 << false
        << QStringList{QStringLiteral("999 kcalc (100 %)"), QStringLiteral("499 kcalc (50%)"),
                       QStringLiteral("-1 kcalc (0%)")};
    QTest::newRow("storedFractionalTarget")
        << 2000.5 << false
        << QStringList{QStringLiteral("2000.5 kcalc (100 %)"), QStringLiteral("1500.5 kcalc (75%)"),
                       QStringLiteral("1000.5 kcalc (50%)")};
}

void TestEnergy::targetTexts_followTheTarget()
{
    QFETCH(double, target);
    QFETCH(bool, russian);
    QFETCH(QStringList, texts);
    const DailyTargetTexts Texts = DailyTargetTextsOf(target, russian ? RussianWords() : EnglishWords());
    QCOMPARE((QStringList{Texts.Maintain, Texts.Lose05, Texts.Lose1}), texts);
}

void TestEnergy::hostileTargets_neverReadNanOrInf_data()
{
    QTest::addColumn<double>("target");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negativeZero") << -0.0;
    QTest::newRow("subnormal") << 1e-310;
    QTest::newRow("negativeSubnormal") << -1e-310;
    QTest::newRow("largestDouble") << std::numeric_limits<double>::max();
    QTest::newRow("smallestDouble") << -std::numeric_limits<double>::max();
}

void TestEnergy::hostileTargets_neverReadNanOrInf()
{
    QFETCH(double, target);
    const DailyTargetTexts Texts = DailyTargetTextsOf(target, EnglishWords());
    for (const QString &Text : {Texts.Maintain, Texts.Lose05, Texts.Lose1})
        QVERIFY2(!NotANumberWord.match(Text).hasMatch(), qPrintable(Text));
    for (double Offset : {500.0, 1000.0}) {
        const LosingTarget Losing = LosingTargetOf(target, Offset);
        QVERIFY(qIsFinite(Losing.Value));
        QVERIFY(qIsFinite(Losing.Percent));
    }
    QVERIFY(qIsFinite(DailyTarget(target, 5, 2000)));
}

QTEST_GUILESS_MAIN(TestEnergy)
#include "test_energy.moc"
