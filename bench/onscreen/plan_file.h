#pragma once

// The road read from the plan that bench_onscreen_plan writes (plan.cpp tells its lines).
#include "pixels.h"

#include <map>
#include <string>
#include <vector>

namespace onscreen {

struct Step {
    std::string action;
    std::vector<std::string> fields;
    int number(std::size_t field) const { return std::stoi(fields.at(field)); }
};

struct Plan {
    std::vector<Step> steps;
    std::map<std::string, Image> pictures;
    const Image& picture(const std::string& name) const { return pictures.at(name); }
};

Plan readPlan(const std::string& folder);

} // namespace onscreen
