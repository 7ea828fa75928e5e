#pragma once

#include <functional>
#include <string_view>

#include "kwlibrary/core/KWBackKeyListeners.h"
#include "kwlibrary/core/KWContentStack.h"

namespace kw::game {

/// A content that fills the display, and comes and goes through black. The fades keep touches from
/// it meanwhile. It is built hidden.
class Screen : public Content {
public:
    /// Fades to black, leaves the stack, and calls `callback` once the fade has gone too. Ignored
    /// when the screen is already leaving.
    void finish(std::function<void()> callback = {}) override;

protected:
    explicit Screen(KWContentStack& contentStack, GameObjectNotifications notifications = {});

    void onStart() override;
    void onDeactivate() override;

    /// Plays the entrance, which has to call `show` and then `onEntered`.
    virtual void enter();
    /// The screen has become visible, though perhaps still under black.
    virtual void onShown() {}
    /// The entrance is over.
    virtual void onEntered() {}

    void show();
    /// Hides the screen and hands it back to its stack.
    void withdraw();

    /// Finishes, and then opens the content at that path.
    void leaveFor(std::string_view contentModuleFile);
    /// Finishes, and then posts the notification.
    void leavePosting(std::string_view notification);
    /// Lays the tutorial over this screen. The back key does nothing until it has closed.
    void openTutorial();

    /// Answers the back key, ahead of everybody else, until the screen begins to leave.
    void takeBackKey(std::function<void()> handler);

    /// Like `whileAlive`, but silent from the moment the screen begins to leave. So a screen
    /// leaves once, whatever else is still on its way to it.
    std::function<void()> whileActive(std::function<void()> handler);

private:
    BackKeyHandler backKey_;
};

/// A screen over another, which goes on running beneath it. It comes and goes by a dip to black.
class Overlay : public Screen {
public:
    /// Here `callback` is called at full black.
    void finish(std::function<void()> callback = {}) override;

protected:
    using Screen::Screen;

    void enter() override;
};

}  // namespace kw::game
