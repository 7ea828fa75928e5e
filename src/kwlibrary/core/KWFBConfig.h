#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kw {

/// The fields of the social network's feed dialog.
struct ShareRecord {
    std::string name;
    std::string caption;
    std::string link;
    std::string description;
};

struct KWFBConfig {
    static constexpr std::string_view kConfigName = "KWFBConfig";

    /// The app's identifier on the social network.
    std::string appId;
    /// Milliseconds that a request may take.
    double timeoutTime = 300'000;
    std::vector<std::string> permission;
    ShareRecord shareInfo;
    /// A "%d" in its description stands for the score.
    ShareRecord shareScore;
    std::optional<std::string> appToken;
    /// The Graph API's scheme and host. A link to a list's next page is followed only below it.
    std::string graphAddress;
    /// The maker's page, in the network's own app and on the web.
    std::string pageAppLink;
    std::string pageWebAddress;
};

}  // namespace kw
