#include "kwlibrary/KWInteraction/KWMail.h"

#include "kwlibrary/core/KWConfig.h"

namespace kw::KWMail {

namespace {

Ref<MailComposer> findComposer() {
    return plugins().find<MailComposer>(MailComposer::kPluginName);
}

}  // namespace

bool canMail(const MailOptions& mail) {
    const auto composer = findComposer();
    return configKW().debug || (composer && composer->canShow(mail));
}

bool newMail(const MailOptions& mail) {
    if (!canMail(mail)) return false;
    const auto composer = findComposer();
    return (composer && composer->show(mail)) || configKW().debug;
}

void insertAttachment(MailOptions& mail, MailAttachment attachment) {
    mail.attachment.push_back(std::move(attachment));
}

}  // namespace kw::KWMail
