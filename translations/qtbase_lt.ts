<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT" sourcelanguage="en">
<context>
    <name>QPageSize</name>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Letter / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Vokas Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Architektūrinis A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Architektūrinis B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Architektūrinis C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Architektūrinis D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Architektūrinis E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter Extra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter (mažas)</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Vokas You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Vokas US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Vokas US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Vokas US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Vokas US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Vokas PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Vokas PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Vokas PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Vokas PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Vokas PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Vokas PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Vokas PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Vokas PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Vokas PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Vokas C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Vokas DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Vokas B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Vokas B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Vokas B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Vokas C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Vokas C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Vokas C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Vokas C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Vokas C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Vokas C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Vokas C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Vokas C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 col.)</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinis</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 Extra</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K (didelis)</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 Extra</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 (mažas)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 col.)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Atvirukas</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 Extra</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 Extra</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Kvietimo vokas</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Vokas Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Vokas Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Vokiškas sulankstomas (8,5 x 12 col.)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Vokas PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Vokas Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Vokas Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Vokas US 9</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 col.</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>JAV sulankstomas (14,875 x 11 col.)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Vokiškas sulankstomas Legal (8,5 x 13 col.)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Pasirinktinis (%1 col. x %2 col.)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Pasirinktinis (%1 mm x %2 mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Pasirinktinis (%1 CC x %2 CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Pasirinktinis (%1 DD x %2 DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Pasirinktinis (%1 pc x %2 pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Pasirinktinis (%1 pt x %2 pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter Plus</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Extra</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Itališkas vokas</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dvigubas atvirukas</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Extra</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 col.)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ledger / ANSI B</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Asmeninis vokas</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>in</source>
        <translation>col.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>apatinė paraštė</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Popierius</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Popieriaus šaltinis:</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>dešinioji paraštė</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pika (P̸)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Paraštės</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Pasirinktinis</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Gulsčias</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Puslapio išdėstymas</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Plotis:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Padėtis</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stačias</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Puslapių tvarka:</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>viršutinė paraštė</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>kairioji paraštė</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Puslapio dydis:</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Apverstas stačias</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetrai (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Taškai (pt)</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Puslapių lape:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Coliai (col.)</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Apverstas gulsčias</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Aukštis:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Nutraukti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nustatyti iš naujo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Kartoti</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Atkurti numatytąsias</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Nepaisyti</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e visiems</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Įrašyti visus</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Taip &amp;visiems</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Lyginiai puslapiai</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>Pa&amp;rinktys &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>Pa&amp;rinktys &gt;&gt;</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Iš kairės į dešinę, iš viršaus į apačią</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Iš dešinės į kairę, iš apačios į viršų</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Įrašyti PDF failą</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Spausdinti</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>Options 'Pages Per Sheet' and 'Page Set' cannot be used together.
Please turn one of those options off.</source>
        <translation>Parinkčių „Puslapių lape“ ir „Puslapių rinkinys“ negalima naudoti kartu.
Išjunkite vieną iš jų.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 jau yra.
Ar norite jį perrašyti?</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Iš kairės į dešinę, iš apačios į viršų</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Nelyginiai puslapiai</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Vietinis failas</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Dvipusio spausdinimo nuostatos prieštarauja viena kitai. Ar norite jas pataisyti?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Spausdinti į failą (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Spausdinti į failą ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Netinkamai nurodyti puslapiai</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 neatitinka reikiamos sintaksės. Puslapius ir intervalus skirkite kableliu „,“, intervalus nurodykite brūkšneliu „-“ ir įsitikinkite, kad intervalai nepersidengia.</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Iš dešinės į kairę, iš viršaus į apačią</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Iš apačios į viršų, iš kairės į dešinę</translation>
    </message>
    <message>
        <source>The 'From' value cannot be greater than the 'To' value.</source>
        <translation>Reikšmė „nuo“ negali būti didesnė už reikšmę „iki“.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Visi puslapiai</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Prieštaringos dvipusio spausdinimo nuostatos</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 yra aplankas.
Pasirinkite kitą failo vardą.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Į failą %1 negalima rašyti.
Pasirinkite kitą failo vardą.</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Iš apačios į viršų, iš dešinės į kairę</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Iš viršaus į apačią, iš kairės į dešinę</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Iš viršaus į apačią, iš dešinės į kairę</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>to</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Spalvotas</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Spausdinti viską</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Puslapiai</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Dabartinis puslapis</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Pažymėta dalis</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopijos</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Spausdinimo sritis</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Spalvų režimas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Išvesties nuostatos</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Atvirkštine tvarka</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Pilkų atspalvių</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sugrupuoti kopijas</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopijų skaičius:</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Įrišimas per trumpąją kraštinę</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Nurodykite puslapius arba intervalus, atskirtus kableliais. Intervalas nurodomas dviem skaičiais, atskirtais brūkšneliu. Pvz.: nurodžius 3,5-7,9 bus spausdinami 3, 5, 6, 7 ir 9 puslapiai.</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Puslapiai nuo</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dvipusis spausdinimas</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Puslapių rinkinys:</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Įrišimas per ilgąją kraštinę</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Spaudinio peržiūra</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Talpinti visą puslapį</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Gulsčias</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Talpinti pagal plotį</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stačias</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Puslapio parinktys</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Puslapio parinktys</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Rodyti visų puslapių apžvalgą</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Pirmas puslapis</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Paskutinis puslapis</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Rodyti vieną puslapį</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Eksportuoti į PDF</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Ankstesnis puslapis</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Kitas puslapis</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Rodyti puslapius poromis</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source>Fatal Error:</source>
        <translation>Lemtinga klaida:</translation>
    </message>
    <message>
        <source>&amp;Show this message again</source>
        <translation>&amp;Rodyti šį pranešimą ir vėliau</translation>
    </message>
    <message>
        <source>Critical Error:</source>
        <translation>Kritinė klaida:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informacija:</translation>
    </message>
    <message>
        <source>Debug Message:</source>
        <translation>Derinimo pranešimas:</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Įspėjimas:</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Užverti</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Užverti neįrašius</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Atšaukti</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipas:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Pavadinimas:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Išvesties &amp;failas:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Ypatybės</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Spausdintuvas</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Vieta:</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Top</source>
        <translation>Į viršų</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Slinkti žemyn</translation>
    </message>
    <message>
        <source>Scroll here</source>
        <translation>Slinkti čia</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Slinkti kairėn</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Į apačią</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Puslapiu aukštyn</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Puslapiu dešinėn</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Slinkti aukštyn</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Slinkti dešinėn</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Į kairįjį kraštą</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Puslapiu žemyn</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Puslapiu kairėn</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Į dešinįjį kraštą</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Cannot remove source file</source>
        <translation>Nepavyko pašalinti šaltinio failo</translation>
    </message>
    <message>
        <source>Destination file is the same file.</source>
        <translation>Paskirties failas sutampa su šaltinio failu.</translation>
    </message>
    <message>
        <source>Cannot create %1 for output</source>
        <translation>Nepavyko sukurti %1 išvesčiai</translation>
    </message>
    <message>
        <source>Failure to write block</source>
        <translation>Nepavyko įrašyti bloko</translation>
    </message>
    <message>
        <source>Cannot open %1 for input</source>
        <translation>Nepavyko atverti %1 įvesčiai</translation>
    </message>
    <message>
        <source>Destination file exists</source>
        <translation>Paskirties failas jau yra</translation>
    </message>
    <message>
        <source>Cannot open destination file: %1</source>
        <translation>Nepavyko atverti paskirties failo: %1</translation>
    </message>
    <message>
        <source>Will not rename sequential file using block copy</source>
        <translation>Nuoseklusis failas nebus pervadintas kopijuojant blokais</translation>
    </message>
    <message>
        <source>Error while renaming: %1</source>
        <translation>Klaida pervadinant: %1</translation>
    </message>
    <message>
        <source>Source file does not exist.</source>
        <translation>Šaltinio failo nėra.</translation>
    </message>
    <message>
        <source>Unable to restore from %1: %2</source>
        <translation>Nepavyko atkurti iš %1: %2</translation>
    </message>
    <message>
        <source>Cannot open for output: %1</source>
        <translation>Nepavyko atverti išvesčiai: %1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atverti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Pseudonimas</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Diskas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Rodyti </translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ apsaugotas nuo rašymo.
Ar vis tiek norite jį ištrinti?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Ar tikrai norite ištrinti „%1“?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Vietų ir žymelių sąrašas</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Failo &amp;vardas:</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Failų aplankas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Naujas aplankas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Aukštesnis aplankas</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Naujas aplankas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mano kompiuteris</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Ieškoti kur:</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Sukurti naują aplanką</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 failas</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Failų tipai:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Rasti aplanką</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Rodyti pa&amp;slėptus failus</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Įrašyti kaip</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Aplankas nerastas.
Patikrinkite, ar nurodytas teisingas aplanko vardas.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Šoninis skydelis</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Sąrašo rodinys</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Pasirinkti</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ištrinti</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Aplankai</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Pervadinti</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nepavyko ištrinti aplanko.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Aplankas:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nežinomas</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau yra.
Ar norite jį pakeisti?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Pirmyn</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Eiti pirmyn</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Eiti į aukštesnį aplanką</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Paskiausios vietos</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Eiti atgal</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Perjungti į išsamų rodinį</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Kurti naują aplanką</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Nuoroda</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Išsamus rodinys</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Failas nerastas.
Patikrinkite, ar nurodytas teisingas failo vardas.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Perjungti į sąrašo rodinį</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iškirpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Grąžinti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti veiksmą</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Iškirpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Grąžinti</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti veiksmą</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopijuoti &amp;saito adresą</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Puslapis</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Kai kurios parinktys prieštarauja viena kitai. Pataisykite jas.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Išplėstinės</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Rūšis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mano kompiuteris</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kompiuteris</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Netinkamas failo vardas</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Vardo „%1“ naudoti negalima.&lt;/b&gt;&lt;p&gt;Pabandykite kitą vardą – trumpesnį arba be skyrybos ženklų.</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Keitimo data</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>True</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Atverti išskleidžiamąjį sąrašą</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>Šri&amp;ftas</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Dydis</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Pavyzdys</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>Šrifto &amp;stilius</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>&amp;Rašto sistema</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Šrifto parinkimas</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Pabrauktas</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efektai</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Per&amp;brauktas</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Raudona:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sodrumas:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Š&amp;viesumas:</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>A&amp;tspalvis:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Spalvos parinkimas</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Pridėti prie pasirinktinių spalvų</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Mėlyna:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Paimti spalvą iš &amp;ekrano</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Žymeklis ties %1, %2
Spauskite ESC, jei norite atšaukti</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ža&amp;lia:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Pa&amp;grindinės spalvos</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Pasirinkti&amp;nės spalvos</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Alfa kanalas:</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Prieštaringos išplėstinės parinktys</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Užduoties parinktys</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Prieštaringos puslapio parinktys</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Kai kurios išplėstinės parinktys prieštarauja viena kitai. Ar norite jas pataisyti?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Puslapio parinktys prieštarauja viena kitai. Ar norite jas pataisyti?</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Spausdintuvo ypatybės</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What's This?</source>
        <translation>Kas tai?</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Rodyti išsamią informaciją...</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Apie Qt</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Slėpti išsamią informaciją...</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;This program uses Qt version %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Apie Qt&lt;/h3&gt;&lt;p&gt;Ši programa naudoja Qt %1 versiją.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Qt is a C++ toolkit for cross-platform application development.&lt;/p&gt;&lt;p&gt;Qt provides single-source portability across all major desktop operating systems. It is also available for embedded Linux and other embedded and mobile operating systems.&lt;/p&gt;&lt;p&gt;Qt is available under multiple licensing options designed to accommodate the needs of our various users.&lt;/p&gt;&lt;p&gt;Qt licensed under our commercial license agreement is appropriate for development of proprietary/commercial software where you do not want to share any source code with third parties or otherwise cannot comply with the terms of GNU (L)GPL.&lt;/p&gt;&lt;p&gt;Qt licensed under GNU (L)GPL is appropriate for the development of Qt&amp;nbsp;applications provided you can comply with the terms and conditions of the respective licenses.&lt;/p&gt;&lt;p&gt;Please see &lt;a href="http://%2/"&gt;%2&lt;/a&gt; for an overview of Qt licensing.&lt;/p&gt;&lt;p&gt;Copyright (C) %1 The Qt Company Ltd and other contributors.&lt;/p&gt;&lt;p&gt;Qt and the Qt logo are trademarks of The Qt Company Ltd.&lt;/p&gt;&lt;p&gt;Qt is The Qt Company Ltd product developed as an open source project. See &lt;a href="http://%3/"&gt;%3&lt;/a&gt; for more information.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Qt yra C++ priemonių rinkinys daugiaplatformėms programoms kurti.&lt;/p&gt;&lt;p&gt;Qt leidžia tą patį pirminį kodą naudoti visose pagrindinėse stalinių kompiuterių operacinėse sistemose. Jis taip pat prieinamas įterptinei „Linux“ bei kitoms įterptinėms ir mobiliųjų įrenginių operacinėms sistemoms.&lt;/p&gt;&lt;p&gt;Qt siūlomas pagal kelis licencijavimo variantus, pritaikytus įvairiems mūsų naudotojų poreikiams.&lt;/p&gt;&lt;p&gt;Qt, licencijuotas pagal mūsų komercinės licencijos sutartį, tinka kurti nuosavybinei ir (arba) komercinei programinei įrangai, kai nenorite niekuo dalytis su trečiosiomis šalimis arba kitaip negalite laikytis GNU (L)GPL sąlygų.&lt;/p&gt;&lt;p&gt;Qt, licencijuotas pagal GNU (L)GPL, tinka kurti Qt&amp;nbsp;programoms, jei galite laikytis atitinkamų licencijų sąlygų.&lt;/p&gt;&lt;p&gt;Qt licencijavimo apžvalgą rasite &lt;a href="http://%2/"&gt;%2&lt;/a&gt;.&lt;/p&gt;&lt;p&gt;Autorių teisės (C) %1 The Qt Company Ltd ir kiti bendraautoriai.&lt;/p&gt;&lt;p&gt;Qt ir Qt logotipas yra The Qt Company Ltd prekių ženklai.&lt;/p&gt;&lt;p&gt;Qt yra The Qt Company Ltd produktas, kuriamas kaip atvirojo kodo projektas. Daugiau informacijos rasite &lt;a href="http://%3/"&gt;%3&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE Įterpties iš dešinės į kairę pradžia</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP Nulinio pločio tarpas</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI Izoliacija iš kairės į dešinę</translation>
    </message>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Įterpti Unikodo valdymo simbolį</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO Nustelbimo iš kairės į dešinę pradžia</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE Įterpties iš kairės į dešinę pradžia</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI Izoliacija iš dešinės į kairę</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM Žymė iš dešinės į kairę</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF Krypties formatavimo pabaiga</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ Nulinio pločio nejungiamasis simbolis</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO Nustelbimo iš dešinės į kairę pradžia</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI Krypties izoliacijos pabaiga</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ Nulinio pločio jungiamasis simbolis</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM Žymė iš kairės į dešinę</translation>
    </message>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI Izoliacija pagal pirmąjį stiprųjį simbolį</translation>
    </message>
</context>
<context>
    <name>QSaveFile</name>
    <message>
        <source>Filename refers to a directory</source>
        <translation>Failo vardas nurodo aplanką</translation>
    </message>
    <message>
        <source>Writing canceled by application</source>
        <translation>Rašymą atšaukė programa</translation>
    </message>
    <message>
        <source>QSaveFile cannot open '%1' without direct write fallback enabled.</source>
        <translation>QSaveFile negali atverti „%1“, jei neįjungtas atsarginis tiesioginio rašymo režimas.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Į esamą failą %1 negalima rašyti</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>Step &amp;down</source>
        <translation>Žingsniu že&amp;myn</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Žingsniu aukš&amp;tyn</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Žymėti &amp;viską</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Įveskite reikšmę:</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Slinkti kairėn</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Slinkti dešinėn</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Norint naudoti %1 serveryje %2, reikia nustatyti tapatybę.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Norint naudoti %1, reikia nustatyti tapatybę.</translation>
    </message>
    <message>
        <source>Authentication Needed</source>
        <translation>Reikia nustatyti tapatybę</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Slaptažodis:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Naudotojo vardas:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>QFileDevice</name>
    <message>
        <source>No file engine available or engine does not support UnMapExtension</source>
        <translation>Nėra failų variklio arba variklis nepalaiko UnMapExtension</translation>
    </message>
    <message>
        <source>No file engine available</source>
        <translation>Nėra failų variklio</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Automatinis</translation>
    </message>
</context>
</TS>
