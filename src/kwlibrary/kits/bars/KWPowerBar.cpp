#include "kwlibrary/kits/bars/KWPowerBar.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/core/Diagnostics.h"
#include "kwlibrary/ui/KWStyle.h"

namespace kw {
namespace {

using Phase = PowerBarEvent::Phase;

constexpr double kFullValue = 100;

Travel trackOn(const Node& background, const PowerBarParams& params) {
    const Vec2 toStart = emptyOffset(
        params.orientation, {background.contentWidth() / 2, background.contentHeight() / 2});
    const Vec2 center = background.position();
    return {.initial = center + toStart + Vec2{params.markerInsetLeft, params.markerInsetTop},
            .final = center - toStart - Vec2{params.markerInsetRight, params.markerInsetBottom}};
}

}  // namespace

KWPowerBar::KWPowerBar(const Def& params)
    : speed(params.speed), animationTimes(params.animationTimes) {
    checkIn(speed > 0, "KWPowerBar", "new", "speed must be above 0");
    track_ = trackOn(*insert(KWStyle::newImage(params.backgroundImage)), params);
    marker_ = addImage(params.markerImage);
    reset();
}

void KWPowerBar::start(std::optional<int> finalCount, std::optional<double> finalValue) {
    const auto keep = keepAlive();
    runLeg({animationTimes, finalCount, finalValue});
    announce(Phase::Start);
}

void KWPowerBar::startWithValue(double value, int animationCount) {
    start(animationTimes - animationCount, value);
}

void KWPowerBar::stop() {
    AnimatedGroup::stop();
    announce(Phase::Stop);
}

void KWPowerBar::pause() {
    AnimatedGroup::pause();
    announce(Phase::Pause);
}

void KWPowerBar::resume() {
    AnimatedGroup::resume();
    announce(Phase::Resume);
}

double KWPowerBar::getValue() const {
    const double length = (track_.final - track_.initial).length();
    if (length == 0) return 0;
    const double remaining = (track_.final - marker_->position()).length();
    return kFullValue * std::min(1.0, std::abs((length - remaining) / length));
}

Vec2 KWPowerBar::getMarkerPositionForValue(double value) const {
    return track_.at(value / kFullValue);
}

void KWPowerBar::animateMarker(double toX, double toY, Completion onComplete) {
    const double distance = (Vec2{toX, toY} - marker_->position()).length();
    animate(*marker_,
            {.time = distance / speed, .x = toX, .y = toY, .onComplete = std::move(onComplete)});
}

void KWPowerBar::runLeg(Run run) {
    const bool isCutShort = run.legsLeft == run.finalCount;
    if (isCutShort && run.finalValue) {
        const Vec2 rest = getMarkerPositionForValue(*run.finalValue);
        return animateMarker(rest.x, rest.y, [this] { stop(); });
    }
    if (isCutShort || run.legsLeft <= 0) return stop();

    const Vec2 end = run.isGoingForth ? track_.final : track_.initial;
    --run.legsLeft;
    run.isGoingForth = !run.isGoingForth;
    animateMarker(end.x, end.y, [this, run] { runLeg(run); });
}

void KWPowerBar::announce(Phase phase) {
    dispatchGlobal<PowerBarEvent>({phase, this, getValue()});
}

}  // namespace kw
