/*
 * Builds the rating request from configuration data, shows it or the error alert, and posts what
 * the player chose. `newDialogue` decides by `KWRate::canRate`, while the rate popup itself opens
 * only from the accept callback. `KWRating` listens for the accepted and refused notifications and
 * records them, so this code keeps no state.
 */
#include "kwlibrary/KWInteraction/KWRateDialogue.h"

#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/KWRate.h"
#include "platform/time/EventLoop.h"

namespace kw::KWRateDialogue {

namespace {

void post(std::string_view name, const Value& value) {
    KWInteractionManager::shared().notificationCenter.notify(name, {value});
}

RequestAlert toRequest(const RateAlert& alert) {
    return {.title = alert.title,
            .message = alert.message,
            .acceptButton = alert.rateButton,
            .laterButton = alert.rateLaterButton,
            .refuseButton = alert.rateCancelButton,
            .hitAction = "Rating",
            .onAccept =
                [] {
                    // True means that the popup or the store's page opened, or that the build is a
                    // debug one; it does not mean that a rating was left. On false nothing is
                    // posted, so the acceptance goes unrecorded.
                    if (KWRate::rate()) post(kAcceptedRating, true);
                },
            .onRefuse = [] { post(kRefusedRating, true); }};
}

}  // namespace

Config Config::fromData(const Value& data) {
    const Value alert = data["rateAlert"];
    return {.rateAlert = {.title = alert["title"].text().value_or(""),
                          .message = alert["message"].text().value_or(""),
                          .rateButton = alert["rateButton"].text().value_or(kDefaultAcceptButton),
                          .rateLaterButton =
                              alert["rateLaterButton"].text().value_or(kDefaultLaterButton),
                          .rateCancelButton = alert["rateCancelButton"].text()},
            .errorAlert = ErrorAlert::fromData(data["errorAlert"])};
}

bool newDialogue(const Config& config) {
    const bool canRate = KWRate::canRate();
    if (canRate) {
        toRequest(config.rateAlert).show();
    } else if (config.errorAlert) {
        config.errorAlert->show();
    }
    // Goes out even if neither alert was shown, because rating is impossible and there is no error
    // alert.
    post(kDisplayedRateDialogue, eventLoop().wallTime());
    return canRate;
}

}  // namespace kw::KWRateDialogue
