// SPDX-License-Identifier: GPL-3.0-or-later
// The three product tables the build ships: read through the program's own loader, the same foods and
// dishes in every language, well-formed rows and the values of the source file; read line by line, the
// household measures of the source files in their two fields after the five and the other names in the
// field after those; a few dishes' figures worked out by hand from their recipes; the food that the
// quick search makes current for everyday words people type.

#include "document/product_table.h"
#include "i18n/texts.h"
#include "model/number_text.h"
#include "storage/product_table_file.h"
#include "storage/text_file.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace Fodrina;
using namespace Qt::StringLiterals;

namespace {

// Columns of data/foods.csv.
constexpr int SourceFieldCount = 14;
// Language counted from 0 adds to this, so Fields[FirstSourceName + Language] is that language's
// name.
constexpr int FirstSourceName = 1;   // english, russian, lithuanian
// Fields.mid(SourceKcal, 4) takes the four values as the source spells them, joined by ';' for
// table() to compare as cell text.
constexpr int SourceKcal = 4;        // kcal, protein, fat, carbohydrate follow
// USDA's two decimals are kept here; TableGrams turns them into the table's form before any
// comparison, e.g. "46.00" into "46".
constexpr int SourceGrams = 8;       // measure_grams, as USDA writes it ("50.00")
// Fields[FirstMeasureName + Language] pairs each language's measure name with the same grams.
constexpr int FirstMeasureName = 11; // measure_english, measure_russian, measure_lithuanian
// Columns of a dish line of data/recipes.csv.
constexpr int DishFieldCount = 10;
// As in foods.csv, the three names follow the key in field 0.
constexpr int FirstDishName = 1; // english, russian, lithuanian
// Dish grams are taken without TableGrams, so recipes.csv has to write them already in the form
// the tables carry; measures() holds them to GramsPattern.
constexpr int ServingGrams = 5;  // then serving_english, serving_russian, serving_lithuanian
// The other names' field of a table line: after the five and the measure's two.
constexpr int OtherNamesField = 7;

// The grams as the tables carry them: USDA's figure without zeros after its last significant digit.
QString TableGrams(QString Grams)
{
    // Only text with a point loses zeros: "50.00" becomes "50." and then "50", "46.50" becomes
    // "46.5", "108.76" stays; "100" keeps its zeros since it has no point.
    if (Grams.contains(u'.')) {
        while (Grams.endsWith(u'0'))
            Grams.chop(1);
        // A point with nothing after it goes too, so a whole number of grams carries none.
        if (Grams.endsWith(u'.'))
            Grams.chop(1);
    }
    return Grams;
}

// The everyday words of data/everyday_words.md as people type them into a food diary, and the row
// that Return must take for each: "none" where the table has no such food, so the search must report
// that it found nothing rather than land on another food. The first lists, the second, then the
// everyday words for the foods people log most.
struct EverydayWord
{
    // 1 English, 2 Russian, 3 Lithuanian, the numbering Shipped and CollationLocale take; row name
    // prefixes are looked up at Language - 1.
    int Language;
    // Points to a literal of static storage, turned into a QString only when everydayWords_data
    // builds the rows.
    const char16_t *Typed;
    // A row name of the shipped table, matched in full, or "none".
    const char16_t *Meant;
};

// Each entry becomes one row of everydayWords named by its language prefix and typed word; the
// search must land on Meant with an exact match, or find nothing at all for "none".
constexpr EverydayWord FreshWords[] = {
    {1, u"porridge", u"Oatmeal, cooked with water"},
    {1, u"scrambled eggs", u"Egg, scrambled"},
    {1, u"toast", u"Bread, white"},
    {1, u"cornflakes", u"Corn flakes"},
    {1, u"granola", u"Granola, homemade"},
    {1, u"muesli", u"Muesli (oats with nuts and dried fruit)"},
    {1, u"bagel", u"Bagel"},
    {1, u"croissant", u"Croissant"},
    {1, u"pancakes", u"Pancakes, homemade"},
    {1, u"waffle", u"Waffles, homemade"},
    {1, u"bacon", u"Bacon, raw"},
    {1, u"sausage", u"Pork sausage, fresh, cooked"},
    {1, u"ham", u"Ham, sliced, 9% fat"},
    {1, u"hot dog", u"Hot dog"},
    {1, u"burger", u"Hamburger"},
    {1, u"fries", u"Potatoes, French fries (fast food)"},
    {1, u"crisps", u"Potato chips"},
    {1, u"mash", u"Potatoes, mashed, with milk and butter"},
    {1, u"baked beans", u"Beans, baked, canned"},
    {1, u"jacket potato", u"Potatoes, baked, with skin"},
    {1, u"mince", u"Ground beef, 20% fat, raw"},
    {1, u"chicken breast", u"Chicken breast, skinless, raw"},
    {1, u"steak", u"Beef, tenderloin steak, grilled"},
    {1, u"pork chop", u"Pork chop, pan-fried"},
    {1, u"meatballs", u"Meatballs in tomato and sour cream sauce (tefteli)"},
    {1, u"salmon", u"Salmon, Atlantic, farmed, raw"},
    {1, u"tuna", u"Tuna, canned in water"},
    {1, u"prawns", u"Shrimp, boiled"},
    {1, u"fish fingers", u"Fish sticks, frozen, heated"},
    {1, u"rice", u"Rice, white, boiled"},
    {1, u"spaghetti", u"Pasta, boiled"},
    {1, u"lasagne", u"Lasagna, cheese"},
    {1, u"pizza", u"Pizza, cheese"},
    {1, u"risotto", u"Risotto with Parmesan"},
    {1, u"burrito", u"Burrito with beef and beans"},
    {1, u"tacos", u"Tacos with beef"},
    {1, u"nachos", u"Nachos with cheese"},
    {1, u"guacamole", u"Guacamole"},
    {1, u"sushi", u"Sushi, nigiri with salmon"},
    {1, u"ramen", u"Ramen (pork noodle soup)"},
    {1, u"miso soup", u"Miso soup"},
    {1, u"hummus", u"Hummus, store-bought"},
    {1, u"cottage cheese", u"Cottage cheese, 4%"},
    {1, u"yoghurt", u"Yogurt, plain, 3.25%"},
    {1, u"cheddar", u"Cheese, Cheddar"},
    {1, u"mozzarella", u"Cheese, mozzarella"},
    {1, u"peanut butter", u"Peanut butter"},
    {1, u"jam", u"Jam (preserves)"},
    {1, u"courgette", u"Zucchini, raw"},
    {1, u"aubergine", u"Eggplant, raw"},
    {1, u"spring onion", u"Onions, green (scallions)"},
    {1, u"banana", u"Bananas"},
    {1, u"blueberries", u"Blueberries (highbush)"},
    {1, u"avocado", u"Avocado"},
    {1, u"donut", u"Doughnut, glazed"},
    {1, u"brownie", u"Brownies"},
    {1, u"cheesecake", u"Cheesecake"},
    {1, u"latte", u"Latte (espresso with milk)"},
    {1, u"coke", u"Cola"},
    {1, u"kombucha", u"Kombucha (fermented tea)"},
    {2, u"гречка", u"Гречка, варёная"},
    {2, u"овсянка", u"Овсяная каша, на воде"},
    {2, u"манка", u"Манная каша, на воде"},
    {2, u"пшёнка", u"Пшено, варёное"},
    {2, u"сырники", u"Сырники"},
    {2, u"блины", u"Блины"},
    {2, u"оладьи", u"Оладьи, на кефире"},
    {2, u"творог", u"Творог, зернёный, 4%"},
    {2, u"сметана", u"Сметана, 12%"},
    {2, u"кефир", u"Кефир, 2%"},
    {2, u"ряженка", u"Ряженка, 4%"},
    {2, u"простокваша", u"Простокваша"},
    {2, u"сгущёнка", u"Молоко, сгущённое с сахаром"},
    {2, u"пельмени", u"Пельмени"},
    {2, u"вареники", u"Вареники, с картофелем"},
    {2, u"борщ", u"Борщ"},
    {2, u"щи", u"Щи"},
    {2, u"солянка", u"Солянка, мясная сборная"},
    {2, u"окрошка", u"Окрошка, на квасе"},
    {2, u"холодец", u"Холодец (студень)"},
    {2, u"котлета", u"Котлета, мясная, жареная"},
    {2, u"плов", u"Плов, с бараниной"},
    {2, u"шашлык", u"Шашлык, из свинины"},
    {2, u"голубцы", u"Голубцы"},
    {2, u"чебурек", u"Чебурек"},
    {2, u"беляш", u"Беляш"},
    {2, u"пирожок", u"Пирожок, с капустой, жареный"},
    {2, u"шаурма", u"Шаурма, с курицей"},
    {2, u"сосиски", u"Сосиски, свино-говяжьи"},
    {2, u"колбаса", u"Колбаса, варёная, свино-говяжья"},
    {2, u"докторская", u"Колбаса, варёная, свино-говяжья"},
    {2, u"сало", u"Сало, солёное"},
    {2, u"селёдка", u"Сельдь, маринованная"},
    {2, u"шпроты", u"none"},
    {2, u"крабовые палочки", u"Крабовые палочки"},
    {2, u"картошка", u"Картофель, варёный без кожуры"},
    {2, u"пюре", u"Картофель, пюре с молоком и сливочным маслом"},
    {2, u"макароны", u"Макароны, варёные"},
    {2, u"винегрет", u"Винегрет"},
    {2, u"оливье", u"Оливье (салат с варёной колбасой)"},
    {2, u"огурец", u"Огурцы, свежие"},
    {2, u"помидор", u"Помидоры, свежие"},
    {2, u"кабачок", u"Кабачки, сырые"},
    {2, u"баклажан", u"Баклажаны, сырые"},
    {2, u"свёкла", u"Свёкла, варёная"},
    {2, u"яичница", u"Яичница-глазунья"},
    {2, u"батон", u"Хлеб, белый"},
    {2, u"бородинский", u"Хлеб, пумперникель (тёмный ржаной)"},
    {2, u"пряник", u"Пряник, медовый"},
    {2, u"зефир", u"Маршмеллоу"},
    {2, u"халва", u"Халва"},
    {2, u"сушки", u"Сушки"},
    {2, u"вафли", u"Вафли, с кремовой начинкой"},
    {2, u"пломбир", u"Мороженое, пломбир ванильный"},
    {2, u"квас", u"Квас, хлебный"},
    {2, u"компот", u"Компот, яблочный"},
    {2, u"морс", u"Морс, клюквенный"},
    {2, u"роллы", u"Ролл, Калифорния"},
    {2, u"пицца", u"Пицца, с сыром"},
    {2, u"чай", u"Чай, чёрный, заваренный"},
    {3, u"cepelinai", u"Cepelinai, su mėsa"},
    {3, u"kugelis", u"Kugelis (bulvių plokštainis)"},
    {3, u"vėdarai", u"Vėdarai"},
    {3, u"šaltibarščiai", u"Šaltibarščiai"},
    {3, u"balandėliai", u"Balandėliai"},
    {3, u"kibinai", u"Kibinai, su mėsa"},
    {3, u"čeburekai", u"Čeburekas"},
    {3, u"šakotis", u"Šakotis"},
    {3, u"skruzdėlynas", u"Skruzdėlynas"},
    {3, u"tinginys", u"Tinginys"},
    {3, u"varškė", u"Varškė, grūdėta, 4 %"},
    {3, u"sūrelis", u"Sūrelis, glaistytas"},
    {3, u"grietinė", u"Grietinė, 20 %"},
    {3, u"kefyras", u"Kefyras, 2 %"},
    {3, u"rūgpienis", u"Rūgpienis"},
    {3, u"sviestas", u"Sviestas, nesūdytas"},
    {3, u"duona", u"Duona, pumpernikelis (tamsi ruginė)"},
    {3, u"batonas", u"Duona, balta"},
    {3, u"bandelė", u"Bandelė, kvietinė"},
    {3, u"blynai", u"Blynai, kefyriniai"},
    {3, u"grikiai", u"Grikiai, virti"},
    {3, u"avižinė košė", u"Avižinė košė, su pienu"},
    {3, u"ryžiai", u"Ryžiai, balti, virti"},
    {3, u"makaronai", u"Makaronai, virti"},
    {3, u"bulvės", u"Bulvės, žalios"},
    {3, u"bulvių košė", u"Bulvių košė, su pienu"},
    {3, u"kiaušinienė", u"Kiaušinienė, plakta"},
    {3, u"dešrelės", u"Dešrelės, kiaulienos ir jautienos"},
    {3, u"dešra", u"Dešra, virta, kiaulienos ir jautienos"},
    {3, u"kumpis", u"Kumpis, pjaustytas, 9 % riebalų"},
    {3, u"lašiniai", u"Lašiniai, sūdyti"},
    {3, u"šoninė", u"Kiaulienos šoninė, žalia"},
    {3, u"karbonadas", u"Kiaulienos karbonadas, keptas keptuvėje"},
    {3, u"kotletas", u"Kotletas (maltinis), keptas keptuvėje"},
    {3, u"kepenėlės", u"Kepenėlės, vištų, keptos keptuvėje"},
    {3, u"silkė", u"Silkė, marinuota"},
    {3, u"lašiša", u"Lašiša, atlantinė, žalia"},
    {3, u"vištiena", u"Vištiena, su oda, virta"},
    {3, u"kiauliena", u"Kiauliena, žalia (įvairios dalys)"},
    {3, u"jautiena", u"Jautiena, žalia (įvairios dalys)"},
    {3, u"agurkas", u"Agurkai, švieži"},
    {3, u"pomidoras", u"Pomidorai, švieži"},
    {3, u"morkos", u"Morkos, žalios"},
    {3, u"burokėliai", u"Burokėliai, virti"},
    {3, u"kopūstai", u"Kopūstai, baltagūžiai, žali"},
    {3, u"obuolys", u"Obuoliai, su žievele"},
    {3, u"bananas", u"Bananai"},
    {3, u"braškės", u"Braškės"},
    {3, u"mėlynės", u"Šilauogės"},
    {3, u"spanguolės", u"Spanguolės"},
    {3, u"ledai", u"Ledai, vaniliniai"},
    {3, u"šokoladas", u"Šokoladas, pieninis"},
    {3, u"sausainiai", u"Sausainiai, avižiniai"},
    {3, u"zefyras", u"Zefyrai (maršmelou)"},
    {3, u"gira", u"Gira, duonos"},
    {3, u"alus", u"Alus"},
    {3, u"kava", u"Kava, juoda"},
    {3, u"koldūnai", u"Koldūnai, su mėsa"},
    {3, u"šašlykas", u"Šašlykas, kiaulienos"},
    {3, u"kebabas", u"Kebabas lavaše, su vištiena (šaurma)"},
    {1, u"scone", u"Scone (plain)"},
    {1, u"crumpet", u"Crumpet"},
    {1, u"sausage roll", u"Sausage roll"},
    {1, u"shepherd's pie", u"Shepherd's pie"},
    {1, u"fish and chips", u"Fish and chips"},
    {1, u"black pudding", u"Blood sausage"},
    {1, u"kippers", u"Herring, smoked (kippered)"},
    {1, u"coleslaw", u"Coleslaw"},
    {1, u"hash browns", u"Hash browns, homemade"},
    {1, u"mac and cheese", u"Macaroni and cheese"},
    {1, u"pad thai", u"Pad thai (rice noodles with shrimp)"},
    {1, u"falafel", u"Falafel"},
    {1, u"flapjack", u"Flapjack (oat bar)"},
    {1, u"popcorn", u"Popcorn, oil-popped"},
    {1, u"smoothie", u"Smoothie (banana and berries)"},
    {1, u"iced tea", u"Iced tea (sweetened, with lemon)"},
    {1, u"lemonade", u"Lemonade, still"},
    {1, u"baked potato", u"Potatoes, baked, with skin"},
    {1, u"beef jerky", u"Beef jerky"},
    {1, u"custard", u"Custard (vanilla pouring cream)"},
    {2, u"кисель", u"Кисель, клюквенный"},
    {2, u"лагман", u"Лагман"},
    {2, u"самса", u"Самса, с бараниной"},
    {2, u"бублик", u"none"},
    {2, u"курник", u"none"},
    {2, u"жульен", u"Жульен, с грибами"},
    {2, u"вермишель", u"Макароны, варёные"},
    {2, u"окорочок", u"Куриный окорочок, с кожей, запечённый"},
    {2, u"сардельки", u"Сардельки, свино-говяжьи"},
    {2, u"горбуша", u"Горбуша, сырая"},
    {2, u"кальмары", u"Кальмар, сырой"},
    {2, u"креветки", u"Креветки, сырые"},
    {2, u"сухари", u"Сухари, сладкие"},
    {2, u"печенье", u"Печенье, сливочное"},
    {2, u"мармелад", u"Мармелад, желейный"},
    {2, u"ирис", u"Конфеты, ириски"},
    {2, u"тушёнка", u"none"},
    {2, u"шпикачки", u"none"},
    {2, u"паштет", u"Паштет, из куриной печени"},
    {2, u"сырок", u"Сырок, творожный глазированный"},
    {3, u"kisielius", u"Kisielius, spanguolių"},
    {3, u"šaltanosiai", u"Šaltanosiai"},
    {3, u"grybienė", u"Grybienė"},
    {3, u"kastinys", u"none"},
    {3, u"šimtalapis", u"none"},
    {3, u"spurgos", u"Spurga, glaistyta"},
    {3, u"skilandis", u"none"},
    {3, u"troškinys", u"Troškinys, jautienos (konservuotas)"},
    {3, u"barščiai", u"Barščiai, su mėsa (burokėlių sriuba)"},
    {3, u"blyneliai", u"Blynai, kefyriniai"},
    {3, u"kotletai", u"Kotletas (maltinis), keptas keptuvėje"},
    {3, u"sūris", u"Sūris, gauda (Gouda)"},
    {3, u"kiaušiniai", u"Kiaušinis, žalias"},
    {3, u"dešrainis", u"Dešrainis"},
    {3, u"mėsainis", u"Mėsainis"},
    {3, u"kepsnys", u"Kepsnys, T-bone, keptas ant grotelių"},
    {3, u"lydeka", u"Lydeka, žalia"},
    {3, u"karpis", u"Karpis, žalias"},
    {3, u"agurkai", u"Agurkai, švieži"},
    {1, u"semi skimmed", u"Milk, 2%"},
    {1, u"skimmed milk", u"Milk, skim"},
    {1, u"full fat milk", u"Milk, 3.25%"},
    {1, u"oats", u"Oats, rolled, dry"},
    {1, u"wholemeal bread", u"Bread, whole-wheat"},
    {1, u"granary bread", u"Bread, multigrain"},
    {1, u"sourdough", u"none"},
    {1, u"brown rice", u"Rice, brown, boiled"},
    {1, u"basmati", u"Rice, white, boiled"},
    {1, u"pasta", u"Pasta, boiled"},
    {1, u"noodles", u"Noodles, egg, boiled"},
    {1, u"new potatoes", u"Potatoes, boiled in skin"},
    {1, u"peas", u"Peas, green, boiled"},
    {1, u"sweetcorn", u"Corn, sweet, canned"},
    {1, u"green beans", u"Green beans, raw"},
    {1, u"runner beans", u"Green beans, boiled"},
    {1, u"chickpeas", u"Chickpeas, boiled"},
    {1, u"lentils", u"Lentils, boiled"},
    {1, u"kidney beans", u"Beans, red kidney, boiled"},
    {1, u"poached egg", u"Egg, poached"},
    {1, u"fried egg", u"Egg, fried"},
    {1, u"omelette", u"Omelet"},
    {1, u"greek yogurt", u"none"},
    {1, u"natural yogurt", u"Yogurt, plain, 3.25%"},
    {1, u"double cream", u"Cream, 37% (heavy whipping)"},
    {1, u"single cream", u"Cream, 19% (light)"},
    {1, u"butter", u"Butter, salted"},
    {1, u"marg", u"Margarine, 80% fat"},
    {1, u"margarine", u"Margarine, 80% fat"},
    {1, u"mayo", u"Mayonnaise"},
    {1, u"ketchup", u"Ketchup"},
    {1, u"gravy", u"Gravy, beef"},
    {1, u"stock cube", u"Bouillon cube, chicken"},
    {1, u"chicken thigh", u"Chicken thigh, with skin, raw"},
    {1, u"chicken wings", u"Chicken wing, raw"},
    {1, u"drumsticks", u"Chicken drumstick, with skin, raw"},
    {1, u"turkey mince", u"Ground turkey, raw"},
    {1, u"pork mince", u"Ground pork, raw"},
    {1, u"sausages", u"Pork sausage, fresh, cooked"},
    {1, u"bangers", u"Pork sausage, fresh, cooked"},
    {1, u"gammon", u"Ham, roasted, 9% fat"},
    {1, u"lamb chop", u"Lamb, loin chop, grilled"},
    {1, u"salmon fillet", u"Salmon, Atlantic, farmed, raw"},
    {1, u"cod", u"Cod, raw"},
    {1, u"haddock", u"Haddock, raw"},
    {1, u"smoked salmon", u"Salmon, smoked (chinook)"},
    {1, u"apple", u"Apples, with skin"},
    {1, u"pear", u"Pears"},
    {1, u"orange", u"Oranges"},
    {1, u"clementine", u"Clementines"},
    {1, u"grapes", u"Grapes"},
    {1, u"raspberries", u"Raspberries"},
    {1, u"melon", u"Melon, cantaloupe"},
    {1, u"pineapple", u"Pineapple, fresh"},
    {1, u"mango", u"Mango"},
    {1, u"kiwi", u"Kiwifruit"},
    {1, u"plum", u"Plums"},
    {1, u"peach", u"Peaches"},
    {1, u"cherries", u"Cherries, sweet"},
    {1, u"raisins", u"Raisins"},
    {1, u"sultanas", u"Raisins, golden"},
    {1, u"almonds", u"Almonds"},
    {1, u"cashews", u"Cashews"},
    {1, u"peanuts", u"Peanuts, dry-roasted"},
    {1, u"walnuts", u"Walnuts"},
    {1, u"chocolate", u"Chocolate, milk"},
    {1, u"dark chocolate", u"Chocolate, dark, 45-59% cocoa"},
    {1, u"biscuit", u"Cookies, butter"},
    {1, u"cookie", u"Cookies, butter"},
    {1, u"cake", u"Cake, sponge"},
    {1, u"muffin", u"Muffin, blueberry"},
    {1, u"ice cream", u"Ice cream, vanilla"},
    {1, u"honey", u"Honey"},
    {1, u"sugar", u"Sugar"},
    {1, u"marmalade", u"Marmalade, orange"},
    {1, u"nutella", u"Chocolate hazelnut spread"},
    {1, u"tea", u"Tea, black, brewed"},
    {1, u"coffee", u"Coffee, brewed"},
    {1, u"milkshake", u"Milkshake, chocolate"},
    {1, u"orange juice", u"Juice, orange"},
    {1, u"apple juice", u"Juice, apple"},
    {1, u"beer", u"Beer"},
    {1, u"wine", u"Wine, white"},
    {1, u"red wine", u"Wine, red"},
    {1, u"vodka", u"Vodka (40%)"},
    {1, u"gin", u"Gin (45%)"},
    {1, u"whisky", u"Whiskey (43%)"},
    {1, u"onion", u"Onions, raw"},
    {1, u"garlic", u"Garlic"},
    {1, u"mushrooms", u"Mushrooms, white (champignons), raw"},
    {1, u"spinach", u"Spinach, raw"},
    {1, u"lettuce", u"Lettuce, green leaf"},
    {1, u"cucumber", u"Cucumbers, fresh"},
    {1, u"carrots", u"Carrots, raw"},
    {1, u"broccoli", u"Broccoli, raw"},
    {1, u"cauliflower", u"Cauliflower, raw"},
    {1, u"sweet potato", u"Sweet potatoes, raw"},
    {1, u"pumpkin", u"Pumpkin, raw"},
    {1, u"tomatoes", u"Tomatoes, fresh"},
    {1, u"olives", u"Olives, green"},
    {1, u"bread", u"Bread, white"},
    {1, u"wrap", u"Tortilla, flour"},
    {1, u"tortilla", u"Tortilla, corn"},
    {1, u"crackers", u"Crackers, saltine"},
    {1, u"rice cakes", u"Rice cakes"},
    {1, u"cereal", u"Corn flakes"},
    {1, u"weetabix", u"none"},
    {1, u"cheerios", u"none"},
    {2, u"молоко", u"Молоко, 3,25%"},
    {2, u"кефир", u"Кефир, 2%"},
    {2, u"йогурт", u"Йогурт, натуральный, 3,25%"},
    {2, u"сливки", u"Сливки, 11,5%"},
    {2, u"масло", u"Масло, сливочное, несолёное"},
    {2, u"маргарин", u"Маргарин, 80%"},
    {2, u"майонез", u"Майонез"},
    {2, u"кетчуп", u"Кетчуп"},
    {2, u"горчица", u"Горчица"},
    {2, u"сыр", u"Сыр, гауда"},
    {2, u"брынза", u"Сыр, фета"},
    {2, u"яйца", u"Яйцо, сырое"},
    {2, u"курица", u"Курица, с кожей, варёная"},
    {2, u"куриная грудка", u"Куриное филе, сырое"},
    {2, u"куриное бедро", u"Куриное бедро, с кожей, варёное"},
    {2, u"крылышки", u"Куриное крыло, запечённое"},
    {2, u"индейка", u"Индейка, с кожей, запечённая"},
    {2, u"свинина", u"Свинина, сырая (разные части туши)"},
    {2, u"говядина", u"Говядина, сырая (разные части туши)"},
    {2, u"баранина", u"Баранина, сырая (разные части туши)"},
    {2, u"фарш", u"Фарш, говяжий, 20% жира, сырой"},
    {2, u"печень", u"Печень, куриная, варёная"},
    {2, u"ветчина", u"Ветчина, запечённая, 9% жира"},
    {2, u"бекон", u"Бекон, сырой"},
    {2, u"сосиска", u"Сосиски, свино-говяжьи"},
    {2, u"сарделька", u"Сардельки, свино-говяжьи"},
    {2, u"рыба", u"Рыба, в кляре, жареная"},
    {2, u"минтай", u"Минтай, сырой"},
    {2, u"треска", u"Треска, сырая"},
    {2, u"скумбрия", u"Скумбрия, сырая"},
    {2, u"лосось", u"Сёмга (атлантический лосось), сырая"},
    {2, u"сёмга", u"Сёмга (атлантический лосось), сырая"},
    {2, u"форель", u"Форель, радужная, запечённая"},
    {2, u"тунец", u"Тунец, консервированный в собственном соку"},
    {2, u"креветки", u"Креветки, сырые"},
    {2, u"кальмар", u"Кальмар, сырой"},
    {2, u"икра", u"Икра, красная и чёрная, зернистая"},
    {2, u"хлеб", u"Хлеб, белый"},
    {2, u"чёрный хлеб", u"Хлеб, пумперникель (тёмный ржаной)"},
    {2, u"ржаной хлеб", u"Хлеб, ржаной"},
    {2, u"лаваш", u"Лепёшка, пита"},
    {2, u"булочка", u"Булочка, пшеничная"},
    {2, u"рис", u"Рис, белый, варёный"},
    {2, u"гречка", u"Гречка, варёная"},
    {2, u"перловка", u"Перловка, варёная"},
    {2, u"пшено", u"Пшено, варёное"},
    {2, u"булгур", u"Булгур, варёный"},
    {2, u"кускус", u"Кускус, готовый"},
    {2, u"макароны", u"Макароны, варёные"},
    {2, u"вермишель", u"Макароны, варёные"},
    {2, u"лапша", u"Лапша, яичная, варёная"},
    {2, u"мука", u"Мука, пшеничная"},
    {2, u"сахар", u"Сахар"},
    {2, u"мёд", u"Мёд"},
    {2, u"варенье", u"Варенье (джем)"},
    {2, u"шоколад", u"Шоколад, молочный"},
    {2, u"конфеты", u"Конфеты, трюфели"},
    {2, u"печенье", u"Печенье, сливочное"},
    {2, u"торт", u"Торт, шоколадный"},
    {2, u"мороженое", u"Мороженое, ванильное"},
    {2, u"яблоко", u"Яблоки, с кожурой"},
    {2, u"груша", u"Груши"},
    {2, u"банан", u"Бананы"},
    {2, u"апельсин", u"Апельсины"},
    {2, u"мандарин", u"Мандарины"},
    {2, u"лимон", u"Лимоны, без кожуры"},
    {2, u"виноград", u"Виноград"},
    {2, u"арбуз", u"Арбуз"},
    {2, u"дыня", u"Дыня, медовая"},
    {2, u"вишня", u"Вишня"},
    {2, u"черешня", u"Черешня"},
    {2, u"клубника", u"Клубника"},
    {2, u"малина", u"Малина"},
    {2, u"смородина", u"Смородина, чёрная"},
    {2, u"крыжовник", u"Крыжовник"},
    {2, u"слива", u"Сливы"},
    {2, u"персик", u"Персики"},
    {2, u"абрикос", u"Абрикосы"},
    {2, u"киви", u"Киви"},
    {2, u"курага", u"Курага"},
    {2, u"чернослив", u"Чернослив"},
    {2, u"изюм", u"Изюм"},
    {2, u"орехи", u"Орехи, ассорти с арахисом, жареные"},
    {2, u"грецкий орех", u"Орехи, грецкие"},
    {2, u"семечки", u"Семечки, подсолнечные, жареные"},
    {2, u"картофель", u"Картофель, сырой"},
    {2, u"капуста", u"Капуста, белокочанная, сырая"},
    {2, u"морковь", u"Морковь, сырая"},
    {2, u"лук", u"Лук, репчатый, сырой"},
    {2, u"чеснок", u"Чеснок"},
    {2, u"огурцы", u"Огурцы, свежие"},
    {2, u"помидоры", u"Помидоры, свежие"},
    {2, u"перец", u"Перец, сладкий, красный"},
    {2, u"кабачки", u"Кабачки, сырые"},
    {2, u"тыква", u"Тыква, сырая"},
    {2, u"редис", u"Редис"},
    {2, u"зелень", u"Петрушка, зелень"},
    {2, u"укроп", u"Укроп, свежий"},
    {2, u"петрушка", u"Петрушка, зелень"},
    {2, u"грибы", u"Шампиньоны, сырые"},
    {2, u"шампиньоны", u"Шампиньоны, сырые"},
    {2, u"горошек", u"Горошек, зелёный, консервированный"},
    {2, u"фасоль", u"Фасоль, красная, варёная"},
    {2, u"чечевица", u"Чечевица, варёная"},
    {2, u"нут", u"Нут, варёный"},
    {2, u"кукуруза", u"Кукуруза, консервированная"},
    {2, u"оливки", u"Оливки, зелёные"},
    {2, u"маслины", u"Маслины"},
    {2, u"соленья", u"Огурцы, солёные"},
    {2, u"квашеная капуста", u"Капуста, квашеная"},
    {2, u"кофе", u"Кофе, чёрный, заваренный"},
    {2, u"какао", u"Какао, с молоком"},
    {2, u"сок", u"Сок, апельсиновый"},
    {2, u"вода", u"Вода, водопроводная"},
    {2, u"пиво", u"Пиво"},
    {2, u"вино", u"Вино, красное"},
    {2, u"водка", u"Водка (40%)"},
    {2, u"коньяк", u"none"},
    {2, u"газировка", u"Кола"},
    {2, u"сгущёнка", u"Молоко, сгущённое с сахаром"},
    {2, u"творожок", u"none"},
    {2, u"сырок", u"Сырок, творожный глазированный"},
    {2, u"сметанка", u"Сметана, 12%"},
    {2, u"колбаска", u"Колбаски, свиные, жареные"},
    {2, u"курочка", u"none"},
    {2, u"картошечка", u"none"},
    {3, u"pienas", u"Pienas, 2 %"},
    {3, u"kefyras", u"Kefyras, 2 %"},
    {3, u"jogurtas", u"Jogurtas, natūralus, 3,25 %"},
    {3, u"grietinėlė", u"Grietinėlė, 11,5 %"},
    {3, u"sviestas", u"Sviestas, nesūdytas"},
    {3, u"margarinas", u"Margarinas, 80 %"},
    {3, u"majonezas", u"Majonezas"},
    {3, u"kečupas", u"Kečupas"},
    {3, u"garstyčios", u"Garstyčios"},
    {3, u"sūris", u"Sūris, gauda (Gouda)"},
    {3, u"varškė", u"Varškė, grūdėta, 4 %"},
    {3, u"kiaušiniai", u"Kiaušinis, žalias"},
    {3, u"višta", u"Vištienos krūtinėlė, be odos, žalia"},
    {3, u"vištiena", u"Vištiena, su oda, virta"},
    {3, u"vištienos krūtinėlė", u"Vištienos krūtinėlė, be odos, žalia"},
    {3, u"šlaunelės", u"Vištienos šlaunelė, su oda, virta"},
    {3, u"sparneliai", u"Vištienos sparnelis, žalias"},
    {3, u"kalakutiena", u"Kalakutiena, su oda, žalia"},
    {3, u"kiauliena", u"Kiauliena, žalia (įvairios dalys)"},
    {3, u"jautiena", u"Jautiena, žalia (įvairios dalys)"},
    {3, u"aviena", u"Aviena, žalia (įvairios dalys)"},
    {3, u"faršas", u"Jautiena, malta, 20 % riebalų, žalia"},
    {3, u"kepenys", u"Kepenys, jautienos, žalios"},
    {3, u"kumpis", u"Kumpis, pjaustytas, 9 % riebalų"},
    {3, u"dešrelės", u"Dešrelės, kiaulienos ir jautienos"},
    {3, u"sardelės", u"Sardelės, kiaulienos ir jautienos"},
    {3, u"menkė", u"Menkė, žalia"},
    {3, u"skumbrė", u"Skumbrė, žalia"},
    {3, u"lašiša", u"Lašiša, atlantinė, žalia"},
    {3, u"upėtakis", u"Upėtakis, vaivorykštinis, žalias"},
    {3, u"tunas", u"Tunas, konservuotas savo sultyse"},
    {3, u"krevetės", u"Krevetės, žalios"},
    {3, u"ikrai", u"Ikrai, raudonieji ir juodieji"},
    {3, u"duona", u"Duona, pumpernikelis (tamsi ruginė)"},
    {3, u"juoda duona", u"Duona, pumpernikelis (tamsi ruginė)"},
    {3, u"ruginė duona", u"Duona, ruginė"},
    {3, u"batonas", u"Duona, balta"},
    {3, u"bandelė", u"Bandelė, kvietinė"},
    {3, u"ryžiai", u"Ryžiai, balti, virti"},
    {3, u"grikiai", u"Grikiai, virti"},
    {3, u"perlinės kruopos", u"Perlinės kruopos, virtos"},
    {3, u"soros", u"Soros, virtos"},
    {3, u"makaronai", u"Makaronai, virti"},
    {3, u"lakštiniai", u"Lakštiniai, kiaušininiai, virti"},
    {3, u"miltai", u"Miltai, kvietiniai"},
    {3, u"cukrus", u"Cukrus"},
    {3, u"medus", u"Medus"},
    {3, u"uogienė", u"Uogienė (džemas)"},
    {3, u"šokoladas", u"Šokoladas, pieninis"},
    {3, u"saldainiai", u"Saldainiai, triufeliai"},
    {3, u"sausainiai", u"Sausainiai, avižiniai"},
    {3, u"tortas", u"Tortas, šokoladinis"},
    {3, u"ledai", u"Ledai, vaniliniai"},
    {3, u"obuolys", u"Obuoliai, su žievele"},
    {3, u"kriaušė", u"Kriaušės"},
    {3, u"bananas", u"Bananai"},
    {3, u"apelsinas", u"Apelsinai"},
    {3, u"mandarinas", u"Mandarinai"},
    {3, u"citrina", u"Citrinos, be žievelės"},
    {3, u"vynuogės", u"Vynuogės"},
    {3, u"arbūzas", u"Arbūzas"},
    {3, u"melionas", u"Melionas, medaus"},
    {3, u"vyšnios", u"Vyšnios"},
    {3, u"trešnės", u"Trešnės"},
    {3, u"braškės", u"Braškės"},
    {3, u"avietės", u"Avietės"},
    {3, u"serbentai", u"Serbentai, juodieji"},
    {3, u"agrastai", u"Agrastai"},
    {3, u"slyvos", u"Slyvos"},
    {3, u"persikas", u"Persikai"},
    {3, u"abrikosai", u"Abrikosai"},
    {3, u"kivis", u"Kiviai"},
    {3, u"razinos", u"Razinos"},
    {3, u"riešutai", u"Riešutų mišinys su žemės riešutais, skrudintas"},
    {3, u"graikiniai riešutai", u"Riešutai, graikiniai"},
    {3, u"saulėgrąžos", u"Saulėgrąžos, skrudintos"},
    {3, u"bulvės", u"Bulvės, žalios"},
    {3, u"kopūstai", u"Kopūstai, baltagūžiai, žali"},
    {3, u"morkos", u"Morkos, žalios"},
    {3, u"svogūnai", u"Svogūnai, žali"},
    {3, u"česnakai", u"Česnakai"},
    {3, u"agurkai", u"Agurkai, švieži"},
    {3, u"pomidorai", u"Pomidorai, švieži"},
    {3, u"paprika", u"Paprikos, raudonosios"},
    {3, u"cukinija", u"Cukinijos, žalios"},
    {3, u"moliūgas", u"Moliūgas, žalias"},
    {3, u"ridikėliai", u"Ridikėliai"},
    {3, u"krapai", u"Krapai, švieži"},
    {3, u"petražolės", u"Petražolės, lapai"},
    {3, u"grybai", u"Pievagrybiai, žali"},
    {3, u"žirneliai", u"Žirneliai, žalieji, konservuoti"},
    {3, u"pupelės", u"Pupelės, raudonosios, virtos"},
    {3, u"lęšiai", u"Lęšiai, virti"},
    {3, u"avinžirniai", u"Avinžirniai, virti"},
    {3, u"kukurūzai", u"Kukurūzai, konservuoti"},
    {3, u"alyvuogės", u"Alyvuogės, žaliosios"},
    {3, u"rauginti kopūstai", u"Kopūstai, rauginti"},
    {3, u"kava", u"Kava, juoda"},
    {3, u"kakava", u"Kakava, su pienu"},
    {3, u"sultys", u"Sultys, apelsinų"},
    {3, u"vanduo", u"Vanduo, iš čiaupo"},
    {3, u"alus", u"Alus"},
    {3, u"vynas", u"Vynas, raudonasis"},
    {3, u"degtinė", u"Degtinė (40 %)"},
    {3, u"limonadas", u"Limonadas, gazuotas (citrinų ir laimų)"},
    {3, u"kiaušinis", u"Kiaušinis, žalias"},
    {3, u"vištos kojelės", u"Vištienos kojelė, su oda, žalia"},
    {3, u"kotletai", u"Kotletas (maltinis), keptas keptuvėje"},
    {3, u"blynai", u"Blynai, kefyriniai"},
    {3, u"košė", u"Avižinė košė, su vandeniu"},
    {3, u"sriuba", u"Sriuba, daržovių"},
    {3, u"salotos", u"Salotos, lapinės"},
    {3, u"dešra", u"Dešra, virta, kiaulienos ir jautienos"},
    {3, u"sumuštinis", u"Sumuštinis, su kumpiu ir sūriu"},
};

} // namespace

