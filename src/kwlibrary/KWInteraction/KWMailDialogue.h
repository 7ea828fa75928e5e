#pragma once

#include <optional>
#include <string>

#include "kwlibrary/KWInteraction/KWRatingConfig.h"
#include "kwlibrary/KWInteraction/RequestAlert.h"
#include "platform/services/Popups.h"

namespace kw {

/// "acceptedMail" carries this, as a payload.
struct MailAlert {
    std::string title;
    std::string message;
    std::string mailButton = kDefaultAcceptButton;
    std::string mailLaterButton = kDefaultLaterButton;
    /// Without it the player can only postpone.
    std::optional<std::string> mailCancelButton;
    MailOptions mail;
};

/// Asks the player to write a mail, and posts the outcome on the interactions' centre.
namespace KWMailDialogue {

struct Config {
    MailAlert mailAlert;
    std::optional<ErrorAlert> errorAlert;

    /// Reads a record with the same fields. Data may be remote, so it cannot attach files.
    static Config fromData(const Value& data);
};

/// Tells whether mailing is possible. The dialogue counts as displayed either way.
bool newDialogue(const Config& config);

}  // namespace KWMailDialogue

}  // namespace kw
