/*
 * Tracks how far posted events have met an achievement's conditions, either in any order or stage
 * by stage. Definitions stay constant while progress changes beside them, matched by event name
 * within a set and by index across stages. A post goes through `updateConditions`, which
 * `updateStages` calls for a stage only while the earlier ones hold. The completion and percentage
 * functions read the stored progress without changing it.
 */
#include "kwlibrary/achievements/AchievementConditions.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"

namespace kw {

namespace {

bool isEquality(EvalFunc comparison) {
    return comparison == EvalFunc::evalEqual || comparison == EvalFunc::evalNotEqual;
}

bool holds(const AchievementCondition& condition, const Value& value) {
    const Value& goal = condition.value;
    // An ordering needs a numeric goal. `std::optional` sorts an empty value below any number, so
    // a posted value without a number would pass `evalLower`; `updateConditions` turns such values
    // away beforehand.
    if (!isEquality(condition.evalFunc) && !goal.number()) return false;
    switch (condition.evalFunc) {
        case EvalFunc::evalEqual: return value == goal;
        case EvalFunc::evalNotEqual: return value != goal;
        case EvalFunc::evalGreater: return value.number() > goal.number();
        case EvalFunc::evalGreaterOrEqual: return value.number() >= goal.number();
        case EvalFunc::evalLower: return value.number() < goal.number();
        case EvalFunc::evalLowerOrEqual: return value.number() <= goal.number();
    }
    return false;
}

// Looks up without inserting; an event with no record counts as not begun.
ConditionProgress progressOn(const std::string& event, const ConditionsProgress& progress) {
    const auto found = progress.find(event);
    return found == progress.end() ? ConditionProgress{} : found->second;
}

ConditionsProgress progressAt(std::size_t stage, const StagesProgress& progress) {
    return stage < progress.size() ? progress[stage] : ConditionsProgress{};
}

double mean(double sum, std::size_t count) {
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

}  // namespace

void updateConditions(const Conditions& conditions, ConditionsProgress& progress,
                      const std::string& event, const Value& value) {
    const auto found = conditions.find(event);
    if (found == conditions.end()) return;
    const AchievementCondition& condition = found->second;
    // Sums and orderings need a number, while a plain equality test may also compare other types.
    if (!value.number() && (condition.cumulative || !isEquality(condition.evalFunc))) {
        return warnIn("KWAchievementsManager", "postEvent",
                      format("the value of '%s' is not a number", event));
    }
    // The record is created only after the checks, so a refused post leaves no trace for
    // `updateStages` to find.
    ConditionProgress& record = progress[event];
    if (condition.cumulative) record.accumulatedValue += *value.number();
    // Completion is judged anew on each post and can be lost again. For "greater than 10" without
    // accumulation, 12 completes the condition and a later 5 undoes it. With accumulation and "at
    // least 10", posts of 4 and 6 complete it together.
    record.completed = holds(condition, condition.cumulative ? record.accumulatedValue : value);
}

void updateStages(const Stages& stages, StagesProgress& progress, const std::string& event,
                  const Value& value) {
    // Saved progress may cover fewer stages than the definition, and the loop indexes both.
    if (progress.size() < stages.size()) progress.resize(stages.size());
    bool earlierStagesHold = true;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (!earlierStagesHold) {
            // While an earlier stage does not hold, each post resets the later ones, so progress
            // that does not persist must be earned in order.
            cleanConditions(stages[i], progress[i]);
            continue;
        }
        // The post that makes a condition's first record does not reach the stages after it.
        const bool isFirstRecord = stages[i].contains(event) && !progress[i].contains(event);
        updateConditions(stages[i], progress[i], event, value);
        // Suppose two stages each want an accumulated "win" of at least 1. The first post of 1
        // completes stage one but, being its first record, goes no further; stage two is cleaned,
        // which creates its record. The second post then reaches stage two and completes it.
        earlierStagesHold = !isFirstRecord && allHold(stages[i], progress[i]);
    }
}

void cleanConditions(const Conditions& conditions, ConditionsProgress& progress) {
    for (const auto& [event, condition] : conditions) {
        // The lookup creates a missing record even for a condition that persists, so the next post
        // for it is no longer a first record.
        ConditionProgress& record = progress[event];
        if (!condition.persists) record = {};
    }
}

void cleanStages(const Stages& stages, StagesProgress& progress) {
    if (progress.size() < stages.size()) progress.resize(stages.size());
    for (std::size_t i = 0; i < stages.size(); ++i) {
        cleanConditions(stages[i], progress[i]);
    }
}

bool allHold(const Conditions& conditions, const ConditionsProgress& progress) {
    // An empty set of conditions holds.
    return std::all_of(conditions.begin(), conditions.end(), [&](const auto& entry) {
        return progressOn(entry.first, progress).completed;
    });
}

bool allHold(const Stages& stages, const StagesProgress& progress) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // A stage beyond the end of the progress is judged as not begun.
        if (!allHold(stages[i], progressAt(i, progress))) return false;
    }
    return true;
}

double getConditionCompletePercent(const AchievementCondition& condition,
                                   const ConditionProgress& progress) {
    if (progress.completed) return 100;
    const double goal = condition.value.number().value_or(0);
    // An accumulated 5 towards a goal of 20 gives 25. A goal that is zero, negative or not a
    // number gives 0, which also avoids dividing by zero.
    return goal > 0 ? 100 * progress.accumulatedValue / goal : 0;
}

double getConditionsCompletePercent(const Conditions& conditions,
                                    const ConditionsProgress& progress) {
    double sum = 0;
    for (const auto& [event, condition] : conditions) {
        sum += getConditionCompletePercent(condition, progressOn(event, progress));
    }
    // Conditions count equally: one at 100 and one at 25 give 62.5.
    return mean(sum, conditions.size());
}

double getSequentialConditionsCompletePercent(const Stages& stages,
                                              const StagesProgress& progress) {
    double sum = 0;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // Stages weigh the same however many conditions each has; with one of four complete and
        // the rest untouched, the result is 25.
        sum += getConditionsCompletePercent(stages[i], progressAt(i, progress));
    }
    return mean(sum, stages.size());
}

}  // namespace kw
