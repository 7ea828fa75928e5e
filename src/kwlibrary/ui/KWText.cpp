/*
 * Builds plain texts, texts with shadow copies, and texts that count from one number to another. A
 * label passes each text change on to its main text and all copies, and the counting text goes
 * through that same path at each step. A count travels by value from timer to timer, so only the
 * shown number lives in the object.
 */
#include "kwlibrary/ui/KWText.h"

#include "platform/base/Format.h"

namespace kw {
namespace {

Ref<Text> newShadowCopy(KWTextParams params, Vec2 offset) {
    // Works on its own copy of the parameters. A main text at {10, 20} with an offset of {1, 1}
    // gets its shadow at {11, 21}.
    params.x += offset.x;
    params.y += offset.y;
    params.font = params.shadowFont.value_or(params.font);
    params.size = params.shadowSize.value_or(params.size);
    return KWText::newText(params);
}

KWTextParams showingValue(KWTextParams params) {
    params.label = format(params.stringFormat, params.value);
    return params;
}

}  // namespace

Label::Label(const KWTextParams& params) : main_(insert(KWText::newText(params))) {
    anchorChildren = true;
    setPosition(params.x, params.y);
    if (!params.shadowOffset) return;
    for (const Vec2 offset : params.shadowOffset.list()) {
        // Each copy goes in at the very back, so the main text stays in front and the last offset
        // ends up rearmost.
        insertAt(1, textShadows_.emplace_back(newShadowCopy(params, offset)));
    }
}

void Label::setText(const std::string& text) {
    for (const auto& copy : textShadows_) {
        copy->setText(text);
    }
    main_->setText(text);
}

void Label::setShadowTextColor(Color color) {
    for (const auto& copy : textShadows_) {
        copy->setFillColor(color);
    }
}

struct UpdatableText::Count {
    double target = 0;
    double increment = 0;
    double stepsLeft = 1;  ///< A fraction of a step counts as one more.
    double tick = 0;
    std::function<void()> onComplete;
};

UpdatableText::UpdatableText(const KWTextParams& params)
    : Label(showingValue(params)), stringFormat(params.stringFormat), value_(params.value) {}

std::string UpdatableText::getLabel(double value) const {
    return format(stringFormat, value);
}

void UpdatableText::setValue(double value, double updateTime, double updateTick,
                             std::function<void()> onComplete) {
    // A tick below 1 or a time of 0 or less gives a single step, which jumps to the target. From 0
    // to 10 in 50 ms with a tick of 20 there are 2.5 steps of 4: it shows 4, 8 after 20 ms, and 10
    // after 40 ms.
    const double steps = updateTick >= 1 && updateTime > 0 ? updateTime / updateTick : 1;
    // Two counts would otherwise write value_ in turn. The new one starts from the number shown
    // now, not from the old target.
    stopAllTimers();
    step({value, (value - value_) / steps, steps, updateTick, std::move(onComplete)});
}

void UpdatableText::step(Count count) {
    const bool isLast = --count.stepsLeft <= 0;
    // The last step takes the target itself, so a fractional step or rounding in the sums cannot
    // leave the count beside it.
    value_ = isLast ? count.target : value_ + count.increment;
    setText(getLabel(value_));
    if (!isLast) {
        startTimer(count.tick, [this, count] { step(count); });
    } else if (count.onComplete) {
        // Runs after the final text is set and with no further step scheduled, so it may start
        // another count. In a single-step count it runs before setValue returns.
        count.onComplete();
    }
}

namespace KWText {

Ref<Text> newText(const KWTextParams& params) {
    return make<Text>({.text = params.label,
                       .x = params.x,
                       .y = params.y,
                       .width = params.width,
                       .height = params.height,
                       .font = params.font,
                       .fontSize = params.size,
                       .align = params.align});
}

Ref<Text> newAutoAlignText(const KWTextParams& params) {
    return newText(params);
}

Ref<Label> newShadowText(const KWTextParams& params) {
    if (!params.shadowOffset) fail("ERROR : KWText : newShadowText - shadowOffset is required");
    return make<Label>(params);
}

Ref<UpdatableText> newUpdatableText(KWTextParams params) {
    params.shadowOffset = {};
    return make<UpdatableText>(params);
}

Ref<UpdatableText> newUpdatableShadowText(KWTextParams params) {
    if (!params.shadowOffset) params.shadowOffset = Vec2{};
    return make<UpdatableText>(params);
}

}  // namespace KWText

}  // namespace kw
