/*
 * Records what the code under test asks of notifications, popups, game services and a plus-one
 * button, in public members that a test reads afterwards. Flags set beforehand decide whether
 * popups are available and appear. The game service keeps the listeners it is given, and the test
 * calls them through `signIn` and `answerReports`. Nothing here starts a thread or a timer.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GameService.h"
#include "platform/services/KWNGooglePlus.h"
#include "platform/services/Notifications.h"
#include "platform/services/Popups.h"
#include "support/platform/AddPlugin.h"

/// Stand-ins for a phone's services. Offer one with `addPlugin<T>(host)` before its module loads.
/// They outlive a relaunch, and answer only when the test tells them to.
namespace kw::test {

/// Holds what is scheduled, and delivers nothing.
class RecordingNotifications : public LocalNotifications {
public:
    // The time is kept exactly as it was passed to `schedule`.
    struct Scheduled {
        double wallSeconds = 0;
        NotificationContent content;
    };

    // Ids grow with each call, so the map's order is also the order of scheduling.
    std::map<NotificationId, Scheduled> pending;
    // Doubles as the latest id. Cancelling does not lower it, so no id is given out twice.
    int timesScheduled = 0;
    std::optional<int> badgeNumber;

    /// When those that are pending are due, in the order of scheduling.
    std::vector<double> dueTimes() const {
        std::vector<double> times;
        for (const auto& entry : pending) {
            times.push_back(entry.second.wallSeconds);
        }
        return times;
    }
    // Throws `std::out_of_range` when nothing was scheduled yet or the latest notification has
    // been cancelled; it does not fall back to an older one.
    const NotificationContent& newest() const { return pending.at(timesScheduled).content; }

    std::optional<NotificationId> schedule(double wallSeconds,
                                           const NotificationContent& content) override {
        // Counts up first, so the first id is 1.
        pending[++timesScheduled] = {wallSeconds, content};
        return timesScheduled;
    }
    void cancel(NotificationId id) override { pending.erase(id); }
    void cancelAll() override { pending.clear(); }
    void setBadgeNumber(int number) override { badgeNumber = number; }
};

// `Kind` is the service's interface and `Options` what its popups are shown with. The two flags
// tell apart a service that refuses from the start and one that promises a popup which then fails
// to appear.
template <class Kind, class Options>
class ScriptedPopup : public Kind {
public:
    bool isAvailable = true;
    /// Whether an available popup really appears.
    bool appears = true;
    // Holds only popups that appeared; refused attempts leave no trace.
    std::vector<Options> shown;

    bool canShow(const Options&) override { return isAvailable; }
    bool show(const Options& options) override {
        if (!isAvailable || !appears) return false;
        shown.push_back(options);
        return true;
    }
};

using ScriptedRatePopup = ScriptedPopup<RatePopup, RateOptions>;
using ScriptedMailComposer = ScriptedPopup<MailComposer, MailOptions>;
/// Close it with `shown.back().listener(action)`.
using ScriptedSharePopup = ScriptedPopup<SharePopup, ShareOptions>;

class ScriptedGameService : public GameService {
public:
    std::vector<std::string> providers;
    std::vector<std::pair<std::string, double>> scores;
    std::vector<AchievementReport> reports;
    // An entry is absent where no particular view was asked for.
    std::vector<std::optional<LeaderboardView>> leaderboardsShown;
    int achievementsShown = 0;

    /// Answers the latest `init`.
    void signIn(bool isSignedIn = true) const { onSignIn_(isSignedIn); }
    /// Answers every report that is still waiting.
    void answerReports(bool isError = false) {
        // The list is emptied before the first listener runs. A report made from inside a listener
        // therefore joins a new list, waits for the next call and does not disturb this loop.
        for (const auto& listener : std::exchange(waiting_, {})) {
            listener(isError);
        }
    }

    void init(std::string_view provider, std::function<void(bool)> listener) override {
        providers.emplace_back(provider);
        // Replaces the listener of any earlier `init`, which is then never answered.
        onSignIn_ = std::move(listener);
    }
    void setHighScore(std::string_view leaderboard, double value) override {
        scores.emplace_back(leaderboard, value);
    }
    void unlockAchievement(const AchievementReport& report,
                           std::function<void(bool)> listener) override {
        // Recorded at once, while its listener waits separately; `reports` therefore keeps reports
        // that have already been answered.
        reports.push_back(report);
        waiting_.push_back(std::move(listener));
    }
    void showLeaderboards(const std::optional<LeaderboardView>& view) override {
        leaderboardsShown.push_back(view);
    }
    void showAchievements() override { ++achievementsShown; }

private:
    // Empty until `init`, so calling `signIn` earlier throws `std::bad_function_call`.
    std::function<void(bool)> onSignIn_;
    std::vector<std::function<void(bool)>> waiting_;
};

class RecordingPlusOneButton : public KWNGooglePlus {
public:
    std::optional<std::string> bundle;
    /// Absent while there is no button.
    std::optional<Vec2> position;

    void init(std::string_view bundleId) override { bundle = bundleId; }
    // A second button simply replaces the position of the first. Size and annotation are ignored.
    bool createPlusOneButton(Vec2 topLeft, PlusOneSize, PlusOneAnnotation) override {
        position = topLeft;
        return true;
    }
    // Tells whether there was a button to remove, and forgets its position in the same step.
    bool removePlusOneButton() override { return std::exchange(position, {}).has_value(); }
};

}  // namespace kw::test
