/*
 * Lays out a row of markers, each holding an empty and a full picture in the same place, and shows
 * a level by switching which of the two is visible. Nothing is animated.
 */
#include "kwlibrary/kits/bars/KWLevelIndicator.h"

#include <algorithm>

#include "kwlibrary/ui/KWStyle.h"

namespace kw {
namespace {

Vec2 stepBetweenMarkers(const DiscreteIndicatorParams& params) {
    // Five markers have four gaps, so a width of 200 gives steps of 50. The lower limit of 1
    // avoids a division by zero for a single marker.
    const int gaps = std::max(1, static_cast<int>(params.levels.size()) - 1);
    const auto& offset = params.offset;
    return {offset.width ? *offset.width / gaps : offset.x,
            offset.height ? *offset.height / gaps : offset.y};
}

}  // namespace

LevelMarker::LevelMarker(const LevelMarkerParams& params)
    : emptyImage_(insert(KWStyle::newImage(params.emptyImage))),
      fullImage_(insert(KWStyle::newImage(params.fullImage))) {}

void LevelMarker::setFull(bool isFull) {
    fullImage_->isVisible = isFull;
    emptyImage_->isVisible = !isFull;
}

Ref<KWLevelIndicator> KWLevelIndicator::newDiscreteIndicator(
    const DiscreteIndicatorParams& params) {
    auto indicator = make<KWLevelIndicator>();
    const Vec2 step = stepBetweenMarkers(params);
    for (const LevelMarkerParams& level : params.levels) {
        const auto marker = indicator->add<LevelMarker>(level);
        // The size is read before the marker is pushed, so it is this marker's index and the first
        // lands at the origin.
        marker->setPosition(step * static_cast<double>(indicator->markers_.size()));
        indicator->markers_.push_back(marker);
    }
    indicator->setLevel(params.initialLevel);
    return indicator;
}

void KWLevelIndicator::setLevel(int level) {
    int number = 0;
    for (const auto& marker : markers_) {
        marker->setFull(++number <= level);
    }
}

}  // namespace kw
