#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"
#include "platform/system/Plugins.h"

namespace kw {

enum class SocialEventType { Session, Request, Dialog };

/// What became of a login or a logout.
enum class SessionPhase { Login, LoginFailed, LoginCancelled, Logout, Other };

/// Tells one call of the social-network library from every other.
using SocialCallId = int;

struct SocialEvent {
    SocialEventType type = SocialEventType::Request;
    /// The call that this answers. Absent for what the library reports unasked.
    std::optional<SocialCallId> call;
    /// Only in a session event.
    std::optional<SessionPhase> phase;
    /// The user's access token, after a login. A secret: it is never printed or stored.
    std::string token;
    bool isError = false;
    /// A request's JSON text, or a dialog's outcome, which contains "success?post_id" after a post.
    std::optional<std::string> response;
};

/// The social-network library, on a host that has one. It answers each call at most once.
class SocialNetwork : public Plugin {
public:
    static constexpr std::string_view kPluginName = "facebook";

    using EventListener = std::function<void(const SocialEvent&)>;

    /// Tells the network that the app has been installed.
    virtual void publishInstall(const std::string& appId) = 0;

    /// From here on `listener` receives every event of the library.
    virtual SocialCallId login(const std::string& appId, EventListener listener,
                               const std::vector<std::string>& permissions) = 0;
    virtual SocialCallId logout() = 0;

    /// `path` is relative to the Graph API's address, and already escaped. An empty `httpMethod` is
    /// the library's default. `params` is a record or nothing.
    virtual SocialCallId request(const std::string& path, const std::string& httpMethod,
                                 const Value& params) = 0;
    virtual SocialCallId showDialog(const std::string& action, const Value& params) = 0;
};

}  // namespace kw
