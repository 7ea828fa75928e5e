/*
 * Converts an achievement's progress to and from the generic records used for saving. Reading
 * fills gaps with defaults and writing leaves out empty parts, so a short record reads back as the
 * same progress.
 */
#include "kwlibrary/achievements/Achievement.h"

namespace kw {

namespace {

ConditionsProgress readConditions(const Value& records) {
    ConditionsProgress progress;
    for (const auto& [event, record] : records.entries()) {
        // Events are keyed by text, whatever type the saved key has.
        progress[event.toString()] = {record["accumulatedValue"].number().value_or(0),
                                      record["completed"] == true};
    }
    return progress;
}

Value writeConditions(const ConditionsProgress& progress) {
    Value records = Value::record();
    for (const auto& [event, record] : progress) {
        records.set(event, Value::record({{"accumulatedValue", record.accumulatedValue},
                                          {"completed", record.completed}}));
    }
    return records;
}

}  // namespace

AchievementProgress AchievementProgress::fromValue(const Value& record) {
    AchievementProgress progress = {.open = record["open"] == true,
                                    .completed = record["completed"] == true,
                                    .conditions = readConditions(record["conditions"])};
    // A stage is known only by its place in the list, so the saved order must be kept.
    for (const Value& stage : record["sequentialConditions"].items()) {
        progress.sequentialConditions.push_back(readConditions(stage));
    }
    return progress;
}

Value AchievementProgress::toValue() const {
    Value record = Value::record({{"open", open}, {"completed", completed}});
    if (!conditions.empty()) record.set("conditions", writeConditions(conditions));
    const Value stages = Value::list();
    for (const ConditionsProgress& stage : sequentialConditions) {
        // Empty stages are written too, because skipping one would shift those after it. Progress
        // in the third stage alone still gives three entries.
        stages.append(writeConditions(stage));
    }
    if (stages.length() > 0) record.set("sequentialConditions", stages);
    return record;
}

}  // namespace kw
