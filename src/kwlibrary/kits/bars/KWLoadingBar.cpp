/*
 * Shows a fraction of a range on several fills at once, by moving or scaling each between two ends
 * worked out when the bar is built. A value is turned into a fraction, which is sent to every fill
 * in parallel. A shared counter gathers their arrivals into one completion, so each path through
 * an animation has to report its arrival, even when it changes nothing.
 */
#include "kwlibrary/kits/bars/KWLoadingBar.h"

#include <algorithm>

#include "kwlibrary/ui/KWStyle.h"

namespace kw {

Ref<KWLoadingBar> KWLoadingBar::create(const LoadingBarParams& params) {
    Ref<KWLoadingBar> bar(new KWLoadingBar(params));
    // The constructor leaves the fills at the origin. This unanimated call puts the built-in ones
    // in place, including those whose speed is 0.
    bar->setValue(params.initialValue);
    return bar;
}

KWLoadingBar::KWLoadingBar(const LoadingBarParams& params)
    : minValue(params.minValue),
      maxValue(params.maxValue),
      speed(params.speed),
      transition(params.transition),
      orientation_(params.orientation),
      fillAnchor_(params.fillReferencePoint ? anchorOf(*params.fillReferencePoint)
                                            : Vec2{params.fillAnchorX, params.fillAnchorY}) {
    background_ = addImage(params.backgroundImage);

    const auto masked = add<Group>();
    // Two nested groups keep the mask apart from the offset: the outer one carries the mask, and
    // only the inner one is shifted.
    if (params.mask) masked->mask = newMask(*params.mask);
    const auto fills = masked->add<Group>();
    fills->setPosition(params.fillOffsetX, params.fillOffsetY);
    for (const LoadingBarFillParams& fill : params.fillImages) {
        fillImages_.push_back(makeFill(fill, params));
        fills->insert(fillImages_.back().image);
    }

    foreground_ = addImage(params.foregroundImage);
    setPosition(params.x, params.y);
}

LoadingBarFill KWLoadingBar::makeFill(const LoadingBarFillParams& own,
                                      const LoadingBarParams& bar) const {
    const Ref<Node> image = KWStyle::newImage(own.image);
    image->setAnchor(fillAnchor_.x, fillAnchor_.y);
    image->setPosition(0, 0);

    const Vec2 empty = emptyOffset(orientation_, {image->contentWidth(), image->contentHeight()});
    const Vec2 before = {own.fillInsetLeft.value_or(bar.fillInsetLeft),
                         own.fillInsetTop.value_or(bar.fillInsetTop)};
    const Vec2 after = {own.fillInsetRight.value_or(bar.fillInsetRight),
                        own.fillInsetBottom.value_or(bar.fillInsetBottom)};
    const Vec2 least = {own.minXScale.value_or(bar.minXScale),
                        own.minYScale.value_or(bar.minYScale)};
    const Vec2 most = {own.maxXScale.value_or(bar.maxXScale),
                       own.maxYScale.value_or(bar.maxYScale)};
    // Orientation {1, 0} scales x from least to most, and {-1, 0} from most to least. An axis with
    // orientation 0 fails both tests, so it stays at its greatest scale at both ends.
    const auto leastAlong = [&](Vec2 direction) {
        return Vec2{direction.x > 0 ? least.x : most.x, direction.y > 0 ? least.y : most.y};
    };

    // A fill 200 wide with orientation {1, 0} and left and right insets of 5 moves from x -205 to
    // x 5.
    return {.image = image,
            .speed = own.speed,
            .animation = own.animation.value_or(bar.animation),
            .position = {.initial = empty - before, .final = after},
            .scale = {.initial = leastAlong(orientation_), .final = leastAlong(orientation_ * -1)}};
}

void KWLoadingBar::setValue(double value, bool animated, Completion onComplete) {
    // A range without length would divide by zero below.
    if (minValue == maxValue) {
        value_ = 0;
        return setPercent(0);
    }
    value_ = value;
    // Only the lower end is limited. A reversed range works too: from 100 down to 0, a value of 75
    // gives -25 / -100, or 0.25.
    setPercent(std::max(0.0, (value - minValue) / (maxValue - minValue)), animated,
               std::move(onComplete));
}

void KWLoadingBar::setPercent(double percent, bool animated, Completion onComplete) {
    // A custom animation may let go of the bar while the loop below is still walking its fills.
    const auto keep = keepAlive();
    percent_ = percent;

    // This call counts as one more, so that a bar without fills calls back too.
    const auto awaited = make<std::size_t>(fillImages_.size() + 1);
    // Every copy of this callback shares the one counter, which outlives this call while tweens
    // run. Two fills start it at 3, so even if both arrive at once, only the final call below
    // brings it to 0.
    const Completion onArrival = [awaited, onComplete = std::move(onComplete)] {
        if (--*awaited == 0 && onComplete) onComplete();
    };
    for (const LoadingBarFill& fill : fillImages_) {
        bringTo(fill, percent, animated, onArrival);
    }
    onArrival();
}

void KWLoadingBar::bringTo(const LoadingBarFill& fill, double percent, bool animated,
                           Completion onArrival) {
    if (const auto* custom = std::get_if<LoadingBarAnimationFunction>(&fill.animation)) {
        // A fill with an empty function counts as arrived, so it does not hold up the others'
        // completion.
        return *custom ? (*custom)(*this, fill, percent, animated, onArrival) : onArrival();
    }

    fill.image->setAnchor(fillAnchor_.x, fillAnchor_.y);
    // Also keeps a zero factor out of the division in timeFor.
    if (animated && fill.speed == 0) {
        onArrival();
    } else if (std::get<LoadingBarKind>(fill.animation) == kLoadingBarAnimationMove) {
        moveAnimation(fill, fill.position.at(percent), animated, std::move(onArrival));
    } else {
        scaleAnimation(fill, fill.scale.at(percent), animated, std::move(onArrival));
    }
}

void KWLoadingBar::moveAnimation(const LoadingBarFill& fill, Vec2 goal, bool animated,
                                 Completion onArrival) {
    Node& image = *fill.image;
    if (!animated) {
        image.setPosition(goal);
        return onArrival();
    }
    // Measured from where the fill is now, so a change that starts midway is timed by the way that
    // remains.
    animate(image, {.time = timeFor(fill, goal - image.position()),
                    .transition = transition,
                    .x = goal.x,
                    .y = goal.y,
                    .onComplete = std::move(onArrival)});
}

void KWLoadingBar::scaleAnimation(const LoadingBarFill& fill, Vec2 goal, bool animated,
                                  Completion onArrival) {
    Node& image = *fill.image;
    if (!animated) {
        image.setScale(goal.x, goal.y);
        return onArrival();
    }
    // Turns the change of scale into a length, so that the speed means the same as for a moving
    // fill: a width of 200 going from scale 0.5 to 1 grows by 100 units.
    const Vec2 growth = {image.width() * (goal.x - image.xScale),
                         image.height() * (goal.y - image.yScale)};
    animate(image, {.time = timeFor(fill, growth),
                    .transition = transition,
                    .xScale = goal.x,
                    .yScale = goal.y,
                    .onComplete = std::move(onArrival)});
}

double KWLoadingBar::timeFor(const LoadingBarFill& fill, Vec2 distance) const {
    // A distance of 100 at bar speed 2 and fill speed 0.5 takes 100 ms.
    return speed == 0 ? 0 : distance.length() / (speed * fill.speed);
}

}  // namespace kw
