<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>CopyEntries</name>
    <message>
        <source>no name</source>
        <translation>be pavadinimo</translation>
    </message>
    <message>
        <source>an absolute path</source>
        <translation>absoliutusis kelias</translation>
    </message>
    <message>
        <source>a backslash in the name</source>
        <translation>pavadinime yra atvirkštinis brūkšnys</translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation>pavadinime yra valdymo simbolis</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>per ilgas pavadinimas</translation>
    </message>
    <message>
        <source>&quot;..&quot; or an empty part in the path</source>
        <translation>kelyje yra „..“ arba tuščia dalis</translation>
    </message>
    <message>
        <source>outside the user and diary folders</source>
        <translation>už naudotojo ir dienyno aplankų ribų</translation>
    </message>
    <message>
        <source>its attributes cannot be read</source>
        <translation>nepavyksta nuskaityti atributų</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>nuoroda</translation>
    </message>
    <message>
        <source>a device, pipe or socket</source>
        <translation>įrenginys, kanalas arba lizdas</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>užšifruotas</translation>
    </message>
    <message>
        <source>stored twice</source>
        <translation>įrašytas du kartus</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>per didelis</translation>
    </message>
    <message>
        <source>packed beyond any real file</source>
        <translation>suglaudintas labiau, nei gali būti tikras failas</translation>
    </message>
    <message numerus="yes">
        <source>… %n more</source>
        <translation>
            <numerusform>… ir dar %n</numerusform>
            <numerusform>… ir dar %n</numerusform>
            <numerusform>… ir dar %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Cues</name>
    <message>
        <source>Basal metabolic rate %1 kcal × %2 (%3) = %4 kcal</source>
        <translation>Bazinės metabolinės sąnaudos %1 kcal × %2 (%3) = %4 kcal</translation>
    </message>
    <message>
        <source>BMR only</source>
        <translation>tik BMS</translation>
    </message>
    <message>
        <source>sedentary</source>
        <translation>sėslus</translation>
    </message>
    <message>
        <source>lightly active</source>
        <translation>mažai aktyvus</translation>
    </message>
    <message>
        <source>moderately active</source>
        <translation>vidutiniškai aktyvus</translation>
    </message>
    <message>
        <source>very active</source>
        <translation>labai aktyvus</translation>
    </message>
    <message>
        <source>extra active</source>
        <translation>ypač aktyvus</translation>
    </message>
    <message>
        <source>Below the safe minimum of %1 kcal a day. Ask a doctor before eating this little.</source>
        <translation>Mažiau už saugų minimumą (%1 kcal per dieną). Prieš valgydami taip mažai, pasitarkite su gydytoju.</translation>
    </message>
    <message>
        <source>Below your basal metabolic rate of %1 kcal a day. Ask a doctor before eating this little.</source>
        <translation>Mažiau už jūsų bazines metabolines sąnaudas (%1 kcal per dieną). Prieš valgydami taip mažai, pasitarkite su gydytoju.</translation>
    </message>
    <message>
        <source>Too little: less than the target to lose 1 kg per week</source>
        <translation>Per mažai: mažiau už normą numesti 1 kg per savaitę</translation>
    </message>
    <message>
        <source>Rather little: between the targets to lose 1 kg and 0.5 kg per week</source>
        <translation>Gana mažai: tarp normų numesti 1 kg ir 0,5 kg per savaitę</translation>
    </message>
    <message>
        <source>On track: between the target to lose 0.5 kg per week and the daily target</source>
        <translation>Gerai: tarp normos numesti 0,5 kg per savaitę ir dienos normos</translation>
    </message>
    <message>
        <source>Too much: the daily target is reached or exceeded</source>
        <translation>Per daug: dienos norma pasiekta arba viršyta</translation>
    </message>
    <message>
        <source>Status of the daily total</source>
        <translation>Dienos sumos įvertinimas</translation>
    </message>
    <message>
        <source>An estimate that takes 7,000 kcal for 1 kg of body weight.</source>
        <translation>Tai apytikslis įvertinimas: 1 kg kūno svorio prilyginamas 7000 kcal.</translation>
    </message>
    <message>
        <source>Nutrients give %1 kcal/100 g</source>
        <translation>Pagal baltymus, riebalus ir angliavandenius: %1 kcal/100 g</translation>
    </message>
    <message>
        <source>Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g</source>
        <translation>Pagal baltymus, riebalus ir angliavandenius: %1 kcal/100 g; įvesta: %2 kcal/100 g</translation>
    </message>
    <message>
        <source>⚠ Nutrients give %1 kcal/100 g; typed: %2 kcal/100 g. Please check the figures.</source>
        <translation>⚠ Pagal baltymus, riebalus ir angliavandenius: %1 kcal/100 g; įvesta: %2 kcal/100 g. Patikrinkite skaičius.</translation>
    </message>
</context>
<context>
    <name>Diary</name>
    <message>
        <source>dddd, d MMMM yyyy</source>
        <translation>yyyy &apos;m&apos;. MMMM d &apos;d&apos;., dddd</translation>
    </message>
    <message>
        <source>Previous day (Alt+←)</source>
        <translation>Ankstesnė diena (Alt+←)</translation>
    </message>
    <message>
        <source>Next day (Alt+→)</source>
        <translation>Kita diena (Alt+→)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>Back to today (Alt+Home)</source>
        <translation>Grįžti į šiandieną (Alt+Home)</translation>
    </message>
    <message>
        <source>Shown day: %1</source>
        <translation>Rodoma diena: %1</translation>
    </message>
    <message>
        <source>Choose a day in the calendar</source>
        <translation>Pasirinkti dieną kalendoriuje</translation>
    </message>
    <message>
        <source>Diary calendar: days with a list are bold</source>
        <translation>Dienoraščio kalendorius: dienos su sąrašu paryškintos</translation>
    </message>
    <message>
        <source>%1 kcal</source>
        <translation>%1 kcal</translation>
    </message>
    <message>
        <source>Add the list of another day…</source>
        <translation>Pridėti pasirinktos dienos sąrašą…</translation>
    </message>
    <message>
        <source>Bring back the cleared list</source>
        <translation>Grąžinti išvalytą sąrašą</translation>
    </message>
    <message>
        <source>Add the list of another day</source>
        <translation>Pridėti pasirinktos dienos sąrašą</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>%1 has no list.</source>
        <translation>%1: sąrašo nėra.</translation>
    </message>
    <message>
        <source>Undo the last change of the list</source>
        <translation>Atšaukti paskutinį sąrašo pakeitimą</translation>
    </message>
    <message>
        <source>Redo the change of the list</source>
        <translation>Pakartoti sąrašo pakeitimą</translation>
    </message>
    <message>
        <source>%1
could not be read when this day was shown, so the list shown here may lack what the file holds. Replace the file with the list shown here?</source>
        <translation>Failo %1
nepavyko nuskaityti, kai buvo rodoma ši diena, todėl čia rodomame sąraše gali trūkti to, kas yra faile. Perrašyti failą čia rodomu sąrašu?</translation>
    </message>
    <message>
        <source>%1
was changed by another program since Fodrina read it. Replace it with the list shown here?</source>
        <translation>Failą %1
pakeitė kita programa po to, kai Fodrina jį nuskaitė. Perrašyti jį čia rodomu sąrašu?</translation>
    </message>
    <message>
        <source>The diary cannot be saved in the folder
%1

%2

The list stays in the window; Fodrina tries again at the next change and when it closes.</source>
        <translation>Nepavyksta išsaugoti dienoraščio aplanke
%1

%2

Sąrašas lieka lange; Fodrina bandys dar kartą po kito pakeitimo ir užveriant programą.</translation>
    </message>
    <message>
        <source>The lists of some days could not be saved in the diary folder
%1

Close anyway? Those lists will be lost.</source>
        <translation>Kai kurių dienų sąrašų nepavyko išsaugoti dienoraščio aplanke
%1

Vis tiek užverti? Tie sąrašai bus prarasti.</translation>
    </message>
    <message>
        <source>Diary folder:</source>
        <translation>Dienoraščio aplankas:</translation>
    </message>
</context>
<context>
    <name>Everyday</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>%</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Maintaining weight:</source>
        <translation>Svorio palaikymas:</translation>
    </message>
    <message>
        <source>Losing 0.5 kg a week:</source>
        <translation>Svorio metimas po 0,5 kg per savaitę:</translation>
    </message>
    <message>
        <source>Losing 1 kg a week:</source>
        <translation>Svorio metimas po 1 kg per savaitę:</translation>
    </message>
    <message>
        <source> kcal</source>
        <translation> kcal</translation>
    </message>
    <message>
        <source>A product named “%1” is already in the table.
Add another one with the same name?</source>
        <translation>Produktas „%1“ jau yra lentelėje.
