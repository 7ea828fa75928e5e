/*
 * Maps the network names of the advertising configuration to module paths, and paths to loaded
 * modules. A name is first checked against a fixed table for the role that wants it; the path
 * found there is then required, and a module with instances gives the one for the full name,
 * number included.
 */
#include "kwlibrary/KWAds/AdNetworks.h"

#include <algorithm>

#include "kwlibrary/core/KWRequire.h"
#include "platform/base/Ascii.h"

namespace kw {

namespace {

// One bit for each role by its place in the enum: Banner gives 1, Interstitial 2, MoreGames 4 and
// IncentivizedInterstitial 8, so chartboost below carries 2 + 8 + 4 = 14.
constexpr unsigned bitOf(AdRole role) {
    return 1U << static_cast<unsigned>(role);
}

constexpr unsigned kBanner = bitOf(AdRole::Banner);
constexpr unsigned kInterstitial = bitOf(AdRole::Interstitial);
constexpr unsigned kVideo = bitOf(AdRole::IncentivizedInterstitial);
constexpr unsigned kMoreGames = bitOf(AdRole::MoreGames);

struct KnownNetwork {
    std::string_view name;
    std::string_view modulePath;
    unsigned roles;
};

constexpr KnownNetwork kKnownNetworks[] = {
    {"mopub", "kwlibrary.KWNatives.KWMoPub", kBanner | kInterstitial},
    {"mmedia", "kwlibrary.KWNatives.KWMMedia", kBanner | kInterstitial},
    {"smaato", "kwlibrary.KWNatives.KWSmaato", kBanner | kInterstitial},
    {"amazon", "kwlibrary.KWNatives.KWAmazonAds", kBanner},
    {"applovin", "kwlibrary.KWNatives.KWAppLovin", kBanner | kInterstitial | kVideo},
    {"inmobi", "kwlibrary.KWNatives.KWInMobi", kBanner | kInterstitial},
    {"adx", "kwlibrary.KWNatives.KWAdX", kBanner | kInterstitial},
    {"chartboost", "kwlibrary.KWNatives.KWChartboost", kInterstitial | kVideo | kMoreGames},
    {"playhaven", "kwlibrary.KWNatives.KWPlayhaven", kInterstitial},
    {"vungle", "kwlibrary.KWNatives.KWVungle", kInterstitial | kVideo},
    {"nativex", "kwlibrary.KWPluginWrappers.KWNativeX", kInterstitial},
    {"mobilecore", "kwlibrary.KWNatives.KWMobileCore", kInterstitial},
    {"tapjoy", "kwlibrary.KWNatives.KWTapJoy", kInterstitial | kVideo},
    {kDummyBannerNetwork, "kwlibrary.KWAds.KWDummyBanner", kBanner},
    {kDummyInterstitialNetwork, "kwlibrary.KWAds.KWInterstitial.KWDummyInterstitial",
     kInterstitial},
};

// Only digits after the last dash count as a number: "adx-2" gives "adx", while "adx-" and "adx-b"
// come back whole. The result is a view into the argument and must not outlive it.
std::string_view withoutInstanceNumber(std::string_view name) {
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return name;
    const std::string_view number = name.substr(dash + 1);
    const bool isNumber =
        !number.empty() && std::all_of(number.begin(), number.end(), ascii::isDigit);
    return isNumber ? name.substr(0, dash) : name;
}

}  // namespace

std::optional<std::string> adNetworkModulePath(AdRole role, std::string_view name) {
    const bool acceptsInstances = role == AdRole::Banner || role == AdRole::Interstitial;
    for (const KnownNetwork& known : kKnownNetworks) {
        const bool isForTests =
            known.name == kDummyBannerNetwork || known.name == kDummyInterstitialNetwork;
        const bool hasInstances = acceptsInstances && !isForTests;
        // Both the name and the role must fit. "amazon" as an interstitial fails because 1 & 2 is
        // 0, and "vungle-2" as a rewarded video fails because that role compares the name
        // unstripped.
        if (known.name == (hasInstances ? withoutInstanceNumber(name) : name) &&
            (known.roles & bitOf(role))) {
            return std::string(known.modulePath);
        }
    }
    return std::nullopt;
}

KWAdNetworkModule* findAdNetwork(std::string_view path, const std::string& name) {
    Module* module = require(path);
    if (auto* instances = dynamic_cast<AdNetworkInstances*>(module)) {
        return &instances->getInstance(name);
    }
    // A failed load and a module that is no ad network both end as null here.
    return dynamic_cast<KWAdNetworkModule*>(module);
}

}  // namespace kw
