/*
 * Turns a list of samples into the figures of one table row: summarize sorts its own copy, takes
 * the ends as minimum and maximum and asks quantile for the rest. An empty list gives zeros.
 */
#pragma once

// Small figures over a list of samples, for the benchmark's tables.
#include <QList>
#include <QString>
#include <algorithm>
#include <cmath>

namespace bench {

struct Summary {
    int count = 0;
    double min = 0;
    double median = 0;
    double max = 0;
    double p90 = 0;
};

// Expects ascending order and q from 0 to 1, and interpolates between neighbours: for 15 samples
// and q 0.9, at is 12.6, so the result lies 0.6 of the way from sorted[12] to sorted[13].
inline double quantile(QList<double> sorted, double q) {
    if (sorted.isEmpty())
        return 0;
    const double at = q * double(sorted.size() - 1);
    const auto low = qsizetype(std::floor(at));
    const auto high = qsizetype(std::ceil(at));
    return sorted[low] + (sorted[high] - sorted[low]) * (at - double(low));
}

inline Summary summarize(QList<double> samples) {
    std::sort(samples.begin(), samples.end());
    Summary s;
    s.count = int(samples.size());
    if (samples.isEmpty())
        return s;
    s.min = samples.first();
    s.max = samples.last();
    s.median = quantile(samples, 0.5);
    s.p90 = quantile(samples, 0.9);
    return s;
}

inline QString fixed(double value, int decimals = 2) {
    return QString::number(value, 'f', decimals);
}

} // namespace bench
