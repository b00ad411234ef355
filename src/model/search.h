// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quick search over the product names. Every name is kept in its search form, so a keystroke
// converts only the search text and compares it with each entry.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace Fodrina {

// The text with every letter in small letters and without its diacritics, Cyrillic and Lithuanian
// letters included, so that "молоко" finds "Молоко", "zuvis" finds "Žuvis" and "варен" finds
// "варёная". A letter of the basic plane whose canonical decomposition is one base letter followed by
// combining marks becomes that base letter ("ё" -> "е", "Ž" -> "z", "й" -> "и"); every other letter is
// only lowered. Letter by letter (no letter becomes two), so the search text and the names are folded
// alike. Combining diacritical marks of their own (a name typed as "e" + U+0301) are dropped, which
// makes the form shorter than the text: a match position then counts in the search form.
QString SearchFormOf(QStringView Text);

// How a row was found: by the whole text as typed (names, other names, word stems), only by
// forgiving one typing slip in a word of five letters or more, or not at all.
enum class SearchMatch { None, Exact, Slip };

struct SearchResult
{
    int Row = -1;          // the matching row, -1 when none matched
    int MatchPosition = 0; // 1-based position of the text in the entry compared last, 0 when absent
    int WrapCount = 0;     // how often Find next / Find previous ran past the end of the table
    SearchMatch Match = SearchMatch::None;
};

// Whether two words differ by at most one slip: one letter wrong, missing or extra, or two
// neighbours swapped (Damerau distance at most 1). Equal words are within it.
bool WithinOneSlip(QStringView A, QStringView B);

// Entries[0] belongs to the title row; rows are 1 .. Entries.size() - 1. Needle is in search form.
// The first matching row from row 1 down.
SearchResult FindFirst(const QStringList &Entries, const QString &Needle);
// From the row after CurrentRow down, then once more from row 1 (at most two passes).
SearchResult FindNext(const QStringList &Entries, const QString &Needle, int CurrentRow);
// From the row above CurrentRow up, then once more from the last row (at most two passes).
SearchResult FindPrevious(const QStringList &Entries, const QString &Needle, int CurrentRow);

} // namespace Fodrina
