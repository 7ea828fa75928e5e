/*
 * Adapts three networks whose interstitials are kept by screen, and two of them also play rewarded
 * videos. Loading, storing and showing are left to `PlacementBridge`, and rewards to
 * `VideoBridge`; the classes here check the ids, set up the plug-in and translate names.
 * `setUpPlugin` initialises the plug-in and then connects the callbacks, while rewards are
 * connected later, in `additionalIncentivizedSetup`.
 */
#include "kwlibrary/KWAds/bridges/PlacementNetworks.h"

#include "kwlibrary/KWAds/bridges/Bridge.h"
#include "platform/base/Ascii.h"
#include "platform/base/Error.h"

namespace kw {

namespace {

// `Bridge` must stay the first base: bases are constructed in the order of this list, and the
// others are given the `plugin_` that it holds.
class KWChartboost : public Bridge<KWNChartboost>,
                     public PlacementBridge,
                     public VideoBridge,
                     public MoreGamesNetwork {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWChartboost";

    KWChartboost() : PlacementBridge(plugin_.get()), VideoBridge(plugin_.get()) {}

    void additionalIncentivizedSetup(const Value& /*incentivizedParams*/) override {
        if (!plugin_) return;
        // The callback is registered before the set-up call, so that a report made during the
        // set-up is heard.
        connectRewards();
        plugin_->setupIncentivizedVideo();
    }
    void registerMoreGamesClosedListener(std::function<void()> listener) override {
        if (plugin_) plugin_->registerMoreGamesClosedCallback(std::move(listener));
    }
    void showMoreGames() override {
        if (plugin_) plugin_->showMoreGames();
    }

private:
    void readSettings(const Value& settings) override {
        // Both ids are required, and the check fails even when the app carries no plug-in, because
        // `Bridge::init` reads the settings first.
        check(adId(settings["appId"]) && adId(settings["appSignature"]),
              "KWChartboost - missing app info");
    }
    void setUpPlugin(const Value& settings) override {
        plugin_->init(adId(settings["appId"]), adId(settings["appSignature"]));
        connectInterstitials();
        connectPlayback();
    }
    void playVideo(bool showCloseButton) override {
        // The report goes along with the show although `connectRewards` registers one too. If both
        // arrive, `VideoBridge` has dropped its callback after the first, so the player is
        // rewarded once.
        plugin_->showIncentivizedInterstitial(rewardReport(), showCloseButton);
    }
};

// Uses placement names in small letters, and so has to remember how each screen was spelt.
class KWPlayhaven : public Bridge<KWNPlayhaven>, public PlacementBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWPlayhaven";

    KWPlayhaven() : PlacementBridge(plugin_.get()) {}

private:
    void readSettings(const Value& settings) override {
        check(adId(settings["appToken"]) && adId(settings["appSecret"]),
              "KWPlayhaven - missing app info");
    }
    void setUpPlugin(const Value& settings) override {
        plugin_->init(adId(settings["appToken"]), adId(settings["appSecret"]));
        connectInterstitials();
    }
    std::string toPlacement(const std::string& screen) override {
        // Records the spelling and returns the key. "MainMenu" is stored as "mainmenu" to
        // "MainMenu" and goes out as "mainmenu"; `toScreen` later turns a report on "mainmenu"
        // back into "MainMenu". Screens that differ only in capitals share an entry, and the
        // latest spelling wins.
        return screens_.insert_or_assign(ascii::toLower(screen), screen).first->first;
    }
    std::optional<std::string> toScreen(const std::string& placement) override {
        const auto found = screens_.find(placement);
        // A placement that was not asked for has no screen, and `PlacementBridge` then ignores the
        // report.
        if (found == screens_.end()) return std::nullopt;
        return found->second;
    }

    /// The screens asked for, by their names in small letters.
    std::map<std::string, std::string> screens_;
};

class KWTapJoy : public Bridge<KWNTapJoy>, public PlacementBridge, public VideoBridge {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWNatives.KWTapJoy";

    KWTapJoy() : PlacementBridge(plugin_.get()), VideoBridge(plugin_.get()) {}

    void additionalIncentivizedSetup(const Value& incentivizedParams) override {
        if (!plugin_) return;
        connectRewards();
        // The location falls back to a fixed name when the parameters give no text for it.
        plugin_->setupIncentivizedVideo(
            incentivizedParams["location"].text().value_or("RewardedVideo"));
    }

private:
    void readSettings(const Value& settings) override {
        // One of the two ids is enough, so either may reach the plug-in's `init` empty.
        check(adId(settings["appId"]) || adId(settings["secretKey"]),
              "KWTapJoy - missing appId or secretKey");
    }
    void setUpPlugin(const Value& settings) override {
        plugin_->init(adId(settings["appId"]), adId(settings["secretKey"]));
        connectInterstitials();
        connectPlayback();
    }
    void playVideo(bool showCloseButton) override {
        plugin_->showIncentivizedInterstitial(rewardReport(), showCloseButton);
    }
};

}  // namespace

// The bridges are local to this source file, so they can be had only through the modules defined
// here.
void definePlacementNetworks() {
    modules().define<KWChartboost>();
    modules().define<KWPlayhaven>();
    modules().define<KWTapJoy>();
}

}  // namespace kw
