/*
 * Carries out the generator form's commands: making a series of levels, sorting levels into
 * difficulty files, stepping through a stored solution and checking stored lengths against a new
 * solve. The form's text is first turned into numbers and a file name, with problems gathered in a
 * GeneratorReport that is tested before levels are made or stored. Making and checking both solve
 * through solveFully, so they search with the same movement limit.
 */
#include "game/Generator/GeneratorActions.h"

#include <algorithm>

#include "game/Generator/CategoryFile.h"
#include "game/Generator/ConfigurationGenerator.h"
#include "game/Generator/Solver.h"
#include "game/Generator/Sorter.h"
#include "platform/base/Console.h"

namespace kw::game {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
/// Keeps a slip of the finger from starting a series without end.
constexpr int kLargestBoxNumber = 99999;

constexpr std::string_view kPackFileFormat = "LevelsPacks/%sPack.json";
constexpr std::string_view kConsolidatedFileFormat = "LevelsConsolidated/%sLevels.json";
constexpr std::string_view kCheckFileFormat = "Test/Stacks6_Random_%02d.json";
constexpr int kCheckFileCount = 20;

/// What SORT knows of each of the sorter's default categories, in their order.
constexpr struct {
    std::string_view fileStem;
    std::string_view label;
    std::string GeneratorForm::*amount;
} kDifficulties[] = {{"Easy", "EASY", &GeneratorForm::easy},
                     {"Medium", "MEDIUM", &GeneratorForm::medium},
                     {"Hard", "HARD", &GeneratorForm::hard}};

// For " a b " the first and last characters kept are at 1 and 3, so the length is 3 - 1 + 1 = 3.
// Blank text has to leave early, as there is no first position to cut from.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Both ends count: 0 and 99999 pass, while -1 and 100000 are absent like text that is no integer.
std::optional<int> boxNumber(const std::string& text) {
    const auto number = Value(textToNumber(text)).integer();
    return number && *number >= 0 && *number <= kLargestBoxNumber ? number : std::nullopt;
}

std::string notANumber(std::string_view label) {
    return format("%s must be a whole number from 0 to %d.", label, kLargestBoxNumber);
}

int readRequiredNumber(std::string_view label, const std::string& text, GeneratorReport& report) {
    const auto number = boxNumber(text);
    if (!number) report.fail(notANumber(label));
    // The 0 just lets the other boxes be read; callers must look at the report before they use it.
    return number.value_or(0);
}

int readAmount(std::string_view label, const std::string& text, GeneratorReport& report) {
    const auto number = boxNumber(text);
    // An empty box quietly means 0, while other text that is no number also gives 0 but adds a
    // warning.
    if (!number && !trimmed(text).empty()) report.warn(notANumber(label) + " Taking 0.");
    return number.value_or(0);
}

std::string readFilename(const GeneratorForm& form, GeneratorReport& report) {
    std::string filename = trimmed(form.filename);
    if (!Files::isSafeName(filename)) {
        report.fail("FILENAME must stay inside the documents directory: no leading '/', no '..'.");
    }
    return filename;
}

struct Series {
    std::string filename;
    int from = 0;
    int to = 0;
};

Series readSeries(const GeneratorForm& form, GeneratorReport& report) {
    return {.filename = readFilename(form, report),
            .from = readRequiredNumber("FROM", form.from, report),
            .to = readRequiredNumber("TO", form.to, report)};
}

std::optional<FinalState> solveFully(const Deal& deal) {
    return Solver({.gameConfiguration = deal, .maxMovements = kGeneratorMaxMovements}).solve(true);
}

void createLevel(const Deal& deal, const std::string& filename, GeneratorReport& report) {
    print("SOLVING...");
    const auto level = makeLevel(deal);
    print("SOLVED");
    // An unsolved deal is not a failure: nothing is written for its number and the series goes on.
    if (!level) return print("NO SOLUTION...");

    print(level->solution.size());
    print("SAVING...");
    if (const auto error = GameConfiguration::writeToFile(*level, filename)) {
        return report.fail(*error);
    }
    print("SAVED");
}

struct CategoryFiles {
    std::string category;
    CategoryFile pack;
    CategoryFile consolidated;
};

std::optional<std::string> storeTaken(std::vector<CategoryFiles>& targets,
                                      Sorter::TakenLevels taken) {
    for (auto& [category, pack, consolidated] : targets) {
        // The pack comes first: once consolidated, a level is a duplicate to every later run.
        if (auto error = pack.add(category, taken[category])) return error;
        if (auto error = consolidated.add(category, taken[category])) return error;
    }
    return std::nullopt;
}

bool isStoredLengthConfirmed(const std::string& filename) {
    print("SOLVING: ", filename);
    const LevelResult stored = GameConfiguration::readFromFile(filename);
    if (!stored.level) {
        print(stored.error);
        return false;
    }
    const auto solved = solveFully(stored.level->deal);
    // Without a solution the length counts as 0, so a stored 12 is reported as differing.
    const int found = solved ? solved->movements : 0;
    print(stored.level->minimumMovements, " ", found);
    return found == stored.level->minimumMovements;
}

}  // namespace

