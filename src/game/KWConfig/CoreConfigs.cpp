#include "game/KWConfig/CoreConfigs.h"

#include "game/Constants.h"

namespace kw::game {

namespace {

ShareRecord shareRecord(std::string_view boast) {
    return {
        .name = "Tovalo",
        .caption = "Free Game for iPhone, iPad and Android",
        .link = "",
        .description = concat(boast, " Available for FREE on the App Store and on Google Play.")};
}

}  // namespace

KWConfig gameConfig() {
    return {.configKW = {.debug = false, .appstoreID = "", .androidBundle = ""},
            .KWStore = {.apple = false, .google = true, .amazon = false, .dummystore = false},
            .KWRequireConfig = {{"widget", "kwlibrary.widgetLibrary.widget"}}};
}

KWSettingsConfig settingsConfig() {
    return {.defaults = Value::record({{"firstPlay", true},
                                       {"boughtSomething", false},
                                       {"sharedOnFacebook", false},
                                       {"playCount", 0},
                                       {kCurrentLevel, 1}})};
}

KWVersionConfig versionConfig() {
    return {.version = 1};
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
