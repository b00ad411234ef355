// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/word_stems.h"

#include <libstemmer.h>

namespace Fodrina {

namespace {

// Maps a language to the name of its Snowball algorithm; any other language gets null, so the
// constructor makes no stemmer.
const char *AlgorithmOf(QLocale::Language Language)
{
    switch (Language) {
    case QLocale::English: return "english";
    case QLocale::Russian: return "russian";
    case QLocale::Lithuanian: return "lithuanian";
    default: return nullptr;
    }
}

} // namespace

WordStemmer::WordStemmer(QLocale::Language Language)
{
    // When sb_stemmer_new returns null (the algorithm or the encoding is missing from the
    // library), Stemmer stays null and Stem hands back every word unchanged.
    if (const char *Algorithm = AlgorithmOf(Language))
        Stemmer = sb_stemmer_new(Algorithm, "UTF_8");
}

WordStemmer::~WordStemmer()
{
    if (Stemmer)
        sb_stemmer_delete(Stemmer);
}

QString WordStemmer::Stem(QStringView LowerWord)
{
    if (!Stemmer || LowerWord.isEmpty())
        return LowerWord.toString();
    // Utf8 is reused between calls, and the stemmer keeps its own state, so two calls on one
    // object must not run at the same time.
    Utf8 = LowerWord.toUtf8();
    const sb_symbol *Stemmed =
        sb_stemmer_stem(Stemmer, reinterpret_cast<const sb_symbol *>(Utf8.constData()), int(Utf8.size()));
    if (!Stemmed) // out of memory: the word stands for itself
        return LowerWord.toString();
    // The stem lives in the stemmer's own buffer, which the next call overwrites, so it is copied
    // into a QString at once, with its length taken from sb_stemmer_length.
    return QString::fromUtf8(reinterpret_cast<const char *>(Stemmed), sb_stemmer_length(Stemmer));
}

} // namespace Fodrina
