<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CopyEntries</name>
    <message numerus="yes">
        <source>… %n more</source>
        <translation>
            <numerusform>… %n more</numerusform>
            <numerusform>… %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message numerus="yes">
        <source>%n products without nutrient data</source>
        <translation>
            <numerusform>%n product without nutrient data</numerusform>
            <numerusform>%n products without nutrient data</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Nutrients</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no data for %1 of %n foods</source>
        <translation>
            <numerusform>no data for %1 of %n food</numerusform>
            <numerusform>no data for %1 of %n foods</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductImport</name>
    <message numerus="yes">
        <source>%n products will be imported.</source>
        <translation>
            <numerusform>%n product will be imported.</numerusform>
            <numerusform>%n products will be imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines will be skipped.</source>
        <translation>
            <numerusform>%n line will be skipped.</numerusform>
            <numerusform>%n lines will be skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products of the file have names that the table already has. What should be done with them?</source>
        <translation>
            <numerusform>%n product of the file has a name that the table already has. What should be done with it?</numerusform>
            <numerusform>%n products of the file have names that the table already has. What should be done with them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products added.</source>
        <translation>
            <numerusform>%n product added.</numerusform>
            <numerusform>%n products added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products replaced.</source>
        <translation>
            <numerusform>%n product replaced.</numerusform>
            <numerusform>%n products replaced.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products left out: the table has their names.</source>
        <translation>
            <numerusform>%n product left out: the table has its name.</numerusform>
            <numerusform>%n products left out: the table has their names.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines of the file skipped.</source>
        <translation>
            <numerusform>%n line of the file skipped.</numerusform>
            <numerusform>%n lines of the file skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more days since the first weigh-in</source>
        <translation>
            <numerusform>%n more day since the first weigh-in</numerusform>
            <numerusform>%n more days since the first weigh-in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more days with a list</source>
        <translation>
            <numerusform>%n more day with a list</numerusform>
            <numerusform>%n more days with a list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more weigh-ins</source>
        <translation>
            <numerusform>%n more weigh-in</numerusform>
            <numerusform>%n more weigh-ins</numerusform>
        </translation>
    </message>
</context>
</TS>
