#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"
#include "platform/base/Value.h"

namespace kw {

/// The point of a banner that lies at its position, as shares of its width and height.
struct BannerAnchor {
    double dx = 0;
    double dy = 0;
};

/// Stands for one advertisement that a network holds ready. Only its identity tells it apart.
struct InterstitialAd {
    /// The one screen that it serves. Absent: every screen that uses its network.
    std::optional<std::string> screen;
    /// The name under which the scheduler loaded its network. The scheduler writes it.
    std::string network;
};

/// `networkName` is the name that the network was loaded under; absent for the one asked last.
using BannerCallback = std::function<void(bool loaded, std::optional<std::string> networkName)>;
/// Receives the prepared advertisement, or null when the network failed.
using InterstitialCallback = std::function<void(const Ref<InterstitialAd>&)>;
using RewardCallback = std::function<void(bool giveReward)>;

/// What a role wants to hear of. Each role fills in its own and leaves the rest empty.
struct AdCallbacks {
    struct {
        /// A banner is about to open a full-screen interface.
        std::function<void()> blockUI;
    } banner;
    struct {
        /// The interstitial on the screen was closed.
        std::function<void()> close;
        /// A prepared advertisement can no longer be shown. It may be null.
        std::function<void(const Ref<InterstitialAd>&)> invalidate;
    } interstitial;
};

/// An advertising network as the roles see it. It implements one of the four interfaces below for
/// each role that it can serve, and all roles that load it share the one object.
class KWAdNetworkModule : public virtual Object {
public:
    /// Called by each role that loads the network. Every call puts its callbacks into effect; only
    /// the first sets the network up. Tells whether the network is usable, and throws when the
    /// settings lack something that it needs.
    virtual bool init(const Value& networkParams, const AdCallbacks& callbacks) = 0;
};

/// A module that stands for several networks, one for each name that it is configured under.
class AdNetworkInstances : public virtual Object {
public:
    /// The same object for the same name, all through the run.
    virtual KWAdNetworkModule& getInstance(const std::string& name) = 0;
};

class BannerNetwork : public virtual KWAdNetworkModule {
public:
    /// `position` is in content units, and without an anchor names the top-left corner.
    virtual void showBanner(Vec2 position, std::optional<BannerAnchor> anchor,
                            BannerCallback callback) = 0;
    /// Removes the banner shown last.
    virtual void hideBanner() = 0;
};

class InterstitialNetwork : public virtual KWAdNetworkModule {
public:
    /// The answer may come at once, much later, more than once or never.
    virtual void prepareInterstitial(const std::string& screen, InterstitialCallback callback) = 0;
    /// An advertisement that is ready for the screen now, or null.
    virtual Ref<InterstitialAd> getPreparedInterstitial(const std::string& /*screen*/) {
        return nullptr;
    }
    virtual void displayInterstitial(const Ref<InterstitialAd>& ad, const std::string& screen) = 0;
    /// False when the advertisement can no longer be shown; the network then forgets it.
    virtual bool validateCache(const Ref<InterstitialAd>& ad) = 0;
};

class RewardedVideoNetwork : public virtual KWAdNetworkModule {
public:
    /// Follows the role's `init`.
    virtual void additionalIncentivizedSetup(const Value& /*incentivizedParams*/) {}
    virtual bool hasOfferAvailable() = 0;
    /// Plays a video, and calls back once when it has ended.
    virtual void showIncentivizedInterstitial(RewardCallback callback, bool showCloseButton) = 0;
};

class MoreGamesNetwork : public virtual KWAdNetworkModule {
public:
    virtual void registerMoreGamesClosedListener(std::function<void()> listener) = 0;
    virtual void showMoreGames() = 0;
};

}  // namespace kw
