/*
 * Turns the loosely typed configuration into an AdsDocument in one pass: general settings, then
 * networks, then screens. Each reader starts from the defaults of the structs and overwrites only
 * what has the right type, so bad input never stops the parse. Optional members record whether a
 * section was there at all, apart from what it held.
 */
#include "kwlibrary/KWAds/AdsDocument.h"

#include <string_view>
#include <utility>

namespace kw {

namespace {

constexpr std::pair<std::string_view, AdRole> kRoleNames[] = {
    {"banner", AdRole::Banner},
    {"interstitial", AdRole::Interstitial},
    {"moreGames", AdRole::MoreGames},
    {"incentivizedInterstitial", AdRole::IncentivizedInterstitial},
    {"alert", AdRole::Alert},
    {"sound", AdRole::Sound},
};

/// Leaves `field` at its default unless `value` is a number.
void readNumber(double& field, const Value& value) {
    field = value.number().value_or(field);
}

// Strictly a boolean: an absent member or one of another type reads as false.
bool isTrue(const Value& value) {
    return value.flag().value_or(false);
}

// Unknown names are dropped and repeated ones merge in the set, so the result may be empty.
std::set<AdRole> parseRoles(const Value& list) {
    std::set<AdRole> roles;
    for (const Value& item : list.items()) {
        for (const auto& [name, role] : kRoleNames) {
            if (item.text() == name) roles.insert(role);
        }
    }
    return roles;
}

NetworkEntry parseNetwork(std::string name, const Value& record) {
    NetworkEntry entry{.name = std::move(name),
                       .type = parseRoles(record["type"]),
                       .enabled = isTrue(record["enabled"]),
                       .networkParams = record["networkParams"],
                       .incentivizedParams = record["incentivizedParams"]};
    // The order matters: the general weight is read first and the role's own weight then overrides
    // it. With weight 50 and bannerWeight 80, banners get 80 and the other two shares 50. Ranks
    // have no general value.
    const auto readShare = [&](NetworkShare& share, const char* weightKey, const char* rankKey) {
        readNumber(share.weight, record["weight"]);
        readNumber(share.weight, record[weightKey]);
        readNumber(share.rank, record[rankKey]);
    };
    readShare(entry.banner, "bannerWeight", "bannerBackfillPriority");
    readShare(entry.interstitial, "interstitialWeight", "interstitialBackfillPriority");
    readShare(entry.incentivized, "incentivizedInterstitialWeight",
              "incentivizedInterstitialBackfill");
    // The general weight does not reach this one, which stays 1 unless its own key is a number.
    readNumber(entry.moreGamesWeight, record["moreGamesWeight"]);
    return entry;
}

std::vector<ScreenNetwork> parseScreenNetworks(const Value& list) {
    std::vector<ScreenNetwork> networks;
    for (const Value& item : list.items()) {
        // An item may be a table with a name or just the name itself. One that gives no text is
        // skipped.
        if (const auto name = (item.isTable() ? item["name"] : item).text()) {
            networks.push_back({*name, item["interstitialWeight"].number(),
                                item["interstitialBackfillPriority"].number()});
        }
    }
    return networks;
}

ScreenEntries parseScreens(const Value& table) {
    ScreenEntries screens;
    for (const auto& [tag, record] : table.entries()) {
        if (!record.isTable()) continue;
        // Creates the entry with its defaults, so an empty table still makes the screen known,
        // with prob 1.
        ScreenEntry& screen = screens[tag.toString()];
        readNumber(screen.prob, record["prob"]);
        screen.initialLoadPriority = record["initialLoadPriority"].number();
        screen.ignoreCutOff = isTrue(record["ignoreCutOff"]);
        // An empty table gives an empty list, which means no networks; without a table the member
        // stays absent, which means every network.
        if (record["networks"].isTable()) screen.networks = parseScreenNetworks(record["networks"]);
    }
    return screens;
}

void readConfigs(AdsDocument& document, const Value& configs) {
    document.debug = isTrue(configs["debug"]);
    // The section counts as present once it is a table, even an empty one, which leaves the
    // cycling period at 30.
    if (const Value record = configs["banner"]; record.isTable()) {
        readNumber(document.banner.emplace().cyclingPeriod, record["cyclingPeriod"]);
    }
    if (const Value record = configs["interstitial"]; record.isTable()) {
        InterstitialSettings& settings = document.interstitial.emplace();
        readNumber(settings.cutOffTimer, record["cutOffTimer"]);
        readNumber(settings.showAfterCalls, record["showAfterCalls"]);
    }
    if (configs["incentivizedInterstitial"].isTable()) document.incentivizedInterstitial.emplace();
}

}  // namespace

AdsDocument parseAdsDocument(const Value& root) {
    AdsDocument document;
    readConfigs(document, root["configs"]);
    for (const Value& record : root["networks"].items()) {
        if (const auto name = record["name"].text()) {
            document.networks.push_back(parseNetwork(*name, record));
        }
    }
    if (const Value screens = root["types"]["interstitials"]; screens.isTable()) {
        document.interstitials = parseScreens(screens);
    }
    return document;
}

}  // namespace kw
