#pragma once

// The tables of one benchmark run: start, screen changes with their blanks, verdict
// boxes, each change of the road, where the time goes, and memory.
#include "rounds.h"

#include <string>

namespace onscreen {

struct Results {
    std::vector<Sample> programStarts, bareStarts;
    std::vector<Sample> program; // changes and boxes of every round
    std::vector<Sample> bareSwitch;
    std::vector<long> peakAllShownKb, peakEndKb;
};

std::string report(const Results& results, const std::string& heading);
// Every sample with its times on the steady clock (ms), which the program's own clock
// shares: kind, from, to, first|later, click, blank from, blank to, final, then the
// frames mapped (+) and unmapped (-).
std::string trace(const Results& results);

} // namespace onscreen
