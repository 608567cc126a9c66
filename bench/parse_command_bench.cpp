// Cost of the full edition's hot calls, each measured beside a floor: the
// least work the call needs, done with the C library. A floor makes the same
// sequence of strcasecmp calls the dispatcher makes (command words in
// dispatch order, stopping at the match; for quotes and chirplets the empty
// check and then the category words in table order, stopping at the match)
// and then the one copy the call must make, as a memcpy of known length:
//   - quotes and chirplets: the chosen entry with its terminator, taking the
//     category's entries in turn (the call's picks spread over all of them);
//   - /xpltnick: no copy, but the stand-in's PlatformRegisterMessage and
//     PlatformSendMessage, since every send registers the message anew;
//   - PublishInfo: the name, the count and the twelve cells it writes.
// The floors draw no random number; "Draw/NextRandom" shows what one draw
// costs over the stand-in, so a gap can be told apart from the draw.
//
// After the run every call is printed as "ratio <name> x.xx" against its
// floor (least CPU time over the repetitions); the target is 1.5. The
// ratios are reported, never enforced. Every benchmark also carries
// "allocs", the heap allocations per iteration (0 expected).
#include <benchmark/benchmark.h>
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "bridge/host_interface.h"
#include "bridge/platform.h"
#include "chat/text_tables.h"
#include "tests/standin/platform_standin.h"
#include "tests/support/alloc_counter.h"

namespace {

constexpr double kRatioTarget = 1.5;

// The full edition's command words in the order the dispatcher tests them.
const char* const kCommandWords[] = {"/xparlanto", "/xpltversion", "/xcl", "/xq", "/xpltnick"};
constexpr int kQuoteWord = 3;
constexpr int kNicknameWord = 4;

// The stand-in counts every box, send and draw in plain ints; a batch that
// ran long enough to come near their limit starts over.
constexpr long kIterationsBeforeReset = 1L << 28;

void ResetIfLong(benchmark::State& state, long& iteration) {
    if (++iteration < kIterationsBeforeReset) return;
    state.PauseTiming();
    StandinReset();
    iteration = 0;
    state.ResumeTiming();
}

// Records the allocations made during the benchmark loop.
class AllocationsPerCall {
public:
    AllocationsPerCall() : before_(AllocationCount()) {}
    void Report(benchmark::State& state) const {
        state.counters["allocs"] = benchmark::Counter(
            static_cast<double>(AllocationCount() - before_), benchmark::Counter::kAvgIterations);
    }

private:
    long before_;
};

// ---------------------------------------------------------------------------
// The calls.

void Plugin(benchmark::State& state, const char* command, const char* argument,
            int32_t expected) {
    StandinReset();
    char result[kResultTextSize];
    int32_t answer = expected;
    long iteration = 0;
    AllocationsPerCall allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(command);
        benchmark::DoNotOptimize(argument);
        answer = ParseCommand(command, argument, 0, result);
        benchmark::DoNotOptimize(answer);
        benchmark::ClobberMemory();
        ResetIfLong(state, iteration);
    }
    allocations.Report(state);
    if (answer != expected) state.SkipWithError("ParseCommand gave an unexpected result");
    StandinReset();
}

void PluginPublish(benchmark::State& state) {
    static char name[kNameBufferSize];
    static PluginCommandTable record;
    std::memset(&record, 0xA5, sizeof record);
    AllocationsPerCall allocations;
    for (auto _ : state) {
        char* buffer = name;
        PluginCommandTable* table = &record;
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(PublishInfo(buffer, table, 0));
        benchmark::ClobberMemory();
    }
    allocations.Report(state);
}

void DrawNextRandom(benchmark::State& state) {
    StandinReset();
    long iteration = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NextRandom());
        ResetIfLong(state, iteration);
    }
    StandinReset();
}

// ---------------------------------------------------------------------------
// The floors.

int MatchCommand(const char* command) {
    int i = 0;
    while (i < 5 && strcasecmp(command, kCommandWords[i]) != 0) ++i;
    return i;
}

