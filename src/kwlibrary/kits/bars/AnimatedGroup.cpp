/*
 * Hands each tween from the library's shared transition engine to the group that will control it.
 */
#include "kwlibrary/kits/bars/AnimatedGroup.h"

#include "kwlibrary/ui/KWStyle.h"

namespace kw {
namespace {

int signOf(double value) {
    return (value > 0) - (value < 0);
}

}  // namespace

void AnimatedGroup::animate(Node& target, TweenParams params) {
    startTransition(KWTransitionImproved::shared().to(target, std::move(params)));
}

Ref<Node> AnimatedGroup::addImage(const std::optional<ImageSpec>& spec) {
    if (!spec) return nullptr;
    Ref<Node> image = insert(KWStyle::newImage(*spec));
    image->setPosition(0, 0);
    return image;
}

// Only the signs of the orientation count: {1, 0} with a 200 by 20 fill gives {-200, 0}.
Vec2 emptyOffset(Vec2 orientation, Size fillSize) {
    return {-signOf(orientation.x) * fillSize.width, -signOf(orientation.y) * fillSize.height};
}

}  // namespace kw
