#pragma once

#include "platform/services/Popups.h"

/// The system's mail composer. In a debug build it counts as shown even where there is none.
namespace kw::KWMail {

/// A desktop can only mail to somebody, so say which mail.
bool canMail(const MailOptions& mail = {});
/// Tells whether the composer appeared.
bool newMail(const MailOptions& mail);

void insertAttachment(MailOptions& mail, MailAttachment attachment);

}  // namespace kw::KWMail
