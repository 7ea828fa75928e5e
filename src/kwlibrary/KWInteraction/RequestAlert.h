#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace kw {

/// The analytics category of the feedback prompt and its dialogues.
inline constexpr std::string_view kFeedbackHitCategory = "KW-General";

/// Asks the player for a favour, and reports the answer to analytics.
struct RequestAlert {
    std::string title;
    std::string message;
    std::string acceptButton;
    std::string laterButton;
    std::optional<std::string> refuseButton;

    std::string hitAction;
    std::function<void()> onAccept;
    std::function<void()> onRefuse;

    /// Dismissing it counts as later. Of buttons with one label, the most reluctant is meant.
    void show() const;
};

/// Takes the request's place when the favour cannot be done.
struct ErrorAlert {
    std::string title;
    std::string message;
    std::string button = "Close";

    /// Absent unless `data` is a record.
    static std::optional<ErrorAlert> fromData(const Value& data);

    void show() const;
};

}  // namespace kw
