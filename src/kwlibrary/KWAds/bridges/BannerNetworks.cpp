/*
 * Adapts native advertising plug-ins to the common banner and interstitial bridges and registers a
 * module for each network. Reading the settings checks the ids and settles the banner's size;
 * setting up then initialises the plug-in and connects its banners and interstitials, so the
 * settings have to be read first. A banner request arrives as a top-left corner in content units
 * and goes on to the plug-in with whatever that network needs to choose a size.
 */
#include "kwlibrary/KWAds/bridges/BannerNetworks.h"

#include "kwlibrary/KWAds/KWAdsConfig.h"
#include "kwlibrary/KWAds/bridges/Bridge.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWDevices.h"
#include "platform/base/Error.h"

namespace kw {

namespace {

using namespace BannerMetrics;

bool isPhone() {
    return !platform().tablet;
}

/// A network with one id for its banners and one for its interstitials, either of which may be
/// missing.
template <class NativePlugin>
class TwoUnitBridge : public Bridge<NativePlugin>, public BannerBridge, public InterstitialBridge {
protected:
    // By default the plug-in is looked up by its type. `AdXInstance` passes one in, because its
    // instances share a type but not a plug-in. `Bridge` is the first base and so is destroyed
    // after the two bridges that received the raw pointer.
    explicit TwoUnitBridge(BannerHabits habits,
                           const Ref<NativePlugin>& plugin = findNativePlugin<NativePlugin>())
        : Bridge<NativePlugin>(plugin),
          BannerBridge(plugin.get(), std::move(habits)),
          InterstitialBridge(plugin.get()) {}

    // Runs before banners and interstitials are connected, and may rely on the ids that
    // `readSettings` stored.
    virtual void initPlugin() = 0;

    /// For a network that has the same units on every device.
    void readCommonUnits(std::string_view bridgeName, const Value& settings) {
        bannerId_ = adId(settings["bannerId"]);
        interstitialId_ = adId(settings["interstitialId"]);
        // One id is enough; the format without an id is simply not requested.
        check(bannerId_ || interstitialId_,
              concat("KWAds :: Error :: ", bridgeName,
                     " requires at least a bannerId or an interstitialId"));
        measureBanner(settings, kSmallTabletSize);
    }

    /// For a network that has some units for phones and others for tablets.
    void readDeviceUnits(std::string_view bridgeName, const Value& settings) {
        const AdId phoneBanner = adId(settings["phoneBannerId"]);
        const AdId phoneInterstitial = adId(settings["phoneInterstitialId"]);
        const AdId tabletBanner = adId(settings["tabletBannerId"]);
        const AdId tabletInterstitial = adId(settings["tabletInterstitialId"]);
        // Looks at the ids of both kinds of device, so phone ids alone pass on a tablet too. There
        // both chosen ids stay empty, and the network serves neither format.
        check(phoneBanner || phoneInterstitial || tabletBanner || tabletInterstitial,
              concat("KWAds :: Error :: ", bridgeName,
                     " requires at least one bannerId or one interstitialId"));
        bannerId_ = isPhone() ? phoneBanner : tabletBanner;
        interstitialId_ = isPhone() ? phoneInterstitial : tabletInterstitial;
        // The settings have no say in the size here: the nominal size is 728 by 90 on a tablet and
        // 320 by 50 on a phone.
        bannerSize_ = bannerSize(kLargeSize);
    }

    AdId bannerId_, interstitialId_;

private:
    static constexpr Size kSmallTabletSize = {480, 60};

    // Final, so that a network supplies only `initPlugin` and cannot change the order: the plug-in
    // is initialised before anything is connected to it.
    void setUpPlugin(const Value& settings) final {
        initPlugin();
        connectBanners(settings);
        connectInterstitials();
    }
    bool canRequestBanner() const final { return bannerId_.has_value(); }
    bool canRequestInterstitial() const final { return interstitialId_.has_value(); }
};

class AdXInstance : public TwoUnitBridge<KWNAdX> {
public:
    AdXInstance(const std::string& name, const Ref<KWNAdX>& plugin)
        : TwoUnitBridge({.name = name}, plugin) {}

private:
    void readSettings(const Value& settings) override { readCommonUnits("KWAdX", settings); }
    void initPlugin() override { plugin_->init(bannerId_, interstitialId_); }
    void requestBanner(Vec2 corner) override {
        // On an iPad with 0.25 units to a pixel a point is 0.5 units, so 100 units from the
        // screen's edge become 200 points.
        const auto [x, y] = toPluginCoordinates(corner);
        plugin_->showBanner(x, y, bannerSizeName());
    }
};

/// Each configured name is a network of its own, with a plug-in of its own.
class KWAdX : public Module, public AdNetworkInstances {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWAdX";

    KWAdNetworkModule& getInstance(const std::string& name) override {
        // The first use of a name inserts an empty entry, which is filled below; later calls
        // return the same instance. The map keeps the instances, so the reference stays good as
        // long as its entry does.
        Ref<AdXInstance>& instance = instances_[name];
        if (!instance) {
            // Without a factory the instance is still made, with a null plug-in.
            const auto plugin =
                factory_ ? plugins().find<KWNAdX>(factory_->newInstance()) : nullptr;
            instance = make<AdXInstance>(name, plugin);
        }
        return *instance;
    }

private:
    const Ref<KWNAdXFactory> factory_ = findNativePlugin<KWNAdXFactory>();
    std::map<std::string, Ref<AdXInstance>> instances_;
};

class KWMMedia : public TwoUnitBridge<KWNMMedia> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWMMedia";

