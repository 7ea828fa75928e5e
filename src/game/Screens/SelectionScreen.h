#pragma once

#include "game/Screens/Screen.h"
#include "kwlibrary/ui/Styles.h"

namespace kw::game {

/// What the choice of a pack and the choice of a level have in common: a list between two sliders
/// against the sky, under a bar with Back, the total of stars and the way to the tutorial.
class SelectionScreen : public Screen {
protected:
    /// Puts in the sky. The screen then adds its list, the sliders and the bar.
    explicit SelectionScreen(KWContentStack& contentStack,
                             GameObjectNotifications notifications = {});

    /// One slider rises from the bottom of the screen; the other ends at `topSliderBottom`.
    void addSliders(double topSliderBottom);
    /// Recounts the stars, and shows them beside the picture `star`.
    void addTopBar(const ImageSpec& star);
    /// For a screen that fills the rest of the bar itself, along `barY`.
    void addBackButton();
    static double barY();

    /// The Back button and the back key.
    virtual void backButtonEvent() = 0;

    void onEntered() override;
};

}  // namespace kw::game
