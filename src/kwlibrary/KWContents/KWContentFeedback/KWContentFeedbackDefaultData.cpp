/*
 * Prepares the default stars for the feedback prompt, each with its label and the action that
 * follows a vote. `load` reads the rating configuration and builds two actions, one for low and
 * one for high ratings, which the stars share. The helpers above it wrap a dialogue and its
 * finished configuration into an action, so the texts are fixed at load time and the dialogue
 * opens only when the action runs.
 */
#include "kwlibrary/KWContents/KWContentFeedback/KWContentFeedbackDefaultData.h"

#include "kwlibrary/KWInteraction/KWFeedbackDialogue.h"
#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/KWMailDialogue.h"
#include "kwlibrary/KWInteraction/KWRateDialogue.h"
#include "kwlibrary/core/KWBuildSettingsInfo.h"
#include "kwlibrary/core/KWConfig.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

// An unset value is shown as a dash, so an unknown model reads "Device Model: -" and the line is
// still there for whoever gets the mail.
std::string infoLine(std::string_view name, const Value& value) {
    const bool isKnown = value.isSet() && value != Value("");
    return concat(name, ": ", isKnown ? value.toString() : "-", "<br>\n");
}

// The device details are gathered when this is called from `load`, not when the mail is written.
std::string mailBody() {
    const DeviceProfile& profile = device().profile();
    return concat(
        "<html>\n<head></head>\n<body>\n",
        "Write below your comments, critics and suggestions about this app.\n",
        "Your feedback is very important to us!\n\n\n",
        "<br><br><br><br><br>\nSystem Info<br><br>\n", infoLine("App name", profile.appName),
        infoLine("App Version", KWBuildSettingsInfo::shared().version),
        infoLine("Device Model", profile.model),
        infoLine("Device Architecture", profile.architecture),
        infoLine("Platform Name", profile.platformName),
        infoLine("Platform Version", profile.platformVersion),
        infoLine("App Version Code", profile.appVersionCode),
        infoLine("Display Density Name", profile.densityName), "<br>\n</body>\n</html>\n");
}

// Binds a dialogue's opening function to a copy of its configuration, which therefore outlives the
// caller's locals. The action's own argument and the function's result are both ignored.
template <class Config>
InteractionAction opening(bool (*newDialogue)(const Config&), const Config& config) {
    return {.config = [newDialogue, config](const Value&) { newDialogue(config); }};
}

InteractionAction rateAction(const KWRatingConfig& rating) {
    const ErrorAlert error = {"Rate Alert", "Rate is unavailable at the moment."};
    return opening(KWRateDialogue::newDialogue,
                   {.rateAlert = rating.rateAlert, .errorAlert = error});
}

InteractionAction mailAction(const KWRatingConfig& rating) {
    const MailAlert alert = {
        .title = "Help us Improve!",
        .message = "Would you help us improve by sending some feedback?",
        .mailButton = "Sure!",
        .mailLaterButton = "Not now.",
        .mailCancelButton = "No, thanks.",
        .mail = {.to = rating.feedbackAddress,
                 .subject = KWBuildSettingsInfo::shared().appName + " - Feedback Mail",
                 .body = mailBody(),
                 .isBodyHtml = true}};
    const ErrorAlert error = {"Mail Alert", "Mail is unavailable at the moment."};
    return opening(KWMailDialogue::newDialogue, {.mailAlert = alert, .errorAlert = error});
}

InteractionAction thankYouAction() {
    // Shared by the button and by cancelling, so either way of leaving the dialogue posts the same
    // notification.
    const InteractionAction refuse = {.config = [](const Value&) {
        KWInteractionManager::shared().notificationCenter.notify(kRefusedFeedback);
    }};
    const std::string& appName = KWBuildSettingsInfo::shared().appName;
    return opening(KWFeedbackDialogue::newDialogue,
                   {.title = "Thank You!",
                    .message = concat("Thanks for your feedback on ", appName, "!"),
                    .actions = {{.buttonLabel = "Ok", .action = refuse}},
                    .cancel = refuse});
}

}  // namespace

void KWContentFeedbackDefaultData::load() {
    const auto rating = serviceConfigOrDefault<KWRatingConfig>();
    // Only the action that applies is built: a build for children never composes the mail or its
    // device details.
    const InteractionAction unhappy = configKW().forKids ? thankYouAction() : mailAction(rating);
    const InteractionAction happy = rateAction(rating);
    // The order matters, since the prompt looks up star n at position n - 1. Three stars still
    // count as unhappy, so "Good" leads to the same action as "Awful", and only four and five lead
    // to the rate dialogue.
    stars = {{"\"Awful.\"", unhappy},
             {"\"Bad.\"", unhappy},
             {"\"Good.\"", unhappy},
             {"\"Great!\"", happy},
             {"\"Awesome!\"", happy}};
}

}  // namespace kw
