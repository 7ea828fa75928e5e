// Makes the game's level packs: make_levels <resources directory>. See docs/levels.md.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/GeneratorActions.h"
#include "game/Generator/Sorter.h"
#include "platform/base/Console.h"

namespace kw::game {
namespace {

/// Changing this changes every level, under the stars and best scores that players have saved.
constexpr std::uint64_t kSeed = 0x546f76616c6f;
/// A stage that is not filled by then asks for lengths that its deals hardly ever have.
constexpr int kMaxDealsPerStage = 200'000;

/// Levels of one size, whose shortest solutions rise evenly from the first to the last.
struct Stage {
    int levels = 64;
    int numbers = kMaxNumbers;
    int firstMoves = 0;
    int lastMoves = 0;

    int movesOf(int index) const {
        const double progress = static_cast<double>(index) / std::max(levels - 1, 1);
        return static_cast<int>(std::lround(firstMoves + progress * (lastMoves - firstMoves)));
    }
};

struct PackRecipe {
    int suits = 0;
    std::vector<Stage> stages;
};

std::vector<PackRecipe> recipes() {
    return {
        {3,
         {{.levels = 3, .numbers = 4, .firstMoves = 6, .lastMoves = 10},
          {.levels = 4, .numbers = 5, .firstMoves = 11, .lastMoves = 16},
          {.levels = 57, .firstMoves = 17, .lastMoves = 36}}},
        {4, {{.firstMoves = 26, .lastMoves = 47}}},
        {5, {{.firstMoves = 36, .lastMoves = 53}}},
        {6, {{.firstMoves = 45, .lastMoves = 63}}},
        {5, {{.firstMoves = 50, .lastMoves = 66}}},
        {6, {{.firstMoves = 60, .lastMoves = 77}}},
        {7, {{.firstMoves = 55, .lastMoves = 83}}},
        {8, {{.firstMoves = 64, .lastMoves = 95}}},
    };
}

/// The sorter's category, with the easiest also taking the levels that are too short for it.
std::string categoryOf(const Level& level) {
    const std::vector<Sorter::Category> categories = Sorter::defaultCategories();
    for (const Sorter::Category& category : categories) {
        if (category.covers(level.minimumMovements)) return category.category;
    }
    return categories.front().category;
}

class PackMaker {
public:
    void make(int packNumber, const PackRecipe& recipe) {
        // A seed for each pack, so that a change to one recipe leaves the other packs as they are.
        random_.seed(kSeed + packNumber);
        const std::string levelsPath = format("Packs/Pack%02d", packNumber);
        const Value entries = Value::list();
        for (const Stage& stage : recipe.stages) {
            for (const Level& level : findLevels(levelsPath, recipe.suits, stage)) {
                const std::string filename =
                    format(kNumberedFileFormat, "Level", entries.length() + 1);
                require(GameConfiguration::writeToFile(level, concat(levelsPath, "/", filename)));
                entries.append(
                    Value::record({{"filename", filename}, {"category", categoryOf(level)}}));
            }
        }
        const Value pack = Value::record(
            {{"suits", recipe.suits}, {"levelsPath", levelsPath}, {"levels", entries}});
        require(writeJsonFile(levelsPath + ".json", pack));
    }

private:
    static void require(const std::optional<std::string>& error) {
        if (error) fail(*error);
    }

    /// Deals until every length that the stage wants has turned up; gives the levels shortest
    /// first.
    std::vector<Level> findLevels(std::string_view packName, int suits, const Stage& stage) {
        std::multiset<int> wanted;
        for (int index = 0; index < stage.levels; ++index) {
            wanted.insert(stage.movesOf(index));
        }
        const auto discs = GameConfiguration::firstDiscs(suits, stage.numbers);
        std::vector<Level> levels;
        for (int deals = 1; !wanted.empty(); ++deals) {
            check(deals <= kMaxDealsPerStage, "A stage asks for lengths that are too rare");
            auto level = makeLevel(GameConfiguration::newRandom(discs, random_));
            const auto match = level ? wanted.find(level->minimumMovements) : wanted.end();
            if (match == wanted.end() || !isFirstUse(level->deal)) continue;
            wanted.erase(match);
            levels.push_back(std::move(*level));
            showProgress(format("%s: %d of %d levels of %d suits by %d, from %d deals", packName,
                                levels.size(), stage.levels, suits, stage.numbers, deals),
                         wanted.empty());
        }
        std::stable_sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) {
            return a.minimumMovements < b.minimumMovements;
        });
        return levels;
    }

    bool isFirstUse(const Deal& deal) {
        return used_.emplace(deal.configuration.begin(), deal.configuration.end()).second;
    }

    static void showProgress(const std::string& line, bool isDone) {
        std::fputs(concat("\r", line, isDone ? "\n" : "").c_str(), stdout);
        std::fflush(stdout);
    }

    Random random_;
    std::set<std::multiset<Pile>> used_;
};

void makePacks(const std::string& resources) {
    // The generator writes into the documents directory, so the resources pose as that.
    const Files files({.documentsPath = resources, .isDurable = false});
    PackMaker maker;
    int packNumber = 0;
    for (const PackRecipe& recipe : recipes()) {
        maker.make(++packNumber, recipe);
    }
}

}  // namespace
}  // namespace kw::game

int main(int argc, char** argv) try {
    kw::check(argc == 2 && std::filesystem::is_directory(argv[1]),
              "Usage: make_levels <resources directory>");
    kw::game::makePacks(argv[1]);
    return 0;
} catch (const std::exception& error) {
    std::fputs(kw::concat(error.what(), "\n").c_str(), stderr);
    return 1;
}
