#include "kwlibrary/KWInteraction/KWFeedbackDialogue.h"

#include "platform/native/Alerts.h"

namespace kw::KWFeedbackDialogue {

namespace {

void answer(const Config& config, const AlertEvent& event) {
    if (event.action == AlertAction::Cancelled) {
        if (config.cancel) config.cancel->run();
    } else if (event.index <= std::ssize(config.actions)) {
        config.actions[event.index - 1].action.run();
    }
}

}  // namespace

Config Config::fromData(const Value& data) {
    Config config = {.title = data["title"].text().value_or(""),
                     .message = data["message"].text().value_or("")};
    const Value actions = data["actions"];
    for (const Value& action : actions.items()) {
        config.actions.push_back({.buttonLabel = action["buttonLabel"].text().value_or(""),
                                  .action = InteractionAction::fromData(action)});
    }
    if (actions["cancel"].isTable()) config.cancel = InteractionAction::fromData(actions["cancel"]);
    return config;
}

bool newDialogue(const Config& config) {
    AlertDef alert = {.title = config.title,
                      .message = config.message,
                      .onComplete = [config](const AlertEvent& event) { answer(config, event); }};
    for (const Choice& choice : config.actions) {
        alert.buttons.push_back(choice.buttonLabel);
    }
    alerts().show(std::move(alert));
    return true;
}

}  // namespace kw::KWFeedbackDialogue
