/*
 * Gives tests advertising back ends that they steer by hand. Calls from the library arrive at the
 * overrides, which note them as text in the shared AdCallLog and store any callback in a public
 * member. The test reads and empties the text with takeCalls, then calls a stored callback to play
 * the network's answer. One class covers all the plug-in interfaces, so registrations that differ
 * only in name between networks end in the same member.
 */
#pragma once

#include <string>
#include <vector>

#include "kwlibrary/KWNatives/AdPlugins.h"
#include "platform/base/Value.h"
#include "platform/host/Host.h"
#include "platform/services/AdsLibrary.h"

namespace kw::test {

/// Notes calls as texts such as "showBanner(0, 430, phone)".
class AdCallLog {
public:
    /// The calls since the last time, joined by spaces.
    std::string takeCalls();

protected:
    // Without arguments the name stands alone, with no brackets.
    void note(std::string_view name, const std::vector<Value>& arguments = {});

private:
    // One growing text, not a list, so tests compare a whole sequence of calls at once.
    std::string calls_;
};

/// Poses as the plug-in of any advertising network. It does nothing by itself: it notes what it is
/// asked, and keeps the callbacks, through which the test answers. A registration is noted as "+"
/// and the name of the member that keeps it.
class ScriptedAdPlugin : public AdCallLog,
                         public KWNAdX,
                         public KWNAmazonAds,
                         public KWNAppLovin,
                         public KWNChartboost,
                         public KWNFlurryAds,
                         public KWNInMobi,
                         public KWNLeadbolt,
                         public KWNMMedia,
                         public KWNMobclix,
                         public KWNMobileCore,
                         public KWNMoPub,
                         public KWNPlayhaven,
                         public KWNSmaato,
                         public KWNTapJoy,
                         public KWNVungle {
public:
    // Returned by both forms of hasInterstitialReady. Set it to false to play a network that has
    // nothing loaded.
    bool isReady = true;
    // Off at the start, unlike isReady, so a test must turn it on before an offer is found.
    bool hasOffer = false;

    // Callbacks that take a success flag. Each is unset until the library registers it or, for
    // reward, until it starts a video with a callback.
    AdReport banner, loaded, reward;
    AdEvent block, closed, clicked, videoStart, videoStop, moreGamesClosed;
    // Takes the placement's name besides the flag, for networks that load interstitials by name.
    LoadReport placement;
    KindReport kind;

    /// Answers the last `cacheInterstitial`, with or without a placement.
    void reportLoad(bool isLoaded) {
        // A registered placement callback wins over loaded, and gets the name from the latest
        // cacheInterstitial that had one. One of the two must have been registered before.
        placement ? placement(isLoaded, lastPlacement_) : loaded(isLoaded);
    }

private:
    using Text = const std::string&;

    // The overrides are private, so a test that holds this class sees only its state and
    // reportLoad, while the library calls them through the plug-in interfaces. All forms of init
    // share one name in the log and are told apart by their arguments.
    void init() override { note("init"); }
    void init(const AdId& a) override { note("init", {a}); }
    void init(const AdId& a, const AdId& b) override { note("init", {a, b}); }
    void init(int a, const AdId& b) override { note("init", {a, b}); }
    void init(const AdId& a, const AdId& b, bool c) override { note("init", {a, b, c}); }

    // The forms differ in the type and order of what follows x and y. The log keeps the order of
    // the call, so "showBanner(0, 430, phone)" shows that a text came third.
    void showBanner(double x, double y) override { note("showBanner", {x, y}); }
    void showBanner(double x, double y, Text a) override { note("showBanner", {x, y, a}); }
    void showBanner(double x, double y, bool a) override { note("showBanner", {x, y, a}); }
    void showBanner(double x, double y, bool a, Text b) override {
        note("showBanner", {x, y, a, b});
    }
    void showBanner(double x, double y, Text a, bool b) override {
        note("showBanner", {x, y, a, b});
    }
    void showBanner(double x, double y, double a, double b) override {
        note("showBanner", {x, y, a, b});
    }
    void hideBanner() override { note("hideBanner"); }
    void setAutorefresh(bool isOn) override { note("autorefresh", {isOn}); }

    void cacheInterstitial() override { note("cache"); }
    // The assignment within the list stores the name for reportLoad and notes it in one step.
    // Showing an interstitial by name leaves the stored one as it was.
    void cacheInterstitial(Text name) override { note("cache", {lastPlacement_ = name}); }
    void showInterstitial() override { note("show"); }
    void showInterstitial(Text name) override { note("show", {name}); }
    // Not noted, unlike the form with a name, so asking it does not alter the expected text.
    bool hasInterstitialReady() override { return isReady; }
    bool hasInterstitialReady(Text name) override {
        note("isReady", {name});
        return isReady;
    }
    void interstitialEnabled(bool isEnabled) override { note("enabled", {isEnabled}); }

    // Answers silently, like the plain readiness question.
    bool hasOfferAvailable() override { return hasOffer; }
    void setupIncentivizedVideo() override { note("setUpVideo"); }
    void setupIncentivizedVideo(Text location) override { note("setUpVideo", {location}); }
    void showIncentivizedInterstitial(bool canClose) override { note("video", {canClose}); }
    void showIncentivizedInterstitial(AdReport onEnd, bool canClose) override {
        // The callback comes with the request here and shares its member with
        // registerIncentivizedVideoCallback, so the later of the two stays. The log shows only the
        // video call, with no "+reward".
        reward = std::move(onEnd);
        note("video", {canClose});
    }
    void showMoreGames() override { note("moreGames"); }

    void registerBlockInterface(AdEvent f) override { keep("+block", block, f); }
    // Shares the member and the note with registerBlockInterface, so the log does not tell which
    // of the two was called.
    void registerFakeSuspend(AdEvent f) override { keep("+block", block, f); }
    void registerInterstitialClosedCallback(AdEvent f) override { keep("+closed", closed, f); }
    // Another name for the same registration: the test answers through closed whichever the
    // network uses.
    void registerDidCloseCallback(AdEvent f) override { keep("+closed", closed, f); }
    void registerDidClickCallback(AdEvent f) override { keep("+clicked", clicked, f); }
    void registerBannerLoadedCallback(AdReport f) override { keep("+banner", banner, f); }
    void registerAdsLoadedCallback(AdReport f) override { keep("+banner", banner, f); }
    // The overload is chosen by the callback's type: a KindReport goes to kind, an AdReport to
    // banner.
    void registerAdsLoadedCallback(KindReport f) override { keep("+kind", kind, f); }
    void registerInterstitialLoadedCallback(AdReport f) override { keep("+loaded", loaded, f); }
    // Registering this form makes reportLoad answer by placement from then on.
    void registerInterstitialLoadedCallback(LoadReport f) override {
        keep("+placement", placement, f);
    }
    void registerIncentivizedVideoCallback(AdReport f) override { keep("+reward", reward, f); }
    void registerMoreGamesClosedCallback(AdEvent f) override {
        keep("+moreGamesClosed", moreGamesClosed, f);
    }
    void registerVideoCallbacks(AdEvent onStart, AdEvent onStop) override {
        // Only the start callback is noted. The stop callback is stored without a note, so one
        // registration makes one entry, "+videoStart".
        keep("+videoStart", videoStart, onStart);
        videoStop = std::move(onStop);
    }

    // The name is passed along because a reference to a member does not carry its name. A second
    // registration replaces the first callback but is noted again.
    template <class F>
    void keep(std::string_view name, F& slot, const F& callback) {
        note(name);
        slot = callback;
    }

    // Empty until an interstitial is cached by name.
    std::string lastPlacement_;
};

/// The same for the platform's advertising library.
class ScriptedAdsLibrary : public AdCallLog, public AdsLibrary {
public:
    /// The latest of each.
    LoadRequest request;
    // Replaced by each showInterstitial, so a test that answers an earlier show must copy it
    // first.
    ShowListener listener;

private:
    // The provider listener is dropped, so a test cannot answer an init, only see that it was
    // asked for.
    void init(const std::string& provider, const std::string& appId, ProviderListener) override {
        note("init", {provider, appId});
    }
    void loadInterstitial(LoadRequest next) override {
        // The request is moved into the member first, so the note has to read the placement from
        // there and not from next.
        request = std::move(next);
        note("cache", {request.placement});
    }
    void showInterstitial(ShowListener next) override {
        listener = std::move(next);
        // Read from the stored listener for the same reason: next has been moved from.
        note("show", {listener.placement});
    }
};

/// Has the host offer a new scripted plug-in under `name`. Those added as "KWNAdX" are handed out
/// by a factory, in the order in which they were added.
Ref<ScriptedAdPlugin> addAdPlugin(Host& host, std::string_view name);

}  // namespace kw::test
