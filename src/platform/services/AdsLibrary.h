#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// The platform's own way to advertising providers. The desktop has none.
class AdsLibrary : public Plugin {
public:
    static constexpr std::string_view kPluginName = "ads";

    struct Event {
        std::string placement;
        bool isError = false;
    };
    using Handler = std::function<void(const Event&)>;

    struct ProviderListener {
        Handler onSdkInitialized;
    };

    struct LoadRequest {
        std::string placement;
        /// Called once, with `isError` set when there is no advertisement.
        Handler onLoaded;
        /// The advertisement that was loaded can no longer be shown.
        Handler onExpired;
    };

    struct ShowListener {
        std::string placement;
        Handler onShown;
        Handler onDismissed;
        Handler onWillPlayAudio;
    };

    virtual void init(const std::string& provider, const std::string& appId,
                      ProviderListener listener) = 0;
    virtual void loadInterstitial(LoadRequest request) = 0;
    virtual void showInterstitial(ShowListener listener) = 0;
};

}  // namespace kw
