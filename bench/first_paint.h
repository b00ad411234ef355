// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment both start-up programs report: the end of the first frame painted for their window.
// The runner passes the moment it started the process (CLOCK_MONOTONIC, in nanoseconds) as the
// only argument; the program prints the milliseconds from there to the end of its first paint on
// standard output and quits.
//
// The first QEvent::Paint of the window starts the frame: Qt paints the whole widget tree and
// flushes it to the screen in the same call, so a zero timer posted then runs once that frame is out.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace FodrinaBench {

inline long long MonotonicNanoseconds()
{
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return Now.tv_sec * 1000000000LL + Now.tv_nsec;
}

// Milliseconds since the start for the steps of the start-up, printed with the result.
class StartSteps
{
public:
    explicit StartSteps(long long StartedAt) : StartedAt(StartedAt) {}
    void Mark(const char *Step)
    {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%s%s:%.1f", Text.empty() ? "" : ",", Step,
                      double(MonotonicNanoseconds() - StartedAt) / 1e6);
        Text += Buffer;
    }
    const std::string &Steps() const { return Text; }

private:
    long long StartedAt;
    std::string Text;
};

class FirstPaintProbe : public QObject
{
public:
    FirstPaintProbe(QWidget *Window, long long StartedAt, const StartSteps &Steps)
        : Window(Window), StartedAt(StartedAt), Steps(Steps)
    {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (!Seen && Watched == Window && Event->type() == QEvent::Paint) {
            Seen = true;
            PaintStarted = MonotonicNanoseconds();
            QTimer::singleShot(0, this, [this] {
                std::printf("first_paint_ms=%.3f steps_ms=%s,paint:%.1f\n",
                            double(MonotonicNanoseconds() - StartedAt) / 1e6, Steps.Steps().c_str(),
                            double(PaintStarted - StartedAt) / 1e6);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    QWidget *Window;
    long long StartedAt;
    const StartSteps &Steps;
    long long PaintStarted = 0;
    bool Seen = false;
};

// The start moment from the command line; without one, the program's own start-up is not covered
// and the figure is meaningless, so refuse.
inline long long StartMomentFrom(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <CLOCK_MONOTONIC nanoseconds at process start>\n", argv[0]);
        std::exit(2);
    }
    return std::atoll(argv[1]);
}

} // namespace FodrinaBench
