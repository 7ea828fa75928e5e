/*
 * Works out how much experience a level spans from the span of the level before, and turns that
 * rule into a record and back. Spans build on each other, so a caller goes through the levels in
 * order and feeds each result into the next call.
 */
#include "kwlibrary/progression/ExperienceProgression.h"

#include <algorithm>

#include "kwlibrary/core/Diagnostics.h"

namespace kw {

double ExperienceProgression::spanOf(int level, double previousSpan) const {
    // With a base of 2, a ceiling of 500 and a previous span of 300, the geometric rule gives 500
    // instead of 600, and the linear one 302. Constant and tabled spans are not capped.
    const auto capped = [&](double span) { return std::min(span, params.ceiling.value_or(span)); };
    if (type == kGeometricProgression) return capped(previousSpan * params.base);
    if (type == kLinearProgression) return capped(previousSpan + params.base);
    if (type == kConstantProgression) return params.base;
    checkIn(type == kTabledProgression, "KWPlayerLevelManager", "calculateExperienceForLevel",
            "unknown progression " + type);
    const auto entry = params.progressionTable.find(level);
    // A level that the table lacks repeats the previous span, so a table needs entries only where
    // the span changes.
    return entry == params.progressionTable.end() ? previousSpan : entry->second;
}

Value ExperienceProgression::toValue() const {
    const Value saved = Value::record({{"base", params.base}, {"ceiling", params.ceiling}});
    if (!params.progressionTable.empty()) saved.set("progressionTable", Value::record());
    for (const auto& [level, span] : params.progressionTable) {
        saved["progressionTable"].set(concat(level), span);
    }
    return Value::record({{"type", type}, {"params", saved}});
}

ExperienceProgression ExperienceProgression::fromValue(const Value& record) {
    ExperienceProgression progression;
    progression.type = record["type"].text().value_or(progression.type);

    const Value saved = record["params"];
    Params& params = progression.params;
    params.base = saved["base"].number().value_or(params.base);
    params.ceiling = saved["ceiling"].number();
    for (const auto& [key, span] : saved["progressionTable"].entries()) {
        // `toValue` writes levels as text keys. A key that is no whole number, or a span that is
        // no number, is skipped.
        const std::optional<int> level = Value(textToNumber(key.toString())).integer();
        if (level && span.number()) params.progressionTable[*level] = *span.number();
    }
    return progression;
}

}  // namespace kw