std::optional<Level> makeLevel(const Deal& deal) {
    auto solved = solveFully(deal);
    // A deal solved in no move or in one is turned down just like a deal without a solution.
    if (!solved || solved->movements <= 1) return std::nullopt;
    return Level{deal, solved->movements, std::move(solved->solution)};
}

GeneratorReport createLevels(const GeneratorForm& form, Random& random) {
    GeneratorReport report;
    const Series series = readSeries(form, report);
    // A larger suit count is lowered to the limit without a message, unlike text that is no
    // number.
    const int suits = std::min(readRequiredNumber("SUITS", form.suits, report), kMaxSuits);
    // Both ends are included: 3 to 5 makes three attempts, and 5 to 3 makes none without failing.
    for (int number = series.from; number <= series.to && report.succeeded; ++number) {
        createLevel(GameConfiguration::newRandom(GameConfiguration::firstDiscs(suits), random),
                    format(kNumberedFileFormat, series.filename, number), report);
    }
    return report;
}

GeneratorReport sortLevels(const GeneratorForm& form) {
    GeneratorReport report;
    const Series series = readSeries(form, report);
    Sorter::Params params{.filename = series.filename, .from = series.from, .to = series.to};

    std::vector<CategoryFiles> targets;
    for (const auto& difficulty : kDifficulties) {
        // The target count before the push is this row's position, which pairs row 0 with category
        // 0; both lists must keep the same order.
        Sorter::Category& category = params.categories[targets.size()];
        targets.push_back({category.category,
                           {format(kPackFileFormat, difficulty.fileStem), report},
                           {format(kConsolidatedFileFormat, difficulty.fileStem), report}});
        category.currentConfigurations = targets.back().consolidated.levels();
        category.amount = readAmount(difficulty.label, form.*difficulty.amount, report);
    }
    // A category file that could not be read must not be written over, so this return has to come
    // before any storing.
    if (!report.succeeded) return report;

    // The callback borrows targets, so it must not be called after this function returns.
    params.store = [&](const Sorter::TakenLevels& taken) { return storeTaken(targets, taken); };
    Sorter::sortConfigurationsFromFiles(params, report);
    return report;
}

bool SolutionStepper::step() {
    if (remaining_.empty()) return false;
    // Moves are taken from the back, so the list has to hold the last move first.
    model_.move(remaining_.back().origin, remaining_.back().destination);
    remaining_.pop_back();
    return true;
}

std::optional<SolutionStepper> openSolution(const GeneratorForm& form, GeneratorReport& report) {
    const std::string filename = readFilename(form, report);
    if (!report.succeeded) return std::nullopt;
    LevelResult result = GameConfiguration::readFromFile(filename);
    if (result.level) return SolutionStepper(std::move(*result.level));
    report.fail(result.error);
    return std::nullopt;
}

double checkStoredSolutions() {
    int differing = 0;
    for (int number = 1; number <= kCheckFileCount; ++number) {
        if (!isStoredLengthConfirmed(format(kCheckFileFormat, number))) ++differing;
    }
    // The cast keeps the fraction: 3 differing of 20 give 0.15, where whole division would give 0.
    const double fraction = static_cast<double>(differing) / kCheckFileCount;
    print(fraction);
    return fraction;
}

}  // namespace kw::game
