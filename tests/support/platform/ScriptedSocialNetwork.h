#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/SocialNetwork.h"

namespace kw::test {

/// A social network that follows a script. Unless told otherwise the user logs in, grants whatever
/// is asked and posts in every dialog. It answers at the host's next `advance`.
class ScriptedSocialNetwork : public SocialNetwork {
public:
    // The script.
    SessionPhase loginOutcome = SessionPhase::Login;
    std::string token = "TOKEN";
    std::set<std::string> refusedPermissions;
    /// Answers by path. The user's permissions are known without one; any other path is an error,
    /// whose text quotes it.
    std::map<std::string, std::string> answers;
    std::optional<std::string> dialogOutcome = "dialog://success?post_id=1";
    /// While set, answers are held back until `release`.
    bool isSilent = false;

    // What it has been asked.
    /// "login a,b", "logout", "GET path", a path alone for the default method, or "dialog feed".
    std::vector<std::string> calls;
    std::string lastAppId;
    Value lastParams;
    std::vector<std::string> installs;

    /// The calls so far, which are then forgotten.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    /// Sends the oldest answer that was held back.
    void release();
    /// Sends an event of the test's own making.
    void send(const SocialEvent& event);

    void publishInstall(const std::string& appId) override { installs.push_back(appId); }
    SocialCallId login(const std::string& appId, EventListener listener,
                       const std::vector<std::string>& permissions) override;
    SocialCallId logout() override;
    SocialCallId request(const std::string& path, const std::string& httpMethod,
                         const Value& params) override;
    SocialCallId showDialog(const std::string& action, const Value& params) override;

private:
    SocialCallId answer(std::string call, SocialEvent event);
    std::string permissionsAnswer() const;

    EventListener listener_;
    std::set<std::string> askedPermissions_;
    std::vector<SocialEvent> heldBack_;
    SocialCallId lastCall_ = 0;
};

}  // namespace kw::test
