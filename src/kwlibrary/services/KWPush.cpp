#include "kwlibrary/services/KWPush.h"

#include <algorithm>

#include "kwlibrary/core/KWConfig.h"
#include "platform/base/Ascii.h"
#include "platform/native/Alerts.h"
#include "platform/net/Crypto.h"
#include "platform/net/Network.h"
#include "platform/net/Url.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

constexpr int kViewButton = 2;

/// The text from `start` up to the first character that `isEnd` accepts.
std::string_view runFrom(std::string_view text, std::size_t start, bool (*isEnd)(char)) {
    text.remove_prefix(start);
    return {text.begin(), std::find_if(text.begin(), text.end(), isEnd)};
}

std::optional<std::string> findWebAddress(std::string_view text) {
    constexpr std::string_view kScheme = "http://";
    for (auto at = text.find(kScheme); at != text.npos; at = text.find(kScheme, at + 1)) {
        const std::string_view address = runFrom(text, at, ascii::isSpace);
        if (address.size() > kScheme.size()) return std::string(address);
    }
    return {};
}

bool isPunctuation(char c) {
    return c > ' ' && c <= '~' && !ascii::isLetterOrDigit(c);
}

std::optional<std::string> findInvitation(std::string_view text) {
    const std::size_t start = ascii::toLower(text).find("try ");
    if (start == text.npos) return {};
    return std::string(runFrom(text, start, isPunctuation));
}

}  // namespace

void KWPush::load() {
    config_ = serviceConfigOrDefault<KWPushConfig>();
    if (!config_.linkRegex) config_.linkRegex = findInvitation;
    init();
}

void KWPush::init() {
    if (listener_.isActive()) return;
    listener_ = notificationEvents().listen(*this, [this](const NotificationEvent& event) {
        if (event.type == NotificationType::RemoteRegistration) registerDevice(event.token);
        if (event.type == NotificationType::Remote) receivedNotification(event);
    });
}

void KWPush::registerDevice(const std::string& token) const {
    if (token.empty() || config_.apiAddress.empty()) return;
    const std::string credentials = base64Encode(config_.appKey + ":" + config_.appSecret);
    network().request({.url = config_.apiAddress + "/api/device_tokens/" + escapeUrl(token),
                       .method = "PUT",
                       .headers = {{"Authorization", "Basic " + credentials}}});
}

void KWPush::receivedNotification(const NotificationEvent& notification) {
    const std::string& text = notification.alert;
    if (notification.applicationState != ApplicationState::Active) return openLinkIn(text);
    alerts().show({.title = "Push Alert",
                   .message = text,
                   .buttons = {"Close", "View"},
                   .onComplete = whileAlive([this, text](const AlertEvent& event) {
                       if (event.index == kViewButton) openLinkIn(text);
                   })});
}

std::optional<std::string> KWPush::linkIn(std::string_view text) const {
    if (auto address = findWebAddress(text)) return address;
    const std::optional<std::string> word = config_.linkRegex(text);
    if (!word || config_.linkBaseURL.empty()) return {};
    std::string path = ascii::toLower(*word);
    std::replace_if(path.begin(), path.end(), ascii::isSpace, '-');
    return config_.linkBaseURL + escapeUrl(path);
}

void KWPush::openLinkIn(std::string_view text) const {
    if (const auto link = linkIn(text)) device().controls().openUrl(*link);
}

}  // namespace kw
