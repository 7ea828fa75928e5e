#include "game/Screens/Fades.h"

#include "game/Constants.h"
#include "game/Screens/ScreenParams.h"

namespace kw::game {

void fadeFromBlack(KWContentStack& stack, std::function<void()> onBlack,
                   std::function<void()> onClear) {
    stack.pushContentAndStart(fadeFromBlackContentModuleFile,
                              ContentFadeParams{.fadeOutTime = kFadeTime,
                                                .onFadeIn = std::move(onBlack),
                                                .onFadeOut = std::move(onClear)});
}

void fadeToBlack(KWContentStack& stack, std::function<void()> onBlack,
                 std::function<void()> onGone) {
    stack.pushContentAndStart(fadeToBlackContentModuleFile,
                              ContentFadeParams{.fadeInTime = kFadeTime,
                                                .onFadeIn = std::move(onBlack),
                                                .onFadeOut = std::move(onGone)});
}

void dipThroughBlack(KWContentStack& stack, std::function<void()> onBlack,
                     std::function<void()> onClear) {
    stack.pushContentAndStart(fadeContentModuleFile,
                              ContentFadeParams{.fadeInTime = kFadeTime,
                                                .fadeOutTime = kFadeTime,
                                                .onFadeIn = std::move(onBlack),
                                                .onFadeOut = std::move(onClear)});
}

}  // namespace kw::game
