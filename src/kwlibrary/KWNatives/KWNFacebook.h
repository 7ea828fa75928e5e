#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// Reports the install to the social network.
class KWNFacebook : public Plugin {
public:
    static constexpr std::string_view kPluginName = "KWNFacebook";

    /// `appId` is absent in a game without a social-network configuration.
    virtual void registerInstall(const std::optional<std::string>& appId) = 0;
};

}  // namespace kw
