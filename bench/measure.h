#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// By the clock on the wall.
double millisOf(const std::function<void()>& work);
double median(std::vector<double> samples);

enum class Clock { wall, cpu };
/// The median over several batches of the mean time of one call.
double typicalMillisOf(const std::function<void()>& work, Clock clock);

double residentMegabytes();
double peakResidentMegabytes();

/// Runs `work` in a child process and waits for it. A crash or an exception is reported, and counts as false.
bool succeedsInOwnProcess(const std::function<bool()>& work);
/// The median of what `measure` returns in a few child processes, one after the other.
double medianOfFreshProcesses(const std::function<double()>& measure);

/// Throws `std::runtime_error` if something that a figure relies on does not hold.
void require(bool holds, std::string_view what);

}  // namespace bench
