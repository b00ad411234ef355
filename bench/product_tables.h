// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large product tables for the benchmarks, made the same way on every run: food names in Latin,
// Cyrillic and Lithuanian letters (a word, a qualifier and a number), realistic figures, every other
// nutrient, and the lines in no particular order so that loading has real sorting to do.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace FodrinaBench {

using namespace Qt::StringLiterals;

enum class Names { English, Russian, Lithuanian, Mixed };

class Random
{
public:
    explicit Random(std::uint64_t Seed) : State(Seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next()
    {
        // xorshift64*: small, fast and the same everywhere.
        State ^= State >> 12;
        State ^= State << 25;
        State ^= State >> 27;
        return State * 0x2545F4914F6CDD1Dull;
    }
    int Below(int Bound) { return int(Next() % std::uint64_t(Bound)); }

private:
    std::uint64_t State;
};

inline const QStringList &Words(Names Script)
{
    static const QStringList English = {
        u"Apple"_s,      u"Apricot"_s,    u"Bread"_s,  u"Buckwheat"_s,      u"Butter"_s,  u"Cabbage"_s,  u"Carrot"_s,
        u"Cheese"_s,     u"Chicken"_s,    u"Cod"_s,    u"Cottage cheese"_s, u"Cream"_s,   u"Cucumber"_s, u"Duck"_s,
        u"Egg"_s,        u"Herring"_s,    u"Honey"_s,  u"Kefir"_s,          u"Lentils"_s, u"Milk"_s,     u"Mushrooms"_s,
        u"Oat flakes"_s, u"Onion"_s,      u"Pear"_s,   u"Pork"_s,           u"Potato"_s,  u"Rice"_s,     u"Salmon"_s,
        u"Sausage"_s,    u"Sour cream"_s, u"Tomato"_s, u"Turkey"_s,         u"Walnuts"_s, u"Yogurt"_s};
    static const QStringList Russian = {
        u"Абрикосы"_s,    u"Баранина"_s,  u"Блины"_s,   u"Брынза"_s,   u"Ветчина"_s, u"Вишня"_s,
        u"Гречка"_s,      u"Говядина"_s,  u"Горох"_s,   u"Груша"_s,    u"Йогурт"_s,  u"Кабачки"_s,
        u"Капуста"_s,     u"Картофель"_s, u"Кефир"_s,   u"Колбаса"_s,  u"Курица"_s,  u"Масло сливочное"_s,
        u"Молоко"_s,      u"Морковь"_s,   u"Овсянка"_s, u"Пельмени"_s, u"Печенье"_s, u"Рис"_s,
        u"Ряженка"_s,     u"Сельдь"_s,    u"Сметана"_s, u"Сыр"_s,      u"Творог"_s,  u"Треска"_s,
        u"Хлеб ржаной"_s, u"Щавель"_s,    u"Яблоки"_s,  u"Яйца"_s};
    static const QStringList Lithuanian = {u"Agurkai"_s,       u"Avižiniai dribsniai"_s,
                                           u"Bulvės"_s,        u"Cukinijos"_s,
                                           u"Čiobreliai"_s,    u"Duona"_s,
                                           u"Ėriena"_s,        u"Grietinė"_s,
                                           u"Grikiai"_s,       u"Jautiena"_s,
                                           u"Jogurtas"_s,      u"Kefyras"_s,
                                           u"Kiauliena"_s,     u"Kiaušiniai"_s,
                                           u"Kopūstai"_s,      u"Kriaušės"_s,
                                           u"Lęšiai"_s,        u"Medus"_s,
                                           u"Menkė"_s,         u"Morkos"_s,
                                           u"Obuoliai"_s,      u"Pienas"_s,
                                           u"Ryžiai"_s,        u"Silkė"_s,
                                           u"Sūris"_s,         u"Sviestas"_s,
                                           u"Šaltibarščiai"_s, u"Špinatai"_s,
                                           u"Švieži grybai"_s, u"Varškė"_s,
                                           u"Vištiena"_s,      u"Žirniai"_s,
                                           u"Žuvis"_s,         u"Ūkiška dešra"_s};
    switch (Script) {
    case Names::Russian: return Russian;
    case Names::Lithuanian: return Lithuanian;
    default: return English;
    }
}

inline const QStringList &Qualifiers(Names Script)
{
    static const QStringList English = {u"raw"_s,         u"boiled"_s, u"fried"_s,     u"baked"_s,
                                        u"dried"_s,       u"canned"_s, u"smoked"_s,    u"low-fat"_s,
                                        u"whole grain"_s, u"frozen"_s, u"home-made"_s, u"salted"_s};
    static const QStringList Russian = {u"сырой"_s,          u"варёный"_s,      u"жареный"_s,  u"запечённый"_s,
                                        u"сушёный"_s,        u"консервы"_s,     u"копчёный"_s, u"обезжиренный"_s,
                                        u"цельнозерновой"_s, u"замороженный"_s, u"домашний"_s, u"солёный"_s};
    static const QStringList Lithuanian = {u"žali"_s,       u"virti"_s,       u"kepti"_s,    u"troškinti"_s,
                                           u"džiovinti"_s,  u"konservuoti"_s, u"rūkyti"_s,   u"liesi"_s,
                                           u"viso grūdo"_s, u"šaldyti"_s,     u"naminiai"_s, u"sūdyti"_s};
    switch (Script) {
    case Names::Russian: return Russian;
    case Names::Lithuanian: return Lithuanian;
    default: return English;
    }
}

// Every one of the other nutrients, as a shipped table carries them: amounts of SR21's size and
// precision (hundredths of grams, whole and thousandths of milligrams, tenths of micrograms), in the
// field after the three empty ones, "...;;;;Fiber_TD=2.47 Sugar_Tot=10.39 ... Vit_K=2.2;". Drawn from
// a generator of their own, so the names and the four figures are those of a table without them.
inline QString NutrientField(Random &R)
{
    // Per nutrient in the order of the keys: the largest amount in its last digit, and its decimals.
    static const struct
    {
        const char *Key;
        int Below, Decimals;
    } Amounts[] = {{"Fiber_TD", 3000, 1},   {"Sugar_Tot", 6000, 2}, {"FA_Sat", 30000, 3},    {"FA_Mono", 30000, 3},
                   {"FA_Poly", 20000, 3},   {"Cholestrl", 500, 0},  {"Calcium", 1200, 0},    {"Iron", 20000, 2},
                   {"Magnesium", 400, 0},   {"Phosphorus", 900, 0}, {"Potassium", 1600, 0},  {"Sodium", 2000, 0},
                   {"Zinc", 10000, 2},      {"Copper", 2000, 3},    {"Manganese", 5000, 3},  {"Selenium", 1000, 1},
                   {"Vit_C", 1000, 1},      {"Thiamin", 2000, 3},   {"Riboflavin", 1000, 3}, {"Niacin", 20000, 3},
                   {"Panto_Acid", 3000, 3}, {"Vit_B6", 1000, 3},    {"Folate_DFE", 400, 0},  {"Choline_Tot", 3000, 1},
                   {"Vit_B12", 500, 2},     {"Vit_A_RAE", 800, 0},  {"Vit_E", 2000, 2},      {"Vit_K", 5000, 1}};
    QString Field;
    for (const auto &Amount : Amounts) {
        if (!Field.isEmpty())
            Field += u' ';
        const int Digits = R.Below(Amount.Below);
        Field +=
            QString::fromLatin1(Amount.Key) + u'=' +
            (Amount.Decimals == 0 ? QString::number(Digits)
                                  : QString::number(Digits / std::pow(10.0, Amount.Decimals), 'f', Amount.Decimals));
    }
    // As the program writes it: no zeros after the last significant decimal.
    static const QRegularExpression TrailingZeros(u"(\\.\\d*?)0+(?= |$)"_s), BarePoint(u"\\.(?= |$)"_s);
    Field.replace(TrailingZeros, u"\\1"_s);
    Field.replace(BarePoint, QString());
    return Field;
}

// Whether the tables carry the other nutrients: FODRINA_BENCH_PLAIN=1 makes them without, as
// tables were before there were any (to compare).
inline bool WithNutrients()
{
    return !qEnvironmentVariableIsSet("FODRINA_BENCH_PLAIN");
}

// "Buckwheat, boiled 4711;343;13.25;3.40;71.50;;;;Fiber_TD=2.4 ... Vit_K=2.2;" and so on; Mixed takes
// each line's letters in turn from the three scripts. Count distinct lines in random order.
inline QStringList ProductLines(int Count, Names Script, std::uint64_t Seed = 1)
{
    Random R(Seed);
    Random Nutrients(Seed + 1000);
    const bool Others = WithNutrients();
    QStringList Lines;
    Lines.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        const Names Letters = Script == Names::Mixed ? Names(i % 3) : Script;
        const QStringList &W = Words(Letters);
        const QStringList &Q = Qualifiers(Letters);
        const auto Fixed = [&](int Hundredths) { return QString::number(Hundredths / 100.0, 'f', 2); };
        Lines.append(W[R.Below(int(W.size()))] + u", "_s + Q[R.Below(int(Q.size()))] + u' ' + QString::number(i) +
                     u';' + QString::number(R.Below(900)) + u';' + Fixed(R.Below(4000)) + u';' + Fixed(R.Below(9000)) +
                     u';' + Fixed(R.Below(9000)) + u';' +
                     (Others ? u";;;"_s + NutrientField(Nutrients) + u';' : QString()));
    }
    // The numbers made every line distinct; now put the lines in random order.
    for (qsizetype i = Lines.size() - 1; i > 0; --i)
        Lines.swapItemsAt(i, qsizetype(R.Next() % std::uint64_t(i + 1)));
    return Lines;
}

inline QByteArray ProductTableBytes(int Count, Names Script, std::uint64_t Seed = 1)
{
    QByteArray Bytes;
    for (const QString &Line : ProductLines(Count, Script, Seed)) {
        Bytes += Line.toUtf8();
        Bytes += '\n';
    }
    return Bytes;
}

} // namespace FodrinaBench
