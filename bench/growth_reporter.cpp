/*
 * Passes benchmark results on to another reporter and adds a table of how each case's time grows
 * with the part count. AtGrowthSizes gives a benchmark its sizes, ReportRuns files the times by
 * case and size, and Finalize, which comes after the last run, prints their medians.
 */
#include "growth_reporter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace kastrell {
namespace {

// Kept in ascending order, as the growth is the last over the first. The table's header spells out
// the same numbers and must change with them.
constexpr std::array sizes{1000, 5000, 20000};

/// The part count at the head of `args`, and the case's name without it.
std::optional<std::pair<int, std::string>> SizedCase(const benchmark::BenchmarkName& name) {
  const std::string_view args = name.args;
  const std::string_view head = args.substr(0, args.find('/'));
  const auto size =
      std::ranges::find_if(sizes, [&](int each) { return head == fmt::format("{}", each); });
  if (size == sizes.end()) return std::nullopt;
  // Arguments "5000/3" of a case X give 5000 and "X/3", so that the sizes of one case share a row.
  return std::pair{*size, name.function_name + std::string(args.substr(head.size()))};
}

// Takes a copy, as nth_element reorders it. Needs at least one value; of an even count it gives
// the upper middle one, 3 for {4, 1, 3, 2}.
double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

void AtGrowthSizes(benchmark::internal::Benchmark* benchmark) {
  for (const int size : sizes) benchmark->Arg(size);
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

void GrowthReporter::ReportRuns(const std::vector<Run>& runs) {
  shown.ReportRuns(runs);
  for (const Run& run : runs) {
    const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // Drops means, deviations and failed runs, and anything without iterations to divide by.
    if ((run.run_type == Run::RT_Aggregate && !isMedian) || run.error_occurred ||
        run.iterations == 0) {
      continue;
    }
    if (const auto sized = SizedCase(run.run_name)) {
      auto& found = times[sized->second][sized->first];
      // Only the median of the repetitions is reported when it is asked for alone.
      if (isMedian) found.clear();
      // Seconds for one iteration; the table turns them into milliseconds.
      found.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }
}

void GrowthReporter::Finalize() {
  shown.Finalize();
  // Other formats are read by programs, which a table would confuse.
  if (times.empty() || !dynamic_cast<benchmark::ConsoleReporter*>(&shown)) return;
  std::ostream& out = shown.GetOutputStream();
  out << fmt::format("\nGrowth with the build, in milliseconds (median of the repetitions):\n");
  out << fmt::format("{:<40}{:>12}{:>12}{:>12}{:>10}\n", "case", "1000", "5000", "20000", "growth");
  for (const auto& [name, bySize] : times) {
    std::string row = fmt::format("{:<40}", name);
    for (const int size : sizes) {
      const auto found = bySize.find(size);
      row += found == bySize.end() ? fmt::format("{:>12}", "-")
                                   : fmt::format("{:>12.3f}", 1000 * Median(found->second));
    }
    // Needs both ends. From 2 ms to 40 ms is 20.0x, which is growth in step with the parts.
    if (bySize.contains(sizes.front()) && bySize.contains(sizes.back())) {
      row += fmt::format("{:>9.1f}x",
                         Median(bySize.at(sizes.back())) / Median(bySize.at(sizes.front())));
    }
    out << row << '\n';
  }
}

}  // namespace kastrell
