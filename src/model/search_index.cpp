// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search_index.h"

#include <QHash>
#include <algorithm>

namespace Fodrina {

namespace {

bool IsWordCharacter(QChar C)
{
    // A surrogate is half of a letter outside the basic plane: part of the word.
    return C.isLetterOrNumber() || C.isMark() || C.isSurrogate();
}

// Calls Take with every word of Text.
template <typename F> void ForEachWord(QStringView Text, F &&Take)
{
    const qsizetype Size = Text.size();
    qsizetype Begin = -1;
    for (qsizetype i = 0; i <= Size; ++i) {
        const bool Inside = i < Size && IsWordCharacter(Text[i]);
        if (Inside && Begin < 0) {
            Begin = i;
        } else if (!Inside && Begin >= 0) {
            Take(Text.sliced(Begin, i - Begin));
            Begin = -1;
        }
    }
}

// "4711", "3" of "3.25 %": no stem and no place in the dictionary (a large table holds many of
// them); a typed number is looked for in the names themselves.
bool IsNumber(QStringView Word)
{
    return std::all_of(Word.begin(), Word.end(), [](QChar C) { return C.isDigit(); });
}

std::u16string_view KeyOf(QStringView Word)
{
    return {Word.utf16(), size_t(Word.size())};
}

} // namespace

QStringList SplitOtherNames(QStringView OtherNames)
{
    QStringList Names;
    for (const QStringView Name : OtherNames.split(u',')) {
        const QStringView Trimmed = Name.trimmed();
        if (!Trimmed.isEmpty())
            Names.append(Trimmed.toString());
    }
    return Names;
}

SearchIndex::SearchIndex(QLocale::Language Language)
{
    SetLanguage(Language);
}

SearchIndex::~SearchIndex() = default;

void SearchIndex::SetLanguage(QLocale::Language Language)
{
    Stemmer = std::make_unique<WordStemmer>(Language);
    StemLanguage = Language;
    Clear();
}

void SearchIndex::Clear()
{
    NameForms = QStringList{QString()};
    Rows = {};
    WordsMade = 0;
    Ids = {};
    OtherForms = {};
    // Words of a table read before would only lengthen every keystroke's look through the dictionary.
    DictionaryIds = {};
    Dictionary = {};
    FormedWords = 0;
    StemCounts = {};
    CountsStale = true;
}

void SearchIndex::Reserve(qsizetype Count)
{
    NameForms.reserve(Count + 1);
    Rows.reserve(size_t(Count));
    Ids.reserve(size_t(Count) * 3);
}

void SearchIndex::Append(QStringView Name, QStringView OtherNames)
{
    NameForms.append(SearchFormOf(Name));
    if (RowText) {
        Rows.emplace_back(); // its words come later
    } else {
        Rows.push_back(WordsOf(Name, OtherNames));
        WordsMade = Rows.size();
    }
    CountsStale = true;
}

SearchIndex::RowWords SearchIndex::WordsOfRow(int Row)
{
    const auto [Name, OtherNames] = RowText(Row);
    return WordsOf(Name, OtherNames);
}

bool SearchIndex::MakeSomeWords(int Count)
{
    for (; WordsMade < Rows.size() && Count > 0; ++WordsMade, --Count)
        Rows[WordsMade] = WordsOfRow(int(WordsMade) + 1);
    return WordsMade < Rows.size();
}

void SearchIndex::Replace(int Row, QStringView Name, QStringView OtherNames)
{
    if (Row < 1 || Row >= NameForms.size())
        return;
    NameForms[Row] = SearchFormOf(Name);
    // The old words stay behind in Ids unused until the table is read again: edits are few. A row
    // whose words are not taken yet gets them from its new text later.
    if (size_t(Row - 1) < WordsMade)
        Rows[size_t(Row - 1)] = WordsOf(Name, OtherNames);
    CountsStale = true;
}

void SearchIndex::Remove(int Row)
{
    if (Row < 1 || Row >= NameForms.size())
        return;
    NameForms.removeAt(Row);
    Rows.erase(Rows.begin() + (Row - 1));
    if (size_t(Row - 1) < WordsMade)
        --WordsMade;
    CountsStale = true;
}

SearchIndex::RowWords SearchIndex::WordsOf(QStringView Name, QStringView OtherNames)
{
    RowWords R;
    R.First = qint32(Ids.size());
    qsizetype LeadEnd = 0;
    while (LeadEnd < Name.size() && Name[LeadEnd] != u',' && Name[LeadEnd] != u'(')
        ++LeadEnd;
    AddWords(Name.first(LeadEnd));
    R.Lead = qint32(Ids.size()) - R.First;
    // The words in parentheses go last: notes ("mixed cuts", "Emmental type"), not qualifiers.
    const QStringView Rest = Name.sliced(LeadEnd);
    for (const bool Noted : {false, true}) {
        int Depth = 0;
        qsizetype Begin = 0;
        for (qsizetype i = 0; i <= Rest.size(); ++i) {
            const QChar C = i < Rest.size() ? Rest[i] : QChar(u'(');
            if (C != u'(' && C != u')')
                continue;
            if ((Depth > 0) == Noted)
                AddWords(Rest.sliced(Begin, i - Begin));
            Depth = std::max(0, Depth + (C == u'(' ? 1 : -1));
            Begin = i + 1;
        }
        if (!Noted)
            R.Named = qint32(Ids.size()) - R.First;
    }
    if (!OtherNames.isEmpty()) {
        QStringList Forms;
        for (const QString &Other : SplitOtherNames(OtherNames)) {
            Ids.push_back(Separator);
            AddWords(Other);
            Forms.append(SearchFormOf(Other));
        }
        if (!Forms.isEmpty()) {
            R.Others = qint32(OtherForms.size());
            OtherForms.push_back(std::move(Forms));
        }
    }
    R.Count = qint32(Ids.size()) - R.First;
    return R;
}

void SearchIndex::AddWords(QStringView Text)
{
    ForEachWord(Text, [this](QStringView Word) {
        if (!IsNumber(Word))
            Ids.push_back(IdOf(Word));
    });
}

qint32 SearchIndex::IdOf(QStringView WordText)
{
    // A table repeats its words ("raw", "boiled", "Milk"): each distinct one is folded and stemmed once.
    if (const auto Found = DictionaryIds.find(KeyOf(WordText)); Found != DictionaryIds.end())
        return Found->second;
    // Its folded form and stem wait for the first search (MakeWordForms): a table is often loaded
    // and never searched, and stemming its distinct words was much of a small table's load.
    Word &Made = Dictionary.emplace_back();
    Made.Original = WordText.toString();
    const qint32 Id = qint32(Dictionary.size() - 1);
    DictionaryIds.emplace(KeyOf(Made.Original), Id);
    return Id;
}

void SearchIndex::MakeWordForms()
{
    for (; FormedWords < Dictionary.size(); ++FormedWords) {
        Word &W = Dictionary[FormedWords];
        W.Folded = SearchFormOf(W.Original);
        // The stemmers know the letters with their diacritics: stem first, fold then.
        W.Stem = SearchFormOf(Stemmer->Stem(W.Original.toLower()));
    }
}

void SearchIndex::CountStems()
{
    std::vector<quint32> PerWord(Dictionary.size(), 0);
    // The words of the names: other names are few and chosen, and "курица" among them must not
    // make "с курицей" a common qualifier.
    for (const RowWords &R : Rows)
        for (qint32 i = R.First, End = R.First + R.Count; i < End && Ids[size_t(i)] != Separator; ++i)
            ++PerWord[size_t(Ids[size_t(i)])];
    // "Milk" and "milk", "boiled" and "boil" are one word here.
    QHash<QString, quint32> PerStem;
    PerStem.reserve(qsizetype(Dictionary.size()));
    for (size_t Id = 0; Id < Dictionary.size(); ++Id)
        if (PerWord[Id] > 0)
            PerStem[Dictionary[Id].Stem] += PerWord[Id];
    StemCounts.assign(Dictionary.size(), 0);
    for (size_t Id = 0; Id < Dictionary.size(); ++Id)
        StemCounts[Id] = PerStem.value(Dictionary[Id].Stem);
    CountsStale = false;
}

void SearchIndex::Prepare(QStringView Text)
{
    MakeSomeWords(int(Rows.size()));
    MakeWordForms();
    if (CountsStale)
        CountStems();
    TextForm = SearchFormOf(Text);
    TypedWords.clear();
    TypedStems.clear();
    TypedNumbers.clear();
    ForEachWord(Text, [this](QStringView Typed) {
        if (IsNumber(Typed)) {
            TypedNumbers.append(SearchFormOf(Typed));
        } else if (TypedWords.size() < size_t(MostTypedWords)) {
            TypedWords.push_back(SearchFormOf(Typed));
            TypedStems.push_back(SearchFormOf(Stemmer->Stem(Typed.toString().toLower())));
        }
    });
    const size_t Count = TypedWords.size();
    Need = Count == MostTypedWords ? ~quint64(0) : (quint64(1) << Count) - 1;
    // Which typed words each word of the dictionary answers: a keystroke looks at every distinct
    // word once, and each row then only adds up the answers of its own words.
    Marks.assign(Dictionary.size(), 0);
    SameMarks.assign(Dictionary.size(), 0);
    EqualMarks.assign(Dictionary.size(), 0);
    quint64 Answered = 0;
    for (size_t Id = 0; Id < Dictionary.size(); ++Id) {
        const Word &W = Dictionary[Id];
        quint64 Mark = 0, Same = 0, Equal = 0;
        for (size_t i = 0; i < Count; ++i) {
            // A stem begins a longer one only when it is long enough to mean something: a stem of
            // three letters is too often another word's start ("šakotis" is "šak", as "šakniniai" begins).
            const QString &Typed = TypedStems[i];
            const bool StemMatches = !Typed.isEmpty() && W.Stem.startsWith(Typed) &&
                                     (W.Stem.size() == Typed.size() || Typed.size() >= ShortestBeginningStem);
            if (StemMatches || W.Folded.startsWith(TypedWords[i])) {
                Mark |= quint64(1) << i;
                if (W.Folded == TypedWords[i])
                    Equal |= quint64(1) << i;
                if (W.Folded == TypedWords[i] || (StemMatches && W.Stem.size() == TypedStems[i].size()))
                    Same |= quint64(1) << i;
            }
        }
        Marks[Id] = Mark;
        SameMarks[Id] = Same;
        EqualMarks[Id] = Equal;
        Answered |= Mark;
    }
    WordsPossible = !TextForm.isEmpty() && (Count > 0 || !TypedNumbers.isEmpty()) && Answered == Need;
}

bool SearchIndex::NumbersStartWords(const QString &Form) const
{
    for (const QString &Number : TypedNumbers) {
        bool Found = false;
        for (qsizetype At = Form.indexOf(Number); At >= 0 && !Found; At = Form.indexOf(Number, At + 1))
            Found = At == 0 || !IsWordCharacter(Form[At - 1]);
        if (!Found)
            return false;
    }
    return true;
}

bool SearchIndex::WordsMatch(int Row) const
{
    // The words of one name at a time: the name, then each other name.
    const RowWords &R = Rows[size_t(Row - 1)];
    const auto NameMatches = [&](quint64 Answers, int Name) {
        if ((Answers & Need) != Need)
            return false;
        return TypedNumbers.isEmpty() ||
               NumbersStartWords(Name == 0 ? NameForms[Row] : OtherForms[size_t(R.Others)][Name - 1]);
    };
    quint64 Answers = 0;
    int Name = 0;
    for (qint32 i = R.First, End = R.First + R.Count; i < End; ++i) {
        const qint32 Id = Ids[size_t(i)];
        if (Id != Separator) {
            Answers |= Marks[size_t(Id)];
            continue;
        }
        if (NameMatches(Answers, Name))
            return true;
        Answers = 0;
        ++Name;
    }
    return NameMatches(Answers, Name);
}

SearchClass SearchIndex::LeadClass(const RowWords &R) const
{
    if (!TypedNumbers.isEmpty() || R.Lead == 0 || size_t(R.Lead) != TypedWords.size())
        return NoMatch;
    quint64 Equal = 0, Same = 0;
    for (qint32 i = R.First, End = R.First + R.Lead; i < End; ++i) {
        Equal |= EqualMarks[size_t(Ids[size_t(i)])];
        Same |= SameMarks[size_t(Ids[size_t(i)])];
    }
    return (Equal & Need) == Need ? LeadEquals : (Same & Need) == Need ? LeadStems : NoMatch;
}

// The class of Row when it is better than Below, else NoMatch: once a better row is known, the
// rows after it are only asked what could beat it, which is cheaper.
SearchClass SearchIndex::RowClass(int Row, int Below) const
{
    int Best = NoMatch;
    const qsizetype Size = TextForm.size();
    const auto Consider = [&](const QString &Entry) {
        if (Entry.size() < Size)
            return;
        if (Below > NameHolds) {
            const qsizetype At = Entry.indexOf(TextForm);
            if (At > 0)
                Best = std::min(Best, int(NameHolds));
            else if (At == 0)
                Best = std::min(Best, int(Entry.size() == Size ? NameEquals : NameStarts));
        } else if (Below > NameEquals) {
            if (Entry.startsWith(TextForm))
                Best = std::min(Best, int(Entry.size() == Size ? NameEquals : NameStarts));
        } else if (Entry.size() == Size && Entry == TextForm) {
            Best = NameEquals;
        }
    };
    Consider(NameForms[Row]);
    // Most tables have few other names or none: then the rows' words are not even looked at here.
    if (!OtherForms.empty())
        if (const qint32 Others = Rows[size_t(Row - 1)].Others; Others >= 0)
            for (const QString &Other : OtherForms[size_t(Others)])
                Consider(Other);
    if (WordsPossible && Best > LeadEquals && Below > LeadEquals) {
        const RowWords &R = Rows[size_t(Row - 1)];
        if (const SearchClass Lead = LeadClass(R); Lead != NoMatch)
            Best = std::min(Best, int(Lead));
        if (Best > WordsStartFirst && Below > WordsStartFirst && WordsMatch(Row))
            Best = std::min(Best,
                            int(R.Lead > 0 && Marks[size_t(Ids[size_t(R.First)])] != 0 ? WordsStartFirst : WordsStart));
    }
    return Best < Below ? SearchClass(Best) : NoMatch;
}

SearchIndex::Plainness SearchIndex::PlainnessOf(int Row) const
{
    // Of the row's names that have every typed word (the name, or an other name such as the bare
    // "egg" of the raw egg), the plainest; its qualifiers are its words that answer no typed word,
    // those in the name's parentheses aside.
    const RowWords &R = Rows[size_t(Row - 1)];
    Plainness Best, Name;
    bool Answered = false;
    qint32 Begin = R.First;
    const qint32 End = R.First + R.Count;
    for (qint32 i = R.First; i <= End; ++i) {
        if (i < End && Ids[size_t(i)] != Separator)
            continue;
        Plainness P;
        quint64 Answers = 0, Whole = 0;
        const qint32 QualifierEnd = Begin == R.First ? R.First + R.Named : i;
        for (qint32 w = Begin; w < i; ++w) {
            const qint32 Id = Ids[size_t(w)];
            Answers |= Marks[size_t(Id)];
            Whole |= SameMarks[size_t(Id)];
            if (Marks[size_t(Id)] == 0 && w < QualifierEnd) {
                P.RarestWord = std::min(P.RarestWord, StemCounts[size_t(Id)]);
                ++P.Qualifiers;
            }
        }
        // Other names are given on purpose: "шоколадка" is as good an answer to "шоколад" as any.
        P.PartWord = Begin == R.First && (Whole & Need) != Need;
        if (Begin == R.First)
            Name = P;
        if ((Answers & Need) == Need && (!Answered || P < Best)) {
            Best = P;
            Answered = true;
        }
        Begin = i + 1;
    }
    return Answered ? Best : Name;
}

bool SearchIndex::Plainness::operator<(const Plainness &Other) const
{
    // A name that has every typed word as a word of its own (or its stem) comes before one where a
    // typed word only begins a longer word ("egg" of "Eggplant"). Then a name whose qualifiers the
    // table uses often ("raw", "boiled", "white") is plainer than one with a word of its own
    // ("adzuki", "puffed"); then the one with fewer qualifiers.
    if (PartWord != Other.PartWord)
        return !PartWord;
    return RarestWord != Other.RarestWord ? RarestWord > Other.RarestWord : Qualifiers < Other.Qualifiers;
}

SearchResult SearchIndex::FindBest(QStringView Text)
{
    Prepare(Text);
    SearchResult Result;
    if (TextForm.isEmpty())
        return Result;
    int Best = NoMatch;
    Plainness BestPlainness;
    const int Last = int(NameForms.size()) - 1;
    for (int Row = 1; Row <= Last; ++Row) {
        // Within the word classes the plainest name wins, else the first in table order; a text
        // found inside words only stays with table order.
        const int Below = Best <= WordsStart ? Best + 1 : Best;
        const SearchClass Class = RowClass(Row, SearchClass(Below));
        if (Class == NoMatch)
            continue;
        if (Class < Best) {
            Best = Class;
            Result.Row = Row;
            if (Best <= WordsStart)
                BestPlainness = PlainnessOf(Row);
        } else if (const Plainness P = PlainnessOf(Row); P < BestPlainness) {
            Result.Row = Row;
            BestPlainness = P;
        }
    }
    if (Result.Row > 0)
        Result.MatchPosition = int(NameForms[Result.Row].indexOf(TextForm)) + 1;
    return Result;
}

SearchResult SearchIndex::FindNext(QStringView Text, int CurrentRow)
{
    return Walk(Text, CurrentRow, +1);
}

SearchResult SearchIndex::FindPrevious(QStringView Text, int CurrentRow)
{
    return Walk(Text, CurrentRow, -1);
}

// From the row after (Step +1) or before (Step -1) CurrentRow on, past the end once more from the
// other end: at most two passes, as WrapCount tells.
SearchResult SearchIndex::Walk(QStringView Text, int CurrentRow, int Step)
{
    Prepare(Text);
    SearchResult Result;
    const int Last = int(NameForms.size()) - 1;
    if (Last < 1 || TextForm.isEmpty()) {
        Result.WrapCount = Last < 1 ? 0 : 2;
        return Result;
    }
    int Row = CurrentRow + Step;
    while (Result.WrapCount < 2) {
        // Past the end in the walking direction is a wrap; a start before the other end is not.
        if (Step > 0 ? Row > Last : Row < 1) {
            ++Result.WrapCount;
            Row = Step > 0 ? 1 : Last;
            continue;
        }
        if (Row < 1 || Row > Last) {
            Row = Step > 0 ? 1 : Last;
            continue;
        }
        if (RowClass(Row, NoMatch) != NoMatch) {
            Result.Row = Row;
            Result.MatchPosition = int(NameForms[Row].indexOf(TextForm)) + 1;
            break;
        }
        Row += Step;
    }
    return Result;
}

SearchClass SearchIndex::ClassOf(QStringView Text, int Row)
{
    Prepare(Text);
    if (Row < 1 || Row >= NameForms.size() || TextForm.isEmpty())
        return NoMatch;
    return RowClass(Row, NoMatch);
}

} // namespace Fodrina
