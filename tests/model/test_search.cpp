// SPDX-License-Identifier: GPL-3.0-or-later
// The quick search: the search form of a name, and the scans of Find next and Find previous.

#include "model/search.h"
#include "model/search_index.h"

#include <QTest>

using namespace Fodrina;
using namespace Qt::StringLiterals;

// QTest cases for the search form of a text, the plain FindFirst/FindNext/FindPrevious scans over
// a list of forms, and the ranked SearchIndex with its FindBest, FindNext, FindPrevious and row
// edits. Rows count from 1 throughout: the lists passed to the plain scans start with an empty
// entry at index 0.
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
    void rankedSearch_data();
    void rankedSearch();
    void findNextAndPrevious_walkEveryMatchInTableOrder();
    void edits_keepTheIndexInStep();
};

namespace {

// Rows as "name|other names".
void Fill(SearchIndex &Index, const QStringList &Rows)
{
    // section(u'|', 0, 0) keeps the text before the first bar as the name, and section(u'|', 1)
    // keeps everything after it as the other names, empty when there is no bar. Each Append adds
    // the next row, the first being row 1.
    for (const QString &Row : Rows)
        Index.Append(Row.section(u'|', 0, 0), Row.section(u'|', 1));
}

} // namespace

// Expected forms are lower case, with ё folded to е and the marks that canonical decomposition
// splits off a base letter dropped. Letters with no such decomposition are kept.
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
    // The Ångström and Kelvin signs decompose canonically to Å and K, so they end as plain a and
    // k.
    QTest::newRow("signs that decompose to letters") << QStringLiteral(u"\u212B\u212A") << QStringLiteral(u"ak");
    // Combining caron, dot above and acute typed after their letters are dropped just like
    // precomposed ones.
    QTest::newRow("typed with combining marks")
        << QStringLiteral(u"Kos\u030Ce\u0307 e\u0301") << QStringLiteral(u"kose e");
    // ß, Ø and Ł have no canonical decomposition, 가 splits only into jamo with no mark, and ﬁ has
    // only a compatibility one. So each stays apart from lower case.
    QTest::newRow("no base letter plus marks: kept") << QStringLiteral(u"ß Ø Ł 가 ﬁ") << QStringLiteral(u"ß ø ł 가 ﬁ");
    // The Deseret capital is a surrogate pair; its lower case is found across the pair, not per
    // 16-bit unit.
    QTest::newRow("letter outside the basic plane") << QStringLiteral("\U00010400x") << QStringLiteral("\U00010428x");
    // A high surrogate with no partner passes through unchanged rather than being dropped.
    QTest::newRow("lone surrogate kept") << QString(QChar(0xD801)) << QString(QChar(0xD801));
    QTest::newRow("empty") << QString() << QString();
}

void TestSearch::searchForm()
{
    QFETCH(QString, Text);
    QFETCH(QString, Form);
    QCOMPARE(SearchFormOf(Text), Form);
}

// Position is 1-based in the search form, and 0 means no match. In "гречка, вареная" the typed
// "варен" begins at the ninth character.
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
    // The entry list has an empty index 0, so the name sits at row 1. Both sides go through
    // SearchFormOf before the scan.
    const SearchResult Found = FindFirst({QString(), SearchFormOf(Name)}, SearchFormOf(Typed));
    QCOMPARE(Found.Row, Position > 0 ? 1 : -1);
    QCOMPARE(Found.MatchPosition, Position);
}

// FindNext looks below Current and wraps from row 5 to row 1; FindPrevious looks above and wraps
// from row 1 to row 5. WrapCount counts the wraps, and a search with no match gives row -1 with
// two wraps.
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
    // Current itself is reached only after a full lap, hence one wrap.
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
    // Index 0 is empty so that rows 1..5 line up with the row numbers in the data rows. FindFirst
    // ignores Current.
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
    // MatchPosition is above zero exactly when a row was found.
    QCOMPARE(Found.MatchPosition > 0, Row > 0);
}

