// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A diary of many days for the benchmarks: one file per day, each with a few meal rows of the kind
// the window writes (five fields and the nutrients), the last day given included.

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

namespace FodrinaBench {

// Days files "YYYY-MM-DD.ca" in Folder, ending with Last; false when one cannot be written.
inline bool MakeDiary(const QString &Folder, int Days, const QDate &Last)
{
    QDir().mkpath(Folder);
    static const char *const Rows[] = {"Oat flakes, boiled;250 g;71;250;177.5;6.25;3.75;30;\n",
                                       "Milk;200 g;64;200;128;6.4;7.2;9.6;\n",
                                       "Buckwheat, boiled 4711;1 kg 250 g;343;1250;4287.5;165.63;42.5;893.75;\n",
                                       "Apple;150 g;52;150;78;0.39;0.26;20.72;\n",
                                       "Cottage cheese;180 g;121;180;217.8;30.6;9;5.4;\n",
                                       "Bread, rye;60 g;259;60;155.4;5.1;1.98;28.98;\n"};
    for (int i = 0; i < Days; ++i) {
        const QDate Day = Last.addDays(-i);
        QByteArray Bytes;
        for (int r = 0; r < 3 + i % 4; ++r)
            Bytes += Rows[(i + r) % 6];
        QFile File(Folder + u'/' + Day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".ca"));
        if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
            return false;
    }
    return true;
}

} // namespace FodrinaBench
