// SPDX-License-Identifier: GPL-3.0-or-later
// Tables far beyond what anyone types: 100,000 products, names of 100,000 characters, a meal list of
// 100,000 rows. They load into the window, search, total and paint without a crash.

#include "../ui/form_fixture.h"
#include "fault_fixture.h"

using namespace Fodrina;
using namespace Fodrina::Faults;
using namespace Fodrina::Testing;
using namespace Qt::StringLiterals;

namespace {

// "Product 000000;0;1.5;2.5;3.5;" and so on, in reverse order so that loading has to sort them.
QByteArray ManyProducts(int Count)
{
    QByteArray Bytes;
    Bytes.reserve(Count * 32);
    for (int i = Count - 1; i >= 0; --i)
        Bytes += "Product " + QByteArray::number(i).rightJustified(6, '0') + ';' + QByteArray::number(i % 900) +
                 ";1.5;2.5;3.5;\n";
    return Bytes;
}

// Shown on the product page with Row current, so that the grid paints it.
void PaintAt(TFodrinaForm &W, int Row)
{
    Named<QTabWidget>(W, "FodrinaPageControl")->setCurrentWidget(Named<QWidget>(W, "ProductTablesTabSheet"));
    W.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W));
    Named<StringGrid>(W, "ProductStringGrid")->SetRow(Row);
    QVERIFY(!W.grab().isNull());
}

} // namespace

class TestLargeTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largeProductTable_loadsSearchesAndPaints_data();
    void largeProductTable_loadsSearchesAndPaints();
    void largeMealList_loadsAndTotals();
};

void TestLargeTables::largeProductTable_loadsSearchesAndPaints_data()
{
    QTest::addColumn<QByteArray>("Table");
    QTest::addColumn<int>("Rows");       // table rows, the title row not counted
    QTest::addColumn<QString>("Search"); // typed into the quick search
    QTest::addColumn<int>("FoundRow");
    QTest::addColumn<QString>("FoundName"); // its first 14 characters
    QTest::addColumn<QString>("PerDay");    // its per-day amount for 2000 kcal

    const QByteArray LongName = QByteArray(99990, 'x') + "end of name";
    QTest::newRow("100,000 products") << ManyProducts(100000) << 100000 << u"product 099999"_s << 100000
                                      << u"Product 099999"_s << u"2 kg 20 g"_s;
    QTest::newRow("name of 100,000 characters")
        << QByteArray("Apple;52;0.26;0.17;13.81;\n" + LongName + ";100;1;2;3;\nZucchini;17;1.21;0.32;3.11;\n") << 3
        << u"end of name"_s << 2 << u"xxxxxxxxxxxxxx"_s << u"2 kg "_s;
    QTest::newRow("line of 100,000 characters without separators")
        << QByteArray("Apple;52;0.26;0.17;13.81;\n" + QByteArray(100000, 'y') + "\n") << 2 << u"apple"_s << 1
        << u"Apple"_s << u"3 kg 846 g"_s;
    QTest::newRow("100,000 products on one line")
        << QByteArray("Milk;64;3.2;3.6;4.8;" + ManyProducts(100000).replace('\n', ' ')) << 1 << u"milk"_s << 1
        << u"Milk"_s << u"3 kg 125 g"_s;
}

void TestLargeTables::largeProductTable_loadsSearchesAndPaints()
{
    QFETCH(QByteArray, Table);
    QFETCH(int, Rows);
    QFETCH(QString, Search);
    QFETCH(int, FoundRow);
    QFETCH(QString, FoundName);
    QFETCH(QString, PerDay);

    FormFixture F("[Calories]\nfirst_run_of_program=0\n");
    F.Write(F.UserFolder() + u"Fodrina_en.txt"_s, Table);
    TFodrinaForm &W = F.Start();
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->RowCount(), Rows + 1);
    QCOMPARE(W.ProductSearchList().size(), Rows + 1);

    PaintAt(W, FoundRow);
    Named<QLineEdit>(W, "SearchEdit")->setText(Search);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), FoundRow);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(0, FoundRow).left(14), FoundName);
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Cells(5, FoundRow), PerDay);
    Named<QLineEdit>(W, "SearchEdit")->setText(u"no such product"_s); // the full scan
    QCOMPARE(Named<StringGrid>(W, "ProductStringGrid")->Row(), FoundRow);
    QVERIFY(!W.grab().isNull());
}

// 100,000 meal rows, one of them 100,000 characters long, are appended, totalled and painted.
void TestLargeTables::largeMealList_loadsAndTotals()
{
    FormFixture F;
    QByteArray List;
    List.reserve(100000 * 28);
    for (int i = 0; i < 99999; ++i)
        List += "Milk;100 g;64;100;64;\n";
    List += QByteArray(100000, 'm') + ";100 g;64;100;64;\n";
    const QString Name = F.Path(u"year.ca"_s);
    F.Write(Name, List);
    TFodrinaForm &W = F.Start();
    Dialogs::QueueFileName(Name);
    Named<QAction>(W, "MenuItemLoadSelectedProductsList")->trigger();
    QCOMPARE(ShownTexts(), QStringList());
    QCOMPARE(Named<StringGrid>(W, "SelectedProductstListStringGrid")->RowCount(), 100001);
    QCOMPARE(Named<QLineEdit>(W, "TotalCaloriesEdit")->text(), u"6400000"_s);
    QCOMPARE(Named<QProgressBar>(W, "TotalCaloriesProgressBar")->value(), 100);
    W.show();
    QVERIFY(QTest::qWaitForWindowExposed(&W));
    Named<StringGrid>(W, "SelectedProductstListStringGrid")->SetRow(100000);
    QVERIFY(!W.grab().isNull());
}

QTEST_MAIN(TestLargeTables)
#include "test_large_tables.moc"
