/*
 * Shows a native alert with two or three buttons and maps the pressed one back to an answer.
 * `show` fixes the button order, its completion handler finds the label by index, and `answer`
 * runs the matching callback and names the result for analytics.
 */
#include "kwlibrary/KWInteraction/RequestAlert.h"

#include <vector>

#include "kwlibrary/services/KWAnalytics.h"
#include "platform/native/Alerts.h"

namespace kw {

namespace {

/// Acts on the button with that label, and gives the answer's name in analytics.
std::string_view answer(const RequestAlert& request, const std::optional<std::string>& label) {
    // Matches labels, not positions, so the order of the tests settles equal labels. An absent
    // refuse button matches none.
    if (label && label == request.refuseButton) {
        request.onRefuse();
        return "Never";
    }
    if (!label || label == request.laterButton) return "Later";
    request.onAccept();
    return "Ok";
}

}  // namespace

void RequestAlert::show() const {
    std::vector<std::string> buttons = {laterButton, acceptButton};
    // Refuse goes first and accept stays last, so the button count, 2 or 3, is also the default
    // button's index.
    if (refuseButton) buttons.insert(buttons.begin(), *refuseButton);

    const auto onComplete = [request = *this, buttons](const AlertEvent& event) {
        std::optional<std::string> label;
        // Indexes start at 1: of three buttons, index 3 is element 2, accept. Without a click the
        // label stays absent.
        if (event.action == AlertAction::Clicked) label = buttons.at(event.index - 1);
        const std::string_view hitLabel = answer(request, label);
        KWAnalytics::shared().sendEventHit(kFeedbackHitCategory, request.hitAction, hitLabel);
    };
    alerts().show({.title = title,
                   .message = message,
                   .buttons = buttons,
                   .onComplete = onComplete,
                   .defaultButton = static_cast<int>(buttons.size())});
}

std::optional<ErrorAlert> ErrorAlert::fromData(const Value& data) {
    if (!data.isTable()) return {};
    ErrorAlert alert = {.title = data["title"].text().value_or(""),
                        .message = data["message"].text().value_or("")};
    alert.button = data["button"].text().value_or(alert.button);
    return alert;
}

void ErrorAlert::show() const {
    alerts().show({.title = title, .message = message, .buttons = {button}});
}

}  // namespace kw
