#pragma once

#include <string_view>

#include "platform/base/Value.h"

namespace kw {

/// A game whose scores run high defines this with `defineServiceConfig`.
struct ConfigKWScore {
    static constexpr std::string_view kConfigName = "configKWScore";

    /// Stretches the score ladder, which otherwise ends at 1000.
    double scale = 1;
};

/// Puts scores and play counts into buckets, as for analytics.
namespace KWScoreNormalizer {

inline constexpr std::string_view kModulePath = "kwlibrary.KWScoreNormalizer";

/// Rounds up.
double normalize(double score);
/// Rounds down: a number below 20, and from there a text such as "25+".
Value normalizePlayCount(double playCount);

}  // namespace KWScoreNormalizer

}  // namespace kw