// Its slots run in the order declared, after initTestCase has read foods.csv, recipes.csv and the
// other names into the hashes below; table, measures and sameFoodsInEveryLanguage compare the
// shipped files with them, dishFigures and otherNutrients read the English table through
// ReadProductTable, and the search tests use ProductTable objects that Shipped loads once per
// language.
class TestShippedTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void table_data();
    void table();
    void measures_data();
    void measures();
    void sameFoodsInEveryLanguage();
    void dishFigures_data();
    void dishFigures();
    void everydayWords_data();
    void everydayWords();
    void misspelledWords_data();
    void misspelledWords();
    void otherNutrients_data();
    void otherNutrients();

private:
    // The shipped table of a language (1..3) as the program loads it, loaded once.
    ProductTable &Shipped(int Language);
    // At Language - 1, kept across test functions so that each file is loaded only once for all
    // the search rows.
    ProductTable ShippedTables[3];
    // Holds Load's result, so a table that failed to load is loaded again at its next use, and
    // each search row checks it before searching.
    bool ShippedLoaded[3] = {false, false, false};
    // Values "kcal;protein;fat;carbohydrate" of every food, by its name in each language.
    QHash<QString, QString> SourceValues[3];
    // "measure;grams" of every food and dish that has a household measure, by its name in each language.
    QHash<QString, QString> SourceMeasures[3];
    // The other names of a food or dish, joined by ", ", by its name in each language.
    QHash<QString, QString> SourceOtherNames[3];
    // table() counts these among the expected rows and skips their values, which come from their
    // recipes and which dishFigures checks instead.
    QSet<QString> DishNames[3];
    // Data lines of foods.csv, the header left out; every language's table must hold this many
    // foods.
    qsizetype SourceCount = 0;
};

