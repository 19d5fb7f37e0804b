/*
 * Drives the measured programs with mouse and key input and times them from what the display
 * shows. A measurement takes a start time, acts, then watches until the expected picture is there;
 * a watch that times out saves a screenshot and throws. Between steps the display is left to
 * become quiet, so that the end of one step is not counted in the next. In the rounds a guard
 * refers to the variable holding the pid, so the process is ended on an exception as well, and -1
 * there means nothing is left to end.
 */
#include "rounds.h"

#include "clock.h"

#include <QImage>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace onscreen {

namespace {

constexpr double StepTimeoutMs = 10000;

// A negative time returns at once, which the reveal step counts on when its moment has already
// passed.
void sleepMs(double ms) {
    std::this_thread::sleep_for(std::chrono::microseconds(long(ms * 1000)));
}

// The screenshot is taken before the exception unwinds and the guards end the process. QImage
// borrows the pixels without copying them, so it is saved while the shot is still held; the stride
// is in pixels, hence the 4 bytes for each.
[[noreturn]] void fail(Bench& bench, const std::string& why) {
    const Shot& shot = bench.display.shoot();
    QImage(reinterpret_cast<const uchar*>(shot.pixels.pixels), shot.pixels.width,
           shot.pixels.height, shot.pixels.stride * 4, QImage::Format_RGB32)
        .save(QString::fromStdString(bench.failureShot));
    throw std::runtime_error(why + " (the display then: " + bench.failureShot + ")");
}

// The lambda holds its own copy of the window, but the picture goes in by address and must outlive
// the watch.
Expected onWindow(Bench& bench, const Image& picture) {
    const Rect window = bench.window;
    return {&picture, [window] { return std::optional<Rect>(window); }, window, bench.desktop};
}

// Points the mouse at the place, lets whatever lights up under it be drawn, and clicks;
// the time of the click.
double clickAt(Bench& bench, int x, int y) {
    bench.input.moveTo(x, y);
    bench.display.waitForQuiet(40, 1000);
    // Takes away the frame events up to now, those of the pointer's move included, so that they
    // are not counted as the click's.
    bench.display.takeFrameEvents();
    const double at = nowMs();
    bench.input.click();
    return at;
}

// Ends the process and lets the display settle.
void finish(Bench& bench, pid_t& pid) {
    end(pid);
    // Keeps the guard from signalling this number again, as the system may have given it to
    // another process.
    pid = -1;
    bench.display.waitForQuiet(60, 2000);
}

// After a step, the display is left to settle before the next.
void settle(Bench& bench) {
    bench.display.waitForQuiet(60, 2000);
}

// from and to are positions in the step's fields, not names: 0 and 1 for a plain change, 0 and 3
// for a box. A sample that is returned was shown in time, since a negative final throws.
Sample change(Bench& bench, const std::string& kind, const Step& step, std::size_t from,
              std::size_t to, bool first, double clickedAt, const Expected& expected) {
    Sample sample{kind, step.fields.at(from), step.fields.at(to), first,
                  watchUntilShown(bench.display, clickedAt, expected, StepTimeoutMs)};
    if (sample.watched.final < 0)
        fail(bench, kind + " " + sample.from + " → " + sample.to + ": not shown within 10 s");
    return sample;
}

} // namespace

Rect maximizedWindowArea(DisplayProbe& display, const Environment& environment,
                         const std::string& bareWindow) {
    const pid_t bare = spawn({bareWindow}, environment);
    Rect area;
    const double deadline = nowMs() + 20000;
    while (nowMs() < deadline) {
        // As wide as the display and over half its height counts as maximized, which leaves room
        // for a title bar or panel: on 1920x1080 a height of 1000 passes and 500 does not.
        for (const ClientWindow& window : display.windowsOf(bare))
            if (window.area.width == display.width() && window.area.height > display.height() / 2)
                area = window.area;
        if (area.width > 0)
            break;
        sleepMs(20);
    }
    // Ended before the check below, so that the process does not outlive the exception.
    end(bare);
    if (area.width == 0)
        throw std::runtime_error("a bare window was not maximized within 20 s");
    display.waitForQuiet(100, 2000);
    return area;
}

Sample measureStart(Bench& bench, const std::vector<std::string>& command, const Image& picture,
                    pid_t& process) {
    bench.display.takeFrameEvents();
    const double started = nowMs();
    // The pid reaches the caller's variable before the watch begins, so the caller's guard can end
    // the process if the watch fails.
    process = spawn(command, bench.environment, bench.output);
    Sample sample{"start", "", command.at(0), true,
                  watchUntilShown(bench.display, started, onWindow(bench, picture), StepTimeoutMs)};
    if (sample.watched.final < 0)
        fail(bench, command.at(0) + ": its first frame was not shown within 10 s");
    return sample;
}

Sample measureBareStart(Bench& bench, const std::string& bareWindow) {
    // Has to stay the same colour as the "efefef" passed to the command, as the picture built from
    // it is what the watch waits for.
    const std::uint32_t colour = 0xefefef;
    const Image picture = filled(bench.window.width, bench.window.height, colour);
    pid_t bare = -1;
    EndsOnLeaving guard(bare);
    Sample sample = measureStart(bench, {bareWindow, "efefef"}, picture, bare);
    finish(bench, bare);
    return sample;
}

