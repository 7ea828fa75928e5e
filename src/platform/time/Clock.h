#pragma once

namespace kw {

/// The host's two clocks. Game code reads them through the event loop.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since some fixed moment. Never goes back.
    virtual double steadyMilliseconds() const = 0;
    /// Seconds since 1970, with their fraction.
    virtual double wallSeconds() const = 0;
};

}  // namespace kw