void TestShippedTables::initTestCase()
{
    const QStringList Lines = ReadTextLines(QStringLiteral(FOODS_CSV));
    // A file with no data line fails at once.
    QVERIFY(Lines.size() > 1);
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        // Any source line with another field count stops the run, since the indices used below
        // assume fourteen fields.
        QCOMPARE(Fields.size(), SourceFieldCount);
        for (int Language = 0; Language < 3; ++Language) {
            const QString &Name = Fields[FirstSourceName + Language];
            // Keyed by name, so a name repeated within one language overwrites the earlier food
            // and leaves the hash short, which sameFoodsInEveryLanguage catches.
            SourceValues[Language].insert(Name, Fields.mid(SourceKcal, 4).join(u';'));
            // Only foods with grams get a measure, e.g. "1 large;46" from a measure named "1
            // large" of "46.00" g.
            if (!Fields[SourceGrams].isEmpty())
                SourceMeasures[Language].insert(Name, Fields[FirstMeasureName + Language] + u';' +
                                                          TableGrams(Fields[SourceGrams]));
        }
    }
    SourceCount = Lines.size() - 1;
    // With no English measures at all, measures() would pass on files that carry none.
    QVERIFY(!SourceMeasures[0].isEmpty());

    // other_names.csv names its entries by key; this maps each key to the three names the tables
    // use.
    QHash<QString, QStringList> NamesOfKey; // NDB number or dish key -> the three names
    for (qsizetype i = 1; i < Lines.size(); ++i) {
        const QStringList Fields = Lines[i].split(u';');
        // A food's key is its ndb_no.
        NamesOfKey.insert(Fields[0], Fields.mid(FirstSourceName, 3));
    }
    const QStringList Recipes = ReadTextLines(QStringLiteral(RECIPES_CSV));
    for (qsizetype i = 1; i < Recipes.size(); ++i) {
        const QStringList Fields = Recipes[i].split(u';');
        // Only dish lines carry a key in field 0; an ingredient line leaves it empty and a note
        // starts with '#'.
        if (Fields[0].isEmpty() || Fields[0].startsWith(u'#'))
            continue; // an ingredient or a note
        // Only dish lines are held to this field count.
        QCOMPARE(Fields.size(), DishFieldCount);
        // Dish keys join the food keys, so other names may be given for dishes as well.
        NamesOfKey.insert(Fields[0], Fields.mid(FirstDishName, 3));
        for (int Language = 0; Language < 3; ++Language) {
            const QString &Name = Fields[FirstDishName + Language];
            DishNames[Language].insert(Name);
            // Every dish gets a measure: its serving's name in this language and its grams as
            // recipes.csv writes them.
            SourceMeasures[Language].insert(Name, Fields[ServingGrams + 1 + Language] + u';' + Fields[ServingGrams]);
        }
    }
    // Without a single dish, table() would check foods alone and dishFigures' rows would have
    // nothing behind them here.
    QVERIFY(!DishNames[0].isEmpty());
    const QStringList Others = ReadTextLines(QStringLiteral(OTHER_NAMES_CSV));
    for (qsizetype i = 1; i < Others.size(); ++i) {
        const QStringList Fields = Others[i].split(u';');
        // A key and one list per language.
        QCOMPARE(Fields.size(), 4);
        // A key that names no food or dish stops the run, quoting the line.
        QVERIFY2(NamesOfKey.contains(Fields[0]), qPrintable(Others[i]));
        for (int Language = 0; Language < 3; ++Language) {
            // Splitting on ',' without empty parts and trimming each part makes "a,b ,  c"
            // expected as "a, b, c", the form the tables carry.
            QStringList Names = Fields[1 + Language].split(u',', Qt::SkipEmptyParts);
            for (QString &Name : Names)
                Name = Name.trimmed();
            // A language with no other names for a key gets no entry, so measures() expects that
            // line to carry none.
            if (!Names.isEmpty())
                SourceOtherNames[Language].insert(NamesOfKey[Fields[0]][Language], Names.join(QStringLiteral(", ")));
        }
    }
    // Russian must have at least one entry, so that measures() compares some other names.
    QVERIFY(!SourceOtherNames[1].isEmpty());
}

