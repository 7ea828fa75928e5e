#pragma once

#include "kwlibrary/KWAds/bridges/Bridge.h"
#include "kwlibrary/KWAds/older/KWInterstitialModule.h"

namespace kw {

// The bridges of the older interface. Without its plug-in each does nothing and reports nothing.
// A `showBanner` without a callback leaves the earlier one in place.

class KWFlurryAds : public KWInterstitialModule {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWFlurryAds";

    void init(const Value& settings, Event didClick, Event didClose) override;
    void showInterstitial(const std::string& screenName, LoadedCallback callback) override;
    void cacheScreen(const std::string& screenName) override;
    void interstitialEnabled(bool isEnabled) override;

    /// The banner spans the screen, so only the vertical position counts.
    void showBanner(Vec2 position, std::optional<BannerAnchor> anchor, BannerCallback callback);
    void hideBanner();

private:
    void report(bool loaded, const std::string& kind);

    const Ref<KWNFlurryAds> plugin_ = findNativePlugin<KWNFlurryAds>();
    bool isInitialised_ = false;
    AdId bannerId_, interstitialId_;
    std::string bannerPosition_;
    BannerCallback bannerCallback_;
    LoadedCallback interstitialCallback_;
};

class KWLeadbolt : public KWInterstitialModule {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWLeadbolt";

    /// The network tells of neither clicks nor closes.
    void init(const Value& settings, Event didClick, Event didClose) override;
    void showInterstitial(const std::string& screenName, LoadedCallback callback) override;
    void cacheScreen(const std::string& screenName) override;
    void interstitialEnabled(bool isEnabled) override;

private:
    const Ref<KWNLeadbolt> plugin_ = findNativePlugin<KWNLeadbolt>();
    bool isInitialised_ = false;
    LoadedCallback interstitialCallback_;
};

class KWMobclix : public Module {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWMobclix";

    /// Sets the plug-in up at every call.
    void init(const Value& settings);
    void showBanner(Vec2 position, std::optional<BannerAnchor> anchor, BannerCallback callback);
    void hideBanner();

private:
    const Ref<KWNMobclix> plugin_ = findNativePlugin<KWNMobclix>();
    Size bannerSize_ = BannerMetrics::kPhoneSize;
    BannerCallback bannerCallback_;
};

}  // namespace kw
