#pragma once

namespace kw {

/// A level on its way to another in a straight line. With no time left it stays where it is.
struct Ramp {
    double value = 1;
    double target = 1;
    double timeLeft = 0;  ///< Milliseconds.

    static Ramp steady(double level) { return {level, level, 0}; }
    static Ramp between(double from, double to, double time) {
        return time > 0 ? Ramp{from, to, time} : steady(to);
    }

    bool isMoving() const { return timeLeft > 0; }

    void advance(double elapsed) {
        *this = elapsed >= timeLeft ? steady(target)
                                    : Ramp{value + (target - value) * elapsed / timeLeft, target,
                                           timeLeft - elapsed};
    }
};

}  // namespace kw
