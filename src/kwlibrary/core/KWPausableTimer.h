#pragma once

#include <functional>
#include <memory>

namespace kw {

/// A handle to a timer that keeps its remaining time across pauses. Letting go of it does not
/// cancel, and every operation is harmless on an empty handle or an ended timer.
class Timer {
public:
    Timer() = default;

    /// Running or paused.
    bool isActive() const;
    bool isPaused() const;
    void pause() const;
    void resume() const;
    void cancel() const;
};

/// As the number of calls of a timer: until cancelled.
inline constexpr int kForever = 0;

}  // namespace kw
