#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/system/Plugins.h"

namespace kw {

/// A dialog of the system's, or another app that takes its place.
template <class Options>
class Popup : public Plugin {
public:
    virtual bool canShow(const Options& options) = 0;
    /// Tells whether it appeared.
    virtual bool show(const Options& options) = 0;
};

/// How each store knows the app.
struct RateOptions {
    std::string iOSAppId;
    std::optional<std::string> nookAppEAN;
    std::string androidAppPackageName;
    std::vector<std::string> supportedAndroidStores;
    /// The app's web page in its store, for a machine that has no store of its own.
    std::string storePage;
};

/// Takes the player to where the app can be rated.
class RatePopup : public Popup<RateOptions> {
public:
    static constexpr std::string_view kPluginName = "rateApp";
};

struct MailAttachment {
    std::string filename;
    Directory baseDir = Directory::Documents;
    std::string type;  ///< The MIME type.
};

struct MailOptions {
    std::string to;
    std::string subject;
    std::string body;
    bool isBodyHtml = false;
    std::vector<MailAttachment> attachment;
};

/// Opens a mail for the player to finish and send.
class MailComposer : public Popup<MailOptions> {
public:
    static constexpr std::string_view kPluginName = "mail";
};

enum class ShareAction { Sent, Cancelled, Failed };

struct ShareOptions {
    std::string service;  ///< The network to post on.
    std::optional<std::string> message;
    std::optional<std::string> url;
    std::vector<std::string> hashtags;
    /// Called once, when a popup that appeared has closed.
    std::function<void(ShareAction)> listener;
};

/// Opens a post for the player to finish and share.
class SharePopup : public Popup<ShareOptions> {
public:
    static constexpr std::string_view kPluginName = "social";
};

}  // namespace kw
