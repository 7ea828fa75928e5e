#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Value.h"
#include "platform/scene/Group.h"
#include "platform/scene/Transition.h"

namespace kw {

/// A loading screen for the older scene manager: the launch image, a progress bar and a tip. Show
/// one at a time.
///
/// `params` is the target scene's record, of which this reads `barX` and `barY` (the bar's centre),
/// `loadTime` (milliseconds) and `textFont`, all optional.
class KWLoadingScreen : public Service<KWLoadingScreen> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWLoadingScreen";

    /// Changes scene when the bar has filled; at once on anything but iOS and Android.
    void gotoSceneWithLoading(std::string_view targetScreen, const Value& params = {});
    /// Stays until hidden.
    void showLoadingScreen(const Value& params = {});
    /// Also calls off a pending change of scene.
    void hideLoadingScreen();

private:
    struct Target {
        std::string name;
        Value params;
    };

    void addBar(const Value& params);
    void onBarFilled();

    Ref<Group> loadingGroup_;
    std::optional<Target> target_;
    Transition filling_;
};

}  // namespace kw