void TestShippedTables::table_data()
{
    QTest::addColumn<QString>("FileName");
    QTest::addColumn<int>("Language");
    // The number after each file goes to CollationLocale and picks the hashes at Language - 1.
    QTest::newRow("English") << QStringLiteral(FODRINA_RESOURCES "/Fodrina_en.txt") << 1;
    QTest::newRow("Russian") << QStringLiteral(FODRINA_RESOURCES "/Fodrina_ru.txt") << 2;
    QTest::newRow("Lithuanian") << QStringLiteral(FODRINA_RESOURCES "/Fodrina_lt.txt") << 3;
}

void TestShippedTables::table()
{
    QFETCH(QString, FileName);
    QFETCH(int, Language);
    // Loaded by the program's own reader, so the test sees the rows as the program does.
    const std::vector<TableRow> Rows = ReadProductTable(FileName, CollationLocale(Language));
    // One row per food plus one per dish of that language.
    QCOMPARE(qsizetype(Rows.size()), SourceCount + DishNames[Language - 1].size());
    QSet<QString> Names;
    for (const TableRow &Row : Rows) {
        const QString Name = Row.Cell(0);
        // A ';' in a name would split its line in the file.
        QVERIFY2(!Name.isEmpty() && !Name.contains(u';'), qPrintable(Name));
        // Compared lower-cased, so two names that differ only in case count as a duplicate.
        QVERIFY2(!Names.contains(Name.toLower()), qPrintable(QStringLiteral("duplicate name ") + Name));
        Names.insert(Name.toLower());
        // Every row has its five fields, and the energy is a whole number.
        QVERIFY2(Row.Line(ProductFieldCount).count(u';') == ProductFieldCount, qPrintable(Name));
        QVERIFY2(TextToInt(Row.Cell(1), -1) >= 0, qPrintable(Row.Line(ProductFieldCount)));
        // Dish values are worked out from their recipes, so SourceValues has none for them.
        if (DishNames[Language - 1].contains(Name))
            continue; // worked out from its recipe: dishFigures
        // The four cells joined as Fields.mid joins them in initTestCase, so the table must carry
        // each value exactly as foods.csv spells it.
        const QString Values = QStringList{Row.Cell(1), Row.Cell(2), Row.Cell(3), Row.Cell(4)}.join(u';');
        // value() gives an empty string for a name foods.csv lacks, so a food renamed in only one
        // place fails here.
        QCOMPARE(Values, SourceValues[Language - 1].value(Name));
    }
    // Every dish of recipes.csv must appear as a row.
    for (const QString &Dish : DishNames[Language - 1])
        QVERIFY2(Names.contains(Dish.toLower()), qPrintable(QStringLiteral("dish missing: ") + Dish));
    // The file is already in the order the program sorts it in, whole lines compared, and written
    // as the program writes it.
    const QStringList Lines = ReadTextLines(FileName);
    // Sorting a copy with the program's own sort and comparing whole lines requires the file to be
    // stored in that order already.
    QStringList Sorted = Lines;
    SortTableLines(Sorted, CollationLocale(Language));
    QCOMPARE(Lines, Sorted);
    // Turning the lines back into bytes must give the file exactly, so encoding, line breaks and
    // the final break all match what the program writes.
    QCOMPARE(LinesToBytes(Lines), ReadFileBytes(FileName));
}

