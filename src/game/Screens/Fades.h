#pragma once

#include <functional>

#include "kwlibrary/core/KWContentStack.h"

/// The three ways in which screens pass through black. No touch gets through while one runs.
///
/// The fade keeps the callbacks: wrap in `whileAlive` those that use the screen, but not the one
/// that opens the next screen, since by then this one is gone.
namespace kw::game {

/// Milliseconds of each way.
inline constexpr double kFadeTime = 200;

/// Black at once, then clearing.
void fadeFromBlack(KWContentStack& stack, std::function<void()> onBlack,
                   std::function<void()> onClear = {});

/// Ends black, so whatever `onGone` pushes must cover the screen at once.
void fadeToBlack(KWContentStack& stack, std::function<void()> onBlack,
                 std::function<void()> onGone = {});

/// To black and back, for an overlay that comes or goes.
void dipThroughBlack(KWContentStack& stack, std::function<void()> onBlack,
                     std::function<void()> onClear = {});

}  // namespace kw::game