// Rows are numbered from 1 in the order given. The language picks the stemmer used for names and
// typed words.
void TestSearch::rankedSearch_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QStringList>("Rows");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<int>("Row"); // -1: nothing matches
    const int En = QLocale::English, Ru = QLocale::Russian, Lt = QLocale::Lithuanian;
    // After case folding, "Milk" equals "MILK" and wins over the earlier "Milk, whole", which only
    // starts with it.
    QTest::newRow("equal name beats earlier ones that start with it")
        << En << QStringList{u"Chocolate, milk"_s, u"Milk, whole"_s, u"Milk"_s} << u"MILK"_s << 3;
    QTest::newRow("start beats a word further in")
        << En << QStringList{u"Chocolate, milk"_s, u"Milk, whole"_s} << u"milk"_s << 2;
    QTest::newRow("a word start beats the text inside a word")
        << En << QStringList{u"Licorice"_s, u"Pudding, rice"_s} << u"rice"_s << 2;
    // Each typed word begins a word of "Oil, olive", while "Olives, canned" has no word starting
    // with "oil".
    QTest::newRow("words in any order") << En << QStringList{u"Olives, canned"_s, u"Oil, olive"_s} << u"olive oil"_s
                                        << 2;
    QTest::newRow("every typed word must start a word")
        << En << QStringList{u"Juice, apple"_s, u"Juice, orange"_s} << u"orange juice"_s << 2;
    QTest::newRow("text anywhere still found") << En << QStringList{u"Buttermilk"_s} << u"ermil"_s << 1;
    QTest::newRow("table order within a class")
        << En << QStringList{u"Rice, brown"_s, u"Rice, white"_s} << u"rice"_s << 1;
    QTest::newRow("no match") << En << QStringList{u"Milk"_s} << u"xyzzy"_s << -1;
    // A short stem of a whole typed word does not begin another word: "šakotis" (a cake) stems to
    // "šak", which begins the stem of celeriac; a stem of four letters and more still may.
    QTest::newRow("lt short stem begins no other word")
        << Lt << QStringList{u"Salierai, šakniniai"_s} << u"šakotis"_s << -1;
    QTest::newRow("lt longer stem begins a longer one")
        << Lt << QStringList{u"Salierai, šakniniai"_s, u"Kiaušinienė"_s} << u"kiaušinis"_s << 2;
    // Within a class, the plainest name: its qualifiers (the words that answer no typed word) are
    // words the table uses often, then there are fewer of them; notes in parentheses do not count.
    QTest::newRow("a common qualifier beats a rare one")
        << En << QStringList{u"Rice, puffed"_s, u"Rice, white, boiled"_s, u"Beans, white, boiled"_s} << u"rice"_s << 2;
    // Both rows share red, and sweet recurs in Cake, sweet. So row 2, with red alone, wins by
    // having fewer qualifiers.
    QTest::newRow("fewer qualifiers when as common")
        << En << QStringList{u"Wine, red, sweet"_s, u"Wine, red"_s, u"Cake, sweet"_s} << u"wine"_s << 2;
    // Row 2's only counted qualifier is raw, which Pork, raw shares; row 1 adds the rare brisket.
    QTest::newRow("a note in parentheses is no qualifier")
        << En << QStringList{u"Beef, brisket, raw"_s, u"Beef, raw (mixed cuts)"_s, u"Pork, raw"_s} << u"beef"_s << 2;
    QTest::newRow("an other name that is the typed word alone is plainest")
        << En << QStringList{u"Egg, duck"_s, u"Egg, raw|egg"_s} << u"eggs"_s << 2;
    // Row 2 holds egg and boiled as whole words, while in row 1 egg only begins Eggplant.
    QTest::newRow("every typed word whole beats a word begun")
        << En << QStringList{u"Eggplant, boiled"_s, u"Egg, hard-boiled"_s, u"Potatoes, boiled"_s} << u"boiled egg"_s
        << 2;
    QTest::newRow("lt every typed word whole beats a word begun")
        << Lt << QStringList{u"Virtiniai, su varške"_s, u"Kiaušiniai, virti"_s, u"Bulvės, virtos"_s}
        << u"virti kiaušiniai"_s << 2;
    QTest::newRow("an other name begun counts as whole")
        << Ru << QStringList{u"Шоколад, белый"_s, u"Шоколад, молочный|шоколадка"_s, u"Сыр, белый"_s} << u"шоколад"_s
        << 2;
    // Only names count here. яблоки begins two other names and курица one, though row 5's other
    // names hold курица twice more.
    QTest::newRow("ru words of other names do not make a qualifier common")
        << Ru
        << QStringList{u"Пирог, курица"_s, u"Пирог, яблоки"_s, u"Яблоки, свежие"_s, u"Яблоки, сушёные"_s,
                       u"Курица, варёная|курица отварная, курица гриль"_s}
        << u"пирог"_s << 2;
    QTest::newRow("ru a common qualifier beats a rare one")
        << Ru << QStringList{u"Фасоль, адзуки, варёная"_s, u"Фасоль, красная, варёная"_s, u"Свёкла, красная"_s}
        << u"фасоль"_s << 2;
    // The food itself before the foods whose name merely begins with it, and before the dishes that
    // hold it: its lead (the words before the first comma) is what was typed.
    QTest::newRow("lead of the typed word beats a longer lead")
        << En << QStringList{u"Milk powder, skim"_s, u"Milkshake"_s, u"Milk, whole"_s} << u"milk"_s << 3;
    QTest::newRow("lead by its stem") << En << QStringList{u"Tomato paste"_s, u"Tomatoes, red"_s} << u"tomato"_s << 2;
    QTest::newRow("lead of the very word beats a lead of its stem")
        << Lt << QStringList{u"Sūrainis"_s, u"Sūris, bri"_s} << u"sūris"_s << 2;
    QTest::newRow("lt lead by its stem") << Lt << QStringList{u"Padažas, pomidorų"_s, u"Pomidorai, raudoni"_s}
                                         << u"pomidoras"_s << 2;
    QTest::newRow("ru first word typed beats words further in")
        << Ru << QStringList{u"Картофель, пюре, со сливочным маслом"_s, u"Масло, сливочное, солёное"_s}
        << u"масло сливочное"_s << 2;
    // Only Oil, olive holds the comma and blank, so it is the one row that matches the typed text.
    QTest::newRow("punctuation only matches as text") << En << QStringList{u"Milk"_s, u"Oil, olive"_s} << u", "_s << 2;
    QTest::newRow("typed number starts a word of the name")
        << En << QStringList{u"Milk, 3.25% fat"_s, u"Milk, 1% fat"_s} << u"milk 1"_s << 2;
    // fat starts a word, but 1 sits inside 21, so the word rule fails. The whole "fat 1" is not in
    // the text either, so nothing matches.
    QTest::newRow("typed number inside a number is no word start")
        << En << QStringList{u"Milk, 21 fat"_s} << u"fat 1"_s << -1;
    // Stems: the table's language chooses the stemmer.
    QTest::newRow("en plural typed, singular name")
        << En << QStringList{u"Potatoes"_s, u"Tomato, red"_s} << u"tomatoes"_s << 2;
    QTest::newRow("ru other ending") << Ru << QStringList{u"Какао"_s, u"Яблоки, свежие"_s} << u"яблоко"_s << 2;
    QTest::newRow("ru the food before the dish that holds it")
        << Ru << QStringList{u"Какао, с молоком"_s, u"Молоко, 3,2%"_s} << u"молоко"_s << 2;
    // The typed е meets the name's ё because both sides are folded the same way.
    QTest::newRow("ru stem with ё typed as е")
        << Ru << QStringList{u"Сыр"_s, u"Свёкла, варёная"_s} << u"свекла вареная"_s << 2;
    QTest::newRow("lt other ending") << Lt << QStringList{u"Kakava"_s, u"Obuoliai, švieži"_s} << u"obuolys"_s << 2;
    QTest::newRow("lt without diacritics")
        << Lt << QStringList{u"Pyragas"_s, u"Vištiena, kepta"_s} << u"vistiena"_s << 2;
    // Other names take part like the name.
    QTest::newRow("other name equal beats a name that starts with the text")
        << Ru << QStringList{u"Батон, нарезной"_s, u"Хлеб, пшеничный|батон, булка"_s} << u"батон"_s << 2;
    QTest::newRow("other name reached past a fleeting vowel, ё folded")
        << Ru << QStringList{u"Йогурт"_s, u"Огурцы|огурец"_s, u"Сельдь, солёная|селёдка"_s} << u"селедка"_s << 3;
    QTest::newRow("other name by its words")
        << En << QStringList{u"Potatoes, fried"_s, u"Potatoes, french fried|fries, chips"_s} << u"fri"_s << 2;
    // herring is in the name and sild only in the other name. Every typed word must be found in
    // one of them alone.
    QTest::newRow("words of a name and of an other name do not add up")
        << En << QStringList{u"Herring|sild"_s} << u"herring sild"_s << -1;
}

