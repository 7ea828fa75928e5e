#pragma once

#include <functional>
#include <string>

#include "game/Screens/Screen.h"
#include "game/Screens/ScreenParams.h"

namespace kw::game {

/// The switches for music, sound effects and notifications, and the way to restore purchases.
class ContentSettings : public Overlay {
public:
    using Params = ContentSettingsParams;
    ContentSettings(KWContentStack& contentStack, const Params& params);

private:
    struct Switch;

    void onEntered() override;

    void addSwitchRow(const Switch& row, double rowY);
    void backButtonEvent();

    std::function<void()> callback_;
};

}  // namespace kw::game