Ar pridėti dar vieną tokiu pačiu pavadinimu?</translation>
    </message>
    <message>
        <source>With so many servings one serving would weigh less than half a gram. Please enter fewer servings.</source>
        <translation>Esant tiek porcijų, viena porcija svertų mažiau nei pusė gramo. Įveskite mažiau porcijų.</translation>
    </message>
    <message>
        <source>Show details…</source>
        <translation>Rodyti išsamiau…</translation>
    </message>
    <message>
        <source>Hide details…</source>
        <translation>Rodyti trumpiau…</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>Access denied</source>
        <translation>Prieiga uždrausta</translation>
    </message>
    <message>
        <source>There is no such file or folder</source>
        <translation>Tokio failo ar aplanko nėra</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Diskas pilnas</translation>
    </message>
    <message>
        <source>Your disk quota is used up</source>
        <translation>Jūsų disko kvota išnaudota</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Į šį diską galima tik skaityti, ne rašyti</translation>
    </message>
    <message>
        <source>This is a folder, not a file</source>
        <translation>Tai aplankas, o ne failas</translation>
    </message>
    <message>
        <source>A part of the path is a file, not a folder</source>
        <translation>Dalis kelio yra failas, o ne aplankas</translation>
    </message>
    <message>
        <source>A file or folder of that name exists already</source>
        <translation>Failas ar aplankas tokiu pavadinimu jau yra</translation>
    </message>
    <message>
        <source>Too many files are open</source>
        <translation>Atverta per daug failų</translation>
    </message>
    <message>
        <source>Input/output error: the disk or the device failed</source>
        <translation>Įvesties ir išvesties klaida: sutriko diskas ar įrenginys</translation>
    </message>
    <message>
        <source>The name is too long</source>
        <translation>Pavadinimas per ilgas</translation>
    </message>
    <message>
        <source>The path has too many links (perhaps they go round in a loop)</source>
        <translation>Kelyje per daug nuorodų (galbūt jos sudaro ratą)</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>Failas užimtas</translation>
    </message>
    <message>
        <source>The file is too large</source>
        <translation>Failas per didelis</translation>
    </message>
    <message>
        <source>There is not enough memory</source>
        <translation>Nepakanka atminties</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Sistemos klaida %1</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>Failo nepavyko atverti</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Failo nepavyko perskaityti</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Failo nepavyko įrašyti</translation>
    </message>
    <message>
        <source>The new file could not take the place of the old one</source>
        <translation>Naujojo failo nepavyko įrašyti senojo vietoje</translation>
    </message>
    <message>
        <source>The file could not be removed</source>
        <translation>Failo nepavyko pašalinti</translation>
    </message>
    <message>
        <source>The disk is full or the system is out of resources</source>
        <translation>Diskas pilnas arba sistemai trūksta išteklių</translation>
    </message>
    <message>
        <source>The cause is not known</source>
        <translation>Priežastis nežinoma</translation>
    </message>
    <message>
        <source>No file name was given</source>
        <translation>Nenurodytas failo pavadinimas</translation>
    </message>
    <message>
        <source>The folder cannot be made</source>
        <translation>Nepavyksta sukurti aplanko</translation>
    </message>
    <message>
        <source>No diary file for this date</source>
        <translation>Šiai datai nėra dienoraščio failo</translation>
    </message>
    <message>
        <source>Its original bytes cannot be kept: %1 and the next nine names are taken</source>
        <translation>Nepavyksta išsaugoti pradinio failo turinio: pavadinimas %1 ir devyni paskesni jau užimti</translation>
    </message>
    <message>
        <source>This name has no place in a copy of the files</source>
        <translation>Tokio pavadinimo failų kopijoje būti negali</translation>
    </message>
    <message>
        <source>It would end up outside its folder</source>
        <translation>Failas atsidurtų už savo aplanko ribų</translation>
    </message>
    <message>
        <source>A folder on the way is a link</source>
        <translation>Vienas iš kelio aplankų yra nuoroda</translation>
    </message>
    <message>
        <source>A link stands in its place and cannot be removed</source>
        <translation>Jo vietoje yra nuoroda, kurios nepavyksta pašalinti</translation>
    </message>
    <message>
        <source>The archive cannot be made</source>
        <translation>Nepavyksta sukurti archyvo</translation>
    </message>
    <message>
        <source>It lies inside the folder to be moved</source>
        <translation>Jis yra perkeliamo aplanko viduje</translation>
    </message>
    <message>
        <source>The link cannot be made again</source>
        <translation>Nepavyksta iš naujo sukurti nuorodos</translation>
    </message>
    <message>
        <source>The copy differs from the original</source>
        <translation>Kopija skiriasi nuo originalo</translation>
    </message>
    <message>
        <source>Something is in the way: a file, or a link or folder of another user</source>
        <translation>Trukdo failas, nuoroda arba kito naudotojo aplankas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>FitDay</name>
    <message>
        <source>Fit the amounts to my targets…</source>
        <translation>Pritaikyti kiekius mano tikslams…</translation>
    </message>
    <message>
        <source>Fit the amounts to my targets</source>
        <translation>Kiekių pritaikymas mano tikslams</translation>
    </message>
    <message>
        <source>The amounts change so that the day meets your targets, each staying near what you chose: from a quarter to three times it, or within your own limits. Lock a food to keep its amount.</source>
        <translation>Kiekiai keičiami taip, kad diena atitiktų jūsų tikslus, o kiekvienas liktų artimas pasirinktam: nuo ketvirtadalio iki trigubo arba jūsų nustatytose ribose. Užfiksuokite produktą, kad jo kiekis nesikeistų.</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Fiksuoti</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Dabar</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Pritaikius</translation>
    </message>
    <message>
        <source>At least, g</source>
        <translation>Ne mažiau, g</translation>
    </message>
    <message>
        <source>At most, g</source>
        <translation>Ne daugiau, g</translation>
    </message>
    <message>
        <source>The day</source>
        <translation>Per dieną</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tikslas</translation>
    </message>
    <message>
        <source>Kilocalories</source>
        <translation>Kilokalorijos</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Baltymai</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Riebalai</translation>
    </message>
    <message>
        <source>Carbohydrate</source>
        <translation>Angliavandeniai</translation>
    </message>
    <message>
        <source>Fibre</source>
        <translation>Skaidulos</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>%1: %2 instead of %3, %4.</source>
        <translation>%1: %2 vietoj %3, %4.</translation>
    </message>
    <message>
        <source>%1 short</source>
        <translation>trūksta %1</translation>
    </message>
    <message>
        <source>%1 too much</source>
        <translation>%1 per daug</translation>
    </message>
    <message>
        <source>Within the limits these targets cannot be met; the plan shown comes closest.</source>
        <translation>Nustatytose ribose šių tikslų pasiekti neįmanoma; rodomas artimiausias jiems planas.</translation>
    </message>
    <message>
        <source>Every target is met.</source>
        <translation>Visi tikslai pasiekti.</translation>
    </message>
    <message>
        <source>Not counted, as not every food&apos;s amount is known: %1.</source>
        <translation>Neįskaičiuota, nes žinoma ne visiems produktams: %1.</translation>
    </message>
    <message>
        <source>The list has no food whose amount could change.</source>
        <translation>Sąraše nėra produkto, kurio kiekį būtų galima keisti.</translation>
    </message>
    <message>
        <source>Keep the amount of %1</source>
        <translation>Palikti kiekį: %1</translation>
    </message>
    <message>
        <source>At least so many grams of %1</source>
        <translation>Ne mažiau gramų: %1</translation>
    </message>
    <message>
        <source>At most so many grams of %1</source>
        <translation>Ne daugiau gramų: %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Fodrina now keeps its files in %2, but could not move them there from %1 (%3). Your files stay in %1 and are used from there; nothing was lost. The move is tried again at the next start.</source>
        <translation>Dabar Fodrina savo failus laiko aplanke %2, bet jų nepavyko perkelti iš aplanko %1 (%3). Jūsų failai lieka aplanke %1 ir naudojami iš ten; nieko neprarasta. Kitą kartą paleidus programą perkelti bus bandoma vėl.</translation>
    </message>
    <message>
        <source>Fodrina is already running for this user, but its window does not answer. Close it (or end the program) and start Fodrina again.</source>
        <translation>„Fodrina“ jau paleista šio naudotojo paskyroje, bet jos langas nereaguoja. Užverkite jį (arba išjunkite programą) ir vėl paleiskite programą „Fodrina“.</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>You will lose </source>
        <translation>Tu prarasi </translation>
    </message>
    <message>
        <source>You will gain </source>
        <translation>Tu priaugsi </translation>
    </message>
    <message>
        <source> kg </source>
        <translation> kg </translation>
    </message>
    <message>
        <source> g per week</source>
        <translation> g per savaitę</translation>
    </message>
    <message>
        <source> kg per week</source>
        <translation> kg per savaitę</translation>
    </message>
    <message>
        <source>Please select and add products</source>
        <translation>Pasirink ir pridėk produktus</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Import history…</source>
        <translation>Importuoti istoriją…</translation>
    </message>
    <message>
        <source>Export the diary…</source>
        <translation>Eksportuoti dienyną…</translation>
    </message>
    <message>
        <source>Tables from other programs, CSV or TSV</source>
        <translation>Kitų programų lentelės, CSV arba TSV</translation>
    </message>
    <message>
        <source>%1