// The quick search makes the best match current: equal, starting, every word starting a word (or
// its stem), anywhere; within a class the plainest name, then table order.
void TestSearch::rankedSearch()
{
    QFETCH(int, Language);
    QFETCH(QStringList, Rows);
    QFETCH(QString, Typed);
    QFETCH(int, Row);
    // The int column is cast back to QLocale::Language for the index.
    SearchIndex Index{QLocale::Language(Language)};
    Fill(Index, Rows);
    QCOMPARE(Index.FindBest(Typed).Row, Row);
}

// Find next and Find previous go through every row that matches at all, whatever its class.
void TestSearch::findNextAndPrevious_walkEveryMatchInTableOrder()
{
    // Rows: 1 Apple pie, 2 Chocolate, milk, 3 Milk, 4 Tomato, 5 Buttermilk, 6 Soy drink, with
    // other name soy milk.
    SearchIndex Index(QLocale::English);
    Fill(Index,
         {u"Apple pie"_s, u"Chocolate, milk"_s, u"Milk"_s, u"Tomato"_s, u"Buttermilk"_s, u"Soy drink|soy milk"_s});
    QCOMPARE(Index.FindBest(u"milk"_s).Row, 3);
    QList<int> Walked;
    for (int Row = 3, i = 0; i < 5; ++i)
        Walked.append(Row = Index.FindNext(u"milk"_s, Row).Row);
    // From row 3 the walk visits every row holding milk in table order, whatever its rank. It
    // skips rows 1 and 4 and wraps from 6 back to 2.
    QCOMPARE(Walked, (QList<int>{5, 6, 2, 3, 5}));
    // Going up from row 2, row 1 has no match, so the scan wraps to row 6.
    const SearchResult Back = Index.FindPrevious(u"milk"_s, 2);
    QCOMPARE(Back.Row, 6);
    QCOMPARE(Back.WrapCount, 1);
    QCOMPARE(Back.MatchPosition, 0); // matched by its other name
    // A row found by the stem of its word alone.
    QCOMPARE(Index.FindNext(u"tomatoes"_s, 4).Row, 4);
    // No row matches, so the scan reports two wraps, as the plain FindPrevious does.
    QCOMPARE(Index.FindPrevious(u"xyzzy"_s, 4).WrapCount, 2);
}

