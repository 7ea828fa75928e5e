/*
 * Runs a button's cooldown as a machine of two states, enabled and disabled. Entering the disabled
 * state starts a tween that sweeps the fill image, and the end of that tween feeds the restore
 * input, which leads back to enabled. A call to restore takes the same way, so both endings cancel
 * the sweep and hide the fill in show.
 */
#include "kwlibrary/ui/KWTimedButton.h"

#include <utility>

namespace kw {
namespace {

double signOf(double value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// Members are set up in the order of their declaration, and sweepStart_ needs fillImage_ to exist
// for its size. With the default offsets and direction and a fill 40 high, the sweep runs from y =
// -50 + 40 = -10 up to -50.
KWTimedButton::KWTimedButton(const Def& params)
    : delayTime(params.delayTime),
      button_(insert(KWStyle::newStateButton(
          {.states = {params.enabledButtonParams, params.disabledButtonParams}}))),
      fillGroup_(add<Group>()),
      fillImage_(fillGroup_->insert(KWStyle::newImage(params.fillImage))),
      sweepStart_{
          params.fillInitialOffsetX - signOf(params.orientation.x) * fillImage_->contentWidth(),
          params.fillInitialOffsetY - signOf(params.orientation.y) * fillImage_->contentHeight()},
      sweepEnd_{params.fillFinalOffsetX, params.fillFinalOffsetY},
      machine_(states()) {
    fillGroup_->mask = newMask(params.fillMask);
    fillGroup_->setPosition(params.fillOffsetX, params.fillOffsetY);
    machine_.resetState();
}

KWTimedButton::Machine::Def KWTimedButton::states() {
    const Machine::StateDef enabled = {
        .transitionTable = {{Input::kInputDelay, {State::kStateDisabled}}},
        .onEnter = [this](const auto&) { show(State::kStateEnabled); }};
    const Machine::StateDef disabled = {
        .transitionTable = {{Input::kInputRestore, {State::kStateEnabled}}},
        .onEnter = [this](const auto&) {
            // Must come before the new sweep, because show cancels whatever transitions are
            // running.
            show(State::kStateDisabled);
            makeDelayAnimation([this] { restore(); });
        }};
    return {.initialState = State::kStateEnabled,
            .states = {{State::kStateEnabled, enabled}, {State::kStateDisabled, disabled}}};
}

void KWTimedButton::show(State state) {
    // A sweep left over from an earlier cooldown would end the next one early.
    stop();
    // The values 1 and 2 follow the order in which the constructor lists the two looks.
    button_->setState(static_cast<int>(state));
    fillGroup_->isVisible = state == State::kStateDisabled;
}

void KWTimedButton::makeDelayAnimation(std::function<void()> onComplete) {
    // Needed for direct calls too, as two sweeps would move the same image. delayTime is read
    // below, so a change to it leaves a running sweep alone.
    stop();
    fillImage_->setPosition(sweepStart_);
    startTransition(
        KWTransitionImproved::shared().to(*fillImage_, {.time = delayTime,
                                                        .x = sweepEnd_.x,
                                                        .y = sweepEnd_.y,
                                                        .onComplete = std::move(onComplete)}));
}

}  // namespace kw
