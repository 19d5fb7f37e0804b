// The on-screen benchmark: the program and its floors in a real X server (Xvfb with the
// openbox window manager, started here and ended here), measured from outside through
// screenshots, X events and real clicks and keys. Rounds interleave the program with the
// floors, so all meet the same machine. Prints the tables and writes them to a file.
//
// Usage: bench_onscreen [--rounds N] [--starts N] [--results FILE] [--label TEXT]
//                       [--trace FILE] [--program-output FILE] BUILD_FOLDER
//   BUILD_FOLDER holds informatics_quiz, bare_window, bare_switch and bench_onscreen_plan.
//   Each round: N start pairs (program, bare window), one bare switch run, and one run of
//   the program along its whole road (typed answers and empty boxes in turn).
//   --trace writes every sample's times on the steady clock, which the program's own
//   clock shares; --program-output keeps what the program writes.
#include "clock.h"
#include "report.h"
#include "rounds.h"
#include "x_session.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace onscreen;

namespace {

constexpr std::uint32_t DesktopColour = 0xff00ff; // shown by no screen of the program
constexpr int BareWindows = 6;
// bare_switch has its first window up from the start, so of 18 changes among 6 windows, 5 make a
// window and 13 show one already made.
constexpr int BareChanges = 3 * BareWindows;

// Runs the plan tool for one variant and returns the folder it filled: "typed" gives the folder
// typed, with typed.log beside it. The log lies outside that folder, which the tool makes for
// itself.
std::string makePlan(const std::string& tool, const std::string& variant, const std::string& folder,
                     const Environment& environment) {
    const std::string log = folder + "/" + variant + ".log";
    const pid_t plan = spawn({tool, variant, folder + "/" + variant}, environment, log);
    const int status = waitForExit(plan, 120000);
    if (status != 0)
        throw std::runtime_error("the plan tool failed (" + std::to_string(status) + "); see " +
                                 log);
    return folder + "/" + variant;
}

std::u32string charactersTyped(const Plan& plan) {
    std::u32string all;
    for (const Step& step : plan.steps)
        if (step.action == "type")
            all += fromUtf8(step.fields.at(3));
    return all;
}

std::string heading(const std::string& label, int rounds, int starts) {
    char date[64];
    const std::time_t now = std::time(nullptr);
    // gmtime, not localtime, as the format says UTC.
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    // The zeros stand if getloadavg fails.
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    return "On-screen benchmark of " + label + ": Xvfb 1280x1024 with openbox, " +
           std::to_string(rounds) + " rounds (" + std::to_string(starts) +
           " start pairs, one bare switch run of " + std::to_string(BareChanges) +
           " changes, one program road each), " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) +
           " cores, load " + std::to_string(load[0]).substr(0, 4) + " at the start, " + date;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser options;
    const QCommandLineOption roundsOption("rounds", "Rounds of the program and its floors.", "N",
                                          "8");
    const QCommandLineOption startsOption("starts", "Start pairs in each round.", "N", "3");
    const QCommandLineOption resultsOption("results", "The file the tables go to.", "FILE",
                                           "bench-results.txt");
    const QCommandLineOption labelOption("label", "What the heading names.", "TEXT", "the program");
    const QCommandLineOption traceOption("trace", "Every sample's times, to this file.", "FILE");
    const QCommandLineOption outputOption("program-output", "What the program writes, kept here.",
                                          "FILE", "/dev/null");
    options.addOptions(
        {roundsOption, startsOption, resultsOption, labelOption, traceOption, outputOption});
    options.addPositionalArgument("BUILD_FOLDER", "Where the program and its floors are built.");
    bool roundsRead = false, startsRead = false;
    // parse reports bad options by its result, where process would end the program itself, so the
    // usage text and exit code 2 are handled below.
    const bool parsed = options.parse(arguments);
    const int rounds = options.value(roundsOption).toInt(&roundsRead);
    const int starts = options.value(startsOption).toInt(&startsRead);
    // Zero start pairs are accepted, as each round's run along the road still yields one start of
    // the program; zero rounds would measure nothing. toInt clears its flag for text that is no
    // number.
    if (!parsed || options.positionalArguments().size() != 1 || !roundsRead || rounds < 1 ||
        !startsRead || starts < 0) {
        if (!options.errorText().isEmpty())
            std::fprintf(stderr, "bench_onscreen: %s\n", qPrintable(options.errorText()));
        std::fprintf(stderr, "usage: bench_onscreen [--rounds N] [--starts N] [--results FILE] "
                             "[--label TEXT] [--trace FILE] [--program-output FILE] "
                             "BUILD_FOLDER\n");
        return 2;
    }
    const std::string build = options.positionalArguments().front().toStdString();
    const std::string results = options.value(resultsOption).toStdString();
    const std::string label = options.value(labelOption).toStdString();
    const std::string traceFile = options.value(traceOption).toStdString();
    const std::string programOutput = options.value(outputOption).toStdString();
    const std::string program = build + "/informatics_quiz";
    const std::string bareWindow = build + "/bare_window";
    const std::string bareSwitch = build + "/bare_switch";
    // A writable array, because mkdtemp puts the name it chose in place of the X's.
    char folderTemplate[] = "/tmp/bench-onscreen-XXXXXX";
    const std::string work = mkdtemp(folderTemplate);
    try {
        // Declared before the display, so that on leaving the block, by an exception too, the
        // probe closes its connection before the session is destroyed.
        XSession session(1280, 1024, work + "/x-server.log");
        DisplayProbe display(session.display());
        display.setDesktopColour(DesktopColour);
        const Environment environment{{{"DISPLAY", session.display()}, {"QT_QPA_PLATFORM", "xcb"}},
                                      {"WAYLAND_DISPLAY"}};
        std::fprintf(stderr, "drawing the road's screens...\n");
        const std::string planTool = build + "/bench_onscreen_plan";
        // The plans come before the input is prepared, since the characters that need keys are
        // read from the typed one; the empty variant types nothing.
        const Plan typed = readPlan(makePlan(planTool, "typed", work, environment));
        const Plan empty = readPlan(makePlan(planTool, "empty", work, environment));
        Input input(display);
        input.prepareKeys(charactersTyped(typed));
        // The bare window is run here once to learn the area of a maximized window, before any
        // measuring begins.
        Bench bench{display,       input,
                    environment,   maximizedWindowArea(display, environment, bareWindow),
                    DesktopColour, work + "/failure.png",
                    programOutput};

        // Caches warmed before anything counts.
        measureBareStart(bench, bareWindow);
        pid_t warm = -1;
        // The first step of a plan is its start line, whose first field is the picture of the
        // title's first frame. The samples of both warming runs are dropped.
        measureStart(bench, {program}, typed.picture(typed.steps.front().fields.at(0)), warm);
        end(warm);

        Results r;
        for (int round = 0; round < rounds; ++round) {
            std::fprintf(stderr, "round %d of %d\n", round + 1, rounds);
            for (int s = 0; s < starts; ++s) {
                // Which goes first alternates, so neither always follows the other.
                const Plan& plan = typed;
                // Starts the program, keeps the sample and ends it again. The wait lets the
                // drawing caused by its closing die down, so that it does not run into the next
                // measurement.
                auto quiz = [&] {
                    pid_t pid = -1;
                    r.programStarts.push_back(measureStart(
                        bench, {program}, plan.picture(plan.steps.front().fields.at(0)), pid));
                    end(pid);
                    display.waitForQuiet(60, 2000);
                };
                auto bare = [&] { r.bareStarts.push_back(measureBareStart(bench, bareWindow)); };
                // With 3 pairs a round, the program goes first in pairs 0 and 2 of round 0 and in
                // pair 1 of round 1, so each side leads 3 times in two rounds.
                if ((round + s) % 2 == 0) {
                    quiz();
                    bare();
                } else {
                    bare();
                    quiz();
                }
            }
            const std::vector<Sample> floor =
                driveBareSwitch(bench, bareSwitch, BareWindows, BareChanges);
            r.bareSwitch.insert(r.bareSwitch.end(), floor.begin(), floor.end());
            // Even rounds take the typed road and odd ones the empty road, so the default 8 rounds
            // give 4 of each, and a single round is typed.
            ProgramRound road = driveProgram(bench, program, round % 2 == 0 ? typed : empty);
            // The road's first sample is its start and is counted with the other starts; the rest
            // are changes along the road. The default 8 rounds of 3 pairs thus give 8 x 3 + 8 = 32
            // program starts against 24 bare ones.
            r.programStarts.push_back(road.samples.front());
            r.program.insert(r.program.end(), road.samples.begin() + 1, road.samples.end());
            r.peakAllShownKb.push_back(road.peakAllShownKb);
            r.peakEndKb.push_back(road.peakEndKb);
        }
        const std::string table = report(r, heading(label, rounds, starts));
        // Progress and errors go to stderr, so stdout carries the tables alone and can be
        // redirected.
        std::fputs(table.c_str(), stdout);
        std::ofstream(results) << table;
        if (!traceFile.empty())
            std::ofstream(traceFile) << trace(r);
        std::fprintf(stderr, "written to %s\n", results.c_str());
    } catch (const std::exception& error) {
        // Returns before the work folder is removed, so the logs that an error message names can
        // still be read.
        std::fprintf(stderr, "bench_onscreen: %s\n", error.what());
        return 1;
    }
    // With an error code given, a folder that cannot be removed raises no exception and does not
    // change the exit code.
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    return 0;
}