does not look like a history this program can import. Its first line must name a date column and either a food name or a meal with an energy column, or a weight column.</source>
        <translation>%1
nepanašus į istoriją, kurią ši programa gali importuoti. Pirmoje eilutėje turi būti datos stulpelis ir produkto pavadinimas arba valgis su energijos stulpeliu, arba svorio stulpelis.</translation>
    </message>
    <message>
        <source>There is no diary folder, so there is nothing to import into or export from.</source>
        <translation>Dienyno aplanko nėra, todėl nėra kur importuoti ir ką eksportuoti.</translation>
    </message>
    <message>
        <source>The dates in %1 can be read in two ways. Which day is %2?</source>
        <translation>Failo %1 datas galima suprasti dvejopai. Kuri tai diena: %2?</translation>
    </message>
    <message>
        <source>Days in this file that already have a list of their own: %1.
Add the imported rows to those lists, replace the lists with them, or leave those days as they are?</source>
        <translation>Šio failo dienų, kurios jau turi savo sąrašą: %1.
Pridėti importuojamas eilutes prie tų sąrašų, jomis pakeisti sąrašus ar palikti tas dienas, kokios yra?</translation>
    </message>
    <message>
        <source>Add to them</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Pakeisti</translation>
    </message>
    <message>
        <source>Leave them</source>
        <translation>Palikti</translation>
    </message>
    <message>
        <source>Days in this file that already have a different weigh-in: %1.
Replace those weigh-ins with the ones from the file?</source>
        <translation>Šio failo dienų, kurioms jau įrašytas kitas svoris: %1.
Pakeisti tuos įrašus svoriu iš failo?</translation>
    </message>
    <message>
        <source> (imported)</source>
        <translation> (importuota)</translation>
    </message>
    <message>
        <source>Imported from %1:</source>
        <translation>Importuota iš %1:</translation>
    </message>
    <message>
        <source>Days: %1, portions: %2</source>
        <translation>Dienų: %1, porcijų: %2</translation>
    </message>
    <message>
        <source>Weigh-ins: %1</source>
        <translation>Svorio įrašų: %1</translation>
    </message>
    <message>
        <source>Days that already held these rows, unchanged: %1</source>
        <translation>Dienų, kuriose šios eilutės jau buvo (nepakeista): %1</translation>
    </message>
    <message>
        <source>Days with a list of their own, left as they were: %1</source>
        <translation>Dienų su savo sąrašu, paliktų kaip buvo: %1</translation>
    </message>
    <message>
        <source>Days with a list of their own, rows added: %1</source>
        <translation>Dienų su savo sąrašu, prie kurio pridėtos eilutės: %1</translation>
    </message>
    <message>
        <source>Days with a list of their own, list replaced: %1</source>
        <translation>Dienų su savo sąrašu, kuris pakeistas: %1</translation>
    </message>
    <message>
        <source>Days whose file could not be read, left alone: %1</source>
        <translation>Dienų, kurių failo nepavyko nuskaityti (neliesta): %1</translation>
    </message>
    <message>
        <source>Days with changes not yet saved, left alone: %1</source>
        <translation>Dienų su dar neįrašytais pakeitimais (neliesta): %1</translation>
    </message>
    <message>
        <source>Rows skipped: %1</source>
        <translation>Praleista eilučių: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 eilutė: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… ir dar %1</translation>
    </message>
    <message>
        <source>no date that can be read</source>
        <translation>nėra atpažįstamos datos</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>nėra pavadinimo</translation>
    </message>
    <message>
        <source>no energy</source>
        <translation>nėra energijos</translation>
    </message>
    <message>
        <source>no weight</source>
        <translation>nėra svorio</translation>
    </message>
    <message>
        <source>text where a number belongs</source>
        <translation>tekstas vietoj skaičiaus</translation>
    </message>
    <message>
        <source>a value out of range</source>
        <translation>neįmanoma reikšmė</translation>
    </message>
    <message>
        <source>Export the diary: first day</source>
        <translation>Dienyno eksportas: pirmoji diena</translation>
    </message>
    <message>
        <source>Export the diary: last day</source>
        <translation>Dienyno eksportas: paskutinė diena</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Toliau</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source> - daily totals</source>
        <translation> - dienų sumos</translation>
    </message>
    <message>
        <source> - weigh-ins</source>
        <translation> - svoris</translation>
    </message>
    <message>
        <source>The diary has no lists and no weigh-ins from %1 to %2.</source>
        <translation>Dienyne nuo %1 iki %2 nėra nei sąrašų, nei svorio įrašų.</translation>
    </message>
    <message>
        <source>Days exported: %1, portions: %2. Files:
%3</source>
        <translation>Eksportuota dienų: %1, porcijų: %2. Failai:
%3</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiekis</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramai</translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <translation>kcal/100 g</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Protein (g)</source>
        <translation>Baltymai (g)</translation>
    </message>
    <message>
        <source>Fat (g)</source>
        <translation>Riebalai (g)</translation>
    </message>
    <message>
        <source>Carbohydrate (g)</source>
        <translation>Angliavandeniai (g)</translation>
    </message>
    <message>
        <source>Portions</source>
        <translation>Porcijų skaičius</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Svoris (kg)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fodrina</source>
        <translation>Fodrina</translation>
    </message>
    <message>
        <source>Personal data</source>
        <translation>Asmeniniai duomenys</translation>
    </message>
    <message>
        <source>Product tables</source>
        <translation>Produktų lentelės</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie programą</translation>
    </message>
    <message>
        <source>Save a copy of all my files…</source>
        <translation>Išsaugoti visų mano failų kopiją…</translation>
    </message>
    <message>
        <source>Restore from a copy…</source>
        <translation>Atkurti iš kopijos…</translation>
    </message>
    <message>
        <source>Copies of Fodrina&apos;s files</source>
        <translation>Fodrina failų kopijos</translation>
    </message>
    <message>
        <source>A copy of all your files was saved as %1.
Files in it: %2.</source>
        <translation>Visų jūsų failų kopija išsaugota: %1.
Failų joje: %2.</translation>
    </message>
    <message>
        <source>Put back the files of the copy %1?

Files in it: %2. Your present files are first kept as a copy of their own, %3. Fodrina then closes; start it again to work with the files put back.</source>
        <translation>Atkurti kopijos %1 failus?

Failų joje: %2. Pirmiausia dabartiniai jūsų failai bus išsaugoti atskira kopija: %3. Tada Fodrina bus užverta; paleiskite ją iš naujo, kad dirbtumėte su atkurtais failais.</translation>
    </message>
    <message>
        <source>The files of the copy are back. Fodrina closes now; start it again.

Your files as they were are kept in %1.</source>
        <translation>Kopijos failai atkurti. Fodrina dabar bus užverta; paleiskite ją iš naujo.

Ankstesni jūsų failai išsaugoti: %1.</translation>
    </message>
    <message>
        <source>The copy %1 cannot be put back; nothing was changed.

%2</source>
        <translation>Kopijos %1 atkurti negalima; nieko nepakeista.

