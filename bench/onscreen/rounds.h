#pragma once

// The measured runs: the program along its whole road, its start alone, and the floors
// (a bare window's start, a bare switch between plain windows), each seen from outside.
#include "display_probe.h"
#include "input.h"
#include "plan_file.h"
#include "process.h"
#include "watch.h"

#include <string>
#include <vector>

namespace onscreen {

struct Sample {
    std::string kind; // "start", "change" or "box"
    std::string from, to;
    bool first = false;
    Watched watched;
};

struct Bench {
    DisplayProbe& display;
    Input& input;
    Environment environment; // for the programs under test
    Rect window;             // where a maximized window shows its own pixels
    std::uint32_t desktop = 0;
    std::string failureShot;          // where a screenshot goes when a step fails
    std::string output = "/dev/null"; // where the programs' output goes
};

struct ProgramRound {
    std::vector<Sample> samples;
    long peakAllShownKb = -1; // VmHWM once every screen has been shown
    long peakEndKb = -1;      // VmHWM at the end of the road
};

// Where the window manager puts a maximized window's own pixels, learnt from a bare one.
Rect maximizedWindowArea(DisplayProbe& display, const Environment& environment,
                         const std::string& bareWindow);

// The start of a process until its window shows the picture; the process is left running.
Sample measureStart(Bench& bench, const std::vector<std::string>& command, const Image& picture,
                    pid_t& process);
Sample measureBareStart(Bench& bench, const std::string& bareWindow);
ProgramRound driveProgram(Bench& bench, const std::string& program, const Plan& plan);
std::vector<Sample> driveBareSwitch(Bench& bench, const std::string& bareSwitch, int windows,
                                    int changes);

} // namespace onscreen