// The entries of one category with their sizes, taken in turn.
struct EntryCycle {
    const char* entries[16];
    std::size_t sizes[16];
    int count = 0;
    int next = 0;
    explicit EntryCycle(const TextCategory& category) {
        count = category.count < 16 ? category.count : 16;
        for (int i = 0; i < count; ++i) {
            entries[i] = category.entries[i];
            sizes[i] = std::strlen(entries[i]) + 1;
        }
    }
    void CopyNext(char* destination) {
        std::memcpy(destination, entries[next], sizes[next]);
        if (++next == count) next = 0;
    }
};

int IndexOfWord(const TextCategory* table, int categories, const char* word) {
    for (int i = 0; i < categories; ++i)
        if (std::strcmp(table[i].word, word) == 0) return i;
    return -1;
}

void FloorCategory(benchmark::State& state, const char* command, const char* argument) {
    int word = MatchCommand(command);
    const TextCategory* table = word == kQuoteWord ? QuoteTable : ChirpletTable;
    int categories = word == kQuoteWord ? kQuoteCategories : kChirpletCategories;
    int chosen = IndexOfWord(table, categories, argument);
    if (chosen < 0) {
        state.SkipWithError("argument is no category word");
        return;
    }
    EntryCycle cycle(table[chosen]);
    char result[kResultTextSize];
    AllocationsPerCall allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(command);
        benchmark::DoNotOptimize(argument);
        if (MatchCommand(command) == word && strcasecmp(argument, "") != 0) {
            int i = 0;
            while (i < categories && strcasecmp(argument, table[i].word) != 0) ++i;
            if (i < categories) cycle.CopyNext(result);
        }
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    allocations.Report(state);
}

void FloorNickname(benchmark::State& state, const char* command) {
    StandinReset();
    int next = 0;
    long iteration = 0;
    AllocationsPerCall allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(command);
        if (MatchCommand(command) == kNicknameWord) {
            unsigned message = PlatformRegisterMessage(kSetNameMessage);
            PlatformSendMessage(kBroadcastWindow, message,
                                reinterpret_cast<uintptr_t>(NicknameTable[next]), 0);
            if (++next == kNicknames) next = 0;
        }
        ResetIfLong(state, iteration);
    }
    allocations.Report(state);
    StandinReset();
}

void FloorNotOurs(benchmark::State& state, const char* command) {
    AllocationsPerCall allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(command);
        benchmark::DoNotOptimize(MatchCommand(command));
    }
    allocations.Report(state);
}

void FloorPublish(benchmark::State& state) {
    // The texts come from one published record, so the floor copies exactly
    // what PublishInfo writes.
    static PluginCommandTable published;
    static char publishedName[kNameBufferSize];
    std::memset(&published, 0, sizeof published);
    PublishInfo(publishedName, &published, 0);
    struct Cell {
        std::size_t offset;
        const char* text;
        std::size_t size;
    };
    std::vector<Cell> cells;
    auto add = [&cells](const char* cell) {
        std::size_t offset = static_cast<std::size_t>(cell - reinterpret_cast<char*>(&published));
        cells.push_back({offset, cell, std::strlen(cell) + 1});
    };
    for (int row = 0; row < published.count; ++row) {
        add(published.labels[row]);
        add(published.commands[row]);
        if (published.hints[row][0]) add(published.hints[row]);
    }
    if (cells.size() != 12) state.SkipWithError("the record does not hold twelve cells");
    const std::size_t nameSize = std::strlen(publishedName) + 1;

    static char name[kNameBufferSize];
    static PluginCommandTable record;
    std::memset(&record, 0xA5, sizeof record);
    AllocationsPerCall allocations;
    for (auto _ : state) {
        char* buffer = name;
        char* table = reinterpret_cast<char*>(&record);
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(table);
        std::memcpy(buffer, publishedName, nameSize);
        int32_t count = 5;
        std::memcpy(table, &count, sizeof count);
        for (const Cell& cell : cells) std::memcpy(table + cell.offset, cell.text, cell.size);
        benchmark::ClobberMemory();
    }
    allocations.Report(state);
}

// ---------------------------------------------------------------------------
// Every call directly beside its floor.

