#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

/// How a posted value must compare with the goal.
enum class EvalFunc {
    evalEqual,
    evalNotEqual,
    evalGreater,
    evalGreaterOrEqual,
    evalLower,
    evalLowerOrEqual,
};

struct AchievementCondition {
    /// The goal: a number, or for the two equality comparisons any value.
    Value value;
    EvalFunc evalFunc = EvalFunc::evalGreaterOrEqual;
    /// Compares the sum of all the values posted so far.
    bool cumulative = false;
    /// Its progress outlasts the run.
    bool persists = false;
};

struct ConditionProgress {
    double accumulatedValue = 0;
    /// The outcome of the last comparison, which a later value can undo.
    bool completed = false;
};

// Both by the name of the event that the condition watches.
using Conditions = std::map<std::string, AchievementCondition, std::less<>>;
using ConditionsProgress = std::map<std::string, ConditionProgress, std::less<>>;

/// Each stage counts only while all the earlier ones hold.
using Stages = std::vector<Conditions>;
using StagesProgress = std::vector<ConditionsProgress>;

/// Feeds a posted value to the condition on `event`, if there is one. A value that is no number,
/// where the condition needs one, is ignored with a warning.
void updateConditions(const Conditions& conditions, ConditionsProgress& progress,
                      const std::string& event, const Value& value);
/// The same for each stage up to the first that does not hold. Those after it are cleaned.
void updateStages(const Stages& stages, StagesProgress& progress, const std::string& event,
                  const Value& value);

/// Gives every condition a record, and resets those that do not persist.
void cleanConditions(const Conditions& conditions, ConditionsProgress& progress);
void cleanStages(const Stages& stages, StagesProgress& progress);

bool allHold(const Conditions& conditions, const ConditionsProgress& progress);
bool allHold(const Stages& stages, const StagesProgress& progress);

/// 100 when it holds, else the share of a positive goal that has been accumulated.
double getConditionCompletePercent(const AchievementCondition& condition,
                                   const ConditionProgress& progress);
// These two are means, and 0 when there is nothing to take the mean of.
double getConditionsCompletePercent(const Conditions& conditions,
                                    const ConditionsProgress& progress);
double getSequentialConditionsCompletePercent(const Stages& stages, const StagesProgress& progress);

}  // namespace kw
