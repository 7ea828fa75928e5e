#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kwlibrary/KWAds/bridges/Bridge.h"
#include "platform/services/AdsLibrary.h"

namespace kw {

/// The one network that is reached through the platform's advertising library. It fetches for one
/// screen at a time, and not while an advertisement shows.
class KWNativeX : public Bridge<AdsLibrary>, public InterstitialNetwork {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPluginWrappers.KWNativeX";

    KWNativeX() : Bridge(plugins().find<AdsLibrary>(AdsLibrary::kPluginName)) {}

    bool init(const Value& networkParams, const AdCallbacks& callbacks) override;
    void prepareInterstitial(const std::string& screen, InterstitialCallback callback) override;
    Ref<InterstitialAd> getPreparedInterstitial(const std::string& screen) override {
        return store_.find(screen);
    }
    void displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& screen) override;
    /// The library tells of an expiry by itself.
    bool validateCache(const Ref<InterstitialAd>& /*ad*/) override { return true; }

private:
    struct Request {
        std::string placement;
        InterstitialCallback callback;
    };

    void readSettings(const Value& settings) override;
    void setUpPlugin(const Value& settings) override;

    void processQueue();
    void onLoaded(const Request& request, bool success);
    void onExpired(const AdsLibrary::Event& event);
    void onShown(const AdsLibrary::Event& event);
    void onDismissed();
    void onWillPlayAudio();

    std::function<void()> close_;
    InterstitialCallback invalidate_;
    PlacementStore store_;
    std::vector<Request> fetchQueue_;
    bool isFetching_ = false;
    bool isShowing_ = false;
    bool isPlayingSound_ = false;
};

}  // namespace kw
