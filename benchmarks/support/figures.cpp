/*
 * Gives the benchmarks their measuring tools: printing a figure, timing work, taking medians, and
 * reading the memory of the process from Linux's /proc.
 */
#include "support/figures.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <malloc.h>

namespace {

double status_mb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    // `stod` skips the blanks and stops at the unit: "VmRSS:  204800 kB" gives 200.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    throw std::runtime_error("the kernel does not report " + key);
}

} // namespace

void report(std::string_view name, double value) {
    std::cout.precision(2);
    std::cout << "figure " << name << ' ' << std::fixed << value << std::endl;
}

double milliseconds_of(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median_of(int runs, const std::function<double()>& measure) {
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    // Seven runs take index 3 twice, four the mean of 1 and 2. `runs` must be at least 1.
    return (values[(runs - 1) / 2] + values[runs / 2]) / 2;
}

double median_ratio(int runs, const std::function<double()>& measured, const std::function<double()>& baseline) {
    return median_of(runs, [&] {
        // Each baseline runs right before its counterpart, so a slow spell tends to touch both.
        const double base = baseline();
        return measured() / base;
    });
}

double resident_mb() {
    // Hands free heap memory back to the kernel, which would otherwise count as resident.
    malloc_trim(0);
    return status_mb("VmRSS:");
}

double peak_mb_during(const std::function<void()>& work) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // forgets the earlier peak
    work();
    return status_mb("VmHWM:");
}
