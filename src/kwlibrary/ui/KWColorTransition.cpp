/*
 * Fades a node's fill colour by letting the platform animate one plain number from 0 to 1 and
 * blending the two colours afresh at each step. The easing therefore shapes the share of the
 * blend, and red, green and blue move in step.
 */
#include "kwlibrary/ui/KWColorTransition.h"

#include <cmath>
#include <utility>

namespace kw {
namespace {

Color colorAt(const TransitionColor& from, const TransitionColor& to, double step) {
    const double alpha = from.a ? std::lerp(*from.a, to.a.value_or(*from.a), step) : 1;
    return {std::lerp(from.r, to.r, step), std::lerp(from.g, to.g, step),
            std::lerp(from.b, to.b, step), alpha};
}

}  // namespace

KWColorTransition::KWColorTransition()
    : callback([](Object& target, TransitionParams params) {
          return transitions().to(target, std::move(params));
      }) {}

Transition KWColorTransition::colorTransition(Node& node, ColorTransitionParams params) const {
    // The getter gives 0 and the target is 1, so the fade starts at `colorFrom` whatever fill the
    // node has.
    const AnimatedNumber colorScale = {
        .get = [] { return 0.0; },
        .set = node.whileAlive([&node, from = params.colorFrom, to = params.colorTo](double step) {
            node.setFillColor(colorAt(from, to, step));
        }),
        .value = 1};
    return callback(node, {.time = params.time,
                           .delay = params.delay,
                           .transition = std::move(params.ease),
                           .numbers = {colorScale},
                           .onComplete = std::move(params.onComplete)});
}

}  // namespace kw
