#pragma once

#include <optional>

#include "kwlibrary/KWInteraction/KWRatingConfig.h"
#include "kwlibrary/KWInteraction/RequestAlert.h"

/// Asks the player to rate the app in its store, and posts the outcome on the interactions' centre.
namespace kw::KWRateDialogue {

struct Config {
    RateAlert rateAlert;
    std::optional<ErrorAlert> errorAlert;

    /// Reads a record with the same fields.
    static Config fromData(const Value& data);
};

/// Tells whether rating is possible. The dialogue counts as displayed either way.
bool newDialogue(const Config& config);

}  // namespace kw::KWRateDialogue