// Adding, editing and deleting rows keep the search in step without a new load.
void TestSearch::edits_keepTheIndexInStep()
{
    SearchIndex Index(QLocale::Russian);
    Fill(Index, {u"Сельдь"_s, u"Молоко"_s, u"Кефир"_s});
    // Before the edit, no row has селёдка as a name or other name.
    QCOMPARE(Index.FindBest(u"селёдка"_s).Row, -1);
    // Other names with stray blanks and a trailing comma still yield селёдка as an other name.
    Index.Replace(1, u"Сельдь, солёная"_s, u" селёдка , "_s);
    QCOMPARE(Index.FindBest(u"селёдка"_s).Row, 1);
    // Forms holds the search form of each row's name only, with index 0 empty; the other names are
    // not in it.
    QCOMPARE(Index.Forms().value(1), u"сельдь, соленая"_s);
    Index.Append(u"Картофель, варёный"_s, u"картошка"_s);
    // The appended row becomes row 4, and a typed word that only begins its other name still finds
    // it.
    QCOMPARE(Index.FindBest(u"картошк"_s).Row, 4);
    // Removing row 2 shifts every later row up one: Кефир to 2, Картофель to 3.
    Index.Remove(2);
    QCOMPARE(Index.FindBest(u"картошка"_s).Row, 3);
    QCOMPARE(Index.FindBest(u"кефир"_s).Row, 2);
    // The й of варёный ends as и, as in searchForm.
    QCOMPARE(Index.Forms(), (QStringList{QString(), u"сельдь, соленая"_s, u"кефир"_s, u"картофель, вареныи"_s}));
    // An empty other-name text removes селёдка from row 1.
    Index.Replace(1, u"Сельдь"_s, QString());
    QCOMPARE(Index.FindBest(u"селёдка"_s).Row, -1);
    // After Clear there is no row left to find.
    Index.Clear();
    QCOMPARE(Index.FindBest(u"кефир"_s).Row, -1);
    // How often the table uses a qualifier follows the edits too.
    SearchIndex Plain(QLocale::English);
    Fill(Plain, {u"Rice, puffed"_s, u"Rice, wild"_s});
    // puffed and wild each appear once, so table order picks row 1.
    QCOMPARE(Plain.FindBest(u"rice"_s).Row, 1);
    Plain.Append(u"Mushrooms, wild"_s, QString());
    // The appended Mushrooms, wild makes wild a qualifier used twice, so row 2 now wins.
    QCOMPARE(Plain.FindBest(u"rice"_s).Row, 2);
}

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSearch)
#include "test_search.moc"
