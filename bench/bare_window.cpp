// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up figure: a Qt program that shows a window of Fodrina's size holding one
// empty table view, measured the same way as the real window.

#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>
#include <QTableView>

int main(int argc, char *argv[])
{
    const long long StartedAt = FodrinaBench::StartMomentFrom(argc, argv);
    FodrinaBench::StartSteps Steps(StartedAt);
    Steps.Mark("main");
    QApplication App(argc, argv);
    Steps.Mark("app");
    QMainWindow Window;
    Window.setCentralWidget(new QTableView(&Window));
    Window.resize(679, 741);
    Steps.Mark("window");
    FodrinaBench::FirstPaintProbe Probe(&Window, StartedAt, Steps);
    Window.show();
    Steps.Mark("shown");
    return App.exec();
}
