#pragma once

#include <string>
#include <string_view>

#include "platform/system/Plugins.h"

namespace kw {

/// The social-network library, on a host that has one.
class SocialNetwork : public Plugin {
public:
    static constexpr std::string_view kPluginName = "facebook";

    /// Tells the network that the app has been installed.
    virtual void publishInstall(const std::string& appId) = 0;
};

}  // namespace kw
