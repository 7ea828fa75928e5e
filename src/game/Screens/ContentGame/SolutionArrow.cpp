/*
 * Places the arrow above a pole and keeps it moving until hide() is called. A short first leg
 * leads from the resting height into an endless bounce; both run in one slot, so cancelling that
 * slot stops whichever is active.
 */
#include "game/Screens/ContentGame/SolutionArrow.h"

#include "game/Screens/ContentGame/ContentGameStylesheet.h"

namespace kw::game {

namespace {

constexpr const char* kBobSlot = "kSolutionArrowTransition";
/// Units above the top disc.
constexpr double kHover = 50;
/// Units to either side of that.
constexpr double kBobReach = 5;
constexpr double kLegTime = 200;

}  // namespace

SolutionArrow::SolutionArrow() {
    insert(ContentGameStylesheet::newImage("arrow"));
    isVisible = false;
}

void SolutionArrow::show(Vec2 topSlot, bool isOrigin) {
    // y grows downwards: for a slot at 300 the arrow rests at 250, first sinks to 255, then swings
    // between 255 and 245.
    const double restY = topSlot.y - kHover;
    setPosition(topSlot.x, restY);
    yScale = isOrigin ? 1 : -1;
    isVisible = true;

    const auto bobForever = [this, restY] {
        bob({.loopCount = -1, .loopDirection = LoopDirection::Bounce, .y = restY - kBobReach});
    };
    bob({.y = restY + kBobReach, .onComplete = bobForever});
}

void SolutionArrow::hide() {
    isVisible = false;
    cancelTransition(kBobSlot);
}

void SolutionArrow::bob(TweenParams leg) {
    leg.time = kLegTime;
    leg.transition = Ease::InOutQuad;
    startTransition(kBobSlot, KWTransitionImproved::shared().to(*this, std::move(leg)));
}

}  // namespace kw::game
