// The quick search: the search form of a name, and the scans of Find next and Find previous.

#include "model/search.h"

#include <QTest>

using namespace Fodrina;

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchForm_data();
    void searchForm();
    void find_data();
    void find();
};

void TestSearch::searchForm_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Form");
    QTest::newRow("Latin") << QStringLiteral("Buttermilk, LOW fat") << QStringLiteral("buttermilk, low fat");
    QTest::newRow("Cyrillic") << QStringLiteral("МОЛОКО, Цельное; Ёж") << QStringLiteral("молоко, цельное; ёж");
    QTest::newRow("Lithuanian") << QStringLiteral("ŽUVIS, Šviežia ĄČĘĖĮŠŲŪŽ") << QStringLiteral("žuvis, šviežia ąčęėįšųūž");
    QTest::newRow("letter outside the basic plane") << QStringLiteral("\U00010400x") << QStringLiteral("\U00010428x");
    QTest::newRow("lone surrogate kept") << QString(QChar(0xD801)) << QString(QChar(0xD801));
    QTest::newRow("empty") << QString() << QString();
}

void TestSearch::searchForm()
{
    QFETCH(QString, Text);
    QFETCH(QString, Form);
    QCOMPARE(SearchFormOf(Text), Form);
}

void TestSearch::find_data()
{
    QTest::addColumn<QString>("Direction");
    QTest::addColumn<int>("Current");
    QTest::addColumn<QString>("Needle");
    QTest::addColumn<int>("Row");
    QTest::addColumn<int>("Wraps");
    // Rows 1..5 of the entries below.
    QTest::newRow("first match") << "first" << 0 << "mil" << 2 << 0;
    QTest::newRow("next below") << "next" << 2 << "mil" << 4 << 0;
    QTest::newRow("next past the end") << "next" << 4 << "mil" << 2 << 1;
    QTest::newRow("next from the last row") << "next" << 5 << "apple" << 1 << 1;
    QTest::newRow("next, only match is current") << "next" << 4 << "oat milk" << 4 << 1;
    QTest::newRow("next, no match") << "next" << 3 << "zzz" << -1 << 2;
    QTest::newRow("previous above") << "previous" << 4 << "mil" << 2 << 0;
    QTest::newRow("previous past row 1") << "previous" << 2 << "mil" << 4 << 1;
    QTest::newRow("previous from row 1") << "previous" << 1 << "water" << 5 << 1;
    QTest::newRow("previous, no match") << "previous" << 3 << "zzz" << -1 << 2;
}

void TestSearch::find()
{
    QFETCH(QString, Direction);
    QFETCH(int, Current);
    QFETCH(QString, Needle);
    QFETCH(int, Row);
    QFETCH(int, Wraps);
    const QStringList Entries{QString(), QStringLiteral("apple"), QStringLiteral("buttermilk"), QStringLiteral("cheese"),
                              QStringLiteral("oat milk"), QStringLiteral("water")};
    const SearchResult Found = Direction == QStringLiteral("first") ? FindFirst(Entries, Needle)
                               : Direction == QStringLiteral("next") ? FindNext(Entries, Needle, Current)
                                                                     : FindPrevious(Entries, Needle, Current);
    QCOMPARE(Found.Row, Row);
    QCOMPARE(Found.WrapCount, Wraps);
    QCOMPARE(Found.MatchPosition > 0, Row > 0);
}

QTEST_GUILESS_MAIN(TestSearch)
#include "test_search.moc"
