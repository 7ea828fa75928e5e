#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "kwlibrary/core/KWRequire.h"
#include "platform/input/Input.h"

namespace kw {

/// What the back key does on one screen. Copies are the same handler, so a screen keeps one as a
/// member to take it out of the list again. It leaves the list by itself when its owner is gone.
class BackKeyHandler {
public:
    BackKeyHandler() = default;
    /// `callback` may capture the owner's `this`.
    BackKeyHandler(Object& owner, std::function<void()> callback);

    friend bool operator==(const BackKeyHandler& a, const BackKeyHandler& b) {
        return a.callback_ == b.callback_;
    }

private:
    friend class KWBackKeyListeners;

    Weak<Object> owner_;
    Ref<const std::function<void()>> callback_;
};

/// Gives the back key to exactly one handler: the first of one list for the whole app.
class KWBackKeyListeners : public Service<KWBackKeyListeners> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWBackKeyListeners";

    /// Position 1 is the front. A handler inserted twice needs two removals.
    void insertBackKeyListener(const BackKeyHandler& handler, int position = 1);
    /// Makes `handler` the only one.
    void addBackKeyListener(const BackKeyHandler& handler);
    /// Removes the handler's first occurrence, if it has one.
    void removeBackKeyListener(const BackKeyHandler& handler);
    /// Empties the list.
    void removeBackKeyListener();

    /// Puts the exit confirmation at the end, where it answers only when no screen does.
    void addHomeBackKeyListener();
    void removeHomeBackKeyListener() { removeConfirmExit(); }
    /// Puts the exit confirmation at the front.
    void addConfirmExit() { insertBackKeyListener(confirmExit_); }
    void removeConfirmExit() { removeBackKeyListener(confirmExit_); }

    // The list has made these four unnecessary. They do nothing, and remain for their callers.
    void addBackKeyBlocker() {}
    void removeBackKeyBlocker() {}
    void addQuitAppEvent() {}
    void removeQuitAppEvent() {}

    int handlerCount() const;

private:
    void load() override;
    bool onKey(const KeyEvent& event);
    void dropOwnerless();

    std::vector<BackKeyHandler> handlers_;
    BackKeyHandler confirmExit_;
};

}  // namespace kw
