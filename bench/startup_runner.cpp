// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the start-up programs one after the other, round after round, and prints the median time
// from process start to the first painted frame of each, with its ratio to the first program (the
// floor), and the median processor time of the whole run beside it: on a busy machine the wall time
// also counts the time spent waiting for a processor. Each program is given the moment it was
// started; a first round warms the caches and is not counted.
//
//   fodrina_startup_runner <runs> <label>=<program>[@fresh|@diary] ...
//
// "@fresh": every run gets a new, empty HOME (a first start: the per-user folder is made and the
// shipped tables copied). "@diary": a returning user whose diary holds ten years of days (3,650
// files, today's among them). Otherwise all runs share one HOME holding a returning user's settings.

#include "diary_days.h"
#include "first_paint.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

struct Program
{
    QByteArray Label;
    QByteArray Path;
    bool FreshHome = false;
    bool DiaryHome = false;
    std::vector<double> Milliseconds;
    std::vector<double> CpuMilliseconds; // user and system time of the whole process, exit included
    std::vector<std::string> Steps;      // the steps of each run, as the program printed them
};

// The program's figure for one run, or a negative number when it failed; Steps gets its steps and
// CpuMs the processor time it used.
double RunOnce(const Program &P, const QByteArray &Home, std::string &Steps, double &CpuMs)
{
    std::vector<std::string> Environment;
    for (char **Entry = environ; *Entry; ++Entry)
        if (std::string(*Entry).rfind("HOME=", 0) != 0 && std::string(*Entry).rfind("XDG_DATA_HOME=", 0) != 0)
            Environment.emplace_back(*Entry);
    Environment.push_back("HOME=" + Home.toStdString());
    std::vector<char *> Env;
    for (std::string &E : Environment)
        Env.push_back(E.data());
    Env.push_back(nullptr);

    int Pipe[2];
    if (pipe(Pipe) != 0)
        return -1;
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Pipe[0]);

    std::string StartedAt;
    std::string Path = P.Path.toStdString();
    pid_t Child = 0;
    StartedAt = std::to_string(FodrinaBench::MonotonicNanoseconds());
    char *Argv[] = {Path.data(), StartedAt.data(), nullptr};
    const int Spawned = posix_spawn(&Child, Path.c_str(), &Actions, nullptr, Argv, Env.data());
    posix_spawn_file_actions_destroy(&Actions);
    close(Pipe[1]);
    if (Spawned != 0) {
        close(Pipe[0]);
        return -1;
    }
    std::string Output;
    char Buffer[256];
    ssize_t Got = 0;
    while ((Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0)
        Output.append(Buffer, size_t(Got));
    close(Pipe[0]);
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    CpuMs = (double(Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec) * 1e6 + double(Usage.ru_utime.tv_usec) +
             double(Usage.ru_stime.tv_usec)) /
            1e3;
    const size_t At = Output.find("first_paint_ms=");
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0 || At == std::string::npos)
        return -1;
    const size_t StepsAt = Output.find("steps_ms=");
    Steps = StepsAt == std::string::npos ? std::string()
                                         : Output.substr(StepsAt + 9, Output.find('\n', StepsAt) - StepsAt - 9);
    return std::atof(Output.c_str() + At + 15);
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    const size_t n = Values.size();
    return n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <runs> <label>=<program>[@fresh] ...\n", argv[0]);
        return 2;
    }
    const int Runs = std::max(1, std::atoi(argv[1]));
    std::vector<Program> Programs;
    for (int i = 2; i < argc; ++i) {
        QByteArray Argument(argv[i]);
        Program P;
        P.FreshHome = Argument.endsWith("@fresh");
        P.DiaryHome = Argument.endsWith("@diary");
        if (P.FreshHome || P.DiaryHome)
            Argument.chop(6);
        const qsizetype Equals = Argument.indexOf('=');
        P.Label = Argument.first(Equals);
        P.Path = Argument.sliced(Equals + 1);
        Programs.push_back(P);
    }

    QTemporaryDir Scratch;
    const QByteArray SharedHome = (Scratch.path() + QStringLiteral("/home")).toUtf8();
    const QString UserFolder = QString::fromUtf8(SharedHome) + QStringLiteral("/.local/share/Brevane/Fodrina/");
    QDir().mkpath(UserFolder);
    QFile Settings(UserFolder + QStringLiteral("Fodrina.ini"));
    if (!Settings.open(QIODevice::WriteOnly) || Settings.write("[Calories]\nfirst_run_of_program=0\nlanguage=1\n") < 0)
        return 1;
    Settings.close();

    const QByteArray DiaryHome = (Scratch.path() + QStringLiteral("/diary-home")).toUtf8();
    const QString DiaryUserFolder = QString::fromUtf8(DiaryHome) + QStringLiteral("/.local/share/Brevane/Fodrina/");
    QDir().mkpath(DiaryUserFolder);
    QFile DiarySettings(DiaryUserFolder + QStringLiteral("Fodrina.ini"));
    const QString DiaryFolder = Scratch.path() + QStringLiteral("/diary");
    if (!DiarySettings.open(QIODevice::WriteOnly) ||
        DiarySettings.write("[Calories]\nfirst_run_of_program=0\nlanguage=1\ndiary_folder=" + DiaryFolder.toUtf8() +
                            "\n") < 0 ||
        !FodrinaBench::MakeDiary(DiaryFolder, 3650, QDate::currentDate()))
        return 1;
    DiarySettings.close();

    int FreshCount = 0;
    for (int Round = 0; Round <= Runs; ++Round) {
        for (Program &P : Programs) {
            const QByteArray Home = P.FreshHome
                                        ? (Scratch.path() + QStringLiteral("/fresh%1").arg(++FreshCount)).toUtf8()
                                    : P.DiaryHome ? DiaryHome
                                                  : SharedHome;
            std::string Steps;
            double CpuMs = 0;
            const double Ms = RunOnce(P, Home, Steps, CpuMs);
            if (Ms < 0) {
                std::fprintf(stderr, "%s (%s) did not report its first frame\n", P.Label.constData(),
                             P.Path.constData());
                return 1;
            }
            if (Round > 0) { // round 0 warms the caches
                P.Milliseconds.push_back(Ms);
                P.CpuMilliseconds.push_back(CpuMs);
                P.Steps.push_back(Steps);
            }
        }
    }

    // label | median ms | min | max | ratio | median processor ms | its ratio
    const double Floor = Median(Programs.front().Milliseconds);
    const double CpuFloor = Median(Programs.front().CpuMilliseconds);
    for (const Program &P : Programs) {
        const auto [Min, Max] = std::minmax_element(P.Milliseconds.begin(), P.Milliseconds.end());
        std::printf("startup|%s|%.1f|%.1f|%.1f|%.2f|%.1f|%.2f\n", P.Label.constData(), Median(P.Milliseconds), *Min,
                    *Max, Median(P.Milliseconds) / Floor, Median(P.CpuMilliseconds),
                    Median(P.CpuMilliseconds) / CpuFloor);
        // The steps of the run nearest the median: where the time goes.
        size_t Nearest = 0;
        for (size_t i = 0; i < P.Milliseconds.size(); ++i)
            if (std::abs(P.Milliseconds[i] - Median(P.Milliseconds)) <
                std::abs(P.Milliseconds[Nearest] - Median(P.Milliseconds)))
                Nearest = i;
        std::printf("steps|%s|%s\n", P.Label.constData(), P.Steps[Nearest].c_str());
    }
    return 0;
}