// The least time over the repetitions, the one the ratios are taken from.
double Least(const std::vector<double>& values) {
    double least = values.empty() ? 0 : values[0];
    for (double v : values) least = v < least ? v : least;
    return least;
}

void WithLeast(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("least", Least);
}

BENCHMARK_CAPTURE(Plugin, xq_violence, "/xq", "violence", 1)->Apply(WithLeast);
BENCHMARK_CAPTURE(FloorCategory, xq_violence, "/xq", "violence")->Name("Floor/xq_violence")->Apply(WithLeast);
BENCHMARK_CAPTURE(Plugin, xcl_lang, "/xcl", "lang", 1)->Apply(WithLeast);
BENCHMARK_CAPTURE(FloorCategory, xcl_lang, "/xcl", "lang")->Name("Floor/xcl_lang")->Apply(WithLeast);
BENCHMARK_CAPTURE(Plugin, xpltnick, "/xpltnick", "", 1)->Apply(WithLeast);
BENCHMARK_CAPTURE(FloorNickname, xpltnick, "/xpltnick")->Name("Floor/xpltnick")->Apply(WithLeast);
BENCHMARK_CAPTURE(Plugin, not_ours, "/away", "", 0)->Apply(WithLeast);
BENCHMARK_CAPTURE(FloorNotOurs, not_ours, "/away")->Name("Floor/not_ours")->Apply(WithLeast);
BENCHMARK(PluginPublish)->Name("Plugin/publish_info")->Apply(WithLeast);
BENCHMARK(FloorPublish)->Name("Floor/publish_info")->Apply(WithLeast);
BENCHMARK(DrawNextRandom)->Name("Draw/NextRandom")->Apply(WithLeast);

// ---------------------------------------------------------------------------
// The console report, and the ratios once every benchmark has run.

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Each repetition, or only the aggregates when the individual runs
        // are not reported: then "least" gives the time and "mean" tells
        // whether any repetition allocated.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool each = run.run_type == Run::RT_Iteration;
            bool least = !each && run.aggregate_name == "least";
            bool mean = !each && run.aggregate_name == "mean";
            Seen& seen = seen_[run.run_name.function_name];  // e.g. "Plugin/xq_violence"
            if (each || least) {
                double seconds =
                    run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                if (seconds < seen.best) seen.best = seconds;
            }
            auto allocs = run.counters.find("allocs");
            if ((each || mean) && allocs != run.counters.end() && allocs->second.value > seen.allocs)
                seen.allocs = allocs->second.value;
        }
    }

    void PrintRatios() const {
        const double draw = Best("Draw/NextRandom");
        std::printf("\nratios against the floor (target %.2f; reported, not enforced):\n",
                    kRatioTarget);
        for (const auto& entry : seen_) {
            const std::string& name = entry.first;
            if (name.rfind("Plugin/", 0) != 0) continue;
            std::string call = name.substr(7);
            double floor = Best("Floor/" + call);
            if (floor <= 0 || floor == kNone) {
                std::printf("ratio %-12s (no floor measured)\n", call.c_str());
                continue;
            }
            double took = entry.second.best;
            std::printf("ratio %-12s %5.2f  call %8.2f ns  floor %8.2f ns  allocs/call %g  %s",
                        call.c_str(), took / floor, took * 1e9, floor * 1e9, entry.second.allocs,
                        took / floor <= kRatioTarget ? "within target" : "OVER target");
            if (draw != kNone && (call == "xq_violence" || call == "xcl_lang" || call == "xpltnick"))
                std::printf("  (floor plus one draw: %.2f)", took / (floor + draw));
            std::printf("\n");
        }
        if (draw != kNone) std::printf("one draw over the stand-in: %.2f ns\n", draw * 1e9);
    }

private:
    static constexpr double kNone = std::numeric_limits<double>::max();
    struct Seen {
        double best = kNone;
        double allocs = 0;
    };
    double Best(const std::string& name) const {
        auto found = seen_.find(name);
        return found == seen_.end() ? kNone : found->second.best;
    }
    std::map<std::string, Seen> seen_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
