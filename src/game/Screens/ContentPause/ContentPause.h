#pragma once

#include "game/Screens/Screen.h"
#include "game/Screens/ScreenParams.h"

namespace kw::game {

/// Hides a paused board behind two bands that slide in from opposite sides. Each way out fades to
/// black and then tells the play screen what to do; the back key resumes.
class ContentPause : public Screen {
public:
    using Params = ContentPauseParams;
    ContentPause(KWContentStack& contentStack, const Params& params);

private:
    void onEntered() override;

    void addLeftBand(const Params& params);
    void addRightBand(const Params& params);
    void addBest(int moves);
    void startAnimations();

    /// The handler of a button that leaves with this request to the play screen.
    std::function<void()> requesting(std::string_view notification);

    /// Each has its origin at the end that comes to rest on the screen's edge.
    Ref<Group> leftGroup_;
    Ref<Group> rightGroup_;
};

}  // namespace kw::game
