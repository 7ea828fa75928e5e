#pragma once

#include <string_view>

#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/ui/KWStateButton.h"
#include "kwlibrary/ui/KWText.h"

namespace kw {

class KWFBService;

}  // namespace kw

namespace kw::game {

/// A button that logs in to the social network and out again, under a line that says who is logged
/// in. Its owner inserts, starts and stops it. No screen of the game has one.
class FacebookConnector : public Group, public KWGameObject {
public:
    static constexpr std::string_view kModulePath = "Screens.ContentSettings.FacebookConnector";

    /// The service must have been started, and post under its usual prefix.
    explicit FacebookConnector(Ref<KWFBService> fbService,
                               GameObjectNotifications gameObjectNotifications = {});

    const StateButton& connectButton() const { return *connectButton_; }
    const Label& userName() const { return *userName_; }

private:
    void onStart() override;
    void onStop() override { listeners_.removeAll(); }

    void showUser(const Value& userInfo);

    Ref<KWFBService> fbService_;
    Ref<StateButton> connectButton_;
    Ref<Label> userName_;
    Listeners listeners_;
};

}  // namespace kw::game
