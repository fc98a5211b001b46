#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace kastrell {

/// Runs a case at each part count that the growth is shown for, timed in milliseconds of real
/// time.
void AtGrowthSizes(benchmark::internal::Benchmark* benchmark);

/// Shows the runs as `--benchmark_format` asks and, in the console's format, ends with how each
/// case grows with the build: every case whose first argument is a part count of 1,000, 5,000 or
/// 20,000 (`Case/1000`, `Case/20000/…`) gets a row with its median time at each, and how many
/// times as long it took at 20,000 as at 1,000.
class GrowthReporter final : public benchmark::BenchmarkReporter {
 public:
  explicit GrowthReporter(benchmark::BenchmarkReporter& shown) : shown(shown) {}

  bool ReportContext(const Context& context) override { return shown.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  benchmark::BenchmarkReporter& shown;
  /// Seconds a time, of each repetition, by case and then by part count.
  std::map<std::string, std::map<int, std::vector<double>>> times;
};

}  // namespace kastrell