%2</translation>
    </message>
    <message>
        <source>It holds entries that would be written outside Fodrina&apos;s folders, or that are not plain files:</source>
        <translation>Joje yra įrašų, kurie būtų įrašyti už Fodrina aplankų ribų arba nėra paprasti failai:</translation>
    </message>
    <message>
        <source>It is damaged or not a zip archive.</source>
        <translation>Failas sugadintas arba tai ne zip archyvas.</translation>
    </message>
    <message>
        <source>It is larger than any copy of Fodrina&apos;s files could be.</source>
        <translation>Jis didesnis, nei gali būti Fodrina failų kopija.</translation>
    </message>
    <message>
        <source>It holds no files of Fodrina.</source>
        <translation>Jame nėra Fodrina failų.</translation>
    </message>
    <message>
        <source>Please enter your personal data:</source>
        <translation>Prašom įvesti savo asmeninius duomenis:</translation>
    </message>
    <message>
        <source>Age (years)</source>
        <translation>Amžius (metais)</translation>
    </message>
    <message>
        <source>Height (cm)</source>
        <translation>Ūgis (cm)</translation>
    </message>
    <message>
        <source>Weight (kg)</source>
        <translation>Svoris (kg)</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Lytis</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Vyras</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Moteris</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Apskaičiuoti</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Gyvenimo būdas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Basal Metabolic Rate (BMR)</source>
        <translation>Bazinės Metabolinės Sąnaudos (BMS)</translation>
    </message>
    <message>
        <source>Sedentary – little or no exercise</source>
        <translation>Sėslus – mažai arba jokių fizinių užsiėmimų</translation>
    </message>
    <message>
        <source>Lightly Active – exercise/sports 1-3 times/week</source>
        <translation>Mažai aktyvus – sportuoju 1-3 kartus per savaitę</translation>
    </message>
    <message>
        <source>Moderatetely Active – exercise/sports 3-5 times/week</source>
        <translation>Vidutiniškai aktyvus – sportuoju 3-5 kartus per savaitę</translation>
    </message>
    <message>
        <source>Very Active – hard exercise/sports 6-7 times/week</source>
        <translation>Labai aktyvus – sunkiai sportuoju 6-7 kartus per savaitę</translation>
    </message>
    <message>
        <source>Extra Active – very hard exercise/sports or physical job</source>
        <translation>Extra aktyvus – labai sunkiai sportuoju arba fiziškai darbu</translation>
    </message>
    <message>
        <source>You need </source>
        <translation>Tau reikia </translation>
    </message>
    <message>
        <source> kilocalories per day to maintain your weight</source>
        <translation> kilokalorijų per dieną, kad išlaikytum esamą svorį</translation>
    </message>
    <message>
        <source>(calculated by Mifflin - St Jeor equation)</source>
        <translation>(apskaičiuota pagal Mifflin - St Jeor formulę)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <comment>ProductGridTitles[1]</comment>
        <translation>kcal/100 g</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Baltymai, g</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Riebalai, g</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Angliavandeniai, g</translation>
    </message>
    <message>
        <source>You can eat per day</source>
        <translation>Gali suvalgyt per dieną</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Matas</translation>
    </message>
    <message>
        <source>Full details</source>
        <translation>Detaliai</translation>
    </message>
    <message>
        <source>Quick search</source>
        <translation>Greita paieška</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Surasti sekantį</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Surasti ankstesnį</translation>
    </message>
    <message>
        <source>No product named “%1”</source>
        <translation>Produkto „%1“ lentelėje nėra</translation>
    </message>
    <message>
        <source>Enter adds it to the table as a new product</source>
        <translation>Enter įtrauks jį į lentelę kaip naują produktą</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramai</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kiekis</translation>
    </message>
    <message>
        <source>Add product</source>
        <translation>Pridėti produktą</translation>
    </message>
    <message>
        <source>Delete product</source>
        <translation>Ištrinti produktą</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Išvalyti viską</translation>
    </message>
    <message>
        <source>Weigth</source>
        <translation>Svoris</translation>
    </message>
    <message>
        <source>kcal/100 g</source>
        <comment>MealGridTitles[2]</comment>
        <translation>kcal/100 g</translation>
    </message>
    <message>
        <source>Final kcal</source>
        <translation>Galutinės kcal</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produkto pavadinimas</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Add new product</source>
        <translation>Pridėti naują produktą</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Edit product</source>
        <translation>Redaguoti produktą</translation>
    </message>
    <message>
        <source>Delete selected product</source>
        <translation>Ištrinti pasirinktą produktą</translation>
    </message>
    <message>
        <source>Add product list which was saved earlier</source>
        <translation>Pridėti anksčiau išsaugotą produktų sąrašą</translation>
    </message>
    <message>
        <source>Save current list of selected products</source>
        <translation>Išsaugoti dabartinį pasirinktų produktų sąrašą</translation>
    </message>
    <message>
        <source>Total kiloCalories per day</source>
        <translation>Iš viso kiloKalorijų per dieną</translation>
    </message>
    <message>
        <source>Calories per day</source>
        <translation>Kalorijos per dieną</translation>
    </message>
    <message>
        <source>to lose 1 kg per week</source>
        <translation>prarasi 1 kg per savaitę</translation>
    </message>
    <message>
        <source>to lose 0.5 kg per week</source>
        <translation>prarasi 0.5 kg per savaitę</translation>
    </message>
    <message>
        <source>to maintain your weight</source>
        <translation>išlaikysi savo svorį</translation>
    </message>
    <message>
        <source>Please select and add products</source>
        <translation>Pasirinkite ir pridėkite produktus</translation>
    </message>
    <message>
        <source>Protein %1 g (%2%) · fat %3 g (%4%) · carbohydrate %5 g (%6%) of the energy</source>
        <translation>Baltymai %1 g (%2 % energijos) · riebalai %3 g (%4 %) · angliavandeniai %5 g (%6 %)</translation>
    </message>
    <message numerus="yes">
        <source>%n products without nutrient data</source>
        <translation>
            <numerusform>%n produktas be maistinės vertės duomenų</numerusform>
            <numerusform>%n produktai be maistinės vertės duomenų</numerusform>
            <numerusform>%n produktų be maistinės vertės duomenų</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy split: </source>
        <translation>Energijos pasiskirstymas: </translation>
    </message>
    <message>
        <source>Product table</source>
        <translation>Produktų lentelė</translation>
    </message>
    <message>
        <source>Selected products</source>
        <translation>Pasirinkti produktai</translation>
    </message>
    <message>
        <source>Chosen product</source>
        <translation>Pasirinktas produktas</translation>
    </message>
    <message>
        <source>Weekly forecast</source>
        <translation>Savaitės prognozė</translation>
    </message>
    <message>
        <source>Loading product list table...</source>
        <translation>Kraunama produktų sąrašo lentelė...</translation>
    </message>
    <message>
        <source>Please select and add the product from the list.</source>
        <translation>Pasirinkite ir pridėkite produktus iš sąrašo.</translation>
    </message>
    <message>
        <source>The weigth of the product must be bigger than 0 grams.</source>
        <translation>Produkto masė turi būt didesnė nei 0 gramų.</translation>
    </message>
    <message>
        <source>The weight of the portion is too large.</source>
        <translation>Porcijos svoris per didelis.</translation>
    </message>
    <message>
        <source>Please select the product for deletion.</source>
        <translation>Pasirinkite produktą ištrynimui.</translation>
    </message>
    <message>
        <source>Do you realy want to delete
</source>
        <translation>Ar tikrai norite ištrinti
</translation>
    </message>
    <message>
        <source>The number of grams must be bigger than 0.</source>
        <translation>Gramų skaičius turi būti didesnis nei 0.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;:
%2</source>
        <translation>Nepavyksta nuskaityti failo „%1“:
%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;:
%2</source>
        <translation>Nepavyksta įrašyti failo „%1“:
%2</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a pipe or a device, for instance).</source>
        <translation>Tai ne įprastas failas (o, pavyzdžiui, kanalas ar įrenginys).</translation>
    </message>
    <message>
        <source>It is not a text file.</source>
        <translation>Tai ne tekstinis failas.</translation>
    </message>
    <message>
        <source>%1
was changed by another program since Fodrina read it. Replace it with the table shown here?</source>
        <translation>Failą %1
pakeitė kita programa po to, kai Fodrina jį nuskaitė. Perrašyti jį čia rodoma lentele?</translation>
    </message>
    <message>
        <source>Another program changed it since Fodrina read it, and you chose to keep that version.</source>
        <translation>Kita programa jį pakeitė po to, kai Fodrina jį nuskaitė, ir jūs nusprendėte palikti tą versiją.</translation>
    </message>
    <message>
        <source>The product table could not be saved to
%1

Close anyway? Your changes to the table will be lost.</source>
        <translation>Nepavyko išsaugoti produktų lentelės į failą
%1

