#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace kw {

inline constexpr const char* kDefaultAcceptButton = "Let's do it!";
inline constexpr const char* kDefaultLaterButton = "Not now.";

struct RateAlert {
    std::string title;
    std::string message;
    std::string rateButton = kDefaultAcceptButton;
    std::string rateLaterButton = kDefaultLaterButton;
    /// Without it the player can only postpone.
    std::optional<std::string> rateCancelButton;
};

struct KWRatingConfig {
    static constexpr std::string_view kConfigName = "KWRatingConfig";

    RateAlert rateAlert;

    // When `KWRating` shows the prompt.
    std::optional<int> daysToPrompt;
    std::optional<int> usesToPrompt;
    /// The values at which each event does.
    std::map<std::string, std::vector<Value>> customEvents;

    /// The app's page in its store, which a desktop opens in place of a rate popup.
    std::string storePage;
    /// The Amazon store's web address, without a path.
    std::string amazonStoreAddress;
    /// Where feedback mails go.
    std::string feedbackAddress;
};

}  // namespace kw
