#pragma once

#include <gmock/gmock.h>

#include "kwlibrary/KWAds/KWAds.h"
#include "kwlibrary/core/KWNotification.h"
#include "platform/base/Json.h"
#include "support/kwlibrary/LibraryTest.h"
#include "support/kwlibrary/ScriptedAds.h"
#include "support/platform/LoopbackServer.h"

namespace kw::test {

inline Value parsed(std::string_view text) {
    return json::decode(text).value();
}

/// An enabled network entry with ids that satisfy every bridge, and `fields` besides.
inline std::string entry(std::string_view name, std::string_view role, std::string_view fields) {
    return format(R"({"name": "%s", "enabled": true, "type": ["%s"], %s, "networkParams": {
                      "appId": "app", "appSignature": "sig", "bannerId": "b",
                      "interstitialId": "i"}})",
                  name, role, fields);
}

class AdsTest : public LibraryTest {
protected:
    static KWAds& ads() { return KWAds::shared(); }

    /// Launches, and lets the configuration with these members arrive over the network.
    void launchWith(const std::vector<std::string>& networks, std::string_view screens = "",
                    std::string_view configs = "") {
        std::string list;
        for (const std::string& network : networks) {
            list += concat(list.empty() ? "" : ",", network);
        }
        server.serve(
            "/ads.json",
            format(R"({"configs": {%s}, "networks": [%s], "types": {"interstitials": {%s}}})",
                   configs, list, screens));
        launch();
    }

    void launch() {
        adsConfig.urlAndroid = server.url("/ads.json");
        setConfig(adsConfig);
        relaunch();
        ads();
        awaitNetwork(host);
        settle();
    }

    /// Lets a chain of timers without delay run to its end: each link takes a millisecond.
    void settle() { host.advance(10); }

    /// Counts the notification from now on.
    Ref<int> count(std::string_view name) {
        auto times = make<int>(0);
        KWNotification::shared().registerListener(name, [times] { ++*times; });
        return times;
    }

    void stayAway(double seconds) {
        host.send(SystemEventType::ApplicationSuspend);
        host.shiftWallClock(seconds);
        host.send(SystemEventType::ApplicationResume);
        settle();
    }

    LoopbackServer server;
    KWAdsConfig adsConfig = {.removeAdsProductName = "removeAds", .noAdsCredit = "noAds"};
};

}  // namespace kw::test