Vis tiek užverti? Lentelės pakeitimai bus prarasti.</translation>
    </message>
    <message>
        <source>Product list files (*.cal)</source>
        <translation>Product list files (*.cal)</translation>
    </message>
    <message>
        <source>Fodrina v. </source>
        <translation>Fodrina v. </translation>
    </message>
    <message>
        <source>“Fodrina” allows calculating the calories of your food based on your age, gender, height, weight and physical activity level.</source>
        <translation>„Fodrina“ leidžia apskaičiuoti Jūsų maisto kaloringumą remiantis Jūsų amžiumi, lytimi, ūgiu, svoriu ir fizinio aktyvumo lygmeniu.</translation>
    </message>
    <message>
        <source>“Fodrina” allows adding of new products/entries into the product list table.</source>
        <translation>„Fodrina“ leidžia pridėti naujus produktus į produktų sąrašą.</translation>
    </message>
    <message>
        <source>You can add new products/entries into the product list table by right clicking with the mouse on the product list table and then pop-up menu shows the menu: “Edit product”, “Delete selected product”, “Add new product”.</source>
        <translation>Jūs galite pridėti naujus produktus į produktų sąrašą paspaudami dešinį pelės klavišą ant produktų sąrašo, ir tuomet pasirodys iššokantis meniu, kuriame yra meniu punktai: „Redaguoti produktą“, „Ištrinti pasirinktą produktą“, „Pridėti naują produktą“.</translation>
    </message>
    <message>
        <source>The second table which shows the selected products also has pop-up menu which shows up after right clicking it with the mouse. This pop-up menu allows to: “Add product list which was saved earlier” (i.e. load from file) and “Save current list of selected products” (i.e. save to file).</source>
        <translation>Antroji lentelė, kurioje yra pasirinktų produktų sąrašas, taip pat turi iššokantį meniu, kuris iššoka paspaudus dešinį pelės klavišą. Šis iššokantis meniu leidžia „Pridėti anksčiau išsaugotą produktų sąrašą“ (t.y., pakrauti iš failo) ir „Išsaugoti dabartinį pasirinktų produktų sąrašą“ (t.y., išsaugoti į failą).</translation>
    </message>
    <message>
        <source>For latest version and more information please visit:</source>
        <translation>Programos naujausia versija ir daugiau informacijos adresu:</translation>
    </message>
    <message>
        <source>Fodrina compiled for </source>
        <translation>Fodrina sukompiliuotas operacinei sistemai </translation>
    </message>
    <message>
        <source>, compilation date: </source>
        <translation>, kompiliavimo data: </translation>
    </message>
    <message>
        <source>, time: </source>
        <translation>, laikas: </translation>
    </message>
    <message>
        <source>INI file location:</source>
        <translation>INI failo vieta:</translation>
    </message>
    <message>
        <source>Product tables files location:</source>
        <translation>Produktų lentelių failų vieta:</translation>
    </message>
    <message>
        <source>The product table could not be read from
%1

The products added to it since then cannot be saved to that file and are dropped with the change of language.</source>
        <translation>Nepavyko nuskaityti produktų lentelės iš failo
%1

Nuo tada į ją pridėtų produktų negalima išsaugoti į šį failą: pakeitus kalbą jie bus pašalinti.</translation>
    </message>
    <message>
        <source>Fibre</source>
        <translation>Skaidulinės medžiagos</translation>
    </message>
    <message>
        <source>Sugars</source>
        <translation>Cukrūs</translation>
    </message>
    <message>
        <source>Saturated fat</source>
        <translation>Sočiosios riebalų rūgštys</translation>
    </message>
    <message>
        <source>Monounsaturated fat</source>
        <translation>Mononesočiosios riebalų rūgštys</translation>
    </message>
    <message>
        <source>Polyunsaturated fat</source>
        <translation>Polinesočiosios riebalų rūgštys</translation>
    </message>
    <message>
        <source>Cholesterol</source>
        <translation>Cholesterolis</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Kalcis</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Geležis</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnis</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fosforas</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Kalis</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natris</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Cinkas</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Varis</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganas</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenas</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitaminas C</translation>
    </message>
    <message>
        <source>Thiamin (B1)</source>
        <translation>Tiaminas (B1)</translation>
    </message>
    <message>
        <source>Riboflavin (B2)</source>
        <translation>Riboflavinas (B2)</translation>
    </message>
    <message>
        <source>Niacin (B3)</source>
        <translation>Niacinas (B3)</translation>
    </message>
    <message>
        <source>Pantothenic acid (B5)</source>
        <translation>Pantoteno rūgštis (B5)</translation>
    </message>
    <message>
        <source>Vitamin B6</source>
        <translation>Vitaminas B6</translation>
    </message>
    <message>
        <source>Folate</source>
        <translation>Folatai</translation>
    </message>
    <message>
        <source>Choline</source>
        <translation>Cholinas</translation>
    </message>
    <message>
        <source>Vitamin B12</source>
        <translation>Vitaminas B12</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitaminas A</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Vitaminas E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Vitaminas K</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>mg</source>
        <translation>mg</translation>
    </message>
    <message>
        <source>µg</source>
        <translation>µg</translation>
    </message>
    <message>
        <source>Nutrients of the day</source>
        <translation>Dienos maistinės medžiagos</translation>
    </message>
    <message>
        <source>≥ at least: not every product of the list has a figure for this nutrient.</source>
        <translation>≥ ne mažiau: ne visiems sąrašo produktams ši vertė žinoma.</translation>
    </message>
    <message>
        <source>You will lose </source>
        <translation>Svorio kritimas: </translation>
    </message>
    <message>
        <source>You will gain </source>
        <translation>Svorio prieaugis: </translation>
    </message>
</context>
<context>
    <name>MeasureFaults</name>
    <message>
        <source>The weight of the measure must be a number of grams above 0.5.</source>
        <translation>Mato svoris turi būti didesnis nei 0,5 g.</translation>
    </message>
    <message>
        <source>The program does not understand this measure, so it is kept as written and not offered for portions.
Write it as “1 large = 50 g” or “50 g”.</source>
        <translation>Programa šio mato nesupranta: jis paliekamas toks, koks parašytas, ir nesiūlomas porcijoms.
Rašykite „1 vienetas = 50 g“ arba „50 g“.</translation>
    </message>
</context>
<context>
    <name>Measures</name>
    <message>
        <source>Measure</source>
        <translation>Matas</translation>
    </message>
    <message>
        <source>1 large</source>
        <translation>1 vienetas</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Weight of the measure, g</source>
        <translation>Mato svoris, g</translation>
    </message>
    <message>
        <source>The weight of the measure must be a number of grams bigger than 0.</source>
        <translation>Mato svoris turi būti didesnis nei 0 g.</translation>
    </message>
    <message>
        <source>“%1” is not a measure, so the measure was not changed.
Write it as “1 large = 50 g” or “50 g”, or leave the cell empty to remove it.</source>
        <translation>„%1“ nėra matas, todėl matas nepakeistas.
