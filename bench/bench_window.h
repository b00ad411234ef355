// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window on an account of its own for the benchmarks: a temporary HOME whose English table (and,
// when given, Russian and Lithuanian ones) is the benchmark's, the settings of a returning user, and
// the dialogs in test mode so that nothing waits for a click.

#include "ui/dialogs.h"
#include "ui/fodrina_form.h"
#include "ui/named_control.h"
#include "ui/string_grid.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace FodrinaBench {
using Fodrina::Named;

class BenchWindow
{
public:
    // ExtraSettings: more lines of section "Calories" (a diary folder, say).
    explicit BenchWindow(const QByteArray &English, const QByteArray &Russian = {}, const QByteArray &Lithuanian = {},
                         const QByteArray &ExtraSettings = {})
    {
        Fodrina::Dialogs::SetTestMode(true);
        const QString Home = Dir.path() + QStringLiteral("/home");
        qputenv("HOME", Home.toUtf8());
        qunsetenv("XDG_DATA_HOME");
        QDir().mkpath(Dir.path() + QStringLiteral("/program/bin"));
        QDir().mkpath(Dir.path() + QStringLiteral("/program/Resources"));
        QDir().mkpath(UserFolder());
        Write(UserFolder() + QStringLiteral("Fodrina_en.txt"), English);
        Write(UserFolder() + QStringLiteral("Fodrina_ru.txt"), Russian);
        Write(UserFolder() + QStringLiteral("Fodrina_lt.txt"), Lithuanian);
        Write(UserFolder() + QStringLiteral("Fodrina.ini"),
              "[Calories]\nfirst_run_of_program=0\nlanguage=1\ncalories_per_day_to_maintain_your_weight=1881\n" +
                  ExtraSettings);
        Form = std::make_unique<Fodrina::TFodrinaForm>(Dir.path() + QStringLiteral("/program/bin/fodrina"));
    }
    ~BenchWindow()
    {
        Form.reset();
        Fodrina::Dialogs::SetTestMode(false);
    }

    QString UserFolder() const { return Dir.path() + QStringLiteral("/home/.local/share/Brevane/Fodrina/"); }

    static void Write(const QString &FileName, const QByteArray &Bytes)
    {
        QFile File(FileName);
        if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
            std::abort();
    }

    QTemporaryDir Dir;
    std::unique_ptr<Fodrina::TFodrinaForm> Form;
};

} // namespace FodrinaBench
