/*
 * Turns samples into text: one function builds the tables with their targets, the other lists the
 * raw times. Timings go through a filter that selects samples and a picker that takes one number
 * from each, and summarize reduces those to count, median, p90 and max. The program's figures are
 * set beside those of bare windows, which serve as the floor. A picked time of -1 stands for an
 * event that was not seen, and the table of where the time goes leaves such samples out.
 */
#include "report.h"

#include "stats.h"

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <map>

namespace onscreen {

namespace {

constexpr double StartRatioTarget = 1.2;
constexpr double ChangeRatioTarget = 1.2;
constexpr double BlankExcessTargetMs = 1.0;
constexpr double BoxTargetMs = 16.7;
constexpr double MemoryTargetMb = 100;

// Cuts a result at 511 bytes, as vsnprintf keeps one byte of the buffer for the terminator.
std::string format(const char* pattern, ...) {
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

using Pick = std::function<double(const Sample&)>;
using Keep = std::function<bool(const Sample&)>;

// pick is called only on samples that keep accepted, so it need not handle the others.
std::vector<double> values(const std::vector<Sample>& samples, const Keep& keep, const Pick& pick) {
    std::vector<double> result;
    for (const Sample& sample : samples)
        if (keep(sample))
            result.push_back(pick(sample));
    return result;
}

Summary of(const std::vector<Sample>& samples, const Keep& keep, const Pick& pick) {
    return summarize(values(samples, keep, pick));
}

double finalMs(const Sample& s) {
    return s.watched.finalMs();
}
double blankMs(const Sample& s) {
    return s.watched.blankMs();
}
// The window manager's part: the screen left has its frame unmapped, the next one mapped.
double unmappedMs(const Sample& s) {
    // The first unmapping counts and later ones are ignored.
    for (const FrameEvent& e : s.watched.frames)
        if (!e.mapped)
            return e.at - s.watched.from;
    return -1;
}
// The last mapping counts, unlike the unmapping above: with frames mapped 12 and 30 ms into the
// watch, it gives 30.
double mappedMs(const Sample& s) {
    double last = -1;
    for (const FrameEvent& e : s.watched.frames)
        if (e.mapped)
            last = e.at - s.watched.from;
    return last;
}
// The missing blank is tested first, as the subtraction would turn it into a large negative
// number; a blank from 1012.5 in a watch from 1000 gives 12.5.
double blankStartMs(const Sample& s) {
    return s.watched.blankFrom < 0 ? -1 : s.watched.blankFrom - s.watched.from;
}

// Box samples never pass, as their kind is "box", so their times stay out of the screen change
// figures.
Keep changes(bool first) {
    return [first](const Sample& s) { return s.kind == "change" && s.first == first; };
}
Keep always() {
    return [](const Sample&) { return true; };
}

// Both forms are 29 characters wide (5 + 7 + 7 + 7 and three spaces) for numbers that fit, so a
// row without samples keeps its columns under the %-29s headings below.
std::string cells(const Summary& s) {
    if (s.count == 0)
        return format("%5s %7s %7s %7s", "", "", "", "");
    return format("%5d %7.2f %7.2f %7.2f", s.count, s.median, s.p90, s.max);
}

// Screen names are Cyrillic: padded by characters, not bytes.
std::string padded(const std::string& text, std::size_t width) {
    // A UTF-8 continuation byte has 10 as its top bits and is not counted: "Да" is 4 bytes but 2
    // characters, so a width of 26 adds 24 spaces. Longer text is left whole.
    std::size_t characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xc0) != 0x80;
    return text + std::string(characters < width ? width - characters : 0, ' ');
}

std::string verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace

std::string report(const Results& r, const std::string& heading) {
    std::string out = heading + "\n";
    auto add = [&out](const std::string& line) { out += line + "\n"; };

    add("");
    add("Start: the process started to the first screenshot showing its window's pixels, ms");
    add("  (a bare maximized Qt window of one colour is the floor; mapped = the window manager");
    add("  mapped the window's frame)");
    add(format("  %-22s %5s %7s %7s %7s   %s", "", "n", "median", "p90", "max", "mapped, median"));
    const Summary quizStart = of(r.programStarts, always(), finalMs);
    const Summary bareStart = of(r.bareStarts, always(), finalMs);
    add(format("  %-22s %s   %7.2f", "program (its title)", cells(quizStart).c_str(),
               of(r.programStarts, always(), mappedMs).median));
    add(format("  %-22s %s   %7.2f", "bare window", cells(bareStart).c_str(),
               of(r.bareStarts, always(), mappedMs).median));
    // Medians keep one slow start from deciding the result: 230 ms against a bare 200 ms gives
    // 1.15, which meets the target.
    const double startRatio = quizStart.median / bareStart.median;
    add(format("  ratio of the medians %.2f (target <= %.1f: %s)", startRatio, StartRatioTarget,
               verdict(startRatio <= StartRatioTarget).c_str()));

    add("");
    add("Screen changes: a real click to the first screenshot showing the next screen's final");
    add("pixels, ms; blank = time the window's place shows the bare desktop (neither screen).");
    add("The floor is a bare Qt program that hides one maximized plain window, then shows the");
    add("next; for task screens the click is the verdict box's OK.");
    add(format("  %-27s %5s %7s %7s %7s | %7s %7s %7s | %s", "", "n", "median", "p90", "max",
               "blank", "p90", "max", "p90 ratio"));
    // Gathers the pooled comparison here and the one for each change further down; once false it
    // stays false, and it is printed after both.
    bool ratiosMet = true;
    for (bool first : {true, false}) {
        const Summary quiz = of(r.program, changes(first), finalMs);
        const Summary bare = of(r.bareSwitch, changes(first), finalMs);
        const Summary quizBlank = of(r.program, changes(first), blankMs);
        const Summary bareBlank = of(r.bareSwitch, changes(first), blankMs);
        const char* which = first ? "first showings" : "later showings";
        add(format("  %-27s %s | %7.2f %7.2f %7.2f | %.2f",
                   (std::string("program, ") + which).c_str(), cells(quiz).c_str(),
                   quizBlank.median, quizBlank.p90, quizBlank.max, quiz.p90 / bare.p90));
        add(format("  %-27s %s | %7.2f %7.2f %7.2f |",
                   (std::string("bare switch, ") + which).c_str(), cells(bare).c_str(),
                   bareBlank.median, bareBlank.p90, bareBlank.max));
        // The limit is the floor's p90 scaled, so a bare p90 of 50 ms allows 60 ms.
        ratiosMet = ratiosMet && quiz.p90 <= ChangeRatioTarget * bare.p90;
    }
    // A difference and not a ratio: medians of 14.2 and 13.5 ms give +0.70. It is negative when
    // the program's blank is the shorter one, which meets the target; first and later showings
    // must both meet it.
    const double blankExcess = of(r.program, changes(true), blankMs).median -
                               of(r.bareSwitch, changes(true), blankMs).median;
    const double blankExcessLater = of(r.program, changes(false), blankMs).median -
                                    of(r.bareSwitch, changes(false), blankMs).median;
    add(format(
        "  blank over the floor's, medians: first %+.2f ms, later %+.2f ms (target <= +%.0f ms: "
        "%s)",
        blankExcess, blankExcessLater, BlankExcessTargetMs,
        verdict(blankExcess <= BlankExcessTargetMs && blankExcessLater <= BlankExcessTargetMs)
            .c_str()));

    add("");
    add("Where a change's time goes, medians in ms from the click: the screen left disappears");
    add("(its frame unmapped; the desktop first seen), the next frame is mapped, final pixels");
    add(format("  %-24s %9s %9s %9s %9s", "", "unmapped", "desktop", "mapped", "final"));
    for (bool first : {true, false}) {
        for (const auto* samples : {&r.program, &r.bareSwitch}) {
            const std::string name = std::string(samples == &r.program ? "program, " : "bare, ") +
                                     (first ? "first" : "later");
            // Samples without the event, marked by a negative time, are left out for that column
            // alone, so the medians of one row may come from different samples and need not add
            // up.
            auto median = [&](const Pick& pick) {
                return of(
                           *samples,
                           [&](const Sample& s) { return changes(first)(s) && pick(s) >= 0; }, pick)
                    .median;
            };
            add(format("  %-24s %9.2f %9.2f %9.2f %9.2f", name.c_str(), median(unmappedMs),
                       median(blankStartMs), median(mappedMs), median(finalMs)));
        }
    }

    add("");
    add("Verdict boxes: a real click on the task's button to the box's final pixels, ms");
    const Keep boxes = [](const Sample& s) { return s.kind == "box"; };
    const Summary box = of(r.program, boxes, finalMs);
    add(format("  %-24s %5s %7s %7s %7s", "", "n", "median", "p90", "max"));
    // Judged by the max, so a single box over the target misses it however good the median is.
    add(format("  %-24s %s   (target each <= %.1f ms: %s)", "all boxes", cells(box).c_str(),
               BoxTargetMs, verdict(box.max <= BoxTargetMs).c_str()));

    add("");
    add("Each change of the road against the floor's p90 of the same kind (target p90 ratio <= "
        "1.2)");
    add(format("  %s | %-29s %5s | %-29s %5s | %s", padded("change", 26).c_str(),
               "first: n median p90 max", "ratio", "later: n median p90 max", "ratio",
               "blank med"));
    // The map sorts its keys, so this list keeps the order in which the changes first occur on the
    // road.
    std::vector<std::string> order;
    std::map<std::string, std::vector<Sample>> byChange;
    for (const Sample& s : r.program) {
        const std::string key = (s.kind == "box" ? "box on " + s.from : s.from + " → " + s.to);
        if (!byChange.count(key))
            order.push_back(key);
        byChange[key].push_back(s);
    }
    const double floorFirst = of(r.bareSwitch, changes(true), finalMs).p90;
    const double floorLater = of(r.bareSwitch, changes(false), finalMs).p90;
    for (const std::string& key : order) {
        const auto& samples = byChange[key];
        const bool isBox = samples.front().kind == "box";
        auto kept = [isBox](bool first) {
            return [first, isBox](const Sample& s) {
                return s.first == first && (s.kind == "box") == isBox;
            };
        };
        const Summary f = of(samples, kept(true), finalMs);
        const Summary l = of(samples, kept(false), finalMs);
        // Blank when there are no samples, and for boxes, since the floor is made of screen
        // changes; the five spaces match the width of %5.2f.
        auto ratio = [&](const Summary& s, double floor) {
            return s.count == 0 || isBox ? std::string(5, ' ') : format("%5.2f", s.p90 / floor);
        };
        // Here each change is held to the limit by itself, as one slow change could hide in the
        // pooled p90 above. Boxes have their own target.
        if (!isBox)
            ratiosMet = ratiosMet && f.p90 <= ChangeRatioTarget * floorFirst &&
                        l.p90 <= ChangeRatioTarget * floorLater;
        add(format("  %s | %s %s | %s %s | %7.2f", padded(key, 26).c_str(), cells(f).c_str(),
                   ratio(f, floorFirst).c_str(), cells(l).c_str(), ratio(l, floorLater).c_str(),
                   of(samples, always(), blankMs).median));
    }
    add(format("  every change's p90 within %.1f times the floor's: %s", ChangeRatioTarget,
               verdict(ratiosMet).c_str()));

    add("");
    // The readings are in kB: 102400 becomes 100.0 MB, which just meets the target. The verdict
    // rests on the peak once all screens were shown; the one at the end of the road is only
    // printed.
    std::vector<double> allShown, atEnd;
    for (long kb : r.peakAllShownKb)
        allShown.push_back(double(kb) / 1024);
    for (long kb : r.peakEndKb)
        atEnd.push_back(double(kb) / 1024);
    const Summary peak = summarize(allShown);
    add("Memory: the program's peak (VmHWM) once all 22 screens have been shown, MB");
    add(format("  %d runs: median %.1f, max %.1f (at the end of the road: max %.1f); target <= "
               "%.0f MB: %s",
               peak.count, peak.median, peak.max, summarize(atEnd).max, MemoryTargetMb,
               verdict(peak.max <= MemoryTargetMb).c_str()));
    return out;
}

// Times are written as they were read, not relative to the click, so that they can be set against
// other times from the same clock. The frames come last because their number varies from line to
// line.
std::string trace(const Results& r) {
    std::string out;
    for (const auto* samples : {&r.programStarts, &r.bareStarts, &r.program, &r.bareSwitch}) {
        for (const Sample& s : *samples) {
            const Watched& w = s.watched;
            out += format("%s\t%s\t%s\t%s\t%.3f\t%.3f\t%.3f\t%.3f", s.kind.c_str(), s.from.c_str(),
                          s.to.c_str(), s.first ? "first" : "later", w.from, w.blankFrom, w.blankTo,
                          w.final);
            for (const FrameEvent& e : w.frames)
                out += format("\t%c%.3f", e.mapped ? '+' : '-', e.at);
            out += "\n";
        }
    }
    return out;
}

} // namespace onscreen
