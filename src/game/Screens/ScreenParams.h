#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/KWGameObject.h"
#include "kwlibrary/progression/KWHighScoresManager.h"

/// All that screens know of each other, besides their paths in `Constants.h`: the records that they
/// are opened with, and the requests that the play screen answers.
namespace kw::game {

struct LifeCycleNames {
    std::string_view pause, resume, stop;

    /// For the constructor of a game object that is to follow these notifications.
    GameObjectNotifications forGameObject() const {
        return {
            .pause = std::string(pause), .resume = std::string(resume), .stop = std::string(stop)};
    }
};

struct GameNotificationNames : LifeCycleNames {
    std::string_view restart, exit;
};

/// Requests to the play screen. An exit leads to level selection from a pause, and else home.
inline constexpr GameNotificationNames kGameNotifications{
    {"kPauseGame", "kResumeGame", "kStopGame"}, "kRestartGame", "kExitGame"};

/// For what runs while the play screen is paused.
inline constexpr LifeCycleNames kGameObjectNotifications{"kPauseGameObjects", "kResumeGameObjects",
                                                         "kStopGameObjects"};

struct ContentHomeParams {
    GameObjectNotifications gameObjectNotifications;
};

struct ContentSettingsParams {
    /// Called when the overlay leaves.
    std::function<void()> callback;
    GameObjectNotifications gameObjectNotifications;
};

/// The play screen shows the current level of the current pack.
struct ContentGameParams {
    /// Leads the player through the solution, for free, at the start and after every restart.
    bool showSolution = false;
};

struct ContentPauseParams {
    int level = 1;
    std::string name;  ///< The pack's.
    /// The level's; see `levelHighScoreManager`.
    KWHighScoresManager highScoreManager;
};

struct ContentGameOverParams {
    int level = 1;
    int stars = 1;
    int moves = 0;
    std::string name;  ///< The pack's.
};

/// A module that makes rows for the shop, each centred on its origin.
struct ShopRowModule {
    std::function<Ref<Node>(const std::any& params)> newRow;
};

/// One row of the shop: the module that makes it, or its path, and that module's own record.
struct ShopRowSpec {
    std::variant<std::string, ShopRowModule> config;
    std::any params;
};

struct ContentShopParams {
    /// The rows, or the module path of a list of them.
    std::variant<std::vector<ShopRowSpec>, std::string> data;
    /// Called once, when the shop begins to close or is taken off the stack.
    std::function<void()> callback;
};

/// A fade goes from `initialAlpha` to `fadeInAlpha`, and on to `fadeOutAlpha`. A phase without a
/// time, in milliseconds, ends at the next tick.
struct ContentFadeParams {
    double initialAlpha = 0;
    std::optional<double> fadeInTime;
    double fadeInAlpha = 1;
    std::optional<double> fadeOutTime;
    double fadeOutAlpha = 0;
    std::function<void()> onFadeIn;
    /// Called once the fade has left the stack.
    std::function<void()> onFadeOut;
    /// The fade stays on the stack at its end.
    bool keepAlive = false;
};

}  // namespace kw::game