Rašykite „1 vienetas = 50 g“ arba „50 g“, arba palikite langelį tuščią, kad matą pašalintumėte.</translation>
    </message>
    <message>
        <source>Enter adds one measure and Quantity counts measures; type grams to weigh instead.</source>
        <translation>Enter prideda vieną matą; laukelyje „Kiekis“ nurodomas matų skaičius. Norėdami nurodyti svorį, įveskite gramus.</translation>
    </message>
    <message>
        <source>Save the list as a product</source>
        <translation>Išsaugoti sąrašą kaip produktą</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Patiekalo pavadinimas</translation>
    </message>
    <message>
        <source>Weight of the finished dish, g</source>
        <translation>Paruošto patiekalo svoris, g</translation>
    </message>
    <message>
        <source>Servings (optional)</source>
        <translation>Porcijų skaičius (neprivaloma)</translation>
    </message>
    <message>
        <source>1 serving</source>
        <translation>1 porcija</translation>
    </message>
    <message>
        <source>The list is empty: there is nothing to save as a product.</source>
        <translation>Sąrašas tuščias, todėl jo negalima išsaugoti kaip produkto.</translation>
    </message>
    <message>
        <source>Please enter the name of the product.</source>
        <translation>Įveskite patiekalo pavadinimą.</translation>
    </message>
    <message>
        <source>The weight of the dish must be a number of grams from 1 to 100000 (100 kg).</source>
        <translation>Patiekalo svoris turi būti nuo 1 iki 100&#xa0;000 g (100 kg).</translation>
    </message>
    <message>
        <source>The number of servings must be a whole number bigger than 0, or left empty.</source>
        <translation>Porcijų skaičius turi būti sveikasis skaičius, didesnis nei 0, arba nenurodytas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>Nutrients</name>
    <message>
        <source>Nutrients</source>
        <translation>Maistinės medžiagos</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Rodyti:</translation>
    </message>
    <message>
        <source>This day</source>
        <translation>Ši diena</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dienos</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dienų</translation>
    </message>
    <message>
        <source>There is no list for %1.</source>
        <translation>Dienos %1 sąrašo nėra.</translation>
    </message>
    <message>
        <source>Average per day of %1 with a list, %2 to %3</source>
        <translation>Vidutiniškai per dieną: %1 su sąrašu, %2–%3</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
    <message>
        <source>No day from %1 to %2 has a list.</source>
        <translation>Nuo %1 iki %2 nėra nė vienos dienos su sąrašu.</translation>
    </message>
    <message>
        <source>Reference intakes for a man aged %1.</source>
        <translation>Rekomenduojamos normos %1 vyrui.</translation>
    </message>
    <message>
        <source>Reference intakes for a woman aged %1.</source>
        <translation>Rekomenduojamos normos %1 moteriai.</translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <translation>
            <numerusform>%n metų</numerusform>
            <numerusform>%n metų</numerusform>
            <numerusform>%n metų</numerusform>
        </translation>
    </message>
    <message>
        <source>The reference intakes start at 9 years of age, so only the amounts are shown.</source>
        <translation>Rekomenduojamos normos pateikiamos nuo 9 metų, todėl rodomi tik kiekiai.</translation>
    </message>
    <message>
        <source>A reference intake is a target that covers most healthy people, not a diagnosis. Source: US/Canadian Dietary Reference Intakes (NASEM).</source>
        <translation>Rekomenduojama norma yra tikslas daugumai sveikų žmonių, o ne diagnozė. Šaltinis: JAV ir Kanados DRI normos (NASEM).</translation>
    </message>
    <message>
        <source>▼ below the reference intake   ✓ met   ▲ above the upper limit</source>
        <translation>▼ mažiau nei norma   ✓ norma pasiekta   ▲ virš viršutinės ribos</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Medžiaga</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiekis</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Share of reference</source>
        <translation>Normos dalis</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Viršutinė riba</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Nutrients against the reference intakes</source>
        <translation>Maistinės medžiagos, palygintos su rekomenduojamomis normomis</translation>
    </message>
    <message>
        <source>below the reference intake</source>
        <translation>mažiau nei norma</translation>
    </message>
    <message>
        <source>reference intake met</source>
        <translation>norma pasiekta</translation>
    </message>
    <message>
        <source>above the upper limit</source>
        <translation>virš viršutinės ribos</translation>
    </message>
    <message>
        <source>within 10 % of the energy</source>
        <translation>neviršija 10 % energijos</translation>
    </message>
    <message>
        <source>above 10 % of the energy</source>
        <translation>daugiau nei 10 % energijos</translation>
    </message>
    <message>
        <source>Recommended Dietary Allowance (RDA)</source>
        <translation>Rekomenduojama paros norma (RDA)</translation>
    </message>
    <message>
        <source>Adequate Intake (AI)</source>
        <translation>Pakankamas suvartojimo kiekis (AI)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>ne mažiau kaip %1</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nėra duomenų</translation>
    </message>
    <message numerus="yes">
        <source>no data for %1 of %n foods</source>
        <translation>
            <numerusform>nėra duomenų apie %1 iš %n produkto</numerusform>
            <numerusform>nėra duomenų apie %1 iš %n produktų</numerusform>
            <numerusform>nėra duomenų apie %1 iš %n produktų</numerusform>
        </translation>
    </message>
    <message>
        <source>stay below %1</source>
        <translation>ne daugiau kaip %1</translation>
    </message>
    <message>
        <source>the upper limit of %1 counts supplements only</source>
        <translation>viršutinė riba %1 taikoma tik papildams</translation>
    </message>
    <message>
        <source>the upper limit of %1 counts retinol only</source>
        <translation>viršutinė riba %1 taikoma tik retinoliui</translation>
    </message>
    <message>
        <source>= %1 g of salt</source>
        <translation>= %1 g druskos</translation>
    </message>
    <message>
        <source>%1 % of the energy; keep it below 10 %</source>
        <translation>%1 % energijos; patariama mažiau nei 10 %</translation>
    </message>
    <message>
        <source>%1 % of the energy; all sugars, fruit and milk included (the 10 % limit is for added sugars)</source>
        <translation>%1 % energijos; visi cukrūs, ir vaisių bei pieno (10 % riba taikoma pridėtiniam cukrui)</translation>
    </message>
    <message>
        <source>no reference intake: as little as a good diet allows</source>
        <translation>normos nėra: kuo mažiau, nepažeidžiant visavertės mitybos</translation>
    </message>
    <message>
        <source>no reference intake</source>
        <translation>normos nėra</translation>
    </message>
    <message>
        <source>niacin as such only: the share understates what you get</source>
        <translation>tik gatavas niacinas: dalis mažesnė nei iš tikrųjų</translation>
    </message>
    <message>
        <source>Fill the gap</source>
        <translation>Papildyti trūkumą</translation>
    </message>
    <message>
        <source>Order of the products</source>
        <translation>Produktų tvarka</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <comment>Nutrients.FillGapOrders[0]</comment>
        <translation>pagal 100 kcal</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <comment>Nutrients.FillGapOrders[1]</comment>
        <translation>pagal 100 g</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <comment>Nutrients.FillGapTitles[1]</comment>
        <translation>100 kcal</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <comment>Nutrients.FillGapTitles[2]</comment>
        <translation>100 g</translation>
    </message>
    <message>
        <source>Richest in %1 in this product table:</source>
        <translation>Daugiausia šioje produktų lentelėje – %1:</translation>
    </message>
    <message>
        <source>No product in this table has data for %1 yet.</source>
        <translation>Nė vienas šios lentelės produktas dar neturi duomenų: %1.</translation>
    </message>
    <message>
        <source>Products richest in the nutrient</source>
        <translation>Produktai, kuriuose daugiausia šios medžiagos</translation>
    </message>
    <message>
        <source>Return or a double click takes the product to the portion.</source>
        <translation>Enter arba dukart spustelėjus produktas perkeliamas į porciją.</translation>
    </message>
</context>
<context>
    <name>PerDayWords</name>
    <message>
        <source>unlimited</source>
        <translation>neribotai</translation>
    </message>
    <message>
        <source> kg </source>
        <translation> kg </translation>
    </message>
    <message>
        <source> g</source>
        <translation> g</translation>
    </message>
</context>
<context>
    <name>PlanWeek</name>
    <message>
        <source>What fits today</source>
        <translation>Dar galima suvalgyti</translation>
    </message>
    <message>
        <source>Repeat this day…</source>
        <translation>Pakartoti šią dieną…</translation>
    </message>
    <message>
        <source>Clear these days…</source>
        <translation>Išvalyti šias dienas…</translation>
    </message>
    <message>
        <source>Shopping list…</source>
        <translation>Pirkinių sąrašas…</translation>
    </message>
    <message>
        <source>Copy this day’s list to other days</source>
        <translation>Nukopijuoti šios dienos sąrašą į kitas dienas</translation>
    </message>
    <message>
        <source>Clear the lists of the days</source>
        <translation>Išvalyti dienų sąrašus</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Pirmoji diena</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Paskutinė diena</translation>
    </message>
    <message>
        <source>This day has no list to repeat.</source>
        <translation>Šią dieną nėra sąrašo, kurį būtų galima pakartoti.</translation>
    </message>
    <message>
        <source>These days already have a list: %1.
Add this day’s list after theirs, put it in their place, or leave them as they are?</source>
        <translation>Šiomis dienomis sąrašas jau yra: %1.
Pridėti šios dienos sąrašą po jų sąrašo, juo pakeisti ar palikti tas dienas, kaip yra?</translation>
    </message>
    <message>
        <source>Add after</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Pakeisti</translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>Shopping list</source>
        <translation>Pirkinių sąrašas</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>nuo %1 iki %2</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kiekis</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramai</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dienų</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Dishes as their ingredients</source>
        <translation>Patiekalai – ingredientais</translation>
    </message>
    <message>
        <source>Reading the days…</source>
        <translation>Skaitomos dienos…</translation>
    </message>
    <message>
        <source>None of these days has a list.</source>
        <translation>Nė vieną iš šių dienų nėra sąrašo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
</context>
<context>
    <name>ProductDetails</name>
    <message>
        <source>Nutrients of the product…</source>
        <translation>Produkto maistinės medžiagos…</translation>
    </message>
    <message>
        <source>%1: nutrients per 100 g</source>
        <translation>%1: maistinės medžiagos 100 g</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Medžiaga</translation>
    </message>
    <message>
        <source>Per 100 g</source>
        <translation>Kiekis 100 g</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mat. vnt.</translation>
    </message>
    <message>
        <source>Nutrients of the product per 100 g</source>
        <translation>Produkto maistinės medžiagos 100 g</translation>
    </message>
    <message>
        <source>An empty cell means the amount is not known, which is not the same as 0. Type an amount (with a point or a comma) and press Enter; OK keeps the changes.</source>
        <translation>Tuščias langelis reiškia, kad kiekis nežinomas, o tai ne tas pats, kas 0. Įveskite kiekį (su tašku arba kableliu) ir paspauskite Enter; „Gerai“ išsaugo pakeitimus.</translation>
    </message>
    <message>
        <source>%2: &quot;%1&quot; is not an amount. Type a number such as 2.5 or 2,5, or leave the cell empty if the amount is not known.</source>
        <translation>%2: „%1“ – ne skaičius. Įveskite kiekį, pvz., 2,5 arba 2.5, arba palikite langelį tuščią, jei kiekis nežinomas.</translation>
    </message>
    <message>
        <source>%1: an amount cannot be below 0.</source>
        <translation>%1: kiekis negali būti mažesnis už 0.</translation>
    </message>
    <message>
        <source>%2: %1 is more than 100 g of a product can hold.</source>
        <translation>%2: %1 – daugiau, nei gali būti 100 g produkto.</translation>
    </message>
    <message>
        <source>of which saturates, g</source>
        <translation>iš kurių sočiosios, g</translation>
    </message>
    <message>
        <source>of which sugars, g</source>
        <translation>iš kurių cukrūs, g</translation>
    </message>
    <message>
        <source>Fibre, g</source>
        <translation>Skaidulinės medžiagos, g</translation>
    </message>
    <message>
        <source>Salt, g</source>
        <translation>Druska, g</translation>
    </message>
    <message>
        <source>Salt</source>
        <translation>Druska</translation>
    </message>
    <message>
        <source>Saturated fat (%1 g) cannot be more than all the fat (%2 g).</source>
        <translation>Sočiųjų riebalų rūgščių (%1 g) negali būti daugiau nei visų riebalų (%2 g).</translation>
    </message>
    <message>
        <source>Sugars (%1 g) cannot be more than all the carbohydrate (%2 g).</source>
        <translation>Cukrų (%1 g) negali būti daugiau nei visų angliavandenių (%2 g).</translation>
    </message>
