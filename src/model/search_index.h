// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ranked quick search over a product table. A name (or one of the product's other names) is
// the better match, the higher it stands in this list:
//   0. it equals the text;
//   1. its lead, the words before its first comma or parenthesis, is the typed words and no more,
//      in any order ("milk" finds "Milk, whole" before "Milk powder");
//   2. the same, a word of the lead having the stem of a typed one ("tomato" finds "Tomatoes,
//      red" before "Tomato paste");
//   3. it starts with the text;
//   4. every word of the text starts one of its words, in any order ("olive oil" finds "Oil,
//      olive"), a typed word also matching a word whose stem its own stem equals or begins
//      ("яблоко" finds "Яблоки"), and its first word is one of them ("масло сливочное" finds
//      "Масло, сливочное" before "Картофель, пюре со сливочным маслом");
//   5. the same with any of its words;
//   6. it holds the text anywhere.
// The quick search takes the plainest row of the best class among 0 to 5 (the name whose qualifiers,
// the words that answer no typed word, are common words of the table's names, then the one with fewer of
// them: "rice" finds "Rice, white, boiled" before "Rice, puffed"), else the first in table order,
// as in class 6; Find next and Find previous walk every
// row that matches at all, in table order. Folding as in SearchFormOf. Words part at everything that
// is no letter, digit or mark.
//
// What a keystroke needs is made once per row (the search form as the rows come; the row's words as
// numbers into a dictionary of the table's distinct words) and kept in step with edits, so a
// keystroke allocates nothing per row. An index given the rows' texts (SetRowText) takes a row's
// words apart later: in slices between events (MakeSomeWords) or at the next search, whichever
// comes first; the distinct words are folded and stemmed at the first search after they came. A
// table is shown without waiting for either.

#include "model/search.h"
#include "model/word_stems.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Fodrina {

// Match classes; a row that does not match has NoMatch.
enum SearchClass : int {
    NameEquals,
    LeadEquals,
    LeadStems,
    NameStarts,
    WordsStartFirst,
    WordsStart,
    NameHolds,
    NoMatch
};

// The other names of a product as the table file keeps them: "селёдка, сельдь" (blanks around each
// name do not count; empty names are none).
QStringList SplitOtherNames(QStringView OtherNames);

class SearchIndex
{
public:
    explicit SearchIndex(QLocale::Language Language = QLocale::English);
    ~SearchIndex();

    // The stemmer of a table's language; the rows are dropped.
    void SetLanguage(QLocale::Language Language);
    QLocale::Language Language() const { return StemLanguage; }
    void Clear();
    void Reserve(qsizetype Rows);
    // The name and the other names of a row (1..) as the table holds them now; with it rows are
    // taken apart into words later than they are appended.
    using RowTextSource = std::function<std::pair<QStringView, QStringView>(int Row)>;
    void SetRowText(RowTextSource Source) { RowText = std::move(Source); }
    // Takes the words of up to Count more rows; false once every row has its words.
    bool MakeSomeWords(int Count);
    // Rows are numbered 1.. as in the grid.
    void Append(QStringView Name, QStringView OtherNames);
    void Replace(int Row, QStringView Name, QStringView OtherNames);
    void Remove(int Row);

    // The search forms of the names; entry 0 belongs to the title row.
    const QStringList &Forms() const { return NameForms; }

    // The first row of the best class; the match position is that of the text in the row's name.
    SearchResult FindBest(QStringView Text);
    SearchResult FindNext(QStringView Text, int CurrentRow);
    SearchResult FindPrevious(QStringView Text, int CurrentRow);
    // How Row matches Text.
    SearchClass ClassOf(QStringView Text, int Row);

private:
    struct Word
    {
        QString Original; // as it stands in a name: the key of the dictionary
        QString Folded;   // made at the first search after the word came, as the stem
        QString Stem;     // of the word in small letters, then folded
    };
    struct RowWords
    {
        qint32 First = 0;   // in Ids
        qint32 Count = 0;   // ids, with a Separator before each other name
        qint32 Others = -1; // in OtherForms, -1 without other names
        qint32 Lead = 0;    // the name's words before its first comma or parenthesis
        qint32 Named = 0;   // the name's words outside parentheses, which come first
    };
    static constexpr qint32 Separator = -1;
    static constexpr int MostTypedWords = 64;
    static constexpr int ShortestBeginningStem = 4; // letters of a typed stem that may begin a longer one

    RowWords WordsOf(QStringView Name, QStringView OtherNames);
    RowWords WordsOfRow(int Row);
    void AddWords(QStringView Text);
    qint32 IdOf(QStringView WordText);
    void MakeWordForms();
    void CountStems();
    struct Plainness
    {
        bool PartWord = false;            // a typed word only begins one of its words
        quint32 RarestWord = ~quint32(0); // how often the table uses its rarest qualifier's stem
        int Qualifiers = 0;
        bool operator<(const Plainness &Other) const;
    };
    Plainness PlainnessOf(int Row) const;
    void Prepare(QStringView Text);
    SearchClass RowClass(int Row, int Below) const;
    SearchResult Walk(QStringView Text, int CurrentRow, int Step);
    bool WordsMatch(int Row) const;
    SearchClass LeadClass(const RowWords &R) const;
    bool NumbersStartWords(const QString &Form) const;

    std::unique_ptr<WordStemmer> Stemmer;
    QLocale::Language StemLanguage = QLocale::AnyLanguage;
    QStringList NameForms;
    std::vector<RowWords> Rows; // of row 1.. at index 0..
    size_t WordsMade = 0;       // the first rows, which have their words
    RowTextSource RowText;
    std::vector<qint32> Ids;
    std::vector<QStringList> OtherForms;
    std::deque<Word> Dictionary; // a deque: its strings never move, the map's keys view them
    std::unordered_map<std::u16string_view, qint32> DictionaryIds;
    size_t FormedWords = 0;          // the dictionary's first words, which have their folded form and stem
    std::vector<quint32> StemCounts; // per dictionary word: how many words of the rows have its stem
    bool CountsStale = true;

    // The text of the last search, taken apart.
    QString TextForm;
    std::vector<QString> TypedWords, TypedStems;
    QStringList TypedNumbers;        // words of digits only: not in the dictionary, looked for in the names
    std::vector<quint64> Marks;      // per dictionary word: the typed words it answers
    std::vector<quint64> SameMarks;  // per dictionary word: the typed words it equals, or has the stem of
    std::vector<quint64> EqualMarks; // per dictionary word: the typed words it equals
    quint64 Need = 0;
    bool WordsPossible = false;
};

} // namespace Fodrina
