/*
 * Listens for key events and calls the callback at the front of a handler list. The exit
 * confirmation is an ordinary handler in that list, built in load with the service itself as its
 * owner, so load has to run before it is inserted. Handlers whose owner is gone are swept out
 * before an insertion and before a key is answered, and may linger in between.
 */
#include "kwlibrary/core/KWBackKeyListeners.h"

#include <algorithm>

#include "kwlibrary/core/KWDevices.h"
#include "platform/native/Alerts.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

void showExitAlert() {
    alerts().show({.title = "Exit Game",
                   .message = "Do you really want to quit?",
                   .buttons = {"Yes", "No"},
                   .onComplete = [](const AlertEvent& event) {
                       // Button indices count from 1, so 1 is "Yes". Any other way of closing the
                       // alert leaves the game running.
                       const bool isYes = event.action == AlertAction::Clicked && event.index == 1;
                       if (isYes) device().controls().requestExit();
                   }});
}

}  // namespace

// The callback is allocated once and shared by copies, and its identity is what equality compares.
// Two handlers built from the same function are therefore different handlers.
BackKeyHandler::BackKeyHandler(Object& owner, std::function<void()> callback)
    : owner_(&owner),
      callback_(make<const std::function<void()>>(owner.whileAlive(std::move(callback)))) {}

void KWBackKeyListeners::load() {
    confirmExit_ = BackKeyHandler(*this, showExitAlert);
    input().key.listen(*this, &KWBackKeyListeners::onKey);
}

void KWBackKeyListeners::insertBackKeyListener(const BackKeyHandler& handler, int position) {
    // Swept first, so that the position counts only handlers that can still answer.
    dropOwnerless();
    // With two handlers, position 1 inserts at the front, while 3 and 9 both append.
    handlers_.insert(handlers_.begin() + std::clamp(position - 1, 0, handlerCount()), handler);
}

void KWBackKeyListeners::addBackKeyListener(const BackKeyHandler& handler) {
    handlers_ = {handler};
}

void KWBackKeyListeners::removeBackKeyListener(const BackKeyHandler& handler) {
    const auto first = std::find(handlers_.begin(), handlers_.end(), handler);
    if (first != handlers_.end()) handlers_.erase(first);
}

void KWBackKeyListeners::removeBackKeyListener() {
    handlers_.clear();
}

void KWBackKeyListeners::addHomeBackKeyListener() {
    insertBackKeyListener(confirmExit_, handlerCount() + 1);
}

int KWBackKeyListeners::handlerCount() const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                          [](const auto& entry) { return bool(entry.owner_); }));
}

bool KWBackKeyListeners::onKey(const KeyEvent& event) {
    const bool isBack = event.keyName == "back" || (event.keyName == "b" && platform().simulator);
    // Acting on the release alone gives one call for each press.
    if (!isBack || event.phase != KeyPhase::Up) return false;

    dropOwnerless();
    if (!handlers_.empty()) {
        // A copy, since a handler usually takes itself out of the list.
        const BackKeyHandler first = handlers_.front();
        (*first.callback_)();
    }
    // The result is true even when the list was empty and nothing ran.
    return true;
}

void KWBackKeyListeners::dropOwnerless() {
    std::erase_if(handlers_, [](const BackKeyHandler& handler) { return !handler.owner_; });
}

}  // namespace kw
