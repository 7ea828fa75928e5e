/*
 * Keeps a stack of cards in order and lets runs change stacks without a visible jump, by
 * converting each card's place from one group's coordinates to the next. `cards_` changes at once,
 * while the pictures glide after it. `time_` passes the length of a glide on to the shadow. A move
 * is `popCards` on one group, then `pushCards` with the same run on another.
 */
#include "game/Screens/ContentGame/CardGroup.h"

#include <algorithm>

#include "platform/scene/Shapes.h"

namespace kw::game {

namespace {

constexpr const char* kMoveSlot = "moveCard";
constexpr const char* kShadowSlot = "shadowTransition";

/// Units per millisecond.
constexpr double kGlideSpeed = 1;

constexpr double kShadowAlpha = 0.8;
/// Added to the scale at which the shadow would be as large as the bottom card.
constexpr Vec2 kShadowSpread = {0.05, -0.02};
constexpr Vec2 kVanishedShadowScale = {0.1, 0.1};

double offsetOf(const SlotOffset& offset, int slot) {
    // With a step of -20, slot 3 lies at (3 - 1) * -20 = -40.
    if (const auto* step = std::get_if<double>(&offset)) return (slot - 1) * *step;
    return std::get<std::function<double(int)>>(offset)(slot);
}

/// A function that calls `callback` when it is itself called for the `count`-th time.
std::function<void()> afterCalls(std::size_t count, std::function<void()> callback) {
    // All copies of the function share one counter, so each tween can hold its own copy. With a
    // count of 0 the callback is never called, so an empty run reports nothing.
    return [left = make<std::size_t>(count), callback = std::move(callback)] {
        if (--*left == 0 && callback) callback();
    };
}

}  // namespace

CardGroup::CardGroup(const Def& def)
    : cards_(def.cards), offsetX_(def.offsetX), offsetY_(def.offsetY) {
    add<Rect>({.width = def.width, .height = def.height, .fill = Color::gray(0, 0)})
        ->setAnchor(ReferencePoint::BottomCenter);
}

void CardGroup::pushCards(const Cards& run, bool animated,
                          const std::function<void()>& onComplete) {
    const auto landed = afterCalls(run.size(), onComplete);
    for (const auto& card : Cards(run.rbegin(), run.rend())) {
        // Read before `insert`, which changes the group that the card's coordinates belong to.
        const Vec2 onScreen = card->localToContent({});
        insert(card)->setPosition(contentToLocal(onScreen));
        // A reflection hangs downwards, where each disc lies behind the one before.
        if (card->cardType == CardType::kReflexCard) card->toBack();
        cards_.push_back(card);
        // Even a push without animation must end the old glide, which would otherwise pull the
        // card off its new slot.
        card->cancelTransition(kMoveSlot);

        const Vec2 place = getCardPosition(cardCount());
        if (animated) {
            animateCardMovement(*card, place, landed);
        } else {
            card->setPosition(place);
            // Here the last card calls `onComplete` inside the loop, before the shadow is updated.
            landed();
        }
    }
    updateShadow(time_);
}

Cards CardGroup::popCards(std::optional<int> count) {
    Cards run = peekCards(count);
    for (const auto& card : run) {
        cards_.pop_back();
        // Converted while the group's coordinates still apply, since a card without a group is
        // placed on the screen directly.
        card->setPosition(localToContent(card->position()));
        if (card->parent() == this) detach(*card);
    }
    if (!run.empty()) updateShadow(time_);
    return run;
}

Cards CardGroup::peekCards(std::optional<int> count) const {
    // A count of 5 on 3 cards gives 3, and a negative one gives none.
    const int size = std::clamp(count.value_or(cardCount()), 0, cardCount());
    return {cards_.rbegin(), cards_.rbegin() + size};
}

Vec2 CardGroup::getCardPosition(int slot) const {
    return {offsetOf(offsetX_, slot), offsetOf(offsetY_, slot)};
}

void CardGroup::updateShadow(std::optional<double> time) {
    if (!shadow) return;
    const Vec2 scale = shadowScale();
    TweenParams params{.xScale = scale.x,
                       .yScale = scale.y,
                       .alpha = cards_.empty() ? 0 : kShadowAlpha,
                       .onCancel = [picture = shadow, scale] {
                           // A cancelled tween still leaves the shadow at its final size, unless
                           // the picture has gone by then.
                           if (picture) picture->setScale(scale.x, scale.y);
                       }};
    if (time) params.time = *time;
    startTransition(kShadowSlot, KWTransitionImproved::shared().to(*shadow, std::move(params)));
}

void CardGroup::setSelected(bool selected, bool animated) {
    if (std::exchange(selected_, selected) == selected || !animated) return;
    if (selected) {
        animateSelected();
    } else {
        animateDeselected();
    }
}

void CardGroup::animateCardMovement(Card& card, Vec2 place, std::function<void()> onComplete) {
    // 30 across and 40 up make 50 units, and so 50 milliseconds. An override cannot set this
    // private value, so the shadow would then use an earlier glide's time or the default.
    time_ = (place - card.position()).length() / kGlideSpeed;
    const TweenParams glide{
        .time = *time_, .x = place.x, .y = place.y, .onComplete = std::move(onComplete)};
    card.startTransition(kMoveSlot, KWTransitionImproved::shared().to(card, glide));
}

Vec2 CardGroup::shadowScale() const {
    if (cards_.empty()) return kVanishedShadowScale;
    const Bounds bottom = cards_.front()->contentBounds();
    // A card 50 wide over a shadow 100 wide gives 0.5 + 0.05 = 0.55. `updateShadow` has already
    // made sure that there is a shadow.
    return Vec2{bottom.width() / shadow->width(), bottom.height() / shadow->height()} +
           kShadowSpread;
}

}  // namespace kw::game