    KWMMedia() : TwoUnitBridge({.name = "mmedia"}) {}

private:
    void readSettings(const Value& settings) override { readCommonUnits("KWMMedia", settings); }
    void initPlugin() override { plugin_->init(bannerId_, interstitialId_); }
    void requestBanner(Vec2 corner) override {
        const auto [x, y] = toPluginCoordinates(corner);
        // The plug-in gets the kind of device and the name of the tablet size, not a measured
        // size.
        plugin_->showBanner(x, y, isPhone(), tabletSizeName_);
    }
};

class KWMoPub : public TwoUnitBridge<KWNMoPub> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWMoPub";

    KWMoPub()
        : TwoUnitBridge(
              {.name = "mopub", .isSilentWithoutPlugin = true, .keepsEarlierCallback = true}) {}

private:
    void readSettings(const Value& settings) override { readDeviceUnits("KWMoPub", settings); }
    void initPlugin() override {
        // Only the interstitial's id is needed here, since the banner's goes along with each
        // request. A configuration with banners alone skips the initialisation.
        if (interstitialId_) plugin_->init(interstitialId_, configKW().appstoreID);
    }
    void requestBanner(Vec2 corner) override {
        const auto [x, y] = toPluginCoordinates(corner);
        // The id is read unchecked, so `canRequestBanner` must hold before this is called.
        plugin_->showBanner(x, y, *bannerId_, isPhone());
    }
};

class KWSmaato : public TwoUnitBridge<KWNSmaato> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWSmaato";

    KWSmaato()
        : TwoUnitBridge(
              {.name = "smaato", .isSilentWithoutPlugin = true, .keepsEarlierCallback = true}) {}

private:
    void readSettings(const Value& settings) override { readDeviceUnits("KWSmaato", settings); }
    void initPlugin() override {
        // The publisher's id comes from the common advertising configuration, not from this
        // network's settings. The interstitial id is not passed on; it decides whether
        // interstitials may be requested.
        plugin_->init(serviceConfigOrDefault<KWAdsConfig>().smaatoPublisherId, bannerId_);
    }
    void requestBanner(Vec2 corner) override {
        const auto [x, y] = toPluginCoordinates(corner);
        plugin_->showBanner(x, y, isPhone());
    }
};

class KWAmazonAds : public Bridge<KWNAmazonAds>, public BannerBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWAmazonAds";

    // `plugin_` can be read here only because `Bridge` is the first base and already constructed.
    // Moving `BannerBridge` ahead of it would pass an uninitialised pointer.
    KWAmazonAds() : BannerBridge(plugin_.get(), {.name = "amazon"}) {}

private:
    static constexpr Size kSmallTabletSize = {600, 90};

    void readSettings(const Value& settings) override {
        // A missing id matters only where the plug-in exists; elsewhere the settings are accepted
        // without one.
        check(!plugin_ || adId(settings["appId"]), "KWAds :: Error :: KWAmazonAds requires appId");
        measureBanner(settings, kSmallTabletSize);
    }
    void setUpPlugin(const Value& settings) override {
        plugin_->init(adId(settings["appId"]));
        connectBanners(settings);
    }
    void requestBanner(Vec2 corner) override {
        // The corner goes out in content units, unlike in the other banner networks here, which
        // convert it with `toPluginCoordinates`.
        plugin_->showBanner(corner.x, corner.y, isPhone(), tabletSizeName_);
    }
};

class KWInMobi : public Bridge<KWNInMobi>, public BannerBridge, public InterstitialBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWInMobi";

    KWInMobi()
        : BannerBridge(plugin_.get(), {.name = "inmobi"}), InterstitialBridge(plugin_.get()) {}

private:
    static constexpr Size kSmallTabletSize = {468, 60};

    void readSettings(const Value& settings) override {
        check(!plugin_ || adId(settings["appId"]), "KWAds :: Error :: KWInMobi requires appId");
        measureBanner(settings, kSmallTabletSize);
        // On a tablet only the small and the large banner are known, and any other name fails
        // while the settings are read, before the plug-in is initialised. A phone does not use the
        // tablet size, so its name is not checked.
        if (isPhone() || tabletSizeName_ == kSmallName || tabletSizeName_ == kLargeName) return;
        fail(concat("KWAds :: Error :: KWInMobi received unknown bannerSize: ", tabletSizeName_,
                    " (tablet: true, info.tabletBannerSize: ", tabletSizeName_, ")"));
    }
    void setUpPlugin(const Value& settings) override {
        plugin_->init(adId(settings["appId"]));
        connectBanners(settings);
        connectInterstitials();
    }
    void requestBanner(Vec2 corner) override {
        const auto [x, y] = toPluginCoordinates(corner);
        plugin_->showBanner(x, y, bannerSizeName());
    }
};

// Interstitials only, with no ids: the settings are ignored, and there is no `readSettings` to
// reject them.
class KWMobileCore : public Bridge<KWNMobileCore>, public InterstitialBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWMobileCore";

    KWMobileCore() : InterstitialBridge(plugin_.get()) {}

private:
    void setUpPlugin(const Value& /*settings*/) override {
        plugin_->init();
        connectInterstitials();
    }
};

}  // namespace

// The network classes are local to this source, so the registry is how the rest of the program
// reaches them. A new network has to be added here as well.
void defineBannerNetworks() {
    ModuleRegistry& registry = modules();
    registry.define<KWAdX>();
    registry.define<KWAmazonAds>();
    registry.define<KWInMobi>();
    registry.define<KWMMedia>();
    registry.define<KWMoPub>();
    registry.define<KWMobileCore>();
    registry.define<KWSmaato>();
}

}  // namespace kw
