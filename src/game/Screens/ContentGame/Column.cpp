/*
 * Builds a pole in drawing order, with the stick between the back and front halves of the discs so
 * that they seem threaded on it. The three stacks get the same pile, and the front one answers for
 * all when the column is asked about its discs. The column owns the shadow's picture, but the
 * front stack resizes it. Glows go into a layer outside the column, which only watches them.
 */
#include "game/Screens/ContentGame/Column.h"

#include "game/Screens/ContentGame/ContentGameStylesheet.h"
#include "platform/base/Format.h"
#include "platform/scene/Shapes.h"

namespace kw::game {

namespace {

// Units below the base line. Those of the reflection and the shadow shrink with the discs.
constexpr double kPoleOffsetY = 10;
constexpr double kReflectionOffsetY = 15;
constexpr double kShadowOffsetY = 9;
constexpr double kFrontOffsetY = -0.5;

constexpr double kInitialShadowScale = 0.5;
constexpr double kInitialShadowAlpha = 0.8;

// The touch area's shares of the spacing and of the screen's height.
constexpr double kTouchWidthShare = 0.99;
constexpr double kTouchHeightShare = 0.8;

constexpr double kGlowFadeTime = 400;

}  // namespace

Column::Column(int columnIndex, const Pile& pile, const BoardLayout& layout, Group& glowLayer)
    : index(columnIndex), layout_(layout), glowLayer_(&glowLayer) {
    layers_.back = addStack(CardType::kBackCard, pile, 0);
    addPole();
    layers_.reflex = addStack(CardType::kReflexCard, pile, kReflectionOffsetY * layout.cardScale);
    // Turns the upward steps of the stack downwards, so that the highest disc hangs lowest, as in
    // a mirror.
    layers_.reflex->yScale = -1;
    const auto shadow = addShadow();
    layers_.front = addStack(CardType::kFrontCard, pile, kFrontOffsetY);
    layers_.front->shadow = shadow;
    // The stack had no shadow yet when its discs were pushed, so the first tween has to be started
    // here.
    layers_.front->updateShadow();
    addTouchRect();
}

Vec2 Column::topSlot() const {
    const CardGroup& front = *layers_.front;
    return front.localToContent(front.getCardPosition(front.cardCount()));
}

double Column::rightBound() const {
    // With the foot at 160 and a front stack 90 wide, the bound is 160 + 45 = 205. It follows the
    // stack's present width, not the spacing.
    return foot().x + layers_.front->contentWidth() / 2;
}

void Column::insertGlowStack(TransitionControls& owner) {
    if (isEmpty() || isGlowing()) return;
    // The pile is not empty here, and `Card` has already refused discs that do not exist, so the
    // lookup yields a colour.
    const std::string_view color = getColorBySuit(pile().front().suit)->nameColor;
    const auto glow = ContentGameStylesheet::newImage(concat(color, layout_.glowSuffix));
    glow->setAnchor(pipe_->anchorX, pipe_->anchorY);
    glow->setPosition(pipe_->x, pipe_->y + layout_.glowOffsetY);
    // Scaled evenly, unlike the pole: a shorter pole is matched by another frame instead, such as
    // `red_smallglow` when a suit has four discs.
    glow->setScale(layout_.cardScale);
    glow->alpha = 0;
    glowStack_ = glowLayer_->insert(glow);
    // Holds the glow weakly, since it may be removed before the fade ends.
    const auto brighten = [shown = Weak<Node>(glow)] {
        if (shown) shown->alpha = 1;
    };
    owner.transitionTo(
        *glow, {.time = kGlowFadeTime, .alpha = 1, .onComplete = brighten, .onCancel = brighten});
}

void Column::removeGlowStack() {
    if (glowStack_) glowStack_->removeSelf();
}

Ref<CardGroup> Column::addStack(CardType type, const Pile& pile, double offsetY) {
    const double scale = layout_.cardScale;
    Cards run;
    // A pile is bottom first, but `pushCards` takes a run top first.
    for (const Disc disc : DiscRun(pile.rbegin(), pile.rend())) {
        run.push_back(make<Card>({.disc = disc, .cardType = type}));
        // The stack of reflections is upside down, but their pictures are drawn upright.
        run.back()->setScale(scale, type == CardType::kReflexCard ? -scale : scale);
    }

    auto stack = add<CardGroup>({.offsetY = kCardGroupOffsetY * scale});
    // While the stack is still at the origin with the new cards, so that they start at its foot.
    stack->pushCards(run, true);
    stack->setPosition(layout_.columnX(index), layout_.baseY + offsetY);
    return stack;
}

void Column::addPole() {
    pipe_ = insert(ContentGameStylesheet::newImage("stick"));
    pipe_->setAnchor(ReferencePoint::BottomCenter);
    pipe_->setPosition(layout_.columnX(index), layout_.baseY + kPoleOffsetY);
    pipe_->setScale(layout_.cardScale, layout_.poleYScale);
}

Ref<Node> Column::addShadow() {
    auto shadow = insert(ContentGameStylesheet::newImage("shadow"));
    shadow->setPosition(layout_.columnX(index), layout_.baseY + kShadowOffsetY * layout_.cardScale);
    // Only starting values: `updateShadow` tweens them to fit the bottom disc, or to a faded speck
    // on an empty pole.
    shadow->setScale(kInitialShadowScale);
    shadow->alpha = kInitialShadowAlpha;
    return shadow;
}

void Column::addTouchRect() {
    // With poles 100 apart the area is 99 wide, which keeps it clear of its neighbours.
    const auto touchRect = add<Rect>({.x = layout_.columnX(index),
                                      .y = screenBottom(),
                                      .width = kTouchWidthShare * layout_.spacing,
                                      .height = kTouchHeightShare * screenHeight()});
    touchRect->setAnchor(ReferencePoint::BottomCenter);
    touchRect->isVisible = false;
    touchRect->isHitTestable = true;
    touchRect->touch.listen(*this, [this](const TouchEvent& event) {
        // Later phases are answered with true as well, though only the first is passed on.
        if (event.phase == TouchPhase::Began) pressed.emit();
        return true;
    });
}

}  // namespace kw::game
