#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace kw {

/// Each span is the one before times `base`, up to `ceiling`.
inline constexpr const char* kGeometricProgression = "kGeometricProgression";
/// Each span is the one before plus `base`, up to `ceiling`.
inline constexpr const char* kLinearProgression = "kLinearProgression";
/// Each span is `base`.
inline constexpr const char* kConstantProgression = "kConstantProgression";
/// Each span is the level's entry in `progressionTable`, or else the one before.
inline constexpr const char* kTabledProgression = "kTabledProgression";

/// The rule for a level's span: the experience that it takes to get there from the level below.
struct ExperienceProgression {
    /// One of the four rules above.
    std::string type = kGeometricProgression;
    struct Params {
        double base = 1.32;
        std::optional<double> ceiling;
        std::map<int, double> progressionTable;
    } params;

    /// Throws for an unknown rule.
    double spanOf(int level, double previousSpan) const;

    /// The saved form, and back. What a record lacks keeps its default.
    Value toValue() const;
    static ExperienceProgression fromValue(const Value& record);
};

}  // namespace kw