</context>
<context>
    <name>ProductImport</name>
    <message>
        <source>Import products…</source>
        <translation>Importuoti produktus…</translation>
    </message>
    <message>
        <source>Spreadsheet tables (CSV, TSV)</source>
        <translation>Lentelės (CSV, TSV)</translation>
    </message>
    <message>
        <source>Import products from %1</source>
        <translation>Produktų importas iš %1</translation>
    </message>
    <message>
        <source>%1 holds no table of products.</source>
        <translation>Faile %1 nėra produktų lentelės.</translation>
    </message>
    <message>
        <source>Figures are given</source>
        <translation>Vertės nurodytos</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>100 g</translation>
    </message>
    <message>
        <source>per serving</source>
        <translation>porcijai</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Neimportuoti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Serving size, g</source>
        <translation>Porcijos dydis, g</translation>
    </message>
    <message>
        <source>Energy, kcal</source>
        <translation>Energija, kcal</translation>
    </message>
    <message>
        <source>Energy, kJ</source>
        <translation>Energija, kJ</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Baltymai, g</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Riebalai, g</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Angliavandeniai, g</translation>
    </message>
    <message>
        <source>Salt, g</source>
        <translation>Druska, g</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>What the column %1 holds</source>
        <translation>Ką nurodo stulpelis %1</translation>
    </message>
    <message>
        <source>The first rows as they will be read, per 100 g. If a column is taken wrongly, choose what it holds in the list above it.</source>
        <translation>Pirmosios eilutės taip, kaip bus nuskaitytos, 100 g. Jei stulpelis atpažintas neteisingai, sąraše virš jo pasirinkite, ką jis nurodo.</translation>
    </message>
    <message>
        <source>The first rows as they will be read</source>
        <translation>Pirmosios eilutės taip, kaip bus nuskaitytos</translation>
    </message>
    <message>
        <source>Lines that will be skipped:</source>
        <translation>Eilutės, kurios bus praleistos:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 eilutė: %2</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>nėra pavadinimo</translation>
    </message>
    <message>
        <source>no energy</source>
        <translation>nėra energinės vertės</translation>
    </message>
    <message>
        <source>text where a number belongs</source>
        <translation>tekstas vietoj skaičiaus</translation>
    </message>
    <message>
        <source>a value out of range</source>
        <translation>neįmanoma reikšmė</translation>
    </message>
    <message>
        <source>no serving size</source>
        <translation>nėra porcijos dydžio</translation>
    </message>
    <message numerus="yes">
        <source>%n products will be imported.</source>
        <translation>
            <numerusform>Bus importuotas %n produktas.</numerusform>
            <numerusform>Bus importuoti %n produktai.</numerusform>
            <numerusform>Bus importuota %n produktų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will be skipped.</source>
        <translation>
            <numerusform>Bus praleista %n eilutė.</numerusform>
            <numerusform>Bus praleistos %n eilutės.</numerusform>
            <numerusform>Bus praleista %n eilučių.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuoti</translation>
    </message>
    <message numerus="yes">
        <source>%n products of the file have names that the table already has. What should be done with them?</source>
        <translation>
            <numerusform>%n failo produkto pavadinimas lentelėje jau yra. Ką su juo daryti?</numerusform>
            <numerusform>%n failo produktų pavadinimai lentelėje jau yra. Ką su jais daryti?</numerusform>
            <numerusform>%n failo produktų pavadinimai lentelėje jau yra. Ką su jais daryti?</numerusform>
        </translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Pakeisti</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Palikti abu</translation>
    </message>
    <message numerus="yes">
        <source>%n products added.</source>
        <translation>
            <numerusform>Pridėtas %n produktas.</numerusform>
            <numerusform>Pridėti %n produktai.</numerusform>
            <numerusform>Pridėta %n produktų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products replaced.</source>
        <translation>
            <numerusform>Pakeistas %n produktas.</numerusform>
            <numerusform>Pakeisti %n produktai.</numerusform>
            <numerusform>Pakeista %n produktų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products left out: the table has their names.</source>
        <translation>
            <numerusform>Praleistas %n produktas: toks pavadinimas lentelėje jau yra.</numerusform>
            <numerusform>Praleisti %n produktai: tokie pavadinimai lentelėje jau yra.</numerusform>
            <numerusform>Praleista %n produktų: tokie pavadinimai lentelėje jau yra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the file skipped.</source>
        <translation>
            <numerusform>Praleista %n failo eilutė.</numerusform>
            <numerusform>Praleistos %n failo eilutės.</numerusform>
            <numerusform>Praleista %n failo eilučių.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ctrl+Z in the product table takes the import back.</source>
        <translation>Ctrl+Z produktų lentelėje atšaukia importą.</translation>
    </message>
    <message>
        <source>Undo the import</source>
        <translation>Atšaukti importą</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Progress</source>
        <translation>Pažanga</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rodyti</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 savaitės</translation>
    </message>
    <message>
        <source>3 months</source>
        <translation>3 mėnesiai</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 metai</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Visas laikotarpis</translation>
    </message>
    <message>
        <source>Weight chart</source>
        <translation>Svorio diagrama</translation>
    </message>
    <message>
        <source>Kilocalories per day chart</source>
        <translation>Kilokalorijų per dieną diagrama</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Savaitės</translation>
    </message>
    <message>
        <source>Trend %1 kg, %2 kg a week over the last %3</source>
        <translation>Tendencija %1 kg, %2 kg per savaitę (laikotarpis – %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n savaitė</numerusform>
            <numerusform>%n savaitės</numerusform>
            <numerusform>%n savaičių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n diena</numerusform>
            <numerusform>%n dienos</numerusform>
            <numerusform>%n dienų</numerusform>
        </translation>
    </message>
    <message>
        <source>A trend needs at least two weigh-ins. Record your weight below, or press Calculate on the Personal data page.</source>
        <translation>Tendencijai reikia bent dviejų svėrimų. Įrašykite svorį žemiau arba paspauskite „Apskaičiuoti“ asmeninių duomenų puslapyje.</translation>
    </message>
    <message>
        <source>Trend %1 kg. A rate per week needs weigh-ins at least a week apart.</source>
        <translation>Tendencija %1 kg. Savaitės pokyčiui reikia svėrimų, tarp kurių praėjo bent savaitė.</translation>
    </message>
    <message>
        <source>Points: your weigh-ins. Line: the trend, an average that smooths out day-to-day swings.</source>
        <translation>Taškai – jūsų svėrimai. Linija – tendencija, vidurkis, išlyginantis kasdienius svyravimus.</translation>
    </message>
    <message>
        <source>%1: %2 kg, trend %3 kg</source>
        <translation>%1: %2 kg, tendencija %3 kg</translation>
    </message>
    <message>
        <source>Bars: kilocalories of each day with a list; days without one are left empty. Line: your daily target, %4 kcal. Average %1 kcal on %2 of %3 days.</source>
        <translation>Stulpeliai – kiekvienos dienos su sąrašu kilokalorijos; dienos be sąrašo paliekamos tuščios. Linija – jūsų dienos norma, %4 kcal. Vidutiniškai %1 kcal per dieną; dienų su sąrašu: %2 iš %3.</translation>
    </message>
    <message>
        <source>No day in this range has a list yet. Line: your daily target, %1 kcal.</source>
        <translation>Šiame laikotarpyje dar nėra dienų su sąrašu. Linija – jūsų dienos norma, %1 kcal.</translation>
    </message>
    <message>
        <source>%1: %2 kcal</source>
        <translation>%1: %2 kcal</translation>
    </message>
    <message>
        <source>Reading the diary…</source>
        <translation>Skaitomas dienoraštis…</translation>
    </message>
    <message>
        <source>The diary could not be read. Open this page again to try once more.</source>
        <translation>Nepavyko nuskaityti dienoraščio. Atidarykite šį puslapį dar kartą ir bandykite iš naujo.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Diena</translation>
    </message>
    <message>
        <source>Weight, kg</source>
        <translation>Svoris, kg</translation>
    </message>
    <message>
        <source>Record weight</source>
        <translation>Įrašyti svorį</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>The weight must be a number bigger than 0 and at most 500 kg.</source>
        <translation>Svoris turi būti skaičius, didesnis nei 0 ir ne didesnis kaip 500 kg.</translation>
    </message>
    <message>
        <source>%1, line %2: this is not a day with a weight. Lines like this (%3 in all) stay in the file as they are and are left out.</source>
        <translation>%1, %2 eilutėje nėra datos ir svorio (reikia: data;svoris). Tokios eilutės (iš viso %3) lieka faile nepakeistos ir neįskaičiuojamos.</translation>
    </message>
    <message>
        <source>What you really burn</source>
        <translation>Kiek iš tikrųjų sudeginate</translation>
    </message>
    <message>
        <source>By the formula (Personal data): %1 kcal a day.</source>
        <translation>Pagal formulę (asmeniniai duomenys): %1 kcal per dieną.</translation>
    </message>
    <message>
        <source>Your daily target now: %1 kcal.</source>
        <translation>Jūsų dabartinė dienos norma: %1 kcal.</translation>
    </message>
    <message>
        <source>By your diary and weight: %1 kcal a day, likely between %2 and %3. Based on %4 days, %5 of them with a list, and %6 weigh-ins.</source>
        <translation>Pagal dienoraštį ir svorį: %1 kcal per dieną, tikėtina nuo %2 iki %3. Dienų: %4, iš jų su sąrašu: %5; svėrimų: %6.</translation>
    </message>
    <message>
        <source>Not enough data for an estimate yet: %1.</source>
        <translation>Įverčiui kol kas trūksta duomenų: reikia dar %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more days since the first weigh-in</source>
        <translation>
            <numerusform>%n dienos po pirmojo svėrimo</numerusform>
            <numerusform>%n dienų po pirmojo svėrimo</numerusform>
            <numerusform>%n dienų po pirmojo svėrimo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more days with a list</source>
        <translation>
            <numerusform>%n dienos su sąrašu</numerusform>
            <numerusform>%n dienų su sąrašu</numerusform>
            <numerusform>%n dienų su sąrašu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more weigh-ins</source>
        <translation>
            <numerusform>%n svėrimo</numerusform>
            <numerusform>%n svėrimų</numerusform>
            <numerusform>%n svėrimų</numerusform>
        </translation>
    </message>
    <message>
        <source>Your diary and weigh-ins do not give a believable estimate yet: %1. Log whole days and weigh yourself often; an estimate is shown once it lies between your basal metabolic rate (%2 kcal) and 2.5 times that.</source>
        <translation>Dienoraštis ir svėrimai kol kas neduoda patikimo įverčio: %1. Užrašykite visas dienas ir dažnai sverkitės; įvertis bus parodytas, kai bus ne mažesnis už jūsų bazines metabolines sąnaudas (%2 kcal) ir ne didesnis nei 2,5 karto už jas.</translation>
    </message>
    <message>
        <source>few weigh-ins (%1)</source>
        <translation>per mažai svėrimų (%1)</translation>
    </message>
    <message>
        <source>a jump in weight of %1 kg on %2 (water, or a mistyped weight?)</source>
        <translation>svorio šuolis %1 kg %2 (vanduo ar klaidingai įvestas svoris?)</translation>
    </message>
    <message>
        <source>days whose list holds less than half your basal metabolic rate, most likely logged only partly (%1)</source>
        <translation>dienos, kurių sąraše mažiau nei pusė jūsų bazinių metabolinių sąnaudų, – tikriausiai užrašytos ne visos (%1)</translation>
    </message>
    <message>
        <source>your weight and your lists do not agree yet</source>
        <translation>jūsų svoris ir sąrašai kol kas nesutampa</translation>
    </message>
    <message>
        <source>Use as my daily target</source>
        <translation>Nustatyti kaip dienos normą</translation>
    </message>
    <message>
        <source>Your daily target is now %1 kcal. Calculate on the Personal data page goes back to the formula.</source>
        <translation>Jūsų dienos norma dabar %1 kcal. Mygtukas „Apskaičiuoti“ asmeninių duomenų puslapyje grąžins normą pagal formulę.</translation>
    </message>
    <message>
        <source>Go back to the calculated target</source>
        <translation>Grąžinti apskaičiuotą normą</translation>
    </message>
    <message>
        <source>Brings back your daily target of %1 kcal (Ctrl+Z).</source>
        <translation>Grąžina %1 kcal dienos normą (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Targets for protein, fat and carbohydrate</source>
        <translation>Baltymų, riebalų ir angliavandenių normos</translation>
    </message>
    <message>
        <source>% of the energy</source>
        <translation>% energijos</translation>
    </message>
    <message>
        <source>grams a day</source>
        <translation>gramų per dieną</translation>
    </message>
    <message>
        <source>A day: protein %1 g, fat %2 g, carbohydrate %3 g.</source>
        <translation>Per dieną: baltymų %1 g, riebalų %2 g, angliavandenių %3 g.</translation>
    </message>
    <message>
        <source>The shares add up to %1 %, not 100 %.</source>
        <translation>Dalių suma yra %1 %, o ne 100 %.</translation>
    </message>
    <message>
        <source>Week from</source>
        <translation>Savaitė nuo</translation>
    </message>
    <message>
        <source>Average kcal</source>
        <translation>Vid. kcal</translation>
    </message>
    <message>
        <source>Days with a list</source>
        <translation>Dienų su sąrašu</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Baltymai, g</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Riebalai, g</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Angliavandeniai, g</translation>
    </message>
    <message>
        <source>Trend, kg</source>
        <translation>Pokytis, kg/sav.</translation>
    </message>
    <message>
        <source>One row per calendar week. Averages are of the days with a list; days ahead are plans and do not count.</source>
        <translation>Viena eilutė – viena kalendorinė savaitė. Vidurkiai skaičiuojami iš dienų su sąrašu; būsimos dienos yra planai ir neįskaičiuojamos.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 iš %2</translation>
    </message>
    <message>
        <source>Protein %1 of %2 g (%3%) · fat %4 of %5 g (%6%) · carbohydrate %7 of %8 g (%9%)</source>
        <translation>Baltymai %1 iš %2 g (%3 %) · riebalai %4 iš %5 g (%6 %) · angliavandeniai %7 iš %8 g (%9 %)</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Other names</source>
        <translation>Kiti pavadinimai</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>Copy the list</source>
        <translation>Kopijuoti sąrašą</translation>
    </message>
    <message>
        <source>Export the list as CSV</source>
        <translation>Eksportuoti sąrašą į CSV</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Spausdinti sąrašą</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produktas</translation>
    </message>
    <message>
        <source>Weight, g</source>
        <translation>Svoris, g</translation>
    </message>
    <message>
        <source>Energy, kcal</source>
        <translation>Energija, kcal</translation>
    </message>
    <message>
        <source>Protein, g</source>
        <translation>Baltymai, g</translation>
    </message>
    <message>
        <source>Fat, g</source>
        <translation>Riebalai, g</translation>
    </message>
    <message>
        <source>Carbohydrate, g</source>
        <translation>Angliavandeniai, g</translation>
    </message>
    <message>
        <source>Spreadsheet files, CSV</source>
        <translation>CSV skaičiuoklių failai</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Failas „%1“ jau yra.
Ar norite jį pakeisti?</translation>
    </message>
    <message>
        <source>Meal plan for %1</source>
        <translation>Mitybos planas, %1</translation>
    </message>
    <message>
        <source>Daily targets</source>
        <translation>Dienos normos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Iš viso</translation>
    </message>
    <message>
        <source>Energy split</source>
        <translation>Energijos pasiskirstymas</translation>
    </message>
    <message>
        <source>Weekly forecast</source>
        <translation>Savaitės prognozė</translation>
    </message>
    <message>
        <source>Total: %1 kcal, %2 of the daily target</source>
        <translation>Iš viso: %1 kcal, %2 dienos normos</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 psl. iš %2</translation>
    </message>
</context>
<context>
    <name>TargetWords</name>
    <message>
        <source> kcalc (100 %)</source>
        <translation> kcalc (100 %)</translation>
    </message>
    <message>
        <source> kcalc (</source>
        <translation> kcalc (</translation>
    </message>
    <message>
        <source>%)</source>
        <translation>%)</translation>
    </message>
</context>
</TS>
