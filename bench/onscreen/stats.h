/*
 * Takes the samples by value, sorts that copy once and reads the summary from it; an empty set
 * gives zeros throughout.
 */
#pragma once

// Medians, 90th percentiles and maxima over samples, for the benchmark's tables.
#include <algorithm>
#include <cmath>
#include <vector>

namespace onscreen {

struct Summary {
    int count = 0;
    double median = 0;
    double p90 = 0;
    double max = 0;
};

// Expects ascending input and interpolates between neighbours: with four samples and q = 0.9, at
// is 2.7, giving sorted[2] plus 70% of the gap to sorted[3].
inline double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty())
        return 0;
    const double at = q * double(sorted.size() - 1);
    const auto low = std::size_t(std::floor(at));
    const auto high = std::size_t(std::ceil(at));
    return sorted[low] + (sorted[high] - sorted[low]) * (at - double(low));
}

inline Summary summarize(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty())
        return {};
    return {int(samples.size()), quantile(samples, 0.5), quantile(samples, 0.9), samples.back()};
}

} // namespace onscreen
