#pragma once

#include <functional>
#include <string_view>
#include <variant>

#include "kwlibrary/core/KWRequire.h"
#include "platform/scene/Transition.h"

namespace kw {

/// A colour that may leave its opacity unsaid.
struct TransitionColor {
    double r = 0;
    double g = 0;
    double b = 0;
    std::optional<double> a;
};

struct ColorTransitionParams {
    /// The opacity changes only when both colours name one; else it is the first's, or 1.
    TransitionColor colorFrom = {1, 1, 1, 1};
    TransitionColor colorTo = {0, 0, 0, 1};
    double time = 1000;
    double delay = 0;
    std::variant<Ease, EasingFunction> ease = Ease::Linear;
    std::function<void()> onComplete;
};

/// Changes a node's fill colour over time, by a transition of the platform.
class KWColorTransition : public Service<KWColorTransition> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWColorTransition";

    KWColorTransition();

    /// What starts the transition; the platform's `to` unless replaced.
    std::function<Transition(Object& target, TransitionParams params)> callback;

    Transition colorTransition(Node& node, ColorTransitionParams params = {}) const;
};

}  // namespace kw
