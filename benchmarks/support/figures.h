#pragma once

#include <functional>
#include <string_view>

/// Hands a figure to ./bench.
void report(std::string_view name, double value);

/// The real time that `work` takes.
double milliseconds_of(const std::function<void()>& work);

/// The median of what `measure` gives over several runs.
double median_of(int runs, const std::function<double()>& measure);

/// The median of `measured` over `baseline`. They take turns, so that a busy machine slows both alike.
double median_ratio(int runs, const std::function<double()>& measured, const std::function<double()>& baseline);

/// The memory that this process holds now.
double resident_mb();

/// The most memory that this process holds while `work` runs.
double peak_mb_during(const std::function<void()>& work);
