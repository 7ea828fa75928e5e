#pragma once

#include <functional>
#include <optional>

#include "game/Screens/ScreenParams.h"
#include "kwlibrary/core/Content.h"

namespace kw::game {

/// A black sheet that fades in, calls back, fades out, removes itself and calls back again. It
/// keeps every touch from the stack meanwhile, and never calls back from inside its start.
class ContentFade : public Content {
public:
    using Params = ContentFadeParams;
    ContentFade(KWContentStack& stack, Params params);

    /// Begins to fade out, which it does by itself once it has faded in.
    void finish(std::function<void()> callback = {}) override;

private:
    void onStart() override;
    void onStop() override;

    void runPhase(std::optional<double> time, double targetAlpha, std::function<void()> onEnd);
    void unlockStack();

    Params params_;
    bool isLockingStack_ = false;
};

/// Ends opaque: the way out of a screen.
class ContentFadeToBlack : public ContentFade {
public:
    ContentFadeToBlack(KWContentStack& stack, Params params);
};

/// Starts opaque: the way into a screen.
class ContentFadeFromBlack : public ContentFade {
public:
    ContentFadeFromBlack(KWContentStack& stack, Params params);
};

}  // namespace kw::game
