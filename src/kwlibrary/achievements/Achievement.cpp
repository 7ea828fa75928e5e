#include "kwlibrary/achievements/Achievement.h"

#include "kwlibrary/core/Payload.h"

namespace kw {

namespace {

ConditionsProgress readConditions(const Value& records) {
    ConditionsProgress progress;
    for (const auto& [event, record] : records.entries()) {
        progress[event.toString()] = {record["accumulatedValue"].number().value_or(0),
                                      record["completed"] == true};
    }
    return progress;
}

Value writeConditions(const ConditionsProgress& progress) {
    const Value records = Value::record();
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
    for (const Value& stage : record["sequentialConditions"].items()) {
        progress.sequentialConditions.push_back(readConditions(stage));
    }
    return progress;
}

Value AchievementProgress::toValue() const {
    const Value record = Value::record({{"open", open}, {"completed", completed}});
    if (!conditions.empty()) record.set("conditions", writeConditions(conditions));
    const Value stages = Value::list();
    for (const ConditionsProgress& stage : sequentialConditions) {
        stages.append(writeConditions(stage));
    }
    if (stages.length() > 0) record.set("sequentialConditions", stages);
    return record;
}

AchievementsEvent AchievementsEvent::fromValue(const Value& record) {
    AchievementsEvent event = {.phase = record["phase"].text().value_or(""),
                               .showBanner = record["showBanner"].flag()};
    for (const Value& item : record["achievements"].items()) {
        if (auto achievement = fromPayload<Achievement>(item)) {
            event.achievements.push_back(std::move(achievement));
        }
    }
    return event;
}

Value AchievementsEvent::toValue() const {
    const Value record = Value::record({{"phase", phase}, {"showBanner", showBanner}});
    const Value list = Value::list();
    for (const Ref<Achievement>& achievement : achievements) {
        list.append(toPayload(achievement));
    }
    if (list.length() > 0) record.set("achievements", list);
    return record;
}

}  // namespace kw
