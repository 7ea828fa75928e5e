#pragma once

#include <vector>

#include "game/Screens/Screen.h"
#include "game/Screens/ScreenParams.h"

namespace kw {
class Button;
class Sprite;
}  // namespace kw

namespace kw::game {

class HomeEmblem;

/// The first screen: the title, START, and the ways to the settings, the shop and the maker's other
/// games. Here the back key asks whether to quit.
class ContentHome : public Screen {
public:
    using Params = ContentHomeParams;
    ContentHome(KWContentStack& contentStack, const Params& params);

    /// The content's module, whose loading also loads the sounds of the menus.
    static Ref<ContentModule> newModule();

private:
    /// A button that waits beside the screen until the entrance.
    struct SlidingButton {
        Ref<Button> button;
        double restingX = 0;
    };

    void onStart() override;
    void onStop() override;
    void onEntered() override;

    void addMoreGamesButton();
    void addRemoveAdsButton();
    void addPlayButton();
    void addBottomButtons();
    /// Inserts a button that has been built at its resting place, and moves it out to `startX`.
    void addSliding(const Ref<Button>& button, double startX);
    void addGooglePlusButton();
    void removeGooglePlusButton();

    void onStartAnimations();
    void scheduleMoreGamesAnimation();
    /// Sends the button off the screen once there are no advertisements to remove.
    void updateRemoveAdsButton(bool animated);

    void playButtonEvent();
    void settingsButtonEvent();
    void shopButtonEvent();
    void moreGamesButtonEvent(const TouchEvent& release);
    void facebookButtonEvent();
    void removeAdsButtonEvent();

    Ref<HomeEmblem> emblem_;
    Ref<Button> playButton_;
    /// Null when the screen was built without advertisements.
    Ref<Button> removeAdsButton_;
    Ref<Sprite> moreGamesSprite_;
    std::vector<SlidingButton> slidingButtons_;
    Listener purchases_;
};

}  // namespace kw::game