void TestShippedTables::measures_data()
{
    // Same three files and languages as table().
    table_data();
}

void TestShippedTables::measures()
{
    QFETCH(QString, FileName);
    QFETCH(int, Language);
    // Grams without needless zeros: "50", "46.5" and "0.5" pass; "50.0", "050", "0" and "0.0"
    // fail; TableGrams produces this form from foods.csv.
    static const QRegularExpression GramsPattern(QStringLiteral("^[1-9]\\d*(\\.\\d*[1-9])?$|^0\\.\\d*[1-9]$"));
    // This language's food and dish measures, "measure;grams" by name.
    const QHash<QString, QString> &Expected = SourceMeasures[Language - 1];
    const QHash<QString, QString> &ExpectedOthers = SourceOtherNames[Language - 1];
    // Counted so that, after the loop, each total can be matched against its hash.
    qsizetype WithMeasure = 0;
    qsizetype WithOthers = 0;
    // Read straight from the file: a line with a measure has seven ";"-ended fields, one with other
    // names eight (the measure's two empty without a measure), one with the other nutrients nine (the
    // three before them empty where there are none), one with none of them exactly the five it
    // always had.
    for (const QString &Line : ReadTextLines(FileName)) {
        // Split on ';' directly, so every field the file holds is seen, not only the ones the
        // loader reads.
        const QStringList Fields = Line.split(u';');
        // The closing ';' gives one empty piece past the fields: ProductFieldCount + 1 pieces for
        // the plain form, + 3 with a measure, + 4 with other names, + 5 with the other nutrients.
        QVERIFY2(Fields.size() == ProductFieldCount + 1 || Fields.size() == ProductFieldCount + 3 ||
                     Fields.size() == ProductFieldCount + 4 || Fields.size() == ProductFieldCount + 5,
                 qPrintable(Line));
        // The last piece must be empty, so every line ends with ';'.
        QVERIFY2(Fields.constLast().isEmpty(), qPrintable(Line));
        // The longest form only when its nutrients field holds something; an empty last field is
        // never written.
        if (Fields.size() == ProductFieldCount + 5)
            QVERIFY2(!Fields[OtherNamesField + 1].isEmpty(), qPrintable(Line));
        const QString &Name = Fields[0];
        // Other names can exist only from ProductFieldCount + 4 pieces on, and an empty field
        // there counts as none.
        if (Fields.size() >= ProductFieldCount + 4 && !Fields[OtherNamesField].isEmpty()) {
            ++WithOthers;
            // The expected text is the trimmed list joined by ", " in initTestCase.
            QCOMPARE(Fields[OtherNamesField], ExpectedOthers.value(Name));
        } else {
            // A line without other names must belong to a food or dish the source gives none for.
            QVERIFY2(!ExpectedOthers.contains(Name), qPrintable(QStringLiteral("other names missing: ") + Line));
        }
        // Without a measure the line is either the plain form or has empty grams; then the
        // measure's name must be empty too.
        if (Fields.size() == ProductFieldCount + 1 || Fields[ProductFieldCount + 1].isEmpty()) {
            QVERIFY2(Fields.size() == ProductFieldCount + 1 || Fields[ProductFieldCount].isEmpty(), qPrintable(Line));
            // And no measure may be expected for that name.
            QVERIFY2(!Expected.contains(Name), qPrintable(QStringLiteral("measure missing: ") + Line));
            continue;
        }
        ++WithMeasure;
        // The measure's name and grams are the two fields right after the five.
        const QString &Measure = Fields[ProductFieldCount];
        const QString &Grams = Fields[ProductFieldCount + 1];
        // No leading, trailing or doubled white space in the measure's name.
        QVERIFY2(!Measure.isEmpty() && Measure == Measure.simplified(), qPrintable(Line));
        QVERIFY2(GramsPattern.match(Grams).hasMatch(), qPrintable(Line));
        // Name and grams together, e.g. "1 large;46".
        QCOMPARE(Measure + u';' + Grams, Expected.value(Name));
    }
    // Each measure line matched an expected entry and names are unique within a table, so equal
    // counts mean no expected measure is missing from the file; the same holds for the other names
    // below.
    QCOMPARE(WithMeasure, Expected.size());
    QCOMPARE(WithOthers, ExpectedOthers.size());
}

