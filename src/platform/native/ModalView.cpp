/*
 * Builds a backdrop and a card around the middle of the visible area, takes the input over them,
 * and fades both in and out through one number, presence_. The constructor starts the fade in, a
 * subclass gives the card's size, and dismiss turns the same fade round. At each frame fade moves
 * presence_, and showPresence makes opacity and scale of it. After dismiss the view stays in the
 * scene until presence_ reaches 0, but takes no more input.
 */
#include "platform/native/ModalView.h"

#include <algorithm>

#include "platform/native/Palette.h"
#include "platform/scene/Shapes.h"
#include "platform/system/Viewport.h"
#include "platform/time/Easing.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr double kFadeInMilliseconds = 200;
constexpr double kFadeOutMilliseconds = 130;
/// Above 0, because a node that cannot be seen takes no touch.
constexpr double kFirstPresence = 0.05;
constexpr double kFirstScale = 0.92;

constexpr double kBackdropOpacity = 0.42;
constexpr double kScreenMargin = 10;
constexpr double kCornerRadius = 16;

constexpr int kShadowLayers = 12;
constexpr double kShadowLayerOpacity = 0.028;
constexpr Vec2 kShadowOffset = {1.5, 5};

/// Ever larger and fainter outlines add up to a soft edge.
void addShadow(Group& group, Size size) {
    // The first layer has the card's own size and an opacity of 0.028. The last, with a spread of
    // 11, is 22 units wider and has 0.028 / 12, about 0.0023.
    for (int spread = 0; spread < kShadowLayers; ++spread) {
        const double strength = 1 - static_cast<double>(spread) / kShadowLayers;
        group.add<Rect>({.x = kShadowOffset.x,
                         .y = kShadowOffset.y,
                         .width = size.width + 2 * spread,
                         .height = size.height + 2 * spread,
                         .cornerRadius = kCornerRadius + spread,
                         .fill = palette::kShade.withAlpha(kShadowLayerOpacity * strength)});
    }
}

// Goes through the whole tree, because a button inside the card would otherwise still act while it
// fades.
void stopInput(Node& node) {
    node.touch.clear();
    node.tap.clear();
    if (const auto* group = dynamic_cast<Group*>(&node)) {
        for (const auto& child : group->children()) {
            stopInput(*child);
        }
    }
}

}  // namespace

ModalView::ModalView(NativeLevel level) : presence_(kFirstPresence) {
    const Bounds screen = viewport().visibleArea();
    setPosition(screen.center());
    backdrop_ = add<Rect>({.width = screen.width(),
                           .height = screen.height(),
                           .fill = palette::kShade.withAlpha(kBackdropOpacity)});
    card_ = add<Group>();

    touch.listen([](const TouchEvent&) { return true; });
    tap.listen([](const TapEvent&) { return true; });
    keys_ = nativeLayers().keys(level).listen(*this, [this](const KeyEvent& event) {
        onKey(event);
        return true;
    });
    fade();
}

void ModalView::dismiss() {
    isDismissed_ = true;
    keys_.remove();
    stopInput(*this);
    fade();
}

void ModalView::setCardSize(Size size) {
    const auto paper = card_->add<Group>();
    // The card may already hold content, which has to stay in front of the paper.
    paper->toBack();
    addShadow(*paper, size);
    paper->add<Rect>({.width = size.width, .height = size.height, .cornerRadius = kCornerRadius})
        ->setFillGradient({palette::kPaper, palette::kDeepPaper});

    const Bounds screen = viewport().visibleArea();
    // Shrinks but never enlarges: for width alone, a card of 400 on a screen of 320 gets (320 -
    // 20) / 400 = 0.75, and one of 200 stays at 1.
    fullScale_ = std::min({1.0, (screen.width() - 2 * kScreenMargin) / size.width,
                           (screen.height() - 2 * kScreenMargin) / size.height});
    showPresence();
}

void ModalView::fade() {
    frames_.remove();
    // Time that passed before this call must not count towards the fade.
    lastFrameTime_ = eventLoop().now();
    frames_ = eventLoop().enterFrame.listen(*this, [this](const FrameEvent& frame) {
        const double elapsed = frame.time - std::exchange(lastFrameTime_, frame.time);
        const double change =
            elapsed / (isDismissed_ ? -kFadeOutMilliseconds : kFadeInMilliseconds);
        // The clamp yields exactly 0 or 1 at the ends, which the comparisons below rely on. A view
        // dismissed half way in, at 0.5, is gone after 65 ms.
        presence_ = std::clamp(presence_ + change, 0.0, 1.0);
        showPresence();
        if (isDismissed_ && presence_ == 0) removeSelf();
        if (!isDismissed_ && presence_ == 1) frames_.remove();
    });
}

void ModalView::showPresence() {
    const double eased = ease(Ease::OutCubic, presence_);
    backdrop_->alpha = presence_;
    card_->alpha = eased;
    card_->setScale(fullScale_ * (kFirstScale + (1 - kFirstScale) * eased));
}

}  // namespace kw
