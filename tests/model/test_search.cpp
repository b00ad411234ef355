// SPDX-License-Identifier: GPL-3.0-or-later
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
    void searchFormsMatch_data();
    void searchFormsMatch();
    void find_data();
    void find();
};

void TestSearch::searchForm_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Form");
    QTest::newRow("Latin") << QStringLiteral("Buttermilk, LOW fat") << QStringLiteral("buttermilk, low fat");
    QTest::newRow("Cyrillic, ё as е") << QStringLiteral("МОЛОКО, Цельное; Ёж ёж")
                                      << QStringLiteral("молоко, цельное; еж еж");
    QTest::newRow("Lithuanian") << QStringLiteral("ŽUVIS, Šviežia ĄČĘĖĮŠŲŪŽ")
                                << QStringLiteral("zuvis, sviezia aceeisuuz");
    // Canonical decomposition drops the breve of й as well: the search ignores every diacritic.
    QTest::newRow("й as и") << QStringLiteral(u"Чай Йогурт") << QStringLiteral(u"чаи иогурт");
    QTest::newRow("Latin with accents") << QStringLiteral(u"Crème Brûlée, JALAPEÑO, Ångström")
                                        << QStringLiteral(u"creme brulee, jalapeno, angstrom");
    QTest::newRow("two marks down to the base") << QStringLiteral(u"ǕǗ ỆẬ") << QStringLiteral(u"uu ea");
    QTest::newRow("signs that decompose to letters") << QStringLiteral(u"\u212B\u212A") << QStringLiteral(u"ak");
    QTest::newRow("typed with combining marks")
        << QStringLiteral(u"Kos\u030Ce\u0307 e\u0301") << QStringLiteral(u"kose e");
    QTest::newRow("no base letter plus marks: kept") << QStringLiteral(u"ß Ø Ł 가 ﬁ") << QStringLiteral(u"ß ø ł 가 ﬁ");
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

void TestSearch::searchFormsMatch_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Position");
    QTest::newRow("без ё") << QStringLiteral(u"Гречка, варёная") << QStringLiteral(u"варен") << 9;
    QTest::newRow("with ё, name without") << QStringLiteral(u"Ежевика") << QStringLiteral(u"ЁЖ") << 1;
    QTest::newRow("diacritics left out") << QStringLiteral(u"Žuvis") << QStringLiteral(u"zuvis") << 1;
    QTest::newRow("capitals without diacritics") << QStringLiteral(u"Grikių košė") << QStringLiteral(u"KOSE") << 8;
    QTest::newRow("diacritics typed, name without")
        << QStringLiteral(u"Creme fraiche") << QStringLiteral(u"crème") << 1;
    // Counted in the search form: the combining mark typed into the name is not there.
    QTest::newRow("position after a dropped mark")
        << QStringLiteral(u"Cafe\u0301 latte") << QStringLiteral(u"latte") << 6;
    QTest::newRow("different letters stay apart") << QStringLiteral(u"Sūris") << QStringLiteral(u"saris") << 0;
}

void TestSearch::searchFormsMatch()
{
    QFETCH(QString, Name);
    QFETCH(QString, Typed);
    QFETCH(int, Position);
    const SearchResult Found = FindFirst({QString(), SearchFormOf(Name)}, SearchFormOf(Typed));
    QCOMPARE(Found.Row, Position > 0 ? 1 : -1);
    QCOMPARE(Found.MatchPosition, Position);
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
    const QStringList Entries{QString(),
                              QStringLiteral("apple"),
                              QStringLiteral("buttermilk"),
                              QStringLiteral("cheese"),
                              QStringLiteral("oat milk"),
                              QStringLiteral("water")};
    const SearchResult Found = Direction == QStringLiteral("first")  ? FindFirst(Entries, Needle)
                               : Direction == QStringLiteral("next") ? FindNext(Entries, Needle, Current)
                                                                     : FindPrevious(Entries, Needle, Current);
    QCOMPARE(Found.Row, Row);
    QCOMPARE(Found.WrapCount, Wraps);
    QCOMPARE(Found.MatchPosition > 0, Row > 0);
}

QTEST_GUILESS_MAIN(TestSearch)
#include "test_search.moc"
