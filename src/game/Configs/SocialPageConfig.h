#pragma once

#include <string>
#include <string_view>

namespace kw::game {

/// The maker's page on the social network. The addresses belong to a publisher's account, and are
/// empty until one defines this configuration.
struct SocialPageConfig {
    static constexpr std::string_view kConfigName = "SocialPageConfig";

    /// Opens the page in the network's own app.
    std::string appLink;
    std::string webAddress;
};

}  // namespace kw::game
