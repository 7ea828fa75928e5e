#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "kwlibrary/core/KWTimer.h"
#include "platform/system/EventChannel.h"

namespace kw {

class KWChronometer;

inline constexpr std::string_view kChronometerEvent = "chronometer";

/// Sent through `globalEvents` whenever a chronometer's time is set, even to what it was.
struct ChronometerEvent {
    static constexpr std::string_view name = kChronometerEvent;
    enum class Phase { TimeChanged, TimeUp };

    Phase phase = Phase::TimeChanged;
    KWChronometer* target = nullptr;
    double tick = 0;
    int tickCount = 0;
    double time = 0;
    /// Absent when the time is up.
    std::optional<double> elapsedTime;
};

/// Times are in seconds, but for the tick.
struct ChronometerParams {
    double tick = 1000;  ///< Milliseconds between events. The timer ignores its sign.
    bool countdown = false;
    double initialTime = 0;
    double minTime = 0;
    double maxTime = std::numeric_limits<double>::infinity();
};

/// A game clock that counts seconds up or down between two bounds. It follows the run-time clock,
/// so a late tick loses nothing. At its bound it runs on, and says "time up" at every tick.
class KWChronometer : public TimerControls {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWChronometer";

    /// A stopped chronometer, which has already reported its initial time.
    static Ref<KWChronometer> create(const ChronometerParams& params = {});

    const ChronometerParams& params() const { return params_; }
    double time() const { return time_; }
    /// The sum of all increments since the last reset, whatever their direction.
    double elapsedTime() const { return elapsedTime_; }
    int tickCount() const { return tickCount_; }
    /// The run-time clock, in seconds, when the time was last brought up to date.
    double referenceTime() const { return referenceTime_; }
    bool stoped() const { return state_ == State::Stopped; }
    bool paused() const { return state_ == State::Paused; }

    void setTime(double value);
    void incrementTime(double delta);
    void increaseTime(double delta) { incrementTime(delta); }
    void decreaseTime(double delta) { incrementTime(-delta); }
    /// Counts the span since the last update, without waiting for a tick.
    void update();
    /// Counts a tick and updates. The timer calls it.
    void tickEvent();

    /// Runs on from the present time, with a full tick ahead.
    void start();
    /// The part of a tick that has run is not counted.
    void stop();
    /// Counts up to this moment, and keeps the rest of the tick for `resume`.
    void pause();
    void resume();
    /// Goes back to the initial time. A running chronometer keeps running.
    void reset();

private:
    enum class State { Stopped, Running, Paused };

    explicit KWChronometer(const ChronometerParams& params) : params_(params) {}

    const ChronometerParams params_;
    State state_ = State::Stopped;
    double time_ = 0;
    double elapsedTime_ = 0;
    int tickCount_ = 0;
    double referenceTime_ = 0;
};

}  // namespace kw
