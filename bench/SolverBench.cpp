/*
 * Times the solver on the levels that ship with the game, and stops if a level's stored minimum
 * differs from the one found. The levels are read and checked before the timer starts, so that
 * only the searches count. Each search adds its visited positions and held bytes to totals, from
 * which the counters at the end are made.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/GeneratorActions.h"
#include "game/Generator/Solver.h"
#include "platform/base/Format.h"

namespace kw::game {
namespace {

// Goes from each pack file to the level files it names, joining levelsPath and filename with a
// slash. A level that cannot be read fails the check with its own error before its value is used.
std::vector<Level> readShippedLevels() {
    const Files shipped({.resourcePath = TOVALO_RESOURCES});
    std::vector<Level> levels;
    for (const std::string& name : shipped.list("Packs", Directory::Resource)) {
        const Value pack = readJsonFile("Packs/" + name, Directory::Resource).table;
        for (const Value& entry : pack["levels"].items()) {
            LevelResult result = GameConfiguration::readFromFile(
                concat(pack["levelsPath"].toString(), "/", entry["filename"].toString()),
                Directory::Resource);
            check(result.level.has_value(), result.error);
            levels.push_back(std::move(*result.level));
        }
    }
    // Without a level the loop would time nothing, and bytes / positions would divide zero by
    // zero.
    check(!levels.empty(), "There are no levels to solve");
    return levels;
}

/// Solves every level of the game on one core, and confirms each goal on the way.
void SolveShippedLevels(benchmark::State& state) {
    const std::vector<Level> levels = readShippedLevels();
    double positions = 0;
    double bytes = 0;
    std::size_t largestSearch = 0;
    for (auto _ : state) {
        for (const Level& level : levels) {
            // A new solver for each level keeps the counts of one search apart from those of the
            // next.
            Solver solver(
                {.gameConfiguration = level.deal, .maxMovements = kGeneratorMaxMovements});
            const auto solved = solver.solve(true);
            // Whether there is a solution is tested first, as its movements can be read only then.
            check(solved && solved->movements == level.minimumMovements,
                  "A goal is not the minimum");
            positions += solver.visitedCount();
            bytes += solver.bytesHeld();
            largestSearch = std::max(largestSearch, solver.visitedCount());
        }
    }
    // The library divides a rate by the measured time: 2,000,000 positions in 4 seconds are shown
    // as 500,000 a second.
    state.counters["positions"] = benchmark::Counter(positions, benchmark::Counter::kIsRate);
    // Both totals grow with each pass over the levels, so their ratio does not depend on the
    // number of passes.
    state.counters["bytes/position"] = bytes / positions;
    state.counters["largest search"] = largestSearch;
}
BENCHMARK(SolveShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kw::game
