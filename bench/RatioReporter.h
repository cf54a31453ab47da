#pragma once
// A console reporter that also remembers each benchmark's time, so that a benchmark's main can print
// ratios between benchmarks of the same run after the usual table, and its counters. With repetitions
// the median stands for the benchmark, named as registered with its arguments ("Handler/list:0").
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")) {
                const std::string key =
                    r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
                times[key] = r.GetAdjustedRealTime();
                for (const auto& [name, counter] : r.counters)
                    counters[key + "|" + name] = counter.value;
            }
    }
    // The time of the named benchmark, or 0 when it did not run.
    double Time(const std::string& name) const {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    // The named counter of the named benchmark, or 0.
    double Counter(const std::string& benchmark, const std::string& counter) const {
        const auto it = counters.find(benchmark + "|" + counter);
        return it == counters.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times;
    std::map<std::string, double> counters;
};