// The hashes are keyed by name, so a name shared by two foods in one language leaves that hash
// smaller than the number of foods.
void TestShippedTables::sameFoodsInEveryLanguage()
{
    QCOMPARE(SourceValues[0].size(), SourceCount);
    QCOMPARE(SourceValues[1].size(), SourceCount);
    QCOMPARE(SourceValues[2].size(), SourceCount);
}

void TestShippedTables::dishFigures_data()
{
    // The figures are compared as cell text, energy as a whole number and grams to two decimals
    // without trailing zeros: ryazhenka's (545.4 + 118.3) kcal over 1000 g gives 66.37, shown as
    // 66, and its 40.0075 g of fat give 4.00075, shown as "4".
    QTest::addColumn<QString>("Name");
    // Syrniki: 1272.7 kcal over 620 g is 205.27, so 205, and protein 70.154 / 6.2 = 11.315, so
    // 11.32; kvass: (232.2 + 50) / 10 = 28.22, so 28, and carbohydrate 69.488 / 10 = 6.9488, so
    // 6.95.
    QTest::addColumn<QString>("Values");
    // Worked out by hand from data/recipes.csv and the per-100 g figures of data/foods.csv: the sum
    // of each ingredient's grams x figure / 100, divided by the finished weight, x 100.
    // Milk 3.25% 909 g + half-and-half 91 g = 1000 g: 545.4 + 118.3 kcal; fat 29.5425 + 10.465 g.
    QTest::newRow("ryazhenka, two foods") << u"Ryazhenka, 4% (baked fermented milk)"_s << u"66;3.2;4;4.5"_s;
    // Nothing but milk: the figures of milk 3.25%.
    QTest::newRow("soured milk, one food") << u"Soured milk (rūgpienis)"_s << u"60;3.22;3.25;4.52"_s;
    // Water 920 g, sugar 60 g (232.2 kcal, 59.988 g carbohydrate), pumpernickel 20 g (50 kcal, 1.74 g
    // protein, 0.62 g fat, 9.5 g carbohydrate) = 1000 g.
    QTest::newRow("kvass, water weighs nothing") << u"Kvass (bread drink)"_s << u"28;0.17;0.06;6.95"_s;
    // Cottage cheese 500 g, flour 80 g, egg 50 g, sugar 40 g, oil 30 g, salt 2 g fried to 620 g:
    // 1272.7 kcal, protein 70.154 g, fat 57.254 g, carbohydrate 118.325 g.
    QTest::newRow("syrniki, fried down to 620 g") << u"Syrniki (curd fritters)"_s << u"205;11.32;9.23;19.08"_s;
    // Kvass enters by its table figures (28 kcal; 0.17, 0.06, 6.95 g per 100 g): 1000 g of it and
    // twelve foods, 1975 g in all: 1342 kcal, protein 68.4095 g, fat 60.6975 g, carbohydrate 133.8175 g.
    QTest::newRow("okroshka, a dish in a dish") << u"Okroshka (cold kvass soup)"_s << u"68;3.46;3.07;6.78"_s;
}

