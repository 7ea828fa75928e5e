#pragma once

#include <functional>

#include "kwlibrary/core/Content.h"
#include "kwlibrary/core/KWBackKeyListeners.h"
#include "kwlibrary/ui/Styles.h"

namespace kw::game {

/// What becomes of a touch that lands outside the popup's controls once it has opened.
enum class StrayTouches { Swallowed, ReachTheScreenBeneath };

/// What the shop and the offers have in common: a box that springs up over the dimmed screen and
/// takes the back key. The screen beneath is not paused, and takes no touch while the popup comes
/// or goes.
class StorePopup : public Content {
public:
    /// Plays the way out, and leaves the stack.
    void finish(std::function<void()> callback = {}) override;

    /// Holds the popup's contents. Its origin is its centre.
    Group& box() const { return *box_; }

protected:
    StorePopup(KWContentStack& stack, const StyleRef<BackgroundStyle>& backdropStyle,
               const StyleRef<BoxStyle>& boxStyle, Size boxSize, StrayTouches strayTouches);

    /// What the back key does, and what a close button should: the button's sound, then `finish`.
    virtual void close();

    void onStart() override;
    void onStop() override;
    void onDeactivate() override;

private:
    void setStackLocked(bool isLocked);

    Ref<Group> box_;
    BackKeyHandler backKey_;
    bool isLockingStack_ = false;
};

}  // namespace kw::game
