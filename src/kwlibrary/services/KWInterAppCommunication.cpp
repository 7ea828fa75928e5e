/*
 * Turns a record of parameters into an address that opens another app, and reads such a record
 * from the address that opened this one. buildURL puts the escaped JSON after a semicolon in the
 * path, and paramsIn decodes what follows it. The listener set up by init stores the result and
 * then notifies observers.
 */
#include "kwlibrary/services/KWInterAppCommunication.h"

#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/core/KWNotification.h"
#include "platform/base/Ascii.h"
#include "platform/base/Json.h"
#include "platform/net/Url.h"
#include "platform/system/Device.h"

namespace kw {

namespace {

/// Stricter than `escapeUrl`, which lets "-", "." and "~" pass.
std::string escapeAllButWords(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (ascii::isLetterOrDigit(c) || c == '_') {
            escaped += c;
        } else {
            // Without the unsigned cast, a byte above 127 could turn negative and print as more
            // than two digits. A space becomes "%20".
            escaped += format("%%%02x", static_cast<int>(static_cast<unsigned char>(c)));
        }
    }
    return escaped;
}

Value paramsIn(std::string_view address) {
    const std::string path = parseUrl(address).path;
    // The first semicolon is the right one, since buildURL escapes those within the JSON as "%3b"
    // and unescaping comes after the cut.
    const std::size_t semicolon = path.find(';');
    if (semicolon == std::string::npos) return Value::record();
    const Value params = json::decode(unescapeUrl(path.substr(semicolon + 1)));
    return params.isTable() ? params : Value::record();
}

}  // namespace

void KWInterAppCommunication::init() {
    if (listener_.isActive()) return;
    listener_ = device().systemEvent.listen(*this, [this](const SystemEvent& event) {
        if (event.type != SystemEventType::ApplicationOpen || event.url.empty()) return;
        // Stored before the notification, so an observer that calls params() sees the new record.
        params_ = paramsIn(event.url);
        KWNotification::shared().notify(kApplicationOpenedFromURL, {params_});
    });
}

std::string KWInterAppCommunication::buildURL(std::string_view bundleId, const Value& params) {
    const auto config = serviceConfigOrDefault<KWInterAppCommunicationConfig>();
    std::string address = concat(bundleId, "://", config.host, "/json");
    try {
        const std::string text = json::encode(params.isNothing() ? Value::record() : params);
        return concat(address, ";", escapeAllButWords(text));
    } catch (const Error&) {
        return address;
    }
}

}  // namespace kw
