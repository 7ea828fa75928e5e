/*
 * Builds a text with an optional shadow and plays one tween on the whole group, so that both texts
 * move and fade together. The pending callback is kept in a member, and both the tween's natural
 * end and an early stop go through the same method to call it.
 */
#include "kwlibrary/kits/bars/KWAnimatedLabel.h"

#include "kwlibrary/ui/KWStyle.h"

namespace kw {
namespace {

constexpr double kPlayTime = 500;  // Milliseconds.
constexpr double kRise = 20;       // Content units.
constexpr double kFinalScale = 1.2;

}  // namespace

KWAnimatedLabel::KWAnimatedLabel(const Def& params) {
    if (params.shadowStyle) {
        insert(KWStyle::newText({.label = params.label,
                                 .style = params.shadowStyle,
                                 .x = params.shadowOffset.x,
                                 .y = params.shadowOffset.y}));
    }
    insert(KWStyle::newText({.label = params.label, .style = params.defaultStyle}));
    setPosition(params.x, params.y);
}

void KWAnimatedLabel::play(Completion callback) {
    callback_ = std::move(callback);
    // The goal is counted from the present height: a label at y 300 ends at 280.
    animate(*this, {.time = kPlayTime,
                    .transition = Ease::InQuad,
                    .y = y - kRise,
                    .xScale = kFinalScale,
                    .yScale = kFinalScale,
                    .alpha = 0,
                    .onComplete = [this] { onCompleteAnimation(); }});
}

void KWAnimatedLabel::stop() {
    // Cancelling does not report completion, so the callback has to be called by hand afterwards.
    AnimatedGroup::stop();
    onCompleteAnimation();
}

void KWAnimatedLabel::onCompleteAnimation() {
    // Taken out first, so that it may stop the label or play it again.
    if (const Completion callback = std::exchange(callback_, nullptr)) callback();
}

void KWAnimatedLabel::releaseReferences() {
    callback_ = nullptr;
    AnimatedGroup::releaseReferences();
}

}  // namespace kw
