#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kwlibrary/KWAds/KWAdNetworkModule.h"
#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Group.h"

namespace kw {

// The test networks of debug builds. They draw grey stand-ins and never fail.

class KWDummyBanner : public Module, public BannerNetwork {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWAds.KWDummyBanner";

    bool init(const Value& /*networkParams*/, const AdCallbacks& /*callbacks*/) override {
        return true;
    }
    void showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                    BannerCallback callback) override;
    void hideBanner() override;

private:
    Weak<Group> view_;
};

class KWDummyInterstitial : public Module, public InterstitialNetwork {
public:
    static constexpr std::string_view kModulePath =
        "kwlibrary.KWAds.KWInterstitial.KWDummyInterstitial";

    bool init(const Value& networkParams, const AdCallbacks& callbacks) override;
    /// Takes about two seconds, as a real network might.
    void prepareInterstitial(const std::string& screen, InterstitialCallback callback) override;
    Ref<InterstitialAd> getPreparedInterstitial(const std::string& screen) override;
    void displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& screen) override;
    /// Nothing survives a long absence.
    bool validateCache(const Ref<InterstitialAd>& ad) override;

private:
    struct Prepared {
        Ref<InterstitialAd> ad;
        Weak<Group> view;
    };

    Ref<Group> newView(const std::string& screen);
    /// Forgets the advertisement and gives its view.
    Weak<Group> take(const InterstitialAd& ad);

    std::function<void()> close_;
    std::map<std::string, Prepared> prepared_;
};

}  // namespace kw
