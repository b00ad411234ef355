// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word stems from the Snowball stemmers (libstemmer): "яблоко" and "яблоки" share "яблок",
// "tomatoes" and "tomato" share "tomato". One stemmer per product table, chosen by its language.

#include <QLocale>
#include <QString>
#include <QStringView>

struct sb_stemmer;

namespace Fodrina {

class WordStemmer
{
public:
    // A language without a stemmer (or a library that lacks it) gives every word as its own stem.
    explicit WordStemmer(QLocale::Language Language);
    ~WordStemmer();
    WordStemmer(const WordStemmer &) = delete;
    WordStemmer &operator=(const WordStemmer &) = delete;

    // The stem of one word in small letters; the word itself when there is no stemmer.
    QString Stem(QStringView LowerWord);

private:
    sb_stemmer *Stemmer = nullptr;
    QByteArray Utf8; // one buffer for every word
};

} // namespace Fodrina
