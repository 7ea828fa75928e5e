/*
 * Loads a category's JSON object, merges new levels into it without duplicates, and writes it back
 * whole, so its other fields survive.
 */
#include "game/Generator/CategoryFile.h"

#include "game/Generator/Sorter.h"
#include "platform/base/Format.h"

namespace kw::game {
namespace {

// A list at the top level is refused by its length, and so is a "levels" table with keys beyond
// its list part; an object without "levels" passes as empty.
bool isCategoryObject(const Value& object) {
    const Value levels = object["levels"];
    const bool isList = levels.isTable() && std::ssize(levels.entries()) == levels.length();
    return object.length() == 0 && (isList || levels.isNothing());
}

}  // namespace

CategoryFile::CategoryFile(std::string name, GeneratorReport& report) : name_(std::move(name)) {
    const JsonFile file = readJsonFile(name_);
    if (file.isMissing) return;
    if (!file.table.isTable()) {
        report.fail(file.error);
    } else if (!isCategoryObject(file.table)) {
        report.fail(format("Cannot read '%s': not a category file.", name_));
    } else {
        object_ = file.table;
        levels_ = object_["levels"].items();
    }
}

std::optional<std::string> CategoryFile::add(const std::string& category,
                                             const std::vector<Value>& levels) {
    for (const Value& level : levels) {
        // levels_ grows as the loop runs, so a level repeated within the batch is dropped too.
        if (!Sorter::isDuplicate(level, levels_)) levels_.push_back(level);
    }
    object_.set("category", category);
    object_.set("levels", Value::list(levels_));
    return writeJsonFile(name_, object_);
}

}  // namespace kw::game
