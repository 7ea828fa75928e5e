#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWAsyncData.h"
#include "kwlibrary/core/KWGameObject.h"

namespace kw {

/// A span of the wall clock, in seconds since 1970.
struct RealWorldClock {
    double startTime = 0;
    double endTime = 0;

    /// The clock that a notification carries; absent when the value is no clock.
    static std::optional<RealWorldClock> fromValue(const Value& record);
};

struct RealWorldClockValues {
    /// Below 0 before the start, and above 1 after the end.
    double elapsedFraction = 0;
    double now = 0;
    double startTime = 0;
    double endTime = 0;
};

struct RealWorldClocksConfig {
    std::string filename = "kwrealworldclocks.json";
    double tickDelay = 1000;  ///< Milliseconds between postings.
    GameObjectNotifications gameObjectNotifications;

    /// These three route the postings, as in `AsyncDataConfig`. Without them a clock is posted
    /// under its key.
    std::map<std::string, PhasePath, std::less<>> dataNotifications;
    PhasePath notificationsPrefix;
    bool staticFields = false;
};

/// Named clocks that run on the wall clock, and so also while the game does not: refill timers,
/// build timers. While the object is alive, each is posted on the default centre at every tick,
/// with its record and its key. Every change is saved at once.
class KWRealWorldClocks : public KWGameObject {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWRealWorldClocks";

    using Def = RealWorldClocksConfig;
    explicit KWRealWorldClocks(const Def& config = {});

    /// How far a clock has run by now.
    static RealWorldClockValues getValuesOf(const RealWorldClock& clock);
    static double clampElapsedFraction(double fraction);

    const RealWorldClocksConfig& config() const { return config_; }
    /// The clocks' records, by key. A stop empties it.
    const KWAsyncData& asyncData() const { return asyncData_; }

    /// A clock that starts now and ends in `deltaTime` milliseconds. It is posted at once.
    void setClock(std::string_view key, double deltaTime);
    void setAbsoluteClock(std::string_view key, double startTime, double endTime);
    void clearClock(std::string_view key);
    void clearAllClocks();

    /// Posts every clock.
    void update();
    /// Posts every clock each `tick` milliseconds from now on.
    void startUpdateTask(double tick);

private:
    void onStart() override;
    void onStop() override;

    /// Keeps a change made while stopped from overwriting the saved clocks.
    void loadIfNeeded();
    void write(std::string_view key, const Value& record);

    const RealWorldClocksConfig config_;
    KWAsyncData asyncData_;
    bool isLoaded_ = false;
};

}  // namespace kw
