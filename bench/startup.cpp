// Wall time of whole processes from exec to the end of their first painted frame: the
// program with --first-frame beside the bare window, run alternately so both meet the same
// machine. Each process ends right after its first frame, so exec to exit is measured.
//
// Usage: bench_startup [--runs N] [--warmup N] PROGRAM BARE
// The platform is the headless 1280×1024 screen the tests use, unless QT_QPA_PLATFORM is
// set (for instance to xcb, with DISPLAY naming a virtual X server).
#include "bench/stats.h"
#include "support/program_fixture.h"

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// Starts out as a failure: when the launch or the wait fails, runOnce returns it with ok false and
// zero figures.
struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    long maxRssKb = 0;
    bool ok = false;
};

Run runOnce(const QList<QByteArray>& command) {
    // The pointers lead into the byte arrays of command, so command must stay unchanged until the
    // process has been spawned. The cast is there only because posix_spawn takes pointers to
    // non-const char.
    std::vector<char*> argv;
    for (const QByteArray& word : command)
        argv.push_back(const_cast<char*>(word.constData()));
    argv.push_back(nullptr);

    Run run;
    // Read after the argument list is built, so the measured time begins at the launch itself.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn returns an error number, zero for success. It does not search PATH, so argv[0]
    // has to be a path that leads to the program.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, where RUSAGE_CHILDREN would add up the earlier
    // runs as well.
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    const auto end = std::chrono::steady_clock::now();
    run.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    // User and system time together: 1 s and 250000 µs make 1250 ms.
    run.cpuMs = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    run.maxRssKb = usage.ru_maxrss;
    // A process killed by a signal counts as failed, as does one with a nonzero exit status.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

QString row(const QString& name, const QList<Run>& runs) {
    QList<double> wall, cpu, rss;
    for (const Run& run : runs) {
        wall.append(run.wallMs);
        cpu.append(run.cpuMs);
        rss.append(double(run.maxRssKb) / 1024.0);
    }
    const bench::Summary w = bench::summarize(wall);
    const bench::Summary c = bench::summarize(cpu);
    const bench::Summary r = bench::summarize(rss);
    // Each arg fills the lowest placeholder left, so the order of the calls is the order of the
    // columns. The widths repeat those of the two heading lines in main and must change with them;
    // the negative one aligns the name to the left.
    return QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8")
        .arg(name, -16)
        .arg(w.count, 5)
        .arg(bench::fixed(w.median), 9)
        .arg(bench::fixed(w.min), 9)
        .arg(bench::fixed(w.p90), 9)
        .arg(bench::fixed(w.max), 9)
        .arg(bench::fixed(c.median), 9)
        .arg(bench::fixed(r.median, 1), 8);
}

double medianWall(const QList<Run>& runs) {
    QList<double> wall;
    for (const Run& run : runs)
        wall.append(run.wallMs);
    return bench::summarize(wall).median;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the first spawn, because runOnce hands this process's environment on to the
    // children.
    testsupport::prepareEnvironment();
    int runs = 15;
    int warmup = 2;
    QStringList programs;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // A count that is not a number reads as 0: the check below refuses that for --runs, while
        // for --warmup it means no warm-up.
        if (arg == QLatin1String("--runs") && i + 1 < argc)
            runs = QString::fromLocal8Bit(argv[++i]).toInt();
        else if (arg == QLatin1String("--warmup") && i + 1 < argc)
            warmup = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            programs.append(arg);
    }
    if (programs.size() != 2 || runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [--runs N] [--warmup N] PROGRAM BARE\n");
        return 2;
    }
    const QList<QByteArray> quiz{programs[0].toLocal8Bit(), QByteArrayLiteral("--first-frame")};
    const QList<QByteArray> bare{programs[1].toLocal8Bit()};

    // These results are dropped, failures included, so that the first measured pair does not pay
    // for cold file caches.
    for (int i = 0; i < warmup; ++i) {
        runOnce(quiz);
        runOnce(bare);
    }
    QList<Run> quizRuns, bareRuns;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always follows the other.
        const bool quizFirst = i % 2 == 0;
        const Run a = runOnce(quizFirst ? quiz : bare);
        const Run b = runOnce(quizFirst ? bare : quiz);
        // Undoes the swap: q is the PROGRAM run and w the BARE run, whichever went first.
        const Run& q = quizFirst ? a : b;
        const Run& w = quizFirst ? b : a;
        // One failed run ends the benchmark before any table is printed.
        if (!q.ok || !w.ok) {
            std::fprintf(stderr, "a process did not end after its first frame (run %d)\n", i);
            return 1;
        }
        quizRuns.append(q);
        bareRuns.append(w);
    }

    // Only the part before the first colon is printed, so a plugin's parameters stay out of the
    // heading.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::printf("Start to first frame (exec to exit after the first painted frame), platform %s\n",
                platform.left(platform.indexOf(':') < 0 ? platform.size() : platform.indexOf(':'))
                    .constData());
    std::printf("  %-16s %5s %9s %9s %9s %9s %9s %8s\n", "process", "runs", "median", "min", "p90",
                "max", "cpu med", "MaxRSS");
    std::printf("  %-16s %5s %9s %9s %9s %9s %9s %8s\n", "", "", "ms", "ms", "ms", "ms", "ms",
                "MB");
    std::printf("%s\n", qPrintable(row(QStringLiteral("informatics_quiz"), quizRuns)));
    std::printf("%s\n", qPrintable(row(QStringLiteral("bare_window"), bareRuns)));
    // A missed target changes the printed word only; the exit status is still 0.
    const double ratio = medianWall(quizRuns) / medianWall(bareRuns);
    std::printf("  ratio of the medians: %.3f (target <= 1.2: %s)\n", ratio,
                ratio <= 1.2 ? "met" : "MISSED");
    return 0;
}
