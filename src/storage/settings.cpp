#include "storage/settings.h"

#include "model/number_text.h"
#include "storage/ini_file.h"

namespace Fodrina {

namespace {

const QString Section = QStringLiteral("Calories");

// One key and the field it belongs to; the order is the order of reading and writing.
template <typename Visitor> void ForEachKey(Settings &S, Visitor &&Visit)
{
    Visit(QStringLiteral("first_run_of_program"), S.FirstRunOfProgram, Settings{}.FirstRunOfProgram);
    Visit(QStringLiteral("product_name_list_column_width"), S.ProductNameListColumnWidth,
          Settings{}.ProductNameListColumnWidth);
    Visit(QStringLiteral("language"), S.Language, Settings{}.Language);
    Visit(QStringLiteral("age_in_years"), S.AgeInYears, Settings{}.AgeInYears);
    Visit(QStringLiteral("gender"), S.Gender, Settings{}.Gender);
    Visit(QStringLiteral("height_in_cm"), S.HeightInCm, Settings{}.HeightInCm);
    Visit(QStringLiteral("weight_in_kg"), S.WeightInKg, Settings{}.WeightInKg);
    Visit(QStringLiteral("activity_type"), S.ActivityType, Settings{}.ActivityType);
    Visit(QStringLiteral("calories_per_day_to_maintain_your_weight"), S.CaloriesPerDayToMaintainYourWeight,
          Settings{}.CaloriesPerDayToMaintainYourWeight);
}

qint32 Stored(const IniFile &File, const QString &Key, qint32 Default)
{
    const auto Text = File.Value(Section, Key);
    return Text ? TextToInt(*Text, Default) : Default;
}

double Stored(const IniFile &File, const QString &Key, double Default)
{
    const auto Text = File.Value(Section, Key);
    return Text ? TextToFloat(*Text, Default) : Default;
}

QString TextOf(qint32 Value)
{
    return IntToText(Value);
}

QString TextOf(double Value)
{
    return FloatToText(Value);
}

bool Differs(qint32 A, qint32 B)
{
    return A != B;
}

bool Differs(double A, double B)
{
    return !(A == B); // a NaN on either side counts as different
}

} // namespace

Settings ReadSettings(const QString &IniFileName)
{
    const IniFile File(IniFileName);
    Settings Values;
    ForEachKey(Values, [&](const QString &Key, auto &Field, auto Default) { Field = Stored(File, Key, Default); });
    return Values;
}

void SaveSettings(const QString &IniFileName, const Settings &Values)
{
    if (IniFileName.isEmpty())
        return;
    IniFile File(IniFileName);
    Settings Wanted = Values;
    ForEachKey(Wanted, [&](const QString &Key, auto &Field, auto Default) {
        if (Differs(Field, Stored(File, Key, Default)))
            File.SetValue(Section, Key, TextOf(Field));
    });
    File.Save();
}

} // namespace Fodrina
