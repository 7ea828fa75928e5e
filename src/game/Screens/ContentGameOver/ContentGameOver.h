#pragma once

#include "game/Screens/Screen.h"
#include "game/Screens/ScreenParams.h"

namespace kw::game {

/// The result of a solved level, which slides in above the finished board: the moves, the stars,
/// and Menu, Retry and Next. It also announces the packs that the new stars have opened.
class ContentGameOver : public Screen {
public:
    using Params = ContentGameOverParams;
    ContentGameOver(KWContentStack& contentStack, const Params& params);

private:
    void onStart() override;
    void enter() override;
    void onEntered() override;

    void addHeader(const Params& params, double headerY);
    void addButtons(double rowY);
    void addStars(int stars, double rowY);

    void menuButtonEvent();
    void retryButtonEvent();
    void nextButtonEvent();
};

}  // namespace kw::game
