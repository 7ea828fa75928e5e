#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

enum class AdRole { Banner, Interstitial, MoreGames, IncentivizedInterstitial, Alert, Sound };

/// How much a role favours a network. 0 or less excludes it from the use in question.
struct NetworkShare {
    /// Its share in the draw for the network that is asked first.
    double weight = 0;
    /// Its place among the fallbacks, the lowest first.
    double rank = 1;
};

struct NetworkEntry {
    std::string name;
    std::set<AdRole> type;
    bool enabled = false;
    /// These two are the network's own business, and reach it unchanged.
    Value networkParams, incentivizedParams;
    NetworkShare banner;
    NetworkShare interstitial;
    NetworkShare incentivized = {.rank = 0};
    double moreGamesWeight = 1;
};

/// A network that a screen uses, with the weight and rank that it has there if they differ.
struct ScreenNetwork {
    std::string name;
    std::optional<double> interstitialWeight, interstitialBackfillPriority;
};

struct ScreenEntry {
    /// The chance that an admitted request shows what is cached. With 0 nothing is prepared.
    double prob = 1;
    /// Screens are first prepared in ascending order: absent last, and negative not until asked.
    std::optional<double> initialLoadPriority;
    bool ignoreCutOff = false;
    /// Absent: every network that the scheduler knows.
    std::optional<std::vector<ScreenNetwork>> networks;
};

using ScreenEntries = std::map<std::string, ScreenEntry>;

struct BannerSettings {
    /// Seconds from one banner to the next; 0 or less keeps the first.
    double cyclingPeriod = 30;
};

struct InterstitialSettings {
    /// Seconds after an admitted request in which others show nothing; 0 or less for none.
    double cutOffTimer = -1;
    /// How many requests since installation show nothing.
    double showAfterCalls = 0;
};

/// Reserved: rewarded videos have no settings yet.
struct IncentivizedSettings {};

/// The remote advertising configuration; docs/advertising.md describes its text.
struct AdsDocument {
    bool debug = false;
    std::optional<BannerSettings> banner;
    std::optional<InterstitialSettings> interstitial;
    std::optional<IncentivizedSettings> incentivizedInterstitial;
    std::vector<NetworkEntry> networks;
    std::optional<ScreenEntries> interstitials;
};

/// Takes what is usable. A member of the wrong type counts as absent, and a network without a name
/// is left out.
AdsDocument parseAdsDocument(const Value& root);

}  // namespace kw
