// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start, measured: main.cpp's steps, the real window with the shipped tables found
// from the probe's own path (it lies in bin/ beside the program, so Resources/ is two levels up),
// and the first painted frame reported by FirstPaintProbe.

#include "first_paint.h"
#include "ui/fodrina_form.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const long long StartedAt = FodrinaBench::StartMomentFrom(argc, argv);
    FodrinaBench::StartSteps Steps(StartedAt);
    Steps.Mark("main");
    QApplication App(argc, argv);
    Steps.Mark("app");
    QApplication::setApplicationName(QStringLiteral("Fodrina"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fodrina"));
    QApplication::setApplicationVersion(QStringLiteral("bench"));
    QApplication::setDesktopFileName(QStringLiteral("fodrina"));

    Fodrina::TFodrinaForm FodrinaForm(QApplication::applicationFilePath());
    Steps.Mark("window");
    FodrinaBench::FirstPaintProbe Probe(&FodrinaForm, StartedAt, Steps);
    FodrinaForm.show();
    Steps.Mark("shown");
    return App.exec();
}
