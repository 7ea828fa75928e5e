#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "kwlibrary/kits/input/SteeringControl.h"
#include "platform/scene/Node.h"
#include "platform/system/EventChannel.h"

namespace kw {

/// Sent through `globalEvents`: the first finger's beginning, the moves of the newest finger that
/// is down, and the end of the last.
struct TouchControlEvent {
    static constexpr std::string_view name = "touchControl";

    TouchPhase phase = TouchPhase::Began;
    /// The pointer, which a cancel leaves where it was. Absent when a pointer that was never
    /// touched is deactivated.
    std::optional<double> x, y;
    /// Absent for the end that `deactivate` makes up.
    std::optional<TouchEvent> touch;
};

struct TouchControlParams {
    /// The node whose touches are followed.
    Weak<Node> group;
};

/// Turns the touches on a node into one pointer, led by the newest finger.
class KWTouchControl : public SteeringControl {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWTouchControl";

    using Def = TouchControlParams;
    explicit KWTouchControl(const Def& params = {}) : group(params.group) {}

    /// A change takes effect at the next `activate`.
    Weak<Node> group;

    /// Leaves the pointer without a position.
    void initialize() final { steerTo(std::nullopt); }
    void calibrate() final {}
    /// Throws when there is no group.
    void activate() final;
    /// Forgets the fingers, and always reports an end.
    void deactivate() final;

    /// Sends every touch to the group, wherever it lands, until `removeFocus`.
    void setFocus();
    void removeFocus();
    /// The listener of an active pointer, which takes every touch.
    bool onTouch(const TouchEvent& event);

    /// The fingers that are down, the oldest first.
    const std::vector<TouchId>& touchIds() const { return touchIds_; }
    /// The event with which each began.
    const std::map<TouchId, TouchEvent>& touches() const { return touches_; }

private:
    void addFinger(const TouchEvent& event);
    void removeFinger(const TouchEvent& event);
    void report(const TouchEvent& event);
    bool isLeading(TouchId id) const { return !touchIds_.empty() && touchIds_.back() == id; }

    std::vector<TouchId> touchIds_;
    std::map<TouchId, TouchEvent> touches_;
    Listener listener_;
};

}  // namespace kw