void TestShippedTables::dishFigures()
{
    QFETCH(QString, Name);
    QFETCH(QString, Values);
    // The English table, read by the program's loader as in table().
    const std::vector<TableRow> Rows =
        ReadProductTable(QStringLiteral(FODRINA_RESOURCES "/Fodrina_en.txt"), CollationLocale(1));
    // Found by its exact English name.
    const auto Dish = std::find_if(Rows.begin(), Rows.end(), [&](const TableRow &Row) { return Row.Cell(0) == Name; });
    QVERIFY2(Dish != Rows.end(), qPrintable(Name));
    // Okroshka shows that a dish inside a dish enters by its rounded table figures: 1342 kcal over
    // 1975 g gives 67.95, shown as 68, and fat 60.6975 / 19.75 = 3.073, shown as 3.07; a change to
    // kvass's recipe moves these figures too.
    QCOMPARE(QStringList({Dish->Cell(1), Dish->Cell(2), Dish->Cell(3), Dish->Cell(4)}).join(u';'), Values);
}

void TestShippedTables::everydayWords_data()
{
    // Language, the text typed, and the expected row's name or "none".
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Meant");
    // The form in each country's kitchen or fridge, given by an other name where the ranking alone
    // picks another; and words that a stem leads astray ("egg" begins "eggplant", "варёный" begins
    // "вареники", "mėlynės" begins "mėlynuoju" of blue cheese).
    QTest::newRow("en milk, the common fat") << 1 << u"milk"_s << u"Milk, 2%"_s;
    // Like every row here, this expects an exact match, so the food has to be reached through its
    // name or other names rather than through a slip.
    QTest::newRow("en salmon, not smoked") << 1 << u"salmon"_s << u"Salmon, Atlantic, farmed, raw"_s;
    QTest::newRow("en chicken breast, skinless") << 1 << u"chicken breast"_s << u"Chicken breast, skinless, raw"_s;
    QTest::newRow("en boiled egg, not eggplant") << 1 << u"boiled eggs"_s << u"Egg, hard-boiled"_s;
    QTest::newRow("en parsley, fresh") << 1 << u"parsley"_s << u"Parsley, fresh"_s;
    QTest::newRow("ru milk, 3.2%") << 2 << u"молоко"_s << u"Молоко, 3,25%"_s;
    QTest::newRow("ru tvorog, not fat-free") << 2 << u"творог"_s << u"Творог, зернёный, 4%"_s;
    QTest::newRow("ru butter, unsalted") << 2 << u"масло"_s << u"Масло, сливочное, несолёное"_s;
    QTest::newRow("ru boiled potatoes, not vareniki")
        << 2 << u"картофель варёный"_s << u"Картофель, варёный без кожуры"_s;
    QTest::newRow("ru pie, apple") << 2 << u"пирог"_s << u"Пирог, яблочный"_s;
    QTest::newRow("ru bilberries, nearest record") << 2 << u"черника"_s << u"Голубика"_s;
    QTest::newRow("lt bread, dark rye") << 3 << u"duona"_s << u"Duona, pumpernikelis (tamsi ruginė)"_s;
    QTest::newRow("lt ham, sliced") << 3 << u"kumpis"_s << u"Kumpis, pjaustytas, 9 % riebalų"_s;
    QTest::newRow("lt boiled potatoes, not virtiniai") << 3 << u"virtos bulvės"_s << u"Bulvės, virtos be lupenų"_s;
    QTest::newRow("lt bilberries, not blue cheese") << 3 << u"mėlynės"_s << u"Šilauogės"_s;
    QTest::newRow("lt pepper, the spice") << 3 << u"pipirai"_s << u"Pipirai, juodieji malti"_s;
    // Names the tables gave up for better ones still find their food.
    QTest::newRow("ru spaghetti, boiled") << 2 << u"спагетти"_s << u"Спагетти, варёные"_s;
    QTest::newRow("ru cold borscht, the Lithuanian one")
        << 2 << u"холодный борщ"_s << u"Холодник литовский (шалтибарщай)"_s;
    QTest::newRow("lt pepperoni, as menus spell it") << 3 << u"pepperoni"_s << u"Peperoni"_s;
    // Row names join the prefix and the typed word, "ru гречка" for example; the typed text goes
    // through UTF-8 because addRow formats it with %s.
    static const char *const Prefix[] = {"en", "ru", "lt"};
    for (const EverydayWord &Word : FreshWords) {
        const QString Typed = QString::fromUtf16(Word.Typed);
        QTest::addRow("%s %s", Prefix[Word.Language - 1], Typed.toUtf8().constData())
            << Word.Language << Typed << QString::fromUtf16(Word.Meant);
    }
}