ProgramRound driveProgram(Bench& bench, const std::string& program, const Plan& plan) {
    ProgramRound round;
    pid_t pid = -1;
    EndsOnLeaving guard(pid);
    const Image& firstFrame = plan.picture(plan.steps.front().fields.at(0));
    round.samples.push_back(measureStart(bench, {program}, firstFrame, pid));
    const double firstFrameAt = round.samples.back().watched.final;
    const Rect window = bench.window;
    for (std::size_t i = 1; i < plan.steps.size(); ++i) {
        const Step& step = plan.steps[i];
        if (!running(pid))
            fail(bench, "the program ended before step " + std::to_string(i));
        if (step.action == "reveal") {
            // The delay counts from the first frame, not from now: with the first frame at 5000, a
            // delay of 1500 and the clock at 5400, it sleeps 1100 ms.
            sleepMs(firstFrameAt + step.number(0) - nowMs());
            const Watched revealed =
                watchUntilShown(bench.display, nowMs(),
                                onWindow(bench, plan.picture(step.fields.at(1))), StepTimeoutMs);
            if (revealed.final < 0)
                fail(bench, "the title did not reveal itself");
            settle(bench);
        } else if (step.action == "change") {
            const double at = clickAt(bench, window.x + step.number(2), window.y + step.number(3));
            round.samples.push_back(change(bench, "change", step, 0, 1,
                                           step.fields.at(4) == "first", at,
                                           onWindow(bench, plan.picture(step.fields.at(5)))));
            settle(bench);
        } else if (step.action == "type") {
            clickAt(bench, window.x + step.number(1), window.y + step.number(2));
            settle(bench);
            bench.input.type(fromUtf8(step.fields.at(3)));
            settle(bench);
        } else if (step.action == "verdict") {
            const std::string title = step.fields.at(3);
            // Filled by the lambda below with the first window of that title and then kept, as the
            // click inside the box needs its area after the watch.
            std::optional<Rect> box;
            const Expected boxShown{&plan.picture(step.fields.at(4)),
                                    [&] {
                                        for (const ClientWindow& shown :
                                             bench.display.windowsOf(pid))
                                            if (!box && shown.title == title)
                                                box = shown.area;
                                        return box;
                                    },
                                    {},
                                    bench.desktop};
            double at = clickAt(bench, window.x + step.number(1), window.y + step.number(2));
            Sample boxSample = change(bench, "box", step, 0, 3, true, at, boxShown);
            // Field 8 marks both the box and the change that follows it.
            boxSample.first = step.fields.at(8) == "first";
            round.samples.push_back(boxSample);
            settle(bench);
            // These positions are relative to the box, while those of the first click are relative
            // to the window.
            at = clickAt(bench, box->x + step.number(5), box->y + step.number(6));
            round.samples.push_back(change(bench, "change", step, 0, 7,
                                           step.fields.at(8) == "first", at,
                                           onWindow(bench, plan.picture(step.fields.at(9)))));
            settle(bench);
        } else if (step.action == "memory") {
            round.peakAllShownKb = statusFieldKb(pid, "VmHWM:");
        } else if (step.action == "exit") {
            // Read before the click, as /proc no longer has the figure once the process has ended.
            round.peakEndKb = statusFieldKb(pid, "VmHWM:");
            clickAt(bench, window.x + step.number(0), window.y + step.number(1));
            const int status = waitForExit(pid, 10000);
            if (status != 0)
                fail(bench, "Выход did not end the program with status 0 (" +
                                std::to_string(status) + ")");
            // waitForExit has already reaped the process; with -1, finish only waits for the
            // display and the guard does nothing.
            pid = -1;
        } else {
            fail(bench, "unknown plan step " + step.action);
        }
    }
    finish(bench, pid);
    return round;
}

std::vector<Sample> driveBareSwitch(Bench& bench, const std::string& bareSwitch, int windows,
                                    int changes) {
    static const std::uint32_t colours[] = {0xc04040, 0x40c040, 0x4040c0, 0xc0c040,
                                            0x40c0c0, 0xc040c0, 0x808080, 0xe0a060};
    // At most 8 windows, one for each colour, so that no two pictures are alike.
    windows = std::min(windows, int(std::size(colours)));
    std::vector<std::string> command{bareSwitch};
    std::vector<Image> pictures;
    char name[8];
    for (int i = 0; i < windows; ++i) {
        std::snprintf(name, sizeof name, "%06x", colours[i]);
        command.push_back(name);
        pictures.push_back(filled(bench.window.width, bench.window.height, colours[i]));
    }
    pid_t pid = -1;
    EndsOnLeaving guard(pid);
    // The sample is dropped; the call is needed for the start itself and for its wait until the
    // first window shows.
    measureStart(bench, command, pictures[0], pid);
    settle(bench);
    std::vector<Sample> samples;
    Step names{"change", {}};
    for (int i = 0; i < windows; ++i)
        names.fields.push_back("plain " + std::to_string(i));
    // Goes round the windows: with 3 of them the changes are 0 to 1, 1 to 2, 2 to 0. The third is
    // already a later showing, because window 0 was shown at the start, hence k < windows.
    for (int k = 1; k <= changes; ++k) {
        const double at = clickAt(bench, bench.window.x + bench.window.width / 2,
                                  bench.window.y + bench.window.height / 2);
        samples.push_back(change(bench, "change", names, std::size_t((k - 1) % windows),
                                 std::size_t(k % windows), k < windows, at,
                                 onWindow(bench, pictures[std::size_t(k % windows)])));
        settle(bench);
    }
    finish(bench, pid);
    return samples;
}

} // namespace onscreen
