/*
 * Works in three stages, so that a failed write costs no input. `makePlan()` reads the series and
 * decides where each level goes without touching a file, `writeEverything()` makes the copies and
 * calls `store`, and `deleteInputs()` runs only if both succeeded. The plan carries the transfers
 * and the taken levels from stage to stage.
 */
#include "game/Generator/Sorter.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/Rules/Level.h"
#include "platform/base/Format.h"

namespace kw::game::Sorter {
namespace {

constexpr std::string_view kDuplicateFormat = "LevelsDuplicate/%s";
constexpr std::string_view kUsedFormat = "LevelsUsed/%s";

/// An input file that is to leave the series.
struct Transfer {
    std::string input;
    std::string copy;
    Value level;
};

struct Plan {
    TakenLevels taken;
    std::vector<Transfer> transfers;
};

std::string_view withoutFolders(std::string_view name) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

/// The record of a valid level, or nothing. Gaps in a series are normal and get no warning.
Value readInput(const std::string& name, GeneratorReport& report) {
    const JsonFile file = readJsonFile(name);
    if (file.isMissing) return {};
    const std::string error = file.table.isTable() ? parseLevel(file.table).error : file.error;
    if (error.empty()) return file.table;
    report.warn(format("Passing over '%s'. %s", name, error));
    return {};
}

// Duplicates are sought before the amount is checked, so a full category still gives them up. With
// an amount of 1 and three files of one category, the first two equal, the first is used, the
// second is a duplicate and the third stays where it is.
void planLevel(const std::string& name, const Value& level, Category& category, Plan& plan) {
    const auto transferTo = [&](std::string_view copyFormat) {
        plan.transfers.push_back({name, format(copyFormat, withoutFolders(name)), level});
    };
    if (isDuplicate(level, category.currentConfigurations)) return transferTo(kDuplicateFormat);

    // Looked up with `find`, since `[]` would leave an empty entry for a category that takes
    // nothing.
    const auto taken = plan.taken.find(category.category);
    if ((taken == plan.taken.end() ? 0 : std::ssize(taken->second)) >= category.amount) return;
    // Lets later files of the same run be recognised as duplicates of this one.
    category.currentConfigurations.push_back(level);
    plan.taken[category.category].push_back(level);
    transferTo(kUsedFormat);
}

Plan makePlan(Params& params, GeneratorReport& report) {
    Plan plan;
    // Wider than `to`, so that the last increment cannot overflow when `to` is the largest int.
    for (long long number = params.from; number <= params.to; ++number) {
        const std::string name = format(params.filenameformat, params.filename, number);
        const Value level = readInput(name, report);
        const auto moves = level["minimumMovements"].integer();
        // Also passes over the gaps and invalid files, for which `readInput()` gave an empty
        // value.
        if (!moves) continue;
        // The first category that covers the count wins, so the order matters if ranges overlap.
        // With the default ones a level of 15 moves fits none and its file stays.
        const auto category =
            std::find_if(params.categories.begin(), params.categories.end(),
                         [&](const Category& each) { return each.covers(*moves); });
        if (category != params.categories.end()) planLevel(name, level, *category, plan);
    }
    return plan;
}

std::optional<std::string> writeEverything(const Plan& plan, const Params& params) {
    // Stops at the first failure. Copies written before it remain, beside their inputs.
    for (const Transfer& transfer : plan.transfers) {
        if (auto error = writeJsonFile(transfer.copy, transfer.level)) return error;
    }
    return params.store ? params.store(plan.taken) : std::nullopt;
}

void deleteInputs(const Plan& plan, GeneratorReport& report) {
    for (const Transfer& transfer : plan.transfers) {
        if (transfer.input == transfer.copy)
            continue;  // The series lies in the copies' own folder.
        // A failure is reported and the loop goes on, so one stubborn file does not keep the
        // others.
        if (const auto error = files().remove(transfer.input, Directory::Documents)) {
            report.fail(format("Cannot delete '%s': %s.", transfer.input, error->reason));
        }
    }
}

}  // namespace

std::vector<Category> defaultCategories() {
    return {{.category = std::string(kCategoryEasy), .minMoves = 20, .maxMoves = 39},
            {.category = std::string(kCategoryMedium), .minMoves = 40, .maxMoves = 59},
            {.category = std::string(kCategoryHard), .minMoves = 60}};
}

TakenLevels sortConfigurationsFromFiles(Params& params, GeneratorReport& report) {
    Plan plan = makePlan(params, report);
    if (const auto error = writeEverything(plan, params)) {
        report.fail(concat(*error, " No input was deleted."));
        return {};
    }
    deleteInputs(plan, report);
    // A member of a local is not moved implicitly, so without `std::move` the whole map would be
    // copied.
    return std::move(plan.taken);
}

bool isDuplicate(const Value& level, const std::vector<Value>& levels) {
    const Value goal = level["minimumMovements"];
    const std::vector<Value> codes = level["configuration"].items();
    return std::any_of(levels.begin(), levels.end(), [&](const Value& other) {
        if (other["minimumMovements"] != goal) return false;
        const std::vector<Value> otherCodes = other["configuration"].items();
        // Compares the piles as a multiset: A, B, C matches C, A, B, but A, A, B does not match A,
        // B, B. Lists of different lengths never match.
        return std::is_permutation(codes.begin(), codes.end(), otherCodes.begin(),
                                   otherCodes.end());
    });
}

}  // namespace kw::game::Sorter
