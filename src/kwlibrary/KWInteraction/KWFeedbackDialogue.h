#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kwlibrary/KWInteraction/InteractionAction.h"

/// An alert with an action for each button. Builds for children thank the player with it.
namespace kw::KWFeedbackDialogue {

struct Choice {
    std::string buttonLabel;
    InteractionAction action;
};

struct Config {
    std::string title;
    std::string message;
    std::vector<Choice> actions;
    /// For when the alert is dismissed.
    std::optional<InteractionAction> cancel;

    /// Reads a record whose "actions" are a list of actions with a "buttonLabel" each, and may also
    /// hold "cancel".
    static Config fromData(const Value& data);
};

/// Always true.
bool newDialogue(const Config& config);

}  // namespace kw::KWFeedbackDialogue
