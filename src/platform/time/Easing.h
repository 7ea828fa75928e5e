#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace kw {

/// The standard easing equations.
enum class Ease {
    // clang-format off
    Linear,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InSine,    OutSine,    InOutSine,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The share of the change that is done when `progress` of the time has passed. Exactly 0 at 0
/// and 1 at 1; the elastic and back families overshoot in between.
double ease(Ease easing, double progress);

/// The easing called "linear", "inQuad", "inOutBounce" and so on.
std::optional<Ease> easeNamed(std::string_view name);

/// The same family with "in" and "out" exchanged.
Ease mirrorOf(Ease easing);

/// The value at `time` of a change by `change` from `start` over `duration`.
using EasingFunction =
    std::function<double(double time, double duration, double start, double change)>;

EasingFunction easingFunction(Ease easing);

}  // namespace kw
