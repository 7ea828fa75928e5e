/*
 * Supplies the core modules with their settings, each function building a fresh record. The part
 * with logic is `reconcileSettings()`, which `settingsConfig()` hands over as a callback to settle
 * each value on which two sets of settings differ.
 */
#include "game/KWConfig/CoreConfigs.h"

#include <algorithm>

#include "game/Constants.h"
#include "platform/native/Alerts.h"

namespace kw::game {

namespace {

// The boast is joined with `concat` and not formatted, so the `%d` in the score's text stays in
// the description as a placeholder.
ShareRecord shareRecord(std::string_view boast) {
    return {
        .name = "Tovalo",
        .caption = "Free Game for iPhone, iPad and Android",
        .link = "",
        .description = concat(boast, " Available for FREE on the App Store and on Google Play.")};
}

/// Keeps the better of two results, and otherwise the older value.
Value reconcileSettings(const std::vector<Value>& path, const Value& older, const Value& newer) {
    // Matches a key at any depth of the path, so one rule covers everything stored below that key.
    const auto isUnder = [&](std::string_view key) {
        return std::find(path.begin(), path.end(), Value(key)) != path.end();
    };
    // A sum of stars is dropped, and so counted again from the levels.
    if (isUnder("stars")) return isUnder("levels") ? std::max(older, newer) : Value();
    // False is less than true: a pack that is open in either is open.
    const bool isLessBetter = isUnder("highScores") || isUnder("locked") || isUnder("firstPlay");
    // Move counts of 14 and 12 under "highScores" give 12, as fewer moves are better. Once either
    // side has "firstPlay" false, it stays false.
    return isLessBetter ? std::min(older, newer) : older;
}

}  // namespace

KWConfig gameConfig() {
    return {.configKW = {.debug = false, .appstoreID = "", .androidBundle = ""},
            .KWStore = {.apple = false, .google = true, .amazon = false, .dummystore = false},
            .KWRequireConfig = {{"widget", "kwlibrary.widgetLibrary.widget"}}};
}

KWSettingsConfig settingsConfig() {
    // A true "firstPlay" suits the reconciling rule: a default that has never been changed loses
    // to a false from the other side.
    return {.defaults = Value::record({{"firstPlay", true},
                                       {"boughtSomething", false},
                                       {"sharedOnFacebook", false},
                                       {"playCount", 0},
                                       {kCurrentLevel, 1}}),
            .reconcile = reconcileSettings};
}

KWVersionConfig versionConfig() {
    return {.version = 1};
}

KWTableToFileConfig tableToFileConfig() {
    // The alert service is looked up when saves are refused, not when this configuration is built,
    // so it need not exist before then.
    return {.onSavesRefused = [] {
        alerts().show({.title = "Oops!",
                       .message = "Your progress cannot be kept on this computer until its "
                                  "documents folder can be read.",
                       .buttons = {"OK"}});
    }};
}

KWFBConfig socialNetworkConfig() {
    return {.appId = "",
            .permission = {"publish_stream", "user_likes", "friends_likes"},
            .shareInfo = shareRecord("I am playing Tovalo! Come and give it a try!"),
            .shareScore = shareRecord("I just scored %d points on Tovalo! Can you beat me?"),
            .graphAddress = "",
            .pageAppLink = "",
            .pageWebAddress = ""};
}

}  // namespace kw::game
