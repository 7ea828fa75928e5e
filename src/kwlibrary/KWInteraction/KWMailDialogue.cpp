/*
 * Turns configuration data into a request alert that asks for a mail, and turns the player's
 * answer into notifications. `newDialogue` picks the request or the error alert by whether the
 * mail can be written, shows it, then posts the displayed event with the time. The answer comes
 * through the callbacks that `toRequest` builds, so the return value says nothing about it.
 */
#include "kwlibrary/KWInteraction/KWMailDialogue.h"

#include "kwlibrary/KWInteraction/KWInteractionManager.h"
#include "kwlibrary/KWInteraction/KWMail.h"
#include "kwlibrary/core/Payload.h"
#include "platform/time/EventLoop.h"

namespace kw::KWMailDialogue {

namespace {

void post(std::string_view name, const std::vector<Value>& values = {}) {
    KWInteractionManager::shared().notificationCenter.notify(name, values);
}

RequestAlert toRequest(const MailAlert& alert) {
    // Captures a copy of the alert, since the callback is stored in the request and may run after
    // the caller's config is gone.
    const auto compose = [alert] {
        // Pressing the button is not enough: acceptance is posted only when `newMail` reports
        // success.
        if (KWMail::newMail(alert.mail)) post(kAcceptedMail, {toPayload(make<MailAlert>(alert))});
    };
    return {.title = alert.title,
            .message = alert.message,
            .acceptButton = alert.mailButton,
            .laterButton = alert.mailLaterButton,
            .refuseButton = alert.mailCancelButton,
            .hitAction = "Mail " + alert.mail.subject,
            .onAccept = compose,
            .onRefuse = [] { post(kRefusedMail); }};
}

MailOptions readMail(const Value& mail) {
    return {.to = mail["to"].text().value_or(""),
            .subject = mail["subject"].text().value_or(""),
            .body = mail["body"].text().value_or(""),
            .isBodyHtml = mail["isBodyHtml"].isSet()};
}

}  // namespace

Config Config::fromData(const Value& data) {
    const Value alert = data["mailAlert"];
    // The accept and later labels fall back to defaults, but the cancel label stays absent, which
    // leaves the refuse button out of the alert.
    return {.mailAlert = {.title = alert["title"].text().value_or(""),
                          .message = alert["message"].text().value_or(""),
                          .mailButton = alert["mailButton"].text().value_or(kDefaultAcceptButton),
                          .mailLaterButton =
                              alert["mailLaterButton"].text().value_or(kDefaultLaterButton),
                          .mailCancelButton = alert["mailCancelButton"].text(),
                          .mail = readMail(alert["mail"])},
            .errorAlert = ErrorAlert::fromData(data["errorAlert"])};
}

bool newDialogue(const Config& config) {
    const bool canMail = KWMail::canMail(config.mailAlert.mail);
    if (canMail) {
        toRequest(config.mailAlert).show();
    } else if (config.errorAlert) {
        config.errorAlert->show();
    }
    // Posted even when nothing was shown, which happens when mailing is impossible and no error
    // alert is configured.
    post(kDisplayedMailDialogue, {eventLoop().wallTime()});
    return canMail;
}

}  // namespace kw::KWMailDialogue
