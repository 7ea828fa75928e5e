/*
 * Shows a value as a stack of fills by moving or scaling either the fills or the one mask on their
 * group. A new value is split into a goal segment and its share, then a chain brings the segments
 * there one after another, each step starting the next when it completes. Every step goes through
 * one dispatcher, which runs a built-in animation or the game's own function. A serial number,
 * raised by each stop, cuts off the callbacks of a chain that has been replaced. The labelled bar
 * runs its text's count beside that chain.
 */
#include "kwlibrary/kits/bars/KWLifeBar.h"

#include <algorithm>
#include <cmath>

#include "kwlibrary/ui/KWStyle.h"
#include "platform/base/Format.h"

namespace kw {
namespace {

constexpr std::string_view kLifeBarMask = "assets/General/mask_life_bar";
constexpr std::string_view kLabeledBarMask = "assets/General/mask_loading_bar";

/// Milliseconds of every step of a bar without a speed.
constexpr double kFixedStepTime = 200;
/// How much faster than the fills the label counts.
constexpr double kLabelSpeedFactor = 1.5;
/// An axis on which the orientation is weaker than this is not scaled.
constexpr double kLeastOrientation = 0.01;
/// Stands in for a scale of 0, which cannot be inverted.
constexpr double kEmptyScale = 0.00001;

/// The pair of numbers that a kind of animation changes, on a node and in a tween.
struct AnimatedPair {
    // Pointers to members let one routine read, set and tween whichever pair the animation uses.
    // The node's and the tween's members must name the same property, or the measured distance
    // would not fit the tween.
    double Node::*x;
    double Node::*y;
    std::optional<double> TweenParams::*tweenX;
    std::optional<double> TweenParams::*tweenY;
};

AnimatedPair pairOf(LifeBarAnimation kind) {
    switch (kind) {
        case LifeBarAnimation::MoveMask:
            return {&Node::maskX, &Node::maskY, &TweenParams::maskX, &TweenParams::maskY};
        case LifeBarAnimation::ScaleFill:
            return {&Node::xScale, &Node::yScale, &TweenParams::xScale, &TweenParams::yScale};
        case LifeBarAnimation::ScaleMask:
            return {&Node::maskScaleX, &Node::maskScaleY, &TweenParams::maskScaleX,
                    &TweenParams::maskScaleY};
        default: return {&Node::x, &Node::y, &TweenParams::x, &TweenParams::y};
    }
}

// With orientation {1, 0}, full scales of 1 and a share of 0.5, x becomes 0.5 while y stays 1.
double scaleOnAxis(double orientation, double fullScale, double percent) {
    const double scale =
        std::abs(orientation) >= kLeastOrientation ? percent * fullScale : fullScale;
    return scale == 0 ? kEmptyScale : scale;
}

}  // namespace

Ref<KWLifeBar> KWLifeBar::create(const LifeBarParams& params) {
    Ref<KWLifeBar> bar(new KWLifeBar(params, kLifeBarMask));
    bar->setValue(params.initialValue);
    return bar;
}

Ref<LabeledLifeBar> KWLifeBar::newLabeled(const LabeledLifeBarParams& params) {
    Ref<LabeledLifeBar> bar(new LabeledLifeBar(params));
    // Set after construction, because a virtual call from the base constructor would not reach the
    // labelled bar's override and the text would miss its first value.
    bar->setValue(params.bar.initialValue);
    return bar;
}

KWLifeBar::KWLifeBar(const LifeBarParams& params, std::string_view stockMask)
    : barValue(params.barValue),
      speed(params.speed),
      animation(params.animation),
      transition(params.transition),
      totalValue(params.totalValue),
      orientation_(params.orientation),
      fillAnchor_(params.fillReferencePoint ? anchorOf(*params.fillReferencePoint)
                                            : Vec2{params.fillAnchorX, params.fillAnchorY}),
      fillScale_(params.fillScale),
      maskScale_(params.maskScale) {
    // Background, fills and foreground are added in the order in which they are drawn over each
    // other.
    addImage(params.backgroundImage);
    addFills(params);
    const std::string_view maskFile = params.mask ? *params.mask : stockMask;
    if (maskFile != LifeBarParams::kNoMask) fillGroup_->mask = newMask(maskFile);
    addImage(params.foregroundImage);
    setPosition(params.x, params.y);
}

void KWLifeBar::addFills(const LifeBarParams& params) {
    fillGroup_ = add<Group>();
    fillGroup_->setPosition(params.fillOffset);

    Size fillSize;
    for (const ImageSpec& spec : params.fillImages) {
        const Ref<Node> fill = fillGroup_->insert(KWStyle::newImage(spec));
        fill->setAnchor(fillAnchor_.x, fillAnchor_.y);
        fill->setScale(fill->xScale * fillScale_.x, fill->yScale * fillScale_.y);
        fill->setPosition(0, 0);
        // Measured after scaling. Each fill overwrites the size, so the last one decides the
        // travel that all segments share.
        fillSize = {fill->contentWidth(), fill->contentHeight()};
        fillImages_.push_back(fill);
    }

    const Inset& inset = params.fillInset;
    // A fill 200 wide in a bar that fills to the right, with left and right insets of 5, travels
    // from x -195 to x -5.
    travel_ = {.initial = Vec2{inset.left, inset.top} + emptyOffset(orientation_, fillSize),
               .final = {-inset.right, -inset.bottom}};
}

void KWLifeBar::setValue(double value, bool animated, Completion onComplete) {
    // Named with its class to bypass the override: a labelled bar has just started its label's
    // count, and the virtual stop would end it.
    KWLifeBar::stop();
    // Stores the new value and compares it with the old one in a single step. An unchanged value
    // counts as falling.
    const bool isRising = value > std::exchange(value_, value);
    const Level goal = levelOf(value);

    // The segments that the chain will not pass are put right at once.
    if (isRising) {
        // A rising chain ends at the goal, so whatever lies above it must be emptied here.
        for (int segment = segmentCount(); segment > goal.segment; --segment) {
            bringTo({segment, 0});
        }
    } else {
        // A falling chain comes down from the last segment and ends at the goal, so those below it
        // must be filled here.
        for (int segment = 1; segment < goal.segment; ++segment) {
            bringTo({segment, 1});
        }
    }
    // With three segments of 10, rising to 25 brings segments 1 and 2 to 1 and then segment 3 to
    // 0.5. Falling to 5 brings segments 3 and 2 to 0 and then segment 1 to 0.5. The serial must be
    // read after the stop above, which raises it.
    runChain({.goal = goal,
              .direction = isRising ? 1 : -1,
              .passingPercent = isRising ? 1.0 : 0.0,
              .animated = animated,
              .onComplete = std::move(onComplete),
              .serial = chainSerial_},
             isRising ? 1 : segmentCount());
}

void KWLifeBar::stop() {
    // Cancelling tweens cannot hold back a custom animation's callback. With the serial changed, a
    // late one returns without continuing its chain.
    ++chainSerial_;
    AnimatedGroup::stop();
}

double KWLifeBar::timeFor(double distance, double speedFactor) const {
    // At speed 0.5 a distance of 100 takes 200 ms. The fixed time ignores the speed factor as well
    // as the distance.
    return speed == 0 ? kFixedStepTime : distance / (speed * speedFactor);
}

int KWLifeBar::segmentCount() const {
    return std::max(1, static_cast<int>(fillImages_.size()));
}

KWLifeBar::Level KWLifeBar::levelOf(double value) const {
    // Written as a negation so that NaN, like zero and negative values, gives an empty first
    // segment. It also keeps a zero bar value out of the division.
    if (!(value > 0 && barValue > 0)) return {};
    // With segments of 10, 25 gives segment 3 at 0.5, while exactly 20 gives segment 2 at 1 and
    // not segment 3 at 0.
    const double segment = std::ceil(value / barValue);
    // Compared as a double before the cast, since a huge value would not fit an int.
    if (segment > segmentCount()) return {segmentCount(), 1};
    return {static_cast<int>(segment), (value - (segment - 1) * barValue) / barValue};
}

void KWLifeBar::runChain(const Chain& chain, int segment) {
    const bool isLast = segment == chain.goal.segment;
    // The continuation captures a copy of the chain, because the caller's is gone by the time a
    // tween ends. Steps that complete at once recurse, so an unanimated chain finishes within this
    // call.
    bringTo(isLast ? chain.goal : Level{segment, chain.passingPercent}, chain.animated,
            whileAlive([this, chain, segment, isLast] {
                if (chain.serial != chainSerial_) return;
                if (!isLast) return runChain(chain, segment + chain.direction);
                if (chain.onComplete) chain.onComplete();
            }));
}

void KWLifeBar::bringTo(Level level, bool animated, Completion onComplete) {
    // Gives the animations something to call in every case, so they need no check for an empty
    // callback.
    if (!onComplete) onComplete = [] {};
    if (const auto* kind = std::get_if<LifeBarAnimation>(&animation)) {
        return runBuiltIn(*kind, level, animated, std::move(onComplete));
    }
    // The copy keeps the function alive if it assigns a new `animation` to the bar while it runs.
    const LifeBarAnimationFunction custom = std::get<LifeBarAnimationFunction>(animation);
    custom(*this, level.segment, level.percent, animated, std::move(onComplete));
}

void KWLifeBar::runBuiltIn(LifeBarAnimation kind, Level level, bool animated,
                           Completion onComplete) {
    const bool isOfMask = kind == kLifeBarAnimationMoveMask || kind == kLifeBarAnimationScaleMask;
    // With nothing to animate, the step still has to complete, or the chain would halt and its
    // callback would never come.
    if (isOfMask ? !fillGroup_->mask : fillImages_.empty()) return onComplete();

    // The mask's position and scale are properties of the group that carries it. Segments count
    // from 1, the fills from 0.
    Node& target = isOfMask ? *fillGroup_ : *fillImages_[level.segment - 1];
    if (kind == kLifeBarAnimationMove) target.setAnchor(fillAnchor_.x, fillAnchor_.y);
    const AnimatedPair pair = pairOf(kind);
    const Vec2 goal = goalOf(kind, level.percent);
    if (!animated) {
        target.*pair.x = goal.x;
        target.*pair.y = goal.y;
        return onComplete();
    }

    const Vec2 present = {target.*pair.x, target.*pair.y};
    // Timed from the present state, so a fill that is already halfway takes half the time. For
    // scales the distance is in units of scale, not of length.
    TweenParams tween = {.time = timeFor((goal - present).length()),
                         .transition = transition,
                         .onComplete = std::move(onComplete)};
    tween.*pair.tweenX = goal.x;
    tween.*pair.tweenY = goal.y;
    animate(target, std::move(tween));
}

Vec2 KWLifeBar::goalOf(LifeBarAnimation kind, double percent) const {
    if (kind == kLifeBarAnimationMove || kind == kLifeBarAnimationMoveMask) {
        return travel_.at(percent);
    }
    const Vec2 full = kind == kLifeBarAnimationScaleFill ? fillScale_ : maskScale_;
    return {scaleOnAxis(orientation_.x, full.x, percent),
            scaleOnAxis(orientation_.y, full.y, percent)};
}

LabeledLifeBar::LabeledLifeBar(const LabeledLifeBarParams& params)
    : KWLifeBar(params.bar, kLabeledBarMask), labelFormat_(params.labelFormat) {
    // An absent total becomes 0, which the next line needs in order to read it.
    totalValue = totalValue.value_or(0);
    const std::string total = format(params.totalLabelFormat, *totalValue);
    // The value's pattern is put in unexpanded: "%s/%s" with "%d" and a total of "100" becomes
    // "%d/100", into which the label writes each value as it counts.
    label_ = insert(KWStyle::newUpdatableText(
        {.style = params.labelStyle,
         .stringFormat = format(labelFormat_, params.valueLabelFormat, total),
         .x = params.labelOffset.x,
         .y = params.labelOffset.y,
         .anchorX = params.anchorX,
         .anchorY = params.anchorY,
         .referencePoint = params.labelReferencePoint}));
}

void LabeledLifeBar::setValue(double newValue, bool animated, Completion onComplete) {
    // Uses the old value, so it must come before the base call replaces it. With segments of 10
    // and a travel of 200, going from 10 to 35 is 2.5 segments or 500 units. At speed 1 the label
    // then counts for about 333 ms.
    const double segments = barValue == 0 ? 0 : (newValue - value()) / barValue;
    const double distance = ((travel().final - travel().initial) * segments).length();
    label_->setValue(newValue, animated ? timeFor(distance, kLabelSpeedFactor) : 0);
    KWLifeBar::setValue(newValue, animated, std::move(onComplete));
}

void LabeledLifeBar::stop() {
    label_->stop();
    KWLifeBar::stop();
}

// The label runs its own count apart from the group's tweens, so each control has to be passed on
// to it.
void LabeledLifeBar::pause() {
    label_->pause();
    KWLifeBar::pause();
}

void LabeledLifeBar::resume() {
    label_->resume();
    KWLifeBar::resume();
}

}  // namespace kw
