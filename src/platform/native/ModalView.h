#pragma once

#include "platform/native/NativeLayers.h"

namespace kw {

/// A card that floats in at the middle of the dimmed screen and takes every touch and key.
///
/// It animates itself from the frame event, so that a game which pauses or cancels all its
/// transitions cannot leave it half shown.
class ModalView : public Group {
public:
    explicit ModalView(NativeLevel level);

    /// Lets input through at once, fades out and removes itself.
    void dismiss();

protected:
    /// Its origin is the middle of the screen.
    Group& card() const { return *card_; }
    /// Puts paper and a shadow behind the card's content, and shrinks all to fit the screen.
    void setCardSize(Size size);

    virtual void onKey(const KeyEvent&) {}

private:
    void fade();
    void showPresence();

    Ref<Node> backdrop_;
    Ref<Group> card_;
    double fullScale_ = 1;
    /// From 0, away, to 1, fully there.
    double presence_;
    bool isDismissed_ = false;
    double lastFrameTime_ = 0;
    Listener frames_;
    Listener keys_;
};

}  // namespace kw