ProductTable &TestShippedTables::Shipped(int Language)
{
    // Indexed at Language - 1, in the same order as the rows of table_data.
    static const char *const Files[] = {FODRINA_RESOURCES "/Fodrina_en.txt", FODRINA_RESOURCES "/Fodrina_ru.txt",
                                        FODRINA_RESOURCES "/Fodrina_lt.txt"};
    ProductTable &Table = ShippedTables[Language - 1];
    if (!ShippedLoaded[Language - 1]) {
        // Each table is given its language's collation, as ReadProductTable is in table().
        Table.SetFile(QString::fromUtf8(Files[Language - 1]), CollationLocale(Language), LegacyCodePage::Windows1252);
        // A failed load leaves the flag false, and the caller's check of ShippedLoaded then fails
        // that row.
        ShippedLoaded[Language - 1] = Table.Load();
    }
    // Returned even when loading failed; the callers check ShippedLoaded before searching.
    return Table;
}

// "none": the table has no such food, and the search says it found nothing (the window then offers
// to add the product instead of taking another).
void TestShippedTables::everydayWords()
{
    QFETCH(int, Language);
    QFETCH(QString, Typed);
    QFETCH(QString, Meant);
    ProductTable &Table = Shipped(Language);
    // A table that failed to load fails here rather than in the search.
    QVERIFY(ShippedLoaded[Language - 1]);
    const SearchResult Found = Table.Find(Typed);
    if (Meant == u"none"_s) {
        // No row may be found; when one is, the message names the row the search landed on.
        QVERIFY2(Found.Row < 0, qPrintable(Found.Row > 0 ? Table.RowAt(Found.Row).Cell(0) : QString()));
        // And the search must report that nothing matched, not merely a row it declined.
        QCOMPARE(Found.Match, SearchMatch::None);
        return;
    }
    QVERIFY2(Found.Row > 0, qPrintable(Typed));
    QCOMPARE(Table.RowAt(Found.Row).Cell(0), Meant);
    // An exact match, not a slip, since these words are typed as the table knows them.
    QCOMPARE(Found.Match, SearchMatch::Exact);
}

void TestShippedTables::misspelledWords_data()
{
    QTest::addColumn<int>("Language");
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Meant");
    // Each typed word is one letter off the expected name: one missing, two neighbours swapped,
    // one wrong or one extra.
    QTest::newRow("en a letter missing") << 1 << u"spagetti"_s << u"Spaghetti, boiled"_s;
    QTest::newRow("en a letter missing, a dish") << 1 << u"capuccino"_s << u"Cappuccino"_s;
    QTest::newRow("en neighbours swapped") << 1 << u"sandwhich"_s << u"Sandwich, ham and cheese"_s;
    QTest::newRow("en a letter extra") << 1 << u"guacamolle"_s << u"Guacamole"_s;
    QTest::newRow("ru a letter missing") << 2 << u"пелмени"_s << u"Пельмени"_s;
    QTest::newRow("ru a letter wrong") << 2 << u"винигрет"_s << u"Винегрет"_s;
    // "кортошка" is one letter from "картошка", which the everyday words map to this same row, so
    // the slip reaches the food through that other name.
    QTest::newRow("ru a letter wrong, an other name") << 2 << u"кортошка"_s << u"Картофель, варёный без кожуры"_s;
    QTest::newRow("lt a letter wrong") << 3 << u"cepelenai"_s << u"Cepelinai, su mėsa"_s;
    QTest::newRow("lt a letter extra, typed without diacritics") << 3 << u"suruelis"_s << u"Sūrelis, glaistytas"_s;
}

// A word typed with one slip finds the food when nothing matches as typed, and says so.
void TestShippedTables::misspelledWords()
{
    QFETCH(int, Language);
    QFETCH(QString, Typed);
    QFETCH(QString, Meant);
    ProductTable &Table = Shipped(Language);
    QVERIFY(ShippedLoaded[Language - 1]);
    // Find is only asked once; the slip path must come into play because nothing matches as typed.
    const SearchResult Found = Table.Find(Typed);
    QVERIFY2(Found.Row > 0, qPrintable(Typed));
    QCOMPARE(Table.RowAt(Found.Row).Cell(0), Meant);
    // Slip, not Exact, is what tells this kind of match apart from one found as typed.
    QCOMPARE(Found.Match, SearchMatch::Slip);
}

void TestShippedTables::otherNutrients_data()
{
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Known"); // pairs the English table must carry (SR21's per 100 g)
    QTest::addColumn<QStringList>("Unknown");
    // Known holds "Key=value" pairs separated by spaces, read by NutrientValues::FromFieldText;
    // only those pairs are compared, the row's other amounts are left unchecked.
    QTest::newRow("apple") << u"Apples, with skin"_s
                           << u"Fiber_TD=2.4 Sugar_Tot=10.39 Calcium=6 Potassium=107 Vit_C=4.6 Vit_K=2.2"_s
                           << QStringList();
    QTest::newRow("milk") << u"Milk, 3.25%"_s << u"FA_Sat=1.865 Cholestrl=10 Calcium=113 Vit_B12=0.44 Vit_A_RAE=28"_s
                          << QStringList();
    QTest::newRow("egg") << u"Egg, raw"_s << u"Cholestrl=423 Selenium=31.7 Choline_Tot=251.1 Vit_B12=1.29"_s
                         << QStringList();
    QTest::newRow("spinach") << u"Spinach, raw"_s << u"Iron=2.71 Folate_DFE=194 Vit_A_RAE=469 Vit_K=482.9"_s
                             << QStringList();
    QTest::newRow("olive oil") << u"Oil, olive"_s << u"FA_Mono=72.961 Vit_E=14.35 Vit_K=60.2 Fiber_TD=0"_s
                               << QStringList();
    // SR21 leaves these empty: unknown, not 0.
    QTest::newRow("salmon, some unknown") << u"Salmon, Atlantic, wild, raw"_s << u"Niacin=7.86 Vit_B12=3.18"_s
                                          << QStringList{u"Sugar_Tot"_s, u"Choline_Tot"_s, u"Vit_E"_s, u"Vit_K"_s};
    // A dish of milk alone has milk's amounts; one with an ingredient of unknown sugars has none.
    QTest::newRow("soured milk, milk alone")
        << u"Soured milk (rūgpienis)"_s << u"Calcium=113 Vit_B12=0.44"_s << QStringList();
    // An ingredient without a sugar figure leaves the dish's sugars unknown, while calcium, known
    // for every ingredient, still has an amount.
    QTest::newRow("okroshka, an ingredient without sugars")
        << u"Okroshka (cold kvass soup)"_s << u"Calcium=21.8"_s << QStringList{u"Sugar_Tot"_s};
}

void TestShippedTables::otherNutrients()
{
    QFETCH(QString, Name);
    QFETCH(QString, Known);
    QFETCH(QStringList, Unknown);
    const std::vector<TableRow> Rows =
        ReadProductTable(QStringLiteral(FODRINA_RESOURCES "/Fodrina_en.txt"), CollationLocale(1));
    const auto Food = std::find_if(Rows.begin(), Rows.end(), [&](const TableRow &Row) { return Row.Cell(0) == Name; });
    QVERIFY2(Food != Rows.end(), qPrintable(Name));
    // Parsed into the same type the row carries, so the comparison below is between values of one
    // kind.
    const NutrientValues Expected = NutrientValues::FromFieldText(Known);
    for (int I = 0; I < NutrientCount; ++I) {
        const auto Which = static_cast<Nutrient>(I);
        // Only nutrients the expected set knows are compared.
        if (Expected.IsKnown(Which))
            QCOMPARE(Food->Nutrients().Value(Which), Expected.Value(Which));
    }
    // Each listed key must be unknown in the row, not present as 0.
    for (const QString &Key : Unknown)
        QVERIFY2(!Food->Nutrients().IsKnown(*NutrientOfKey(Key)), qPrintable(Key));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestShippedTables)
#include "test_shipped_tables.moc"
