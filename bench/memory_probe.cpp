// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory that 100,000 loaded products add to the running window: the window is shown
// with an empty table, then the big table is loaded and painted; each figure is VmRSS after
// malloc_trim, so memory that was only needed while loading is not counted.

#include "bench_window.h"
#include "product_tables.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <malloc.h>

namespace {

double ResidentMegabytes()
{
    malloc_trim(0);
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

void Settle(QWidget &Window)
{
    Window.repaint();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const int Count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const QByteArray Table = FodrinaBench::ProductTableBytes(Count, FodrinaBench::Names::Mixed);

    FodrinaBench::BenchWindow W({});
    W.Form->show();
    if (!QTest::qWaitForWindowExposed(W.Form.get()))
        return 1;
    Settle(*W.Form);
    const double Before = ResidentMegabytes();

    FodrinaBench::BenchWindow::Write(W.UserFolder() + QStringLiteral("Fodrina_en.txt"), Table);
    W.Form->LoadProductTable();
    W.Form->ShowHowMuchPerDay();
    FodrinaBench::Named<Fodrina::StringGrid>(*W.Form, "ProductStringGrid")->SetRow(-1);
    Settle(*W.Form);
    const double After = ResidentMegabytes();
    if (FodrinaBench::Named<Fodrina::StringGrid>(*W.Form, "ProductStringGrid")->RowCount() != Count + 1)
        return 1;
    std::printf("memory|%d|%.1f|%.1f|%.1f|%.1f\n", Count, After - Before, Before, After,
                double(Table.size()) / (1024 * 1024));
    return 0;
}
