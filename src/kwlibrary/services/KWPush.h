#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWRequire.h"
#include "platform/services/Notifications.h"

namespace kw {

struct KWPushConfig {
    static constexpr std::string_view kConfigName = "KWPushConfig";

    /// The push service's address, without a path. Empty: the device is not registered.
    std::string apiAddress;
    std::string appKey;
    std::string appSecret;
    /// What a link word is appended to. Empty: link words lead nowhere.
    std::string linkBaseURL;
    /// Finds the link word in a notification's text. Without it, the word runs from the first
    /// "try ", in any letter case, up to the next punctuation mark.
    std::function<std::optional<std::string>(std::string_view text)> linkRegex;
};

/// Registers the device with the push service, and opens the links that its notifications carry.
class KWPush : public Service<KWPush> {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWPush";

    /// Starts listening. Loading does this, and later calls do nothing.
    void init();

    /// Opens the notification's link, after asking if the player is in the middle of the game.
    void receivedNotification(const NotificationEvent& notification);

private:
    void load() override;
    void registerDevice(const std::string& token) const;
    std::optional<std::string> linkIn(std::string_view text) const;
    void openLinkIn(std::string_view text) const;

    KWPushConfig config_;
    Listener listener_;
};

}  // namespace kw
