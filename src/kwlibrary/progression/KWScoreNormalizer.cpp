#include "kwlibrary/progression/KWScoreNormalizer.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/progression/KWNormalizer.h"

namespace kw::KWScoreNormalizer {
namespace {

// clang-format off
constexpr double kPlayCountLevels[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    25, 30, 35, 40, 45, 50,
    100};
// clang-format on

/// The first step that stands for more than one count.
constexpr double kFirstOpenCount = 20;

double scoreScale() {
    // Most games have no such configuration, and asking for it would print an error each time.
    const bool isConfigured =
        modules().isDefined(concat(configKW().libConfigPath, ConfigKWScore::kConfigName));
    return (isConfigured ? serviceConfigOrDefault<ConfigKWScore>() : ConfigKWScore{}).scale;
}

}  // namespace

double normalize(double score) {
    return KWNormalizer::normalizeCeil(score, scoreScale());
}

Value normalizePlayCount(double playCount) {
    const double step = KWNormalizer::normalizeFloor(playCount, 1, kPlayCountLevels);
    return playCount >= kFirstOpenCount ? Value(format("%s+", step)) : Value(step);
}

}  // namespace kw::KWScoreNormalizer
