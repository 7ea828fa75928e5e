#include "game/Screens/Screen.h"

#include <string>

#include "game/Constants.h"
#include "game/KWConfig/KWAudioConfig.h"
#include "game/Screens/Fades.h"
#include "kwlibrary/core/KWNotification.h"

namespace kw::game {

Screen::Screen(KWContentStack& contentStack, GameObjectNotifications notifications)
    : Content(contentStack, std::move(notifications)) {
    isVisible = false;
}

void Screen::onStart() {
    Content::onStart();
    enter();
}

void Screen::onDeactivate() {
    KWBackKeyListeners::shared().removeBackKeyListener(backKey_);
}

void Screen::enter() {
    fadeFromBlack(contentStack(), whileActive([this] { show(); }),
                  whileActive([this] { onEntered(); }));
}

void Screen::finish(std::function<void()> callback) {
    if (!isActive()) return;
    deactivate();
    fadeToBlack(contentStack(), whileAlive(&Screen::withdraw), std::move(callback));
}

void Screen::show() {
    isVisible = true;
    onShown();
}

void Screen::withdraw() {
    isVisible = false;
    contentStack().popOrStopContent(*this);
}

void Screen::leaveFor(std::string_view contentModuleFile) {
    finish([&stack = contentStack(), path = std::string(contentModuleFile)] {
        stack.pushContentAndStart(path);
    });
}

void Screen::leavePosting(std::string_view notification) {
    finish([name = std::string(notification)] { KWNotification::shared().notify(name); });
}

void Screen::openTutorial() {
    playSound(kSFXTutorialButton);
    const auto tutorial = contentStack().pushContent(tutorialContentModuleFile);
    tutorial->gameObject_start();
    // This handler goes with the tutorial, and so uncovers the ones that were there before.
    KWBackKeyListeners::shared().insertBackKeyListener(BackKeyHandler(*tutorial, [] {}));
}

void Screen::takeBackKey(std::function<void()> handler) {
    backKey_ = BackKeyHandler(*this, std::move(handler));
    KWBackKeyListeners::shared().insertBackKeyListener(backKey_);
}

std::function<void()> Screen::whileActive(std::function<void()> handler) {
    return whileAlive([this, handler = std::move(handler)] {
        if (isActive()) handler();
    });
}

void Overlay::enter() {
    dipThroughBlack(contentStack(), whileActive([this] { show(); }),
                    whileActive([this] { onEntered(); }));
}

void Overlay::finish(std::function<void()> callback) {
    if (!isActive()) return;
    deactivate();
    const auto atFullBlack = [this, callback = std::move(callback)] {
        withdraw();
        if (callback) callback();
    };
    dipThroughBlack(contentStack(), whileAlive(atFullBlack));
}

}  // namespace kw::game
