#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/core/KWFBConfig.h"
#include "kwlibrary/social/SocialRequest.h"

namespace kw {

/// The settings key that tells whether the last login or logout of any run left the user logged in.
inline constexpr std::string_view kKWFBDidLogin = "kKWFBDidLogin";

/// The game's `KWFBConfig`, else the value of the module "configKWFB", else an empty one.
KWFBConfig loadSocialConfig();

/// A client's line to the platform's social-network library. On a host without that library every
/// login fails at once, so nothing is left waiting.
class SocialConnection : public virtual Object {
public:
    SocialConnection(std::string appId, SocialNetwork::EventListener listener);

    /// Makes the library call that the request stands for. From here on, the answer to any earlier
    /// call is dropped.
    void send(const SocialRequest& request);
    /// Drops the answer to the last call, should it still come.
    void abandon() { awaited_.reset(); }

private:
    SocialCallId call(SocialNetwork& library, const SocialRequest& request);
    void receive(const SocialEvent& event);

    std::string appId_;
    SocialNetwork::EventListener listener_;
    Ref<SocialNetwork> library_;
    std::optional<SocialCallId> awaited_;
};

}  // namespace kw
