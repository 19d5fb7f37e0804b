/*
 * Reads a plan's tab-separated lines into steps, in file order, and loads each picture they name
 * once into a map keyed by name. A plan whose first step is not the start is refused with an
 * exception, so code that drives a plan can take its first picture from the front step.
 */
#include "plan_file.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace onscreen {

namespace {

// Which fields of each kind of line name a picture.
std::set<std::size_t> pictureFields(const std::string& action) {
    if (action == "start")
        return {0};
    if (action == "reveal")
        return {1};
    if (action == "change")
        return {5};
    if (action == "verdict")
        return {4, 9};
    return {};
}

} // namespace

Plan readPlan(const std::string& folder) {
    std::ifstream file(folder + "/plan.tsv");
    if (!file)
        throw std::runtime_error("no plan in " + folder);
    Plan plan;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty())
            continue;
        std::istringstream words(line);
        Step step;
        std::getline(words, step.action, '\t');
        // Positions count from 0 after the action, and an empty field between two tabs still takes
        // one.
        for (std::string field; std::getline(words, field, '\t');)
            step.fields.push_back(field);
        for (std::size_t field : pictureFields(step.action)) {
            const std::string& name = step.fields.at(field);
            if (!plan.pictures.count(name))
                plan.pictures[name] = readPicture(folder + "/" + name);
        }
        plan.steps.push_back(step);
    }
    if (plan.steps.empty() || plan.steps.front().action != "start")
        throw std::runtime_error("the plan in " + folder + " does not begin with the start");
    return plan;
}

} // namespace onscreen
